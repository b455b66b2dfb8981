// Gain compensation ('reset'): a capture buffer against the console's current values, and the
// related parameter of each channel moved by the difference in dB.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "language/verb_dispatcher.h"
#include "osc/engine.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

// One datagram: its address, and the float it carries when it is a set.
struct Message {
    std::string Address;
    bool IsSet = false;
    float Value = 0;
};

std::vector<Message> Messages(TestRig& rig) {
    std::vector<Message> out;
    for (const std::string& bytes : rig.Sent()) {
        DecodedMessage m;
        EXPECT_TRUE(DecodeOscMessage(bytes, m));
        out.push_back({m.Address, m.HasFloat, m.FirstFloat});
    }
    return out;
}

struct Expected {
    std::string Address;
    std::optional<float> Set;  // nullopt: a query
};

void ExpectMessages(TestRig& rig, const std::vector<Expected>& expected, const std::string& what) {
    const std::vector<Message> sent = Messages(rig);
    ASSERT_EQ(sent.size(), expected.size()) << what;
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].Address, expected[i].Address) << what << " message " << i;
        EXPECT_EQ(sent[i].IsSet, expected[i].Set.has_value()) << what << " message " << i;
        if (expected[i].Set) {
            EXPECT_NEAR(sent[i].Value, *expected[i].Set, 1e-5) << what << " message " << i;
        }
    }
}

struct Case {
    const char* family;
    std::vector<std::string> buffer;  // buffer 1
    std::map<std::string, float> console;
    const char* sentence;
    std::vector<Expected> sent;
    std::vector<std::string> output = {};
};

void RunCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        TestRig rig(c.family);
        rig.State.CaptureBuffers[1] = c.buffer;
        for (const auto& [address, value] : c.console) rig.Mixer.AnswerFloat(address, value);
        rig.Run(c.sentence);
        ExpectMessages(rig, c.sent, std::string(c.sentence) + " on " + c.family);
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

// Input 1 of an X32 stored at 24 dB (0.5 on -12..60) and now at 31.2 dB (0.6): up by 7.2 dB.
const std::vector<std::string> HeadOne{"/headamp/000/gain ,f 0.5"};
const std::map<std::string, float> HeadOneNow{{"/headamp/000/gain", 0.6f},    {"/ch/01/gate/thr", 0.5f},  // -40 dB
                                              {"/ch/01/dyn/thr", 0.5f},                                   // -30 dB
                                              {"/ch/01/mix/fader", 0.75f},                                // 0 dB
                                              {"/ch/01/mix/13/level", 0.75f}, {"/ch/01/mix/14/level", 0.5f},
                                              {"/ch/01/mix/15/level", 0.75f}, {"/ch/01/mix/16/level", 0.75f},
                                              {"/ch/01/mix/05/level", 0.75f}};
const Expected HeadQuery{"/headamp/000/gain", {}};

