// The real window started offscreen in a temporary current folder, with the
// recording fake services: the start-up with and without "config.ini", the window
// layout, the menus and their enable states, and what menu selections do.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "shell_fixture.h"

namespace vardel::testing {
namespace {

const std::vector<std::string> kInitAfterSelect = {
    "/-stat/selidx ,i 0",    "/-stat/dcaspill ,i 0",    "/-action/initshow ,i 1",   "/-action/initlib ,i 1",
    "/-action/initall ,i 1", "/-stat/chfaderbank ,i 0", "/-stat/grpfaderbank ,i 5", "/-stat/selidx ,i 0"};

// Items that need a mixer address, those never enabled, and those always enabled.
std::set<int> AddressItems() {
    std::set<int> ids;
    for (int id = 10; id <= 28; ++id) ids.insert(id);
    for (int id = 33; id <= 41; ++id) ids.insert(id);
    ids.insert(43);
    for (int id = 52; id <= 59; ++id) ids.insert(id);
    ids.insert(61);
    ids.insert(115);
    return ids;
}
const std::set<int> kNeverItems = {116, 117, 118, 119, 120, 121, 122};
const std::set<int> kAlwaysItems = {29, 30, 31, 44, 47, 51, 62, 71, 123, 125};

QColor RowBackground(const QLabel* row) { return row->palette().color(QPalette::Window); }

class StartUpTest : public ShellFixture {};

TEST_F(StartUpTest, WithoutCommandProgramShowsOnlyTheErrorAndEnds) {
    auto& shell = MakeShell();
    EXPECT_FALSE(shell.Start());
    ASSERT_TRUE(shell.EndCode().has_value());
    EXPECT_EQ(*shell.EndCode(), kExitFatal);
    EXPECT_EQ(DialogTexts("error"), std::vector<std::string>{"Vardel Error...|Couldn't open the EXE file."});
    EXPECT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(shell.Window(), nullptr);  // no main window was made
    EXPECT_TRUE(services_.Launches.empty());
    EXPECT_EQ(services_.KillCalls, 1);  // the task-kill comes first
}

TEST_F(StartUpTest, WithoutConfigOpensWithChecksDisabledAndAsksForTheFile) {
    WithCommandProgram();
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    EXPECT_FALSE(shell.EndCode().has_value());
    EXPECT_EQ(services_.KillCalls, 1);
    EXPECT_TRUE(services_.Launches.empty());
    EXPECT_EQ(DialogTexts("error"),
              std::vector<std::string>{"Config Error|Please, first create your 'config.ini' configuration file."});
    EXPECT_TRUE(DialogTexts("msgbox").empty());

    MainWindow& window = Window();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Vardel 2022"));
    EXPECT_EQ(window.Picture()->Image(), shell.Environment().Pictures().at(0));

    for (int id : AddressItems()) {
        ASSERT_NE(Item(id), nullptr) << id;
        EXPECT_FALSE(Item(id)->isEnabled()) << id;
    }
    for (int id : kNeverItems) EXPECT_FALSE(Item(id)->isEnabled()) << id;
    for (int id : kAlwaysItems) EXPECT_TRUE(Item(id)->isEnabled()) << id;
}

TEST_F(StartUpTest, WithConfigSendsTheInitialiseSequenceAndShowsTheModelBox) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());

    EXPECT_EQ(services_.Commands(), kInitAfterSelect);
    ASSERT_FALSE(services_.Launches.empty());
    const LaunchRecord& first = services_.Launches.front();
    EXPECT_EQ(first.Program, folder_->Folder() + "/qnk.exe");
    EXPECT_EQ(first.Folder, folder_->Folder());
    EXPECT_EQ(first.Args, (std::vector<std::string>{"-c", "-i", "127.0.0.1", "-p", "10023", "-o", "/-stat/selidx ,i 0",
                                                    "-e", "-n"}));

    ASSERT_EQ(DialogTexts("msgbox").size(), 1u);
    const ShownDialog& box = dialogs_.front();
    EXPECT_EQ(box.Title, "Mixer Model Selected");
    EXPECT_EQ(box.Text,
              "-----------------------------------\nFor: Behringer X32 Compact\n"
              "-----------------------------------\nBehringer X32 Producer\nBehringer X32\n"
              "Behringer Wing\nMidas M32\nMidas M32R\nMidas M32 Live\nMidas M32R Live");
    EXPECT_EQ(box.Countdown, (std::vector<std::string>{"OK (4)", "OK (3)", "OK (2)", "OK (1)", "OK (0)"}));
    EXPECT_TRUE(DialogTexts("error").empty());

