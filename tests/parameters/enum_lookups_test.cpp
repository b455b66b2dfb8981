// Enumeration lookups: typed lines to the exact datagrams of enumerated parameters on both
// families, the lookup itself for every keyword kind and verb, and the labels of replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameters/enum_lookups.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

std::string NameTheConsoleLine(const char* word) {
    return std::string("Error: \"") + word +
           "\" is another choice on an X32 than on an X-Air: name the console first (set mixer X32, set mixer XR18, ...)";
}

struct LineCase {
    const char* family;
    const char* model;  // MixerModel, "" for none
    const char* line;
    std::vector<std::string> expected;  // every datagram the console gets
    std::vector<std::string> output = {};
    std::vector<std::pair<std::string, int32_t>> answers = {};
};

void RunLines(const std::vector<LineCase>& cases) {
    for (const auto& c : cases) {
        TestRig rig(c.family);
        rig.State.MixerModel = c.model;
        ExpectSentence(rig, {c.line, IntAnswers(c.answers)}, c.expected, c.output);
    }
}

TEST(EnumLookups, SetByName) {
    RunLines({
        {"X32", "", "set ch 1 color blue", {OscInt("/ch/01/config/color", 4)}},
        {"X32", "", "set chan 1 color To red", {OscInt("/ch/01/config/color", 1)}},
        {"X32", "", "set mainlr color To iblue", {OscInt("/main/st/config/color", 12)}},
        {"X-Air", "", "set lr color iwhite", {OscInt("/lr/config/color", 15)}},
        {"X32", "", "set ch 1 color pink", {}, {"Incorrect value"}},
        {"X32", "", "set chan 1 source in05", {OscInt("/ch/01/config/source", 5)}},
        {"X32", "", "set chan 1 source off", {OscInt("/ch/01/config/source", 0)}},
        {"X32", "", "set chan 1 source bus16", {OscInt("/ch/01/config/source", 64)}},
        // "OFF" is the last X-Air input source, the first X32 one.
        {"X-Air", "", "set ch 1 source off", {OscInt("/ch/01/config/insrc", 18)}},
        {"X-Air", "", "set ch 1 source line17", {OscInt("/ch/01/config/insrc", 16)}},
        // A return's source is its USB return pair.
        {"X-Air", "", "set aux source u0304", {OscInt("/rtn/aux/config/rtnsrc", 1)}},
        {"X-Air", "", "set aux return source u1718", {OscInt("/rtn/aux/config/rtnsrc", 8)}},
        {"X-Air", "", "set ch 1 insource inp16", {OscInt("/ch/01/config/insrc", 15)}},
        {"X-Air", "XR18", "set fxrtn 1 retsource u0506", {OscInt("/rtn/1/config/rtnsrc", 2)}},
        {"X-Air", "XR18", "set chan 1 retsource usb03", {OscInt("/ch/01/config/rtnsrc", 2)}},
        {"X-Air", "XR18", "set fxrtn 1 retsource usb03", {}, {"Incorrect value"}},
        // The USB returns exist on the XR18 only.
        {"X-Air", "XR12", "set fxrtn 1 retsource usb03", {}, {"Error: An XR12 FX return has no return source"}},
        {"X32", "", "set chan 1 insert sel fx5l", {OscInt("/ch/01/insert/sel", 9)}},
        {"X32", "", "set chan 1 insert sel aux6", {OscInt("/ch/01/insert/sel", 22)}},
        {"X-Air", "", "set lr insert sel fx2", {OscInt("/lr/insert/sel", 2)}},
        {"X-Air", "", "set ch 1 insert sel fx2", {}, {"Incorrect value"}},
        {"X-Air", "", "set ch 1 insert sel fx2l", {OscInt("/ch/01/insert/sel", 3)}},
        {"X32", "", "set chan 1 gate mode gate", {OscInt("/ch/01/gate/mode", 3)}},
        {"X32", "", "set chan 1 gate type lc12", {OscInt("/ch/01/gate/filter/type", 1)}},
        {"X32", "", "set chan 1 dyn type 10.0", {OscInt("/ch/01/dyn/filter/type", 8)}},
        {"X32", "", "set chan 1 dyn ratio 4.0", {OscInt("/ch/01/dyn/ratio", 6)}},
        // The console shows the ratios without a fraction: 4 is 4.0, 10 is 10.0, 100 is 100.0.
        {"X32", "", "set chan 1 dyn ratio 4", {OscInt("/ch/01/dyn/ratio", 6)}},
        {"X32", "", "set chan 1 dyn ratio 10", {OscInt("/ch/01/dyn/ratio", 9)}},
        {"X32", "", "set chan 1 dyn ratio 20", {OscInt("/ch/01/dyn/ratio", 10)}},
        {"X32", "", "set chan 1 dyn ratio 100", {OscInt("/ch/01/dyn/ratio", 11)}},
        {"X32", "", "set chan 1 dyn ratio 6", {}, {"Incorrect value"}},
        // A send's tap by the console's own words, beside the full names.
        {"X32", "", "set chan 1 sends 5 tap in", {OscInt("/ch/01/mix/05/type", 0)}},
        {"X32", "", "set chan 1 sends 5 tap pre", {OscInt("/ch/01/mix/05/type", 3)}},
        {"X32", "", "set chan 1 sends 5 tap post", {OscInt("/ch/01/mix/05/type", 4)}},
        {"X32", "", "set chan 1 sends 5 tap grp", {OscInt("/ch/01/mix/05/type", 5)}},
        {"X32", "", "set chan 1 sends 5 tap prefader", {OscInt("/ch/01/mix/05/type", 3)}},
        {"X-Air", "", "set ch 1 sends 1 tap post", {OscInt("/ch/01/mix/01/tap", 4)}},
        {"X32", "", "set chan 1 gate key in05", {OscInt("/ch/01/gate/keysrc", 5)}},
        {"X-Air", "", "set ch 1 gate key ch05", {OscInt("/ch/01/gate/keysrc", 5)}},
        {"X-Air", "", "set ch 1 dyn keysource self", {OscInt("/ch/01/dyn/keysrc", 0)}},
        // The console's own parameter word keysrc, beside key and keysource.
        {"X32", "", "set chan 1 gate keysrc in05", {OscInt("/ch/01/gate/keysrc", 5)}},
        {"X32", "", "set bus 2 dyn keysrc in05", {OscInt("/bus/02/dyn/keysrc", 5)}},
        {"X-Air", "", "set chan 1 gate keysrc bus1", {OscInt("/ch/01/gate/keysrc", 17)}},
        {"X-Air", "", "set ch 1 dyn keysrc ch16", {OscInt("/ch/01/dyn/keysrc", 16)}},
        {"X-Air", "", "set chan 1 dyn keysrc bus9", {}, {"Incorrect value"}},
        {"X32", "", "set chan 1 sends 3 tap postfader", {OscInt("/ch/01/mix/03/type", 4)}},
        {"X32", "", "set fxrtn 1 sends 1 tap group", {OscInt("/fxrtn/01/mix/01/type", 5)}},
        // Buses and the main strips have no GRP tap.
        {"X32", "", "set bus 1 sends 1 tap group", {}, {"Incorrect value"}},
        {"X32", "", "set main sends 5 tap postfader", {OscInt("/main/st/mix/05/type", 4)}},
        {"X-Air", "", "set chan 1 sends 2 tap postfader", {OscInt("/ch/01/mix/02/tap", 4)}},
        // One lookup per send bus; a wrong word reports once per bus and sends nothing.
        {"X-Air",
         "",
         "set chan 1 sends 1-2 tap group",
         {OscInt("/ch/01/mix/01/tap", 5), OscInt("/ch/01/mix/02/tap", 5)}},
        {"X-Air", "", "set chan 1 sends 1-2 tap late", {}, {"Incorrect value"}},
        {"X32", "", "set main peq 1 type bu12", {OscInt("/main/st/eq/1/type", 7)}},
        {"X32", "", "set mono peq 2 type lr24", {OscInt("/main/m/eq/2/type", 13)}},
        {"X32", "", "set chan 1 peq 1 type bu12", {}, {"Incorrect value"}},
        {"X32", "", "set chan 1 peq 3 type veq", {OscInt("/ch/01/eq/3/type", 3)}},
        {"X-Air", "", "set bus 1 eq mode GEQ", {OscInt("/bus/1/eq/mode", 1)}},
        {"X-Air", "", "set bus 1 eq mode teq", {OscInt("/bus/1/eq/mode", 2)}},
        {"X-Air", "", "set bus 1 eq mode peq2", {OscInt("/bus/1/eq/mode", 0)}},
        {"X-Air", "", "set bus 1 eq mode graphic", {}, {"Incorrect value"}},
        {"X32", "", "set chan 1 automix x", {OscInt("/ch/01/automix/group", 1)}},
        {"X32", "", "set chan 1 automix Y", {OscInt("/ch/01/automix/group", 2)}},
        {"X32", "", "set chan 1 automix group Off", {OscInt("/ch/01/automix/group", 0)}},
        {"X32", "", "set chan 1 automix group offline", {OscInt("/ch/01/automix/group", 0)}},
        {"X32", "", "set chan 1 automix group xy", {}, {"Incorrect value"}},
        // A family-bound list without a family: a word both families put at the same place is
        // taken, one they place apart is refused with the reason, one neither has is no value.
        {"", "", "set chan 1 gate key in05", {}, {NameTheConsoleLine("in05")}},
        {"", "", "set chan 1 gate mode gate", {}, {NameTheConsoleLine("gate")}},
        {"", "", "set chan 1 gate mode duck", {OscInt("/ch/01/gate/mode", 4)}},
        {"", "", "set chan 1 gate mode xyz", {}, {"Incorrect value"}},
    });
}

