// The value encoders as the console sees them: each case runs the handler prologue and one encoder
// for a verb, sends the pending message and compares every datagram that left, byte for byte,
// with the console answering the query of increase, decrease and mask-bit updates or staying silent.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "helpers/errors.h"
#include "helpers/scales.h"
#include "osc/engine.h"
#include "parameters/value_encoders.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

// Runs the prologue for the verb, then the encoder, then sends what it left (as the caller does
// when MessageReady is set). Returns the datagrams the console received, waiting for at least
// `expected` of them (the fake console records them on its own thread).
std::vector<std::string> Encode(TestRig& rig, Verb verb, const std::function<void(SharedState&)>& encoder,
                                size_t expected = 0) {
    ClearMessageText(rig.Message);
    ClearReplyText(rig.State);
    rig.Message.Action = verb;
    RunHandlerPrologue(rig.Message);
    encoder(rig.State);
    if (rig.Message.MessageReady) SendOscMessage(rig.State, rig.Message);
    return rig.Sent(expected);
}

TEST(HandlerPrologue, TypeTagsByVerb) {
    struct Case {
        Verb verb;
        const char* types;
        StepKind step;
    } cases[] = {{Verb::Toggle, "", StepKind::WrapUp},   {Verb::Set, "i", StepKind::None},
                 {Verb::Store, "", StepKind::None},      {Verb::Increase, "", StepKind::WrapUp},
                 {Verb::Get, "", StepKind::None},        {Verb::Decrease, "", StepKind::WrapDown},
                 {Verb::Change, "kept", StepKind::None}, {Verb::None, "kept", StepKind::None}};
    for (const auto& c : cases) {
        TestRig rig;
        rig.Message.Action = c.verb;
        rig.Message.Types = "kept";
        rig.Message.Address = "/old";
        rig.Message.Int = 9;
        rig.Message.MessageReady = false;
        RunHandlerPrologue(rig.Message);
        EXPECT_EQ(rig.Message.Types, c.types) << VerbWord(c.verb);
        EXPECT_EQ(rig.Message.Step.Kind, c.step) << VerbWord(c.verb);
        EXPECT_TRUE(rig.Message.MessageReady);
        EXPECT_EQ(rig.Message.Address, "");
        EXPECT_EQ(rig.Message.Int, 0);
    }
    TestRig rig;
    rig.Message.Action = Verb::Set;
    RunHandlerPrologue(rig.Message, "f");
    EXPECT_EQ(rig.Message.Types, "f");
}

// Linear, logarithmic and fader encoders: the verb, the value word, the answer in the reply slot
// (none: nobody answers) and the datagrams that follow.
struct NumberCase {
    const char* label;
    Verb verb;
    char kind;  // 'l' linear, 'g' logarithmic, 'f' fader
    float lo, hi;
    const char* word;
    std::optional<float> answer;
    std::vector<std::string> expected;
    bool noAnswer = false;  // the step found no value: the no-answer line is output
    bool refused = false;   // "Incorrect value" is output
    bool missing = false;   // the value is missing: its line is output
};

void RunNumberCases(const std::string& address, const std::vector<NumberCase>& cases) {
    for (const auto& c : cases) {
        TestRig rig;
        if (c.answer) rig.Mixer.AnswerFloat(address, *c.answer);
        const auto sent = Encode(
            rig, c.verb,
            [&](SharedState& s) {
                if (c.kind == 'l') SetLinearValue(s, rig.Message, c.lo, c.hi, c.word, address);
                if (c.kind == 'g') SetLogValue(s, rig.Message, c.lo, c.hi, c.word, address);
                if (c.kind == 'f') SetFaderValue(s, rig.Message, c.word, address);
            },
            c.expected.size());
        ExpectDatagrams(sent, c.expected, c.label);
        EXPECT_FALSE(std::isnan(rig.Message.Float)) << c.label;
        const std::vector<std::string> line = c.noAnswer  ? std::vector<std::string>{NoAnswerLine(address)}
                                              : c.refused ? std::vector<std::string>{"Incorrect value"}
                                              : c.missing ? std::vector<std::string>{std::string(MissingValueLine)}
                                                          : std::vector<std::string>{};
        EXPECT_EQ(rig.Output(), line) << c.label;
    }
}

