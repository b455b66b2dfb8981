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

const std::string kFolder = "/home/tech/my vardel";
const std::string kTool = kFolder + "/qnk.exe";
const std::string kConfig = kFolder + "/config.ini";

struct Fixture {
  RecordingEnvironment env;
  VardelCore core{env};
  Fixture() {
    env.current_folder = kFolder;
    env.files[kTool] = "binary";
  }
  std::vector<Call> Calls() const {
    std::vector<Call> out;
    for (const Event& e : env.log) out.push_back(e.call);
    return out;
  }
};

bool IsAddressItem(int id) {
  return (id >= 10 && id <= 28) || (id >= 33 && id <= 41) || id == 43 || (id >= 52 && id <= 59) || id == 61 ||
         id == 115;
}

TEST(StartUp, WithoutTheCommandProgramOnlyTheErrorShows) {
  Fixture f;
  f.env.files.clear();
  EXPECT_EQ(f.core.StartUp(), Outcome::kEndProgram);
  EXPECT_EQ(f.Calls(), (std::vector<Call>{Call::kEndStale, Call::kFileOpens, Call::kErrorBox}));
  EXPECT_EQ(f.env.log[1].text, kTool);
  EXPECT_EQ(f.env.log[2].text, "Vardel Error...");
  EXPECT_EQ(f.env.log[2].text2, "Couldn't open the EXE file.");
}

TEST(StartUp, WithAnAddressSendsSelectAndInitialiseThenShowsTheModelBox) {
  Fixture f;
  f.env.files[kConfig] = "192.168.1.16\r\n";
  EXPECT_EQ(f.core.StartUp(), Outcome::kContinue);
  const VardelState& s = f.core.State();
  EXPECT_EQ(s.ConfigIp, "192.168.1.16");
  EXPECT_EQ(s.ConfigLoaded, 1);
  EXPECT_EQ(s.ModelCode, 1);
  EXPECT_EQ(s.ToolPath, kTool);
  std::vector<std::string> want = {"/-stat/selidx ,i 0",     "/-stat/dcaspill ,i 0",    "/-action/initshow ,i 1",
                                   "/-action/initlib ,i 1",  "/-action/initall ,i 1",   "/-stat/chfaderbank ,i 0",
                                   "/-stat/grpfaderbank ,i 5", "/-stat/selidx ,i 0"};
  EXPECT_EQ(f.env.Commands(), want);
  // All eight commands go out before the window is shown.
  const auto calls = f.Calls();
  const auto show = std::find(calls.begin(), calls.end(), Call::kShowWindow) - calls.begin();
  const auto last_launch = std::find(calls.rbegin(), calls.rend(), Call::kLaunch).base() - calls.begin() - 1;
  EXPECT_LT(last_launch, show);
  // The menu states after start-up.
  for (const auto& [id, enabled] : f.env.menu_state) {
    if (IsAddressItem(id)) {
      EXPECT_TRUE(enabled) << id;
    }
    if (id >= 116 && id <= 122) {
      EXPECT_FALSE(enabled) << id;
    }
  }
  EXPECT_TRUE(f.env.menu_state.at(71));
  EXPECT_TRUE(f.core.MenuItemEnabled(10));
  EXPECT_FALSE(f.core.MenuItemEnabled(122));
  // Model box last, with the model list, 5 s, one OK button.
  const Event& box = f.env.log.back();
  ASSERT_EQ(box.call, Call::kMsgBox);
  EXPECT_EQ(box.text, "Mixer Model Selected");
  EXPECT_EQ(box.number, 5);
  EXPECT_EQ(box.args[0], "0");
  EXPECT_EQ(box.text2, s.ModelListText);
  EXPECT_TRUE(f.env.Of(Call::kErrorBox).empty());
  // The home picture after a 500 ms settle, after the window shows.
  const auto pictures = f.env.Of(Call::kDrawPicture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->number, 0);
}

