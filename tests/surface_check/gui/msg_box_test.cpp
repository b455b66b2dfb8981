// The timed message box as a real window: countdown captions and the end of the
// countdown, result codes from keys, clicks and the close request, and the layout
// it gets from its text and buttons.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <functional>

#include "app/msg_box.h"
#include "shell_test_support.h"

namespace vardel::testing {
namespace {

void PressKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// Runs the box and lets `act` work on it once its event loop runs.
int RunBox(TMsgBox& box, std::function<void(TMsgBox&)> act) {
    QTimer::singleShot(0, &box, [&box, act] { act(box); });
    return box.Run();
}

TEST(MsgBoxTest, CountdownShowsTheRemainingSecondsAndEndsOnTheTickThatShowsZero) {
    EnsureApplication();
    TMsgBox box(QStringLiteral("text"), QStringLiteral("Mixer Model Selected"), 0, 5, 6);
    EXPECT_EQ(box.Button(0)->text(), QStringLiteral("OK"));
    const char* expected[] = {"OK (4)", "OK (3)", "OK (2)", "OK (1)"};
    for (const char* caption : expected) {
        box.Tick();
        EXPECT_EQ(box.Button(0)->text(), QString::fromLatin1(caption));
        EXPECT_FALSE(box.Finished());
    }
    box.Tick();
    EXPECT_EQ(box.Button(0)->text(), QStringLiteral("OK (0)"));
    EXPECT_TRUE(box.Finished());
    EXPECT_EQ(box.ResultCode(), 6);
}

TEST(MsgBoxTest, CountdownPutsTheFocusBackOnTheDefaultButton) {
    EnsureApplication();
    TMsgBox box(QStringLiteral("Go on?"), QStringLiteral("Question"), 4, 2, 7, nullptr, 1);
    const int result = RunBox(box, [](TMsgBox& b) { PressKey(b.Button(1), Qt::Key_Tab); });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(box.Button(1)->text(), QStringLiteral("No (0)"));
    EXPECT_EQ(box.Button(0)->text(), QStringLiteral("Yes"));
}

TEST(MsgBoxTest, TheRealTimerCountsDown) {
    EnsureApplication();
    TMsgBox box(QStringLiteral("text"), QString(), 0, 3, 6, nullptr, 1);
    EXPECT_EQ(box.CountdownTimer().interval(), 1);
    EXPECT_EQ(box.Run(), 6);
    EXPECT_TRUE(box.Finished());
    EXPECT_EQ(box.Button(0)->text(), QStringLiteral("OK (0)"));
    EXPECT_TRUE(box.isVisible());  // left open for the caller
    EXPECT_EQ(box.windowTitle(), QStringLiteral("MsgBox:"));
}

struct KeyCase {
    const char* Name;
    int Buttons;
    int DefaultCode;
    std::vector<int> Keys;  // keys pressed on the focused button; the last one ends the box
    int Result;
};

TEST(MsgBoxTest, KeysEndTheBoxWithTheCodeOfTheFocusedButton) {
    EnsureApplication();
    const KeyCase cases[] = {
        {"return on OK", 0, 6, {Qt::Key_Return}, 6},
        {"space on OK", 0, 6, {Qt::Key_Space}, 6},
        {"escape is not cancel", 4, 7, {Qt::Key_Escape}, 7},
        {"tab from No wraps to Yes", 4, 7, {Qt::Key_Tab, Qt::Key_Escape}, 6},
        {"default Cancel", 3, 2, {Qt::Key_Return}, 2},
        {"tab from Cancel wraps to Yes", 3, 2, {Qt::Key_Tab, Qt::Key_Space}, 6},
        {"tab twice from Yes", 3, 6, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Escape}, 2},
        {"default beyond the buttons is button 1", 4, 2, {Qt::Key_Return}, 6},
        {"unknown default is button 1", 3, 99, {Qt::Key_Return}, 6},
    };
    for (const KeyCase& c : cases) {
        TMsgBox box(QStringLiteral("Question"), QStringLiteral("Q"), c.Buttons, 0, c.DefaultCode);
        const int result = RunBox(box, [&c](TMsgBox& b) {
            for (int key : c.Keys) PressKey(b.Button(b.FocusIndex()), key);
        });
        EXPECT_EQ(result, c.Result) << c.Name;
    }
}

TEST(MsgBoxTest, ClickAndCloseRequest) {
    EnsureApplication();
    {
        TMsgBox box(QStringLiteral("Question"), QStringLiteral("Q"), 3, 0, 6);
        EXPECT_EQ(RunBox(box, [](TMsgBox& b) { b.Button(1)->click(); }), 7);
    }
    {
        TMsgBox box(QStringLiteral("Question"), QStringLiteral("Q"), 3, 0, 6);
        EXPECT_EQ(RunBox(box, [](TMsgBox& b) { b.Button(2)->click(); }), 2);
    }
    {
        TMsgBox box(QStringLiteral("Question"), QStringLiteral("Q"), 4, 0, 7);
        EXPECT_EQ(RunBox(box, [](TMsgBox& b) { b.close(); }), 7);
        EXPECT_TRUE(box.Finished());
    }
}

struct LayoutCase {
    const char* Name;
    int Buttons;
    int Width;
    int Lines;
    std::vector<int> ButtonX;
};

TEST(MsgBoxTest, ShortTextsGetOneLineAndTheButtonsSetTheWidth) {
    EnsureApplication();
    const LayoutCase cases[] = {
        {"one button", 0, 120, 1, {20}},
        {"two buttons", 4, 205, 1, {15, 109}},
        {"three buttons", 3, 300, 1, {15, 110, 205}},
    };
    for (const LayoutCase& c : cases) {
        TMsgBox box(QStringLiteral("  Hi  "), QStringLiteral("Q"), c.Buttons, 0, 6);
        const MsgBoxLayout& layout = box.Layout();
        EXPECT_EQ(layout.Width, c.Width) << c.Name;
        EXPECT_EQ(layout.Lines, c.Lines) << c.Name;
        EXPECT_EQ(layout.Height, 15 + 36 * c.Lines + 15 + 25 + 15) << c.Name;
        EXPECT_EQ(box.size(), QSize(layout.Width, layout.Height)) << c.Name;
        ASSERT_EQ(box.ButtonCount(), static_cast<int>(c.ButtonX.size())) << c.Name;
        for (int i = 0; i < box.ButtonCount(); ++i) {
            EXPECT_EQ(box.Button(i)->geometry(), QRect(c.ButtonX[i], 15 + 15 + 36, 80, 25)) << c.Name;
        }
        auto* label = box.findChild<QLabel*>(QStringLiteral("MsgBoxText"));
        ASSERT_NE(label, nullptr) << c.Name;
        EXPECT_EQ(label->text(), QStringLiteral("Hi")) << c.Name;  // blanks trimmed
        // Centred: the left margin is half of what the text leaves free.
        EXPECT_EQ(label->x(), layout.TextLeft) << c.Name;
        EXPECT_GT(layout.TextLeft, 20) << c.Name;
    }
}

TEST(MsgBoxTest, EachCrSeparatedLineIsShownOnALineOfItsOwn) {
    EnsureApplication();
    TMsgBox box(QStringLiteral("one\rtwo\rthree"), QStringLiteral("Q"), 0, 0, 6);
    EXPECT_EQ(box.Layout().Lines, 3);
    auto* label = box.findChild<QLabel*>(QStringLiteral("MsgBoxText"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(label->height(), 3 * 36);
}

TEST(MsgBoxTest, ALongTextIsWrappedAtBlanksIntoTheWidestBox) {
    EnsureApplication();
    const QString text =
        QStringLiteral("This is a rather long text that cannot possibly stand on one line of a small box");
    TMsgBox box(text, QStringLiteral("Q"), 0, 0, 6);
    const MsgBoxLayout& layout = box.Layout();
    EXPECT_EQ(layout.Width, 300);
    EXPECT_EQ(layout.TextLeft, 20);
    EXPECT_GT(layout.Lines, 1);
    auto* label = box.findChild<QLabel*>(QStringLiteral("MsgBoxText"));
    ASSERT_NE(label, nullptr);
    const QStringList shown = label->text().split(QLatin1Char('\n'));
    EXPECT_EQ(shown.size(), layout.Lines);
    EXPECT_EQ(shown.join(QLatin1Char(' ')), text);
    const QFontMetrics metrics(MsgBoxFont());
    for (const QString& line : shown) EXPECT_LE(metrics.horizontalAdvance(line), 260) << line.toStdString();
}

TEST(MsgBoxTest, ATextTallerThanTheScreenAllowsScrolls) {
    EnsureApplication();
    QStringList lines;
    for (int i = 0; i < 40; ++i) lines.push_back(QString::number(i));
    TMsgBox box(lines.join(QLatin1Char('\r')), QStringLiteral("Q"), 0, 0, 6);
    const int screenHeight = QGuiApplication::primaryScreen()->size().height();
    const MsgBoxLayout& layout = box.Layout();
    EXPECT_TRUE(layout.Scrolling);
    EXPECT_EQ(layout.Height, screenHeight - 300);
    EXPECT_EQ(layout.Lines, (layout.Height - 70) / 36);
    auto* edit = box.findChild<QTextEdit*>(QStringLiteral("MsgBoxText"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->toPlainText().split(QLatin1Char('\n')).size(), 40);
}

}  // namespace
}  // namespace vardel::testing
