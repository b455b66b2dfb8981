// The OSC engine as the console sees it: the exact bytes of every datagram sent to a loopback
// fake console, with queries answered or left unanswered.
#include <gtest/gtest.h>

#include <limits>

#include "helpers/words.h"
#include "osc/engine.h"
#include "support/memory_link.h"
#include "support/test_rig.h"
#include "support/timed_rig.h"

namespace qn::test {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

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
                0x65, 0x72, 0,    0,    0,    0,    0x2c, 0x66, 0,    0,    0x3f, 0,    0,    0})},
        {"/ch/01/mix/on ,i 0", Bytes({0x2f, 0x63, 0x68, 0x2f, 0x30, 0x31, 0x2f, 0x6d, 0x69, 0x78, 0x2f, 0x6f,
                                      0x6e, 0,    0,    0,    0x2c, 0x69, 0,    0,    0,    0,    0,    0})},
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
        {"/a ,sif x 3 0.25",
         OscString("/a") + OscString(",sif") + OscString("x") + Bytes({0, 0, 0, 3}) + Bytes({0x3e, 0x80, 0, 0})},
        {"/a ,ss \"one two\" three", OscString("/a") + OscString(",ss") + OscString("one two") + OscString("three")},
        // A quote never closed takes the rest of the line as its string.
        {"/a ,ss x \"one two", OscString("/a") + OscString(",ss") + OscString("x") + OscString("one two")},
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
    ASSERT_TRUE(ParseOscText(rig.Message, "node ,s ch/01/mix"));
    SendOscMessage(rig.State, rig.Message);
    auto sent = rig.Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscStr("/node", "ch/01/mix")));
}

// How a line splits into address, type word and value: a word runs to the next single blank (a
// tab is no blank), a second blank makes an empty word, line feeds are dropped, and "node" in any
// case gets its slash.
TEST(OscEngine, LinesSplitIntoAddressTypesAndValue) {
    struct Case {
        std::string line;
        bool ok;
        std::string address, types, value;
    } cases[] = {
        {"/a ,f 0.5 ", true, "/a", "f", "0.5"},
        {"/a  ,f 0.5", true, "/a", "", ",f"},
        {"/a ,s  x", true, "/a", "", ""},
        {"/a ,s x  y ", true, "/a", "s", "x  y "},
        {"/a ,s \"x y\" z", true, "/a", "s", "\"x y\" z"},
        {"/a ,s \"x", true, "/a", "", ""},
        {"/a ,ii 1  2", true, "/a", "ii", "1  2"},
        {"/a ,", true, "/a", "", ""},
        {"/a\t,i\t1", true, "/a\t,i\t1", "", ""},
        {"/a ,i 1\n", true, "/a", "i", "1"},
        {"/a ,i\n 1", true, "/a", "i", "1"},
        {"NoDe ,s ch/01", true, "/NoDe", "s", "ch/01"},
        {"no\nde ,s x", true, "/node", "s", "x"},
        {"nod ,s x", false, "", "", ""},
        {" /a ,i 1", false, "", "", ""},
    };
    for (const Case& c : cases) {
        PendingMessage m;
        EXPECT_EQ(ParseOscText(m, c.line), c.ok) << c.line;
        EXPECT_EQ(m.Address, c.address) << c.line;
        EXPECT_EQ(m.Types, c.types) << c.line;
        EXPECT_EQ(m.Value, c.value) << c.line;
    }
}