TEST(StartUp, OrderOfTheSteps) {
  Fixture f;
  f.core.StartUp();
  std::vector<Call> calls = f.Calls();
  calls.erase(std::remove_if(calls.begin(), calls.end(),
                             [](Call c) { return c == Call::kDrain || c == Call::kMenuEnabled; }),
              calls.end());
  EXPECT_EQ(calls, (std::vector<Call>{Call::kEndStale, Call::kFileOpens, Call::kLoadPictures, Call::kCreateWindow,
                                      Call::kStatus, Call::kBuildMenus, Call::kReadFile, Call::kBuildChecklist,
                                      Call::kShowWindow, Call::kSleep, Call::kDrawPicture, Call::kErrorBox}));
  EXPECT_EQ(f.env.Of(Call::kCreateWindow)[0]->text, " Vardel 2022");
  const Event& list = *f.env.Of(Call::kBuildChecklist)[0];
  ASSERT_EQ(list.args.size(), 37u);
  EXPECT_EQ(list.args[4], "05  CONFIG / PREAMP -> \xC3\x98");
  EXPECT_EQ(list.args[36], "37  BUS MIXES -> LEVEL");
}

TEST(StartUp, WithoutAddressTheChecksStayDisabled) {
  Fixture f;
  f.core.StartUp();
  EXPECT_EQ(f.core.State().ConfigLoaded, 0);
  EXPECT_EQ(f.core.State().ModelCode, 999);
  EXPECT_TRUE(f.env.Commands().empty());
  for (const auto& [id, enabled] : f.env.menu_state) {
    if (IsAddressItem(id) || (id >= 116 && id <= 122)) {
      EXPECT_FALSE(enabled) << id;
    }
  }
  const Event& box = f.env.log.back();
  ASSERT_EQ(box.call, Call::kErrorBox);
  EXPECT_EQ(box.text, "Config Error");
  EXPECT_EQ(box.text2, "Please, first create your 'config.ini' configuration file.");
  // A disabled check item does nothing.
  f.env.Clear();
  f.core.SelectMenuItem(11);
  EXPECT_TRUE(f.env.log.empty());
}

TEST(StartUp, EmptyFirstLineCountsAsAnAddress) {
  Fixture f;
  f.env.files[kConfig] = "\r\n";
  f.core.StartUp();
  EXPECT_EQ(f.core.State().ConfigLoaded, 1);
  ASSERT_EQ(f.env.Commands().size(), 8u);
  EXPECT_EQ(f.env.Of(Call::kLaunch)[0]->args[2], "");
  EXPECT_EQ(f.env.log.back().call, Call::kMsgBox);
}

TEST(StartUp, AddressThatIsNotDottedIpv4IsRefused) {
  const char* bad[] = {"192.168.1.16 -x\r\n", "-o /evil\r\n", "192.168.1\r\n", "192.168.1.256\r\n",
                       "host.local\r\n",      "1.2.3.4.5\n",  "01.2.3.4\r\n"};
  for (const char* content : bad) {
    SCOPED_TRACE(content);
    Fixture f;
    f.env.files[kConfig] = content;
    f.core.StartUp();
    EXPECT_TRUE(f.env.Commands().empty());
    EXPECT_EQ(f.core.State().ConfigLoaded, 0);
    EXPECT_EQ(f.core.State().ConfigIp, "");
    const auto boxes = f.env.Of(Call::kErrorBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->text, "Vardel Error...");
    EXPECT_EQ(boxes[1]->text, "Config Error");
  }
  // Blanks, CR and LF around a good address are stripped; only the first line counts.
  const std::pair<const char*, const char*> good[] = {
      {"  10.1.2.3 \r\n", "10.1.2.3"}, {"10.1.2.3\n-x\n", "10.1.2.3"}, {"10.1.2.3", "10.1.2.3"},
      {"\xEF\xBB\xBF" "10.1.2.3\r\n", "10.1.2.3"}, {"0.0.0.0\r", "0.0.0.0"}};
  for (const auto& [content, address] : good) {
    SCOPED_TRACE(content);
    Fixture f;
    f.env.files[kConfig] = content;
    f.core.StartUp();
    EXPECT_EQ(f.core.State().ConfigIp, address);
    EXPECT_EQ(f.env.Of(Call::kLaunch)[0]->args[2], address);
  }
}