TEST(EnumLookups, StepThroughTheChoices) {
    RunLines({
        // Unanswered: nothing is written.
        {"X32",
         "",
         "toggle chan 1 color",
         {OscBareQuery("/ch/01/config/color")},
         {"Error: No answer from the console for /ch/01/config/color"}},
        // From 0 a step up writes 1 and a step down wraps to the top.
        {"X32",
         "",
         "toggle chan 1 color",
         {OscBareQuery("/ch/01/config/color"), OscInt("/ch/01/config/color", 1)},
         {},
         {{"/ch/01/config/color", 0}}},
        {"X32",
         "",
         "toggle chan 1 color",
         {OscBareQuery("/ch/01/config/color"), OscInt("/ch/01/config/color", 0)},
         {},
         {{"/ch/01/config/color", 15}}},
        {"X32",
         "",
         "increase chan 1 color",
         {OscBareQuery("/ch/01/config/color"), OscInt("/ch/01/config/color", 8)},
         {},
         {{"/ch/01/config/color", 7}}},
        {"X32",
         "",
         "decrease chan 1 color",
         {OscBareQuery("/ch/01/config/color"), OscInt("/ch/01/config/color", 15)},
         {},
         {{"/ch/01/config/color", 0}}},
        {"X-Air",
         "",
         "decrease bus 2 eq mode",
         {OscBareQuery("/bus/2/eq/mode"), OscInt("/bus/2/eq/mode", 2)},
         {},
         {{"/bus/2/eq/mode", 0}}},
        // A value past the table's end is none of its entries: nothing is written.
        {"X-Air",
         "",
         "decrease bus 2 eq mode",
         {OscBareQuery("/bus/2/eq/mode")},
         {"Error: The console's value 9 for /bus/2/eq/mode is outside 0..2"},
         {{"/bus/2/eq/mode", 9}}},
        {"X-Air",
         "",
         "toggle bus 2 eq mode",
         {OscBareQuery("/bus/2/eq/mode"), OscInt("/bus/2/eq/mode", 0)},
         {},
         {{"/bus/2/eq/mode", 2}}},
        {"X32",
         "",
         "toggle chan 1 automix",
         {OscBareQuery("/ch/01/automix/group"), OscInt("/ch/01/automix/group", 0)},
         {},
         {{"/ch/01/automix/group", 2}}},
        {"X-Air",
         "",
         "toggle lr insert sel",
         {OscBareQuery("/lr/insert/sel"), OscInt("/lr/insert/sel", 0)},
         {},
         {{"/lr/insert/sel", 4}}},
        {"X-Air",
         "",
         "toggle ch 1 insert sel",
         {OscBareQuery("/ch/01/insert/sel"), OscInt("/ch/01/insert/sel", 5)},
         {},
         {{"/ch/01/insert/sel", 4}}},
        {"X-Air",
         "",
         "toggle ch 1 insert sel",
         {OscBareQuery("/ch/01/insert/sel"), OscInt("/ch/01/insert/sel", 0)},
         {},
         {{"/ch/01/insert/sel", 8}}},
        {"X32",
         "",
         "decrease chan 1 dyn ratio",
         {OscBareQuery("/ch/01/dyn/ratio"), OscInt("/ch/01/dyn/ratio", 11)},
         {},
         {{"/ch/01/dyn/ratio", 0}}},
        // The USB return is the XR18's: nothing is sent at all, and the line says why, as a set does.
        {"X-Air", "XR12", "toggle fxrtn 1 retsource", {}, {"Error: An XR12 FX return has no return source"}},
        // No table to step through: nothing is sent at all, and the line says why.
        {"", "", "toggle chan 1 gate key", {}, {"Incorrect value"}},
    });
}

