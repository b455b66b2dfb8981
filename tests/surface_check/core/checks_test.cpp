// The 37 checks run one by one through the recording fake: launched commands, pauses and drains.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/recording_environment.h"
#include "core/text_rules.h"
#include "core/vardel_core.h"

namespace vardel {
namespace {

using testing::Call;
using testing::Event;
using testing::RecordingEnvironment;

using Fixture = testing::CoreFixture;

// Expected result of running one check alone in a fresh fixture, compared with what the recording
// fake logged; a table row passes only if the count, both end commands and the pause total all
// match.
struct CheckCase {
    // Check number handed to RunCheck; the table covers 1 to 37, and UnknownCheckNumbersDoNothing
    // shows that numbers outside that range log nothing.
    int Number;
    int Commands;  // after the select command of BeginTestStep
    // First own command text; for checks that send one command, or that start and end on the same
    // value, First and Last are equal.
    const char* First;
    const char* Last;
    long long PauseMs;  // every pause of the check started alone, home picture included
};

// Worked out by hand from the check descriptions (T 420, S 200, P 500).
const CheckCase kCheckCases[] = {
    {1, 10, "/-stat/talk/A ,i 1", "/-stat/talk/A ,i 0", 5720},
    {2, 10, "/-stat/talk/B ,i 1", "/-stat/talk/B ,i 0", 5300},
    {3, 10, "/config/solo/dim ,i 1", "/config/solo/dim ,i 0", 5300},
    {4, 10, "/headamp/000/phantom ,i 1", "/headamp/000/phantom ,i 0", 5300},
    {5, 10, "/ch/01/preamp/invert ,i 1", "/ch/01/preamp/invert ,i 0", 5300},
    {6, 10, "set chan 1 eq lowcut To on", "set chan 1 eq lowcut To off", 5300},
    {7, 10, "/ch/01/mix/mono ,i 1", "/ch/01/mix/mono ,i 0", 5300},
    {8, 10, "set chan 1 gate To on", "set chan 1 gate To off", 5300},
    {9, 10, "set chan 1 compressor To on", "set chan 1 compressor To off", 5300},
    {10, 10, "set chan 1 eq To on", "set chan 1 eq To off", 5300},
    {11, 1, "/-stat/eqband ,i 1", "/-stat/eqband ,i 1", 3620},
    {12, 1, "/-stat/eqband ,i 2", "/-stat/eqband ,i 2", 3620},
    {13, 1, "/-stat/eqband ,i 3", "/-stat/eqband ,i 3", 3620},
    {14, 1, "/-stat/eqband ,i 4", "/-stat/eqband ,i 4", 3620},
    {15, 10, "set chan 1 st to on", "set chan 1 st to off", 7400},
    {16, 18, "/-stat/selidx ,i 0", "/-stat/selidx ,i 0", 9500},
    {17, 10, "/-stat/remote ,i 1", "/-stat/remote ,i 0", 5720},
    {18, 17, "set chan 1 solo To on", "/-stat/solosw/71 ,i 1", 8660},
    {19, 10, "/-stat/sendsonfader ,i 1", "/-stat/sendsonfader ,i 0", 6770},
    {20, 17, "set chan 1 mute To on", "set mainlr mute To on", 8660},
    {21, 13, "/-stat/chfaderbank ,i 0", "/-stat/grpfaderbank ,i 5", 10760},
    {22, 6, "/-stat/grpfaderbank ,i 0", "/-stat/grpfaderbank ,i 5", 7060},
    {23, 36, "/config/mute/1 ,i 1", "/config/mute/6 ,i 0", 16220},
    {24, 255, "set chan 1 color To iwhite", "set mainlr color To green", 109090},
    {25, 20, "/-stat/screen ,i 0", "/-stat/screen/CHAN/page ,i 0", 17900},
    {26, 11, "set chan 1-16 Icon To 0", "set mainlr Icon To 74", 10224},
    // 42,416 ms of its own pauses and 2 x 7,500 ms waiting for the 10 s up fades to end.
    {27, 57, "fade chan 1-16 10 1", "/-stat/grpfaderbank ,i 5", 57416},
    {28, 60, "/-stat/screen/CHAN/page ,i 1", "/-stat/screen/screen ,i 0", 22180},
    {29, 58, "/headamp/000/gain ,i 0", "/headamp/000/gain ,i 0", 12700},
    {30, 54, "/ch/01/preamp/hpf ,i -10", "/ch/01/preamp/hpf ,i -10", 11900},
    {31, 62, "/ch/01/gate/thr ,i -1", "/ch/01/gate/thr ,i 0", 13500},
    {32, 50, "/ch/01/dyn/thr ,i -1", "/ch/01/dyn/thr ,i 1", 11100},
    {33, 51, "/-stat/eqband ,i 1", "/ch/01/eq/1/g ,i 0", 11310},
    {34, 83, "/-stat/eqband ,i 1", "/ch/01/eq/1/f ,i 0", 17710},
    {35, 31, "/-stat/eqband ,i 1", "/ch/01/eq/1/q ,i 0", 7310},
    {36, 82, "Set chan 1 pan to -100", "Set chan 1 pan to -100", 17500},
    {37, 54, "/ch/01/mix/mlevel ,i 20", "/ch/01/mix/mlevel ,i 20", 11900},
};

// Each row gets its own Fixture, so neither commands nor pause totals carry over from one check to
// the next.
TEST(Checks, EachCheckSendsItsCommandsWithItsPauses) {
    for (const CheckCase& c : kCheckCases) {
        // SCOPED_TRACE tags every failure inside the loop with the check number, because the
        // assertions themselves are shared by all 37 rows.
        SCOPED_TRACE("check " + std::to_string(c.Number));
        Fixture f;
        f.Core.RunCheck(c.Number);
        const std::vector<std::string> own = f.OwnCommands();
        // ASSERT rather than EXPECT: a count mismatch ends the whole test here, before front() and
        // back() could be called on a vector that might be empty.
        ASSERT_EQ(static_cast<int>(own.size()), c.Commands);
        EXPECT_EQ(own.front(), c.First);
        EXPECT_EQ(own.back(), c.Last);
        // Worked example for check 1: head pauses 500 + 100, lead 420, five repetitions of 420 +
        // 420, and a home pause of 500 give 600 + 420 + 4200 + 500 = 5720.
        EXPECT_EQ(f.Env.TotalSleep(), c.PauseMs);
        // Every launch is the tool with the full argument vector.
        for (const Event* e : f.Env.Of(Call::kLaunch)) {
            // The tool path and argument vector are the same for every check, and Args[6] holds
            // the command text that Schedule reads.
            ASSERT_EQ(e->Text, "/home/tech/vardel/qnk.exe");
            ASSERT_EQ(e->Args.size(), 9u);
            ASSERT_EQ(e->Args[2], "192.168.1.16");
        }
        // The check's row turns orange once, and the check starts with its own picture and ends on the
        // home picture.
        ASSERT_EQ(f.Env.RowsColoured(), std::vector<int>{c.Number});
        const auto pictures = f.Env.Of(Call::kDrawPicture);
        // Two pictures: the check's own first and the home picture last. InsideABatchNoHomePicture
        // shows that the second one is missing while a batch runs.
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(pictures.back()->Number, 0);
    }
}

// Pins the first seven log events of BeginTestStep in exact order: status, row colour, picture,
// drain, a 500 ms pause, the select command and a 100 ms pause.
TEST(Checks, BeginTestStepOrderAndPicture) {
    Fixture f;
    // With the clock frozen, pauses no longer move the time, so the status text can be compared
    // with a fixed "14:05".
    f.Env.ClockFollowsPauses = false;
    f.Env.Clock = {2026, 1, 1, 14, 5, 0};
    f.Core.RunCheck(24);  // check 24 shows image 25
    const auto& log = f.Env.Log;
    ASSERT_GE(log.size(), 7u);
    EXPECT_EQ(log[0].Kind, Call::kStatus);
    // The status text is the label, then " - Time: " with the time as zero-padded HH:MM, then a
    // trailing space; the hour 9 test confirms the padding as "09:05".
    EXPECT_EQ(log[0].Text, "LAST: LCD COLOR -> LCD COLOR - Time: 14:05 ");
    EXPECT_EQ(log[0].Colour, (Rgb{255, 255, 0}));
    // The two extra status arguments are compared as literal strings only.
    EXPECT_EQ(log[0].Args, (std::vector<std::string>{"15,192,208", "37"}));
    EXPECT_EQ(log[1].Kind, Call::kRowColour);
    EXPECT_EQ(log[1].Number, 24);
    EXPECT_EQ(log[1].Colour, (Rgb{255, 164, 64}));
    EXPECT_EQ(log[2].Kind, Call::kDrawPicture);
    EXPECT_EQ(log[2].Number, 25);
    EXPECT_EQ(log[3].Kind, Call::kDrain);
    EXPECT_EQ(log[4].Kind, Call::kSleep);
    EXPECT_EQ(log[4].Number, 500);
    EXPECT_EQ(log[5].Kind, Call::kLaunch);
    // Args[6] is the launched command; the select of index 0 always opens a check, which is why
    // Body strips it.
    EXPECT_EQ(log[5].Args[6], "/-stat/selidx ,i 0");
    EXPECT_EQ(log[6].Kind, Call::kSleep);
    EXPECT_EQ(log[6].Number, 100);
}

// Only the picture number shown first is checked; the last picture is the home picture, already
// covered by the first test.
TEST(Checks, PicturesFollowTheStepTable) {
    // Checks 24 and 25 show each other's picture numbers.
    const std::pair<int, int> cases[] = {{1, 1}, {23, 23}, {24, 25}, {25, 24}, {26, 26}, {37, 37}};
    for (const auto& [check, picture] : cases) {
        Fixture f;
        f.Core.RunCheck(check);
        EXPECT_EQ(f.Env.Of(Call::kDrawPicture).front()->Number, picture) << check;
    }
}

// The log reduced to launches ("L:<command>"), pauses ("S:<ms>") and drains ("D").
std::vector<std::string> Schedule(const RecordingEnvironment& env) {
    std::vector<std::string> out;
    for (const Event& e : env.Log) {
        if (e.Kind == Call::kLaunch) out.push_back("L:" + e.Args[6]);
        if (e.Kind == Call::kSleep) out.push_back("S:" + std::to_string(e.Number));
        if (e.Kind == Call::kDrain) out.push_back("D");
    }
    return out;
}

// The part of the schedule after BeginTestStep (status, row, picture, drain, 500, select, 100).
std::vector<std::string> Body(const RecordingEnvironment& env) {
    std::vector<std::string> s = Schedule(env);
    const std::vector<std::string> head = {"D", "S:500", "L:/-stat/selidx ,i 0", "S:100"};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), s.begin()));
    // Four elements are removed: the drain, the 500 pause, the select command and the 100 pause.
    return {s.begin() + 4, s.end()};
}

