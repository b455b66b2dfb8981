// The OSC engine as the console sees it: the exact bytes of every datagram sent to a loopback
// fake console, with queries answered or left unanswered.
#include <gtest/gtest.h>

#include "command/words.h"
#include "osc/engine.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

TEST(OscEngine, WireFormOfTheBasicMessages) {
    struct Case {
        const char* line;
        std::string bytes;
    } cases[] = {
        {"/ch/01/mix/fader ,f 0.5",
         Bytes({0x2f, 0x63, 0x68, 0x2f, 0x30, 0x31, 0x2f, 0x6d, 0x69, 0x78, 0x2f, 0x66, 0x61, 0x64,
                0x65, 0x72, 0, 0, 0, 0, 0x2c, 0x66, 0, 0, 0x3f, 0, 0, 0})},
        {"/ch/01/mix/on ,i 0",
         Bytes({0x2f, 0x63, 0x68, 0x2f, 0x30, 0x31, 0x2f, 0x6d, 0x69, 0x78, 0x2f, 0x6f, 0x6e, 0, 0, 0,
                0x2c, 0x69, 0, 0, 0, 0, 0, 0})},
        {"/info", Bytes({0x2f, 0x69, 0x6e, 0x66, 0x6f, 0, 0, 0, 0x2c, 0, 0, 0})},
        // The comma of the type word is optional.
        {"/ch/01/mix/on i 0", OscInt("/ch/01/mix/on", 0)},
        {"/-stat/selidx ,i -3", OscInt("/-stat/selidx", -3)},
        {"/ch/01/config/name ,s Kick Drum", OscStr("/ch/01/config/name", "Kick Drum")},
        {"/ch/01/config/name ,s \"Kick\"", OscStr("/ch/01/config/name", "Kick")},
        // The string argument of "/" is a console command line: it keeps its quotes.
        {"/ ,s \"a b\"", OscStr("/", "\"a b\"")},
        // A string type without a value is a query.
        {"/ch/01/config/name ,s", OscQuery("/ch/01/config/name")},
        {"/ch/01/mix/on ,% 101", OscInt("/ch/01/mix/on", 5)},
        {"/ch/01/mix/fader ,l 5 0 10", OscFloat("/ch/01/mix/fader", 0.5f)},
        // The value is kept within the range the line gives.
        {"/ch/01/mix/fader ,l -5 0 10", OscFloat("/ch/01/mix/fader", 0.0f)},
        {"/ch/01/mix/fader ,l 15 0 10", OscFloat("/ch/01/mix/fader", 1.0f)},
        {"/a ,sif x 3 0.25", OscString("/a") + OscString(",sif") + OscString("x") + Bytes({0, 0, 0, 3}) +
                                 Bytes({0x3e, 0x80, 0, 0})},
        {"/a ,ss \"one two\" three", OscString("/a") + OscString(",ss") + OscString("one two") + OscString("three")},
        {"/ch/01/config/name ,s Mic#1", OscStr("/ch/01/config/name", "Mic#1")},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.line);
        auto sent = rig.Sent(1);
        ASSERT_EQ(sent.size(), 1u) << c.line;
        EXPECT_EQ(Hex(sent[0]), Hex(c.bytes)) << c.line;
    }
}

TEST(OscEngine, NodeLinesGetTheirSlash) {
    // Typed lines that do not begin with "/" are English; tidbit files and buffers parse "node" lines.
    TestRig rig;
    ASSERT_TRUE(ParseOscText(rig.State, "node ,s ch/01/mix"));
    SendOscMessage(rig.State);
    auto sent = rig.Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscStr("/node", "ch/01/mix")));
}

TEST(OscEngine, EverySendIsFollowedByTheSendDelay) {
    TestRig rig;
    rig.Run("/ch/01/mix/on ,i 1");
    rig.State.SendDelay = 20;
    rig.Run("/ch/01/mix/on ,i 0");
    rig.State.SendDelay = 65536 + 7;  // only the low 16 bits count
    rig.Run("/ch/01/mix/on ,i 0");
    EXPECT_EQ(rig.Fake.Sleep.Pauses, (std::vector<uint32_t>{5, 20, 7}));
}

TEST(OscEngine, LinesThatDoNotParse) {
    for (const char* line : {"/ch/01/mix/fader ,f x", "/a ,q 1", "/a ,i 1.5", "/a ,r", "/a ,p x", "/a ,l 1 2",
                             "/a ,% 102", "/a ,% ", "/a ,d x", "/a ,t x 3"}) {
        TestRig rig;
        EXPECT_FALSE(ParseOscText(rig.State, line)) << line;
    }
    TestRig rig;
    rig.Run("/ch/01/mix/fader ,f x");
    EXPECT_EQ(rig.Fake.Con.Text, "Value does not match the type\n>> ");
    EXPECT_TRUE(rig.Sent().empty());
}