// A step letter in place of the type tags becomes the pending step, its operands read once: the
// message holds no type tags until the send works the step out. An operand that is no number
// fails the line (it is not sent); "r" is no step of the text form.
TEST(OscEngine, StepLinesParseIntoAStep) {
    struct Case {
        const char* line;
        bool ok;
        const char* types;
        StepKind kind;
        int32_t wrapMin, wrapMax;
        float amount, value, low, high;
    } cases[] = {
        {"/a ,t", true, "", StepKind::WrapUp, 0, 1, 0, 0, 0, 0},
        {"/a ,t 15", true, "", StepKind::WrapUp, 0, 15, 0, 0, 0, 0},
        {"/a ,t 2 7", true, "", StepKind::WrapUp, 2, 7, 0, 0, 0, 0},
        {"/a ,t -2147483648 2147483647", true, "", StepKind::WrapUp, kMin, kMax, 0, 0, 0, 0},
        {"/a ,t 5 x", true, "", StepKind::WrapUp, 0, 5, 0, 0, 0, 0},
        {"/a ,t x 3", false, "", StepKind::WrapUp, 0, 3, 0, 0, 0, 0},
        {"/a ,p 10", true, "", StepKind::Percent, 0, 1, 10, 0, 0, 0},
        {"/a ,p -0.5", true, "", StepKind::Percent, 0, 1, -0.5f, 0, 0, 0},
        {"/a ,p x", false, "", StepKind::Percent, 0, 1, 0, 0, 0, 0},
        {"/a ,d -3.5", true, "", StepKind::Db, 0, 1, -3.5f, 0, 0, 0},
        {"/a ,d x", false, "", StepKind::Db, 0, 1, 0, 0, 0, 0},
        {"/a ,l 5 0 10", true, "", StepKind::Linear, 0, 1, 0, 5, 0, 10},
        {"/a ,l -5 10 -20", true, "", StepKind::Linear, 0, 1, 0, -5, 10, -20},
        {"/a ,l 1 2", false, "", StepKind::Linear, 0, 1, 0, 1, 2, 0},
        {"/a ,r", false, "r", StepKind::None, 0, 1, 0, 0, 0, 0},
        {"/a ,i 3", true, "i", StepKind::None, 0, 1, 0, 0, 0, 0},
        {"/a ,tt 1 2", true, "tt", StepKind::None, 0, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PendingMessage m;
        EXPECT_EQ(ParseOscText(m, c.line), c.ok) << c.line;
        EXPECT_EQ(m.Address, "/a") << c.line;
        EXPECT_EQ(m.Types, c.types) << c.line;
        EXPECT_EQ(m.Step.Kind, c.kind) << c.line;
        EXPECT_EQ(m.Step.WrapMin, c.wrapMin) << c.line;
        EXPECT_EQ(m.Step.WrapMax, c.wrapMax) << c.line;
        EXPECT_EQ(m.Step.Amount, c.amount) << c.line;
        EXPECT_EQ(m.Step.Value, c.value) << c.line;
        EXPECT_EQ(m.Step.Low, c.low) << c.line;
        EXPECT_EQ(m.Step.High, c.high) << c.line;
    }
    // A plain line after a step line leaves no step behind.
    PendingMessage m;
    ASSERT_TRUE(ParseOscText(m, "/a ,d 3"));
    ASSERT_TRUE(ParseOscText(m, "/a"));
    EXPECT_EQ(m.Step.Kind, StepKind::None);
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

// The pause counts from the start of the send, so the time the call takes is not added to every
// gap; after a send that was held up the pause still lasts the send delay less what the pacing
// makes up at most, so the next datagram never follows a late one by less than that.
TEST(OscEngine, ThePauseCountsFromTheSendAndNeverEndsSoonerThanTheMakeUpAllowsAfterIt) {
    const struct {
        int64_t sendTakesUs, pauseUs;
    } cases[] = {{0, 5000}, {40, 4960}, {100, 4900}, {101, 4899}, {500, 4500}, {501, 4500}, {3000, 4500}, {6000, 4500}};
    for (const auto& c : cases) {
        ScriptedRig rig;
        rig.Link.SendTakesUs = c.sendTakesUs;
        ASSERT_TRUE(ParseOscText(rig.Message, "/ch/01/mix/on ,i 1"));
        EXPECT_TRUE(SendOscMessage(rig.State, rig.Message));
        EXPECT_EQ(rig.Fake.Sleep.PausesUs, std::vector<int64_t>{c.pauseUs}) << c.sendTakesUs;
        EXPECT_EQ(rig.Memory.Mixer.Received(), std::vector<std::string>{OscInt("/ch/01/mix/on", 1)}) << c.sendTakesUs;
    }
}

TEST(OscEngine, LinesThatDoNotParse) {
    for (const char* line : {"/ch/01/mix/fader ,f x", "/a ,q 1", "/a ,i 1.5", "/a ,r", "/a ,p x", "/a ,l 1 2",
                             "/a ,% 102", "/a ,% ", "/a ,d x", "/a ,t x 3"}) {
        TestRig rig;
        EXPECT_FALSE(ParseOscText(rig.Message, line)) << line;
    }
    TestRig rig;
    rig.Run("/ch/01/mix/fader ,f x");
    EXPECT_EQ(rig.Output(), std::vector<std::string>{"Value does not match the type"});
    EXPECT_TRUE(rig.Sent().empty());
}

TEST(OscEngine, ToggleQueriesThenSendsTheNextValueWrapped) {
    struct Case {
        const char* line;
        int32_t answer;
        int32_t sent;
    } cases[] = {
        {"/ch/01/mix/on ,t", 0, 1},
        {"/ch/01/mix/on ,t", 1, 0},
        {"/ch/01/mix/on ,t 0 0", 0, 0},
        {"/ch/01/config/color ,t 15", 15, 0},
        {"/ch/01/config/color ,t 15", 7, 8},
        {"/ch/01/config/color ,t 2 7", 7, 2},
        // No step overflows.
        {"/a ,t -2147483648 2147483647", kMax, kMin},
        {"/a ,t -2147483648 2147483647", 41, 42},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerInt(NthWord(1, c.line), c.answer);
        rig.Run(c.line);
        ExpectDatagrams(rig.Sent(2), {OscBareQuery(NthWord(1, c.line)), OscInt(NthWord(1, c.line), c.sent)}, c.line);
        EXPECT_TRUE(rig.Output().empty()) << c.line;
    }
}

// The current value is checked against the step's range: a value outside it is no value of the
// parameter, and nothing is written (a wrap from it would write one nobody chose).
TEST(OscEngine, AStepFromAValueOutsideItsRangeWritesNothing) {
    struct Case {
        const char* line;
        int32_t answer;
        const char* error;
    } cases[] = {
        {"/ch/01/mix/on ,t", -7, "Error: The console's value -7 for /ch/01/mix/on is outside 0..1"},
        {"/ch/01/mix/on ,t", 5, "Error: The console's value 5 for /ch/01/mix/on is outside 0..1"},
        {"/ch/01/mix/on ,t", kMax, "Error: The console's value 2147483647 for /ch/01/mix/on is outside 0..1"},
        {"/ch/01/mix/on ,t", kMin, "Error: The console's value -2147483648 for /ch/01/mix/on is outside 0..1"},
        {"/ch/01/config/color ,t 2 7", 1, "Error: The console's value 1 for /ch/01/config/color is outside 2..7"},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerInt(NthWord(1, c.line), c.answer);
        rig.Run(c.line);
        ExpectDatagrams(rig.Sent(1), {OscBareQuery(NthWord(1, c.line))}, c.line);
        EXPECT_EQ(rig.Output(), (std::vector<std::string>{c.error})) << c.line;
    }
    // A range whose top is below its bottom holds no value: nothing is asked or sent.
    TestRig rig;
    rig.Run("/ch/01/mix/on ,t 3 2");
    EXPECT_TRUE(rig.Sent().empty());
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Incorrect value"}));
}

TEST(OscEngine, StepsDownWrapWithinTheRange) {
    struct Case {
        int32_t current, low, high, next;
    } cases[] = {
        {1, 0, 1, 0}, {0, 0, 1, 1}, {-7, 0, 1, 0}, {9, 0, 1, 0}, {kMin, kMin, 5, 5}, {3, 7, 2, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapStep(c.current, false, c.low, c.high), c.next) << c.current;
}

// Every relative type reads the current value first; without an answer nothing is written.
TEST(OscEngine, RelativeTypesWriteNothingWithoutAnAnswer) {
    struct Case {
        const char* line;
        const char* address;
    } cases[] = {
        {"/ch/01/mix/on ,t", "/ch/01/mix/on"},
        {"/ch/01/mix/on ,t 0 0", "/ch/01/mix/on"},
        {"/ch/01/mix/fader ,p 10", "/ch/01/mix/fader"},
        {"/ch/01/mix/fader ,d 3", "/ch/01/mix/fader"},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.line);
        ExpectDatagrams(rig.Sent(1), {OscBareQuery(c.address)}, c.line);
        EXPECT_EQ(rig.Output(),
                  (std::vector<std::string>{std::string("Error: No answer from the console for ") + c.address}))
            << c.line;
    }
}

// An answer counts only when it is of the kind asked for: an integer for a step, a finite float for
// a fader; anything else is no answer.
TEST(OscEngine, AnswersOfTheWrongKindOrNotFiniteAreNoAnswer) {
    struct Case {
        const char* line;
        std::string answer;
    } cases[] = {
        {"/ch/01/mix/fader ,d 3", OscFloat("/ch/01/mix/fader", std::numeric_limits<float>::quiet_NaN())},
        {"/ch/01/mix/fader ,p 10", OscFloat("/ch/01/mix/fader", std::numeric_limits<float>::quiet_NaN())},
        {"/ch/01/mix/fader ,d 3", OscFloat("/ch/01/mix/fader", std::numeric_limits<float>::infinity())},
        {"/ch/01/mix/fader ,p -10", OscFloat("/ch/01/mix/fader", -std::numeric_limits<float>::infinity())},
        {"/ch/01/mix/fader ,d 3", OscInt("/ch/01/mix/fader", 1)},
        {"/ch/01/mix/on ,t", OscFloat("/ch/01/mix/on", 1.0f)},
        {"/ch/01/mix/on ,t", OscStr("/ch/01/mix/on", "1")},
        {"/ch/01/mix/on ,t", OscString("/ch/01/mix/on")},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerRaw(NthWord(1, c.line), c.answer);
        rig.Run(c.line);
        ExpectDatagrams(rig.Sent(1), {OscBareQuery(NthWord(1, c.line))}, c.line + (" <- " + OscText(c.answer)));
        EXPECT_EQ(rig.Output().size(), 1u) << c.line;
    }
}

TEST(OscEngine, PercentChangeWorksFromTheAnsweredValue) {
    TestRig answered;
    answered.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    answered.Run("/ch/01/mix/fader ,p 10");
    ExpectDatagrams(answered.Sent(2),
                    {OscBareQuery("/ch/01/mix/fader"), OscFloat("/ch/01/mix/fader", 0.5f + 0.5f * 0.1f)}, "p 10");

    TestRig clamped;
    clamped.Mixer.AnswerFloat("/ch/01/mix/fader", 0.8f);
    clamped.Run("/ch/01/mix/fader ,p 0.5");
    ExpectDatagrams(clamped.Sent(2), {OscBareQuery("/ch/01/mix/fader"), OscFloat("/ch/01/mix/fader", 1.0f)}, "p 0.5");

    // An answered 0.0 has nothing to scale: the bare query goes out again and no value.
    TestRig zero;
    zero.Mixer.AnswerFloat("/ch/01/mix/fader", 0.0f);
    zero.Run("/ch/01/mix/fader ,p 10");
    ExpectDatagrams(zero.Sent(2), {OscBareQuery("/ch/01/mix/fader"), OscBareQuery("/ch/01/mix/fader")}, "p of 0");
    EXPECT_TRUE(zero.Output().empty());
}

TEST(OscEngine, DbStepMovesTheFaderAlongTheFaderLaw) {
    struct Case {
        float answer;
        const char* step;
        float sent;
    } cases[] = {
        {0.5f, "10", 0.75f},                              // -10 dB + 10 dB = 0 dB
        {0.75f, "20", 1.0f},                              // limited to +10 dB
        {0.0f, "5", (-85.0f + 90.0f) / 3000.0f * 6.25f},  // -90 dB + 5 stays in the bottom segment
        {0.5f, "-200", 0.0f},                             // limited to -90 dB
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerFloat("/ch/01/mix/fader", c.answer);
        rig.Run(std::string("/ch/01/mix/fader ,d ") + c.step);
        ExpectDatagrams(rig.Sent(2), {OscBareQuery("/ch/01/mix/fader"), OscFloat("/ch/01/mix/fader", c.sent)}, c.step);
    }
}

// An answer that comes after the wait belongs to nobody: the step it was asked for writes nothing,
// and the next query does not take it for its own answer.
TEST(OscEngine, AnAnswerAfterTheWaitIsNotTaken) {
    TestRig rig;
    rig.Link.ReplyTimeoutMs = 20;
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    rig.Mixer.DelayAnswers(150);
    rig.Run("/ch/01/mix/fader ,d 3");
    ExpectDatagrams(rig.Sent(1), {OscBareQuery("/ch/01/mix/fader")}, "late answer");
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Error: No answer from the console for /ch/01/mix/fader"}));

    // The late 0.5 now waits on the socket; the console now answers 0.75 at once.
    rig.Fake.Sleep.SleepMs(200);
    rig.Mixer.DelayAnswers(0);
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    rig.ClearSent();
    rig.State.OutputList.clear();
    rig.Link.ReplyTimeoutMs = 100;
    rig.Run("/ch/01/mix/fader ,d 10");
    ExpectDatagrams(rig.Sent(2), {OscBareQuery("/ch/01/mix/fader"), OscFloat("/ch/01/mix/fader", 1.0f)},
                    "answer after a late one");
    EXPECT_TRUE(rig.Output().empty());
}

// Only the console the link talks to answers: the same answer from another port steers nothing.
TEST(OscEngine, AnswersFromAnotherPortAreIgnored) {
    TestRig rig;
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    rig.Mixer.AnswerFromAnotherPort(true);
    rig.Run("/ch/01/mix/fader ,d 3");
    ExpectDatagrams(rig.Sent(1), {OscBareQuery("/ch/01/mix/fader")}, "foreign port");
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Error: No answer from the console for /ch/01/mix/fader"}));

    TestRig query;
    query.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    query.Mixer.AnswerFromAnotherPort(true);
    EXPECT_EQ(QueryLine(query.State, "/ch/01/mix/fader"), "");
    EXPECT_FALSE(query.State.Reply.Answered);
}

// A NUL in a text line (a tidbit file's bytes) would end the address or a string early and shift
// every byte after it: such a line is not a message.
TEST(OscEngine, ALineHoldingANulIsNotSent) {
    for (const std::string& line :
         {std::string("/a\0b ,i 1", 9), std::string("/a ,s x\0y", 9), std::string("/a ,si x\0 1", 11)}) {
        TestRig rig;
        rig.Run(line);
        EXPECT_EQ(rig.Output(), std::vector<std::string>{"Value does not match the type"});
        rig.Run("/end");
        const auto sent = rig.Sent(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Hex(sent[0]), Hex(OscString("/end") + OscString(",")));
    }
}

TEST(OscEngine, SeveralArgumentErrorsAreReportedAndTheBareQueryIsSent) {
    TestRig missing;
    missing.Run("/a ,ii 1");
    EXPECT_EQ(missing.Output(), (std::vector<std::string>{"Error: One of the values seems to be missing"}));
    auto sent = missing.Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    // A type tag that promises two integers while the message holds one is no OSC message.
    EXPECT_EQ(Hex(sent[0]), Hex(OscBareQuery("/a")));

    TestRig mismatch;
    mismatch.Run("/a ,if x 0.5");
    EXPECT_EQ(mismatch.Output(), (std::vector<std::string>{"Error: One of the values do not match one of the types"}));
    sent = mismatch.Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscBareQuery("/a")));

    // Letters of OSC types whose bytes a text line cannot give (a 64-bit integer, a blob, a
    // character ...) are a mismatch too; letters that carry no data stay in the tag.
    for (const char* line : {"/a ,sh x 5", "/a ,ic 1 x", "/a ,bi x 1"}) {
        TestRig other;
        other.Run(line);
        EXPECT_EQ(other.Output(), (std::vector<std::string>{"Error: One of the values do not match one of the types"}));
        sent = other.Sent(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Hex(sent[0]), Hex(OscBareQuery("/a"))) << line;
    }
    TestRig noData;
    noData.Run("/a ,iT 1 x");
    sent = noData.Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscString("/a") + OscString(",iT") + Bytes({0, 0, 0, 1})));
}