    for (int id : AddressItems()) EXPECT_TRUE(Item(id)->isEnabled()) << id;
    for (int id : kNeverItems) EXPECT_FALSE(Item(id)->isEnabled()) << id;
    for (int id : kAlwaysItems) EXPECT_TRUE(Item(id)->isEnabled()) << id;
    EXPECT_EQ(shell.Core().State().Model, ConsoleModel::X32Compact);
}

// The real window learns how the command programs ended through the services: a failing
// program is reported in the status field during the check, and one that ends while the window
// is idle is reported by the idle look.
TEST_F(StartUpTest, AFailedCommandProgramIsShownInTheStatusField) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    services_.ExitCode = 2;
    Item(11)->trigger();  // "Talk A"
    // The failure stands beside the check's label, not over it.
    EXPECT_EQ(Window().Status()->Record(0)->Text,
              "LAST: TALKBACK -> TALK A - Time: 14:05  | The console did not answer");
    EXPECT_EQ(services_.Commands().size(), 8u + 11u);

    // A program that something outside ended is reported by its signal.
    services_.ExitCode = 0;
    services_.Signal = 9;
    Item(39)->trigger();  // "Monitor DIM"
    EXPECT_EQ(Window().Status()->Record(0)->Text,
              "LAST: MONITOR -> DIM - Time: 14:05  | qnk.exe was stopped by signal 9");

    services_.Signal = 0;
    services_.LaunchFailure = "Permission denied";
    Item(12)->trigger();  // "Talk B"
    EXPECT_EQ(Window().Status()->Record(0)->Text,
              "LAST: TALKBACK -> TALK B - Time: 14:05  | Couldn't run qnk.exe: Permission denied");

    // While idle the window still looks at the programs now and then: its watch runs the look.
    services_.LaunchFailure.clear();
    EXPECT_TRUE(shell.LaunchWatch().isActive());
    EXPECT_EQ(shell.LaunchWatch().interval(), kLaunchWatchMs);
    const int looks = services_.EndLooks;
    shell.LookForEndedLaunches();
    EXPECT_GT(services_.EndLooks, looks);
}

// Command programs that never end are ended by the window, each by its own launch, once they
// run past their limits: during a check, and while the window is idle.
TEST_F(StartUpTest, CommandProgramsThatNeverEndAreEndedAtTheirLimits) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    services_.Hang = true;
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    // The start-up's initialise commands wait for the one before them (each resets the faders): the
    // programs running by then were ended at their 10 s.
    EXPECT_EQ(services_.EndedByVardel, (std::vector<int>{1, 2, 3, 4}));
    services_.EndedByVardel.clear();
    Item(28)->trigger();  // "Fader": its waits pass the limits of the programs before them
    const std::size_t launched = services_.Launches.size();
    EXPECT_FALSE(services_.EndedByVardel.empty());
    EXPECT_NE(Window().Status()->Record(0)->Text.find(" | qnk.exe did not end: stopped after "),
              std::string::npos);
    // Idle, with the clock past every limit: the rest is ended too, each once.
    services_.ElapsedClockMs += 60000;
    shell.LookForEndedLaunches();
    std::vector<int> ended = services_.EndedByVardel;
    std::sort(ended.begin(), ended.end());
    ASSERT_GT(launched, 4u);
    std::vector<int> rest(launched - 4);  // 1 to 4 were ended at the start-up
    std::iota(rest.begin(), rest.end(), 5);
    EXPECT_EQ(ended, rest);
}

