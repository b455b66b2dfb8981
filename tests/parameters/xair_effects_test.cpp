// The X-Air's effects held against its own parameter list (tests/data/xair-parameters.txt): every
// X-Air effect number is the X32 effect of the same name and parameters (tests/data/x32-fx-parameters.txt)
// both ways, and what a command sends to a slot's type, reads back from it and labels by it is the
// X-Air's own numbering. Also the X-Air's gate modes, and its four FX slots.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/scales.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/enum_lookups.h"
#include "parameters/fx_effect_model.h"
#include "parameters/fx_numbering.h"
#include "parameters/fx_reply_formatter.h"
#include "support/console_facts.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

const XAirFacts& Facts() { return XAirFacts::OfTestData(); }

// The short names of the X32's effects of slots 1 to 4, by their number there.
std::map<int, std::string> X32ShortNames() {
    std::map<int, std::string> names;
    std::ifstream in(TestDataPath("x32-fx-parameters.txt"));
    EXPECT_TRUE(in.good());
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## Slots", 0) == 0) break;
        int type = 0;
        char name[32] = {};
        if (std::sscanf(line.c_str(), "## %d %31s", &type, name) == 2) names[type] = name;
    }
    return names;
}

// The X-Air's names of its effects where the X32's list names the same effect otherwise.
std::string AsX32Names(const std::string& xair) { return xair == "PQ52" ? "PQ5S" : xair; }

TEST(XAirEffects, EveryXAirNumberIsTheX32EffectOfTheSameNameAndParametersBothWays) {
    TestRig rig("X-Air");
    const auto& effects = Facts().Effects();
    ASSERT_EQ(effects.size(), 61u);
    const std::map<int, std::string> x32 = X32ShortNames();
    ASSERT_EQ(x32.size(), 61u);
    std::set<int32_t> common;
    for (const XAirEffect& effect : effects) {
        const std::string label = "X-Air effect " + std::to_string(effect.number) + " " + effect.name;
        for (int32_t slot = 1; slot <= 4; ++slot) {
            const int32_t type = CommonFxType(rig.State, slot, effect.number);
            ASSERT_GE(type, 0) << label;
            EXPECT_EQ(x32.at(type), AsX32Names(effect.name)) << label;
            EXPECT_EQ(OwnFxType(rig.State, slot, type), effect.number) << label;
            common.insert(type);
        }
        // The same parameters, in the same order, on the same scales: a list of n choices on an
        // X32 is an X-Air's linear 0..n-1.
        const int32_t type = CommonFxType(rig.State, 1, effect.number);
        const auto model = FxEffectParameters(type);
        ASSERT_EQ(model.size(), effect.parameters.size()) << label;
        for (size_t n = 0; n < model.size(); ++n) {
            const XAirEffectParameter& p = effect.parameters[n];
            const std::string which = label + " parameter " + std::to_string(n + 1) + " " + p.name;
            if (model[n].Scale == FxScale::Choices) {
                EXPECT_EQ(p.kind, "lin") << which;
                EXPECT_EQ(p.lo, 0.0) << which;
                EXPECT_EQ(p.hi + 1, static_cast<double>(FxChoiceCount(model[n]))) << which;
            } else {
                EXPECT_EQ(p.kind, model[n].Scale == FxScale::Logarithmic ? "log" : "lin") << which;
                EXPECT_FLOAT_EQ(model[n].Lo, static_cast<float>(p.lo)) << which;
                EXPECT_FLOAT_EQ(model[n].Hi, static_cast<float>(p.hi)) << which;
            }
        }
    }
    EXPECT_EQ(common.size(), 61u);
    for (int32_t outside : {-1, 61}) {
        EXPECT_EQ(CommonFxType(rig.State, 1, outside), -1) << outside;
        EXPECT_EQ(OwnFxType(rig.State, 1, outside), -1) << outside;
    }
}

// An X32 numbers slots 1 to 4 in the common numbering, and slots 5 to 8 in their own shorter list.
TEST(XAirEffects, AnX32KeepsItsOwnNumbering) {
    TestRig rig("X32");
    for (int32_t type = 0; type < 61; ++type) {
        EXPECT_EQ(CommonFxType(rig.State, 1, type), type);
        EXPECT_EQ(OwnFxType(rig.State, 4, type), type);
    }
    const std::pair<int32_t, int32_t> upper[] = {
        {0, 27}, {11, 38}, {12, 41}, {29, 58}, {30, 15}, {31, 17}, {32, 19}, {33, 20}, {34, -1}, {-1, -1},
    };
    for (const auto& [own, common] : upper) {
        EXPECT_EQ(CommonFxType(rig.State, 6, own), common) << own;
        if (common >= 0) {
            EXPECT_EQ(OwnFxType(rig.State, 6, common), own) << own;
        }
    }
    // The Hall is not offered on slots 5 to 8.
    EXPECT_EQ(OwnFxType(rig.State, 5, 0), -1);
}

