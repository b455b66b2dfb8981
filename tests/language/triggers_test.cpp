// The trigger slots run by the fake wall clock: when a slot runs, in which order, and where every
// repeat mode moves it. Nothing here sleeps for real: the fake sleeper moves the clock.
#include <gtest/gtest.h>

#include "helpers/clock_text.h"
#include "helpers/errors.h"
#include "language/triggers.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

constexpr double Hour = 1.0 / 24;
constexpr double Second = 1.0 / 86400;

double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return EncodeDateTime(CivilTime{year, month, day, hour, minute, second, 0});
}

TriggerRecord Slot(double due, const std::string& command, const std::string& mode, const std::string& interval = "",
                   TriggerKind kind = TriggerKind::Trigger) {
    TriggerRecord slot;
    slot.DueTime = due;
    slot.Command = command;
    slot.Repeat = TriggerRepeat(mode);
    slot.Interval = interval;
    slot.Kind = kind;
    return slot;
}

// The launch verb makes a trigger's run visible on the wire: "launch cue n" sends "/-action/gocue" n.
// The in-memory link keeps every datagram as it is sent, so the marker query closes what the runs
// sent before it.
std::vector<std::string> Cues(TestRig& rig) {
    rig.Run("/marker");
    auto sent = rig.SentText();
    if (sent.empty() || sent.back() != "/marker ,") {
        ADD_FAILURE() << "the marker query was not the last datagram";
        return sent;
    }
    sent.pop_back();
    return sent;
}

TEST(Triggers, ADueSlotRunsAndMovesOnByItsRepeatMode) {
    const double now = At(2025, 12, 9, 12, 0, 0);
    struct Case {
        const char* mode;
        double due;       // before the run
        double dueAfter;  // after it
    } cases[] = {
        {"once", now, 0},
        {"daily", now - Hour, now - Hour + 1},
        {"Daily", now, now + 1},
        {"hourly", now, now + Hour},
        {"minutes", now, now + 1.0 / 1440},
        {"weekly", now - 20, now - 13},
        {"monthly", now, At(2026, 1, 9, 12)},
        {"yearly", now, At(2026, 12, 9, 12)},
        // Any other word leaves the due time, so the command runs again at every run.
        {"sometimes", now - 1, now - 1},
        {"", now, now},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Fake.Clock.Days = now;
        rig.State.TriggerTable[4] = Slot(c.due, "launch cue 5", c.mode);
        RunTriggers(rig.State);
        EXPECT_EQ(Cues(rig), std::vector<std::string>{"/-action/gocue ,i 5"}) << c.mode;
        EXPECT_DOUBLE_EQ(rig.State.TriggerTable[4].DueTime, c.dueAfter) << c.mode;
    }
}

TEST(Triggers, CalendarStepsKeepTheTimeOfDayAndEndAtTheMonthsLastDay) {
    struct Case {
        const char* mode;
        double due;
        double dueAfter;
    } cases[] = {
        {"monthly", At(2025, 1, 31, 18, 30), At(2025, 2, 28, 18, 30)},
        {"monthly", At(2024, 1, 31, 18, 30), At(2024, 2, 29, 18, 30)},
        {"monthly", At(2025, 12, 15, 6), At(2026, 1, 15, 6)},
        {"yearly", At(2024, 2, 29, 7), At(2025, 2, 28, 7)},
    };
    for (const auto& c : cases) {
        TriggerRecord slot = Slot(c.due, "x", c.mode);
        RescheduleTrigger(slot, 0);
        EXPECT_DOUBLE_EQ(slot.DueTime, c.dueAfter) << c.mode << " " << FormatClock(c.due, ClockPart::Both);
    }
}

