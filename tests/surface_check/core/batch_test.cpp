// The batch run, its stop, the initialise and reset sequences and the enable lists.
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

constexpr ConsoleModel kCompact = ConsoleModel::X32Compact;
constexpr ConsoleModel kNone = ConsoleModel::None;

// Marks the configuration as loaded, with an address, a model and a tool path, so the core runs as
// if it were configured.
struct Fixture {
    RecordingEnvironment Env;
    VardelCore Core{Env};
    explicit Fixture(ConsoleModel model = ConsoleModel::X32Compact) {
        Core.MutableState().ConfigIp = "10.0.0.2";
        Core.MutableState().ConfigLoaded = true;
        Core.MutableState().Model = model;
        Core.MutableState().ToolPath = "/home/tech/vardel/qnk.exe";
    }
};

// The initialise sequence for the compact model: seven commands, with the group bank command at
// index 5.
const std::vector<std::string> kInitCompact = {
    "/-stat/dcaspill ,i 0",    "/-action/initshow ,i 1",   "/-action/initlib ,i 1", "/-action/initall ,i 1",
    "/-stat/chfaderbank ,i 0", "/-stat/grpfaderbank ,i 5", "/-stat/selidx ,i 0"};

// n must not exceed v.size().
std::vector<std::string> Tail(const std::vector<std::string>& v, std::size_t n) {
    return {v.end() - static_cast<std::ptrdiff_t>(n), v.end()};
}

TEST(MixerSequences, InitAndResetByModel) {
    struct Case {
        bool Reset;
        ConsoleModel Model;
        std::vector<std::string> Commands;
    };
    std::vector<std::string> initOther = kInitCompact;
    // Without a model, the group bank command at index 5 is left out, which leaves six commands.
    initOther.erase(initOther.begin() + 5);
    // Reset is the initialise sequence without its first command: six commands for compact and
    // five without a model.
    std::vector<std::string> resetCompact(kInitCompact.begin() + 1, kInitCompact.end());
    std::vector<std::string> resetOther(initOther.begin() + 1, initOther.end());
    const Case cases[] = {
        {false, kCompact, kInitCompact}, {false, kNone, initOther}, {true, kCompact, resetCompact}, {true, kNone, resetOther}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Reset) + (c.Model == kCompact ? "/compact" : "/none"));
        Fixture f(c.Model);
        if (c.Reset) {
            f.Core.ResetMixer();
        } else {
            f.Core.InitMixerSurface();
        }
        EXPECT_EQ(f.Env.Commands(), c.Commands);
        // Each command is followed by one 128 pause, so the number of pauses equals the number of
        // commands.
        for (const Event* e : f.Env.Of(Call::kSleep)) EXPECT_EQ(e->Number, 128);
        EXPECT_EQ(f.Env.Of(Call::kSleep).size(), c.Commands.size());
        EXPECT_EQ(f.Env.Log.back().Kind, Call::kDrain);
        // Only the initialise sequence touches the menus.
        EXPECT_EQ(f.Env.Of(Call::kMenuEnabled).empty(), c.Reset);
    }
}

// The menu item numbers the address lists enable: 19 + 9 + 1 + 8 + 1 + 1 = 39 items.
std::vector<int> AddressItems() {
    std::vector<int> ids;
    for (int id = 10; id <= 28; ++id) ids.push_back(id);
    for (int id = 33; id <= 41; ++id) ids.push_back(id);
    ids.push_back(43);
    for (int id = 52; id <= 59; ++id) ids.push_back(id);
    ids.push_back(61);
    ids.push_back(115);
    return ids;
}

TEST(MixerSequences, EnableListsLeaveTheOtherModelsOff) {
    Fixture f;
    f.Core.EnableTestMenus();
    for (int id : AddressItems()) EXPECT_TRUE(f.Env.MenuState.at(id)) << id;
    for (int id = 116; id <= 121; ++id) EXPECT_FALSE(f.Env.MenuState.at(id)) << id;
    // A menu item that is never set has no entry in MenuState.
    EXPECT_EQ(f.Env.MenuState.count(122), 0u);  // not touched
    Fixture g;
    g.Core.InitMixerSurface();
    for (int id : AddressItems()) EXPECT_TRUE(g.Env.MenuState.at(id)) << id;
    // Initialising touches exactly the 39 address items and nothing else.
    EXPECT_EQ(g.Env.MenuState.size(), AddressItems().size());
}

TEST(Batch, RunsEveryCheckInOrderAndReportsCompletion) {
    Fixture f;
    f.Core.RunBatch();
    // Check 25 runs before 24, and check 28 runs last.
    const std::vector<int> order = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                    20, 21, 22, 23, 25, 24, 26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 28};
    EXPECT_EQ(f.Env.RowsColoured(), order);
    const std::vector<std::string> commands = f.Env.Commands();
    ASSERT_EQ(commands.size(), 1226u);
    EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + 7), kInitCompact);
    // The batch closes with a reset (6 commands) followed by an initialise (7 commands): 13
    // commands.
    std::vector<std::string> closing(kInitCompact.begin() + 1, kInitCompact.end());
    closing.insert(closing.end(), kInitCompact.begin(), kInitCompact.end());
    EXPECT_EQ(Tail(commands, 13), closing);
    // Pictures: the batch picture, each check's own, and the home picture once at the end.
    const auto pictures = f.Env.Of(Call::kDrawPicture);
    // That is 39 pictures: the batch picture (38), one for each of the 37 checks, and the home
    // picture (0).
    ASSERT_EQ(pictures.size(), 39u);
    EXPECT_EQ(pictures.front()->Number, 38);
    EXPECT_EQ(pictures.back()->Number, 0);
    // The checks' pauses, and 15 s of check 27 waiting for its up fades to end.
    EXPECT_EQ(f.Env.TotalSleep(), 465950);
    // The clock moved on with the pauses: 14:05:00 + 1.896 s at the start, + 463.786 s at the end.
    const std::vector<std::string> status = f.Env.StatusTexts();
    EXPECT_EQ(status.front(), "LAST: TALKBACK -> TALK A - Time: 14:05 ");
    EXPECT_EQ(status.back(), "Startd Test atTime: 14:05    BATCH COMPLETE   atTime: 14:12 ");
    EXPECT_FALSE(f.Core.State().BatchRunning);
    EXPECT_FALSE(f.Core.State().StopRequested);
}