TEST(Launch, ArgumentVectorOneElementEach) {
  Fixture f;
  f.core.MutableState().ConfigIp = "192.168.1.16";
  f.core.MutableState().ToolPath = kTool;
  f.core.LaunchCommandTool("/-stat/selidx ,i 0");
  const auto launches = f.env.Of(Call::kLaunch);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0]->text, kTool);
  EXPECT_EQ(launches[0]->args, (std::vector<std::string>{"-c", "-i", "192.168.1.16", "-p", "10023", "-o",
                                                         "/-stat/selidx ,i 0", "-e", "-n"}));
  // A command with quotes or shell characters stays one element, unchanged.
  f.env.Clear();
  f.core.LaunchCommandTool("set chan 1 name To \"a\"; rm -rf x");
  EXPECT_EQ(f.env.Of(Call::kLaunch)[0]->args[6], "set chan 1 name To \"a\"; rm -rf x");
}

TEST(Launch, AFailedStartIsTriedOnceMore) {
  Fixture f;
  f.core.MutableState().ToolPath = kTool;
  f.env.launch_failures = 5;
  f.core.LaunchCommandTool("/-stat/talk/A ,i 1");
  EXPECT_EQ(f.env.Of(Call::kLaunch).size(), 2u);
  f.env.Clear();
  f.env.launch_failures = 0;
  f.core.LaunchCommandTool("/-stat/talk/A ,i 1");
  EXPECT_EQ(f.env.Of(Call::kLaunch).size(), 1u);
}

TEST(Launch, EmptyCurrentFolderStillNamesTheCurrentFolder) {
  Fixture f;
  f.env.current_folder = "";
  f.env.files["./qnk.exe"] = "x";
  f.core.StartUp();
  EXPECT_EQ(f.core.State().ToolPath, "./qnk.exe");
}

TEST(TimeStamp, TwoDigitsAndATrailingBlank) {
  const std::pair<std::pair<int, int>, const char*> cases[] = {
      {{9, 5}, "Time: 09:05 "}, {{23, 59}, "Time: 23:59 "}, {{0, 0}, "Time: 00:00 "}, {{14, 5}, "Time: 14:05 "}};
  for (const auto& [hm, text] : cases) {
    Fixture f;
    f.env.clock_follows_pauses = false;
    f.env.clock.hour = hm.first;
    f.env.clock.minute = hm.second;
    EXPECT_EQ(f.core.FormatTimeStamp(), text);
    EXPECT_EQ(f.core.FormatTimeStamp().size(), 12u);
  }
}

// ---- Menus -----------------------------------------------------------------------------------

struct Started : Fixture {
  Started() {
    env.files[kConfig] = "192.168.1.16\r\n";
    core.StartUp();
    env.Clear();
  }
};

TEST(Menus, CheckItemRunsTheCheckBetweenTwoDrains) {
  Started f;
  f.core.SelectMenuItem(17);  // "EQ Low", check 11
  const auto& log = f.env.log;
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front().call, Call::kDrain);
  EXPECT_EQ(log[1].call, Call::kStatus);
  EXPECT_EQ(log[1].text, "LAST: EQUALIZER -> LOW2 -> LOW - Time: 14:05 ");
  EXPECT_EQ(log.back().call, Call::kDrain);
  EXPECT_EQ(f.env.RowsColoured(), std::vector<int>{11});
  EXPECT_EQ(f.env.TotalSleep(), 3620);
}

TEST(Menus, EveryCheckItemReachesItsCheck) {
  Started f;
  for (const MenuEntry& entry : kMenuTable) {
    if (entry.action != MenuAction::kCheck) continue;
    f.env.Clear();
    f.core.SelectMenuItem(entry.id);
    EXPECT_EQ(f.env.RowsColoured(), std::vector<int>{entry.check}) << entry.id;
  }
  // The two "Mono Bus" items run different checks.
  f.env.Clear();
  f.core.SelectMenuItem(61);
  EXPECT_EQ(f.env.Commands()[1], "/ch/01/mix/mlevel ,i 20");
  f.env.Clear();
  f.core.SelectMenuItem(40);
  EXPECT_EQ(f.env.Commands()[1], "/ch/01/mix/mono ,i 1");
}

