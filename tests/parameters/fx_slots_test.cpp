// FX slot commands as the console sees them: English sentences through the object stage, the slot's
// type query answered by the fake console (or not), and the resulting datagrams compared byte for
// byte. The parameter selection itself is also checked row by row through FindFxParameter.
#include <gtest/gtest.h>

#include "helpers/scales.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/fx_reply_formatter.h"
#include "parameters/fx_slots.h"
#include "parameters/fx_type_lookup.h"
#include "parameters/object_dispatcher.h"
#include "parameters/value_encoders.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

constexpr int32_t kNoAnswer = -1000;

struct Case {
    int32_t slotType;  // what the console answers for the slot's type; kNoAnswer: silence
    const char* sentence;
    std::vector<std::string> expected;     // after the type query
    int32_t currentType = kNoAnswer;       // CurrentFxType afterwards (kNoAnswer: not checked)
    bool refused = false;                  // the command says "Incorrect value"
    std::vector<std::string> output = {};  // other lines the command outputs
};

constexpr bool kRefused = true;

std::string SlotOf(const std::string& sentence) { return NthWord(3, sentence); }

void RunCases(const std::vector<Case>& cases, const std::string& family = "X32") {
    for (const auto& c : cases) {
        TestRig rig(family);
        const std::string slot = SlotOf(c.sentence);
        if (c.slotType != kNoAnswer) {
            rig.Mixer.AnswerInt("/fx/" + slot + "/type", c.slotType);
        }
        // A set or step of the style changes the effect and reads no type first; every other
        // command does.
        const std::string verb = KeyPrefix(NthWord(1, c.sentence), 3);
        const bool style = KeyPrefix(NthWord(4, c.sentence), 4) == "styl" &&
                           (verb == "set" || verb == "tog" || verb == "inc" || verb == "dec");
        std::vector<std::string> expected;
        if (!style) expected.push_back(OscQuery("/fx/" + slot + "/type"));
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        // The parameter queries of steps are answered with 0.0 (plain queries) and 0 (the bare
        // query of a toggle).
        for (size_t i = style ? 0 : 1; i < expected.size(); ++i) {
            const std::string text = OscText(expected[i]);
            if (StartsWith(text, "/fx/" + slot + "/type")) continue;  // answered with the slot's type
            if (text.size() > 2 && text.compare(text.size() - 2, 2, " ,") == 0) {
                rig.Mixer.AnswerFloat(text.substr(0, text.size() - 2), 0.0f);
            } else if (text.find(' ') == std::string::npos) {
                rig.Mixer.AnswerInt(text, 0);
            }
        }
        SayToObjectStage(rig, c.sentence);
        const std::string label = std::string(c.sentence) + " (type " + std::to_string(c.slotType) + ")";
        ExpectDatagrams(rig.Sent(), expected, label);
        if (c.currentType != kNoAnswer) {
            EXPECT_EQ(rig.State.Context.CurrentFxType, c.currentType) << label;
        }
        const std::vector<std::string> output = c.refused ? std::vector<std::string>{"Incorrect value"} : c.output;
        EXPECT_EQ(rig.HandlerOutput(c.sentence, output), output) << label;
    }
}

float Lin(float v, float lo, float hi) { return LinToUnit(v, lo, hi); }
float Log(float v, float lo, float hi) { return LogToUnit(v, lo, hi); }