TEST(Triggers, OnceFreesTheSlotButKeepsItsTexts) {
    TestRig rig;
    rig.State.TriggerTable[0] = Slot(rig.Fake.Clock.Days, "launch cue 1", "once", "0:30", TriggerKind::Countdown);
    RunTriggers(rig.State);
    const TriggerRecord& slot = rig.State.TriggerTable[0];
    EXPECT_EQ(slot.DueTime, 0);
    EXPECT_EQ(slot.Command, "");
    EXPECT_EQ(slot.Kind, TriggerKind::Trigger);
    EXPECT_EQ(slot.Repeat.Word, "once");
    EXPECT_EQ(slot.Interval, "0:30");
    RunTriggers(rig.State);
    EXPECT_EQ(Cues(rig), std::vector<std::string>{"/-action/gocue ,i 1"});
}

TEST(Triggers, SlotsThatAreNotDueOrEmptyDoNotRun) {
    TestRig rig;
    const double now = rig.Fake.Clock.Days;
    rig.State.TriggerTable[0] = Slot(now + Second, "launch cue 1", "daily");
    rig.State.TriggerTable[1] = Slot(0, "", "daily");  // empty command, long overdue
    RunTriggers(rig.State);
    EXPECT_TRUE(Cues(rig).empty());
    EXPECT_EQ(rig.State.TriggerTable[0].DueTime, now + Second);

    rig.ClearSent();
    rig.Fake.Clock.AdvanceMs(1000);
    RunTriggers(rig.State);
    EXPECT_EQ(Cues(rig), std::vector<std::string>{"/-action/gocue ,i 1"});
}

TEST(Triggers, ALateWeeklySlotCatchesUpOneStepPerRun) {
    TestRig rig;
    const double now = rig.Fake.Clock.Days;
    rig.State.TriggerTable[2] = Slot(now - 20, "launch cue 3", "weekly");
    for (int run = 0; run < 4; ++run) RunTriggers(rig.State);
    EXPECT_EQ(Cues(rig), std::vector<std::string>(3, "/-action/gocue ,i 3"));
    EXPECT_DOUBLE_EQ(rig.State.TriggerTable[2].DueTime, now + 1);
}

TEST(Triggers, RepeatCountsFromTheStartOfTheRun) {
    TestRig rig;
    const double start = rig.Fake.Clock.Days;
    // Slot 1 pauses for a minute; slot 2 is read against the clock after that pause, so it runs,
    // and its next due time still counts from the start of the run.
    rig.State.TriggerTable[0] = Slot(start, "pause 60000", "once");
    rig.State.TriggerTable[1] = Slot(start + 30 * Second, "launch cue 2", "repeat", "0:30", TriggerKind::Countdown);
    RunTriggers(rig.State);
    EXPECT_EQ(Cues(rig), std::vector<std::string>{"/-action/gocue ,i 2"});
    EXPECT_EQ(rig.Fake.Sleep.Pauses.front(), 60000u);
    EXPECT_DOUBLE_EQ(rig.State.TriggerTable[1].DueTime, start + ParseClock("0:30", ClockKind::Span, start));
    EXPECT_NEAR(rig.State.TriggerTable[1].DueTime, start + 30 * Second, 1e-9);
}

TEST(Triggers, SlotsRunInTheirOrder) {
    TestRig rig;
    const double now = rig.Fake.Clock.Days;
    rig.State.TriggerTable[19] = Slot(now, "launch cue 20", "once");
    rig.State.TriggerTable[0] = Slot(now - 1, "launch cue 1", "once");
    rig.State.TriggerTable[9] = Slot(now, "launch cue 10", "once");
    RunTriggers(rig.State);
    EXPECT_EQ(Cues(rig),
              (std::vector<std::string>{"/-action/gocue ,i 1", "/-action/gocue ,i 10", "/-action/gocue ,i 20"}));
}

TEST(Triggers, ACountdownIntervalOutOfRangeEndsTheProgram) {
    TestRig rig;
    rig.State.TriggerTable[0] = Slot(rig.Fake.Clock.Days, "launch cue 1", "repeat", "x:30", TriggerKind::Countdown);
    EXPECT_THROW(RunTriggers(rig.State), ConversionError);
}

}  // namespace
}  // namespace qn::test