// The console cannot read a value beyond the float range: a number too large for a float, or a
// value computed beyond the range (a scale of zero width), is an incorrect value.
TEST(OscEngine, NoNonFiniteFloatGoesOut) {
    struct Case {
        const char* line;
        std::string sent;  // empty: nothing
        const char* error;
    } cases[] = {
        {"/a ,f 1e39", "", "Incorrect value"},
        {"/a ,f -1e39", "", "Incorrect value"},
        {"/a ,l 5 0 0", "", "Incorrect value"},
        {"/a ,l 1e38 -3e38 3e38", "", "Incorrect value"},
        {"/a ,ff 1 1e39", OscBareQuery("/a"), "Error: One of the values do not match one of the types"},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.line);
        rig.Run("/end");
        auto sent = rig.Sent(c.sent.empty() ? 1 : 2);
        std::vector<std::string> expected;
        if (!c.sent.empty()) expected.push_back(Hex(c.sent));
        expected.push_back(Hex(OscString("/end") + OscString(",")));
        std::vector<std::string> got;
        for (const auto& d : sent) got.push_back(Hex(d));
        EXPECT_EQ(got, expected) << c.line;
        // The "/end" marker is a typed query that nobody answers, and says so.
        std::vector<std::string> output;
        if (c.error) output.push_back(c.error);
        output.push_back("Error: No answer from the console for /end");
        EXPECT_EQ(rig.Output(), output) << c.line;
    }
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
    // No answer, no line: only the no-answer line says what happened.
    TestRig unanswered;
    EXPECT_EQ(QueryLine(unanswered.State, "/ch/01/mix/fader"), "");
    EXPECT_FALSE(unanswered.State.Reply.Answered);
    EXPECT_EQ(unanswered.Output(), std::vector<std::string>{NoAnswerLine("/ch/01/mix/fader")});
    EXPECT_EQ(QueryLine(unanswered.State, "/ch/01/mix/fader ,f x"), "");
    EXPECT_EQ(unanswered.Output().size(), 1u);  // a line that does not parse asks nothing

    TestRig answered;
    answered.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    answered.Mixer.AnswerString("/ch/01/config/name", "Kick Drum");
    EXPECT_EQ(QueryLine(answered.State, "/ch/01/mix/fader"), "/ch/01/mix/fader ,f 0.75");
    EXPECT_TRUE(answered.State.Reply.Answered);
    EXPECT_EQ(answered.State.Reply.Last.Float, 0.75f);
    EXPECT_EQ(QueryLine(answered.State, "/ch/01/config/name"), "/ch/01/config/name ,s \"Kick Drum\"");
    EXPECT_EQ(answered.State.Reply.Last.Value, "Kick Drum");
}

