// Start-up, menu dispatch, the address file and the command launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/recording_environment.h"
#include "core/vardel_core.h"

namespace vardel {
namespace {

using testing::Call;
using testing::Event;
using testing::RecordingEnvironment;

// The blank in the folder name is kept whole in the tool path and in the file keys that the
// environment looks up.
const std::string kFolder = "/home/tech/my vardel";
const std::string kTool = kFolder + "/qnk.exe";
const std::string kConfig = kFolder + "/config.ini";

// Env is declared before Core, so it is built first and is already alive when Core takes it. The
// constructor places the tool file so that start-up's open check passes, unless a test clears
// Files.
struct Fixture {
    RecordingEnvironment Env;
    VardelCore Core{Env};
    Fixture() {
        Env.CurrentFolderPath = kFolder;
        Env.Files[kTool] = "binary";
    }
    // Calls reduces the event log to its kinds so tests can compare the order of steps.
    std::vector<Call> Calls() const {
        std::vector<Call> out;
        for (const Event& e : Env.Log) out.push_back(e.Kind);
        return out;
    }
};

// These ids are the items enabled only once an address is loaded. Items 116 to 122 are never
// enabled, and the MenuTable test checks this split against kMenuTable.
bool IsAddressItem(int id) {
    return (id >= 10 && id <= 28) || (id >= 33 && id <= 41) || id == 43 || (id >= 52 && id <= 59) || id == 61 ||
           id == 115;
}

TEST(StartUp, WithoutTheCommandProgramOnlyTheErrorShows) {
    Fixture f;
    f.Env.Files.clear();
    // With no files, start-up stops after the open check on the tool path, and the error box is
    // its fourth and last call.
    EXPECT_EQ(f.Core.StartUp(), Outcome::kEndProgram);
    EXPECT_EQ(f.Calls(), (std::vector<Call>{Call::kClaimFolder, Call::kEndStale, Call::kFileOpens, Call::kErrorBox}));
    EXPECT_EQ(f.Env.Log[2].Text, kTool);
    EXPECT_EQ(f.Env.Log[3].Text, "Vardel Error...");
    EXPECT_EQ(f.Env.Log[3].Text2, "Couldn't open the EXE file.");
}

// A second Vardel in a folder where one runs ends before it touches anything: no stale programs
// ended (they may be the first one's), no console reset sent, no window.
TEST(StartUp, InAFolderWhereAnotherVardelRunsItSaysSoAndEnds) {
    Fixture f;
    f.Env.Files[kConfig] = "192.168.1.16\r\n";
    f.Env.FolderHeldByAnother = true;
    EXPECT_EQ(f.Core.StartUp(), Outcome::kEndProgram);
    // Only the folder claim and the error box happen: no stale ending, no file check and no
    // window.
    EXPECT_EQ(f.Calls(), (std::vector<Call>{Call::kClaimFolder, Call::kErrorBox}));
    // The folder claimed is the current folder.
    EXPECT_EQ(f.Env.Log[0].Text, kFolder);
    EXPECT_EQ(f.Env.Log[1].Text, "Vardel Error...");
    EXPECT_EQ(f.Env.Log[1].Text2, "Another Vardel is already running in this folder.");
}

// The console of config.ini is one another Vardel (in another folder) talks to: nothing is sent
// to it, and the window is never shown.
TEST(StartUp, WithTheConsoleOfAnotherVardelItSaysSoAndEndsBeforeSendingAnything) {
    Fixture f;
    f.Env.Files[kConfig] = "192.168.1.16\r\n";
    f.Env.ConsolesOfOthers = {"192.168.1.16"};
    EXPECT_EQ(f.Core.StartUp(), Outcome::kEndProgram);
    // Of collects the logged events of one kind, and here it shows that nothing was launched and
    // no window was shown.
    EXPECT_TRUE(f.Env.Of(Call::kLaunch).empty());
    EXPECT_TRUE(f.Env.Of(Call::kShowWindow).empty());
    const auto boxes = f.Env.Of(Call::kErrorBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->Text, "Vardel Error...");
    EXPECT_EQ(boxes[0]->Text2, "Another Vardel is already talking to the console at 192.168.1.16.");
    // Another console is free: the start-up claims it and goes on.
    Fixture g;
    g.Env.Files[kConfig] = "192.168.1.17\r\n";
    g.Env.ConsolesOfOthers = {"192.168.1.16"};
    // A console no one else holds is claimed with the trimmed address, and all eight start-up
    // commands follow.
    EXPECT_EQ(g.Core.StartUp(), Outcome::kContinue);
    ASSERT_EQ(g.Env.Of(Call::kClaimConsole).size(), 1u);
    EXPECT_EQ(g.Env.Of(Call::kClaimConsole)[0]->Text, "192.168.1.17");
    EXPECT_EQ(g.Env.Commands().size(), 8u);
}

TEST(StartUp, WithAnAddressSendsSelectAndInitialiseThenShowsTheModelBox) {
    Fixture f;
    f.Env.Files[kConfig] = "192.168.1.16\r\n";
    EXPECT_EQ(f.Core.StartUp(), Outcome::kContinue);
    const VardelState& s = f.Core.State();
    // One line in the file sets the address and the loaded flag, and the model is set with no
    // reply read from the console.
    EXPECT_EQ(s.ConfigIp, "192.168.1.16");
    EXPECT_TRUE(s.ConfigLoaded);
    EXPECT_EQ(s.Model, ConsoleModel::X32Compact);
    EXPECT_EQ(s.ToolPath, kTool);
    // "/-stat/selidx ,i 0" both opens and closes the sequence, so the whole vector is compared in
    // order.
    std::vector<std::string> want = {"/-stat/selidx ,i 0",       "/-stat/dcaspill ,i 0",  "/-action/initshow ,i 1",
                                     "/-action/initlib ,i 1",    "/-action/initall ,i 1", "/-stat/chfaderbank ,i 0",
                                     "/-stat/grpfaderbank ,i 5", "/-stat/selidx ,i 0"};
    EXPECT_EQ(f.Env.Commands(), want);
    // All eight commands go out before the window is shown.
    const auto calls = f.Calls();
    // find gives the index of the first show. Searching from rbegin and taking base() minus one
    // turns the last launch back into a forward index.
    const auto show = std::find(calls.begin(), calls.end(), Call::kShowWindow) - calls.begin();
    const auto lastLaunch = std::find(calls.rbegin(), calls.rend(), Call::kLaunch).base() - calls.begin() - 1;
    EXPECT_LT(lastLaunch, show);
    // The menu states after start-up.
    for (const auto& [id, enabled] : f.Env.MenuState) {
        if (IsAddressItem(id)) {
            EXPECT_TRUE(enabled) << id;
        }
        if (id >= 116 && id <= 122) {
            EXPECT_FALSE(enabled) << id;
        }
    }
    // Item 71 belongs to the always-enabled class.
    EXPECT_TRUE(f.Env.MenuState.at(71));
    EXPECT_TRUE(f.Core.MenuItemEnabled(10));
    EXPECT_FALSE(f.Core.MenuItemEnabled(122));
    // Model box last, with the model list, 5 s, one OK button.
    const Event& box = f.Env.Log.back();
    ASSERT_EQ(box.Kind, Call::kMsgBox);
    EXPECT_EQ(box.Text, "Mixer Model Selected");
    EXPECT_EQ(box.Number, 5);
    EXPECT_EQ(box.Args[0], "Ok");
    EXPECT_EQ(box.Text2, s.ModelListText);
    EXPECT_TRUE(f.Env.Of(Call::kErrorBox).empty());
    // The home picture after a 500 ms settle, after the window shows.
    const auto pictures = f.Env.Of(Call::kDrawPicture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->Number, 0);
}

TEST(StartUp, OrderOfTheSteps) {
    Fixture f;
    f.Core.StartUp();
    std::vector<Call> calls = f.Calls();
    // Drains and menu-enable calls are removed so that only the fixed steps are compared. Without
    // config.ini the file is read after the menus are built, and the run ends with the config
    // error box instead of commands and the model box.
    calls.erase(
        std::remove_if(calls.begin(), calls.end(), [](Call c) { return c == Call::kDrain || c == Call::kMenuEnabled; }),
        calls.end());
    EXPECT_EQ(calls, (std::vector<Call>{Call::kClaimFolder, Call::kEndStale, Call::kFileOpens, Call::kLoadPictures, Call::kCreateWindow,
                                        Call::kStatus, Call::kBuildMenus, Call::kReadFile, Call::kBuildChecklist,
                                        Call::kShowWindow, Call::kSleep, Call::kDrawPicture, Call::kErrorBox}));
    EXPECT_EQ(f.Env.Of(Call::kCreateWindow)[0]->Text, " Vardel 2022");
    // The checklist has 37 rows, each text beginning with its two-digit row number.
    const Event& list = *f.Env.Of(Call::kBuildChecklist)[0];
    ASSERT_EQ(list.Args.size(), 37u);
    EXPECT_EQ(list.Args[4], "05  CONFIG / PREAMP -> \xC3\x98");
    EXPECT_EQ(list.Args[36], "37  BUS MIXES -> LEVEL");
}

TEST(StartUp, WithoutAddressTheChecksStayDisabled) {
    Fixture f;
    f.Core.StartUp();
    EXPECT_FALSE(f.Core.State().ConfigLoaded);
    EXPECT_EQ(f.Core.State().Model, ConsoleModel::None);
    // With no address nothing is sent, and the address items and 116 to 122 all stay disabled.
    EXPECT_TRUE(f.Env.Commands().empty());
    for (const auto& [id, enabled] : f.Env.MenuState) {
        if (IsAddressItem(id) || (id >= 116 && id <= 122)) {
            EXPECT_FALSE(enabled) << id;
        }
    }
    const Event& box = f.Env.Log.back();
    ASSERT_EQ(box.Kind, Call::kErrorBox);
    EXPECT_EQ(box.Text, "Config Error");
    EXPECT_EQ(box.Text2, "Please, first create your 'config.ini' configuration file.");
    // A disabled check item does nothing.
    f.Env.Clear();
    f.Core.SelectMenuItem(11);
    EXPECT_TRUE(f.Env.Log.empty());
}

// At start-up, a file whose first line is empty still counts as loaded, and the eight commands go
// out with an empty address at Args[2]. Load config ends the program on the same contents.
TEST(StartUp, EmptyFirstLineCountsAsAnAddress) {
    Fixture f;
    f.Env.Files[kConfig] = "\r\n";
    f.Core.StartUp();
    EXPECT_TRUE(f.Core.State().ConfigLoaded);
    ASSERT_EQ(f.Env.Commands().size(), 8u);
    EXPECT_EQ(f.Env.Of(Call::kLaunch)[0]->Args[2], "");
    EXPECT_EQ(f.Env.Log.back().Kind, Call::kMsgBox);
}

TEST(StartUp, AddressThatIsNotDottedIpv4IsRefused) {
    const char* bad[] = {"192.168.1.16 -x\r\n", "-o /evil\r\n", "192.168.1\r\n", "192.168.1.256\r\n",
                         "host.local\r\n",      "1.2.3.4.5\n",  "01.2.3.4\r\n"};
    // Each refused file gives two error boxes, the general one first and then the config one. The
    // address stays empty and nothing is sent.
    for (const char* content : bad) {
        SCOPED_TRACE(content);
        Fixture f;
        f.Env.Files[kConfig] = content;
        f.Core.StartUp();
        EXPECT_TRUE(f.Env.Commands().empty());
        EXPECT_FALSE(f.Core.State().ConfigLoaded);
        EXPECT_EQ(f.Core.State().ConfigIp, "");
        const auto boxes = f.Env.Of(Call::kErrorBox);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0]->Text, "Vardel Error...");
        EXPECT_EQ(boxes[1]->Text, "Config Error");
    }
    // Blanks, CR and LF around a good address are stripped; only the first line counts.
    const std::pair<const char*, const char*> good[] = {{"  10.1.2.3 \r\n", "10.1.2.3"},
                                                        {"10.1.2.3\n-x\n", "10.1.2.3"},
                                                        {"10.1.2.3", "10.1.2.3"},
                                                        {"\xEF\xBB\xBF"
                                                         "10.1.2.3\r\n",
                                                         "10.1.2.3"},
                                                        {"0.0.0.0\r", "0.0.0.0"}};
    // The address reaches both the state and the launch argument in its trimmed form.
    for (const auto& [content, address] : good) {
        SCOPED_TRACE(content);
        Fixture f;
        f.Env.Files[kConfig] = content;
        f.Core.StartUp();
        EXPECT_EQ(f.Core.State().ConfigIp, address);
        EXPECT_EQ(f.Env.Of(Call::kLaunch)[0]->Args[2], address);
    }
}

