// The pauses after sent messages on the scripted clock: the schedule of one send delay apart that a
// run of messages keeps through late wake-ups, and what starts a new one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "osc/engine.h"
#include "osc/pacing.h"
#include "support/timed_rig.h"

namespace qn::test {
namespace {

void Send(ScriptedRig& rig, const std::string& line) {
    PendingMessage message;
    ASSERT_TRUE(ParseOscText(message, line)) << line;
    SendOscMessage(rig.State, message);
}

// A late wake-up of any size is made up over the following pauses, each shortened by at most 0.5 ms,
// so a run of messages keeps to a schedule of one delay apart.
TEST(Pacing, ALateWakeUpIsMadeUpOverTheFollowingPauses) {
    const struct {
        int64_t lateUs;
        std::vector<int64_t> pauses;
    } cases[] = {
        {0, {5000, 5000, 5000, 5000, 5000, 5000}},    {300, {5000, 4700, 5000, 5000, 5000, 5000}},
        {1200, {5000, 4500, 4500, 4800, 5000, 5000}}, {5000, {5000, 4500, 4500, 4500, 4500, 4500}},
        {5001, {5000, 4500, 4500, 4500, 4500, 4500}}, {40000, {5000, 4500, 4500, 4500, 4500, 4500}},
    };
    for (const auto& c : cases) {
        ScriptedRig rig;
        rig.Fake.Sleep.LateByUs = {c.lateUs};
        for (int i = 0; i < 6; ++i) Send(rig, "/ch/01/mix/on ,i 1");
        EXPECT_EQ(rig.Fake.Sleep.PausesUs, c.pauses) << c.lateUs;
    }
}

// After a wake-up 3 ms late, what comes before the second message decides whether the messages after
// it still make that up (gaps of 4.5 ms) or start a new schedule from it (gaps of 5 ms): work that
// begins the next send within 1 ms of the pause's end keeps the schedule; anything longer, a restart,
// or a wait for an answer that outlasts the pause starts a new one.
TEST(Pacing, WhatStartsANewSchedule) {
    const struct {
        const char* name;
        int64_t workUs;  // the clock moves on this much before the second message
        bool restart;    // RestartPacing before the second message
        bool query;      // the second message asks for the fader's value
        bool answered;   // the console answers it
        int64_t answerTakesUs;
        bool kept;
    } cases[] = {
        {"nothing in between", 0, false, false, false, 0, true},
        {"1 ms of work", 1000, false, false, false, 0, true},
        {"more than 1 ms in between", 1001, false, false, false, 0, false},
        {"a restart", 0, true, false, false, 0, false},
        {"an answer within the pause", 0, false, true, true, 4000, true},
        {"an answer after the pause", 0, false, true, true, 4600, false},
        {"no answer", 0, false, true, false, 0, false},
    };
    for (const auto& c : cases) {
        ScriptedRig rig;
        if (c.answered) rig.Memory.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
        rig.Fake.Sleep.LateByUs = {3000};
        Send(rig, "/ch/01/mix/on ,i 1");
        rig.Fake.Mono.Us += c.workUs;
        if (c.restart) RestartPacing(rig.State);
        rig.Link.AnswerTakesUs = c.answerTakesUs;
        Send(rig, c.query ? "/ch/01/mix/fader" : "/ch/01/mix/on ,i 0");
        rig.Link.AnswerTakesUs = 0;
        for (int i = 0; i < 4; ++i) Send(rig, "/ch/01/mix/on ,i 1");
        const std::vector<int64_t> gaps = rig.Gaps();
        ASSERT_EQ(gaps.size(), 5u) << c.name;
        const int64_t expected = c.kept ? 4500 : 5000;
        EXPECT_EQ(std::vector<int64_t>(gaps.begin() + 2, gaps.end()), std::vector<int64_t>(3, expected)) << c.name;
    }
}

}  // namespace
}  // namespace qn::test