// What follows the body of every check outside a batch: a 500 ms pause and three drains. Inside a
// batch the body is followed by a single drain instead.
const std::vector<std::string> kHomeTail = {"S:500", "D", "D", "D"};

// a is taken by value, so braced lists and shared constants such as kHomeTail can be passed
// without changing either of them.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Toggle checks send on then off five times; T is 420. The pattern of drains and the lead pause
// differ from check to check and are pinned exactly.
TEST(Checks, ToggleSchedulesAndDrains) {
    {
        // Check 01: lead pause, a drain after each pause A, one after the repetitions.
        Fixture f;
        f.Core.RunCheck(1);
        std::vector<std::string> want = {"S:420"};
        // Five repetitions of two commands give the 10 commands listed for these checks in
        // kCheckCases.
        for (int i = 0; i < 5; ++i) {
            want.insert(want.end(), {"L:/-stat/talk/A ,i 1", "S:420", "D", "L:/-stat/talk/A ,i 0", "S:420"});
        }
        want.push_back("D");
        EXPECT_EQ(Body(f.Env), Join(want, kHomeTail));
    }
    {
        // Check 15: 420 and 840, no lead pause, no extra drain.
        Fixture f;
        f.Core.RunCheck(15);
        std::vector<std::string> want;
        for (int i = 0; i < 5; ++i) {
            // Check 15 totals 5 × (420 + 840) + 600 + 500 = 7400, which is its table value.
            want.insert(want.end(), {"L:set chan 1 st to on", "S:420", "D", "L:set chan 1 st to off", "S:840"});
        }
        EXPECT_EQ(Body(f.Env), Join(want, kHomeTail));
    }
    {
        // Check 17 drains only after its lead pause and after the repetitions.
        Fixture f;
        f.Core.RunCheck(17);
        std::vector<std::string> want = {"S:420", "D"};
        for (int i = 0; i < 5; ++i) {
            want.insert(want.end(), {"L:/-stat/remote ,i 1", "S:420", "L:/-stat/remote ,i 0", "S:420"});
        }
        want.push_back("D");
        EXPECT_EQ(Body(f.Env), Join(want, kHomeTail));
    }
    {
        // Check 19: 2T then T/2.
        Fixture f;
        f.Core.RunCheck(19);
        std::vector<std::string> want = {"S:420"};
        for (int i = 0; i < 5; ++i) {
            // Check 19 totals 420 + 5 × (840 + 210) + 1100 = 6770.
            want.insert(want.end(),
                        {"L:/-stat/sendsonfader ,i 1", "S:840", "D", "L:/-stat/sendsonfader ,i 0", "S:210"});
        }
        want.push_back("D");
        EXPECT_EQ(Body(f.Env), Join(want, kHomeTail));
    }
}

