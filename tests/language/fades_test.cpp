// Fades, crossfades and waves as the console sees them: every datagram that leaves, byte for byte,
// and the exact schedule of pauses, with the console answering the start-level queries or staying
// silent. Lines go through the whole command road (DispatchLine), as typed or sent by the window
// program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "helpers/errors.h"
#include "helpers/scales.h"
#include "language/fades.h"
#include "language/verb_dispatcher.h"
#include "osc/engine.h"
#include "shell/dispatch.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

// The test rig of the given family with a console that stays silent unless Prepare says otherwise.
struct FadeRig {
    explicit FadeRig(const std::string& family) : Base(family) {
        Link.ReplyTimeoutMs = 0;  // a silent console costs no time
    }
    void Run(const std::string& line) { Base.Run(line); }
    std::vector<std::string> Sent() { return Mixer.Received(); }
    const std::vector<std::string>& Output() const { return State.OutputList; }

    TestRig Base;
    FakeServices& Fake = Base.Fake;
    MemoryMixer& Mixer = Base.Mixer;
    MemoryLink& Link = Base.Link;
    SharedState& State = Base.State;
};

constexpr uint32_t SendDelayMs = 5;  // slept by the engine after every datagram
constexpr uint32_t BufferDelayMs = 3;

// Answers for the start queries: address -> fader position. Empty: the console stays silent.
using Answers = std::map<std::string, float>;

// The console answers the given addresses (a case answers every fader it moves, or none); a query
// waits for its answer as long as the program does.
void Prepare(FadeRig& rig, const Answers& answers) {
    rig.Link.ReplyTimeoutMs = answers.empty() ? 0 : 100;
    for (const auto& [address, value] : answers) rig.Mixer.AnswerFloat(address, value);
}

// The positions a fader passes through in a fade of `steps` steps: the step |target - start| /
// steps in float, taken towards the target each step and never past it; the last step is the
// target itself.
std::vector<float> Ramp(float start, float target, int steps) {
    const float step = std::fabs(target - start) / static_cast<float>(steps);
    std::vector<float> out;
    float position = start;
    for (int i = 0; i < steps; ++i) {
        position = position > target ? std::max(position - step, target) : std::min(position + step, target);
        out.push_back(i + 1 == steps ? target : position);
    }
    return out;
}

struct Fader {
    std::string Address;
    float Start;
    float Target;
};

// The datagrams of a fade: one query per fader in order, then per step one message per fader.
std::vector<std::string> FadeDatagrams(const std::vector<Fader>& faders, int steps) {
    std::vector<std::string> out;
    std::vector<std::vector<float>> ramps;
    for (const Fader& f : faders) {
        out.push_back(OscQuery(f.Address));
        if (steps > 0) ramps.push_back(Ramp(f.Start, f.Target, steps));
    }
    for (int step = 0; step < steps; ++step) {
        for (size_t i = 0; i < faders.size(); ++i) out.push_back(OscFloat(faders[i].Address, ramps[i][step]));
    }
    return out;
}

// The pauses of a fade: the send delay after each query, then in each step after each level
// message the send delay and the fade's own pause (when it is 1 ms or more), and at the end of the
// step whatever is left of its 100 ms, so that steps start 100 ms apart.
std::vector<uint32_t> FadePauses(size_t queries, size_t movedPerStep, int steps, int32_t pauseMs) {
    std::vector<uint32_t> out(queries, SendDelayMs);
    const int64_t own = pauseMs >= 1 ? pauseMs : 0;
    for (int step = 0; step < steps && movedPerStep > 0; ++step) {
        for (size_t i = 0; i < movedPerStep; ++i) {
            out.push_back(SendDelayMs);
            if (own > 0) out.push_back(static_cast<uint32_t>(own));
        }
        const int64_t left = 100 - static_cast<int64_t>(movedPerStep) * (SendDelayMs + own);
        if (left > 0) out.push_back(static_cast<uint32_t>(left));
    }
    return out;
}

void ExpectDatagrams(const std::vector<std::string>& sent, const std::vector<std::string>& expected,
                     const std::string& label) {
    ASSERT_EQ(sent.size(), expected.size()) << label;
    for (size_t i = 0; i < sent.size(); ++i) {
        ASSERT_EQ(sent[i], expected[i]) << label << ": datagram " << i << " is " << OscText(sent[i]) << " ["
                                        << Hex(sent[i]) << "], expected " << OscText(expected[i]) << " ["
                                        << Hex(expected[i]) << "]";
    }
}

std::vector<Fader> Faders(const std::string& prefix, int first, int last, const std::string& suffix,
                          const Answers& answers, float target, int digits = 2) {
    std::vector<Fader> out;
    for (int n = first; n <= last; ++n) {
        const std::string number = std::to_string(n);
        const std::string padded =
            digits > static_cast<int>(number.size()) ? std::string(digits - number.size(), '0') + number : number;
        const std::string address = prefix + padded + suffix;
        auto it = answers.find(address);
        out.push_back({address, it == answers.end() ? 0.0f : it->second, target});
    }
    return out;
}

float At(const std::string& address, const Answers& answers) {
    auto it = answers.find(address);
    return it == answers.end() ? 0.0f : it->second;
}

// The lines of a fade on a silent console: no start is read, so no fader moves and each is named.
std::vector<std::string> NoAnswers(const std::vector<std::string>& addresses) {
    std::vector<std::string> out;
    for (const auto& a : addresses) out.push_back(NoAnswerLine(a));
    return out;
}

// An answered case: every fader the console is asked about gets an answer, 0.0 unless given.
Answers Complete(const Answers& answers, const std::vector<std::string>& addresses) {
    if (answers.empty()) return answers;
    Answers out = answers;
    for (const auto& a : addresses) out.emplace(a, 0.0f);
    return out;
}

// ---- Fader addresses ---------------------------------------------------------------------------