TEST(Menus, SelectionsDuringACheckAreDiscardedButStopActs) {
  Started f;
  int drains = 0;
  f.env.on_drain = [&] {
    if (++drains == 4) {  // the first drain of the WHITE pass
      f.core.SelectMenuItem(12);   // another check: discarded
      f.core.SelectMenuItem(71);   // Exit: discarded
      f.core.SelectMenuItem(123);  // Stop Batch: acts
    }
  };
  EXPECT_EQ(f.core.SelectMenuItem(34), Outcome::kContinue);  // LCD Color
  EXPECT_EQ(f.env.RowsColoured(), std::vector<int>{24});
  // The stop came during the WHITE pass: the other passes were skipped.
  EXPECT_EQ(f.env.Commands().size(), 1u + 34);
  EXPECT_FALSE(f.core.Busy());
}

TEST(Menus, AStaleStopDoesNotCutTheNextSingleCheckShort) {
  Started f;
  f.core.SelectMenuItem(123);
  EXPECT_EQ(f.core.State().RunFlag, 0);
  EXPECT_EQ(f.env.StatusTexts().back(), " Procedure Stopping.  Please Wait... ");
  f.env.Clear();
  f.core.SelectMenuItem(37);  // View: guarded phases run
  EXPECT_EQ(f.env.Commands().size(), 61u);
}

TEST(Menus, StartScriptMixerResetExitModelAndInfo) {
  {
    Started f;
    f.core.SelectMenuItem(10);
    const auto pictures = f.env.Of(Call::kDrawPicture);
    EXPECT_EQ(pictures[0]->number, 1);
    EXPECT_EQ(pictures[1]->number, 38);
    EXPECT_EQ(f.env.RowsColoured().size(), 37u);
  }
  {
    Started f;
    f.core.SelectMenuItem(51);
    EXPECT_EQ(f.env.Commands().size(), 6u);
    EXPECT_EQ(f.env.log.front().call, Call::kDrain);
    EXPECT_EQ(f.env.log.back().call, Call::kDrain);
  }
  {
    Started f;
    EXPECT_EQ(f.core.SelectMenuItem(71), Outcome::kEndProgram);
    EXPECT_EQ(f.core.SelectMenuItem(115), Outcome::kContinue);
    EXPECT_EQ(f.env.log.size(), 1u);  // one drain
    f.core.SelectMenuItem(116);       // never enabled
    f.core.SelectMenuItem(999);       // unknown
    EXPECT_EQ(f.env.log.size(), 1u);
  }
  {
    Started f;
    f.core.SelectMenuItem(47);
    f.core.SelectMenuItem(125);
    const auto windows = f.env.Of(Call::kInfoWindow);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->text, "About...");
    EXPECT_NE(windows[0]->text2.find("\r  Vardel through the LAN network check the\r"), std::string::npos);
    EXPECT_EQ(windows[1]->text, "Send Bug Report");
    EXPECT_NE(windows[1]->text2.find("\r  of this application send an email to:\r"), std::string::npos);
  }
  {
    Started f;
    for (int id : {29, 30, 31}) {
      f.env.Clear();
      f.core.SelectMenuItem(id);
      const std::vector<Call> calls = [&] {
        std::vector<Call> c;
        for (const Event& e : f.env.log) c.push_back(e.call);
        return c;
      }();
      EXPECT_EQ(calls, (std::vector<Call>{Call::kOpenWebPage, Call::kSleep, Call::kOpenWebPage})) << id;
      EXPECT_EQ(f.env.TotalSleep(), 100);
    }
  }
}

TEST(Menus, WindowMoveDrawsHomeOnlyWhenIdle) {
  Started f;
  f.core.WindowMoved();
  ASSERT_EQ(f.env.Of(Call::kDrawPicture).size(), 1u);
  EXPECT_EQ(f.env.Of(Call::kDrawPicture)[0]->number, 0);
  f.env.Clear();
  f.env.on_drain = [&] { f.core.WindowMoved(); };
  f.core.SelectMenuItem(17);
  EXPECT_EQ(f.env.Of(Call::kDrawPicture).size(), 2u);  // the check's own and the home picture
}