// Sweep checks send one value per step, each followed by a 200 ms pause. There is one drain after
// the up run and one after the down run.
TEST(Checks, SweepValuesAndDrains) {
    struct SweepCase {
        int Number;
        std::string Prefix;
        std::vector<int> Up;
        std::vector<int> Down;
        bool EqBand;
    };
    // Inclusive at both ends; the sign of step picks the comparison. For example, range(0, 140, 5)
    // gives 29 values and range(140, 0, -5) gives another 29, matching the 58 commands of check
    // 29.
    auto range = [](int from, int to, int step) {
        std::vector<int> v;
        for (int x = from; step > 0 ? x <= to : x >= to; x += step) v.push_back(x);
        return v;
    };
    // Counts agree with kCheckCases. Check 31 has 31 + 31 = 62, check 32 has 25 + 25 = 50, and
    // check 34 has 41 + 41 plus the band select, which is 83.
    const SweepCase cases[] = {
        {29, "/headamp/000/gain ,i ", range(0, 140, 5), range(140, 0, -5), false},
        {31, "/ch/01/gate/thr ,i ", range(-1, 149, 5), range(150, 0, -5), false},
        {32, "/ch/01/dyn/thr ,i ", range(-1, 119, 5), range(121, 1, -5), false},
        {34, "/ch/01/eq/1/f ,i ", range(0, 200, 5), range(200, 0, -5), true},
        {36, "Set chan 1 pan to ", range(-100, 100, 5), range(100, -100, -5), false},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.Number);
        Fixture f;
        f.Core.RunCheck(c.Number);
        std::vector<std::string> want;
        // The frequency sweep first selects EQ band 1 and pauses for T/2, that is 210 ms.
        if (c.EqBand) want.insert(want.end(), {"L:/-stat/eqband ,i 1", "S:210"});
        // Only the gain sweep drains between the head and its first value.
        if (c.Number == 29) want.push_back("D");
        for (int v : c.Up) want.insert(want.end(), {"L:" + c.Prefix + std::to_string(v), "S:200"});
        want.push_back("D");
        for (int v : c.Down) want.insert(want.end(), {"L:" + c.Prefix + std::to_string(v), "S:200"});
        want.push_back("D");
        // Pause check for 29: 58 × 200 + 600 + 500 = 12700, as in the table.
        EXPECT_EQ(Body(f.Env), Join(want, kHomeTail));
    }
}

