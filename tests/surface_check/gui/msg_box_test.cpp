// The timed message box as a real window: countdown captions and the end of the
// countdown, the answers from keys, clicks and the close request, and the layout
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

constexpr MsgBoxButtonSet kOk = MsgBoxButtonSet::Ok, kYesNo = MsgBoxButtonSet::YesNo,
                          kYesNoCancel = MsgBoxButtonSet::YesNoCancel;
constexpr MsgBoxAnswer kYes = MsgBoxAnswer::Yes, kNo = MsgBoxAnswer::No, kCancel = MsgBoxAnswer::Cancel,
                       kNone = MsgBoxAnswer::None;

// Only a key press is delivered, with no matching release, and sendEvent hands it straight to the
// widget's handler, so whatever the box does on that key has happened by the time this returns.
void PressKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// Runs the box and lets `act` work on it once its event loop runs.
MsgBoxAnswer RunBox(MsgBox& box, std::function<void(MsgBox&)> act) {
    // A zero-delay single shot fires only once an event loop is running, so `act` runs inside Run,
    // on the shown box, rather than before it. Using the box as the context object drops the call
    // if the box is destroyed first.
    QTimer::singleShot(0, &box, [&box, act] { act(box); });
    return box.Run();
}

TEST(MsgBoxTest, CountdownShowsTheRemainingSecondsAndEndsOnTheTickThatShowsZero) {
    EnsureApplication();
    MsgBox box(QStringLiteral("text"), QStringLiteral("Mixer Model Selected"), kOk, 5, kYes);
    EXPECT_EQ(box.Button(0)->text(), QStringLiteral("OK"));
    // Five seconds give four ticks that show 4 down to 1 without ending the box. Before the first
    // tick the caption carries no count at all.
    const char* expected[] = {"OK (4)", "OK (3)", "OK (2)", "OK (1)"};
    for (const char* caption : expected) {
        box.Tick();
        EXPECT_EQ(box.Button(0)->text(), QString::fromLatin1(caption));
        EXPECT_FALSE(box.Finished());
    }
    // The fifth tick both shows (0) and ends the box. The answer is the default Yes, even though
    // this set has only an OK button.
    box.Tick();
    EXPECT_EQ(box.Button(0)->text(), QStringLiteral("OK (0)"));
    EXPECT_TRUE(box.Finished());
    EXPECT_EQ(box.Answer(), kYes);
}

TEST(MsgBoxTest, CountdownPutsTheFocusBackOnTheDefaultButton) {
    EnsureApplication();
    // The trailing 1 is the countdown timer's interval in milliseconds, as the next test checks
    // against CountdownTimer. The two countdown steps therefore pass almost at once.
    MsgBox box(QStringLiteral("Go on?"), QStringLiteral("Question"), kYesNo, 2, kNo, nullptr, 1);
    // Tab moves the focus from No to Yes, yet the box still ends with the default No. Only the
    // default button carries the count; Yes keeps its plain caption.
    const MsgBoxAnswer result = RunBox(box, [](MsgBox& b) { PressKey(b.Button(1), Qt::Key_Tab); });
    EXPECT_EQ(result, kNo);
    EXPECT_EQ(box.Button(1)->text(), QStringLiteral("No (0)"));
    EXPECT_EQ(box.Button(0)->text(), QStringLiteral("Yes"));
}

TEST(MsgBoxTest, TheRealTimerCountsDown) {
    EnsureApplication();
    MsgBox box(QStringLiteral("text"), QString(), kOk, 3, kYes, nullptr, 1);
    EXPECT_EQ(box.CountdownTimer().interval(), 1);
    EXPECT_EQ(box.Run(), kYes);
    EXPECT_TRUE(box.Finished());
    EXPECT_EQ(box.Button(0)->text(), QStringLiteral("OK (0)"));
    EXPECT_TRUE(box.isVisible());  // left open for the caller
    EXPECT_EQ(box.windowTitle(), QStringLiteral("MsgBox:"));
}

// Each row is one key scenario. The keys go one after another to whichever button holds the focus
// at that moment.
struct KeyCase {
    const char* Name;
    MsgBoxButtonSet Buttons;
    MsgBoxAnswer DefaultAnswer;
    std::vector<int> Keys;  // keys pressed on the focused button; the last one ends the box
    MsgBoxAnswer Result;
};