// Text taken from an answer keeps its bytes: a line holds every byte a text line carries inside
// its double quotes, and a string holding one it cannot carry (a line end, a double quote) gives no
// line: it is refused with the line that names the address and why.
TEST(OscEngine, AnswerTextIsOneLineThatReadsBackTheSame) {
    TestRig rig;
    rig.Mixer.AnswerString("/ch/01/config/name", "0.5\r\n/ch/05/mix/on ,i 0\r\n/-action/setscene ,i 99");
    rig.Mixer.AnswerString("/ch/02/config/name", std::string("Kick\tDrum\x7f\x1b[2J\xff"));
    rig.Mixer.AnswerString("/ch/03/config/name", "Say \"hi\"");
    rig.Mixer.AnswerString("/ch/04/config/name", "Kick\r");
    EXPECT_EQ(QueryLine(rig.State, "/ch/01/config/name"), "");
    EXPECT_EQ(rig.State.Reply.Last.Value, "0.5\r\n/ch/05/mix/on ,i 0\r\n/-action/setscene ,i 99");
    EXPECT_EQ(QueryLine(rig.State, "/ch/02/config/name"), "/ch/02/config/name ,s Kick\tDrum\x7f\x1b[2J\xff");
    EXPECT_EQ(QueryLine(rig.State, "/ch/03/config/name"), "");
    EXPECT_EQ(QueryLine(rig.State, "/ch/04/config/name"), "");
    EXPECT_EQ(rig.Output(),
              (std::vector<std::string>{
                  "Error: The answer for /ch/01/config/name holds a line feed; the line is left out",
                  "Error: The answer for /ch/03/config/name holds a double quote; the line is left out",
                  "Error: The answer for /ch/04/config/name holds a carriage return; the line is left out"}));
    EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 3);
}

