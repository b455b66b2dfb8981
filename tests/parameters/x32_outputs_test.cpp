// X32 output settings as the console sees it: typed routing lines through the whole command road,
// compared datagram by datagram, byte for byte, answered and unanswered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/errors.h"
#include "helpers/scales.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

struct Case {
    const char* line;
    std::vector<std::string> expected;
    // The lines the command must print, such as a refusal; cases that expect none leave it empty.
    std::vector<std::string> output = {};
    // Replies keyed by the address they answer. Without one, a query of that address goes
    // unanswered, which is how the "No answer from the console" cases arise.
    std::vector<Answer> answers = {};
};

// Each case gets a fresh rig, so no value one case reads, stores or keeps in the context can
// affect the next.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        TestRig rig("X32");
        // The answers travel with the line, so the rig hands them out while the line runs.
        ExpectSentence(rig, {c.line, c.answers}, c.expected, c.output);
    }
}

// Maps a delay in milliseconds onto the console's 0 to 1 float over its 0.3 to 500 ms range. The
// expected floats below are built through it, so they match the command's own conversion.
float DelayUnit(float ms) { return LinToUnit(ms, 0.3f, 500.0f); }

TEST(X32Outputs, Sources) {
    // Every line built below names output 2, so every expected datagram goes to this one address
    // and only its int differs.
    const char* prefix = "/outputs/main/02/src";
    // A source as the user types it, and the int the console takes for it. Several spellings give
    // the same int, such as "mon r" and "monr", both 75.
    struct Source {
        const char* words;
        int32_t value;
    };
    // Kept in the same order as the lines built from it, because lines and sources are paired by
    // index.
    const Source sources[] = {
        {"bus 5", 8},
        {"mixbus 16", 19},
        {"mtx 2", 21},
        {"matrix 6", 25},
        {"direct channel 5", 30},
        {"direct chan 32", 57},
        {"dirout ch 1", 26},
        {"direct aux 3", 60},
        {"direct fx 2r", 69},
        {"direct effects 1l", 66},
        {"dirout fx 4r", 73},
        {"monitor left", 74},
        {"mon r", 75},
        {"monr", 75},
        {"talkback", 76},
        {"tb", 76},
        {"main right", 2},
        {"mainl", 1},
        {"left", 1},
        {"r", 2},
        {"mono", 3},
        {"m/c", 3},
        {"mc", 3},
        {"insert", 0},
        {"off", 0},
        {"in mc", 3},
    };
    std::vector<Case> cases;
    // The full lines live here, so the const char* in each Case points into a string that lasts
    // until the cases have run.
    std::vector<std::string> lines;
    for (const Source& s : sources) lines.push_back(std::string("set routing output 2 src ") + s.words);
    // The pointers are taken only after every line is in place. A later push_back could reallocate
    // the strings, and for short strings a move relocates the characters, leaving an earlier
    // c_str() dangling.
    for (size_t i = 0; i < lines.size(); ++i) cases.push_back({lines[i].c_str(), {OscInt(prefix, sources[i].value)}});
    RunCases(cases);
}