TEST(ValueEncoders, LinearRange) {
    const std::string a = "/ch/01/p";
    RunNumberCases(
        a,
        {
            {"pan 50", Verb::Set, 'l', -100, 100, "50", {}, {OscFloat(a, 0.75f)}},
            {"pan 250 is clamped to 100", Verb::Set, 'l', -100, 100, "250", {}, {OscFloat(a, 1.0f)}},
            {"pan -250 is clamped to -100", Verb::Set, 'l', -100, 100, "-250", {}, {OscFloat(a, 0.0f)}},
            // A word that gives no number sends nothing and says so; no word says the value is missing.
            {"a word that is no number is refused", Verb::Set, 'l', -100, 100, "left", {}, {}, false, true},
            {"no word is refused", Verb::Set, 'l', -100, 100, "", {}, {}, false, false, true},
            {"get is a query", Verb::Get, 'l', -100, 100, "50", {}, {OscQuery(a)}},
            {"store is a query", Verb::Store, 'l', -100, 100, "50", {}, {OscQuery(a)}},
            {"change is a query", Verb::Change, 'l', -100, 100, "50", {}, {OscQuery(a)}},
            {"toggle is refused", Verb::Toggle, 'l', -100, 100, "50", {}, {}, false, true},
            // Increase works from the console's answer: unanswered, nothing is written.
            {"increase unanswered", Verb::Increase, 'l', -100, 100, "10", {}, {OscQuery(a)}, true},
            {"increase from centre", Verb::Increase, 'l', -100, 100, "10", 0.5f, {OscQuery(a), OscFloat(a, 0.55f)}},
            {"decrease from centre", Verb::Decrease, 'l', -100, 100, "10", 0.5f, {OscQuery(a), OscFloat(a, 0.45f)}},
            // The result is kept within the range, not the step.
            {"increase past the top", Verb::Increase, 'l', -100, 100, "300", 0.5f, {OscQuery(a), OscFloat(a, 1.0f)}},
            {"decrease past the bottom", Verb::Decrease, 'l', -100, 100, "10", 0.0f, {OscQuery(a), OscFloat(a, 0.0f)}},
            {"threshold -80..0 moves by 3",
             Verb::Increase,
             'l',
             -80,
             0,
             "3",
             0.5f,
             {OscQuery(a), OscFloat(a, 43.0f / 80.0f)}},
            {"threshold -80..0 moves down by 3",
             Verb::Decrease,
             'l',
             -80,
             0,
             "3",
             0.5f,
             {OscQuery(a), OscFloat(a, 37.0f / 80.0f)}},
            {"increase by a word that is no number is refused",
             Verb::Increase,
             'l',
             -100,
             100,
             "up",
             0.5f,
             {},
             false,
             true},
            // A reply that is not a number is no answer: it never reaches the scale.
            {"garbage reply", Verb::Increase, 'l', -100, 100, "10", std::nanf(""), {OscQuery(a)}, true},
        });
}

TEST(ValueEncoders, LogarithmicRange) {
    const std::string a = "/ch/01/p";
    RunNumberCases(
        a,
        {
            // EQ quality runs downwards: 10 at 0.0, 0.3 at 1.0.
            {"quality 20 is clamped to 10", Verb::Set, 'g', 10, 0.3f, "20", {}, {OscFloat(a, 0.0f)}},
            {"quality 0.1 is clamped to 0.3", Verb::Set, 'g', 10, 0.3f, "0.1", {}, {OscFloat(a, 1.0f)}},
            {"frequency 20000", Verb::Set, 'g', 20, 20000, "20000", {}, {OscFloat(a, 1.0f)}},
            {"a frequency word that is no number is refused", Verb::Set, 'g', 20, 20000, "high", {}, {}, false, true},
            {"toggle is refused", Verb::Toggle, 'g', 20, 20000, "100", {}, {}, false, true},
            // From the low end a decrease below it stays there (no NaN).
            {"decrease from the bottom",
             Verb::Decrease,
             'g',
             20,
             20000,
             "1000",
             0.0f,
             {OscQuery(a), OscFloat(a, 0.0f)}},
            {"decrease unanswered", Verb::Decrease, 'g', 20, 20000, "1000", {}, {OscQuery(a)}, true},
            {"increase past the top", Verb::Increase, 'g', 20, 20000, "50000", 0.5f, {OscQuery(a), OscFloat(a, 1.0f)}},
            {"increase from the bottom",
             Verb::Increase,
             'g',
             20,
             20000,
             "80",
             0.0f,
             {OscQuery(a), OscFloat(a, LogToUnit(100.0f, 20.0f, 20000.0f))}},
        });

    struct Near {
        float lo, hi;
        const char* word;
        float unit;
    } near[] = {{10, 0.3f, "2", 0.45898f}, {20, 20000, "1000", 0.56632f}};
    for (const auto& c : near) {
        TestRig rig;
        Encode(rig, Verb::Set, [&](SharedState& s) { SetLogValue(s, rig.Message, c.lo, c.hi, c.word, "/a"); });
        EXPECT_EQ(rig.Message.Types, "f");
        EXPECT_NEAR(rig.Message.Float, c.unit, 1e-5) << c.word;
    }
}