// The menu EQ-band check sends one command and pauses 2520 ms, six times T. With head and home
// pauses this totals 3620.
TEST(Checks, EqBandCheckFromTheMenuTakesItsTime) {
    Fixture f;
    f.Core.RunCheck(11);
    EXPECT_EQ(Body(f.Env), Join({"L:/-stat/eqband ,i 1", "S:2520", "D"}, kHomeTail));
}

// Check 16 selects indexes 0 to 15, each preceded by a pause and a drain and followed by a drain.
// It then selects 70 and returns to 0, 18 commands in all; the pauses are 20 × 420 + 1100 = 9500.
TEST(Checks, SelectSoloMuteSequences) {
    {
        Fixture f;
        f.Core.RunCheck(16);
        std::vector<std::string> want;
        for (int i = 0; i <= 15; ++i)
            want.insert(want.end(), {"S:420", "D", "L:/-stat/selidx ,i " + std::to_string(i), "D"});
        want.insert(want.end(),
                    {"S:420", "D", "L:/-stat/selidx ,i 70", "S:420", "S:420", "S:420", "D", "L:/-stat/selidx ,i 0"});
        EXPECT_EQ(Body(f.Env), Join(want, kHomeTail));
    }
    {
        Fixture f;
        // Check 18 soloes strips 1 to 16 and then sends one solo-switch command, 17 commands.
        // Eighteen pauses of 420 plus 1100 give 8660.
        f.Core.RunCheck(18);
        std::vector<std::string> want;
        for (int n = 1; n <= 16; ++n) {
            want.insert(want.end(), {"S:420", "D", "L:set chan " + std::to_string(n) + " solo To on", "D"});
        }
        want.insert(want.end(), {"S:420", "L:/-stat/solosw/71 ,i 1", "S:420", "D"});
        EXPECT_EQ(Body(f.Env), Join(want, kHomeTail));
    }
    {
        Fixture f;
        f.Core.RunCheck(20);
        const auto own = f.OwnCommands();
        // Check 20 follows the same per-strip order, so index 15 is strip 16 and index 16 is the
        // main strip.
        EXPECT_EQ(own[15], "set chan 16 mute To on");
        EXPECT_EQ(own[16], "set mainlr mute To on");
    }
}