// ---- Address file ----------------------------------------------------------------------------

TEST(AddressFile, SaveWritesTheExactBytesAndEnablesTheChecks) {
  Fixture f;
  f.core.StartUp();
  f.env.Clear();
  f.env.dialog_saves = {"192.168.1.16"};
  EXPECT_EQ(f.core.SelectMenuItem(62), Outcome::kContinue);
  ASSERT_EQ(f.env.files.at(kConfig), "192.168.1.16\r\n");
  EXPECT_EQ(f.env.files.at(kConfig).size(), 14u);
  const std::vector<std::string> status = f.env.StatusTexts();
  ASSERT_EQ(status.size(), 2u);
  EXPECT_EQ(status[0], "The IP of the X32 Mixer is: ");
  EXPECT_EQ(status[1], "The IP of the X32 Mixer is: 192.168.1.16");
  EXPECT_EQ(f.core.State().ConfigIp, "192.168.1.16");
  EXPECT_EQ(f.core.State().ModelCode, 1);
  EXPECT_EQ(f.env.Commands().size(), 7u);  // the initialise sequence
  EXPECT_TRUE(f.core.MenuItemEnabled(11));
  EXPECT_TRUE(f.core.MenuItemEnabled(115));
  EXPECT_EQ(f.env.Of(Call::kDrawPicture).back()->number, 0);
}

TEST(AddressFile, AFailedOrRefusedSaveKeepsTheDialogOpen) {
  Fixture f;
  f.env.files[kConfig] = "10.0.0.1\r\n";
  f.core.StartUp();
  f.env.replace_fails = true;
  f.env.dialog_saves = {"10.0.0.9"};
  f.core.SelectMenuItem(62);
  // The dialog went on to Cancel; the old file is read again, and the address that was not saved
  // is not shown.
  EXPECT_EQ(f.core.State().ConfigIp, "10.0.0.1");
  EXPECT_EQ(f.core.State().EnteredIp, "");
  EXPECT_EQ(f.env.StatusTexts().back(), "The IP of the X32 Mixer is: ");
  // Something that is not an address is never written.
  f.env.replace_fails = false;
  f.env.dialog_saves = {"10.0.0.9 -x", "10.0.0.7"};
  f.env.Clear();
  f.core.SelectMenuItem(62);
  EXPECT_EQ(f.env.Of(Call::kReplaceFile).size(), 1u);
  EXPECT_EQ(f.env.files.at(kConfig), "10.0.0.7\r\n");
}

// A refused entry followed by Cancel leaves the shown address as the last Save left it: an entry
// with an empty field ("192..1.16") or any other text that is no address is neither written nor
// shown.
TEST(AddressFile, ARefusedEntryThenCancelKeepsTheShownAddress) {
  Fixture f;
  f.core.StartUp();
  f.env.dialog_saves = {"10.0.0.5"};
  f.core.SelectMenuItem(62);
  ASSERT_EQ(f.env.files.at(kConfig), "10.0.0.5\r\n");
  for (const char* refused : {"192..1.16", "...", "10.0.0.9 -x"}) {
    f.env.dialog_saves = {refused};
    f.env.Clear();
    f.core.SelectMenuItem(62);
    EXPECT_TRUE(f.env.Of(Call::kReplaceFile).empty()) << refused;
    EXPECT_EQ(f.env.files.at(kConfig), "10.0.0.5\r\n") << refused;
    EXPECT_EQ(f.core.State().EnteredIp, "10.0.0.5") << refused;
    EXPECT_EQ(f.env.StatusTexts().back(), "The IP of the X32 Mixer is: 10.0.0.5") << refused;
  }
}

TEST(AddressFile, CancelWithoutAFileEndsTheProgram) {
  Fixture f;
  f.core.StartUp();
  f.env.Clear();
  EXPECT_EQ(f.core.SelectMenuItem(62), Outcome::kEndProgram);
  const auto boxes = f.env.Of(Call::kErrorBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->text2, "Couldn't open config.ini");
  EXPECT_EQ(boxes[1]->text2, "Couldn't find data");
  EXPECT_TRUE(f.env.Commands().empty());
}