TEST(FaderAddress, GroupWordsOnBothFamilies) {
    struct Case {
        const char* word;
        const char* x32;   // address of strip 3 on every family but X-Air
        const char* xair;  // address of strip 3 on X-Air
    } cases[] = {
        {"chan", "/ch/03/mix/fader", "/ch/03/mix/fader"},
        {"channel", "/ch/03/mix/fader", "/ch/03/mix/fader"},
        {"ch", "/ch/03/mix/fader", "/ch/03/mix/fader"},
        {"bus", "/bus/03/mix/fader", "/bus/3/mix/fader"},
        {"buses", "/bus/03/mix/fader", "/bus/3/mix/fader"},
        {"mixbus", "/bus/03/mix/fader", "/bus/3/mix/fader"},
        {"mtx", "/mtx/03/mix/fader", "/mtx/03/mix/fader"},
        {"Matrix", "/mtx/03/mix/fader", "/mtx/03/mix/fader"},
        {"mainlr", "/main/st/mix/fader", "/lr/mix/fader"},
        {"main", "/main/st/mix/fader", "/lr/mix/fader"},
        {"lr", "/main/st/mix/fader", "/lr/mix/fader"},
        {"mono", "/main/m/mix/fader", "/main/m/mix/fader"},
        {"fxsend", "/fxsend/3/mix/fader", "/fxsend/3/mix/fader"},
        {"fxreturn", "/fxrtn/03/mix/fader", "/rtn/3/mix/fader"},
        {"fxrtn", "/fxrtn/03/mix/fader", "/rtn/3/mix/fader"},
        {"dca", "/dca/3/fader", "/dca/3/fader"},
        {"DCA", "/dca/3/fader", "/dca/3/fader"},
        {"aux", "/auxin/03/mix/fader", "/rtn/aux/mix/fader"},
        {"auxin", "/auxin/03/mix/fader", "/rtn/aux/mix/fader"},
        {"auxreturn", "/auxin/03/mix/fader", "/rtn/aux/mix/fader"},
    };
    // What a family lacks is refused rather than faded.
    const std::map<std::string, std::string> lacking{
        {"X32 fxsend", "Error: An X32 has no FX sends"},
        {"X-Air mtx", "Error: An X-Air has no matrices"},
        {"X-Air Matrix", "Error: An X-Air has no matrices"},
        {"X-Air mono", "Error: An X-Air has no mono strip"},
    };
    for (const char* family : {"X32", "X-Air", ""}) {
        const bool air = std::string(family) == "X-Air";
        for (const auto& c : cases) {
            FadeRig rig(family);
            Prepare(rig, {});
            // No fade time: the start query alone goes out.
            rig.Run(std::string("fade ") + c.word + " 3 0 0");
            const std::string expected = air ? c.xair : c.x32;
            const std::string label = std::string(family) + " " + c.word;
            if (const auto refused = lacking.find(label); refused != lacking.end()) {
                EXPECT_TRUE(rig.Sent().empty()) << label;
                EXPECT_EQ(rig.Output(), std::vector<std::string>{refused->second}) << label;
                continue;
            }
            ExpectDatagrams(rig.Sent(), {OscQuery(expected)}, label);
            EXPECT_EQ(rig.Output(), std::vector<std::string>{NoAnswerLine(expected)}) << c.word;
        }
        // Short keys match only words written exactly so; a word of no group is refused, and no
        // fader is read or moved (it fades no channel).
        for (const char* word : {"xyz", "dcas", "buss", "lrs", "auxs", "c", "foo"}) {
            FadeRig rig(family);
            Prepare(rig, {});
            rig.Run(std::string("fade ") + word + " 3 0 0");
            EXPECT_TRUE(rig.Sent().empty()) << word;
            EXPECT_EQ(rig.Output(), std::vector<std::string>{"Error: \"" + std::string(word) +
                                                             "\" is no fader group: chan, bus, mtx, main, mono, "
                                                             "fxsend, fxrtn, dca, aux"})
                << word;
        }
    }
}

TEST(FaderAddress, ReturnsDigitsAndLeavesUnknownPrefix) {
    FadeRig rig("X32");
    std::string prefix = "/ch/", suffix = "x";
    EXPECT_EQ(FaderAddress(rig.State, "main", prefix, suffix), 0);
    EXPECT_EQ(prefix, "/main/st");
    EXPECT_EQ(suffix, "/mix/fader");
    prefix = "/keep/";
    EXPECT_EQ(FaderAddress(rig.State, "zzzz", prefix, suffix), 2);
    EXPECT_EQ(prefix, "/keep/");
    EXPECT_EQ(suffix, "/mix/fader");
    EXPECT_EQ(FaderAddress(rig.State, "dca", prefix, suffix), 1);
    EXPECT_EQ(suffix, "/fader");
}

TEST(FadePause, MillisecondsByFaderCount) {
    struct Case {
        int64_t faders;
        int32_t pause;
    } cases[] = {{1, 93}, {2, 43}, {4, 18}, {8, 6}, {10, 3}, {12, 1}, {13, 1}, {14, 0}, {16, -1}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) EXPECT_EQ(FadePauseMs(c.faders), c.pause) << c.faders;
}

// ---- Fades -------------------------------------------------------------------------------------

struct FadeCase {
    const char* name;
    const char* family;
    const char* line;
    std::vector<std::string> addresses;  // faders in the order of the start pass
    float target;
    int steps;
    int32_t pause;
    Answers answers;
};

void RunFadeCase(const FadeCase& c) {
    FadeRig rig(c.family);
    Prepare(rig, Complete(c.answers, c.addresses));
    rig.Run(c.line);
    std::vector<Fader> faders;
    for (const auto& a : c.addresses) faders.push_back({a, At(a, c.answers), c.target});
    const std::string label = std::string(c.name) + " [" + c.family + "] " + c.line;
    // A silent console: the start queries alone go out, and each unread fader is reported.
    const bool silent = c.answers.empty();
    const int steps = silent ? 0 : c.steps;
    ExpectDatagrams(rig.Sent(), FadeDatagrams(faders, steps), label);
    // An unanswered start query waits out its pause for the answer: no sleep is left after it.
    EXPECT_EQ(rig.Fake.Sleep.Pauses, FadePauses(silent ? 0 : faders.size(), faders.size(), steps, c.pause)) << label;
    // A fade of no fader at all does nothing, and is refused for it.
    const std::vector<std::string> output = c.addresses.empty() ? std::vector<std::string>{NothingDoneLine(c.line)}
                                            : silent            ? NoAnswers(c.addresses)
                                                                : std::vector<std::string>{};
    EXPECT_EQ(rig.Output(), output) << label;
}