// The group and fader bank checks add commands when the model is X32Compact. The table counts of
// 13 and 6 match the compact lists built here.
TEST(Checks, GroupFaderBankCommandsDependOnTheModel) {
    struct ModelCase {
        int Check;
        ConsoleModel Model;
        std::vector<std::string> Commands;
    };
    std::vector<std::string> inputsBanks;
    for (int i = 0; i <= 8; ++i) inputsBanks.push_back("/-stat/chfaderbank ,i " + std::to_string(i));
    // Captured by copy, so each call builds a fresh list. With compact true it holds 1 + 1 + 9 + 1
    // + 1 = 13 commands.
    auto inputs = [inputsBanks](bool compact) {
        std::vector<std::string> v = {"/-stat/chfaderbank ,i 0"};
        if (compact) v.push_back("/-stat/grpfaderbank ,i 0");
        v.insert(v.end(), inputsBanks.begin(), inputsBanks.end());
        v.push_back("/-stat/chfaderbank ,i 0");
        if (compact) v.push_back("/-stat/grpfaderbank ,i 5");
        return v;
    };
    const std::vector<std::string> groups = {"/-stat/grpfaderbank ,i 0", "/-stat/grpfaderbank ,i 1",
                                             "/-stat/grpfaderbank ,i 2", "/-stat/grpfaderbank ,i 3",
                                             "/-stat/chfaderbank ,i 0"};
    std::vector<std::string> groupsCompact = groups;
    // The compact variant only appends a final switch to group bank 5.
    groupsCompact.push_back("/-stat/grpfaderbank ,i 5");
    const ModelCase cases[] = {
        {21, ConsoleModel::X32Compact, inputs(true)},
        {21, ConsoleModel::None, inputs(false)},
        {22, ConsoleModel::X32Compact, groupsCompact},
        {22, ConsoleModel::None, groups}};
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Check) + (c.Model == ConsoleModel::X32Compact ? "/compact" : "/none"));
        Fixture f;
        // The model is set before RunCheck, since the command list depends on it.
        f.Core.MutableState().Model = c.Model;
        f.Core.RunCheck(c.Check);
        EXPECT_EQ(f.OwnCommands(), c.Commands);
    }
    // The model-free pause totals of the two checks.
    Fixture f21;
    f21.Core.MutableState().Model = ConsoleModel::None;
    f21.Core.RunCheck(21);
    // Without the compact model, check 21 pauses 630 ms less than its table value of 10760, and
    // check 22 pauses 210 ms less than 7060.
    EXPECT_EQ(f21.Env.TotalSleep(), 10130);
    Fixture f22;
    f22.Core.MutableState().Model = ConsoleModel::None;
    f22.Core.RunCheck(22);
    EXPECT_EQ(f22.Env.TotalSleep(), 6850);
}

// Six mute groups, each toggled three times, give 36 commands and 36 × 420 + 1100 = 16220 ms.
TEST(Checks, MuteGroupsDrainPlacement) {
    Fixture f;
    f.Core.RunCheck(23);
    std::vector<std::string> want;
    for (int g = 1; g <= 6; ++g) {
        const std::string on = "L:/config/mute/" + std::to_string(g) + " ,i 1";
        const std::string off = "L:/config/mute/" + std::to_string(g) + " ,i 0";
        for (int r = 0; r < 3; ++r) {
            want.insert(want.end(), {on, "S:420"});
            // Only group 1 drains after each on command.
            if (g == 1) want.push_back("D");
            want.insert(want.end(), {off, "S:420"});
        }
        // Groups 2 to 5 drain once after their three repetitions; group 6 relies on the home tail.
        if (g >= 2 && g <= 5) want.push_back("D");
    }
    EXPECT_EQ(Body(f.Env), Join(want, kHomeTail));
}

// ---- Display, fader and view checks ----------------------------------------------------------