TEST(X32Outputs, RangesTapsAndBlocks) {
    // A src with a tap sends two datagrams for one output, src before pos. The reversed range 4-3
    // names no output, so it sends nothing and prints nothing.
    RunCases({
        {"set routing output 1-4 src mc",
         {OscInt("/outputs/main/01/src", 3), OscInt("/outputs/main/02/src", 3), OscInt("/outputs/main/03/src", 3),
          OscInt("/outputs/main/04/src", 3)}},
        {"set routing output 3 src bus 5 tap pre",
         {OscInt("/outputs/main/03/src", 8), OscInt("/outputs/main/03/pos", 6)}},
        {"set routing output 3 src mc pos post",
         {OscInt("/outputs/main/03/src", 3), OscInt("/outputs/main/03/pos", 8)}},
        {"set routing output 3 tap pre+m", {OscInt("/outputs/main/03/pos", 7)}},
        {"set routing output 3 pos in/lc", {OscInt("/outputs/main/03/pos", 0)}},
        {"set routing output 3 tap nowhere", {}, {"Incorrect value"}},
        {"set routing output 1-2 tap nowhere", {}, {"Incorrect value"}},
        {"set routing output 3 src bus 5 tap nowhere", {}, {"Incorrect value"}},
        {"set routing output 3 invert on", {OscInt("/outputs/main/03/invert", 1)}},
        {"set routing output 1 invert off", {OscInt("/outputs/main/01/invert", 0)}},
        {"set routing output 1 invert", {OscInt("/outputs/main/01/invert", 0)}},
        {"set routing p16 1-2 group b", {OscInt("/outputs/p16/01/iQ/group", 2), OscInt("/outputs/p16/02/iQ/group", 2)}},
        {"set routing p16 1 grp a", {OscInt("/outputs/p16/01/iQ/group", 1)}},
        {"set routing p16 1 group off", {OscInt("/outputs/p16/01/iQ/group", 0)}},
        {"set routing p16 1 speaker iq15b", {OscInt("/outputs/p16/01/iQ/speaker", 5)}},
        {"set routing p16 1 spk none", {OscInt("/outputs/p16/01/iQ/speaker", 0)}},
        {"set routing p16 1 eq playback", {OscInt("/outputs/p16/01/iQ/eq", 3)}},
        {"set routing p16 1 eq bass", {}, {"Incorrect value"}},
        // An unknown parameter word: the output's base address with the verb's type and 0.
        // Words that name no source, and no setting of the output, send nothing.
        {"set routing output 2 src xyz", {}, {"Incorrect value"}},
        {"set routing output 4 src xyz tap pre", {}, {"Incorrect value"}},
        {"set routing output 1 colour red", {}, {"Error: \"colour\" is no parameter of an output"}},
        {"toggle routing output 1 colour", {}, {"Error: \"colour\" is no parameter of an output"}},
        {"get routing output 1 colour", {}, {"Error: \"colour\" is no parameter of an output"}},
        {"set routing p16 1 group c", {}, {"Incorrect value"}},
        {"set routing output 1 invert maybe", {}, {"Incorrect value"}},
        {"get routing output 5", {OscQuery("/outputs/main/05/src")}},
        {"get routing output 5 tap", {OscQuery("/outputs/main/05/pos")}},
        // Outputs 1 to 16: a word that is no number names output 0.
        {"set routing output x src mc", {}, {"Error: An X32 has outputs 1 to 16"}},
        {"set routing output 4-3 src mc", {}},
        {"set routing output 20 src mc", {}, {"Error: An X32 has outputs 1 to 16"}},
    });
}

// The number of a numbered source is the user's: one past its kind (which would name another
// kind's source) is refused once for the whole range, and the largest number does not overflow.
TEST(X32Outputs, NumberedSourceWithinTheSources) {
    // The one refusal shared by every bus case below, whatever the number.
    const std::vector<std::string> bus{"Error: An X32 has output sources bus 1 to 16"};
    // Bus n is sent as n + 3 (bus 5 is 8, bus 16 is 19). So bus 73 would land on 76, the talkback
    // source, and bus 74 past the last source. Each must be stopped by the bus range itself.
    RunCases({
        {"set routing output 1 src bus 16", {OscInt("/outputs/main/01/src", 19)}},
        {"set routing output 1 src bus 73", {}, bus},
        {"set routing output 1 src bus 74", {}, bus},
        {"set routing output 1 src bus 2147483647", {}, bus},
        {"set routing output 1 src direct channel -26",
         {},
         {"Error: An X32 has output sources direct channel 1 to 32"}},
        {"set routing output 1-2 src mtx 99 tap pre", {}, {"Error: An X32 has output sources matrix 1 to 6"}},
    });
}

// Unlike a word that names no source, a missing or non-numeric number after a numbered kind throws
// rather than printing a refusal.
TEST(X32Outputs, NumberedSourceNeedsAnInteger) {
    TestRig rig("X32");
    EXPECT_THROW(rig.Run("set routing output 1 src bus x"), ConversionError);
    EXPECT_THROW(rig.Run("set routing output 1 src mtx"), ConversionError);
    // Checked after both throws: neither line may have sent a datagram before failing.
    EXPECT_TRUE(rig.Sent().empty());
}

