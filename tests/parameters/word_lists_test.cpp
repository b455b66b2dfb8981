// The word lists and steps of every parameter handler, across the families: a value word that names
// no entry sends nothing and says "Incorrect value" once; a number where a list takes numbers
// works; every toggle and step wraps within its own parameter's choices, whatever range an earlier
// command left; an FX number steps on its own scale from the console's float. Typed lines through the
// shell's dispatcher, checked byte for byte against the loopback fake console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/scales.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

const std::vector<std::string> kRefused{"Incorrect value"};

struct WordCase {
    const char* family;
    const char* line;
    std::vector<std::string> expected;  // every datagram the line sends
    std::vector<Answer> answers = {};
};

void RunWordCases(const std::vector<WordCase>& cases, const std::vector<std::string>& output) {
    for (const WordCase& c : cases) {
        TestRig rig(c.family);
        ExpectSentence(rig, {c.line, c.answers}, c.expected, output);
    }
}

// The FX commands read the slot's type first; that query is the one datagram they send.
std::vector<std::string> TypeQueryOnly(const char* slot) { return {OscQuery(std::string("/fx/") + slot + "/type")}; }

TEST(WordLists, AWordThatNamesNothingSendsNothing) {
    RunWordCases(
        {
            // Preferences and configuration.
            {"X32", "set global sync elsewhere", {}},
            {"X32", "set global show control xyz", {}},
            {"X32", "set global sample rate 96", {}},
            {"X32", "set global hard mutes yes", {}},
            {"X32", "set global scene advance maybe", {}},
            {"X-Air", "set global usb 3", {}},
            {"X-Air", "set global safe mute perhaps", {}},
            {"X32", "set config usb auto xyz", {}},
            // Recorders.
            {"X32", "set xlive state xyz", {}},
            {"X32", "set xlive session span 3", {}},
            {"X32", "set xlive sd-rec 24", {}},
            {"X32", "set xlive routing xyz", {}},
            {"X32", "set usb mode 64/64", {}},
            {"X-Air", "set usb auto once", {}},
            // DP48.
            {"X32", "set dp48 scope xyz", {}},
            {"X32", "set dp48 broadcast 2", {}},
            // X32 routing and outputs.
            {"X32", "set routing input 1-8 xyz", {}},
            {"X32", "set routing user out 3 xyz 6", {}},
            {"X32", "set routing auxin local 1-8", {}},
            {"X32", "set routing output 4 src xyz", {}},
            {"X32", "set routing p16 1 group c", {}},
            {"X32", "set routing output 1 delay soon", {}},
            // X-Air routing.
            {"X-Air", "set routing main usb 3-4", {}},
            {"X-Air", "set routing phones xyz", {}},
            {"X-Air", "set routing channel 3 input line", {}},
            {"X-Air", "set routing aux usb x", {}},
            {"X-Air", "set routing p16 4 ch1", {}},
            // Strips, mute groups and FX slots.
            {"X32", "set chan 1 mute maybe", {}},
            {"X32", "set chan 1 color pink", {}},
            {"X32", "set mute 2 yes", {}},
            {"X32", "set fx 1 ratio xyz", TypeQueryOnly("1"), {Int("/fx/1/type", 39)}},
            {"X32", "set fx 1 style elsewhere", {}},
            // Tool settings change nothing and send nothing.
            {"X32", "set real world", {}},
        },
        kRefused);
}

TEST(WordLists, NumbersWhereTheListTakesThemStillWork) {
    RunWordCases(
        {
            {"X32", "set routing input 1-8 5", {OscInt("/config/routing/IN/1-8", 4)}},
            {"X32", "set routing card 9-16 36", {OscInt("/config/routing/CARD/9-16", 35)}},
            {"X32", "set routing user in 3 local 5", {OscInt("/config/userrout/in/03", 5)}},
            {"X-Air", "set routing channel 3 input 5", {OscInt("/ch/03/config/insrc", 4)}},
            {"X-Air", "set routing fxreturn 1 3", {OscInt("/rtn/1/config/rtnsrc", 1)}},
            {"X-Air", "set routing main usb 3/4", {OscInt("/routing/main/01/src", 3)}},
            {"X32", "set global sample rate 44.1", {OscInt("/-prefs/clockrate", 1)}},
            {"X32", "set usb mode 32/8", {OscInt("/-prefs/card/USBmode", 2)}},
            {"X32", "set chan 1 icon 12", {OscInt("/ch/01/config/icon", 12)}},
            {"X32", "set fx 1 ratio 4", {OscQuery("/fx/1/type"), OscInt("/fx/1/par/11", 9)}, {Int("/fx/1/type", 39)}},
        },
        {});
}

// An on/off switch moves between 0 and 1 whatever an enumeration step before it left behind.
TEST(WordLists, AToggleAfterAnEnumerationStepMovesWithinOnOff) {
    struct Case {
        const char* family;
        const char* line;
        const char* address;
    } cases[] = {
        {"X32", "toggle global hard mutes", "/-prefs/hardmute"},
        {"X32", "toggle global scene advance", "/-prefs/sceneadvance"},
        {"X32", "toggle config usb auto", "/config/tape/autoplay"},
        {"X-Air", "toggle global safe", "/-prefs/ponmute"},
        {"X32", "toggle usb auto", "/config/tape/autoplay"},
        {"X32", "toggle routing output 1 invert", "/outputs/main/01/invert"},
    };
    for (const Case& c : cases) {
        TestRig rig(c.family);
        rig.Mixer.AnswerInt("/ch/01/config/color", 3);
        rig.Mixer.AnswerInt(c.address, 1);
        rig.Run("toggle chan 1 color");
        ExpectDatagrams(rig.Sent(2), {OscBareQuery("/ch/01/config/color"), OscInt("/ch/01/config/color", 4)},
                        "toggle chan 1 color");
        rig.Run(c.line);
        const std::vector<std::string> sent = rig.Sent(4);
        ASSERT_EQ(sent.size(), 4u) << c.line;
        ExpectDatagrams({sent[2], sent[3]}, {OscBareQuery(c.address), OscInt(c.address, 0)}, c.line);
        EXPECT_TRUE(rig.Output().empty()) << c.line;
    }
}