TEST(DisplayChecks, LcdColourPassesAndStatusTexts) {
    Fixture f;
    f.Env.ClockFollowsPauses = false;
    // Only the hour is changed; the minute stays at 5, as the expected texts show.
    f.Env.Clock.Hour = 9;
    f.Core.RunCheck(24);
    const std::vector<std::string> status = f.Env.StatusTexts();
    // One BeginTestStep status, then one status per colour pass: white, all off and six colours.
    const std::vector<std::string> want = {"LAST: LCD COLOR -> LCD COLOR - Time: 09:05 ",
                                           "WHITE COLOR - Time: 09:05 ",
                                           "ALL OFF - Time: 09:05 ",
                                           "BLUE COLOR - Time: 09:05 ",
                                           "CYAN COLOR - Time: 09:05 ",
                                           "YELLOW COLOR - Time: 09:05 ",
                                           "RED COLOR - Time: 09:05 ",
                                           "MAGENTA COLOR - Time: 09:05 ",
                                           "GREEN COLOR - Time: 09:05 "};
    EXPECT_EQ(status, want);
    const auto own = f.OwnCommands();
    // WHITE: per strip inverted then plain, then the main strip.
    EXPECT_EQ(own[0], "set chan 1 color To iwhite");
    EXPECT_EQ(own[1], "set chan 1 color To white");
    EXPECT_EQ(own[31], "set chan 16 color To white");
    EXPECT_EQ(own[32], "set mainlr color To iwhite");
    EXPECT_EQ(own[33], "set mainlr color To white");
    // ALL OFF.
    EXPECT_EQ(own[34], "set chan 1 color To off");
    EXPECT_EQ(own[49], "set chan 16 color To off");
    EXPECT_EQ(own[50], "set mainlr color To off");
    EXPECT_EQ(own[51], "set chan 1 color To iblue");
}

// Pins the two pass boundaries where the drains differ. The 250 ms pauses are the C1 gaps between
// passes.
TEST(DisplayChecks, LcdColourNoDrainBeforeBluePass) {
    Fixture f;
    f.Core.RunCheck(24);
    const std::vector<std::string> s = Schedule(f.Env);
    // The end of ALL OFF: main off, 2T, then C1 and straight into the BLUE pass (drain, command).
    const auto it = std::find(s.begin(), s.end(), "L:set mainlr color To off");
    ASSERT_NE(it, s.end());
    // Five elements are read after the found position; this depends on the sequence continuing
    // past the main off command.
    const std::vector<std::string> after(it, it + 5);
    EXPECT_EQ(after, (std::vector<std::string>{"L:set mainlr color To off", "S:840", "S:250", "D",
                                               "L:set chan 1 color To iblue"}));
    // After WHITE: C1 then a drain, then the ALL OFF pass's own drain.
    const auto whiteEnd = std::find(s.begin(), s.end(), "L:set mainlr color To white");
    const std::vector<std::string> afterWhite(whiteEnd, whiteEnd + 6);
    EXPECT_EQ(afterWhite, (std::vector<std::string>{"L:set mainlr color To white", "S:250", "S:250", "D", "D",
                                                    "L:set chan 1 color To off"}));
}

TEST(DisplayChecks, StopDuringWhitePassSkipsTheOtherPasses) {
    Fixture f;
    bool armed = false;
    // rfind with position 0 tests for a prefix, so the stop is armed as soon as the WHITE status
    // appears.
    f.Env.OnStatus = [&](const std::string& text) { armed = armed || text.rfind("WHITE COLOR", 0) == 0; };
    f.Env.OnDrain = [&] {
        // The StopRequested guard means StopBatch is called only at the first drain after arming.
        if (armed && !f.Core.State().StopRequested) f.Core.StopBatch();
    };
    f.Core.RunCheck(24);
    const auto own = f.OwnCommands();
    // The stop does not cut the WHITE pass short; all of its 34 commands are sent.
    ASSERT_EQ(own.size(), 34u);  // the WHITE pass finishes
    EXPECT_EQ(own.back(), "set mainlr color To white");
    // Then only the seven C1 pauses between passes, and the home picture.
    const std::vector<std::string> s = Schedule(f.Env);
    const auto it = std::find(s.begin(), s.end(), "L:set mainlr color To white");
    std::vector<std::string> rest(it + 1, s.end());
    std::vector<std::string> want = {"S:250"};
    // The remaining passes send no commands, but each still leaves its C1 pause. The second one
    // has no drain, which matches the missing drain before the blue pass.
    for (int i = 0; i < 7; ++i) {
        want.push_back("S:250");
        if (i != 1) want.push_back("D");
    }
    want.push_back("D");
    EXPECT_EQ(rest, Join(want, kHomeTail));
}