TEST(EnumLookups, GetAndStoreStayQueries) {
    RunLines({
        {"X32", "", "get chan 1 color", {OscQuery("/ch/01/config/color")}},
        {"X-Air", "", "get lr insert sel", {OscQuery("/lr/insert/sel")}},
        {"X32", "", "get chan 1 sends 3 tap", {OscQuery("/ch/01/mix/03/type")}},
        {"X-Air", "", "get chan 1 sends 3 tap", {OscQuery("/ch/01/mix/03/tap")}},
    });
}

// The lookup as the routing and output handlers call it directly.
TEST(EnumLookups, LookupByKeyword) {
    struct Case {
        const char* family;
        const char* keyword;
        const char* word;
        int32_t result;  // -1: "Incorrect value" and MessageReady off
    } cases[] = {
        {"X-Air", "rout1", "ch05", 4},
        {"X-Air", "rout1", "auxl", 16},
        // The first four letters of right and left stand for the tables' "R" and "L".
        {"X-Air", "rout1", "righ", 37},
        {"X-Air", "rout1", "left", 36},
        {"X-Air", "rout1", "R", 37},
        {"X-Air", "rout1", "u18", 55},
        {"X-Air", "routt", "post", 10},
        {"X-Air", "routt", "in+m", 3},
        {"X32", "rout1", "ch05", -1},
        {"X32", "sourc", "FX4R", 48},
        {"X32", "solo1", "l/r", 71},
        {"X-Air", "solo2", "dca4", 54},
        // Only the first five letters of a keyword count, in any case.
        {"X32", "COLORS", "red", 1},
        {"X32", "colo", "red", -1},
        {"X32", "nonsense", "red", -1},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        SharedState& s = rig.State;
        rig.Message.Action = Verb::Set;
        rig.Message.MessageReady = true;
        rig.Message.Int = 99;
        const std::string label = std::string(c.family) + " " + c.keyword + " " + c.word;
        EXPECT_EQ(LookupEnumValue(s, rig.Message, c.keyword, c.word), c.result) << label;
        // A word that is not found leaves nothing to send: no type tags either.
        EXPECT_EQ(rig.Message.Types, c.result >= 0 ? "i" : "") << label;
        EXPECT_EQ(rig.Message.Int, 0) << label;  // the caller stores the result
        EXPECT_EQ(rig.Message.MessageReady, c.result >= 0) << label;
        EXPECT_EQ(s.OutputList,
                  c.result >= 0 ? std::vector<std::string>{} : std::vector<std::string>{"Incorrect value"})
            << label;
    }
}