std::vector<std::string> Channels(int first, int last) {
    std::vector<std::string> out;
    for (const Fader& f : Faders("/ch/", first, last, "/mix/fader", {}, 0)) out.push_back(f.Address);
    return out;
}

Answers Spread(const std::vector<std::string>& addresses) {
    Answers out;
    float v = 0.05f;
    for (const auto& a : addresses) {
        out[a] = v;
        v += 0.055f;
    }
    return out;
}

// The six fades the surface check program sends.
TEST(Fade, WindowProgramCommands) {
    const float plusOne = DbToFader(1.0f);
    const auto ch1to16 = Channels(1, 16);
    const std::vector<FadeCase> cases = {
        {"sixteen channels, no pause", "X32", "fade chan 1-16 10 1", ch1to16, plusOne, 100, -1, {}},
        {"sixteen channels, no pause", "X32", "fade chan 1-16 10 1", ch1to16, plusOne, 100, -1, Spread(ch1to16)},
        {"main fader", "X32", "fade mainlr fader 10 1", {"/main/st/mix/fader"}, plusOne, 100, 93, {}},
        {"main fader",
         "X32",
         "fade mainlr fader 10 1",
         {"/main/st/mix/fader"},
         plusOne,
         100,
         93,
         {{"/main/st/mix/fader", 0.8f}}},
        {"main fader", "X-Air", "fade mainlr fader 10 1", {"/lr/mix/fader"}, plusOne, 100, 93, {}},
        {"main fader",
         "X-Air",
         "fade mainlr fader 10 1",
         {"/lr/mix/fader"},
         plusOne,
         100,
         93,
         {{"/lr/mix/fader", 0.3f}}},
        {"no time, silent: query only", "X32", "fade mainlr fader 0 1", {"/main/st/mix/fader"}, plusOne, 0, 93, {}},
        {"no time, silent: query only", "X-Air", "fade mainlr fader 0 1", {"/lr/mix/fader"}, plusOne, 0, 93, {}},
        {"one channel", "X32", "fade chan 5 10 1", {"/ch/05/mix/fader"}, plusOne, 100, 93, {}},
        {"one channel",
         "X32",
         "fade chan 5 10 1",
         {"/ch/05/mix/fader"},
         plusOne,
         100,
         93,
         {{"/ch/05/mix/fader", 0.9f}}},
        {"one channel",
         "X-Air",
         "fade chan 5 10 1",
         {"/ch/05/mix/fader"},
         plusOne,
         100,
         93,
         {{"/ch/05/mix/fader", 0.1f}}},
        {"main out", "X32", "fade mainlr fader 1 -90", {"/main/st/mix/fader"}, 0.0f, 10, 93, {}},
        {"main out",
         "X32",
         "fade mainlr fader 1 -90",
         {"/main/st/mix/fader"},
         0.0f,
         10,
         93,
         {{"/main/st/mix/fader", 1.0f}}},
        {"main out", "X-Air", "fade mainlr fader 1 -90", {"/lr/mix/fader"}, 0.0f, 10, 93, {{"/lr/mix/fader", 0.75f}}},
        {"channel out", "X32", "fade chan 16 1 -90", {"/ch/16/mix/fader"}, 0.0f, 10, 93, {}},
        {"channel out", "X32", "fade chan 16 1 -90", {"/ch/16/mix/fader"}, 0.0f, 10, 93, {{"/ch/16/mix/fader", 1.0f}}},
        {"channel out",
         "X-Air",
         "fade chan 16 1 -90",
         {"/ch/16/mix/fader"},
         0.0f,
         10,
         93,
         {{"/ch/16/mix/fader", 0.5f}}},
    };
    for (const auto& c : cases) RunFadeCase(c);
}

TEST(Fade, FormsAndEdgeCases) {
    const std::vector<FadeCase> cases = {
        {"to 0 dB, 93 ms after each message", "X32", "fade chan 1 10 0", {"/ch/01/mix/fader"}, 0.75f, 100, 93, {}},
        {"to 0 dB, 93 ms after each message",
         "X32",
         "fade chan 1 10 0",
         {"/ch/01/mix/fader"},
         0.75f,
         100,
         93,
         {{"/ch/01/mix/fader", 0.2f}}},
        {"zero seconds: the start query only", "X32", "fade chan 1 0 1", {"/ch/01/mix/fader"}, 0, 0, 93, {}},
        // The seconds named by 'over' (or 'in', or their unit) and the level by 'to' (or 'db'),
        // whatever their order.
        {"to -10 dB over 5 seconds", "X32", "fade chan 1-8 to -10 db over 5 seconds", Channels(1, 8), 0.5f, 50, 6, {}},
        {"to -10 dB over 1 second", "X32", "fade chan 1 to -10 db over 1 second", {"/ch/01/mix/fader"}, 0.5f, 10, 93, {}},
        {"in 2 s to 0 dB", "X32", "fade chan 1 in 2 s to 0", {"/ch/01/mix/fader"}, 0.75f, 20, 93, {}},
        {"units glued to the numbers", "X32", "fade chan 1 -10db 2s", {"/ch/01/mix/fader"}, 0.5f, 20, 93, {}},
        {"-oo is the bottom", "X32", "fade chan 1 1 -oo", {"/ch/01/mix/fader"}, 0.0f, 10, 93, {{"/ch/01/mix/fader", 0.5f}}},
        {"unity is 0 dB", "X32", "fade chan 1 1 unity", {"/ch/01/mix/fader"}, 0.75f, 10, 93, {}},
        // A one-fader group followed by no more than its seconds and level has no range word.
        {"main: seconds and level alone", "X32", "fade main 1 0", {"/main/st/mix/fader"}, 0.75f, 10, 93, {}},
        {"mono: seconds and level alone", "X32", "fade mono 1 0", {"/main/m/mix/fader"}, 0.75f, 10, 93, {}},
        {"X-Air lr: seconds and level alone", "X-Air", "fade lr 1 0", {"/lr/mix/fader"}, 0.75f, 10, 93, {}},
        {"main: to -10 over 2", "X32", "fade main to -10 over 2", {"/main/st/mix/fader"}, 0.5f, 20, 93, {}},
        {"dca faders",
         "X32",
         "fade dca 1-8 1 -10",
         {"/dca/1/fader", "/dca/2/fader", "/dca/3/fader", "/dca/4/fader", "/dca/5/fader", "/dca/6/fader",
          "/dca/7/fader", "/dca/8/fader"},
         0.5f,
         10,
         6,
         {{"/dca/4/fader", 0.9f}}},
        // Seconds and level left out: 5 seconds, the bottom of the fader.
        {"range alone", "X32", "fade chan 2", {"/ch/02/mix/fader"}, 0.0f, 50, 93, {{"/ch/02/mix/fader", 0.6f}}},
        // Levels beyond the fader's travel aim at its end.
        {"above +10 dB stops at the top",
         "X32",
         "fade chan 2 1 20",
         {"/ch/02/mix/fader"},
         1.0f,
         10,
         93,
         {{"/ch/02/mix/fader", 0.5f}}},
        {"below -90 dB stops at the bottom",
         "X32",
         "fade chan 2 1 -120",
         {"/ch/02/mix/fader"},
         0.0f,
         10,
         93,
         {{"/ch/02/mix/fader", 0.5f}}},
        // One fader, but the pause is counted from the range as written.
        {"range on the main fader", "X32", "fade main 1-4 1 0", {"/main/st/mix/fader"}, 0.75f, 10, 18, {}},
        {"two channels, 43 ms",
         "X-Air",
         "fade ch 7-8 1 -10",
         {"/ch/07/mix/fader", "/ch/08/mix/fader"},
         0.5f,
         10,
         43,
         {{"/ch/07/mix/fader", 0.25f}}},
        // With no family known, the range is held to the larger family's count (32 channels).
        {"no family: channels up to 32", "", "fade chan 30-32 1 0", Channels(30, 32), 0.75f, 10, 26, {}},
        {"fader verb", "X32", "fader bus 2 1 0", {"/bus/02/mix/fader"}, 0.75f, 10, 93, {}},
    };
    for (const auto& c : cases) RunFadeCase(c);
}