TEST(Launch, ArgumentVectorOneElementEach) {
    Fixture f;
    // LaunchCommandTool takes the address and the tool path from the state, so setting them
    // through MutableState is enough without a start-up.
    f.Core.MutableState().ConfigIp = "192.168.1.16";
    f.Core.MutableState().ToolPath = kTool;
    f.Core.LaunchCommandTool("/-stat/selidx ,i 0");
    const auto launches = f.Env.Of(Call::kLaunch);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0]->Text, kTool);
    EXPECT_EQ(launches[0]->Args, (std::vector<std::string>{"-c", "-i", "192.168.1.16", "-p", "10023", "-o",
                                                           "/-stat/selidx ,i 0", "-e", "-n"}));
    // A command with quotes or shell characters stays one element, unchanged.
    f.Env.Clear();
    f.Core.LaunchCommandTool("set chan 1 name To \"a\"; rm -rf x");
    // The whole command text is passed unchanged as the sixth-index argument.
    EXPECT_EQ(f.Env.Of(Call::kLaunch)[0]->Args[6], "set chan 1 name To \"a\"; rm -rf x");
}

TEST(Launch, AFailedStartIsTriedOnceMore) {
    Fixture f;
    f.Core.MutableState().ToolPath = kTool;
    // LaunchFailures counts the starts that will fail. With 5 the tool is started twice and then
    // given up, so a failed start is retried at most once.
    f.Env.LaunchFailures = 5;
    f.Core.LaunchCommandTool("/-stat/talk/A ,i 1");
    EXPECT_EQ(f.Env.Of(Call::kLaunch).size(), 2u);
    f.Env.Clear();
    f.Env.LaunchFailures = 0;
    f.Core.LaunchCommandTool("/-stat/talk/A ,i 1");
    // A start that succeeds is not repeated.
    EXPECT_EQ(f.Env.Of(Call::kLaunch).size(), 1u);
}