// Two Vardels started in one folder: the second says so and ends before it ends any program,
// sends anything or opens a window; the first goes on as before. Once the first has ended, the
// folder is free again.
TEST_F(StartUpTest, ASecondVardelInTheSameFolderSaysSoAndLeavesTheFirstAlone) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& first = MakeShell();
    ASSERT_TRUE(first.Start());
    const std::size_t firstLaunches = services_.Launches.size();
    dialogs_.clear();

    FakeSystemServices secondServices;
    auto second = MakeAnotherShell(secondServices);
    EXPECT_FALSE(second->Start());
    ASSERT_TRUE(second->EndCode().has_value());
    EXPECT_EQ(*second->EndCode(), kExitFatal);
    EXPECT_EQ(DialogTexts("error"),
              std::vector<std::string>{"Vardel Error...|Another Vardel is already running in this folder."});
    EXPECT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(secondServices.KillCalls, 0);
    EXPECT_TRUE(secondServices.Launches.empty());
    EXPECT_EQ(second->Window(), nullptr);
    second.reset();

    // The first one's check runs to its end, all its commands its own.
    Item(28)->trigger();  // "Fader"
    EXPECT_GT(services_.Launches.size(), firstLaunches);
    EXPECT_TRUE(services_.EndedByVardel.empty());
    EXPECT_EQ(Window().Status()->Record(0)->Text.find(" | "), std::string::npos);
    EXPECT_EQ(services_.KillCalls, 1);

    shell_.reset();
    FakeSystemServices thirdServices;
    auto third = MakeAnotherShell(thirdServices);
    EXPECT_TRUE(third->Start());
    EXPECT_EQ(thirdServices.KillCalls, 1);
    EXPECT_EQ(thirdServices.Commands().size(), 8u);
}

// Two Vardels in two folders with the same console: the second says so and ends before it sends
// anything, so the first one's check is not reset; with another console it starts.
TEST_F(StartUpTest, ASecondVardelForTheSameConsoleSaysSoAndSendsNothing) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& first = MakeShell();
    ASSERT_TRUE(first.Start());
    dialogs_.clear();

    TemporaryCurrentFolder otherFolder;  // the current folder from here on
    otherFolder.Write(QStringLiteral("qnk.exe"), QByteArray());
    otherFolder.Write(QStringLiteral("config.ini"), "127.0.0.1\r\n");
    FakeSystemServices secondServices;
    auto second = MakeAnotherShell(secondServices);
    EXPECT_FALSE(second->Start());
    EXPECT_EQ(DialogTexts("error"), std::vector<std::string>{
                                        "Vardel Error...|Another Vardel is already talking to the console at 127.0.0.1."});
    EXPECT_TRUE(secondServices.Launches.empty());
    EXPECT_FALSE(second->Window()->isVisible());
    second.reset();

    otherFolder.Write(QStringLiteral("config.ini"), "127.0.0.2\r\n");
    FakeSystemServices thirdServices;
    auto third = MakeAnotherShell(thirdServices);
    EXPECT_TRUE(third->Start());
    EXPECT_EQ(thirdServices.Commands().size(), 8u);
    EXPECT_EQ(thirdServices.Launches.front().Args[2], "127.0.0.2");
}

