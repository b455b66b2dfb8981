// The real window driven by the keyboard alone, with keys delivered as the window system would
// (QtTest), so that shortcuts and mnemonics act: Alt and a title's letter open its menu, F10
// opens the menu bar, the arrows and Return reach the items, Escape closes every box, the
// information windows open with OK focused, and the main window has the focus again after each
// box.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <set>

#include "shell_fixture.h"

namespace vardel::testing {
namespace {

// What became of a box that the test answered with a key.
struct KeyedBox {
    std::string Title;
    std::string Focused;   // the text of the focused button when the box opened ("" when none)
    bool ClosedByKey = false;
    bool WindowActiveAfter = false;  // the main window was the active window once it had closed
};

class KeyboardTest : public ShellFixture {
protected:
    // Answers every box with `key`, sent to the widget that has the focus in it; a box the key
    // does not close is closed by the test after a while, and the record says so.
    void AnswerEveryBoxWith(Qt::Key key) {
        shell_->Environment().SetDialogHook([this, key](QDialog* dialog) {
            const std::size_t index = boxes_.size();
            boxes_.push_back({dialog->windowTitle().toStdString(), "", false, false});
            QPointer<QDialog> box(dialog);
            QTimer::singleShot(0, dialog, [this, box, key, index] {
                QWidget* focused = box->focusWidget();
                if (auto* button = qobject_cast<QPushButton*>(focused)) boxes_[index].Focused = button->text().toStdString();
                QTest::keyClick(focused != nullptr ? focused : box.data(), key);
                boxes_[index].ClosedByKey = !box->isVisible() || IsFinishedMsgBox(box);
                if (!boxes_[index].ClosedByKey) CloseAnyway(box);
            });
        });
    }

    // After each box: whether the main window is active once the box's events have passed.
    void NoteActiveWindow() {
        QCoreApplication::processEvents();
        if (!boxes_.empty()) boxes_.back().WindowActiveAfter = QApplication::activeWindow() == &Window();
    }

