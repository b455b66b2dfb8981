// When an answer counts, on the scripted clock: the wait for it lasts until 100 ms after the pause
// that follows the query, an answer is taken once, the answer to a node command must name the node
// asked for, and an answer that holds no finite value is no answer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "osc/engine.h"
#include "support/fake_mixer.h"
#include "support/fake_services.h"
#include "support/memory_link.h"

namespace qn::test {
namespace {

using Lines = std::vector<std::string>;

// A fresh state on the in-memory link; the console answers the addresses of Replies (queries and
// node commands alike) once each time they are asked, after the time given.
struct ReplyingRig {
    ReplyingRig() {
        InitializeOscTxRx(State);
        Link.Connect(MemoryMixer::Address, Link.Mixer.Port());
        Link.Mixer.Console = [this](const std::string& sent) {
            std::vector<MemoryMixer::Reply> out;
            for (const auto& [text, reply] : Replies) {
                if (OscText(sent).rfind(text, 0) == 0) out.push_back(reply);
            }
            return out;
        };
    }
    // The answers to a datagram whose OSC text begins with the key.
    std::vector<std::pair<std::string, MemoryMixer::Reply>> Replies;
    FakeServices Fake;
    MemoryLink Link{Fake};
    SharedState State{Fake.services, Link};
    PendingMessage Message;  // the message the test sends
};

TEST(AnswerWait, LastsUntil100MsAfterThePauseThatFollowsTheQuery) {
    struct Case {
        int delayMs;
        int64_t answerAfterMs;
        bool taken;
    } cases[] = {
        {5, 0, true},
        {5, 104, true},
        {5, 106, false},  // past 5 + 100 ms
        // A longer delay gives a slow console more time.
        {200, 150, true},
        {200, 299, true},
        {200, 301, false},
        {0, 100, true},
        {0, 101, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.delayMs) + " ms delay, answer after " + std::to_string(c.answerAfterMs));
        ReplyingRig rig;
        rig.State.SendDelay = c.delayMs;
        rig.Replies = {{"/ch/01/mix/fader ,", {c.answerAfterMs, OscFloat("/ch/01/mix/fader", 0.75f)}}};
        const int64_t sentAt = rig.Fake.Mono.NowMs();
        const std::string line = QueryLine(rig.State, "/ch/01/mix/fader");
        if (c.taken) {
            EXPECT_EQ(line, "/ch/01/mix/fader ,f 0.75");
            EXPECT_TRUE(rig.State.OutputList.empty());
            // The pause is kept whole: the next message leaves SendDelay after this one, or as soon
            // as the answer came when it came later.
            EXPECT_EQ(rig.Fake.Mono.NowMs() - sentAt, std::max<int64_t>(c.delayMs, c.answerAfterMs));
        } else {
            EXPECT_EQ(line, "");
            EXPECT_EQ(rig.State.OutputList, Lines{NoAnswerLine("/ch/01/mix/fader")});
            EXPECT_EQ(rig.Fake.Mono.NowMs() - sentAt, c.delayMs + 100);
        }
    }
}

TEST(AnswerWait, AnAnswerIsTakenOnce) {
    ReplyingRig rig;
    rig.State.SendDelay = 200;
    // The first answer comes too late for its own query, and is not taken by the next one.
    rig.Replies = {{"/ch/01/mix/fader ,", {350, OscFloat("/ch/01/mix/fader", 0.25f)}},
                   {"/ch/02/mix/fader ,", {400, OscFloat("/ch/02/mix/fader", 0.5f)}}};
    EXPECT_EQ(QueryLine(rig.State, "/ch/01/mix/fader"), "");
    EXPECT_EQ(QueryLine(rig.State, "/ch/02/mix/fader"), "");
    // Asked again, each address gets its own answer, in the window.
    rig.Replies = {{"/ch/01/mix/fader ,", {150, OscFloat("/ch/01/mix/fader", 0.75f)}}};
    EXPECT_EQ(QueryLine(rig.State, "/ch/01/mix/fader"), "/ch/01/mix/fader ,f 0.75");
    EXPECT_EQ(rig.State.OutputList, (Lines{NoAnswerLine("/ch/01/mix/fader"), NoAnswerLine("/ch/02/mix/fader")}));
    // A read-back that follows finds nothing left over to take.
    rig.Replies.clear();
    rig.State.OutputList.clear();
    EXPECT_FALSE(ReadBackFloat(rig.State, "/ch/01/mix/fader"));
    EXPECT_EQ(rig.State.OutputList, Lines{NoAnswerLine("/ch/01/mix/fader")});
}

// The console answers a node command as "node" with the node's text; an answer to an earlier node
// that comes late names another node and is not taken for this one.
TEST(AnswerWait, ANodeAnswerMustNameTheNodeAsked) {
    ReplyingRig rig;
    rig.Replies = {{"/node ,s ch/01/config", {150, OscStr("node", "/ch/01/config \"Kick\" 1 YE 1\n")}},
                   {"/node ,s ch/01/mix", {60, OscStr("node", "/ch/01/mix ON -10.0\n")}}};
    ASSERT_TRUE(ParseOscText(rig.Message, "/node ,s ch/01/config"));
    SendOscMessage(rig.State, rig.Message, Answers::Shown);
    // Node 1's answer arrives 45 ms into node 2's wait, node 2's own 15 ms later.
    ASSERT_TRUE(ParseOscText(rig.Message, "/node ,s ch/01/mix"));
    SendOscMessage(rig.State, rig.Message, Answers::Shown);
    EXPECT_EQ(rig.State.OutputList, (Lines{NoAnswerLine("/ch/01/config"), "node ,s \"/ch/01/mix ON -10.0\""}));
    EXPECT_EQ(rig.State.Reply.Last.Value, "/ch/01/mix ON -10.0");
    EXPECT_GT(rig.State.Outcomes.Count(Outcome::Unanswered), 0);
}

TEST(AnswerWait, ANodeAnswerNamesTheNodeOrOneBelowIt) {
    struct Case {
        const char* asked;
        const char* answer;
        bool taken;
    } cases[] = {
        {"ch/01/mix", "/ch/01/mix ON -10.0", true},  {"/ch/01/mix", "/ch/01/mix ON -10.0", true},
        {"ch/01/mix", "/ch/01/mix/01 ON -oo", true}, {"ch/01/mix", "/ch/01/mix", true},
        {"ch/01/mix", "/ch/01/mixer ON", false},     {"ch/01/mix/01", "/ch/01/mix ON -10.0", false},
        {"ch/01/mix", "/ch/02/mix ON -10.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + " / " + c.answer);
        ReplyingRig rig;
        rig.Replies = {{"/node", {10, OscStr("node", c.answer)}}};
        ASSERT_TRUE(ParseOscText(rig.Message, std::string("/node ,s ") + c.asked));
        SendOscMessage(rig.State, rig.Message);
        EXPECT_EQ(rig.State.Reply.Answered, c.taken);
    }
}

// An answer whose value is NaN or infinite tells nothing: a query the user asked shows the no-answer
// line, as a read-back says it, and a capture keeps no line.
TEST(AnswerWait, ANanOrInfiniteAnswerIsNoAnswer) {
    for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(value);
        ReplyingRig rig;
        rig.Replies = {{"/ch/01/mix/fader", {5, OscFloat("/ch/01/mix/fader", value)}}};
        SendOscLine(rig.State, "/ch/01/mix/fader", Answers::Shown);
        EXPECT_EQ(rig.State.OutputList, Lines{NoAnswerLine("/ch/01/mix/fader")});
        EXPECT_GT(rig.State.Outcomes.Count(Outcome::Unanswered), 0);
        rig.State.OutputList.clear();
        EXPECT_EQ(QueryLine(rig.State, "/ch/01/mix/fader"), "");
        EXPECT_EQ(rig.State.OutputList, Lines{NoAnswerLine("/ch/01/mix/fader")});
        rig.State.OutputList.clear();
        EXPECT_FALSE(ReadBackFloat(rig.State, "/ch/01/mix/fader"));
        EXPECT_EQ(rig.State.OutputList, Lines{NoAnswerLine("/ch/01/mix/fader")});
    }
    // A finite answer that follows the NaN within the wait is the answer.
    ReplyingRig rig;
    rig.Replies = {{"/ch/01/mix/fader", {5, OscFloat("/ch/01/mix/fader", std::nanf(""))}},
                   {"/ch/01/mix/fader", {20, OscFloat("/ch/01/mix/fader", 0.5f)}}};
    SendOscLine(rig.State, "/ch/01/mix/fader", Answers::Shown);
    EXPECT_EQ(rig.State.OutputList, Lines{"/ch/01/mix/fader ,f 0.5"});
    EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Unanswered), 0);
}

}  // namespace
}  // namespace qn::test