TEST_F(StartUpTest, ConfigWithEmptyFirstLineCountsAsAnAddress) {
    WithCommandProgram();
    WithConfig("\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    ASSERT_EQ(services_.Launches.size(), kInitAfterSelect.size());
    EXPECT_EQ(services_.Launches.front().Args[2], "");  // the empty address is one element
    EXPECT_EQ(DialogTexts("msgbox").size(), 1u);
}

TEST_F(StartUpTest, ConfigWithSomethingOtherThanAnAddressIsRefused) {
    WithCommandProgram();
    WithConfig("1.2.3.4 -o \"/ch/01/mix/on ,i 0\"\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    EXPECT_TRUE(services_.Launches.empty());
    ASSERT_FALSE(DialogTexts("error").empty());
    EXPECT_EQ(dialogs_.front().Title, "Vardel Error...");
    EXPECT_FALSE(Item(10)->isEnabled());
}

TEST_F(StartUpTest, WindowLayout) {
    WithCommandProgram();
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    MainWindow& window = Window();
    // Inner size 900 x 540: the picture area and checklist above the status bar (the panel of the
    // two scrolls when the screen is smaller).
    EXPECT_EQ(window.Content()->width(), 900);
    EXPECT_EQ(window.Content()->height() + window.statusBar()->height(), 540);
    EXPECT_EQ(window.NaturalSize(), QSize(900, window.menuBar()->sizeHint().height() + 540));
    EXPECT_EQ(window.Picture()->geometry(), QRect(0, 0, 676, 500));

    const auto& rows = window.ChecklistRows();
    ASSERT_EQ(rows.size(), 37u);
    const std::vector<std::pair<int, std::string>> someRows = {{0, "01  TALKBACK -> TALK A - PASS"},
                                                               {4, "05  CONFIG / PREAMP -> \xC3\x98"},
                                                               {26, "27  FADER -> 17 FADER"},
                                                               {36, "37  BUS MIXES -> LEVEL"}};
    for (const auto& [k, text] : someRows) {
        EXPECT_EQ(rows[k]->text().toStdString(), text);
    }
    for (int k = 0; k < 37; ++k) {
        // 185 pixels wide, or up to the window's edge for a text that needs more.
        const QRect at = rows[k]->geometry();
        EXPECT_EQ(at.topLeft(), QPoint(685, 5 + 13 * k)) << k;
        EXPECT_EQ(at.height(), 12) << k;
        EXPECT_GE(at.width(), 185) << k;
        EXPECT_LE(at.right(), 899) << k;
        EXPECT_EQ(RowBackground(rows[k]), QColor(255, 255, 255)) << k;
    }
    // The credits line stands in the status field until the first status text.
    const StatusFieldRec* status = window.Status()->Record(0);
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->Text.empty());
    EXPECT_EQ(status->Format, 37);
    EXPECT_EQ(status->TextColour, ColourValue(Rgb{255, 255, 0}));
    EXPECT_EQ(status->BackColour, ColourValue(Rgb{15, 192, 208}));
}

TEST_F(StartUpTest, MenusStandInTableOrderWithTheIcon) {
    WithCommandProgram();
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    QStringList titles;
    // Read without their Alt letter marks.
    for (QAction* action : Window().menuBar()->actions()) titles.push_back(action->iconText());
    EXPECT_EQ(titles, (QStringList{"File", "Mixer Model", "Batch", "Single Check", "Donate", "About", "Stop Batch",
                                   "Report Bug"}));

    QStringList file;
    for (QAction* action : Window().TitleMenu(QStringLiteral("File"))->actions()) {
        file.push_back(action->text());
    }
    EXPECT_EQ(file, (QStringList{"Create new config.ini", "Load config.ini", "Donate", "Exit"}));

    // "Single Check": the Encoder submenu, the items to "Compressor", the Equalizer
    // submenu, the items to "View", a separator, "Mixer reset".
    const QList<QAction*> single = Window().TitleMenu(QStringLiteral("Single Check"))->actions();
    ASSERT_EQ(single.size(), 27);
    EXPECT_EQ(single[0]->text(), QStringLiteral("Encoder"));
    ASSERT_NE(single[0]->menu(), nullptr);
    EXPECT_EQ(single[0]->menu()->actions().size(), 9);
    EXPECT_EQ(single[1]->text(), QStringLiteral("Talk A"));
    EXPECT_EQ(single[9]->text(), QStringLiteral("Compressor"));
    EXPECT_EQ(single[10]->text(), QStringLiteral("Equalizer"));
    ASSERT_NE(single[10]->menu(), nullptr);
    EXPECT_EQ(single[10]->menu()->actions().size(), 5);
    EXPECT_EQ(single[11]->text(), QStringLiteral("Main LR Bus"));
    EXPECT_EQ(single[24]->text(), QStringLiteral("View"));
    EXPECT_TRUE(single[25]->isSeparator());
    EXPECT_EQ(single[26]->text(), QStringLiteral("Mixer reset"));
    EXPECT_EQ(Item(41)->text(), QString::fromUtf8("Invert/Phase \xC3\x98"));

    for (int id : AddressItems()) EXPECT_FALSE(Item(id)->icon().isNull()) << id;
    for (int id : kAlwaysItems) EXPECT_FALSE(Item(id)->icon().isNull()) << id;
}

TEST_F(StartUpTest, CloseRequestIsIgnoredAndExitEndsTheProgram) {
    WithCommandProgram();
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(shell.EndCode().has_value());

    Item(71)->trigger();
    ASSERT_TRUE(shell.EndCode().has_value());
    EXPECT_EQ(*shell.EndCode(), kExitNormal);
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(StartUpTest, ACheckTurnsItsRowOrangeAndEndsOnTheHomePicture) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    services_.Launches.clear();
    std::vector<QImage> shownWhilePausing;
    services_.OnWait = [&](int) { shownWhilePausing.push_back(Window().Picture()->Image()); };

    Item(17)->trigger();  // "EQ Low": check 11
    EXPECT_EQ(services_.Commands(), (std::vector<std::string>{"/-stat/selidx ,i 0", "/-stat/eqband ,i 1"}));
    EXPECT_EQ(RowBackground(Window().ChecklistRows()[10]), QColor(255, 164, 64));
    EXPECT_EQ(RowBackground(Window().ChecklistRows()[9]), QColor(255, 255, 255));
    ASSERT_FALSE(shownWhilePausing.empty());
    EXPECT_EQ(shownWhilePausing.front(), shell.Environment().Pictures().at(11));
    EXPECT_EQ(Window().Picture()->Image(), shell.Environment().Pictures().at(0));
    const StatusFieldRec* status = Window().Status()->Record(0);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Text, "LAST: EQUALIZER -> LOW2 -> LOW - Time: 14:05 ");
}