TEST(FxSlots, CommandExamples) {
    RunCases({
        {10, "set fx 1 time 500", {OscFloat("/fx/1/par/02", Lin(500, 1, 3000))}, 10},
        {10, "get fx 1 time", {OscQuery("/fx/1/par/02")}, 10},
        // Slot 6 reports its own type 0, Dual Graphics EQ, which is 27 in the common numbering.
        {0, "set fx 6 a 1k -3", {OscFloat("/fx/6/par/18", Lin(-3, -15, 15))}, 0},
        {0, "set fx 6 b mast 2", {OscFloat("/fx/6/par/64", Lin(2, -15, 15))}, 0},
        // The console's own word for the band, beside the short one.
        {0, "set fx 6 b master 2", {OscFloat("/fx/6/par/64", Lin(2, -15, 15))}, 0},
        {0, "set fx 6 eq 10000 1", {OscFloat("/fx/6/par/28", Lin(1, -15, 15))}, 0},
        {0, "set fx 2 style delay + chamber", {OscInt("/fx/2/type", 21)}},
        // Slots 5 to 8 hold no Delay + Chamber: nothing is loaded.
        {0, "set fx 6 style delay + chamber", {}, kNoAnswer, kRefused},
        {39, "set fx 1 on", {OscInt("/fx/1/par/01", 1)}},
        {39, "set fx 1 off", {OscInt("/fx/1/par/01", 0)}},
        {40, "set fx 1 active a on", {OscInt("/fx/1/par/01", 1)}},
        {40, "set fx 1 active b on", {OscInt("/fx/1/par/30", 1)}},
        {40, "set fx 1 active on", {}, kNoAnswer, false, {"Error: An X32 Dual Combinator has no parameter \"active\""}},
        // The program's words compare the value word as typed; the parameter's own name ("Active")
        // takes the console's choice in any letter case.
        {39, "set fx 1 active ON", {OscInt("/fx/1/par/01", 1)}},
        {39, "set fx 1 active on", {OscInt("/fx/1/par/01", 1)}},
        {2, "set fx 1 attack 0.125", {OscFloat("/fx/1/par/11", Lin(0.125f, 0, 100))}},
        {2, "set fx 1 attack 12", {OscFloat("/fx/1/par/11", Lin(12, 0, 100))}},
        {39, "set fx 1 ratio 4", {OscInt("/fx/1/par/11", 9)}},
        {39, "set fx 1 xover slope 48", {OscInt("/fx/1/par/10", 1)}},
        {39, "set fx 1 xover 20", {OscFloat("/fx/1/par/09", Lin(20, -50, 50))}},
        // A toggle of a listed-words parameter keeps the preset "t" and no value of its own: the
        // engine asks for the current value and sends the next one (0 + 1).
        {10, "toggle fx 1 mode", {OscBareQuery("/fx/1/par/03"), OscInt("/fx/1/par/03", 1)}},
    });
}

TEST(FxSlots, TableExamples) {
    RunCases({
        {2, "set fx 1 echo left 300", {OscFloat("/fx/1/par/13", Lin(300, 0, 1200))}},
        {2, "set fx 1 echo feed right -20", {OscFloat("/fx/1/par/16", Lin(-20, -100, 100))}},
        {2,
         "set fx 1 echo feed 20",
         {},
         kNoAnswer,
         false,
         {"Error: An X32 Rich Plate Reverb has no parameter \"echo feed\""}},
        {4, "set fx 1 reflection gain left 50", {OscFloat("/fx/1/par/15", Lin(50, 0, 100))}},
        {4, "set fx 1 reflection r 250", {OscFloat("/fx/1/par/14", Lin(250, 0, 500))}},
        {10, "set fx 1 factor left 3/8", {OscInt("/fx/1/par/04", 1)}},
        {10, "set fx 1 factor left 5/8", {}, kNoAnswer, kRefused},
        {25, "set fx 1 feedback 40", {OscFloat("/fx/1/par/04", Lin(40, 0, 100))}},
        {25, "set fx 1 feed 40", {OscFloat("/fx/1/par/11", Lin(40, -90, 90))}},
        {25, "set fx 1 speed 2", {OscFloat("/fx/1/par/07", Log(2, 0.05f, 4))}},
        {26, "set fx 1 type hall", {OscInt("/fx/1/par/09", 2)}},
        {40, "set fx 1 xover b 10", {OscFloat("/fx/1/par/38", Lin(10, -50, 50))}},
        {40, "set fx 1 xover a slope 12", {OscInt("/fx/1/par/10", 0)}},
        {40, "set fx 1 ratio b lim", {OscInt("/fx/1/par/40", 13)}},
        {40, "set fx 1 ratio b Lim", {OscInt("/fx/1/par/40", 13)}},
        {34, "set fx 1 low freq b 60", {OscInt("/fx/1/par/15", 2)}},
        {34, "set fx 1 low freq 60", {OscInt("/fx/1/par/04", 2)}},
    });
}