// A step through a list of N entries wraps within 0..N-1: up from the last gives the first, down
// from the first gives the last.
TEST(WordLists, ListStepsWrapAtBothEnds) {
    struct Case {
        const char* family;
        const char* line;
        const char* address;
        int32_t current;
        int32_t sent;
        int32_t fxType = -1;  // the type slot 1 answers, for an FX command
    } cases[] = {
        {"X32", "increase global sync", "/-prefs/clocksource", 1, 2},
        {"X32", "increase global sync", "/-prefs/clocksource", 3, 0},
        {"X32", "decrease global sync", "/-prefs/clocksource", 0, 3},
        {"X32", "increase global show control", "/-prefs/show_control", 2, 0},
        {"X32", "decrease global sample rate", "/-prefs/clockrate", 0, 1},
        {"X32", "increase xlive state", "/-stat/urec/state", 3, 0},
        {"X32", "decrease xlive sd-rec", "/-prefs/card/URECtracks", 0, 2},
        {"X32", "decrease usb mode", "/-prefs/card/USBmode", 0, 5},
        {"X32", "increase routing input 1-8", "/config/routing/IN/1-8", 23, 0},
        {"X32", "decrease routing auxin", "/config/routing/IN/AUX", 0, 15},
        {"X32", "increase routing output 2 src", "/outputs/main/02/src", 76, 0},
        {"X32", "increase routing p16 1 group", "/outputs/p16/01/iQ/group", 2, 0},
        {"X-Air", "increase routing main", "/routing/main/01/src", 10, 0},
        {"X-Air", "decrease routing channel 3 input", "/ch/03/config/insrc", 0, 18},
        {"X-Air", "decrease routing p16 2 tap", "/routing/p16/02/pos", 0, 10},
        {"X32", "decrease dp48 scope", "/config/dp48/scope", 0, 15},
        {"X32", "increase fx 1 ratio", "/fx/1/par/11", 13, 0, 39},
        {"X32", "decrease fx 1 ratio", "/fx/1/par/11", 0, 13, 39},
        {"X32", "increase fx 1 ratio", "/fx/1/par/11", 5, 6, 39},
        {"X32", "decrease fx 1 factor left", "/fx/1/par/04", 0, 8, 10},
        {"X32", "increase fx 1 mode", "/fx/1/par/03", 2, 0, 10},
        {"X32", "decrease fx 1 pattern", "/fx/1/par/02", 0, 13, 21},
        {"X32", "toggle fx 1 pattern", "/fx/1/par/02", 13, 0, 21},
        {"X32", "decrease fx 1 style", "/fx/1/type", 0, 60},
    };
    for (const Case& c : cases) {
        TestRig rig(c.family);
        rig.Mixer.AnswerInt(c.address, c.current);
        std::vector<std::string> expected;
        if (c.fxType >= 0) {
            rig.Mixer.AnswerInt("/fx/1/type", c.fxType);
            expected.push_back(OscQuery("/fx/1/type"));
        }
        expected.push_back(OscBareQuery(c.address));
        expected.push_back(OscInt(c.address, c.sent));
        ExpectSentence(rig, {c.line}, expected);
    }
}

// An FX number steps on its own scale: the console's float is the current value, the step is in the
// parameter's units and kept in its range, and a float goes back.
TEST(WordLists, FxNumberStepsFromTheConsolesFloat) {
    const std::string wave = "/fx/2/par/10";  // Stereo Chorus (13): wave 0..100
    struct Case {
        const char* line;
        float current;
        float sent;
    } cases[] = {
        {"increase fx 2 wave 10", 0.5f, LinToUnit(60.0f, 0.0f, 100.0f)},
        {"decrease fx 2 wave 10", 0.5f, LinToUnit(40.0f, 0.0f, 100.0f)},
        {"increase fx 2 wave 10", 0.95f, 1.0f},
        {"decrease fx 2 wave 30", 0.2f, 0.0f},
    };
    for (const Case& c : cases) {
        TestRig rig("X32");
        ExpectSentence(rig, {c.line, {Int("/fx/2/type", 13), Float(wave, c.current)}},
                       {OscQuery("/fx/2/type"), OscQuery(wave), OscFloat(wave, c.sent)});
    }
    // An integer answer is no value of a float parameter: nothing is written.
    TestRig rig("X32");
    ExpectSentence(rig, {"increase fx 2 wave 10", {Int("/fx/2/type", 13), Int(wave, 1)}},
                   {OscQuery("/fx/2/type"), OscQuery(wave)}, {"Error: No answer from the console for " + wave});
    // A set is a float in the same units.
    TestRig set("X32");
    ExpectSentence(set, {"set fx 2 wave 25", {Int("/fx/2/type", 13)}}, {OscQuery("/fx/2/type"), OscFloat(wave, 0.25f)});
}

}  // namespace
}  // namespace qn::test