TEST_F(StartUpTest, SelectionsDuringACheckAreDiscardedButStopBatchActs) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    services_.Launches.clear();
    bool fired = false;
    services_.OnWait = [&](int) {
        if (fired) return;
        fired = true;
        Item(11)->trigger();   // "Talk A": discarded
        Item(47)->trigger();   // "About": discarded
        Item(71)->trigger();   // "Exit": discarded
        Item(123)->trigger();  // "Stop Batch": acts
        EXPECT_EQ(Window().Status()->Record(0)->Text, " Procedure Stopping.  Please Wait... ");
    };
    Item(18)->trigger();  // "EQ Low Mid": check 12
    EXPECT_TRUE(fired);
    EXPECT_EQ(services_.Commands(), (std::vector<std::string>{"/-stat/selidx ,i 0", "/-stat/eqband ,i 2"}));
    EXPECT_TRUE(DialogTexts("info").empty());
    EXPECT_FALSE(shell.EndCode().has_value());
}

TEST_F(StartUpTest, AMoveWhileIdleBringsBackTheHomePicture) {
    WithCommandProgram();
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    shell.Environment().DrawPicture(5);
    EXPECT_EQ(Window().Picture()->Image(), shell.Environment().Pictures().at(5));
    emit Window().Moved();
    EXPECT_EQ(Window().Picture()->Image(), shell.Environment().Pictures().at(0));
}

TEST_F(StartUpTest, AMoveDuringACheckDoesNotRepaint) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    bool moved = false;
    services_.OnWait = [&](int) {
        if (moved) return;
        moved = true;
        emit Window().Moved();
        EXPECT_EQ(Window().Picture()->Image(), shell.Environment().Pictures().at(13));
    };
    Item(19)->trigger();  // "EQ High Mid": check 13
    EXPECT_TRUE(moved);
}

TEST_F(StartUpTest, StopBatchFromInsideTheBatchEndsItAfterTheCheckUnderWay) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    services_.Launches.clear();
    bool stopped = false;
    services_.OnWait = [&](int) {
        // Stop once check 01 has begun: its talkback command has gone out.
        const auto commands = services_.Commands();
        if (stopped || std::find(commands.begin(), commands.end(), "/-stat/talk/A ,i 1") == commands.end()) {
            return;
        }
        stopped = true;
        Item(123)->trigger();
    };
    Item(10)->trigger();  // "Start Script"
    EXPECT_TRUE(stopped);
    const auto commands = services_.Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "/-stat/talk/A ,i 0"), 5);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "/-stat/talk/B ,i 1"), 0);
    EXPECT_EQ(Window().Status()->Record(0)->Text, "Startd Test atTime: 14:05    BATCH STOP   atTime: 14:05 ");
    EXPECT_FALSE(shell.Core().State().StopRequested);
    EXPECT_FALSE(shell.Core().State().BatchRunning);
    EXPECT_EQ(Window().Picture()->Image(), shell.Environment().Pictures().at(0));
}

TEST_F(StartUpTest, MixerResetWorksWithoutAnAddress) {
    WithCommandProgram();
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    Item(51)->trigger();
    // No model chosen: no group fader-bank command; the address is empty.
    EXPECT_EQ(services_.Commands(),
              (std::vector<std::string>{"/-action/initshow ,i 1", "/-action/initlib ,i 1", "/-action/initall ,i 1",
                                        "/-stat/chfaderbank ,i 0", "/-stat/selidx ,i 0"}));
    EXPECT_EQ(services_.Launches.front().Args[2], "");
}

}  // namespace
}  // namespace vardel::testing