TEST(X32Outputs, DelaySetAndGet) {
    // Distances become times at the speed of sound: 3.43 m at 0.343 m per ms is 10 ms, and 11.26
    // feet at 1.126 feet per ms is also 10 ms. A bare number is taken as ms. The toggle is run
    // twice, first answered and then unanswered; the unanswered run sends only the query.
    RunCases({
        {"set routing output 1 delay 10 ms", {OscFloat("/outputs/main/01/delay/time", DelayUnit(10.0f))}},
        {"set routing output 1 delay 3.43 m", {OscFloat("/outputs/main/01/delay/time", DelayUnit(3.43f / 0.343f))}},
        {"set routing output 1 delay 11.26 feet",
         {OscFloat("/outputs/main/01/delay/time", DelayUnit(11.26f / 1.126f))}},
        {"set routing output 1 delay 10", {OscFloat("/outputs/main/01/delay/time", DelayUnit(10.0f))}},
        {"set routing output 1 delay 1 meters", {OscFloat("/outputs/main/01/delay/time", DelayUnit(1.0f / 0.343f))}},
        // The time is kept within the console's 0.3 to 500 ms.
        {"set routing output 1 delay 900", {OscFloat("/outputs/main/01/delay/time", 1.0f)}},
        {"set routing output 1 delay 0.1", {OscFloat("/outputs/main/01/delay/time", 0.0f)}},
        {"set routing output 1 delay on", {OscInt("/outputs/main/01/delay/on", 1)}},
        {"set routing output 1 delay off", {OscInt("/outputs/main/01/delay/on", 0)}},
        {"set routing output 1 delay soon", {}, {"Incorrect value"}},
        {"toggle routing output 3 delay",
         {OscBareQuery("/outputs/main/03/delay/on"), OscInt("/outputs/main/03/delay/on", 1)},
         {},
         {{"/outputs/main/03/delay/on", OscInt("/outputs/main/03/delay/on", 0)}}},
        {"toggle routing output 3 delay",
         {OscBareQuery("/outputs/main/03/delay/on")},
         {"Error: No answer from the console for /outputs/main/03/delay/on"}},
        {"get routing output 1 delay", {OscQuery("/outputs/main/01/delay/on")}},
        {"get routing output 1 delay on", {OscQuery("/outputs/main/01/delay/on")}},
        // '/delay' itself is no parameter.
        {"get routing output 1 delay xyz", {}, {"Incorrect value"}},
    });
    // A get that names a unit, and the unit text the rig's context must then hold.
    struct UnitCase {
        const char* line;
        const char* unit;
    };
    // Each line runs on its own rig, so the unit one line records cannot carry into the next
    // check.
    for (const UnitCase& c :
         {UnitCase{"get routing output 1 delay feet", "ft"}, UnitCase{"get routing output 1 delay m", "m"},
          UnitCase{"get routing output 1 delay meters", "m"}, UnitCase{"get routing output 1 delay millis", "ms"}}) {
        TestRig rig("X32");
        rig.Run(c.line);
        // Whatever unit is named, the get queries the time parameter. The lone comma is the empty
        // type tag of a query.
        EXPECT_EQ(rig.SentText(1), std::vector<std::string>{"/outputs/main/01/delay/time ,"}) << c.line;
        // The context keeps the short form of the named unit: "meters" and "m" both become "m",
        // "millis" becomes "ms".
        EXPECT_EQ(rig.State.Context.DelayUnit, c.unit) << c.line;
    }
}

TEST(X32Outputs, DelaySteps) {
    // A stepped time is clamped like a set one: 0.0 (0.3 ms) minus 10 ms stays at 0.0. An answer
    // of 0.5 is turned back into ms by LinFromUnit before the step is added, then mapped to a
    // float again.
    RunCases({
        // Unanswered: no time to step from, nothing is written.
        {"increase routing output 1 delay 5",
         {OscQuery("/outputs/main/01/delay/time")},
         {"Error: No answer from the console for /outputs/main/01/delay/time"}},
        // From the bottom (0.3 ms).
        {"increase routing output 1 delay 5",
         {OscQuery("/outputs/main/01/delay/time"), OscFloat("/outputs/main/01/delay/time", DelayUnit(5.3f))},
         {},
         {{"/outputs/main/01/delay/time", OscFloat("/outputs/main/01/delay/time", 0.0f)}}},
        {"decrease routing output 1 delay 3.43 m",
         {OscQuery("/outputs/main/01/delay/time"), OscFloat("/outputs/main/01/delay/time", 0.0f)},
         {},
         {{"/outputs/main/01/delay/time", OscFloat("/outputs/main/01/delay/time", 0.0f)}}},
        // Answered: from the console's time; feet divide by 1.127 on this path.
        {"increase routing output 2 delay 11.27 ft",
         {OscQuery("/outputs/main/02/delay/time"),
          OscFloat("/outputs/main/02/delay/time", DelayUnit(LinFromUnit(0.5f, 0.3f, 500.0f) + 11.27f / 1.127f))},
         {},
         {{"/outputs/main/02/delay/time", OscFloat("/outputs/main/02/delay/time", 0.5f)}}},
        // Each output of a range reads its own time; one not read is left alone.
        {"increase routing output 1-2 delay 5",
         {OscQuery("/outputs/main/01/delay/time"), OscQuery("/outputs/main/02/delay/time"),
          OscFloat("/outputs/main/02/delay/time", DelayUnit(LinFromUnit(0.5f, 0.3f, 500.0f) + 5.0f))},
         {"Error: No answer from the console for /outputs/main/01/delay/time"},
         {{"/outputs/main/02/delay/time", OscFloat("/outputs/main/02/delay/time", 0.5f)}}},
        // Without a number a step goes through the delay's on/off switch, as a toggle does.
        {"increase routing output 1 delay",
         {OscBareQuery("/outputs/main/01/delay/on"), OscInt("/outputs/main/01/delay/on", 1)},
         {},
         {{"/outputs/main/01/delay/on", OscInt("/outputs/main/01/delay/on", 0)}}},
        {"decrease routing output 1 delay",
         {OscBareQuery("/outputs/main/01/delay/on"), OscInt("/outputs/main/01/delay/on", 1)},
         {},
         {{"/outputs/main/01/delay/on", OscInt("/outputs/main/01/delay/on", 0)}}},
    });
}