TEST(Launch, EmptyCurrentFolderStillNamesTheCurrentFolder) {
    Fixture f;
    f.Env.CurrentFolderPath = "";
    // The file key must match the joined "./" path for the open check to pass.
    f.Env.Files["./qnk.exe"] = "x";
    f.Core.StartUp();
    EXPECT_EQ(f.Core.State().ToolPath, "./qnk.exe");
}

TEST(TimeStamp, TwoDigitsAndATrailingBlank) {
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{9, 5}, "Time: 09:05 "}, {{23, 59}, "Time: 23:59 "}, {{0, 0}, "Time: 00:00 "}, {{14, 5}, "Time: 14:05 "}};
    for (const auto& [hm, text] : cases) {
        Fixture f;
        // Turning off ClockFollowsPauses keeps the clock at the hour and minute set here. The
        // stamp pads both to two digits and ends in a blank, which makes 12 characters.
        f.Env.ClockFollowsPauses = false;
        f.Env.Clock.Hour = hm.first;
        f.Env.Clock.Minute = hm.second;
        EXPECT_EQ(f.Core.FormatTimeStamp(), text);
        EXPECT_EQ(f.Core.FormatTimeStamp().size(), 12u);
    }
}

// ---- Menus -----------------------------------------------------------------------------------

struct Started : Fixture {
    // The log is cleared after start-up, so each test sees only the events of its own calls.
    Started() {
        Env.Files[kConfig] = "192.168.1.16\r\n";
        Core.StartUp();
        Env.Clear();
    }
};