TEST(OscEngine, ToggleQueriesThenSendsTheNextValueWrapped) {
    struct Case {
        const char* line;
        int answer;  // -1: nobody answers
        int sent;
    } cases[] = {
        {"/ch/01/mix/on ,t", -1, 1},
        {"/ch/01/mix/on ,t", 0, 1},
        {"/ch/01/mix/on ,t", 1, 0},
        {"/ch/01/mix/on ,t 0 0", -1, 0},
        {"/ch/01/config/color ,t 15", 15, 0},
        {"/ch/01/config/color ,t 15", 7, 8},
        {"/ch/01/config/color ,t 2 7", 7, 2},
    };
    for (const auto& c : cases) {
        TestRig rig;
        if (c.answer >= 0) rig.Mixer.AnswerInt(NthWord(1, c.line), c.answer);
        rig.Run(c.line);
        auto sent = rig.Sent(2);
        ASSERT_EQ(sent.size(), 2u) << c.line;
        EXPECT_EQ(Hex(sent[0]), Hex(OscBareQuery(NthWord(1, c.line)))) << c.line;
        EXPECT_EQ(Hex(sent[1]), Hex(OscInt(NthWord(1, c.line), c.sent))) << c.line;
        EXPECT_EQ(rig.State.PendingTypes, "i");
        EXPECT_EQ(rig.State.PendingInt, c.sent);
    }
}

TEST(OscEngine, PercentChangeWorksFromTheAnsweredValue) {
    TestRig rig;
    rig.Run("/ch/01/mix/fader ,p 10");
    auto sent = rig.Sent(2);
    // Nothing answered: the slot holds 0.0, so the bare query goes out twice and no value.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscBareQuery("/ch/01/mix/fader")));
    EXPECT_EQ(Hex(sent[1]), Hex(OscBareQuery("/ch/01/mix/fader")));

    TestRig answered;
    answered.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    answered.Run("/ch/01/mix/fader ,p 10");
    sent = answered.Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Hex(sent[1]), Hex(OscFloat("/ch/01/mix/fader", 0.5f + 0.5f * 0.1f)));

    TestRig clamped;
    clamped.Mixer.AnswerFloat("/ch/01/mix/fader", 0.8f);
    clamped.Run("/ch/01/mix/fader ,p 0.5");
    sent = clamped.Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Hex(sent[1]), Hex(OscFloat("/ch/01/mix/fader", 1.0f)));
}

TEST(OscEngine, DbStepMovesTheFaderAlongTheFaderLaw) {
    struct Case {
        float answer;  // < 0: nobody answers
        const char* step;
        float sent;
    } cases[] = {
        {0.5f, "10", 0.75f},    // -10 dB + 10 dB = 0 dB
        {0.75f, "20", 1.0f},    // limited to +10 dB
        {-1.0f, "5", 0.0f},     // empty slot reads -90 dB; +5 stays in the bottom segment
        {0.5f, "-200", 0.0f},   // limited to -90 dB
    };
    for (const auto& c : cases) {
        TestRig rig;
        if (c.answer >= 0) rig.Mixer.AnswerFloat("/ch/01/mix/fader", c.answer);
        rig.Run(std::string("/ch/01/mix/fader ,d ") + c.step);
        auto sent = rig.Sent(2);
        ASSERT_EQ(sent.size(), 2u);
        float expected = c.sent;
        if (c.answer < 0) expected = (-85.0f + 90.0f) / 3000.0f * 6.25f;
        EXPECT_EQ(Hex(sent[1]), Hex(OscFloat("/ch/01/mix/fader", expected))) << c.step;
    }
}

TEST(OscEngine, SeveralArgumentErrorsAreReportedAndTheBareQueryIsSent) {
    TestRig missing;
    missing.Run("/a ,ii 1");
    EXPECT_EQ(missing.Output(), (std::vector<std::string>{"Error: One of the values seems to be missing"}));
    auto sent = missing.Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscString("/a") + OscString(",ii") + Bytes({0, 0, 0, 1})));

    TestRig mismatch;
    mismatch.Run("/a ,if x 0.5");
    EXPECT_EQ(mismatch.Output(), (std::vector<std::string>{"Error: One of the values do not match one of the types"}));
    sent = mismatch.Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscBareQuery("/a")));
}

// The largest datagram UDP carries goes out whole; one byte more is refused with an error line and
// nothing of it reaches the console.
TEST(OscEngine, AMessageTooLargeForOneDatagramIsReportedNotSent) {
    TestRig rig;
    // "/big" (8 bytes) + ",s" (4 bytes) + the string padded to a multiple of 4 with at least one NUL:
    // 65491 characters make 65504 bytes, the largest message within 65507; 65492 make 65508.
    const std::string fits(65491, 'x');
    const std::string tooLong(65492, 'x');
    rig.Run("/big ,s " + fits);
    rig.Run("/big ,s " + tooLong);
    rig.Run("/after ,i 1");
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Error: Cannot send /big: Message too long"}));
    auto sent = rig.Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 65504u);
    EXPECT_EQ(sent[0], OscStr("/big", fits));
    EXPECT_EQ(Hex(sent[1]), Hex(OscInt("/after", 1)));
}