TEST(FxSlots, EncodingsAndVerbs) {
    RunCases({
        // Logarithmic, clamped, spelled with the short forms of the keywords.
        {0, "set fx 1 decay 2.5", {OscFloat("/fx/1/par/02", Log(2.5f, 0.2f, 5))}},
        {0, "set fx 1 lo cut 100", {OscFloat("/fx/1/par/07", Log(100, 10, 500))}},
        {0, "set fx 1 hi cut 50000", {OscFloat("/fx/1/par/08", 1.0f)}},
        {0, "set fx 1 pre 20", {OscFloat("/fx/1/par/01", Lin(20, 0, 200))}},
        // A number may carry the unit the console shows the parameter in, scaled to it.
        {0, "set fx 1 decay 2.5s", {OscFloat("/fx/1/par/02", Log(2.5f, 0.2f, 5))}},
        {0, "set fx 1 decay 2.5 seconds", {OscFloat("/fx/1/par/02", Log(2.5f, 0.2f, 5))}},
        {0, "set fx 1 decay 500ms", {OscFloat("/fx/1/par/02", Log(0.5f, 0.2f, 5))}},
        {0, "set fx 1 pre 20 ms", {OscFloat("/fx/1/par/01", Lin(20, 0, 200))}},
        {0, "set fx 1 pre 0.02 s", {OscFloat("/fx/1/par/01", Lin(20, 0, 200))}},
        {0, "set fx 1 decay 2 db", {}, kNoAnswer, false, {"Error: \"2db\" is in a unit this value does not take: it is in s"}},
        {0, "set fx 1 bass 1", {OscFloat("/fx/1/par/09", Log(1, 0.5f, 2))}},
        {0, "set fx 1 bass mult 1", {OscFloat("/fx/1/par/09", Log(1, 0.5f, 2))}},
        // A parameter word the effect does not list sends nothing and says so.
        {0, "set fx 1 tail 10", {}, kNoAnswer, false, {"Error: An X32 Hall has no parameter \"tail\""}},
        {0, "set fx 1 nonsense 10", {}, kNoAnswer, false, {"Error: An X32 Hall has no parameter \"nonsense\""}},
        {0, "get fx 1 nonsense", {}, kNoAnswer, false, {"Error: An X32 Hall has no parameter \"nonsense\""}},
        // A word that is not a number is refused and sends nothing.
        {0, "set fx 1 decay long", {}, kNoAnswer, kRefused},
        // Increase: the current value is asked for first (no answer: 0.0 read back).
        {0, "increase fx 1 size 10", {OscQuery("/fx/1/par/03"), OscFloat("/fx/1/par/03", Lin(12, 2, 100))}},
        // Switches, plain and inverted.
        {18, "set fx 1 fast on", {OscInt("/fx/1/par/08", 1)}},
        {18, "set fx 1 slow on", {OscInt("/fx/1/par/08", 0)}},
        {18, "set fx 1 slow off", {OscInt("/fx/1/par/08", 1)}},
        {6, "set fx 1 vintage On", {OscInt("/fx/1/par/04", 1)}},
        // The switch reads the first three letters only: "onw" says neither on nor off.
        {6, "set fx 1 vintage onward", {}, kNoAnswer, kRefused},
        // A number kept within its range; the type tag is the preset "f".
        {13, "set fx 1 wave 50", {OscFloat("/fx/1/par/10", 0.5f)}},
        {13, "set fx 1 wave 150", {OscFloat("/fx/1/par/10", 1.0f)}},
        {15, "set fx 1 wave -80", {OscFloat("/fx/1/par/07", 0.0f)}},
        {15, "set fx 1 wave 0", {OscFloat("/fx/1/par/07", 0.5f)}},
        {13, "set fx 1 wave fast", {}, kNoAnswer, kRefused},
        // Listed words: first letters, whole words, word 5.
        {10, "set fx 1 mode crossover", {OscInt("/fx/1/par/03", 1)}},
        {10, "set fx 1 mode xover", {OscInt("/fx/1/par/03", 1)}},
        {10, "set fx 1 mode mono", {OscInt("/fx/1/par/03", 2)}},
        {10, "set fx 1 mode quad", {}, kNoAnswer, kRefused},
        {6, "set fx 1 position rear", {OscInt("/fx/1/par/05", 1)}},
        {6, "set fx 1 position front", {OscInt("/fx/1/par/05", 0)}},
        {6, "set fx 1 position xx", {}, kNoAnswer, kRefused},
        {11, "set fx 1 cross on", {OscInt("/fx/1/par/13", 1)}},
        // The lists step and wrap within the console's own choices (from the answered 0).
        {11, "toggle fx 1 cross", {OscBareQuery("/fx/1/par/13"), OscInt("/fx/1/par/13", 1)}},
        {12, "toggle fx 1 cross", {OscBareQuery("/fx/1/par/13"), OscInt("/fx/1/par/13", 1)}},
        {17, "increase fx 1 wave", {OscBareQuery("/fx/1/par/07"), OscInt("/fx/1/par/07", 1)}},
        {17, "decrease fx 1 wave", {OscBareQuery("/fx/1/par/07"), OscInt("/fx/1/par/07", 6)}},
        {26, "decrease fx 1 delay", {OscBareQuery("/fx/1/par/02"), OscInt("/fx/1/par/02", 3)}},
        {26, "set fx 1 delay 3/2", {OscInt("/fx/1/par/02", 3)}},
        {26, "increase fx 1 delay 1/2", {OscBareQuery("/fx/1/par/02"), OscInt("/fx/1/par/02", 1)}},
        {17, "set fx 1 wave sine", {OscInt("/fx/1/par/07", 1)}},
        {17, "set fx 1 wave sinus", {}, kNoAnswer, kRefused},
        {17, "set fx 1 wave 5", {OscInt("/fx/1/par/07", 5)}},
        {21, "set fx 1 pattern 1/2x", {OscInt("/fx/1/par/02", 10)}},
        {20, "set fx 1 range b mid", {OscInt("/fx/1/par/07", 1)}},
        {35, "set fx 1 mid freq 1k5", {OscInt("/fx/1/par/05", 5)}},
        {36, "set fx 1 mid freq b 700", {OscInt("/fx/1/par/14", 3)}},
        {35, "set fx 1 high freq 1.5", {OscInt("/fx/1/par/07", 0)}},
        {34, "set fx 1 atte select b 20k", {OscInt("/fx/1/par/21", 2)}},
        {33, "set fx 1 att 10k", {OscInt("/fx/1/par/10", 1)}},
        {34, "set fx 1 transient b on", {OscInt("/fx/1/par/22", 1)}},
        {33, "set fx 1 transient off", {OscInt("/fx/1/par/11", 0)}},
        // Dimensional Chorus mode: under toggle the integer only, the preset "t" steps from it.
        {16, "set fx 1 mode s", {OscInt("/fx/1/par/02", 1)}},
        {16, "set fx 1 mode mono", {OscInt("/fx/1/par/02", 0)}},
        // Under the step verbs the integer-only lists step from the console's value: no word needed.
        {16, "toggle fx 1 mode", {OscBareQuery("/fx/1/par/02"), OscInt("/fx/1/par/02", 1)}},
        // A value word longer than its key keeps the side position filled: the program's words select
        // nothing, and the parameter's own name ("Mode", choices M and ST) has no choice "stereo".
        {16, "set fx 1 mode stereo", {}, kNoAnswer, kRefused},
        {16, "set fx 1 mode st", {OscInt("/fx/1/par/02", 1)}},
        {16, "set fx 1 mode 3 on", {OscInt("/fx/1/par/06", 1)}},
        {16, "set fx 1 stereo off", {OscInt("/fx/1/par/02", 0)}},
        // Get: a query of the address, whatever the value words.
        {40, "get fx 1 ratio b", {OscQuery("/fx/1/par/40")}},
        {10, "get fx 1 factor right", {OscQuery("/fx/1/par/05")}},
        {12, "get fx 1 gain c", {OscQuery("/fx/1/par/12")}},
        // The GEQ band only under set carries a value.
        {27, "get fx 1 b 20", {OscQuery("/fx/1/par/33")}},
        {28, "set fx 1 stereo eq 20k 15", {OscFloat("/fx/1/par/31", 1.0f)}},
        {28, "set fx 1 b 20 3", {}, kNoAnswer, false, {"Error: An X32 Stereo Graphics EQ has no parameter \"b 20\""}},
        {29, "set fx 1 eq b 31.5 3", {OscFloat("/fx/1/par/35", Lin(3, -15, 15))}},
        {29, "set fx 1 eq a 1k25 3", {OscFloat("/fx/1/par/19", Lin(3, -15, 15))}},
        {29, "set fx 1 eq 999 3", {}, kNoAnswer, false, {"Error: An X32 Dual TruEQ has no parameter \"eq 999\""}},
        {30, "set fx 1 a 12500 0", {OscFloat("/fx/1/par/29", 0.5f)}},
        // Increase and decrease of a band work on the float dB scale, as set does: a step from the
        // console's value (answered 0.0: -15 dB); a gain has no on and off to toggle.
        {27, "increase fx 1 a 1k 3", {OscQuery("/fx/1/par/18"), OscFloat("/fx/1/par/18", Lin(-12, -15, 15))}},
        {0, "increase fx 5 a 1k 3", {OscQuery("/fx/5/par/18"), OscFloat("/fx/5/par/18", Lin(-12, -15, 15))}},
        {29, "decrease fx 1 eq b mast 3", {OscQuery("/fx/1/par/64"), OscFloat("/fx/1/par/64", 0.0f)}},
        {28, "toggle fx 1 a 1k", {}, kNoAnswer, kRefused},
    });
}