TEST(MsgBoxTest, KeysEndTheBoxWithTheAnswerOfTheFocusedButton) {
    EnsureApplication();
    // Escape answers the focused button rather than Cancel. Tab moves forward and wraps from the
    // last button to the first. A default with no button in the set (Cancel with Yes/No) or None
    // falls back to the first button, Yes.
    const KeyCase cases[] = {
        {"return on OK", kOk, kYes, {Qt::Key_Return}, kYes},
        {"space on OK", kOk, kYes, {Qt::Key_Space}, kYes},
        {"escape is not cancel", kYesNo, kNo, {Qt::Key_Escape}, kNo},
        {"tab from No wraps to Yes", kYesNo, kNo, {Qt::Key_Tab, Qt::Key_Escape}, kYes},
        {"default Cancel", kYesNoCancel, kCancel, {Qt::Key_Return}, kCancel},
        {"tab from Cancel wraps to Yes", kYesNoCancel, kCancel, {Qt::Key_Tab, Qt::Key_Space}, kYes},
        {"tab twice from Yes", kYesNoCancel, kYes, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Escape}, kCancel},
        {"default beyond the buttons is button 1", kYesNo, kCancel, {Qt::Key_Return}, kYes},
        {"no default is button 1", kYesNoCancel, kNone, {Qt::Key_Return}, kYes},
    };
    for (const KeyCase& c : cases) {
        MsgBox box(QStringLiteral("Question"), QStringLiteral("Q"), c.Buttons, 0, c.DefaultAnswer);
        const MsgBoxAnswer result = RunBox(box, [&c](MsgBox& b) {
            // FocusIndex is read again before every key, so a Tab decides which button receives
            // the next key.
            for (int key : c.Keys) PressKey(b.Button(b.FocusIndex()), key);
        });
        EXPECT_EQ(result, c.Result) << c.Name;
    }
}

TEST(MsgBoxTest, ClickAndCloseRequest) {
    EnsureApplication();
    {
        MsgBox box(QStringLiteral("Question"), QStringLiteral("Q"), kYesNoCancel, 0, kYes);
        // The buttons run Yes, No, Cancel, so index 1 answers No and index 2 answers Cancel.
        EXPECT_EQ(RunBox(box, [](MsgBox& b) { b.Button(1)->click(); }), kNo);
    }
    {
        MsgBox box(QStringLiteral("Question"), QStringLiteral("Q"), kYesNoCancel, 0, kYes);
        EXPECT_EQ(RunBox(box, [](MsgBox& b) { b.Button(2)->click(); }), kCancel);
    }
    {
        MsgBox box(QStringLiteral("Question"), QStringLiteral("Q"), kYesNo, 0, kNo);
        // A close request ends the box with its default answer, here No, and counts as finished.
        EXPECT_EQ(RunBox(box, [](MsgBox& b) { b.close(); }), kNo);
        EXPECT_TRUE(box.Finished());
    }
}

// Width and Lines are the expected box width and text line count. ButtonX holds the expected left
// edge of each button, in order.
struct LayoutCase {
    const char* Name;
    MsgBoxButtonSet Buttons;
    int Width;
    int Lines;
    std::vector<int> ButtonX;
};