// A fade's seconds may have a fraction: ten steps a second, rounded to whole steps.
TEST(Fade, SecondsWithAFraction) {
    const std::vector<FadeCase> cases = {
        {"one and a half seconds", "X32", "fade chan 32 1.5 -10", {"/ch/32/mix/fader"}, 0.5f, 15, 93,
         {{"/ch/32/mix/fader", 0.75f}}},
        {"half a second", "X32", "fade chan 32 0.5 -10", {"/ch/32/mix/fader"}, 0.5f, 5, 93,
         {{"/ch/32/mix/fader", 0.75f}}},
        {"a twentieth rounds to one step", "X-Air", "fade ch 1 0.06 -10", {"/ch/01/mix/fader"}, 0.5f, 1, 93,
         {{"/ch/01/mix/fader", 0.75f}}},
    };
    for (const auto& c : cases) RunFadeCase(c);
}

// 0 seconds (or a time that rounds to no step) sets the target at once: one message per fader that
// was read, with no fade pause and no step time after it.
TEST(Fade, NoSecondsSetsTheTargetAtOnce) {
    for (const char* line : {"fade chan 32 0 -10", "fade chan 32 0.04 -10"}) {
        FadeRig rig("X32");
        Prepare(rig, {{"/ch/32/mix/fader", 0.75f}});
        rig.Run(line);
        ExpectDatagrams(rig.Sent(), {OscQuery("/ch/32/mix/fader"), OscFloat("/ch/32/mix/fader", 0.5f)}, line);
        EXPECT_EQ(rig.Fake.Sleep.Pauses, (std::vector<uint32_t>{SendDelayMs, SendDelayMs})) << line;
        EXPECT_TRUE(rig.Output().empty()) << line;
    }
    FadeRig rig("X32");
    Prepare(rig, {{"/ch/01/mix/fader", 0.25f}, {"/ch/02/mix/fader", 0.5f}});
    rig.Run("xfade chan 1 0 chan 2 -10 0");
    ExpectDatagrams(rig.Sent(),
                    {OscQuery("/ch/01/mix/fader"), OscQuery("/ch/02/mix/fader"), OscFloat("/ch/01/mix/fader", 0.75f),
                     OscFloat("/ch/02/mix/fader", 0.5f)},
                    "xfade");
}

TEST(Fade, ExactStepsWhenTheyAreExactInFloat) {
    FadeRig rig("X32");
    Prepare(rig, {{"/ch/01/mix/fader", 0.125f}});
    rig.Run("fade chan 1 1 0");  // 0.125 to 0.75 in 10 steps of 0.0625
    const std::string a = "/ch/01/mix/fader";
    std::vector<std::string> expected{OscQuery(a)};
    for (float v : {0.1875f, 0.25f, 0.3125f, 0.375f, 0.4375f, 0.5f, 0.5625f, 0.625f, 0.6875f, 0.75f})
        expected.push_back(OscFloat(a, v));
    ExpectDatagrams(rig.Sent(), expected, "exact up");
}

TEST(Fade, FadeOutEndsAtTheBottom) {
    // Ten float steps of 0.1 from the top overshoot the bottom by rounding; the fade still ends
    // at 0.0 and never goes back up.
    for (float start : {1.0f, 0.5f, 0.9f, 0.3f}) {
        FadeRig rig("X32");
        Prepare(rig, {{"/ch/16/mix/fader", start}});
        rig.Run("fade chan 16 1 -90");
        const auto sent = rig.Sent();
        ASSERT_EQ(sent.size(), 11u) << start;
        EXPECT_EQ(sent.back(), OscFloat("/ch/16/mix/fader", 0.0f)) << start;
        float last = start;
        for (size_t i = 1; i < sent.size(); ++i) {
            DecodedMessage m;
            ASSERT_TRUE(DecodeOscMessage(sent[i], m));
            EXPECT_LE(m.FirstFloat, last) << start << " step " << i;
            EXPECT_GE(m.FirstFloat, 0.0f) << start << " step " << i;
            last = m.FirstFloat;
        }
    }
}