TEST(OscEngine, HashRangesSendOneLinePerNumber) {
    struct Case {
        const char* line;
        std::vector<std::string> sent;
    } cases[] = {
        {"/ch/##/mix/on ,i 0 1-3,8",
         {"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0", "/ch/03/mix/on ,i 0", "/ch/08/mix/on ,i 0"}},
        {"/dca/#/on ,i 1 1", {"/dca/1/on ,i 1"}},
        {"/dca/#/on ,i 1 7-8", {"/dca/7/on ,i 1", "/dca/8/on ,i 1"}},
        {"/headamp/###/gain ,f 0.5 9-10", {"/headamp/009/gain ,f 0.5", "/headamp/010/gain ,f 0.5"}},
        // The value's own "#"s take the number too.
        {"/ch/##/config/name ,s Ch## 2", {"/ch/02/config/name ,s Ch02"}},
        // The range word took the value: nothing is left to send.
        {"/ch/#/mix/on ,i 1", {}},
        // A reversed range gives nothing.
        {"/ch/##/mix/on ,i 0 5-3", {}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.line);
        EXPECT_EQ(rig.SentText(c.sent.size()), c.sent) << c.line;
    }
}

TEST(OscEngine, QueryLineReturnsTheReplySlotAsText) {
    TestRig unanswered;
    EXPECT_EQ(QueryLine(unanswered.State, "/ch/01/mix/fader"), "/ch/01/mix/fader , ");
    EXPECT_FALSE(unanswered.State.ReplyAnswered);
    EXPECT_EQ(QueryLine(unanswered.State, "/ch/01/mix/fader ,f x"), "");

    TestRig answered;
    answered.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    answered.Mixer.AnswerString("/ch/01/config/name", "Kick Drum");
    EXPECT_EQ(QueryLine(answered.State, "/ch/01/mix/fader"), "/ch/01/mix/fader ,f 0.75");
    EXPECT_TRUE(answered.State.ReplyAnswered);
    EXPECT_EQ(answered.State.PendingFloat, 0.75f);
    EXPECT_EQ(QueryLine(answered.State, "/ch/01/config/name"), "/ch/01/config/name ,s Kick Drum");
    EXPECT_EQ(answered.State.PendingValue, "Kick Drum");
}

TEST(OscEngine, OnlyTheAnswerToTheQueryFillsTheSlot) {
    TestRig rig;
    rig.Mixer.AnswerRaw("/ch/01/mix/fader", OscFloat("/ch/02/mix/fader", 0.25f));
    EXPECT_EQ(QueryLine(rig.State, "/ch/01/mix/fader"), "/ch/01/mix/fader , ");
    EXPECT_FALSE(rig.State.ReplyAnswered);
    EXPECT_EQ(rig.State.PendingFloat, 0.0f);
}

TEST(OscEngine, TheNodeCommandWaitsForItsAnswer) {
    TestRig rig;
    // The console answers the node command under the address "node", without the slash.
    rig.Mixer.AnswerEveryMessage("/node", OscStr("node", "/ch/01/mix ON -10.0 ON +0 OFF -oo"));
    ASSERT_TRUE(ParseOscText(rig.State, "/node ,s ch/01/mix"));
    SendOscMessage(rig.State);
    EXPECT_TRUE(rig.State.ReplyAnswered);
    EXPECT_EQ(rig.State.ReplyText, "/ch/01/mix ON -10.0 ON +0 OFF -oo");
}

TEST(OscEngine, AnAnswerThatAlreadyArrivedIsTakenAfterAnyMessage) {
    TestRig rig;
    rig.Mixer.AnswerEveryMessage("/ch/01/mix/on", OscInt("/ch/01/mix/on", 1));
    rig.State.SendDelay = 0;
    rig.Run("/ch/01/mix/on ,i 1");
    rig.Sent(1);  // the console has answered by now
    // The next send's pass takes what arrived when it matches the address of that send.
    rig.Run("/ch/01/mix/on ,i 1");
    EXPECT_EQ(rig.State.PendingInt, 1);
    rig.Run("/ch/02/mix/on ,i 0");
    EXPECT_EQ(rig.State.PendingAddress, "/ch/02/mix/on");  // an answer for another address is not taken
}

TEST(OscEngine, SetParameterBitChangesOneBitOfTheAnsweredValue) {
    struct Case {
        const char* action;
        int mode;
        int answer;
        int bit;
        int result;
    } cases[] = {
        {"T", 0, 0b101, 1, 0b111}, {"T", 0, 0b101, 0, 0b100}, {"I", 0, 0, 3, 8},  {"D", 0, 8, 3, 0},
        {"S", 0, 0b111, 1, 0b101}, {"S", 1, 0, 4, 16},        {"S", 2, 6, 1, 6},  {"G", 1, 6, 0, 6},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerInt("/-prefs/bits", c.answer);
        rig.State.ActionLetter = c.action;
        rig.State.PendingTypes = "i";
        EXPECT_EQ(SetParameterBit(rig.State, "/-prefs/bits", static_cast<uint8_t>(c.bit), c.mode), c.result)
            << c.action << c.mode;
        EXPECT_EQ(rig.State.PendingTypes, "i");
    }
}

}  // namespace
}  // namespace qn::test