// What the console has: numbers on its own bounds, the M/S Fair Compressor's own S side, and words
// for a parameter past an effect's last one (or one it lacks) refused with a line that names them.
TEST(FxSlots, ParametersTheConsoleHas) {
    RunCases({
        {7, "set fx 1 density 15", {OscFloat("/fx/1/par/04", Lin(15, 1, 30))}},
        {8, "set fx 1 density 1", {OscFloat("/fx/1/par/04", 0.0f)}},
        {9, "set fx 1 rise 25", {OscFloat("/fx/1/par/03", 0.5f)}},
        {9, "set fx 1 spread 50", {OscFloat("/fx/1/par/05", 0.5f)}},
        {10, "set fx 1 feed left 50", {OscFloat("/fx/1/par/10", 0.5f)}},
        {19, "set fx 1 speed 5", {OscFloat("/fx/1/par/01", 1.0f)}},
        {42, "set fx 1 threshold b 5", {OscFloat("/fx/1/par/09", 0.5f)}},
        {42, "set fx 1 gain b 6", {OscFloat("/fx/1/par/12", 1.0f)}},
        {42, "set fx 1 active a on", {OscInt("/fx/1/par/01", 1)}},
        {42,
         "set fx 1 active b on",
         {},
         kNoAnswer,
         false,
         {"Error: An X32 M/S Fair Compressor has no parameter \"active b\""}},
        {43, "set fx 1 active b on", {OscInt("/fx/1/par/08", 1)}},
        {21, "set fx 1 xfeed 50", {OscFloat("/fx/1/par/05", 0.5f)}},
        {23, "set fx 1 xfeed 50", {}, kNoAnswer, false, {"Error: An X32 Flanger + Chamber has no parameter \"xfeed\""}},
        {28,
         "set fx 1 eq b 1k 3",
         {},
         kNoAnswer,
         false,
         {"Error: An X32 Stereo Graphics EQ has no parameter \"eq b 1k\""}},
        {27, "set fx 1 eq b 1k 3", {OscFloat("/fx/1/par/50", 0.6f)}},
        {33,
         "set fx 1 low boost b 5",
         {},
         kNoAnswer,
         false,
         {"Error: An X32 Stereo XTec EQ1 has no parameter \"low boost b\""}},
        {35,
         "set fx 1 low boost b 5",
         {},
         kNoAnswer,
         false,
         {"Error: An X32 Stereo XTec EQ5 has no parameter \"low boost b\""}},
        {0, "set fx 5 a 1k 3", {OscFloat("/fx/5/par/18", 0.6f)}},
        {1, "set fx 5 b 1k 3", {}, kNoAnswer, false, {"Error: An X32 Stereo Graphics EQ has no parameter \"b 1k\""}},
        // A number has no on and off: a toggle of it is refused, nothing but the type is asked.
        {0, "toggle fx 1 decay", {}, kNoAnswer, kRefused},
    });
}