    std::vector<KeyedBox> boxes_;

private:
    static bool IsFinishedMsgBox(QDialog* dialog) {
        auto* msg = qobject_cast<MsgBox*>(dialog);
        return msg != nullptr && msg->Finished();
    }
    static void CloseAnyway(QDialog* dialog) {
        if (auto* msg = qobject_cast<MsgBox*>(dialog)) {
            msg->Button(msg->FocusIndex())->click();
        } else if (auto* ip = qobject_cast<IpDialog*>(dialog)) {
            ip->CancelButton()->click();
        } else if (auto* info = qobject_cast<InfoWindow*>(dialog)) {
            info->OkButton()->click();
        } else {
            dialog->done(0);
        }
    }
};

// Each menu bar title carries its own Alt letter, no two the same, and the title reads as before.
TEST_F(KeyboardTest, EveryMenuTitleHasItsOwnAltLetter) {
    WithCommandProgram();
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    const QList<QAction*> titles = Window().menuBar()->actions();
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(kMenuTitles.size()));
    std::set<int> letters;
    for (std::size_t i = 0; i < kMenuTitles.size(); ++i) {
        const QAction* title = titles[static_cast<qsizetype>(i)];
        const QString plain = QString::fromUtf8(kMenuTitles[i].Text.data(), kMenuTitles[i].Text.size());
        EXPECT_EQ(title->iconText(), plain);
        const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
        const int letter = QChar(QLatin1Char(kMenuTitles[i].Key)).toUpper().unicode();
        EXPECT_EQ(mnemonic, QKeySequence(Qt::ALT | static_cast<Qt::Key>(letter))) << plain.toStdString();
        letters.insert(letter);
    }
    EXPECT_EQ(letters.size(), kMenuTitles.size());
    EXPECT_EQ(titles[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(titles[6]->text(), QStringLiteral("S&top Batch"));
}

// Alt+F opens File and Alt+S Single Check; F10 opens the menu bar at File; from an open menu the
// arrows and Return choose an item: here "Create new config.ini", whose dialog then opens.
TEST_F(KeyboardTest, AltLettersAndF10OpenTheMenusAndReturnChoosesAnItem) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QMenu* file = Window().TitleMenu(QStringLiteral("File"));
    QMenu* single = Window().TitleMenu(QStringLiteral("Single Check"));

    QTest::keyClick(&Window(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    EXPECT_FALSE(file->isVisible());

    QTest::keyClick(&Window(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(single->isVisible());
    QTest::keyClick(single, Qt::Key_Escape);
    EXPECT_FALSE(single->isVisible());

    QTest::keyClick(&Window(), Qt::Key_F10);
    ASSERT_TRUE(file->isVisible());
    // The menu bar has the keyboard: Right moves on to the next menu and Left back.
    QTest::keyClick(file, Qt::Key_Right);
    EXPECT_TRUE(Window().TitleMenu(QStringLiteral("Mixer Model"))->isVisible());
    QTest::keyClick(Window().TitleMenu(QStringLiteral("Mixer Model")), Qt::Key_Left);
    ASSERT_TRUE(file->isVisible());
    if (file->activeAction() == nullptr) QTest::keyClick(file, Qt::Key_Down);
    ASSERT_EQ(file->activeAction(), Item(62));
    QTest::keyClick(file, Qt::Key_Return);
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(DialogTexts("ip").size(), 1u);
}

// The information windows open with OK focused, so Space, Return and Escape close them.
TEST_F(KeyboardTest, AboutAndReportBugOpenWithOkFocusedAndEachKeyClosesThem) {
    WithCommandProgram();
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return}) {
        for (int id : {47, 125}) {
            boxes_.clear();
            AnswerEveryBoxWith(key);
            Item(id)->trigger();
            NoteActiveWindow();
            ASSERT_EQ(boxes_.size(), 1u) << id;
            EXPECT_EQ(boxes_[0].Focused, "OK") << id << " " << key;
            EXPECT_TRUE(boxes_[0].ClosedByKey) << id << " " << key;
            EXPECT_TRUE(boxes_[0].WindowActiveAfter) << id << " " << key;
        }
    }
}

// Escape closes every box the program shows, and after each the main window has the focus.
TEST_F(KeyboardTest, EscapeClosesEveryBoxAndTheWindowHasTheFocusAfterIt) {
    WithCommandProgram();
    // Without config.ini: the Config Error box.
    MakeShell();
    AnswerEveryBoxWith(Qt::Key_Escape);
    ASSERT_TRUE(shell_->Start());
    NoteActiveWindow();
    // The IP dialog (Escape is Cancel), then the two boxes of the re-read that finds no file.
    Item(62)->trigger();
    NoteActiveWindow();
    std::vector<std::string> titles;
    for (const KeyedBox& box : boxes_) {
        titles.push_back(box.Title);
        EXPECT_TRUE(box.ClosedByKey) << box.Title;
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Config Error", "Mixer IP...", "Vardel Error...", "Vardel Error..."}));
    EXPECT_TRUE(boxes_.front().WindowActiveAfter);

    // With config.ini: the model box (Escape ends its countdown at once), then About.
    shell_.reset();
    boxes_.clear();
    WithConfig("127.0.0.1\r\n");
    MakeShell();
    AnswerEveryBoxWith(Qt::Key_Escape);
    ASSERT_TRUE(shell_->Start());
    NoteActiveWindow();
    Item(47)->trigger();
    NoteActiveWindow();
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0].Title, "Mixer Model Selected");
    for (const KeyedBox& box : boxes_) {
        EXPECT_TRUE(box.ClosedByKey) << box.Title;
        EXPECT_TRUE(box.WindowActiveAfter) << box.Title;
    }
}

}  // namespace
}  // namespace vardel::testing