TEST(Menus, CheckItemRunsTheCheckBetweenTwoDrains) {
    Started f;
    f.Core.SelectMenuItem(17);  // "EQ Low", check 11
    const auto& log = f.Env.Log;
    ASSERT_GE(log.size(), 3u);
    // The check starts with a drain, and the status line it writes names the check and ends with
    // the time stamp.
    EXPECT_EQ(log.front().Kind, Call::kDrain);
    EXPECT_EQ(log[1].Kind, Call::kStatus);
    EXPECT_EQ(log[1].Text, "LAST: EQUALIZER -> LOW2 -> LOW - Time: 14:05 ");
    EXPECT_EQ(log.back().Kind, Call::kDrain);
    // Only row 11 of the checklist is coloured.
    EXPECT_EQ(f.Env.RowsColoured(), std::vector<int>{11});
    // TotalSleep adds up every pause of the run.
    EXPECT_EQ(f.Env.TotalSleep(), 3620);
}

TEST(Menus, EveryCheckItemReachesItsCheck) {
    Started f;
    // entry.Check is the checklist row each check item must colour, and it must be the only row
    // coloured.
    for (const MenuEntry& entry : kMenuTable) {
        if (entry.Action != MenuAction::kCheck) continue;
        f.Env.Clear();
        f.Core.SelectMenuItem(entry.Id);
        EXPECT_EQ(f.Env.RowsColoured(), std::vector<int>{entry.Check}) << entry.Id;
    }
    // The two "Mono Bus" items run different checks.
    f.Env.Clear();
    // Items 61 and 40 share a caption but send different second commands.
    f.Core.SelectMenuItem(61);
    EXPECT_EQ(f.Env.Commands()[1], "/ch/01/mix/mlevel ,i 20");
    f.Env.Clear();
    f.Core.SelectMenuItem(40);
    EXPECT_EQ(f.Env.Commands()[1], "/ch/01/mix/mono ,i 1");
}