TEST(OscEngine, OnlyTheAnswerToTheQueryFillsTheSlot) {
    TestRig rig;
    rig.Mixer.AnswerRaw("/ch/01/mix/fader", OscFloat("/ch/02/mix/fader", 0.25f));
    EXPECT_EQ(QueryLine(rig.State, "/ch/01/mix/fader"), "");
    EXPECT_FALSE(rig.State.Reply.Answered);
    EXPECT_EQ(rig.State.Reply.Last.Float, 0.0f);
}

TEST(OscEngine, TheNodeCommandWaitsForItsAnswer) {
    TestRig rig;
    // The console answers the node command under the address "node", without the slash.
    rig.Mixer.AnswerEveryMessage("/node", OscStr("node", "/ch/01/mix ON -10.0 ON +0 OFF -oo"));
    ASSERT_TRUE(ParseOscText(rig.Message, "/node ,s ch/01/mix"));
    SendOscMessage(rig.State, rig.Message);
    EXPECT_TRUE(rig.State.Reply.Answered);
    EXPECT_EQ(rig.State.Reply.Last.Value, "/ch/01/mix ON -10.0 ON +0 OFF -oo");
}

TEST(OscEngine, TheUsersQueriesShowTheirAnswers) {
    TestRig rig;
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    rig.Mixer.AnswerEveryMessage("/node", OscStr("node", "/ch/01/mix ON -10.0"));
    struct Case {
        const char* line;
        std::vector<std::string> output;
    } cases[] = {
        {"/ch/01/mix/fader", {"/ch/01/mix/fader ,f 0.75"}},
        {"/ch/01/mix/fader ,s", {"/ch/01/mix/fader ,f 0.75"}},  // a string type without a value asks
        {"node ,s ch/01/mix", {"node ,s \"/ch/01/mix ON -10.0\""}},
        // One line per message of a range, in order; an unanswered one says so.
        {"/ch/##/mix/fader 1-2",
         {"/ch/01/mix/fader ,f 0.75", "Error: No answer from the console for /ch/02/mix/fader"}},
        // Messages with values show nothing, whatever the console sends back.
        {"/ch/01/mix/fader ,f 0.5", {}},
    };
    for (const auto& c : cases) {
        rig.State.OutputList.clear();
        SendOscLine(rig.State, c.line, Answers::Shown);
        EXPECT_EQ(rig.Output(), c.output) << c.line;
    }
    // The same queries sent for the program's own use show nothing.
    rig.State.OutputList.clear();
    SendOscLine(rig.State, "/ch/##/mix/fader 1-2");
    EXPECT_EQ(rig.Output(), std::vector<std::string>{});
    EXPECT_GT(rig.State.Outcomes.Count(Outcome::Unanswered), 0);  // from the range above
}