TEST(Batch, BatchRunningHoldsWhileChecksRun) {
    Fixture f;
    std::vector<bool> flags;
    f.Env.OnStatus = [&](const std::string&) { flags.push_back(f.Core.State().BatchRunning); };
    f.Core.RunBatch();
    ASSERT_GE(flags.size(), 2u);
    // The last recorded flag is left out here and checked on its own below.
    EXPECT_TRUE(std::all_of(flags.begin(), flags.end() - 1, [](bool running) { return running; }));
    // The closing status text is shown before BatchRunning is cleared.
    EXPECT_TRUE(flags.back());
}

TEST(Batch, StopDuringCheckFiveFinishesItAndSkipsTheRest) {
    Fixture f;
    bool armed = false;
    f.Env.OnStatus = [&](const std::string& text) {
        // The stop is armed when check five's status text appears, and it fires at the next drain.
        if (text.rfind("LAST: CONFIG / PREAMP -> \xC3\x98 - ", 0) == 0) armed = true;
    };
    f.Env.OnDrain = [&] {
        // The StopRequested test makes sure StopBatch is called only once.
        if (armed && !f.Core.State().StopRequested) {
            f.Core.StopBatch();
            armed = false;
        }
    };
    f.Core.RunBatch();
    EXPECT_EQ(f.Env.RowsColoured(), (std::vector<int>{1, 2, 3, 4, 5}));
    const std::vector<std::string> commands = f.Env.Commands();
    // Check 05 ran its five repetitions; then reset and initialise.
    std::vector<std::string> want;
    for (int i = 0; i < 5; ++i) want.insert(want.end(), {"/ch/01/preamp/invert ,i 1", "/ch/01/preamp/invert ,i 0"});
    want.insert(want.end(), kInitCompact.begin() + 1, kInitCompact.end());
    want.insert(want.end(), kInitCompact.begin(), kInitCompact.end());
    // The tail holds 10 invert commands, then 6 reset commands, then 7 initialise commands: 23 in
    // all.
    EXPECT_EQ(Tail(commands, want.size()), want);
    const std::vector<std::string> status = f.Env.StatusTexts();
    ASSERT_GE(status.size(), 2u);
    EXPECT_EQ(status[status.size() - 2], " Procedure Stopping.  Please Wait... ");
    EXPECT_EQ(status.back(), "Startd Test atTime: 14:05    BATCH STOP   atTime: 14:05 ");
    EXPECT_FALSE(f.Core.State().StopRequested);
}

TEST(Batch, StopDuringAColourPassOfCheck24) {
    Fixture f;
    bool armed = false;
    f.Env.OnStatus = [&](const std::string& text) {
        if (text.rfind("CYAN COLOR - ", 0) == 0) armed = true;
    };
    f.Env.OnDrain = [&] {
        if (armed && !f.Core.State().StopRequested) {
            f.Core.StopBatch();
            armed = false;
        }
    };
    f.Core.RunBatch();
    // The batch runs 25 before 24, and stops after 24.
    const std::vector<int> rows = f.Env.RowsColoured();
    // The rows are checks 1 to 23, then 25, then 24.
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[23], 25);
    EXPECT_EQ(rows[24], 24);
    const std::vector<std::string> commands = f.Env.Commands();
    // The last command of check 24 is the main strip in cyan: the CYAN pass finished, no later pass ran.
    EXPECT_EQ(commands[commands.size() - 14], "set mainlr color To cyan");
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "set chan 1 color To iyellow"), 0);
    // The stop text begins right after the 26-character start part of the status line.
    EXPECT_EQ(f.Env.StatusTexts().back().find("   BATCH STOP   at"), 26u);
    EXPECT_FALSE(f.Core.State().StopRequested);
}

TEST(Batch, AStopFromBeforeTheBatchDoesNotStick) {
    Fixture f;
    f.Core.StopBatch();
    // The flag is set before the batch starts, but RunBatch clears it, so all 37 checks run.
    EXPECT_TRUE(f.Core.State().StopRequested);
    f.Core.RunBatch();
    EXPECT_EQ(f.Env.RowsColoured().size(), 37u);
    EXPECT_NE(f.Env.StatusTexts().back().find("BATCH COMPLETE"), std::string::npos);
}

TEST(Batch, WholeBatchWithNoModelSendsNoGroupBankCommands) {
    Fixture f(ConsoleModel::None);
    f.Core.RunBatch();
    const std::vector<std::string> commands = f.Env.Commands();
    // Check 27 sends its own group bank commands whatever the model; nothing else does.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "/-stat/grpfaderbank ,i 5"), 2);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "/-stat/grpfaderbank ,i 0"), 1);  // check 22
}

}  // namespace
}  // namespace vardel