TEST(EnumLookups, LookupByVerb) {
    struct Case {
        Verb verb;
        const char* keyword;
        int32_t wrapMax;  // expected after the call (starts at 99)
        StepKind step;
        bool ready;
    } cases[] = {
        {Verb::Toggle, "color", 15, StepKind::WrapUp, true},    {Verb::Increase, "gatem", 4, StepKind::WrapUp, true},
        {Verb::Decrease, "eqmod", 2, StepKind::WrapDown, true}, {Verb::Toggle, "autog", 2, StepKind::WrapUp, true},
        {Verb::Toggle, "sourc", 64, StepKind::WrapUp, true},    {Verb::Toggle, "bogus", 99, StepKind::None, false},
        {Verb::Get, "color", 99, StepKind::None, true},         {Verb::Store, "color", 99, StepKind::None, true},
        {Verb::Change, "color", 99, StepKind::None, true},      {Verb::None, "color", 99, StepKind::None, true},
    };
    for (const auto& c : cases) {
        TestRig rig("X32");
        SharedState& s = rig.State;
        rig.Message.Action = c.verb;
        rig.Message.Types = "x";
        rig.Message.Int = 7;
        rig.Message.Step.WrapMin = 5;
        rig.Message.Step.WrapMax = 99;
        rig.Message.MessageReady = true;
        const std::string label = std::string(VerbWord(c.verb)) + " " + c.keyword;
        EXPECT_EQ(LookupEnumValue(s, rig.Message, c.keyword, "red"), 0) << label;
        // A step takes the place of the type tags; any other verb leaves a query.
        EXPECT_EQ(rig.Message.Types, "") << label;
        EXPECT_EQ(rig.Message.Step.Kind, c.step) << label;
        EXPECT_EQ(rig.Message.Int, 0) << label;
        EXPECT_EQ(rig.Message.Step.WrapMax, c.wrapMax) << label;
        if (c.wrapMax != 99) {
            EXPECT_EQ(rig.Message.Step.WrapMin, 0) << label;
        }
        EXPECT_EQ(rig.Message.MessageReady, c.ready) << label;
        // A keyword with no table says so.
        EXPECT_EQ(s.OutputList, c.ready ? std::vector<std::string>{} : std::vector<std::string>{"Incorrect value"})
            << label;
    }
}