TEST(FxSlots, StyleNames) {
    RunCases({
        {0, "set fx 1 style hall", {OscInt("/fx/1/type", 0)}},
        {0, "set fx 1 style vintage room", {OscInt("/fx/1/type", 7)}},
        {0, "set fx 1 style vintage", {}, kNoAnswer, kRefused},
        {0, "set fx 1 style reverse", {OscInt("/fx/1/type", 9)}},
        {0, "set fx 1 style 3 tap delay", {OscInt("/fx/1/type", 11)}},
        {0, "set fx 1 style stereo delay", {OscInt("/fx/1/type", 10)}},
        {0, "set fx 1 style chorus + chamber", {OscInt("/fx/1/type", 22)}},
        {0, "set fx 1 style tremolo", {OscInt("/fx/1/type", 19)}},
        {0, "set fx 1 style dual xtec eq5", {OscInt("/fx/1/type", 36)}},
        {0, "set fx 1 style stereo eq1", {OscInt("/fx/1/type", 33)}},
        {0, "set fx 1 style m/s fair", {OscInt("/fx/1/type", 42)}},
        {0, "set fx 1 style dual phaser", {}, kNoAnswer, kRefused},
        {0, "set fx 1 style foo", {}, kNoAnswer, kRefused},
        {0, "set fx 1 style", {}, kNoAnswer, kRefused},
        {0, "set fx 1 style stereo pitch", {OscInt("/fx/1/type", 60)}},
        {0, "set fx 1 style sound maxer", {OscInt("/fx/1/type", 54)}},
        // Slots 5 to 8 count in their own list.
        {0, "set fx 5 style stereo phaser", {OscInt("/fx/5/type", 30)}},
        {0, "set fx 5 style suboctaver", {OscInt("/fx/5/type", 33)}},
        {0, "set fx 5 style stereo imager", {OscInt("/fx/5/type", 23)}},
        // Words that name an effect the slot's own list does not hold load nothing.
        {0, "set fx 5 style hall", {}, kNoAnswer, kRefused},
        {0, "set fx 5 style dual graphic", {OscInt("/fx/5/type", 0)}},
        {0, "get fx 3 style", {OscQuery("/fx/3/type")}},
        {0, "toggle fx 3 style", {OscBareQuery("/fx/3/type"), OscInt("/fx/3/type", 1)}},
    });
}