TEST(Menus, SelectionsDuringACheckAreDiscardedButStopActs) {
    Started f;
    int drains = 0;
    // OnDrain runs inside each drain while the check is in progress, so these selections reach the
    // core while it is busy.
    f.Env.OnDrain = [&] {
        if (++drains == 4) {             // the first drain of the WHITE pass
            f.Core.SelectMenuItem(12);   // another check: discarded
            f.Core.SelectMenuItem(71);   // Exit: discarded
            f.Core.SelectMenuItem(123);  // Stop Batch: acts
        }
    };
    // Item 34 returns kContinue even though Exit was selected during the check.
    EXPECT_EQ(f.Core.SelectMenuItem(34), Outcome::kContinue);  // LCD Color
    EXPECT_EQ(f.Env.RowsColoured(), std::vector<int>{24});
    // The stop came during the WHITE pass: the other passes were skipped.
    EXPECT_EQ(f.Env.Commands().size(), 1u + 34);
    // Busy is false again once the check returns.
    EXPECT_FALSE(f.Core.Busy());
}

TEST(Menus, AStaleStopDoesNotCutTheNextSingleCheckShort) {
    Started f;
    // With nothing running, Stop Batch still sets StopRequested and shows the stopping text.
    f.Core.SelectMenuItem(123);
    EXPECT_TRUE(f.Core.State().StopRequested);
    EXPECT_EQ(f.Env.StatusTexts().back(), " Procedure Stopping.  Please Wait... ");
    f.Env.Clear();
    f.Core.SelectMenuItem(37);  // View: guarded phases run
    // Check 37 still sends all 61 commands, so the flag left over from the idle stop does not end
    // it early.
    EXPECT_EQ(f.Env.Commands().size(), 61u);
}

TEST(Menus, StartScriptMixerResetExitModelAndInfo) {
    {
        Started f;
        // Item 10 runs the whole script: the first picture is 1, the last is 38, and all 37 rows
        // are coloured.
        f.Core.SelectMenuItem(10);
        const auto pictures = f.Env.Of(Call::kDrawPicture);
        EXPECT_EQ(pictures[0]->Number, 1);
        EXPECT_EQ(pictures[1]->Number, 38);
        EXPECT_EQ(f.Env.RowsColoured().size(), 37u);
    }
    {
        Started f;
        // Item 51 sends six commands between two drains.
        f.Core.SelectMenuItem(51);
        EXPECT_EQ(f.Env.Commands().size(), 6u);
        EXPECT_EQ(f.Env.Log.front().Kind, Call::kDrain);
        EXPECT_EQ(f.Env.Log.back().Kind, Call::kDrain);
    }
    {
        Started f;
        // Exit returns kEndProgram but leaves the core able to take more selections.
        EXPECT_EQ(f.Core.SelectMenuItem(71), Outcome::kEndProgram);
        // Item 115 only drains. Item 116 is never enabled and 999 is not in the table, so neither
        // adds an event.
        EXPECT_EQ(f.Core.SelectMenuItem(115), Outcome::kContinue);
        EXPECT_EQ(f.Env.Log.size(), 1u);  // one drain
        f.Core.SelectMenuItem(116);       // never enabled
        f.Core.SelectMenuItem(999);       // unknown
        EXPECT_EQ(f.Env.Log.size(), 1u);
    }
    {
        Started f;
        // Items 47 and 125 each open an info window with its own title, and the lines of the text
        // are separated by CR.
        f.Core.SelectMenuItem(47);
        f.Core.SelectMenuItem(125);
        const auto windows = f.Env.Of(Call::kInfoWindow);
        ASSERT_EQ(windows.size(), 2u);
        EXPECT_EQ(windows[0]->Text, "About...");
        EXPECT_NE(windows[0]->Text2.find("\r  Vardel through the LAN network check the\r"), std::string::npos);
        EXPECT_EQ(windows[1]->Text, "Send Bug Report");
        EXPECT_NE(windows[1]->Text2.find("\r  of this application send an email to:\r"), std::string::npos);
    }
    {
        Started f;
        // Items 29 to 31 each open two web pages with a 100 ms pause between them, and do nothing
        // else.
        for (int id : {29, 30, 31}) {
            f.Env.Clear();
            f.Core.SelectMenuItem(id);
            const std::vector<Call> calls = [&] {
                std::vector<Call> c;
                for (const Event& e : f.Env.Log) c.push_back(e.Kind);
                return c;
            }();
            EXPECT_EQ(calls, (std::vector<Call>{Call::kOpenWebPage, Call::kSleep, Call::kOpenWebPage})) << id;
            EXPECT_EQ(f.Env.TotalSleep(), 100);
        }
    }
}