TEST(AddressFile, CancelWithAFileStillInitialises) {
  Fixture f;
  f.core.StartUp();
  f.env.files[kConfig] = "10.0.0.3\r\n";
  f.env.Clear();
  EXPECT_EQ(f.core.SelectMenuItem(62), Outcome::kContinue);
  EXPECT_EQ(f.core.State().ConfigIp, "10.0.0.3");
  EXPECT_EQ(f.env.Commands().size(), 7u);
  EXPECT_TRUE(f.core.MenuItemEnabled(10));
}

TEST(AddressFile, LoadConfigRules) {
  {
    // An empty first line ends the program here, unlike at start-up.
    Fixture f;
    f.core.StartUp();
    f.env.files[kConfig] = "\r\n";
    f.env.Clear();
    EXPECT_EQ(f.core.SelectMenuItem(44), Outcome::kEndProgram);
    EXPECT_EQ(f.env.Of(Call::kErrorBox).back()->text2, "Couldn't find data");
  }
  {
    // A missing file keeps the old address.
    Started f;
    f.env.files.erase(kConfig);
    EXPECT_EQ(f.core.SelectMenuItem(44), Outcome::kContinue);
    EXPECT_EQ(f.core.State().ConfigIp, "192.168.1.16");
    EXPECT_EQ(f.env.Of(Call::kErrorBox).back()->text2, "Couldn't open config.ini");
  }
  {
    // A refused address keeps the old one too.
    Started f;
    f.env.files[kConfig] = "1.2.3.4;reboot\r\n";
    EXPECT_EQ(f.core.SelectMenuItem(44), Outcome::kContinue);
    EXPECT_EQ(f.core.State().ConfigIp, "192.168.1.16");
    EXPECT_EQ(f.env.Of(Call::kErrorBox).size(), 1u);
  }
  {
    // Loading an address enables the checks and the model item, without sending anything.
    Fixture f;
    f.core.StartUp();
    f.env.files[kConfig] = "10.9.8.7\r\n";
    f.env.Clear();
    EXPECT_EQ(f.core.SelectMenuItem(44), Outcome::kContinue);
    EXPECT_EQ(f.env.StatusTexts().front(), "The IP of the X32 Mixer is: ");
    EXPECT_EQ(f.core.State().ConfigIp, "10.9.8.7");
    EXPECT_EQ(f.core.State().ConfigLoaded, 1);
    EXPECT_EQ(f.core.State().ModelCode, 999);
    EXPECT_TRUE(f.env.Commands().empty());
    EXPECT_TRUE(f.core.MenuItemEnabled(11));
    EXPECT_TRUE(f.core.MenuItemEnabled(115));
    EXPECT_FALSE(f.core.MenuItemEnabled(122));
  }
}

TEST(ModelList, TenLinesJoinedByCr) {
  const std::string h(35, '-');
  EXPECT_EQ(BuildModelListText(), h + "\rFor: Behringer X32 Compact\r" + h +
                                      "\rBehringer X32 Producer\rBehringer X32\rBehringer Wing\rMidas M32\r"
                                      "Midas M32R\rMidas M32 Live\rMidas M32R Live");
}

TEST(MenuTable, IdentifiersAreUniqueAndEnableClassesMatch) {
  std::vector<int> ids;
  for (const MenuEntry& e : kMenuTable) {
    if (e.action == MenuAction::kSeparator) continue;
    ids.push_back(e.id);
    if (IsAddressItem(e.id)) {
      EXPECT_EQ(e.enable, MenuEnable::kWithAddress) << e.id;
    } else if (e.id >= 116 && e.id <= 122) {
      EXPECT_EQ(e.enable, MenuEnable::kNever) << e.id;
    } else {
      EXPECT_EQ(e.enable, MenuEnable::kAlways) << e.id;
    }
  }
  std::vector<int> sorted = ids;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(ids.size(), 56u);
}

}  // namespace
}  // namespace vardel