// The full name of every effect of a slot's list, as written or in lower case, loads the slot's own
// number of it, on an X-Air as on an X32 (its slots 1 to 4 and 5 to 8).
TEST(XAirEffects, EveryStyleLoadsTheXAirsNumberOfItsEffect) {
    const EnumNameTables tables = MakeEnumNameTables();
    ASSERT_EQ(tables.XAirFxTypeNames.size(), 61u);
    const struct {
        const char* family;
        int32_t slot;
        const NameTable& names;
    } lists[] = {{"X-Air", 2, tables.XAirFxTypeNames}, {"X32", 2, tables.Fx1to4TypeNames}, {"X32", 6, tables.Fx5to8TypeNames}};
    for (const auto& list : lists) {
        for (size_t n = 0; n < list.names.size(); ++n) {
            const std::string name(list.names[n]);
            const std::string sent = "/fx/" + std::to_string(list.slot) + "/type ,i " + std::to_string(n);
            for (const std::string& words : {name, ToLowerAscii(name)}) {
                TestRig rig(list.family);
                ExpectSentenceText(rig, {"set fx " + std::to_string(list.slot) + " style " + words}, {sent});
            }
        }
    }
    // The rotary speaker by its first word, and by the program's older key.
    ExpectSent({"set fx 1 style rotary", {"/fx/1/type ,i 28"}}, "X-Air");
    ExpectSent({"set fx 1 style rotor", {"/fx/1/type ,i 28"}}, "X-Air");
    ExpectSent({"set fx 1 style rotary speaker", {"/fx/1/type ,i 18"}}, "X32");
    // The examples of the reports: on an X32 the same words load other numbers.
    const SentCase cases[] = {
        {"set fx 2 style chamber", {"/fx/2/type ,i 1"}},
        {"set fx 2 style plate", {"/fx/2/type ,i 4"}},
        {"set fx 2 style gated", {"/fx/2/type ,i 6"}},
        {"set fx 2 style hall", {"/fx/2/type ,i 0"}},
        {"set fx 4 style stereo delay", {"/fx/4/type ,i 20"}},
    };
    for (const SentCase& c : cases) ExpectSent(c, "X-Air");
    ExpectSent({"set fx 2 style chamber", {"/fx/2/type ,i 4"}}, "X32");
}

// What hangs on the type read back: the parameter words and their refusal line, the tap tempo's
// parameter, and the labels of the answers.
TEST(XAirEffects, TheTypeReadBackNamesTheXAirsEffect) {
    const float delayTime = LinToUnit(500.0f, 1.0f, 3000.0f);
    struct Case {
        const char* family;
        int32_t type;
        const char* sentence;
        std::vector<std::string> sent;  // after the type query
        std::vector<std::string> output;
    };
    const Case cases[] = {
        // 20 is an X-Air's Stereo Delay, whose time is parameter 02; an X32's Suboctaver.
        {"XR18", 20, "set fx 1 time 500", {OscFloat("/fx/1/par/02", delayTime)}, {}},
        {"X32", 20, "set fx 1 time 500", {}, {"Error: An X32 Suboctaver has no parameter \"time\""}},
        {"XR18", 57, "set fx 1 time 500", {}, {"Error: An XR18 Suboctaver has no parameter \"time\""}},
        // 1 is an X-Air's Chamber, whose decay is parameter 02 on 0.3..29 s.
        {"XR16", 1, "set fx 3 decay 2", {OscFloat("/fx/3/par/02", LogToUnit(2.0f, 0.3f, 29.0f))}, {}},
    };
    for (const Case& c : cases) {
        TestRig rig;
        rig.UseModel(c.family);
        rig.Mixer.AnswerInt("/fx/" + NthWord(3, c.sentence) + "/type", c.type);
        std::vector<std::string> expected{OscQuery("/fx/" + NthWord(3, c.sentence) + "/type")};
        expected.insert(expected.end(), c.sent.begin(), c.sent.end());
        SayToObjectStage(rig, c.sentence);
        ExpectDatagrams(rig.Sent(), expected, std::string(c.family) + ": " + c.sentence);
        EXPECT_EQ(rig.Output(), c.output) << c.family << ": " << c.sentence;
    }
    // The style steps through the X-Air's list of 61, from the number the slot reports.
    TestRig step("X-Air");
    step.Mixer.AnswerInt("/fx/1/type", 60);
    SayToObjectStage(step, "increase fx 1 style");
    ExpectDatagrams(step.Sent(), {OscBareQuery("/fx/1/type"), OscInt("/fx/1/type", 0)}, "increase fx 1 style");
}