// The output and iQ keywords read whatever their tables hold; a table without entries finds no
// name and gives no range to step through.
TEST(EnumLookups, OutputAndIqKeywordsReadTheirTables) {
    TestRig rig("X32");
    SharedState& s = rig.State;
    s.Names.X32OutputTapNames = {"IN", "PRE", "POST"};
    s.Names.Iq15BModelNames = {"Ma", "Mb"};
    s.Names.Iq8ModelNames.clear();
    struct Case {
        Verb verb;
        const char* keyword;
        const char* word;
        int32_t result;
        int32_t wrapMax;
        bool ready;
    } cases[] = {
        {Verb::Set, "routt", "post", 2, 99, true}, {Verb::Set, "iQ15B", "MB", 1, 99, true},
        {Verb::Set, "iq15", "MB", -1, 99, false},  {Verb::Set, "iQ8", "ma", -1, 99, false},
        {Verb::Toggle, "routt", "", 0, 2, true},   {Verb::Decrease, "iQ15B", "", 0, 1, true},
        {Verb::Toggle, "iQ8", "", 0, 99, false},
    };
    for (const auto& c : cases) {
        rig.Message.Action = c.verb;
        rig.Message.Step.WrapMax = 99;
        rig.Message.MessageReady = true;
        s.OutputList.clear();
        const std::string label = std::string(VerbWord(c.verb)) + " " + c.keyword + " " + c.word;
        EXPECT_EQ(LookupEnumValue(s, rig.Message, c.keyword, c.word), c.result) << label;
        EXPECT_EQ(rig.Message.Step.WrapMax, c.wrapMax) << label;
        EXPECT_EQ(rig.Message.MessageReady, c.ready) << label;
        EXPECT_EQ(s.OutputList.size(), c.ready ? 0u : 1u) << label;
    }
}