TEST(FxSlots, SlotTypes) {
    RunCases({
        // Own numbers of slots 5 to 8 map onto the common numbering by name (11: Precision Limiter,
        // 13: M/S Fair Compressor, 30 to 33: Stereo Phaser, Mood Filter, Tremola/Panner, Suboctaver);
        // CurrentFxType keeps the number the slot reported.
        {11, "get fx 5 input", {OscQuery("/fx/5/par/01")}, 11},
        {13, "get fx 7 threshold b", {OscQuery("/fx/7/par/09")}, 13},
        {30, "get fx 8 stages", {OscQuery("/fx/8/par/05")}, 30},
        {31, "get fx 8 drive", {OscQuery("/fx/8/par/12")}, 31},
        {32, "get fx 8 hold", {OscQuery("/fx/8/par/08")}, 32},
        {33, "get fx 8 oct1 b", {OscQuery("/fx/8/par/09")}, 33},
        // A number outside the slot's list is no effect of the slot: nothing is built.
        {34, "get fx 5 input", {}, -1, false, {"Error: The console's value 34 for /fx/5/type is outside 0..33"}},
        {-3, "get fx 5 input", {}, -1, false, {"Error: The console's value -3 for /fx/5/type is outside 0..33"}},
        {61, "get fx 1 time", {}, -1, false, {"Error: The console's value 61 for /fx/1/type is outside 0..60"}},
        {-1, "get fx 1 time", {}, -1, false, {"Error: The console's value -1 for /fx/1/type is outside 0..60"}},
        // Nobody answers: which parameter "decay" is depends on the effect, so nothing is built.
        {kNoAnswer, "set fx 1 decay 1", {}, kNoAnswer, false, {"Error: No answer from the console for /fx/1/type"}},
    });
}

// A word after the last one any effect's parameter takes is refused before any slot's type is
// asked, for a range once.
TEST(FxSlots, AWordNoEffectTakesIsRefusedBeforeTheTypeIsAsked) {
    struct Refused {
        const char* sentence;
        const char* extra;
    };
    const Refused cases[] = {
        {"set fx 1-2 decay 2 extra", "extra"},
        {"set fx 1 decay 2 3", "3"},
        {"increase fx 1 size 10 more", "more"},
        {"get fx 1 decay now", "now"},
        // A toggle takes no value.
        {"toggle fx 1 wave 3", "3"},
        {"toggle fx 1 tail b", "b"},
    };
    for (const Refused& c : cases) {
        TestRig rig("X32");
        rig.Mixer.AnswerInt("/fx/1/type", 0);
        SayToObjectStage(rig, c.sentence);
        EXPECT_TRUE(rig.Sent().empty()) << c.sentence;
        const std::vector<std::string> output{ExtraWordLine(c.extra)};
        EXPECT_EQ(rig.HandlerOutput(c.sentence, output), output) << c.sentence;
    }
}

TEST(FxSlots, SlotRangesSendOneMessageEach) {
    TestRig rig("X32");
    rig.Mixer.AnswerInt("/fx/1/type", 0);
    rig.Mixer.AnswerInt("/fx/2/type", 3);
    SayToObjectStage(rig, "set fx 1-2 size 50");
    const std::vector<std::string> expected{OscQuery("/fx/1/type"), OscFloat("/fx/1/par/03", Lin(50, 2, 100)),
                                            OscQuery("/fx/2/type"), OscFloat("/fx/2/par/03", Lin(50, 4, 76))};
    EXPECT_EQ(rig.SentText(), [&] {
        std::vector<std::string> text;
        for (const auto& d : expected) text.push_back(OscText(d));
        return text;
    }());
    EXPECT_EQ(rig.Sent(), expected);
    EXPECT_EQ(rig.State.Context.CurrentFxType, 3);
}

TEST(FxSlots, XAirSlotsAreSingleDigits) { RunCases({{0, "set fx 2 style hall", {OscInt("/fx/2/type", 0)}}}, "X-Air"); }

TEST(FxSlots, StoreCapturesTheAddress) {
    TestRig rig("X32");
    rig.Mixer.AnswerInt("/fx/1/type", 10);
    rig.Mixer.AnswerFloat("/fx/1/par/02", 0.5f);
    SayToObjectStage(rig, "store fx 1 time 3");
    EXPECT_EQ(rig.State.CaptureBuffers[3], std::vector<std::string>{"/fx/1/par/02 ,f 0.5"});
}