TEST(Menus, WindowMoveDrawsHomeOnlyWhenIdle) {
    Started f;
    // When no check runs, a move redraws the home picture.
    f.Core.WindowMoved();
    ASSERT_EQ(f.Env.Of(Call::kDrawPicture).size(), 1u);
    EXPECT_EQ(f.Env.Of(Call::kDrawPicture)[0]->Number, 0);
    f.Env.Clear();
    // Moves reported from inside the check's drains add no picture beyond these two, however many
    // drains the check makes.
    f.Env.OnDrain = [&] { f.Core.WindowMoved(); };
    f.Core.SelectMenuItem(17);
    EXPECT_EQ(f.Env.Of(Call::kDrawPicture).size(), 2u);  // the check's own and the home picture
}

// ---- Address file ----------------------------------------------------------------------------

TEST(AddressFile, SaveWritesTheExactBytesAndEnablesTheChecks) {
    Fixture f;
    f.Core.StartUp();
    f.Env.Clear();
    // DialogSaves lists the entries the dialog offers in turn, and item 62 opens the dialog.
    f.Env.DialogSaves = {"192.168.1.16"};
    EXPECT_EQ(f.Core.SelectMenuItem(62), Outcome::kContinue);
    ASSERT_EQ(f.Env.Files.at(kConfig), "192.168.1.16\r\n");
    EXPECT_EQ(f.Env.Files.at(kConfig).size(), 14u);
    const std::vector<std::string> status = f.Env.StatusTexts();
    // The status shows the address before the save, empty here, and again after it.
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0], "The IP of the X32 Mixer is: ");
    EXPECT_EQ(status[1], "The IP of the X32 Mixer is: 192.168.1.16");
    EXPECT_EQ(f.Core.State().ConfigIp, "192.168.1.16");
    EXPECT_EQ(f.Core.State().Model, ConsoleModel::X32Compact);
    EXPECT_EQ(f.Env.Commands().size(), 7u);  // the initialise sequence
    // A save enables the address items at once.
    EXPECT_TRUE(f.Core.MenuItemEnabled(11));
    EXPECT_TRUE(f.Core.MenuItemEnabled(115));
    EXPECT_EQ(f.Env.Of(Call::kDrawPicture).back()->Number, 0);
}

TEST(AddressFile, AFailedOrRefusedSaveKeepsTheDialogOpen) {
    Fixture f;
    f.Env.Files[kConfig] = "10.0.0.1\r\n";
    f.Core.StartUp();
    // ReplaceFails makes every replace fail, so this save is not accepted and the dialog moves on.
    f.Env.ReplaceFails = true;
    f.Env.DialogSaves = {"10.0.0.9"};
    f.Core.SelectMenuItem(62);
    // The dialog went on to Cancel; the old file is read again, and the address that was not saved
    // is not shown.
    EXPECT_EQ(f.Core.State().ConfigIp, "10.0.0.1");
    // EnteredIp stays empty because nothing was saved.
    EXPECT_EQ(f.Core.State().EnteredIp, "");
    EXPECT_EQ(f.Env.StatusTexts().back(), "The IP of the X32 Mixer is: ");
    // Something that is not an address is never written.
    f.Env.ReplaceFails = false;
    // The first entry is refused before any write, so only the second reaches ReplaceFile.
    f.Env.DialogSaves = {"10.0.0.9 -x", "10.0.0.7"};
    f.Env.Clear();
    f.Core.SelectMenuItem(62);
    EXPECT_EQ(f.Env.Of(Call::kReplaceFile).size(), 1u);
    EXPECT_EQ(f.Env.Files.at(kConfig), "10.0.0.7\r\n");
}