TEST(EnumLookups, SetEnumValueSetsTheAddressFirst) {
    TestRig rig("X-Air");
    SharedState& s = rig.State;
    rig.Message.Action = Verb::Set;
    rig.Message.Address = "/ch/01/insert/sel";
    // The main strip's insert table is chosen by the new address, not the one left before.
    SetEnumValue(s, rig.Message, "insel", "fx4", "/lr/insert/sel");
    EXPECT_EQ(rig.Message.Address, "/lr/insert/sel");
    EXPECT_EQ(rig.Message.Int, 4);
    // A get leaves the prepared message alone.
    rig.Message.Action = Verb::Get;
    rig.Message.Types.clear();
    rig.Message.Int = 0;
    SetEnumValue(s, rig.Message, "color", "red", "/ch/01/config/color");
    EXPECT_EQ(rig.Message.Address, "/ch/01/config/color");
    EXPECT_EQ(rig.Message.Int, 0);
    EXPECT_EQ(rig.Message.Types, "");
    // A wrong word leaves -1 in the message, which is not sent.
    rig.Message.Action = Verb::Set;
    SetEnumValue(s, rig.Message, "color", "pink", "/ch/01/config/color");
    EXPECT_EQ(rig.Message.Int, -1);
    EXPECT_FALSE(rig.Message.MessageReady);
}

TEST(EnumLookups, ReplyLabels) {
    struct Case {
        const char* family;
        const char* model;
        const char* address;
        int32_t value;
        const char* label;
    } cases[] = {
        {"X32", "", "/ch/01/config/color", 9, "IRED"},
        {"X32", "", "/ch/01/config/color", 16, ""},
        {"X32", "", "/ch/01/config/color", -1, ""},
        {"X32", "", "/ch/01/config/source", 5, "IN05"},
        {"X32", "", "/ch/01/config/source", 65, ""},
        // An FX source is left to the FX reply texts.
        {"X32", "", "/fx/2/source", 1, ""},
        {"X32", "", "/fx/3/type", 0, "Hall"},
        {"X32", "", "/fx/6/type", 0, "Dual Graphics EQ"},
        {"X32", "", "/fx/4/type", 60, "Stereo Pitch Shifter"},
        {"X32", "", "/fx/8/type", 34, ""},
        {"X32", "", "/-stat/FX/type", 0, ""},
        {"X32", "", "/ch/01/gate/mode", 3, "GATE"},
        {"X32", "", "/ch/01/dyn/ratio", 6, "4.0"},
        {"X32", "", "/ch/01/dyn/filter/type", 1, "LC12"},
        {"X32", "", "/ch/01/gate/filter/type", 8, "10.0"},
        {"X-Air", "", "/ch/01/config/insrc", 18, "OFF"},
        // The aux return is set from its own table but its reply reads as an input source.
        {"X-Air", "", "/rtn/aux/config/insrc", 0, "In01"},
        {"X-Air", "XR18", "/rtn/1/config/rtnsrc", 2, "U0506"},
        {"X-Air", "XR18", "/ch/01/config/rtnsrc", 2, "U03"},
        {"X-Air", "XR18", "/rtn/aux/config/rtnsrc", 1, "U0304"},
        {"X32", "", "/ch/01/insert/sel", 9, "FX5L"},
        {"X-Air", "", "/lr/insert/sel", 2, "Fx2"},
        {"X-Air", "", "/ch/01/insert/sel", 3, "Fx2A"},
        {"", "", "/ch/01/insert/sel", 3, ""},
        {"X32", "", "/ch/01/gate/keysrc", 5, "IN05"},
        {"X-Air", "", "/ch/01/dyn/keysrc", 5, "Ch05"},
        {"", "", "/ch/01/dyn/keysrc", 5, ""},
        {"X32", "", "/ch/01/mix/02/tap", 4, "POSTFADER"},
        {"X32", "", "/ch/01/mix/01/type", 4, "POSTFADER"},
        {"X32", "", "/bus/03/mix/05/type", 0, "INPUT"},
        // The USB recorder's addresses are no send taps.
        {"X32", "", "/-stat/tape/state", 2, ""},
        {"X-Air", "", "/routing/aux/01/pos", 10, "POST"},
        {"X-Air", "", "/routing/aux/01/src", 36, "L"},
        {"X-Air", "", "/routing/aux/03/src", 38, "U1"},
        // A USB send takes none of the USB returns: 38 is no source of it.
        {"X-Air", "", "/routing/usb/03/src", 38, ""},
        {"X-Air", "", "/routing/usb/03/src", 37, "R"},
        {"X-Air", "", "/routing/main/01/src", 1, "MON"},
        {"X32", "", "/config/routing/IN/1-8", 20, "UIN1-8"},
        {"X32", "", "/config/routing/PLAY/25-32", 23, "UIN25-32"},
        {"X32", "", "/config/routing/IN/1-8", 24, ""},
        {"X32", "", "/outputs/main/01/delay/on", 1, "On"},
        {"X32", "", "/outputs/main/01/delay/on", 0, "Off"},
        // A switch is 0 or 1: another value has no label and is written as stored.
        {"X32", "", "/outputs/main/01/delay/on", 2, ""},
        {"X32", "", "/outputs/main/01/invert", 1, "on"},
        {"X32", "", "/outputs/main/01/invert", 0, "off"},
        {"X32", "", "/outputs/aux/02/invert", 5, ""},
        {"X32", "", "/outputs/main/01/iQ/group", 1, "Group A"},
        {"X32", "", "/outputs/main/01/iQ/group", 2, "Group B"},
        {"X32", "", "/outputs/main/01/iQ/group", 3, ""},
        {"X32", "", "/ch/01/mix/fader", 0, ""},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        rig.State.MixerModel = c.model;
        EXPECT_EQ(FormatEnumValue(rig.State, rig.Message, c.value, c.address), c.label)
            << c.family << " " << c.model << " " << c.address << " " << c.value;
    }
}