TEST(MsgBoxTest, ShortTextsGetOneLineAndTheButtonsSetTheWidth) {
    EnsureApplication();
    // One 80-wide button is centred: (120 - 80) / 2 = 20. Three buttons leave 15 at each side and
    // 15 between them: 15 + 3 * 80 + 2 * 15 + 15 = 300.
    const LayoutCase cases[] = {
        {"one button", kOk, 120, 1, {20}},
        {"two buttons", kYesNo, 205, 1, {15, 109}},
        {"three buttons", kYesNoCancel, 300, 1, {15, 110, 205}},
    };
    for (const LayoutCase& c : cases) {
        MsgBox box(QStringLiteral("  Hi  "), QStringLiteral("Q"), c.Buttons, 0, kYes);
        const MsgBoxLayout& layout = box.Layout();
        EXPECT_EQ(layout.Width, c.Width) << c.Name;
        EXPECT_EQ(layout.Lines, c.Lines) << c.Name;
        // Each text line takes 36 pixels. For one line the height is 15 + 36 + 15 + 25 + 15 = 106,
        // where 25 is the button height checked below.
        EXPECT_EQ(layout.Height, 15 + 36 * c.Lines + 15 + 25 + 15) << c.Name;
        EXPECT_EQ(box.size(), QSize(layout.Width, layout.Height)) << c.Name;
        ASSERT_EQ(box.ButtonCount(), static_cast<int>(c.ButtonX.size())) << c.Name;
        for (int i = 0; i < box.ButtonCount(); ++i) {
            // Buttons start below the text: 15 + 15 + 36 = 66 for a single line.
            EXPECT_EQ(box.Button(i)->geometry(), QRect(c.ButtonX[i], 15 + 15 + 36, 80, 25)) << c.Name;
        }
        auto* label = box.findChild<QLabel*>(QStringLiteral("MsgBoxText"));
        ASSERT_NE(label, nullptr) << c.Name;
        EXPECT_EQ(label->text(), QStringLiteral("Hi")) << c.Name;  // blanks trimmed
        // Centred: the left margin is half of what the text leaves free.
        EXPECT_EQ(label->x(), layout.TextLeft) << c.Name;
        // A short text gets a larger margin than 20, which is what a wrapped text at full width
        // gets.
        EXPECT_GT(layout.TextLeft, 20) << c.Name;
    }
}

TEST(MsgBoxTest, EachCrSeparatedLineIsShownOnALineOfItsOwn) {
    EnsureApplication();
    // Each \r becomes a \n in the label, and the label is 36 pixels high per line, here 108.
    MsgBox box(QStringLiteral("one\rtwo\rthree"), QStringLiteral("Q"), kOk, 0, kYes);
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
    MsgBox box(text, QStringLiteral("Q"), kOk, 0, kYes);
    const MsgBoxLayout& layout = box.Layout();
    // A text too long for any width takes the widest box, 300, with a 20 margin. That leaves 300 -
    // 2 * 20 = 260 for the text, the bound checked below.
    EXPECT_EQ(layout.Width, 300);
    EXPECT_EQ(layout.TextLeft, 20);
    EXPECT_GT(layout.Lines, 1);
    auto* label = box.findChild<QLabel*>(QStringLiteral("MsgBoxText"));
    ASSERT_NE(label, nullptr);
    const QStringList shown = label->text().split(QLatin1Char('\n'));
    EXPECT_EQ(shown.size(), layout.Lines);
    // Joining the shown lines with single blanks gives the text back. Wrapping therefore only
    // turns blanks into breaks and drops no word.
    EXPECT_EQ(shown.join(QLatin1Char(' ')), text);
    const QFontMetrics metrics(MsgBoxFont());
    for (const QString& line : shown) EXPECT_LE(metrics.horizontalAdvance(line), 260) << line.toStdString();
}

TEST(MsgBoxTest, ATextTallerThanTheScreenAllowsScrolls) {
    EnsureApplication();
    QStringList lines;
    for (int i = 0; i < 40; ++i) lines.push_back(QString::number(i));
    MsgBox box(lines.join(QLatin1Char('\r')), QStringLiteral("Q"), kOk, 0, kYes);
    const int screenHeight = QGuiApplication::primaryScreen()->size().height();
    const MsgBoxLayout& layout = box.Layout();
    EXPECT_TRUE(layout.Scrolling);
    // The height is capped at the screen height less 300. Where the text would need more, it
    // scrolls.
    EXPECT_EQ(layout.Height, screenHeight - 300);
    // The 70 is the non-text part of the height formula above: 15 + 15 + 25 + 15. On a 1080-high
    // screen the height would be 780, giving (780 - 70) / 36 = 19 lines.
    EXPECT_EQ(layout.Lines, (layout.Height - 70) / 36);
    // When scrolling, the object named MsgBoxText is a read-only QTextEdit instead of a QLabel,
    // and it keeps all 40 lines.
    auto* edit = box.findChild<QTextEdit*>(QStringLiteral("MsgBoxText"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->toPlainText().split(QLatin1Char('\n')).size(), 40);
}

}  // namespace
}  // namespace vardel::testing