// The type a command leaves behind labels the next FX reply once, in the right numbering, for the
// lower and the upper slots alike.
TEST(FxSlots, TheCommandsTypeLabelsTheNextReply) {
    const struct {
        const char* sentence;
        int32_t slotType;
        const char* reply;
        float f;
        const char* text;
    } cases[] = {
        {"set fx 6 a 1k -3", 0, "/fx/6/par/18", 0.5f, "0.0 db"},     // own 0: Dual Graphics EQ
        {"set fx 2 time 500", 10, "/fx/2/par/02", 1.0f, "3000 ms"},  // Stereo Delay
        {"get fx 8 drive", 31, "/fx/8/par/12", 1.0f, "100 %"},       // own 31: Mood Filter
    };
    for (const auto& c : cases) {
        TestRig rig("X32");
        rig.Mixer.AnswerInt("/fx/" + NthWord(3, c.sentence) + "/type", c.slotType);
        SayToObjectStage(rig, c.sentence);
        rig.Message.Address = c.reply;
        rig.Message.Float = c.f;
        std::string text;
        FormatFxValue(rig.State, rig.Message, text);
        EXPECT_EQ(text, c.text) << c.sentence;
        FormatFxValue(rig.State, rig.Message, text);
        EXPECT_EQ(text, "") << c.sentence;
    }
}

// The type a command read labels only the replies of its own slot: slot 1's Stereo Delay says
// nothing about slot 2, and slot 1's Hall (number 0) is not slot 6's own 0, Dual Graphics EQ.
TEST(FxSlots, TheTypeLabelsOnlyItsOwnSlot) {
    const struct {
        const char* sentence;
        int32_t slotType;
        const char* reply;
        const char* text;
    } cases[] = {
        {"get fx 1 time", 10, "/fx/2/par/02", ""},
        {"get fx 1 time", 10, "/fx/1/par/02", "1500 ms"},
        {"get fx 1 decay", 0, "/fx/6/par/18", ""},
        {"get fx 6 a 1k", 0, "/fx/6/par/18", "0.0 db"},
    };
    for (const auto& c : cases) {
        TestRig rig("X32");
        rig.Mixer.AnswerInt("/fx/" + NthWord(3, c.sentence) + "/type", c.slotType);
        SayToObjectStage(rig, c.sentence);
        rig.Message.Address = c.reply;
        rig.Message.Float = 0.5f;
        std::string text = "left over";
        FormatFxValue(rig.State, rig.Message, text);
        EXPECT_EQ(text, c.text) << c.sentence << " / " << c.reply;
        EXPECT_EQ(rig.State.Context.CurrentFxType, -1);
        EXPECT_EQ(rig.State.Context.CurrentFxSlot, "");
    }
}

// Parameter selection, one row at a time.
struct Pick {
    int32_t type;
    const char* words;  // word 4 onwards
    bool set;
    int32_t parameter;  // 0: nothing selected
};