// X32 routing and output replies, labelled from whatever the tables hold.
TEST(EnumLookups, X32RoutingAndOutputLabels) {
    TestRig rig("X32");
    SharedState& s = rig.State;
    EnumNameTables& n = s.Names;
    n.X32AuxInBlockNames = {"AuxA", "AuxB"};
    n.X32OutputBlockNames = {"BlkA", "BlkB"};
    n.X32XlrOutOddNames = {"OddA", "OddB"};
    n.X32XlrOutEvenNames = {"EvenA", "EvenB"};
    n.X32OutputTapNames = {"TapA", "TapB"};
    n.X32OutputSourceNames = {"SrcA", "SrcB"};
    n.IqSpeakerNames = {"SpkA", "SpkB"};
    n.IqEqNames = {"EqA", "EqB"};
    struct Case {
        const char* address;
        int32_t value;
        const char* label;
    } cases[] = {
        {"/config/routing/IN/AUX", 1, "AuxB"},
        {"/config/routing/IN/AUX", 0, "AuxA"},
        // The playback blocks take the choices of the input blocks.
        {"/config/routing/PLAY/1-8", 1, "AN9-16"},
        {"/config/routing/PLAY/AUX", 1, "AuxB"},
        {"/config/routing/IN/AUX", 2, ""},
        {"/config/routing/AES50A/1-8", 1, "BlkB"},
        {"/config/routing/CARD/9-16", 0, "BlkA"},
        {"/config/routing/OUT/1-4", 1, "OddB"},
        {"/config/routing/OUT/13-16", 1, "EvenB"},
        {"/outputs/main/01/pos", 1, "TapB"},
        {"/outputs/aux/03/src", 0, "SrcA"},
        {"/outputs/p16/16/src", 2, ""},
        {"/outputs/main/02/iQ/speaker", 1, "SpkB"},
        {"/outputs/main/02/iQ/eq", 0, "EqA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatEnumValue(s, rig.Message, c.value, c.address), c.label) << c.address << " " << c.value;
    }
}

TEST(EnumLookups, DelayTimeLabels) {
    struct Case {
        const char* unit;
        float position;
        const char* label;
    } cases[] = {
        {"ms", 0.2f, "100.2 milliseconds"},
        {"m", 0.2f, "34.3 meters"},
        {"ft", 0.2f, "112.8 feet"},
        {"ms", 0.0f, "0.3 milliseconds"},
        {"ms", 1.0f, "500.0 milliseconds"},
        // No unit asked for yet: the console's own milliseconds.
        {"", 0.2f, "100.2 milliseconds"},
        {"sec", 0.2f, ""},
    };
    for (const auto& c : cases) {
        TestRig rig("X32");
        rig.State.Context.DelayUnit = c.unit;
        rig.Message.Float = c.position;
        EXPECT_EQ(FormatEnumValue(rig.State, rig.Message, 0, "/outputs/main/01/delay/time"), c.label)
            << c.unit << " " << c.position;
    }
}

}  // namespace
}  // namespace qn::test