// A refused entry followed by Cancel leaves the shown address as the last Save left it: an entry
// with an empty field ("192..1.16") or any other text that is no address is neither written nor
// shown.
// The console of another Vardel is refused in the dialog, before the file changes; the console
// claimed stays this Vardel's. "Load config.ini" with such an address keeps the address held.
TEST(AddressFile, TheConsoleOfAnotherVardelIsNotTakenOver) {
    Fixture f;
    f.Env.Files[kConfig] = "10.0.0.1\r\n";
    f.Env.ConsolesOfOthers = {"10.0.0.2"};
    f.Core.StartUp();
    f.Env.Clear();
    // The first entry is refused in the dialog with a message and no write. The second entry is
    // written and becomes the address held.
    f.Env.DialogSaves = {"10.0.0.2", "10.0.0.3"};
    f.Core.SelectMenuItem(62);
    EXPECT_EQ(f.Env.DialogMessages, std::vector<std::string>{"Another Vardel uses 10.0.0.2"});
    EXPECT_EQ(f.Env.Of(Call::kReplaceFile).size(), 1u);
    EXPECT_EQ(f.Env.Files.at(kConfig), "10.0.0.3\r\n");
    EXPECT_EQ(f.Core.State().ConfigIp, "10.0.0.3");

    f.Env.Files[kConfig] = "10.0.0.2\r\n";
    f.Env.Clear();
    // Load config with an address another Vardel holds shows an error box and keeps 10.0.0.3.
    EXPECT_EQ(f.Core.SelectMenuItem(44), Outcome::kContinue);
    EXPECT_EQ(f.Core.State().ConfigIp, "10.0.0.3");
    ASSERT_EQ(f.Env.Of(Call::kErrorBox).size(), 1u);
    EXPECT_EQ(f.Env.Of(Call::kErrorBox)[0]->Text2, "Another Vardel is already talking to the console at 10.0.0.2.");
    // The claim went back to the address held.
    EXPECT_EQ(f.Env.Of(Call::kClaimConsole).back()->Text, "10.0.0.3");
}

TEST(AddressFile, ARefusedEntryThenCancelKeepsTheShownAddress) {
    Fixture f;
    f.Core.StartUp();
    f.Env.DialogSaves = {"10.0.0.5"};
    f.Core.SelectMenuItem(62);
    ASSERT_EQ(f.Env.Files.at(kConfig), "10.0.0.5\r\n");
    // Each refused entry leaves the file, EnteredIp and the status at the last saved address,
    // 10.0.0.5.
    for (const char* refused : {"192..1.16", "...", "10.0.0.9 -x"}) {
        f.Env.DialogSaves = {refused};
        f.Env.Clear();
        f.Core.SelectMenuItem(62);
        EXPECT_TRUE(f.Env.Of(Call::kReplaceFile).empty()) << refused;
        EXPECT_EQ(f.Env.Files.at(kConfig), "10.0.0.5\r\n") << refused;
        EXPECT_EQ(f.Core.State().EnteredIp, "10.0.0.5") << refused;
        EXPECT_EQ(f.Env.StatusTexts().back(), "The IP of the X32 Mixer is: 10.0.0.5") << refused;
    }
}

TEST(AddressFile, CancelWithoutAFileEndsTheProgram) {
    Fixture f;
    f.Core.StartUp();
    f.Env.Clear();
    // With no file, Cancel shows both errors, sends nothing and ends the program.
    EXPECT_EQ(f.Core.SelectMenuItem(62), Outcome::kEndProgram);
    const auto boxes = f.Env.Of(Call::kErrorBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->Text2, "Couldn't open config.ini");
    EXPECT_EQ(boxes[1]->Text2, "Couldn't find data");
    EXPECT_TRUE(f.Env.Commands().empty());
}