TEST(Fade, Sends) {
    FadeRig rig("X32");
    Answers answers{{"/bus/02/mix/03/level", 0.5f}, {"/bus/04/mix/06/level", 0.125f}};
    std::vector<Fader> faders;
    std::vector<std::string> addresses;
    for (int bus = 1; bus <= 4; ++bus) {
        for (const Fader& f :
             Faders("/bus/0" + std::to_string(bus) + "/mix/", 1, 6, "/level", answers, DbToFader(-20.0f))) {
            faders.push_back(f);
            addresses.push_back(f.Address);
        }
    }
    Prepare(rig, Complete(answers, addresses));
    rig.Run("fade bus 1-4 sends 1-6 1 -20");
    ExpectDatagrams(rig.Sent(), FadeDatagrams(faders, 10), "bus sends");
    // 24 faders a step: no pause of the fade's own.
    EXPECT_EQ(rig.Fake.Sleep.Pauses, FadePauses(24, 24, 10, 0));
}

TEST(Fade, SendFormsAndLimits) {
    const float minus10 = 0.5f;
    const std::vector<FadeCase> cases = {
        {"send alone", "X32", "fade chan 5 send 3 1 -10", {"/ch/05/mix/03/level"}, minus10, 10, 93, {}},
        {"main send", "X32", "fade main 1 send 1 1 -10", {"/main/st/mix/01/level"}, minus10, 10, 93, {}},
        {"channel send on X-Air", "X-Air", "fade chan 16 send 10 1 -10", {"/ch/16/mix/10/level"}, minus10, 10, 93, {}},
        // With no family known, sends up to 16 (the X32's count) are faded.
        {"no family: sends up to 16",
         "",
         "fade chan 1 send 15-16 1 -10",
         {"/ch/01/mix/15/level", "/ch/01/mix/16/level"},
         minus10,
         10,
         43,
         {}},
    };
    for (const auto& c : cases) RunFadeCase(c);
}

TEST(Fade, NothingToDo) {
    struct Case {
        const char* line;
        std::vector<std::string> output;
        const char* family = "";
    } cases[] = {
        {"fade", {"Error: Missing fade value(s)"}},
        {"fade ", {"Error: Missing fade value(s)"}},
        // Words that name nothing become no default: each is refused, and no fader is read.
        {"fade chan", {"Error: Missing fade value(s)"}},
        {"fade chan 2 send", {"Error: Missing fade value(s)"}},
        {"fade foo 1 1 0", {"Error: \"foo\" is no fader group: chan, bus, mtx, main, mono, fxsend, fxrtn, dca, aux"}},
        {"fade chan 5-4 10 0", {"Error: The range \"5-4\" runs backwards: write 4-5"}},
        {"fade chan 1-4 send 6-5 1 -10", {"Error: The range \"6-5\" runs backwards: write 5-6"}},
        {"fade chan x-y 1 0", {"Error: \"x-y\" is no range of faders such as 1 or 1-8"}},
        {"fade chan 0 1 0", {"Error: \"0\" is no range of faders such as 1 or 1-8"}},
        {"fade chan 1,2 1 0", {"Error: \"1,2\" is no range of faders such as 1 or 1-8"}},
        {"fade chan 2 soon 0", {"Error: \"soon\" is no number of seconds or dB for the fade"}},
        {"fade chan 2 1 loud", {"Error: \"loud\" is no number of seconds or dB for the fade"}},
        {"fade chan 2 -5 0", {"Error: \"-5\" is no number of seconds for the fade"}},
        {"fade chan 2 1 0 7", {"Error: \"7\" is one number more than the fade takes (seconds and dB)"}},
        {"fade chan 2 over 1 in 2", {"Error: \"2\" gives the fade's seconds a second time"}},
        {"fade chan 2 -10 over", {"Error: \"over\" has no number after it"}},
        {"xfade foo 1 0 chan 2 0 1", {"Error: \"foo\" is no fader group: chan, bus, mtx, main, mono, fxsend, fxrtn, dca, aux"}},
        {"xfade chan 8-1 0 chan 9 0 1", {"Error: The range \"8-1\" runs backwards: write 1-8"}},
        // A level or the seconds that is no number is refused, not read as the default.
        {"xfade chan 1-8 x chan 9-16 y", {"Error: \"x\" is no number of dB for the xfade"}},
        {"xfade chan 1 0 chan 2 loud 1", {"Error: \"loud\" is no number of dB for the xfade"}},
        {"xfade chan 1 10s chan 2 0 1", {"Error: \"10s\" is no number of dB for the xfade"}},
        {"xfade chan 1 0 chan 2 -90 soon", {"Error: \"soon\" is no number of seconds for the xfade"}},
        {"xfade chan 1 0 chan 2 -90 -5", {"Error: \"-5\" is no number of seconds for the xfade"}},
        {"xfade chan 1 0 chan 2 -90 -10db", {"Error: \"-10db\" is no number of seconds for the xfade"}},
        {"xfade chan 1 0 chan 2 -90 10 now",
         {"Error: \"now\" comes after the seconds: an xfade takes no more words"}},
        // With no family known, a strip or send past the larger family's count: the whole fade is
        // refused.
        {"fade chan 98-100 1 0", {"Error: A console has channels 1 to 32"}},
        {"fade chan 1-99999999 1 0", {"Error: A console has channels 1 to 32"}},
        {"fade chan 30-40 1 0", {"Error: A console has channels 1 to 32"}},
        {"fade dca 1-10 1 0", {"Error: A console has DCAs 1 to 8"}},
        {"fade chan 1 send 15-20 1 -10", {"Error: A console channel has sends 1 to 16"}},
        {"fade chan 2 send 1-100 1 0", {"Error: A console channel has sends 1 to 16"}},
        {"xfade chan 1 0 bus 9-100 0 1", {"Error: A console has buses 1 to 16"}},
        {"xfade dca 12 0 chan 1 0 1", {"Error: A console has DCAs 1 to 8"}},
        {"xfade chan 31-40 0 bus 1 0 1", {"Error: A console has channels 1 to 32"}},
        // A strip or send the console does not have: the whole fade is refused.
        {"fade chan 30-33 1 0", {"Error: An X32 has channels 1 to 32"}, "X32"},
        {"fade chan 1-99999999 1 0", {"Error: An X32 has channels 1 to 32"}, "X32"},
        {"fade dca 9 1 0", {"Error: An X32 has DCAs 1 to 8"}, "X32"},
        {"fade bus 1 send 6-7 1 0", {"Error: An X32 bus has sends 1 to 6"}, "X32"},
        {"fade mtx 1 send 1 1 0", {"Error: An X32 matrix has no sends"}, "X32"},
        {"fade fxsend 1 1 0", {"Error: An X32 has no FX sends"}, "X32"},
        {"xfade chan 1 0 bus 9-17 0 1", {"Error: An X32 has buses 1 to 16"}, "X32"},
        {"xfade dca 12 0 chan 1 0 1", {"Error: An X32 has DCAs 1 to 8"}, "X32"},
        {"fade chan 17 1 0", {"Error: An X-Air has channels 1 to 16"}, "X-Air"},
        {"fade mono 1 0", {"Error: An X-Air has no mono strip"}, "X-Air"},
        {"fade lr 1 send 2 1 -10", {"Error: An X-Air main strip has no sends"}, "X-Air"},
        {"xfade mtx 1 0 chan 1 0 1", {"Error: An X-Air has no matrices"}, "X-Air"},
        {"wave 33 8 1", {"Error: An X32 has channels 1 to 32"}, "X32"},
    };
    for (const auto& c : cases) {
        FadeRig rig(c.family);
        Prepare(rig, {});
        rig.Run(c.line);
        EXPECT_TRUE(rig.Sent().empty()) << c.line;
        EXPECT_TRUE(rig.Fake.Sleep.Pauses.empty()) << c.line;
        EXPECT_EQ(rig.Output(), c.output) << c.line;
    }
}