// Check 25 has extra drains in its head, so Body cannot be used and the first six schedule entries
// are checked directly.
TEST(DisplayChecks, LcdScreenExtraDrainsAndPages) {
    Fixture f;
    f.Core.RunCheck(25);
    std::vector<std::string> s = Schedule(f.Env);
    const std::vector<std::string> head = {"D", "S:500", "D", "L:/-stat/selidx ,i 0", "S:100", "D"};
    ASSERT_TRUE(std::equal(head.begin(), head.end(), s.begin()));
    std::vector<std::string> want;
    for (const char* c : {"/-stat/screen ,i 0", "/-stat/screen/CHAN/page ,i 0", "/-stat/lock ,i 0", "/-stat/lock ,i 1",
                          "/-stat/lock ,i 1", "/-stat/lock ,i 0"}) {
        // Six screen and lock commands, each followed by 840 ms and a drain. With pages 0 to 6 and
        // 6 to 0 that makes 20 commands and 20 × 840 + 1100 = 17900 ms.
        want.insert(want.end(), {std::string("L:") + c, "S:840", "D"});
    }
    for (int i = 0; i <= 6; ++i)
        want.insert(want.end(), {"L:/-stat/screen/CHAN/page ,i " + std::to_string(i), "S:840"});
    want.push_back("D");
    for (int i = 6; i >= 0; --i)
        want.insert(want.end(), {"L:/-stat/screen/CHAN/page ,i " + std::to_string(i), "S:840"});
    want.push_back("D");
    EXPECT_EQ(std::vector<std::string>(s.begin() + 6, s.end()), Join(want, kHomeTail));
}

TEST(DisplayChecks, LcdTextNamesAndIcons) {
    Fixture f;
    f.Env.ClockFollowsPauses = false;
    f.Core.RunCheck(26);
    // The icon reset pauses 256 ms and each name pair pauses 2048 ms. The total is 256 + 4 × 2048
    // + 256 + 420 + 1100 = 10224, the table value for check 26.
    std::vector<std::string> want = {"L:set chan 1-16 Icon To 0", "S:256", "D"};
    bool first = true;
    for (const char* t : {"aAbBcCd", "DeEfFgG", "HhiIlLmM", "nNoOpPqQr"}) {
        // There is a drain between name pairs but not before the first, because the icon step
        // already ended on a drain.
        if (!first) want.push_back("D");
        first = false;
        want.insert(want.end(), {std::string("L:set chan 1-16 name To ") + t, std::string("L:set mainlr name To ") + t,
                                 "S:2048", "D"});
    }
    want.insert(want.end(), {"L:set chan 1-16 Icon To 74", "S:256", "L:set mainlr Icon To 74", "S:420", "D"});
    EXPECT_EQ(Body(f.Env), Join(want, kHomeTail));
    const std::vector<std::string> status = f.Env.StatusTexts();
    // Status 0 is the BeginTestStep text, so it is skipped.
    EXPECT_EQ(std::vector<std::string>(status.begin() + 1, status.end()),
              (std::vector<std::string>{"aAbBcCd - Time: 14:05 ", "DeEfFgG - Time: 14:05 ", "HhiIlLmM - Time: 14:05 ",
                                        "nNoOpPqQr - Time: 14:05 "}));
}

TEST(DisplayChecks, FadersByOneAndStopped) {
    {
        Fixture f;
        f.Core.RunCheck(27);
        const auto own = f.OwnCommands();
        const std::vector<std::string> opening = {"fade chan 1-16 10 1", "fade mainlr fader 10 1",
                                                  "/-action/initall ,i 1", "/-stat/grpfaderbank ,i 5"};
        EXPECT_TRUE(std::equal(opening.begin(), opening.end(), own.begin()));
        // After the four opening commands, each strip is faded up then down, using indexes 4 to
        // 35. Main follows at 36 and 37, and the reverse fade runs from main at 38 down to strip 1
        // at 54.
        EXPECT_EQ(own[4], "fade chan 1 10 1");
        EXPECT_EQ(own[5], "fade chan 1 0 1");
        EXPECT_EQ(own[35], "fade chan 16 0 1");
        EXPECT_EQ(own[36], "fade mainlr fader 10 1");
        EXPECT_EQ(own[37], "fade mainlr fader 0 1");
        EXPECT_EQ(own[38], "fade mainlr fader 1 -90");
        EXPECT_EQ(own[39], "fade chan 16 1 -90");
        EXPECT_EQ(own[54], "fade chan 1 1 -90");
        EXPECT_EQ(own[55], "/-action/initall ,i 1");
        const std::vector<std::string> status = f.Env.StatusTexts();
        ASSERT_EQ(status.size(), 5u);
        EXPECT_EQ(status[1].substr(0, 20), "UP ALL FADER FAST - ");
        EXPECT_EQ(status[2].substr(0, 22), "DOWN ALL FADER FAST - ");
        EXPECT_EQ(status[3].substr(0, 22), "UP ALL FADER BY ONE - ");
        EXPECT_EQ(status[4].substr(0, 24), "DOWN ALL FADER BY ONE - ");
    }
    {
        // With a stop asked for, the fast phases run and the by-one text shows, but no by-one fade.
        Fixture f;
        // The stop is set before the check starts.
        f.Core.MutableState().StopRequested = true;
        f.Core.RunCheck(27);
        EXPECT_EQ(f.OwnCommands(), (std::vector<std::string>{"fade chan 1-16 10 1", "fade mainlr fader 10 1",
                                                             "/-action/initall ,i 1", "/-stat/grpfaderbank ,i 5"}));
        // Four texts: the BeginTestStep status, the two fast phases, and the by-one text that
        // still shows.
        EXPECT_EQ(f.Env.StatusTexts().size(), 4u);
        EXPECT_EQ(f.Env.StatusTexts().back().substr(0, 22), "UP ALL FADER BY ONE - ");
        // 5,700 ms of pauses, and 7,500 ms waiting for the up fades before the faders go down.
        EXPECT_EQ(f.Env.TotalSleep(), 13200);
    }
}