TEST(AddressFile, CancelWithAFileStillInitialises) {
    Fixture f;
    f.Core.StartUp();
    f.Env.Files[kConfig] = "10.0.0.3\r\n";
    f.Env.Clear();
    // The file placed before the dialog opens is read on Cancel, and the initialise sequence of 7
    // commands runs.
    EXPECT_EQ(f.Core.SelectMenuItem(62), Outcome::kContinue);
    EXPECT_EQ(f.Core.State().ConfigIp, "10.0.0.3");
    EXPECT_EQ(f.Env.Commands().size(), 7u);
    EXPECT_TRUE(f.Core.MenuItemEnabled(10));
}

TEST(AddressFile, LoadConfigRules) {
    {
        // An empty first line ends the program here, unlike at start-up.
        Fixture f;
        f.Core.StartUp();
        f.Env.Files[kConfig] = "\r\n";
        f.Env.Clear();
        // On Load config, an empty first line ends the program.
        EXPECT_EQ(f.Core.SelectMenuItem(44), Outcome::kEndProgram);
        EXPECT_EQ(f.Env.Of(Call::kErrorBox).back()->Text2, "Couldn't find data");
    }
    {
        // A missing file keeps the old address.
        Started f;
        // The file is erased after a successful start-up, so an address is already held.
        f.Env.Files.erase(kConfig);
        EXPECT_EQ(f.Core.SelectMenuItem(44), Outcome::kContinue);
        EXPECT_EQ(f.Core.State().ConfigIp, "192.168.1.16");
        EXPECT_EQ(f.Env.Of(Call::kErrorBox).back()->Text2, "Couldn't open config.ini");
    }
    {
        // A refused address keeps the old one too.
        Started f;
        // Text after the address makes it refused. There is only one error box, with no second
        // config box as at start-up.
        f.Env.Files[kConfig] = "1.2.3.4;reboot\r\n";
        EXPECT_EQ(f.Core.SelectMenuItem(44), Outcome::kContinue);
        EXPECT_EQ(f.Core.State().ConfigIp, "192.168.1.16");
        EXPECT_EQ(f.Env.Of(Call::kErrorBox).size(), 1u);
    }
    {
        // Loading an address enables the checks and the model item, without sending anything.
        Fixture f;
        f.Core.StartUp();
        f.Env.Files[kConfig] = "10.9.8.7\r\n";
        f.Env.Clear();
        EXPECT_EQ(f.Core.SelectMenuItem(44), Outcome::kContinue);
        // The status first shows an empty address.
        EXPECT_EQ(f.Env.StatusTexts().front(), "The IP of the X32 Mixer is: ");
        EXPECT_EQ(f.Core.State().ConfigIp, "10.9.8.7");
        EXPECT_TRUE(f.Core.State().ConfigLoaded);
        // Unlike a save, loading leaves the model at None, sends nothing and keeps 122 disabled.
        EXPECT_EQ(f.Core.State().Model, ConsoleModel::None);
        EXPECT_TRUE(f.Env.Commands().empty());
        EXPECT_TRUE(f.Core.MenuItemEnabled(11));
        EXPECT_TRUE(f.Core.MenuItemEnabled(115));
        EXPECT_FALSE(f.Core.MenuItemEnabled(122));
    }
}

TEST(ModelList, TenLinesJoinedByCr) {
    // The text is a 35-dash line above and below the first entry, then the remaining entries, all
    // joined by CR with no trailing CR.
    const std::string h(35, '-');
    EXPECT_EQ(BuildModelListText(), h + "\rFor: Behringer X32 Compact\r" + h +
                                        "\rBehringer X32 Producer\rBehringer X32\rBehringer Wing\rMidas M32\r"
                                        "Midas M32R\rMidas M32 Live\rMidas M32R Live");
}

TEST(MenuTable, IdentifiersAreUniqueAndEnableClassesMatch) {
    std::vector<int> ids;
    for (const MenuEntry& e : kMenuTable) {
        // Separators are skipped. Sorting and then adjacent_find catches any repeated id, and
        // there are 56 items in all.
        if (e.Action == MenuAction::kSeparator) continue;
        ids.push_back(e.Id);
        if (IsAddressItem(e.Id)) {
            EXPECT_EQ(e.Enable, MenuEnable::kWithAddress) << e.Id;
        } else if (e.Id >= 116 && e.Id <= 122) {
            EXPECT_EQ(e.Enable, MenuEnable::kNever) << e.Id;
        } else {
            EXPECT_EQ(e.Enable, MenuEnable::kAlways) << e.Id;
        }
    }
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(ids.size(), 56u);
}

}  // namespace
}  // namespace vardel