// A fade whose starts all went unanswered ends right after its no-answer lines, however long it
// was to take: no step is waited out (the longest time in whole seconds, 2147483647, too).
TEST(Fade, AllStartsUnreadEndsAtOnce) {
    const std::vector<std::string> both{"/ch/01/mix/fader", "/ch/02/mix/fader"};
    for (const char* line : {"fade chan 1-2 2147483647 0", "xfade chan 1 0 chan 2 -90 2147483647",
                             "fade chan 1 send 1-2 2147483647 -10"}) {
        FadeRig rig("X32");
        Prepare(rig, {});
        rig.Run(line);
        std::vector<std::string> asked = std::string(line).find("send") != std::string::npos
                                             ? std::vector<std::string>{"/ch/01/mix/01/level", "/ch/01/mix/02/level"}
                                             : both;
        std::vector<std::string> queries;
        for (const auto& a : asked) queries.push_back(OscQuery(a));
        ExpectDatagrams(rig.Sent(), queries, line);
        EXPECT_TRUE(rig.Fake.Sleep.Pauses.empty()) << line;  // an unanswered query's wait covers its pause
        EXPECT_EQ(rig.Output(), NoAnswers(asked)) << line;
    }
}

// A fader whose start was not read is left out (one line says so); the others move, with the pause
// counted from the range as written. A value left by an earlier command is no start.
TEST(Fade, AFaderWhoseStartWasNotReadStaysWhereItIs) {
    FadeRig rig("X32");
    Prepare(rig, {{"/ch/04/mix/fader", 0.25f}});
    rig.State.Reply.Last.Float = 0.6f;
    rig.Run("fade chan 3-4 1 0");
    std::vector<std::string> expected{OscQuery("/ch/03/mix/fader"), OscQuery("/ch/04/mix/fader")};
    for (float position : Ramp(0.25f, 0.75f, 10)) expected.push_back(OscFloat("/ch/04/mix/fader", position));
    ExpectDatagrams(rig.Sent(), expected, "one strip unanswered");
    // The pause is reckoned for two faders; the one that moves waits out the rest of each step. The
    // unanswered query's wait for its answer has already covered its pause.
    std::vector<uint32_t> pauses = FadePauses(2, 1, 10, 43);
    pauses.erase(pauses.begin());
    EXPECT_EQ(rig.Fake.Sleep.Pauses, pauses);
    EXPECT_EQ(rig.Output(), std::vector<std::string>{NoAnswerLine("/ch/03/mix/fader")});
}

TEST(Fade, AnswerOutsideTheFaderTravel) {
    struct Case {
        const char* name;
        std::string answer;
        std::optional<float> start;  // none: the answer is no start, the fader stays
        const char* line;            // the line that says why, or ""
    } cases[] = {
        {"not a number", OscFloat("/ch/01/mix/fader", std::nanf("")), std::nullopt,
         "Error: No answer from the console for /ch/01/mix/fader"},
        {"infinite", OscFloat("/ch/01/mix/fader", std::numeric_limits<float>::infinity()), std::nullopt,
         "Error: No answer from the console for /ch/01/mix/fader"},
        {"the top", OscFloat("/ch/01/mix/fader", 1.0f), 1.0f, ""},
        {"the bottom", OscFloat("/ch/01/mix/fader", 0.0f), 0.0f, ""},
        {"just above the top", OscFloat("/ch/01/mix/fader", 1.0001f), std::nullopt,
         "Error: The console's value 1.0001 for /ch/01/mix/fader is outside 0..1"},
        {"far above the top", OscFloat("/ch/01/mix/fader", 9.0f), std::nullopt,
         "Error: The console's value 9 for /ch/01/mix/fader is outside 0..1"},
        {"below the bottom", OscFloat("/ch/01/mix/fader", -1.0f), std::nullopt,
         "Error: The console's value -1 for /ch/01/mix/fader is outside 0..1"},
        {"an integer answer", OscInt("/ch/01/mix/fader", 1), std::nullopt,
         "Error: No answer from the console for /ch/01/mix/fader"},
    };
    for (const auto& c : cases) {
        FadeRig rig("X32");
        rig.Mixer.AnswerRaw("/ch/01/mix/fader", c.answer);
        rig.Run("fade chan 1 1 0");
        ExpectDatagrams(rig.Sent(),
                        FadeDatagrams({{"/ch/01/mix/fader", c.start.value_or(0.0f), 0.75f}}, c.start ? 10 : 0), c.name);
        EXPECT_EQ(rig.Output(), c.start ? std::vector<std::string>{} : std::vector<std::string>{c.line}) << c.name;
        EXPECT_EQ(rig.State.Outcomes.AllDone(), c.start.has_value()) << c.name;
    }
}