TEST(ValueEncoders, FaderLaw) {
    const std::string a = "/ch/01/mix/fader";
    RunNumberCases(
        a, {
               {"-10 dB", Verb::Set, 'f', 0, 0, "-10", {}, {OscFloat(a, 0.5f)}},
               {"0 dB", Verb::Set, 'f', 0, 0, "0", {}, {OscFloat(a, 0.75f)}},
               {"-100 dB", Verb::Set, 'f', 0, 0, "-100", {}, {OscFloat(a, 0.0f)}},
               // A set is kept within -90..+10 dB: the law itself hands +12 dB through as 12.0.
               {"+11 dB is +10 dB", Verb::Set, 'f', 0, 0, "11", {}, {OscFloat(a, 1.0f)}},
               {"+20 dB is +10 dB", Verb::Set, 'f', 0, 0, "20", {}, {OscFloat(a, 1.0f)}},
               {"no word", Verb::Set, 'f', 0, 0, "", {}, {}, false, false, true},
               {"get", Verb::Get, 'f', 0, 0, "-10", {}, {OscQuery(a)}},
               {"toggle is refused", Verb::Toggle, 'f', 0, 0, "-10", {}, {}, false, true},
               {"decrease 6 from -10 dB",
                Verb::Decrease,
                'f',
                0,
                0,
                "6",
                0.5f,
                {OscQuery(a), OscFloat(a, DbToFader(-16.0f))}},
               {"increase from -90 dB",
                Verb::Increase,
                'f',
                0,
                0,
                "3",
                0.0f,
                {OscQuery(a), OscFloat(a, DbToFader(-87.0f))}},
               {"increase unanswered", Verb::Increase, 'f', 0, 0, "3", {}, {OscQuery(a)}, true},
               // A step never leaves -90..+10 dB.
               {"increase past +10 dB", Verb::Increase, 'f', 0, 0, "20", 0.75f, {OscQuery(a), OscFloat(a, 1.0f)}},
               {"decrease past -90 dB", Verb::Decrease, 'f', 0, 0, "20", 0.0f, {OscQuery(a), OscFloat(a, 0.0f)}},
           });
}