TEST(GainCompensation, EachTargetWord) {
    RunCases({
        {"X32",
         HeadOne,
         HeadOneNow,
         "reset 1 gate",
         {HeadQuery, {"/ch/01/gate/thr", {}}, {"/ch/01/gate/thr", 0.59f}}},
        {"X32",
         HeadOne,
         HeadOneNow,
         "reset 1 igate",
         {HeadQuery, {"/ch/01/gate/thr", {}}, {"/ch/01/gate/thr", 0.41f}}},
        {"X32", HeadOne, HeadOneNow, "reset 1 comp", {HeadQuery, {"/ch/01/dyn/thr", {}}, {"/ch/01/dyn/thr", 0.62f}}},
        {"X32", HeadOne, HeadOneNow, "reset 1 icomp", {HeadQuery, {"/ch/01/dyn/thr", {}}, {"/ch/01/dyn/thr", 0.38f}}},
        {"X32", HeadOne, HeadOneNow, "reset 1 gain", {HeadQuery, HeadQuery, {"/headamp/000/gain", 0.7f}}},
        {"X32", HeadOne, HeadOneNow, "reset 1 igain", {HeadQuery, HeadQuery, {"/headamp/000/gain", 0.5f}}},
        // "fader" and "fade" are the same word; on the fader law 0 dB + 7.2 dB is 0.93, 0 dB - 7.2 dB 0.57.
        {"X32",
         HeadOne,
         HeadOneNow,
         "reset 1 fader",
         {HeadQuery, {"/ch/01/mix/fader", {}}, {"/ch/01/mix/fader", 0.93f}}},
        {"X32",
         HeadOne,
         HeadOneNow,
         "reset 1 fade",
         {HeadQuery, {"/ch/01/mix/fader", {}}, {"/ch/01/mix/fader", 0.93f}}},
        {"X32",
         HeadOne,
         HeadOneNow,
         "reset 1 ifad",
         {HeadQuery, {"/ch/01/mix/fader", {}}, {"/ch/01/mix/fader", 0.57f}}},
        {"X32",
         HeadOne,
         HeadOneNow,
         "reset 1 bus 5",
         {HeadQuery, {"/ch/01/mix/05/level", {}}, {"/ch/01/mix/05/level", 0.93f}}},
        {"X32",
         HeadOne,
         HeadOneNow,
         "reset 1 ibus 5",
         {HeadQuery, {"/ch/01/mix/05/level", {}}, {"/ch/01/mix/05/level", 0.57f}}},
        // Effect sends are buses 13 to 16 on X32; -10 dB + 7.2 dB on bus 14.
        {"X32",
         HeadOne,
         HeadOneNow,
         "reset 1 fx 1-4",
         {HeadQuery,
          {"/ch/01/mix/13/level", {}},
          {"/ch/01/mix/13/level", 0.93f},
          {"/ch/01/mix/14/level", {}},
          {"/ch/01/mix/14/level", 0.68f},
          {"/ch/01/mix/15/level", {}},
          {"/ch/01/mix/15/level", 0.93f},
          {"/ch/01/mix/16/level", {}},
          {"/ch/01/mix/16/level", 0.93f}}},
        {"X32",
         HeadOne,
         HeadOneNow,
         "reset 1 ifx 2",
         {HeadQuery, {"/ch/01/mix/14/level", {}}, {"/ch/01/mix/14/level", 0.41f}}},
    });
}

// The stored gains are read, but no word names what to move: nothing is done, and the sentence is
// refused for it.
TEST(GainCompensation, WordsThatNameNoTargetAskAndAreRefused) {
    const auto refused = [](const char* sentence) {
        return Case{"X32", HeadOne, HeadOneNow, sentence, {HeadQuery}, {NothingDoneLine(sentence)}};
    };
    RunCases({
        refused("reset 1 buses 1-4"),
        refused("reset 1 fxs 1-4"),
        refused("reset 1"),
        // Bus and effect sends need a range that begins with a digit; "4-1" holds no number.
        refused("reset 1 bus"),
        refused("reset 1 bus all"),
        refused("reset 1 fx 4-1"),
    });
}