// Phase 1 shows pages 1 to 6 three times each, 36 commands. Phase 2 toggles screens 6 to 9 three
// times each, 24 commands. That gives the table's 60.
TEST(DisplayChecks, ViewButtonsPhasesAndStop) {
    {
        Fixture f;
        f.Env.ClockFollowsPauses = false;
        f.Core.RunCheck(28);
        std::vector<std::string> want = {"D"};
        for (int s = 1; s <= 6; ++s) {
            want.push_back("D");
            for (int r = 0; r < 3; ++r) {
                want.insert(want.end(), {"S:500", "D", "L:/-stat/screen/CHAN/page ,i " + std::to_string(s), "D",
                                         "L:/-stat/screen/CHAN/page ,i 0", "D"});
            }
        }
        want.push_back("D");
        for (int s = 6; s <= 9; ++s) {
            want.insert(want.end(), {"S:500", "D"});
            for (int r = 0; r < 3; ++r) {
                want.insert(want.end(), {"L:/-stat/screen/screen ,i " + std::to_string(s), "S:420",
                                         "L:/-stat/screen/screen ,i 0", "S:420"});
            }
        }
        want.push_back("D");
        // This check ends with one drain more than the usual home tail.
        EXPECT_EQ(Body(f.Env), Join(Join(want, kHomeTail), {"D"}));
        const std::vector<std::string> status = f.Env.StatusTexts();
        // One BeginTestStep status, one per phase 1 repetition (18), and one per phase 2 screen
        // (4).
        ASSERT_EQ(status.size(), 1u + 18 + 4);
        EXPECT_EQ(status[1], "1 - CONFIG / PREAMP -> VIEW - Time: 14:05 ");
        EXPECT_EQ(status[18], "6 - BUS MIXES -> VIEW - Time: 14:05 ");
        EXPECT_EQ(status[19], "7 - MONITOR -> VIEW - Time: 14:05 ");
        EXPECT_EQ(status[22], "10 - ASSIGN -> VIEW - Time: 14:05 ");
    }
    {
        Fixture f;
        f.Core.MutableState().StopRequested = true;
        f.Core.RunCheck(28);
        // With the stop set beforehand, not even phase 1 sends a command.
        EXPECT_TRUE(f.OwnCommands().empty());
    }
    {
        // A stop inside phase 1 still lets phase 1 finish; phase 2 is skipped.
        Fixture f;
        f.Env.OnDrain = [&] {
            // Commands() counts the select command too, so a size of 3 means the first page/home
            // pair has just been sent.
            if (f.Env.Commands().size() == 3) f.Core.StopBatch();
        };
        f.Core.RunCheck(28);
        const auto own = f.OwnCommands();
        EXPECT_EQ(own.size(), 36u);
        EXPECT_EQ(own.back(), "/-stat/screen/CHAN/page ,i 0");
    }
}

TEST(Checks, InsideABatchNoHomePicture) {
    Fixture f;
    // While a batch runs, the check draws no home picture and its body ends on a single extra
    // drain instead of kHomeTail.
    f.Core.MutableState().BatchRunning = true;
    f.Core.RunCheck(11);
    EXPECT_EQ(Body(f.Env), (std::vector<std::string>{"L:/-stat/eqband ,i 1", "S:2520", "D", "D"}));
    EXPECT_EQ(f.Env.Of(Call::kDrawPicture).size(), 1u);
}

TEST(Checks, UnknownCheckNumbersDoNothing) {
    // 0 and 38 sit just outside the range 1 to 37; -1 covers negative input. None of them logs
    // anything, not even a status line or a drain.
    for (int n : {0, 38, -1}) {
        Fixture f;
        f.Core.RunCheck(n);
        EXPECT_TRUE(f.Env.Log.empty());
    }
}

}  // namespace
}  // namespace vardel