TEST(Fade, EndsWithTheTargetPosition) {
    FadeRig rig("X32");
    Prepare(rig, {{"/ch/04/mix/fader", 0.0f}});
    rig.Run("fade chan 4 1 -10");
    const auto sent = rig.Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), OscFloat("/ch/04/mix/fader", 0.5f));
}

// ---- Crossfades --------------------------------------------------------------------------------

struct CrossCase {
    const char* name;
    const char* family;
    const char* line;
    std::vector<std::string> a, b;
    float targetA, targetB;
    int steps;
    int32_t pause;
    Answers answers;
};

TEST(CrossFade, Forms) {
    const std::vector<CrossCase> cases = {
        {"two channels, 43 ms",
         "X32",
         "xfade chan 1 -10 chan 2 0 10",
         {"/ch/01/mix/fader"},
         {"/ch/02/mix/fader"},
         0.5f,
         0.75f,
         100,
         43,
         {}},
        {"two channels, 43 ms",
         "X32",
         "xfade chan 1 -10 chan 2 0 10",
         {"/ch/01/mix/fader"},
         {"/ch/02/mix/fader"},
         0.5f,
         0.75f,
         100,
         43,
         {{"/ch/01/mix/fader", 0.75f}, {"/ch/02/mix/fader", 0.1f}}},
        {"cross fade", "X32", "cross fade chan 1-8 0 chan 9-16 -90 1", Channels(1, 8), Channels(9, 16), 0.75f, 0.0f, 10,
         -1, Spread(Channels(5, 12))},
        {"cross fade in capitals",
         "X32",
         "CROSS FADE chan 1 0 chan 2 -90 1",
         {"/ch/01/mix/fader"},
         {"/ch/02/mix/fader"},
         0.75f,
         0.0f,
         10,
         43,
         {{"/ch/01/mix/fader", 0.3f}, {"/ch/02/mix/fader", 0.7f}}},
        {"crossfade word",
         "X-Air",
         "Crossfade bus 1-2 -10 dca 1 -10 1",
         {"/bus/1/mix/fader", "/bus/2/mix/fader"},
         {"/dca/1/fader"},
         0.5f,
         0.5f,
         10,
         26,
         {}},
        {"level words and units",
         "X32",
         "xfade chan 1 -oo chan 2 unity 2s",
         {"/ch/01/mix/fader"},
         {"/ch/02/mix/fader"},
         0.0f,
         0.75f,
         20,
         43,
         {}},
        {"units glued and apart",
         "X32",
         "xfade chan 1 -10db chan 2 0 db 1 second",
         {"/ch/01/mix/fader"},
         {"/ch/02/mix/fader"},
         0.5f,
         0.75f,
         10,
         43,
         {}},
        {"the second level and the seconds left out",
         "X32",
         "xfade chan 1-8 0 chan 9-16",
         Channels(1, 8),
         Channels(9, 16),
         0.75f,
         0.0f,
         50,
         -1,
         {}},
        {"13 faders: 1 ms",
         "X32",
         "xfade chan 1-6 0 chan 7-13 0 1",
         Channels(1, 6),
         Channels(7, 13),
         0.75f,
         0.75f,
         10,
         1,
         {}},
        {"14 faders: no pause",
         "X32",
         "xfade chan 1-7 0 chan 8-14 0 1",
         Channels(1, 7),
         Channels(8, 14),
         0.75f,
         0.75f,
         10,
         0,
         {}},
        {"one-fader groups",
         "X-Air",
         "xfade mainlr 1 0 aux 1 -90 1",
         {"/lr/mix/fader"},
         {"/rtn/aux/mix/fader"},
         0.75f,
         0.0f,
         10,
         43,
         {{"/lr/mix/fader", 0.25f}, {"/rtn/aux/mix/fader", 0.8f}}},
        {"zero seconds: queries only",
         "X32",
         "xfade chan 1 0 chan 2 0 0",
         {"/ch/01/mix/fader"},
         {"/ch/02/mix/fader"},
         0.75f,
         0.75f,
         0,
         43,
         {}},
        {"no family: channels up to 32",
         "",
         "xfade chan 31-32 0 bus 1 0 1",
         Channels(31, 32),
         {"/bus/01/mix/fader"},
         0.75f,
         0.75f,
         10,
         26,
         {}},
    };
    for (const auto& c : cases) {
        FadeRig rig(c.family);
        std::vector<std::string> addresses = c.a;
        addresses.insert(addresses.end(), c.b.begin(), c.b.end());
        Prepare(rig, Complete(c.answers, addresses));
        rig.Run(c.line);
        std::vector<Fader> faders;
        for (const auto& a : c.a) faders.push_back({a, At(a, c.answers), c.targetA});
        for (const auto& b : c.b) faders.push_back({b, At(b, c.answers), c.targetB});
        const std::string label = std::string(c.name) + " [" + c.family + "] " + c.line;
        const bool silent = c.answers.empty();
        const int steps = silent ? 0 : c.steps;
        ExpectDatagrams(rig.Sent(), FadeDatagrams(faders, steps), label);
        EXPECT_EQ(rig.Fake.Sleep.Pauses, FadePauses(silent ? 0 : faders.size(), faders.size(), steps, c.pause))
            << label;
        EXPECT_EQ(rig.Output(), silent ? NoAnswers(addresses) : std::vector<std::string>{}) << label;
    }
}

TEST(CrossFade, ExactSteps) {
    FadeRig rig("X32");
    Prepare(rig, {{"/ch/01/mix/fader", 0.125f}, {"/ch/02/mix/fader", 0.625f}});
    rig.Run("xfade chan 1 0 chan 2 -90 1");
    const std::string a = "/ch/01/mix/fader", b = "/ch/02/mix/fader";
    std::vector<std::string> expected{OscQuery(a), OscQuery(b)};
    for (int i = 1; i <= 10; ++i) {
        expected.push_back(OscFloat(a, 0.125f + 0.0625f * static_cast<float>(i)));
        expected.push_back(OscFloat(b, 0.625f - 0.0625f * static_cast<float>(i)));
    }
    ExpectDatagrams(rig.Sent(), expected, "exact crossfade");
}