TEST(GainCompensation, ChannelNumbersOfTheLines) {
    RunCases({
        // X-Air counts head amplifiers from 1, X32 from 0.
        {"X-Air",
         {"/headamp/03/gain ,f 0.5"},
         {{"/headamp/03/gain", 0.6f}},
         "reset 1 gain",
         {{"/headamp/03/gain", {}}, {"/headamp/03/gain", {}}, {"/headamp/03/gain", 0.7f}}},
        {"X-Air",
         {"/headamp/03/gain ,f 0.5"},
         {{"/headamp/03/gain", 0.6f}, {"/ch/03/gate/thr", 0.5f}},
         "reset 1 gate",
         {{"/headamp/03/gain", {}}, {"/ch/03/gate/thr", {}}, {"/ch/03/gate/thr", 0.59f}}},
        {"X32",
         {"/headamp/002/gain ,f 0.5"},
         {{"/headamp/002/gain", 0.6f}},
         "reset 1 gain",
         {{"/headamp/002/gain", {}}, {"/headamp/002/gain", {}}, {"/headamp/002/gain", 0.7f}}},
        {"X32",
         {"/headamp/002/gain ,f 0.5"},
         {{"/headamp/002/gain", 0.6f}, {"/ch/03/gate/thr", 0.5f}},
         "reset 1 gate",
         {{"/headamp/002/gain", {}}, {"/ch/03/gate/thr", {}}, {"/ch/03/gate/thr", 0.59f}}},
        // Effect sends on X-Air are buses 7 to 10.
        {"X-Air",
         {"/ch/07/mix/fader ,f 0.75"},
         {{"/ch/07/mix/fader", 0.5f}, {"/ch/07/mix/08/level", 0.75f}},
         "reset 1 fx 2",
         {{"/ch/07/mix/fader", {}}, {"/ch/07/mix/08/level", {}}, {"/ch/07/mix/08/level", 0.5f}}},
        // A fader line: its change in dB (fader law) moves the gain on the -12 to 60 dB scale:
        // 0 dB to -10 dB, and 24 dB - 10 dB = 14 dB.
        {"X32",
         {"/ch/02/mix/fader ,f 0.75"},
         {{"/ch/02/mix/fader", 0.5f}, {"/headamp/001/gain", 0.5f}},
         "reset 1 gain",
         {{"/ch/02/mix/fader", {}}, {"/headamp/001/gain", {}}, {"/headamp/001/gain", 26.0f / 72.0f}}},
    });
}

TEST(GainCompensation, EveryLineInOrder) {
    RunCases({
        {"X32",
         {"/ch/01/mix/fader ,f 0.75", "/ch/02/mix/fader ,f 0.5"},
         {{"/ch/01/mix/fader", 0.5f}, {"/ch/02/mix/fader", 0.75f}, {"/ch/01/dyn/thr", 0.5f}, {"/ch/02/dyn/thr", 0.5f}},
         "reset 1 comp",
         {{"/ch/01/mix/fader", {}},
          {"/ch/01/dyn/thr", {}},
          {"/ch/01/dyn/thr", 20.0f / 60.0f},
          {"/ch/02/mix/fader", {}},
          {"/ch/02/dyn/thr", {}},
          {"/ch/02/dyn/thr", 40.0f / 60.0f}}},
    });
}

// Every moved level is clamped into its parameter's range, at both ends.
TEST(GainCompensation, ResultsStayInTheParametersRange) {
    // A fader stored at -90 dB and now at 0 dB: a difference of 90 dB.
    const std::vector<std::string> FaderUp{"/ch/01/mix/fader ,f 0"};
    const Expected FaderQuery{"/ch/01/mix/fader", {}};
    RunCases({
        // -4 dB + 7.2 dB is above the gate's range (0 dB at most).
        {"X32",
         HeadOne,
         {{"/headamp/000/gain", 0.6f}, {"/ch/01/gate/thr", 0.95f}},
         "reset 1 gate",
         {HeadQuery, {"/ch/01/gate/thr", {}}, {"/ch/01/gate/thr", 1.0f}}},
        // -76 dB - 7.2 dB is below it (-80 dB at least).
        {"X32",
         HeadOne,
         {{"/headamp/000/gain", 0.6f}, {"/ch/01/gate/thr", 0.05f}},
         "reset 1 igate",
         {HeadQuery, {"/ch/01/gate/thr", {}}, {"/ch/01/gate/thr", 0.0f}}},
        // 24 dB - 90 dB lowers the gain to its bottom, -12 dB (-66 dB is below the scale).
        {"X32",
         FaderUp,
         {{"/ch/01/mix/fader", 0.75f}, {"/headamp/000/gain", 0.5f}},
         "reset 1 igai",
         {FaderQuery, {"/headamp/000/gain", {}}, {"/headamp/000/gain", 0.0f}}},
        {"X32",
         FaderUp,
         {{"/ch/01/mix/fader", 0.75f}, {"/headamp/000/gain", 0.5f}},
         "reset 1 gain",
         {FaderQuery, {"/headamp/000/gain", {}}, {"/headamp/000/gain", 1.0f}}},
        // 0 dB + 90 dB on the fader law: +10 dB, the fader's top, not the figure 90.
        {"X32",
         FaderUp,
         {{"/ch/01/mix/fader", 0.75f}},
         "reset 1 fade",
         {FaderQuery, FaderQuery, {"/ch/01/mix/fader", 1.0f}}},
        {"X32",
         FaderUp,
         {{"/ch/01/mix/fader", 0.75f}, {"/ch/01/mix/03/level", 0.75f}},
         "reset 1 bus 3",
         {FaderQuery, {"/ch/01/mix/03/level", {}}, {"/ch/01/mix/03/level", 1.0f}}},
        {"X32",
         FaderUp,
         {{"/ch/01/mix/fader", 0.75f}, {"/ch/01/dyn/thr", 0.5f}},
         "reset 1 icomp",
         {FaderQuery, {"/ch/01/dyn/thr", {}}, {"/ch/01/dyn/thr", 0.0f}}},
    });
}