TEST(X32Outputs, Model) {
    // A model is picked from a table chosen by the speaker type, so each model command first
    // queries the speaker. A get goes on to query the model even when the speaker query went
    // unanswered, while a set stops.
    RunCases({
        // No answer: no speaker type to choose the model table by, so nothing is written.
        {"set routing p16 1 model x",
         {OscQuery("/outputs/p16/01/iQ/speaker")},
         {"Error: No answer from the console for /outputs/p16/01/iQ/speaker"}},
        {"get routing p16 1 model",
         {OscQuery("/outputs/p16/01/iQ/speaker"), OscQuery("/outputs/p16/01/iQ/model")},
         {"Error: No answer from the console for /outputs/p16/01/iQ/speaker"}},
        // Speaker type 7 is no speaker type: it is refused, no model is set or stepped.
        {"set routing p16 2 model x",
         {OscQuery("/outputs/p16/02/iQ/speaker")},
         {"Error: The console's value 7 for /outputs/p16/02/iQ/speaker is outside 0..6"},
         {{"/outputs/p16/02/iQ/speaker", OscInt("/outputs/p16/02/iQ/speaker", 7)}}},
        {"toggle routing p16 2 model",
         {OscQuery("/outputs/p16/02/iQ/speaker")},
         {"Error: The console's value 7 for /outputs/p16/02/iQ/speaker is outside 0..6"},
         {{"/outputs/p16/02/iQ/speaker", OscInt("/outputs/p16/02/iQ/speaker", 7)}}},
    });
    // With the speaker type answered as 4, a get of the model must leave that type in the context.
    TestRig rig("X32");
    rig.Mixer.AnswerInt("/outputs/p16/03/iQ/speaker", 4);
    rig.Run("get routing p16 3 model");
    EXPECT_EQ(rig.State.Context.IqSpeakerType, 4);
}

TEST(X32Outputs, StepsWrapWithinTheChoices) {
    // Each value starts at one end of its choices: source 76 is the last, tap 0 the first, and
    // group 2 the last of off, a and b.
    TestRig rig("X32");
    rig.Mixer.AnswerInt("/outputs/main/01/src", 76);
    rig.Mixer.AnswerInt("/outputs/main/01/pos", 0);
    rig.Mixer.AnswerInt("/outputs/p16/01/iQ/group", 2);
    rig.Run("increase routing output 1 src");
    rig.Run("decrease routing output 1 tap");
    rig.Run("toggle routing p16 1 group");
    // Each step is a query followed by a set, six datagrams in all. Source 76 wraps up to 0, tap 0
    // wraps down to 8, and the toggle of group 2 goes to 0.
    EXPECT_EQ(rig.SentText(6), (std::vector<std::string>{"/outputs/main/01/src", "/outputs/main/01/src ,i 0",
                                                         "/outputs/main/01/pos", "/outputs/main/01/pos ,i 8",
                                                         "/outputs/p16/01/iQ/group", "/outputs/p16/01/iQ/group ,i 0"}));
}

// A table without entries gives a step nothing to step through: refused, not stepped within some
// other range.
TEST(X32Outputs, StepWithAnEmptyTableIsRefused) {
    TestRig rig("X32");
    // Emptying the tap names leaves the step with no choices at all.
    rig.State.Names.X32OutputTapNames.clear();
    rig.Run("toggle routing output 1 tap");
    // The refusal comes before any query, so not even the read of the current tap goes out.
    EXPECT_TRUE(rig.Sent().empty());
    EXPECT_EQ(rig.Output(), std::vector<std::string>{"Incorrect value"});
}

TEST(X32Outputs, StoreCapturesEachOutputOnce) {
    TestRig rig("X32");
    rig.Mixer.AnswerInt("/outputs/main/01/src", 3);
    rig.Mixer.AnswerInt("/outputs/main/02/src", 4);
    // The 4 is the capture buffer to fill. Each output of the range is queried exactly once.
    rig.Run("store routing output 1-2 src 4");
    // Two queries, one per output, with no repeat.
    EXPECT_EQ(rig.SentText(2), (std::vector<std::string>{"/outputs/main/01/src ,", "/outputs/main/02/src ,"}));
    // The buffer keeps each reply as the text form of its datagram, in the order of the outputs.
    EXPECT_EQ(rig.State.CaptureBuffers[4],
              (std::vector<std::string>{"/outputs/main/01/src ,i 3", "/outputs/main/02/src ,i 4"}));
}

}  // namespace
}  // namespace qn::test