TEST(CrossFade, Incomplete) {
    for (const char* line : {
             "xfade",
             "xfade chan",
             "xfade chan 1-8 0",
             "xfade chan 1-8 bus 1-4",  // a range where the second group belongs
             "xfade chan 0-8 0 chan 9 0 1",
             "xfade chan 1- 0 chan 9 0 1",
             "xfade chan 1 0 chan x 0 1",
             "xfade chan 1 0 chan 2- 0 1",
             "xfade  1 0 chan 2 0 1",
             "cross fade chan 1-8 0 9-16 0 1",
         }) {
        FadeRig rig("X32");
        Prepare(rig, {});
        rig.Run(line);
        EXPECT_TRUE(rig.Sent().empty()) << line;
        EXPECT_TRUE(rig.Fake.Sleep.Pauses.empty()) << line;
        EXPECT_EQ(rig.Output(), std::vector<std::string>{"Error: Missing xfade value(s)"}) << line;
    }
}

// ---- Waves -------------------------------------------------------------------------------------

float WaveValue(double degrees) {
    return static_cast<float>((std::sin(degrees * 0.017453292519943295) + 1.0) * 0.5 * 0.9);
}

TEST(Wave, SweepsUntilTheTimeIsUp) {
    for (double startDay : {46000.5, 46000.0 + (86400.0 - 1.0) / 86400.0}) {  // noon; one second before midnight
        FadeRig rig("X32");
        rig.Fake.Clock.Days = startDay;
        const int64_t startMs = rig.Fake.Mono.NowMs();
        rig.Run("wave 4 8 2");
        const auto sent = rig.Sent();
        // 8 ms a message (send delay 5, buffer delay 3), 32 ms a sweep: the 63rd sweep ends at
        // 2016 ms, the first moment past 2 seconds.
        ASSERT_EQ(sent.size(), 63u * 4u) << startDay;
        for (size_t i = 0; i < sent.size(); ++i) {
            const int sweep = static_cast<int>(i / 4), channel = static_cast<int>(i % 4) + 1;
            const std::string address = "/ch/0" + std::to_string(channel) + "/mix/fader";
            ASSERT_EQ(sent[i], OscFloat(address, WaveValue((sweep + channel - 2) * 45.0)))
                << "sweep " << sweep << " channel " << channel << ": " << OscText(sent[i]);
        }
        std::vector<uint32_t> pauses;
        for (size_t i = 0; i < sent.size(); ++i) pauses.insert(pauses.end(), {SendDelayMs, BufferDelayMs});
        EXPECT_EQ(rig.Fake.Sleep.Pauses, pauses);
        EXPECT_EQ(rig.Fake.Mono.NowMs() - startMs, 2016);
        EXPECT_TRUE(rig.Output().empty());
    }
}

TEST(Wave, FirstSweepsToFourPlaces) {
    FadeRig rig("X32");
    rig.Run("wave 4 8 0");  // the time is checked after each sweep: one sweep
    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 4u);
    const float expected[] = {0.1318f, 0.45f, 0.7682f, 0.9f};
    for (size_t i = 0; i < 4; ++i) {
        DecodedMessage m;
        ASSERT_TRUE(DecodeOscMessage(sent[i], m));
        EXPECT_NEAR(m.FirstFloat, expected[i], 0.00005f) << i;
    }
}

TEST(Wave, BufferDelayAndSecondSweep) {
    FadeRig rig("X32");
    rig.Run("buffer 0");
    // Only the send delay is left: 10 ms a sweep of two channels, so 101 sweeps end at 1010 ms,
    // the first moment past one second. 90 degrees a step.
    rig.Run("wave 2 4 1");
    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 202u);
    EXPECT_EQ(sent[0], OscFloat("/ch/01/mix/fader", WaveValue(-90.0)));
    EXPECT_EQ(sent[1], OscFloat("/ch/02/mix/fader", WaveValue(0.0)));
    EXPECT_EQ(sent[2], OscFloat("/ch/01/mix/fader", WaveValue(0.0)));
    EXPECT_EQ(sent[3], OscFloat("/ch/02/mix/fader", WaveValue(90.0)));
    EXPECT_EQ(rig.Fake.Sleep.Pauses, std::vector<uint32_t>(202, SendDelayMs));
}

TEST(Wave, NoChannelsWaitsOutItsTime) {
    FadeRig rig("X32");
    const int64_t startMs = rig.Fake.Mono.NowMs();
    rig.Run("wave 0 8 2");
    EXPECT_TRUE(rig.Sent().empty());
    EXPECT_EQ(rig.Fake.Sleep.Pauses, std::vector<uint32_t>{2001});
    EXPECT_EQ(rig.Fake.Mono.NowMs() - startMs, 2001);
}

TEST(Wave, WordsThatAreNotIntegersEndTheProgram) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"wave x 8 2", "\"x\" is an invalid integer"},
        {"wave 4 eight 2", "\"eight\" is an invalid integer"},
        {"wave 4 8 2.5", "\"2.5\" is an invalid integer"},
        {"wave 4 8", "\"\" is an invalid integer"},
        {"wave", "\"\" is an invalid integer"},
    };
    for (const auto& c : cases) {
        FadeRig rig("X32");
        try {
            rig.Run(c.line);
            ADD_FAILURE() << c.line << ": no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.line;
        }
        EXPECT_TRUE(rig.Sent().empty()) << c.line;
    }
}

TEST(Wave, ZeroStepsPerCycleIsRefused) {
    FadeRig rig("X32");
    rig.Run("wave 4 0 2");
    EXPECT_TRUE(rig.Sent().empty());
    EXPECT_TRUE(rig.Fake.Sleep.Pauses.empty());
    EXPECT_EQ(rig.Output(), std::vector<std::string>{"Error: Wave needs a number of steps per cycle other than 0"});
}

}  // namespace
}  // namespace qn::test