// With nothing to compare nothing is sent, and the command is refused for it.
TEST(GainCompensation, NothingToCompare) {
    const std::vector<std::string> refused{NothingDoneLine("reset 1 gate")};
    RunCases({
        // An empty buffer, or a word that names none, is refused with its line.
        {"X32", {}, HeadOneNow, "reset 1 gate", {}, {"Error: Buffer 1 is empty"}},
        {"X32", HeadOne, HeadOneNow, "reset 2 gate", {}, {"Error: Buffer 2 is empty"}},
        {"X32", HeadOne, HeadOneNow, "reset 01 gate", {}, {"Error: \"01\" names no capture buffer: they are 0 to 9"}},
        {"X32", HeadOne, HeadOneNow, "reset x gate", {}, {"Error: \"x\" names no capture buffer: they are 0 to 9"}},
        // Lines with no stored value, or no address, are passed over.
        {"X32", {"/headamp/000/gain , ", "Delay 5", "/headamp/000/gain ,f x"}, HeadOneNow, "reset 1 gate", {}, refused},
    });
}

TEST(GainCompensation, UnansweredQueriesMoveNothing) {
    RunCases({
        // The console does not report the captured parameter: no difference, no target touched.
        {"X32",
         HeadOne,
         {{"/ch/01/gate/thr", 0.5f}},
         "reset 1 gate",
         {HeadQuery},
         {"Error: No answer from the console for /headamp/000/gain"}},
        // The target's value is unknown: it is asked for and left alone.
        {"X32",
         HeadOne,
         {{"/headamp/000/gain", 0.6f}},
         "reset 1 gate",
         {HeadQuery, {"/ch/01/gate/thr", {}}},
         {"Error: No answer from the console for /ch/01/gate/thr"}},
        {"X32",
         HeadOne,
         {{"/headamp/000/gain", 0.6f}, {"/ch/01/mix/14/level", 0.5f}},
         "reset 1 bus 13-14",
         {HeadQuery, {"/ch/01/mix/13/level", {}}, {"/ch/01/mix/14/level", {}}, {"/ch/01/mix/14/level", 0.68f}},
         {"Error: No answer from the console for /ch/01/mix/13/level"}},
    });
}

TEST(GainCompensation, ExactBytesOfTheSet) {
    TestRig rig("X32");
    rig.State.CaptureBuffers[1] = HeadOne;
    rig.Mixer.AnswerFloat("/headamp/000/gain", 0.6f);
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    rig.Run("reset 1 fade");
    // 0.6 on -12..60 is 31.2 dB, 0.5 is 24 dB; the fader moves from 0 dB by the difference.
    const float diff = (72.0f * 0.6f + -12.0f) - (72.0f * 0.5f + -12.0f);
    const float expected = ((diff + 10.0f) / 200.0f) * 5.0f + 0.5f;
    EXPECT_EQ(rig.Sent(), (std::vector<std::string>{OscQuery("/headamp/000/gain"), OscQuery("/ch/01/mix/fader"),
                                                    OscFloat("/ch/01/mix/fader", expected)}));
}

}  // namespace
}  // namespace qn::test