namespace vardel::testing {
namespace {

// Every row is drawn at the checklist's 8 points, none smaller than the others; with Arial or its
// metric twin Liberation Sans (Debian package fonts-liberation2) a row that needs more than 185
// pixels gets them up to the window's edge.
TEST_F(StartUpTest, EveryChecklistRowIsDrawnAtTheChecklistSize) {
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    const std::vector<QLabel*>& rows = Window().ChecklistRows();
    ASSERT_EQ(rows.size(), 37u);
    for (const QLabel* row : rows) EXPECT_EQ(row->font().pointSize(), 8) << row->text().toStdString();
    const QString family = QFontInfo(rows.front()->font()).family();
    if (family != QStringLiteral("Arial") && family != QStringLiteral("Liberation Sans")) {
        GTEST_SKIP() << "neither Arial nor Liberation Sans is installed (" << family.toStdString() << ")";
    }
    int wider = 0;
    for (const QLabel* row : rows) {
        const int needed = QFontMetrics(row->font()).horizontalAdvance(row->text());
        EXPECT_EQ(row->width(), std::clamp(needed, 185, 215)) << row->text().toStdString();
        // Only row 19 runs a pixel or two past the window's edge.
        if (!row->text().startsWith(QStringLiteral("19"))) {
            EXPECT_LE(needed, row->width()) << row->text().toStdString();
        }
        wider += needed > 185;
    }
    EXPECT_EQ(wider, 7);  // rows 12, 13, 19, 22, 23, 28 and 30
}

// Writes pictures of the windows for a person to look at, when
// VARDEL_SCREENSHOT_DIR names a folder; skipped otherwise.
TEST_F(StartUpTest, ScreenshotsForALookByEye) {
    const QString dir = qEnvironmentVariable("VARDEL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "VARDEL_SCREENSHOT_DIR not set";
    WithCommandProgram();
    WithConfig("127.0.0.1\r\n");
    auto& shell = MakeShell();
    ASSERT_TRUE(shell.Start());
    ASSERT_TRUE(Window().grab().save(dir + QStringLiteral("/vardel-home.png")));

    Item(11)->trigger();  // "Talk A"
    bool grabbed = false;
    services_.OnWait = [&](int) {
        if (grabbed) return;
        grabbed = true;
        EXPECT_TRUE(Window().grab().save(dir + QStringLiteral("/vardel-check.png")));
    };
    Item(21)->trigger();  // "Select": check 16
    EXPECT_TRUE(grabbed);

    MsgBox box(QString::fromStdString(BuildModelListText()), QStringLiteral("Mixer Model Selected"), MsgBoxButtonSet::Ok, 5,
               MsgBoxAnswer::Yes);
    box.Tick();
    EXPECT_TRUE(box.grab().save(dir + QStringLiteral("/vardel-msgbox.png")));
    IpDialog dialog([](const QString&) { return QString(); }, QStringLiteral("192.168.1.16"));
    EXPECT_TRUE(dialog.grab().save(dir + QStringLiteral("/vardel-ip.png")));
    InfoWindow about(QStringLiteral("About..."),
                      QString::fromUtf8(kAboutText.data(), static_cast<qsizetype>(kAboutText.size())));
    EXPECT_TRUE(about.grab().save(dir + QStringLiteral("/vardel-about.png")));
}

}  // namespace
}  // namespace vardel::testing

namespace vardel::testing {
namespace {

TEST(WindowFontSizeTest, PointSizeFromThePixelHeightAndTheScreenResolution) {
    EnsureApplication();
    QWidget widget;
    const int dpi = widget.logicalDpiY();
    ASSERT_GT(dpi, 0);
    for (int pixels : {8, 11, 13, 16, 21}) {
        QFont font = widget.font();
        font.setPixelSize(pixels);
        widget.setFont(font);
        EXPECT_EQ(GetWindowFontSize(&widget), static_cast<int>(std::lround(pixels * 72.0 / dpi))) << pixels;
    }
    EXPECT_EQ(GetWindowFontSize(nullptr), 0);
}

}  // namespace
}  // namespace vardel::testing
