// The "Mixer IP..." dialog, "config.ini" as the dialog writes it, "Load config.ini",
// the information windows and the donation pages, run through the real window.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "shell_fixture.h"

namespace vardel::testing {
namespace {

class AddressDialogTest : public ShellFixture {
protected:
    void StartWithoutConfig() {
        WithCommandProgram();
        MakeShell();
        ASSERT_TRUE(shell_->Start());
        dialogs_.clear();
        services_.Launches.clear();
    }
};

TEST_F(AddressDialogTest, SaveWithThePresetWritesExactlyFourteenBytesAndEnablesTheChecks) {
    StartWithoutConfig();
    ASSERT_FALSE(Item(10)->isEnabled());
    Item(62)->trigger();

    EXPECT_EQ(DialogTexts("ip"), std::vector<std::string>{"Mixer IP...|192.168.1.16"});
    EXPECT_EQ(folder_->Read(QStringLiteral("config.ini")), QByteArray("192.168.1.16\r\n"));
    EXPECT_EQ(folder_->Read(QStringLiteral("config.ini")).size(), 14);
    EXPECT_TRUE(DialogTexts("error").empty());
    EXPECT_TRUE(Item(10)->isEnabled());
    EXPECT_TRUE(Item(115)->isEnabled());
    EXPECT_FALSE(Item(116)->isEnabled());
    EXPECT_EQ(shell_->Core().State().ConfigIp, "192.168.1.16");
    // The initialise sequence goes to the saved address.
    ASSERT_FALSE(services_.Launches.empty());
    EXPECT_EQ(services_.Launches.front().Args[2], "192.168.1.16");
    EXPECT_EQ(services_.Commands().front(), "/-stat/dcaspill ,i 0");
    EXPECT_EQ(Window().Status()->Record(0)->Text, "The IP of the X32 Mixer is: 192.168.1.16");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(folder_->Path(QString())).entryList(QDir::Files), (QStringList{"config.ini", "qnk.exe"}));
}

TEST_F(AddressDialogTest, SaveWritesTheEnteredAddressAndReplacesTheOldFile) {
    WithConfig("10.0.0.1\r\n");
    StartWithoutConfig();
    ipAction_ = [](IpDialog& dialog) {
        // The dialog always opens at the preset, not at the address in use.
        EXPECT_EQ(dialog.Entry()->Text(), QStringLiteral("192.168.1.16"));
        ASSERT_TRUE(dialog.Entry()->SetText(QStringLiteral("127.0.0.1")));
        dialog.SaveButton()->click();
    };
    Item(62)->trigger();
    EXPECT_EQ(folder_->Read(QStringLiteral("config.ini")), QByteArray("127.0.0.1\r\n"));
    EXPECT_EQ(shell_->Core().State().ConfigIp, "127.0.0.1");
}

TEST_F(AddressDialogTest, CancelWithoutAFileReportsBothErrorsAndEndsTheProgram) {
    StartWithoutConfig();
    ipAction_ = [](IpDialog& dialog) { dialog.CancelButton()->click(); };
    Item(62)->trigger();
    EXPECT_FALSE(folder_->Exists(QStringLiteral("config.ini")));
    EXPECT_EQ(DialogTexts("error"), (std::vector<std::string>{"Vardel Error...|Couldn't open config.ini",
                                                              "Vardel Error...|Couldn't find data"}));
    ASSERT_TRUE(shell_->EndCode().has_value());
    EXPECT_EQ(*shell_->EndCode(), kExitFatal);
    EXPECT_TRUE(services_.Launches.empty());
}

TEST_F(AddressDialogTest, CancelWithAValidFileStillInitialisesWithItsAddress) {
    WithCommandProgram();
    MakeShell();
    ASSERT_TRUE(shell_->Start());
    WithConfig("127.0.0.1\r\n");
    services_.Launches.clear();
    ipAction_ = [](IpDialog& dialog) { dialog.CancelButton()->click(); };
    Item(62)->trigger();
    EXPECT_FALSE(shell_->EndCode().has_value());
    EXPECT_TRUE(Item(10)->isEnabled());
    ASSERT_FALSE(services_.Launches.empty());
    EXPECT_EQ(services_.Launches.front().Args[2], "127.0.0.1");
    // Cancel shows the address of the last Save of this run: none.
    EXPECT_EQ(Window().Status()->Record(0)->Text, "The IP of the X32 Mixer is: ");
}

TEST_F(AddressDialogTest, ASaveThatCannotWriteKeepsTheDialogOpen) {
    StartWithoutConfig();
    // A folder named "config.ini" cannot be replaced by a file.
    ASSERT_TRUE(QDir(folder_->Path(QString())).mkdir(QStringLiteral("config.ini")));
    bool stayedOpen = false;
    ipAction_ = [&stayedOpen](IpDialog& dialog) {
        dialog.SaveButton()->click();
        stayedOpen = dialog.isVisible();
        dialog.CancelButton()->click();
    };
    Item(62)->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(QFileInfo(folder_->Path(QStringLiteral("config.ini"))).isDir());
}

// A field left empty gives no address: Save is refused and the dialog stays open; nothing is
// saved, not even as 0.
TEST_F(AddressDialogTest, AnEmptyFieldIsRefused) {
    StartWithoutConfig();
    bool stayedOpen = false;
    QString entered;
    ipAction_ = [&](IpDialog& dialog) {
        const QList<QLineEdit*> fields = dialog.Entry()->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 4);
        fields[1]->clear();
        entered = dialog.Entry()->Text();
        dialog.SaveButton()->click();
        stayedOpen = dialog.isVisible();
        dialog.CancelButton()->click();
    };
    Item(62)->trigger();
    EXPECT_EQ(entered, QStringLiteral("192..1.16"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(folder_->Exists(QStringLiteral("config.ini")));
}

TEST_F(AddressDialogTest, SelectionsWhileTheDialogIsOpenAreDiscarded) {
    StartWithoutConfig();
    ipAction_ = [this](IpDialog& dialog) {
        Item(47)->trigger();  // "About"
        Item(51)->trigger();  // "Mixer reset"
        dialog.SaveButton()->click();
    };
    Item(62)->trigger();
    EXPECT_TRUE(DialogTexts("info").empty());
    // Only the initialise sequence after the dialog, no reset sequence before it.
    ASSERT_FALSE(services_.Commands().empty());
    EXPECT_EQ(services_.Commands().front(), "/-stat/dcaspill ,i 0");
}

TEST_F(AddressDialogTest, LoadConfigReadsTheAddressAndEnablesTheChecks) {
    StartWithoutConfig();
    WithConfig("127.0.0.1\r\nsecond line\r\n");
    Item(44)->trigger();
    EXPECT_TRUE(DialogTexts("error").empty());
    EXPECT_EQ(shell_->Core().State().ConfigIp, "127.0.0.1");
    EXPECT_TRUE(Item(10)->isEnabled());
    EXPECT_TRUE(services_.Launches.empty());  // no initialise sequence
}

TEST_F(AddressDialogTest, LoadConfigWithAnEmptyFirstLineEndsTheProgram) {
    StartWithoutConfig();
    WithConfig("\r\n");
    Item(44)->trigger();
    EXPECT_EQ(DialogTexts("error"), std::vector<std::string>{"Vardel Error...|Couldn't find data"});
    ASSERT_TRUE(shell_->EndCode().has_value());
}

TEST_F(AddressDialogTest, InformationWindows) {
    StartWithoutConfig();
    Item(47)->trigger();
    Item(125)->trigger();
    const std::vector<std::string> expected = {
        "About...|  Vardel 2022\n\n  Vardel through the LAN network check the\n"
        "  status of all the button, fader, display and encoder on\n"
        "  the Behringer/Midas digital mixer.\n",
        "Send Bug Report|  Vardel 2022\n\n  To report any bug or malfunction\n"
        "  of this application send an email to:\n  vardel-bugs@example.org\n  Thank You.\n"};
    EXPECT_EQ(DialogTexts("info"), expected);
}

TEST_F(AddressDialogTest, InformationWindowLayout) {
    EnsureApplication();
    InfoWindow window(QStringLiteral("About..."), QStringLiteral("  a\r  b"));
    EXPECT_EQ(window.size(), QSize(350, 165));
    EXPECT_EQ(window.TextField()->geometry(), QRect(20, 8, 310, 100));
    EXPECT_TRUE(window.TextField()->isReadOnly());
    EXPECT_EQ(window.OkButton()->geometry(), QRect(150, 120, 60, 40));
    EXPECT_EQ(window.TextField()->toPlainText(), QStringLiteral("  a\n  b"));
}

// Sends one key press to the field that has the caret.
void PressKey(IpDialog& dialog, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString()) {
    IpAddressEdit* entry = dialog.Entry();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(entry->Field(entry->CurrentField()), &press);
}

// Types `keys` into the address entry as a technician would: characters as key presses into the
// field that has the caret, "\r" Return, "\x1b" Escape, "\t" Tab; in brackets a named key
// ("[Left]", "[S-Left]" with Shift, "[Home]", "[End]", "[Right]", "[BS]", "[Del]", "[Ctrl+V]",
// "[Shift+Insert]") or "[Menu Paste]", the Paste of the field's context menu.
void TypeKeys(IpDialog& dialog, const QString& keys) {
    const std::pair<QString, int> named[] = {
        {QStringLiteral("Left"), Qt::Key_Left},    {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Home"), Qt::Key_Home},    {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("BS"), Qt::Key_Backspace}, {QStringLiteral("Del"), Qt::Key_Delete},
    };
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        IpAddressEdit* entry = dialog.Entry();
        if (c == QLatin1Char('[')) {
            const qsizetype close = keys.indexOf(QLatin1Char(']'), i);
            QString token = keys.mid(i + 1, close - i - 1);
            i = close;
            if (token == QStringLiteral("Ctrl+V")) {
                PressKey(dialog, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            } else if (token == QStringLiteral("Shift+Insert")) {
                PressKey(dialog, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (token == QStringLiteral("Menu Paste")) {
                QLineEdit* field = entry->Field(entry->CurrentField());
                QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
                QCoreApplication::sendEvent(field, &request);
                QMenu* menu = nullptr;
                for (QMenu* m : entry->findChildren<QMenu*>()) {
                    if (m->isVisible()) menu = m;
                }
                ASSERT_NE(menu, nullptr);
                for (QAction* action : menu->actions()) {
                    if (action->text() == QStringLiteral("Paste")) action->trigger();
                }
                menu->close();
            } else {
                Qt::KeyboardModifiers modifiers = Qt::NoModifier;
                if (token.startsWith(QStringLiteral("S-"))) {
                    modifiers = Qt::ShiftModifier;
                    token = token.mid(2);
                }
                bool known = false;
                for (const auto& [name, key] : named) {
                    if (name != token) continue;
                    PressKey(dialog, key, modifiers);
                    known = true;
                }
                EXPECT_TRUE(known) << token.toStdString();
            }
            continue;
        }
        int key = c.unicode();
        QString text(c);
        if (c == QLatin1Char('\r')) key = Qt::Key_Return;
        if (c == QChar(0x1b)) key = Qt::Key_Escape;
        if (c == QLatin1Char('\t')) {
            // Tab moves the focus on, as the dialog's focus chain does.
            entry->Field(entry->CurrentField() + 1)->setFocus(Qt::TabFocusReason);
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(entry->Field(entry->CurrentField() + 1), &in);
            continue;
        }
        if (c == QLatin1Char('.')) key = Qt::Key_Period;
        if (c == QLatin1Char(' ')) key = Qt::Key_Space;
        if (c == QLatin1Char('\r') || c == QChar(0x1b)) text.clear();
        PressKey(dialog, key, Qt::NoModifier, text);
    }
}

void ClickField(IpDialog& dialog, int index) {
    QLineEdit* field = dialog.Entry()->Field(index);
    const QPointF at(field->width() - 2, field->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, field->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(field, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, field->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(field, &release);
}

TEST_F(AddressDialogTest, TheAddressTypedIsTheAddressSaved) {
    struct Case {
        const char* Keys;
        bool ClearFirst;  // the fields emptied before typing
        const char* Saved;
    };
    const Case cases[] = {
        {"127.0.0.1\r", false, "127.0.0.1"},
        {"192.168.1.16\r", false, "192.168.1.16"},
        {"127.0.0.1\r", true, "127.0.0.1"},
        {"192.168.1.16\r", true, "192.168.1.16"},
        {"10\t20\t30\t40\r", false, "10.20.30.40"},
        // Digits go in at the caret, and a selection made with Shift is replaced.
        {"17[Left]2.0.0.1\r", true, "127.0.0.1"},
        {"27[Home]1.0.0.1\r", true, "127.0.0.1"},
        {"10.0.0.15[End][S-Left]2\r", true, "10.0.0.12"},
        {"10.0.0.12[End][Left][BS]\r", true, "10.0.0.2"},
        // The move past a third digit swallows one dot, a blank before it or not.
        {"127 .0.0.1\r", true, "127.0.0.1"},
        // A paste of a whole address fills the four parts, whichever way it is made.
        {"[Ctrl+V]\r", false, "127.0.0.5"},
        {"[Shift+Insert]\r", false, "127.0.0.5"},
        {"[Menu Paste]\r", false, "127.0.0.5"},
        // A refused fourth digit keeps the dialog open until the next edit.
        {"127.0.0.1234\r[End]\r", true, "127.0.0.123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        StartWithoutConfig();
        QGuiApplication::clipboard()->setText(QStringLiteral("127.0.0.5"));
        ipAction_ = [&c](IpDialog& dialog) {
            if (c.ClearFirst) {
                for (int i = 0; i < 4; ++i) dialog.Entry()->Field(i)->clear();
                ClickField(dialog, 0);
            }
            TypeKeys(dialog, QString::fromLatin1(c.Keys));
            // Return pressed Save; a dialog still open here cancels.
            if (dialog.isVisible()) dialog.CancelButton()->click();
        };
        Item(62)->trigger();
        EXPECT_EQ(folder_->Read(QStringLiteral("config.ini")), QByteArray(c.Saved) + "\r\n");
        shell_.reset();
        folder_.reset();  // back to the old current folder before the next one is made
        folder_ = std::make_unique<TemporaryCurrentFolder>();
    }
}

TEST_F(AddressDialogTest, AClickSelectsThePartAndAPartOver255IsRefusedWithItsName) {
    StartWithoutConfig();
    QString shownWhileTyping;
    QString shownAfterSave;
    bool stayedOpen = false;
    ipAction_ = [&](IpDialog& dialog) {
        ClickField(dialog, 2);
        EXPECT_EQ(dialog.Entry()->Field(2)->selectedText(), QStringLiteral("1"));
        TypeKeys(dialog, QStringLiteral("7"));
        EXPECT_EQ(dialog.Entry()->Text(), QStringLiteral("192.168.7.16"));
        ClickField(dialog, 0);
        TypeKeys(dialog, QStringLiteral("256"));
        shownWhileTyping = dialog.MessageLine()->text();
        dialog.SaveButton()->click();
        stayedOpen = dialog.isVisible();
        shownAfterSave = dialog.MessageLine()->text();
        TypeKeys(dialog, QStringLiteral("\x1b"));  // Escape cancels
    };
    Item(62)->trigger();
    EXPECT_EQ(shownWhileTyping, QStringLiteral("Part 1 is 256, over 255"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(shownAfterSave, QStringLiteral("Part 1 is 256, over 255"));
    EXPECT_FALSE(folder_->Exists(QStringLiteral("config.ini")));
    // Escape ended the dialog as Cancel does: with no file, the program ends after the re-read.
    EXPECT_EQ(DialogTexts("error"), (std::vector<std::string>{"Vardel Error...|Couldn't open config.ini",
                                                              "Vardel Error...|Couldn't find data"}));
}

// A fourth digit in the last part is refused in the red line; Save, pressed right after it, keeps
// the dialog open and writes nothing.
TEST_F(AddressDialogTest, ARefusedFourthDigitIsShownAndHoldsSave) {
    StartWithoutConfig();
    QString shown;
    bool stayedOpen = false;
    ipAction_ = [&](IpDialog& dialog) {
        ClickField(dialog, 0);
        TypeKeys(dialog, QStringLiteral("127.0.0.1234"));
        EXPECT_EQ(dialog.Entry()->Text(), QStringLiteral("127.0.0.123"));
        dialog.SaveButton()->click();
        stayedOpen = dialog.isVisible();
        shown = dialog.MessageLine()->text();
        dialog.CancelButton()->click();
    };
    Item(62)->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(shown, QStringLiteral("Part 4 would have four digits"));
    EXPECT_FALSE(folder_->Exists(QStringLiteral("config.ini")));
}

// The close request (there is no close box) does not end the small windows; their buttons and
// Escape do.
TEST_F(AddressDialogTest, TheCloseRequestDoesNotEndTheSmallWindows) {
    EnsureApplication();
    InfoWindow info(QStringLiteral("About..."), QStringLiteral("text"));
    IpDialog ip([](const QString&) { return QString(); }, QStringLiteral("192.168.1.16"));
    for (QDialog* dialog : {static_cast<QDialog*>(&info), static_cast<QDialog*>(&ip)}) {
        dialog->show();
        EXPECT_FALSE(dialog->close()) << dialog->windowTitle().toStdString();
        EXPECT_TRUE(dialog->isVisible()) << dialog->windowTitle().toStdString();
    }
    info.OkButton()->click();
    EXPECT_FALSE(info.isVisible());
    ip.CancelButton()->click();
    EXPECT_FALSE(ip.isVisible());
}

TEST_F(AddressDialogTest, DonateOpensBothPagesFromEachOfItsThreeItems) {
    StartWithoutConfig();
    for (int id : {29, 31, 30}) {
        services_.Pages.clear();
        services_.Waits.clear();
        Item(id)->trigger();
        EXPECT_EQ(services_.Pages.size(), 2u) << id;
        EXPECT_EQ(services_.Waits, std::vector<int>{100}) << id;
    }
}

TEST(IpAddressEditTest, TakesOnlyFourNumbersUpTo255) {
    EnsureApplication();
    IpAddressEdit edit;
    ASSERT_TRUE(edit.SetText(QStringLiteral("192.168.1.16")));
    struct Case {
        const char* Text;
        bool Accepted;
    };
    const Case cases[] = {
        {"10.0.0.1", true},  {"255.255.255.255", true}, {"0.0.0.0", true},   {"256.1.1.1", false},
        {"1.2.3", false},    {"1.2.3.4.5", false},      {"01.2.3.4", false}, {"1.2.3.", false},
        {" 1.2.3.4", false}, {"1.2.3.4 -o x", false},   {"a.b.c.d", false},  {"", false},
    };
    for (const Case& c : cases) {
        const QString before = edit.Text();
        EXPECT_EQ(edit.SetText(QString::fromLatin1(c.Text)), c.Accepted) << c.Text;
        if (c.Accepted) {
            EXPECT_EQ(edit.Text(), QString::fromLatin1(c.Text));
        } else {
            EXPECT_EQ(edit.Text(), before) << c.Text;
        }
    }
}

TEST(IpAddressEditTest, EmptyFieldsStayEmptyAndAPartOver255IsShownAsTyped) {
    EnsureApplication();
    IpDialog dialog([](const QString&) { return QString(); }, QStringLiteral("1.2.3.4"));
    IpAddressEdit& edit = *dialog.Entry();
    // An empty field is no 0: the text shows the gap, and a Save of it is refused.
    edit.Field(2)->clear();
    EXPECT_EQ(edit.Text(), QStringLiteral("1.2..4"));
    // Letters do nothing; a part over 255 is kept as typed, never cut to two digits.
    TypeKeys(dialog, QStringLiteral("x9"));
    EXPECT_EQ(edit.Text(), QStringLiteral("9.2..4"));
    TypeKeys(dialog, QStringLiteral("99"));
    EXPECT_EQ(edit.Text(), QStringLiteral("999.2..4"));
    EXPECT_EQ(edit.Message(), QStringLiteral("Part 1 is 999, over 255"));
    EXPECT_EQ(dialog.MessageLine()->text(), QStringLiteral("Part 1 is 999, over 255"));
}

TEST(IpDialogLayoutTest, SizesAndPlaces) {
    EnsureApplication();
    IpDialog dialog([](const QString&) { return QString(); }, QStringLiteral("192.168.1.16"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mixer IP..."));
    EXPECT_EQ(dialog.size(), QSize(180, 90));
    EXPECT_EQ(dialog.Entry()->geometry(), QRect(10, 15, 160, 20));
    EXPECT_EQ(dialog.SaveButton()->geometry(), QRect(14, 50, 75, 22));
    EXPECT_EQ(dialog.CancelButton()->geometry(), QRect(94, 50, 75, 22));
}

}  // namespace
}  // namespace vardel::testing