TEST(FxSlots, ParameterSelection) {
    const Pick picks[] = {
        {0, "spread 20", true, 10},
        {0, "shape 20", true, 11},
        {0, "mod speed 20", true, 12},
        {1, "modulation 20", true, 9},
        {1, "tail 20", true, 10},
        {3, "attack 20", true, 0},
        {3, "shape 20", true, 11},
        {3, "size 20", true, 3},
        {4, "reflection left 20", true, 13},
        {5, "crossover 20", true, 10},
        {5, "x-over 20", true, 10},
        {5, "mod depth 20", true, 0},
        {5, "mod dep 20", true, 11},
        {5, "mod 20", true, 11},
        {5, "mod 20", false, 0},
        {6, "modulation 20", true, 3},
        {6, "low mult 1", true, 9},
        {7, "delay 20", true, 1},
        {7, "reverb 20", true, 1},
        {7, "er level 20", true, 5},
        {7, "er l 20", true, 11},
        {7, "er right 20", true, 12},
        {7, "er rx 20", true, 0},
        {8, "high shelf gain -3", true, 9},
        {8, "high sv freq 300", true, 8},
        {8, "high cut 300", true, 8},
        {9, "high sv cut 300", true, 8},
        {9, "rise 20", true, 3},
        {10, "feed lo 20", true, 9},
        {10, "feed left 20", true, 10},
        {10, "feed l 20", true, 10},
        {10, "feed right 20", true, 11},
        {10, "feed high 300", true, 12},
        {10, "offset 20", true, 6},
        {11, "gain base 20", true, 2},
        {11, "gain b 20", true, 11},
        {11, "pan a 20", true, 9},
        {11, "factor b 1", true, 10},
        {12, "factor c 1", true, 11},
        {12, "gain c 20", true, 12},
        {12, "spread 3", true, 6},
        {13, "depth l 20", true, 2},
        {13, "depth left 20", true, 0},
        {13, "width left 20", true, 2},
        {13, "width right 20", true, 3},
        {13, "delay right 20", true, 5},
        {14, "feed low 20", true, 10},
        {14, "feed high 300", true, 11},
        {14, "feed 20", true, 12},
        {14, "wave 20", true, 0},
        {15, "env 20", true, 9},
        {15, "envi 20", true, 9},
        // "envelope" has the key "enve", which is neither spelling.
        {15, "envelope 20", true, 0},
        {15, "attack 20", true, 10},
        {15, "attack 20", false, 0},
        {17, "4 on", true, 13},
        {17, "side on", true, 14},
        {17, "phase 90", true, 8},
        {18, "low speed 1", true, 1},
        {18, "hi speed 3", true, 2},
        {19, "env spd 20", true, 5},
        {19, "env depth 20", true, 6},
        {19, "envi dpth 20", true, 6},
        {20, "direct a 20", true, 3},
        {20, "dry b 20", true, 8},
        {20, "dry 20", true, 0},
        {20, "oct2 b 20", true, 10},
        {21, "feed 20", true, 4},
        {21, "feed high 2000", true, 3},
        {21, "xfeed 20", true, 5},
        {22, "xfeed 20", true, 0},  // no cross feed: 05 is Wave
        {23, "xfeed 20", true, 0},  // 05 is Feed
        {22, "wave 20", true, 5},
        {22, "balance 20", true, 6},
        {22, "cross 20", true, 0},
        {23, "feed 20", true, 5},
        {24, "feed 20", true, 4},
        {24, "wave 20", true, 11},
        {25, "feed b 20", true, 4},
        {26, "damp 2000", true, 11},
        {26, "high damp 2000", true, 11},
        {26, "setup ser", true, 8},
        {31, "low band a 20", true, 1},
        {31, "high band right 20", true, 4},
        {31, "voice b male", true, 6},
        {32, "low band right 20", true, 3},
        {32, "mode mid", true, 6},
        {33, "low boost 5", true, 3},
        {33, "low boost a 5", true, 3},
        {33, "low boost b 5", true, 14},
        {33, "lo atte 5", true, 5},
        {33, "low att b 5", true, 16},
        {33, "low attenuation 5", true, 5},
        {33, "high band 5", true, 6},
        {33, "high att 5", true, 9},
        {33, "atte b 10", true, 21},
        {33, "atte sel 10", true, 10},
        {34, "gain b 3", true, 13},
        {34, "active b on", true, 12},
        {35, "tran b on", true, 18},
        {35, "mid cut 5", true, 6},
        {36, "gain bottom 3", true, 11},
        {37, "attack b 20", true, 4},
        {37, "sustain b 20", true, 5},
        {37, "sustain bx 20", true, 0},
        {38, "knee 3", true, 4},
        {38, "stereo on", true, 7},
        {38, "attack 0.5", true, 5},
        {39, "cross 20", true, 9},
        {39, "attack 5", true, 4},
        {40, "cross b 20", true, 38},
        {40, "xover b slope 48", true, 39},
        {40, "threshold b -10", true, 41},
        {40, "gain b 3", true, 42},
        {41, "balance 20", true, 7},
        {42, "gain b 3", true, 12},  // Out Gain S
        {42, "threshold b 3", true, 9},
        {42, "active b on", true, 0},
        {43, "gain b 3", true, 13},
        {43, "threshold b 3", true, 10},
        {43, "threshold a 3", true, 3},
        {44, "mode limit", true, 4},
        {45, "mode b comp", true, 9},
        {46, "attack 3", true, 4},
        {47, "attack b 3", true, 10},
        {53, "on", true, 1},
        {54, "active b on", true, 5},
        {54, "active on", true, 1},
        {55, "gain 3", true, 0},
        {-1, "time 20", true, 0},
    };
    for (const Pick& p : picks) {
        FxCommandWords words;
        const std::string text = p.words;
        words.Parameter = NthWord(1, text);
        words.Word5 = NthWord(2, text);
        words.Word6 = NthWord(3, text);
        words.Word7 = NthWord(4, text);
        words.Value = LastWord(text);
        const FxParameterRow* row = FindFxParameter(p.type, words, p.set);
        const int32_t got = row == nullptr ? 0 : row->Parameter;
        EXPECT_EQ(got, p.parameter) << "type " << p.type << ": " << p.words;
    }
}

TEST(QueryFxType, ReadsTheAnswer) {
    TestRig rig;
    rig.Mixer.AnswerInt("/fx/3/type", 11);

    EXPECT_EQ(QueryFxType(rig.State, "3"), 11);
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/fx/3/type ,"}));
}

TEST(QueryFxType, UnansweredGivesNothingAndSaysSo) {
    TestRig rig;
    rig.State.Reply.Last.Int = 7;  // left by an earlier answer: not read back as the type

    EXPECT_EQ(QueryFxType(rig.State, "8"), std::nullopt);
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/fx/8/type ,"}));
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Error: No answer from the console for /fx/8/type"}));
}

}  // namespace
}  // namespace qn::test
