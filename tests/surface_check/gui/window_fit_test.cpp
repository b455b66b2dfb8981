// The window on screens smaller than it: the placing rule on a table, the real window on the
// test's own small screen, and the real window and the model box at scale factors 1, 1.5 and 2
// on screens of 1024x600 to 2560x1600. A scale factor is chosen when the application starts, so
// each of those runs this test binary once more, on an offscreen screen of that size, where
// WindowFitChild checks what the window shows.
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>

#include "shell_fixture.h"

namespace vardel::testing {
namespace {

TEST(WindowFitTest, AWindowLargerThanTheAreaKeepsItsFrameInsideIt) {
    const QMargins frame(4, 28, 4, 4);
    struct Case {
        const char* Name;
        QSize Natural;
        QRect Available;
        QRect Inside;
    };
    const Case cases[] = {
        {"fits: centred", {900, 565}, {0, 0, 1920, 1080}, {510, 269, 900, 565}},
        {"fits in an area that does not start at 0", {900, 565}, {100, 30, 1000, 700}, {150, 109, 900, 565}},
        {"fits exactly", {900, 565}, {0, 0, 908, 597}, {4, 28, 900, 565}},
        // 1280x800 at scale 2: 640x400.
        {"too wide and too high", {900, 565}, {0, 0, 640, 400}, {4, 28, 632, 368}},
        {"too high only: centred across", {900, 565}, {0, 0, 1280, 400}, {190, 28, 900, 368}},
        {"too wide only: centred down", {900, 565}, {0, 0, 640, 800}, {4, 129, 632, 565}},
        {"a panel on top", {900, 565}, {0, 24, 512, 276}, {4, 52, 504, 244}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitWindowToArea(c.Natural, frame, c.Available), c.Inside) << c.Name;
        // The frame round what was placed lies inside the area.
        EXPECT_TRUE(c.Available.contains(c.Inside.marginsAdded(frame))) << c.Name;
    }
    // No frame (no window manager): the inside takes the whole area.
    EXPECT_EQ(FitWindowToArea({900, 565}, {}, {0, 0, 640, 400}), QRect(0, 0, 640, 400));
}

// What a window, a box or a part of one must satisfy on the screen: wholly inside it.
void ExpectOnScreen(const QRect& screen, const QRect& shown, const std::string& what) {
    EXPECT_TRUE(screen.contains(shown)) << what << ": " << shown.x() << "," << shown.y() << " " << shown.width()
                                        << "x" << shown.height() << " on " << screen.width() << "x"
                                        << screen.height();
}

QRect GlobalRect(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

// The checks the window and the model box must pass on whatever screen the test runs on.
class WindowOnTheScreen : public ShellFixture {
protected:
    // Starts with an address, so that the model box shows, and checks the box while it shows.
    void StartAndCheckTheModelBox() {
        WithCommandProgram();
        WithConfig("127.0.0.1\r\n");
        MakeShell();
        bool seen = false;
        shell_->Environment().SetDialogHook([this, &seen](QDialog* dialog) {
            auto* box = qobject_cast<MsgBox*>(dialog);
            if (box == nullptr) return;
            QTimer::singleShot(0, box, [this, box, &seen] {
                seen = true;
                const QRect screen = box->screen()->availableGeometry();
                ExpectOnScreen(screen, box->frameGeometry(), "the model box");
                auto* text = box->findChild<QWidget*>(QStringLiteral("MsgBoxText"));
                ASSERT_NE(text, nullptr);
                ExpectOnScreen(screen, GlobalRect(text), "the model box's text");
                // At least one whole line of its text shows; a longer text scrolls.
                EXPECT_GE(text->height(), text->fontMetrics().lineSpacing()) << "the model box's text";
                if (auto* edit = qobject_cast<QTextEdit*>(text)) {
                    EXPECT_GE(edit->viewport()->height(), edit->fontMetrics().lineSpacing());
                }
                ExpectOnScreen(screen, GlobalRect(box->Button(0)), "the model box's button");
                box->Button(0)->click();
            });
        });
        ASSERT_TRUE(shell_->Start());
        EXPECT_TRUE(seen);
        QCoreApplication::processEvents();
    }

    void CheckTheWindow() {
        MainWindow& window = Window();
        const QRect screen = window.screen()->availableGeometry();
        ExpectOnScreen(screen, window.frameGeometry(), "the window with its frame");
        ExpectOnScreen(screen, GlobalRect(window.menuBar()), "the menu bar");
        ExpectOnScreen(screen, GlobalRect(window.statusBar()), "the status bar");
        ExpectOnScreen(screen, GlobalRect(window.Status()), "the status field");
        // What does not fit scrolls: every pixel of the picture area and the checklist can be
        // brought into view.
        const QScrollArea* scroller = window.ContentScroller();
        const QSize view = scroller->viewport()->size();
        EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), std::max(0, 900 - view.width()));
        EXPECT_EQ(scroller->verticalScrollBar()->maximum(), std::max(0, window.Content()->height() - view.height()));
        // When the screen is large enough, nothing scrolls and the window keeps its size.
        if (window.NaturalSize().width() + 8 <= screen.width() && window.NaturalSize().height() + 32 <= screen.height()) {
            EXPECT_EQ(window.size(), window.NaturalSize());
        }
    }
};

// The test binary's own screen (the offscreen platform's 800x600 unless a test says otherwise)
// is narrower than the window.
TEST_F(WindowOnTheScreen, OnTheTestScreenTheWindowFitsAndScrolls) {
    StartAndCheckTheModelBox();
    CheckTheWindow();
    if (Window().screen()->availableGeometry().width() < 900) {
        EXPECT_GT(Window().ContentScroller()->horizontalScrollBar()->maximum(), 0);
    }
}

// Run only inside the runs that ScaleFactorsAndScreens starts.
TEST_F(WindowOnTheScreen, WindowFitChild) {
    if (qEnvironmentVariableIsEmpty("VARDEL_FIT_CHILD")) GTEST_SKIP() << "run by ScaleFactorsAndScreens";
    StartAndCheckTheModelBox();
    CheckTheWindow();
}

TEST(WindowFitTest, ScaleFactorsAndScreens) {
    EnsureApplication();
    TemporaryCurrentFolder folder;
    struct Screen {
        int Width;
        int Height;
    };
    for (const Screen screen : {Screen{1024, 600}, Screen{1280, 800}, Screen{1920, 1080}, Screen{2560, 1600}}) {
        for (const char* scale : {"1", "1.5", "2"}) {
            const QString config = folder.Path(QStringLiteral("screen.json"));
            folder.Write(QStringLiteral("screen.json"),
                         QStringLiteral("{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                        "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                             .arg(screen.Width)
                             .arg(screen.Height)
                             .toUtf8());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
            env.insert(QStringLiteral("VARDEL_FIT_CHILD"), QStringLiteral("1"));
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=WindowOnTheScreen.WindowFitChild")});
            ASSERT_TRUE(child.waitForFinished(60000));
            const QByteArray output = child.readAll();
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(child.exitCode(), 0) << screen.Width << "x" << screen.Height << " at " << scale << ":\n"
                                           << output.toStdString();
            EXPECT_TRUE(output.contains("[       OK ] WindowOnTheScreen.WindowFitChild")) << output.toStdString();
        }
    }
}

}  // namespace
}  // namespace vardel::testing