TEST(ValueEncoders, IntegerStep) {
    const std::string a = "/a/int";
    struct Case {
        Verb verb;
        int32_t step;
        std::optional<int32_t> answer;
        std::vector<std::string> expected;
    } cases[] = {
        {Verb::Set, 3, {}, {OscInt(a, 3)}},
        {Verb::Increase, 2, 5, {OscQuery(a), OscInt(a, 7)}},
        {Verb::Decrease, 2, 5, {OscQuery(a), OscInt(a, 3)}},
        {Verb::Decrease, 2, 0, {OscQuery(a), OscInt(a, -2)}},
        {Verb::Decrease, 2, {}, {OscQuery(a)}},
        // The sum is kept within 32 bits.
        {Verb::Increase, 2147483647, 5, {OscQuery(a), OscInt(a, 2147483647)}},
        {Verb::Get, 3, {}, {OscQuery(a)}},
        {Verb::Toggle, 3, {}, {}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        if (c.answer) rig.Mixer.AnswerInt(a, *c.answer);
        ExpectDatagrams(
            Encode(
                rig, c.verb, [&](SharedState& s) { SetIntValue(s, rig.Message, c.step, a); }, c.expected.size()),
            c.expected, std::string(VerbWord(c.verb)) + " " + std::to_string(c.step));
    }
}

TEST(ValueEncoders, Switch) {
    const std::string a = "/ch/01/mix/on";
    constexpr SwitchSense kPlain = SwitchSense::Plain, kInverted = SwitchSense::Inverted;
    struct Case {
        Verb verb;
        SwitchSense sense;
        const char* word;
        std::vector<std::string> expected;
        bool setsSense;  // false: MuteSense keeps what it held
        std::optional<int32_t> answer = std::nullopt;
    } cases[] = {
        {Verb::Set, kInverted, "on", {OscInt(a, 0)}, true},
        {Verb::Set, kInverted, "off", {OscInt(a, 1)}, true},
        {Verb::Set, kInverted, "", {OscInt(a, 0)}, true},
        {Verb::Set, kPlain, "on", {OscInt(a, 1)}, true},
        {Verb::Set, kPlain, "off", {OscInt(a, 0)}, true},
        {Verb::Set, kPlain, "", {OscInt(a, 1)}, true},
        // Switch words are compared lower-cased.
        {Verb::Set, kInverted, "OFF", {OscInt(a, 1)}, true},
        {Verb::Set, kPlain, "On", {OscInt(a, 1)}, true},
        // Any other word names neither state: nothing is sent (0 would switch off, or unmute).
        {Verb::Set, kPlain, "maybe", {}, false},
        {Verb::Set, kInverted, "maybe", {}, false},
        {Verb::Get, kPlain, "on", {OscQuery(a)}, true},
        {Verb::Store, kInverted, "on", {OscQuery(a)}, true},
        // Toggle, increase and decrease step within 0..1 through the engine: bare query, then i.
        {Verb::Toggle, kPlain, "", {OscBareQuery(a), OscInt(a, 1)}, true, 0},
        {Verb::Toggle, kPlain, "", {OscBareQuery(a), OscInt(a, 0)}, true, 1},
        {Verb::Increase, kInverted, "", {OscBareQuery(a), OscInt(a, 1)}, true, 0},
        {Verb::Decrease, kInverted, "", {OscBareQuery(a), OscInt(a, 1)}, true, 0},
        // Unanswered, the step writes nothing.
        {Verb::Toggle, kPlain, "", {OscBareQuery(a)}, true},
        {Verb::Decrease, kInverted, "", {OscBareQuery(a)}, true},
    };
    for (const auto& c : cases) {
        TestRig rig;
        const SwitchSense other = c.sense == kPlain ? kInverted : kPlain;
        rig.State.Context.MuteSense = other;
        // A toggle right after an enumeration that left the wrap range at 0..15 still moves 0..1.
        rig.Message.Step.WrapMin = 0;
        rig.Message.Step.WrapMax = 15;
        if (c.answer) rig.Mixer.AnswerInt(a, *c.answer);
        const std::string label =
            std::string(VerbWord(c.verb)) + (c.sense == kPlain ? " plain" : " inverted") + " '" + c.word + "'";
        ExpectDatagrams(Encode(
                            rig, c.verb, [&](SharedState& s) { SetSwitchValue(s, rig.Message, c.sense, c.word, a); },
                            c.expected.size()),
                        c.expected, label);
        EXPECT_EQ(rig.State.Context.MuteSense, c.setsSense ? c.sense : other) << label;
    }
}

TEST(ValueEncoders, MaskBit) {
    const std::string a = "/ch/01/grp/dca";
    struct Case {
        Verb verb;
        const char* word;
        const char* bit;
        std::optional<int32_t> answer;
        std::vector<std::string> expected;
    } cases[] = {
        // Answer 5: bits 1 and 3 set, counting from 1.
        {Verb::Set, "on", "3", 5, {OscQuery(a), OscInt(a, 5)}},
        {Verb::Set, "off", "3", 5, {OscQuery(a), OscInt(a, 1)}},
        {Verb::Set, "OFF", "3", 5, {OscQuery(a), OscInt(a, 1)}},
        {Verb::Set, "", "3", 5, {OscQuery(a), OscInt(a, 5)}},
        {Verb::Toggle, "", "3", 5, {OscQuery(a), OscInt(a, 1)}},
        {Verb::Set, "on", "2", 5, {OscQuery(a), OscInt(a, 7)}},
        {Verb::Toggle, "", "2", 5, {OscQuery(a), OscInt(a, 7)}},
        {Verb::Set, "on", "3", 0, {OscQuery(a), OscInt(a, 4)}},
        // Unanswered, the mask is not rebuilt from nothing: the strip's other DCAs stay.
        {Verb::Set, "on", "3", {}, {OscQuery(a)}},
        {Verb::Toggle, "", "3", {}, {OscQuery(a)}},
        // Bits above 8 are read where they are: a toggle clears a set bit 12.
        {Verb::Toggle, "", "12", 0x800 | 1, {OscQuery(a), OscInt(a, 1)}},
        {Verb::Set, "on", "32", 0, {OscQuery(a), OscInt(a, INT32_MIN)}},
        {Verb::Toggle, "", "32", -1, {OscQuery(a), OscInt(a, INT32_MAX)}},
        {Verb::Get, "on", "3", 5, {OscQuery(a)}},
        {Verb::Store, "on", "x", 5, {OscQuery(a)}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        if (c.answer) rig.Mixer.AnswerInt(a, *c.answer);
        const std::string label = std::string(VerbWord(c.verb)) + " '" + c.word + "' bit " + c.bit;
        ExpectDatagrams(
            Encode(
                rig, c.verb, [&](SharedState& s) { SetMaskBitValue(s, rig.Message, c.word, c.bit, a, kWidestMask); },
                c.expected.size()),
            c.expected, label);
        const bool unanswered = !c.answer && (c.verb == Verb::Set || c.verb == Verb::Toggle);
        EXPECT_EQ(rig.Output(), unanswered ? std::vector<std::string>{NoAnswerLine(a)} : std::vector<std::string>{})
            << label;
    }
}

// A mask is written back only from an answer inside its bits, and a set's word says on or off.
TEST(ValueEncoders, MaskBitWithinItsBitsAndWords) {
    const std::string a = "/ch/01/grp/dca";
    const std::string outside = "Error: The console's value ";
    struct Case {
        Verb verb;
        const char* word;
        int32_t bits;
        int32_t answer;
        std::vector<std::string> expected;
        std::vector<std::string> output;
    } cases[] = {
        {Verb::Set, "on", 8, 255, {OscQuery(a), OscInt(a, 255)}, {}},
        {Verb::Set, "on", 8, 0, {OscQuery(a), OscInt(a, 4)}, {}},
        {Verb::Set, "on", 8, 256, {OscQuery(a)}, {outside + "256 for " + a + " is outside 0..255"}},
        {Verb::Set, "on", 8, -1, {OscQuery(a)}, {outside + "-1 for " + a + " is outside 0..255"}},
        {Verb::Toggle, "", 8, 300, {OscQuery(a)}, {outside + "300 for " + a + " is outside 0..255"}},
        {Verb::Toggle, "", 4, 16, {OscQuery(a)}, {outside + "16 for " + a + " is outside 0..15"}},
        {Verb::Toggle, "", 4, 15, {OscQuery(a), OscInt(a, 11)}, {}},
        // A bit past the mask's width names nothing in it.
        {Verb::Set, "on", 4, 0, {}, {"Incorrect value"}},
        {Verb::Set, "ON", 8, 0, {OscQuery(a), OscInt(a, 4)}, {}},
        {Verb::Set, "maybe", 8, 0, {}, {"Incorrect value"}},
        {Verb::Set, "offline", 8, 4, {}, {"Incorrect value"}},
        // A toggle's word does not count.
        {Verb::Toggle, "maybe", 8, 4, {OscQuery(a), OscInt(a, 0)}, {}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerInt(a, c.answer);
        const std::string label =
            std::string(VerbWord(c.verb)) + " '" + c.word + "' " + std::to_string(c.bits) + " bits";
        // Bit 3, except where the mask is too narrow for it.
        const std::string bit = c.bits == 4 && c.expected.empty() ? "5" : "3";
        ExpectDatagrams(Encode(
                            rig, c.verb, [&](SharedState& s) { SetMaskBitValue(s, rig.Message, c.word, bit, a, c.bits); },
                            c.expected.size()),
                        c.expected, label);
        EXPECT_EQ(rig.Output(), c.output) << label;
        EXPECT_EQ(rig.State.Outcomes.AllDone(), c.output.empty()) << label;
    }
}

TEST(ValueEncoders, MaskBitNumberOutsideTheMaskIsRefused) {
    for (const char* bit : {"0", "33", "-1"}) {
        for (const Verb verb : {Verb::Set, Verb::Toggle}) {
            TestRig rig;
            Encode(rig, verb,
                   [&](SharedState& s) { SetMaskBitValue(s, rig.Message, "on", bit, "/ch/01/grp/dca", kWidestMask); });
            EXPECT_TRUE(rig.Sent().empty()) << VerbWord(verb) << " bit " << bit;
            EXPECT_FALSE(rig.Message.MessageReady);
            EXPECT_EQ(rig.Output(), std::vector<std::string>{"Incorrect value"});
        }
    }
}

TEST(ValueEncoders, MaskBitNumberThatIsNoIntegerEndsTheCommand) {
    TestRig rig;
    rig.Message.Action = Verb::Set;
    RunHandlerPrologue(rig.Message);
    try {
        SetMaskBitValue(rig.State, rig.Message, "on", "x", "/ch/01/grp/dca", kWidestMask);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "\"x\" is an invalid integer");
    }
    EXPECT_TRUE(rig.Sent().empty());
}

// A number no float holds ("1e40" reads as infinity) never goes on the wire, whichever encoder
// reads it: the line "Incorrect value" says why nothing was sent.
TEST(ValueEncoders, NoNaNOrInfinityGoesOnTheWire) {
    struct Case {
        const char* line;
        std::vector<std::string> expected;
        std::vector<std::string> output;
        int32_t fxType = -1;  // the answer to the slot's type query, when the line is an FX command
    };
    const std::vector<std::string> refused{"Incorrect value"};
    const Case cases[] = {
        {"set chan 1 pan 1e40", {}, refused},
        {"set chan 1 gate release 1e40", {}, refused},
        {"increase chan 1 gate thr -1e40", {}, refused},
        {"set chan 1 fader 1e40", {}, refused},
        {"decrease chan 1 fader 1e40", {}, refused},
        {"set chan 1 sends 1-2 fade 1e40", {}, refused},
        {"set routing output 1 delay 1e40", {}, refused},
        {"increase routing output 1 delay 1e40", {}, refused},
        {"set usb left 1e40", {}, refused},
        {"set fx 1 wave 1e40", {OscQuery("/fx/1/type")}, refused, 13},
        {"set fx 1 decay 1e40", {OscQuery("/fx/1/type")}, refused, 0},
        {"set fx 5 a 1k 1e40", {OscQuery("/fx/5/type")}, refused, 0},
        {"/ch/01/mix/fader ,f 1e40", {}, refused},
        // A range whose ends are equal gives no position.
        {"/ch/01/mix/fader ,l 1 2 2", {}, refused},
        {"/a ,ff 1 1e40", {OscBareQuery("/a")}, {"Error: One of the values do not match one of the types"}},
        // Only a set or a step reads the number: a get takes no value, so the word is refused as one past it.
        {"get chan 1 pan 1e40", {}, {"Error: \"1e40\" comes after the value: a parameter takes no more words"}},
    };
    for (const Case& c : cases) {
        TestRig rig("X32");
        if (c.fxType >= 0) {
            rig.Mixer.AnswerInt("/fx/" + std::string(1, c.line[7]) + "/type", c.fxType);
        }
        rig.Run(c.line);
        ExpectDatagrams(rig.Sent(c.expected.size()), c.expected, c.line);
        EXPECT_EQ(rig.Output(), c.output) << c.line;
    }
}

}  // namespace
}  // namespace qn::test