TEST(OscEngine, SeveralAnswersToOneQueryEachGiveTheirLineInOrder) {
    // The console answers with all three at once: they all wait by the time the first is read.
    FakeServices fake;
    MemoryLink link{fake};
    SharedState state(fake.services, link);
    InitializeOscTxRx(state);
    link.Connect(MemoryMixer::Address, link.Mixer.Port());
    link.Mixer.AnswerAnyMessage(
        {OscStr("node", "/ch/01/mix ON"), OscInt("/ch/01/mix/on", 1), OscStr("node", "/ch/01/mix/01 ON")});
    SendOscLine(state, "/node ,s ch/01/mix", Answers::Shown);
    EXPECT_EQ(state.OutputList,
              (std::vector<std::string>{"node ,s \"/ch/01/mix ON\"", "node ,s \"/ch/01/mix/01 ON\""}));
}

TEST(OscEngine, AnAnswerThatAlreadyArrivedIsTakenAfterAnyMessage) {
    TestRig rig;
    rig.Mixer.AnswerEveryMessage("/ch/01/mix/on", OscInt("/ch/01/mix/on", 1));
    rig.State.SendDelay = 0;
    rig.Run("/ch/01/mix/on ,i 1");
    rig.Sent(1);  // the console has answered by now
    // The next send's pass takes what arrived when it matches the address of that send.
    rig.Run("/ch/01/mix/on ,i 1");
    EXPECT_EQ(rig.State.Reply.Last.Address, "/ch/01/mix/on");
    EXPECT_EQ(rig.State.Reply.Last.Int, 1);
    rig.State.Reply.Last = AnswerValue{};
    rig.Run("/ch/02/mix/on ,i 0");
    EXPECT_EQ(rig.State.Reply.Last.Address, "");  // an answer for another address is not taken
}