TEST(XAirEffects, TapTempoFindsTheDelayByTheXAirsNumber) {
    // 20: the Stereo Delay (its time at parameter 02); 22: the Rhythm Delay, which needs three taps.
    TestRig rig("X-Air");
    rig.Mixer.AnswerInt("/fx/1/type", 20);
    rig.Run("taptempo 1 120");
    ExpectDatagrams(rig.Sent(2), {OscQuery("/fx/1/type"), OscFloat("/fx/1/par/02", LinToUnit(500.0f, 1.0f, 3000.0f))},
                    "stereo delay");
    TestRig rhythm("X-Air");
    rhythm.Mixer.AnswerInt("/fx/1/type", 22);
    rhythm.Run("taptempo 1");
    EXPECT_EQ(rhythm.State.Tap.TapsNeeded, 3);
    EXPECT_EQ(rhythm.State.Tap.FxTempoParam, "01");
}

TEST(XAirEffects, AnswersAreLabelledByTheXAirsEffect) {
    struct Reply {
        const char* family;
        const char* address;
        int32_t type;  // the slot's type as it reported it
        float f;
        int32_t i;
        const char* text;
    };
    const Reply replies[] = {
        {"XR18", "/fx/1/type", -1, 0.0f, 1, "Chamber Reverb"},
        {"X32", "/fx/1/type", -1, 0.0f, 1, "Ambience"},
        {"XR18", "/fx/2/type", -1, 0.0f, 60, "Dual Combinator"},
        // Decay of a Chamber (0.3..29 s) on an X-Air, of an Ambience (0.2..7.3 s) on an X32.
        {"XR18", "/fx/1/par/02", 1, 0.0f, 0, "0.30 sec"},
        {"X32", "/fx/1/par/02", 1, 0.0f, 0, "0.20 sec"},
    };
    for (const Reply& r : replies) {
        TestRig rig;
        rig.UseModel(r.family);
        rig.Message.Address = r.address;
        rig.State.Context.CurrentFxType = r.type;
        rig.State.Context.CurrentFxSlot = std::string(r.address).substr(4, 1);
        rig.Message.Float = r.f;
        rig.Message.Int = r.i;
        std::string text;
        FormatFxValue(rig.State, rig.Message, text);
        EXPECT_EQ(text, r.text) << r.family << " " << r.address;
    }
}

TEST(XAirEffects, AnXAirHasFourFxSlots) {
    TestRig rig;
    rig.UseModel("XR12");
    ExpectSentence(rig, {"set fx 5 style hall"}, {}, {"Error: An XR12 has FX slots 1 to 4"});
    TestRig range("X-Air");
    ExpectSentenceText(range, {"set fx 3-6 style hall"}, {},
                       {"Error: An X-Air has FX slots 1 to 4"});
}

// The X-Air lists its gate modes GATE, EXP2, EXP3, EXP4, DUCK; the X32 EXP2, EXP3, EXP4, GATE, DUCK.
TEST(XAirEffects, GateModesAreTheXAirsOwn) {
    const XAirParameter* mode = Facts().Find("XR18", "/ch/01/gate/mode");
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(mode->choices.size(), 5u);
    for (size_t i = 0; i < mode->choices.size(); ++i) {
        TestRig rig("X-Air");
        ExpectSentenceText(rig, {"set chan 1 gate mode " + ToLowerAscii(mode->choices[i])},
                           {"/ch/01/gate/mode ,i " + std::to_string(i)});
        EXPECT_EQ(FormatEnumValue(rig.State, rig.Message, static_cast<int32_t>(i), "/ch/01/gate/mode"),
                  mode->choices[i]);
    }
    ExpectSent({"set chan 1 gate mode gate", {"/ch/01/gate/mode ,i 3"}}, "X32");
    ExpectSent({"set chan 1 gate mode exp2", {"/ch/01/gate/mode ,i 0"}}, "X32");
}

}  // namespace
}  // namespace qn::test