TEST(OscEngine, SetParameterBitChangesOneBitOfTheAnsweredValue) {
    struct Case {
        Verb action;
        int mode;
        int answer;
        int bit;
        int result;
    } cases[] = {
        {Verb::Toggle, 0, 0b101, 1, 0b111},
        {Verb::Toggle, 0, 0b101, 0, 0b100},
        {Verb::Increase, 0, 0, 3, 8},
        {Verb::Decrease, 0, 8, 3, 0},
        {Verb::Set, 0, 0b111, 1, 0b101},
        {Verb::Set, 1, 0, 4, 16},
        {Verb::Set, 2, 6, 1, 6},
        {Verb::Get, 1, 6, 0, 6},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerInt("/-prefs/bits", c.answer);
        EXPECT_EQ(SetParameterBit(rig.State, "/-prefs/bits", c.action, static_cast<uint8_t>(c.bit), c.mode, 8),
                  c.result)
            << VerbWord(c.action) << c.mode;
    }
}

// A mask answer outside the mask's bits is no state of it: nothing comes back, and the line says why.
TEST(OscEngine, SetParameterBitTakesOnlyAnAnswerInsideTheMask) {
    struct Case {
        int bits;
        int answer;
        std::optional<int32_t> result;
    } cases[] = {
        {7, 127, 126}, {7, 128, std::nullopt}, {7, -1, std::nullopt}, {14, 0x3FFF, 0x3FFE}, {14, 0x4000, std::nullopt},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerInt("/-prefs/bits", c.answer);
        EXPECT_EQ(SetParameterBit(rig.State, "/-prefs/bits", Verb::Toggle, 0, 0, c.bits), c.result)
            << c.bits << " " << c.answer;
        const std::vector<std::string> lines =
            c.result ? std::vector<std::string>{}
                     : std::vector<std::string>{OutsideRangeLine("/-prefs/bits", c.answer, MaskRange(c.bits))};
        EXPECT_EQ(rig.Output(), lines);
        EXPECT_EQ(rig.State.Outcomes.AllDone(), c.result.has_value());
    }
}

}  // namespace
}  // namespace qn::test
