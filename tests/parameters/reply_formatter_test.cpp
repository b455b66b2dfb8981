// The reply value formatter: an OSC text line read back into the reply slot, as a snippet export
// reads a stored line, and the text left in Reply.ValueText.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "helpers/scales.h"
#include "osc/engine.h"
#include "parameters/reply_formatter.h"
#include "support/console_facts.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

std::string Format(SharedState& s, const std::string& line) {
    ClearReplyText(s);
    PendingMessage message;
    EXPECT_TRUE(ParseOscText(message, line)) << line;
    FormatReplyValue(s, message);
    return s.Reply.ValueText;
}

struct Case {
    const char* family;
    const char* line;
    const char* text;
};

void RunCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        TestRig rig(c.family);
        EXPECT_EQ(Format(rig.State, c.line), c.text) << c.family << ": " << c.line;
    }
}

TEST(ReplyFormatter, StripParameterTexts) {
    RunCases({
        {"X32", "/ch/01/mix/fader ,f 0.5", "-10"},
        {"X32", "/ch/01/mix/fader ,f 0.75", "0"},
        {"X32", "/ch/01/mix/fader ,f 0", "-90"},
        {"X32", "/ch/01/mix/03/level ,f 1", "10"},
        {"X32", "/ch/01/mix/mlevel ,f 0.5", "-10"},
        {"X32", "/dca/1/fader ,f 0.5", "-10"},
        {"X32", "/ch/01/mix/pan ,f 0.75", "50"},
        {"X32", "/ch/01/mix/pan ,f 0.5", "0"},
        {"X32", "/headamp/000/gain ,f 0.5", "24"},
        {"X32", "/headamp/000/phantom ,i 1", "ON"},
        {"X32", "/ch/01/gate/thr ,f 0.5", "-40"},
        {"X32", "/ch/01/gate/range ,f 1", "60"},
        {"X32", "/ch/01/dyn/on ,i 0", "OFF"},
        {"X32", "/ch/01/dyn/thr ,f 0.5", "-30"},
        {"X32", "/ch/01/dyn/mode ,i 1", "EXP"},
        {"X32", "/ch/01/dyn/det ,i 0", "PEAK"},
        {"X32", "/ch/01/dyn/env ,i 1", "LOG"},
        {"X32", "/ch/01/dyn/knee ,f 0.5", "2.5"},
        {"X32", "/ch/01/dyn/mgain ,f 0.5", "12"},
        // A switch is 0 or 1: another value is no state of it.
        {"X32", "/ch/01/dyn/auto ,i 7", ""},
        {"X32", "/ch/01/dyn/pos ,i 1", "POST"},
        {"X32", "/ch/01/dyn/mix ,f 0.25", "25"},
        {"X32", "/ch/01/gate/filter/f ,f 1", "20000"},
        {"X32", "/ch/01/gate/attack ,f 0.5", "60"},
        {"X32", "/ch/01/gate/hold ,f 1", "2000"},
        {"X32", "/ch/01/dyn/release ,f 0", "5"},
        {"X32", "/ch/01/eq/mode ,i 1", "GEQ"},
        {"X32", "/ch/01/eq/2/q ,f 0", "10"},
        {"X32", "/ch/01/eq/2/q ,f 1", "0.3"},
        {"X32", "/ch/01/eq/1/g ,f 0.6", "3"},
        {"X32", "/ch/01/eq/4/f ,f 0", "20"},
        {"X32", "/mtx/01/eq/6/type ,i 7", "BU12"},
        // A bus's bands have six types, as the channels' do.
        {"X32", "/bus/01/eq/6/type ,i 7", ""},
        {"X32", "/bus/01/eq/6/type ,i 5", "HCUT"},
        {"X32", "/ch/01/eq/on ,i 1", "ON"},
        // The band tests read the part after "/eq/": an FX return's EQ mode stays a mode.
        {"X32", "/fxrtn/01/eq/mode ,i 2", "TEQ"},
        {"X32", "/fxrtn/01/eq/1/q ,f 0", "10"},
        {"X32", "/ch/01/mix/st ,i 1", "ON"},
        {"X-Air", "/ch/01/mix/lr ,i 0", "OFF"},
        {"X32", "/ch/01/mix/mono ,i 1", "ON"},
        {"X32", "/config/chlink/1-2 ,i 1", "ON"},
        {"X32", "/ch/01/preamp/invert ,i 0", "OFF"},
        {"X32", "/-stat/solosw/03 ,i 1", "ON"},
        // The main strips' own addresses keep their own texts.
        {"X32", "/main/st/mix/fader ,f 0.5", "-10"},
        {"X-Air", "/lr/mix/fader ,f 0.75", "0"},
        {"X-Air", "/lr/mix/pan ,f 0.75", "50"},
        {"X-Air", "/config/routing/routswitch ,i 1", "Play "},
        {"X-Air", "/config/routing/routswitch ,i 2", ""},
        {"X32", "/-stat/urec/state ,i 1", "Play Pause"},
        {"X32", "/ch/01/automix/group ,i 2", "Y"},
        {"X32", "/ch/01/automix/weight ,f 0.75", "6"},
        {"X32", "/ch/01/auto/group ,i 1", "X"},
        // The enumeration labels come first.
        {"X32", "/ch/01/config/color ,i 9", "IRED"},
        {"X32", "/ch/01/gate/mode ,i 3", "GATE"},
        // A band's type reads from the bus EQ types, the longer list.
        {"X32", "/ch/01/eq/1/type ,i 3", "VEQ"},
        {"X32", "/ch/01/eq/1/type ,i 14", ""},
        // No test matches: the empty text.
        {"X32", "/ch/01/eq/mode ,i 7", ""},
        {"X32", "/ch/01/config/name ,i 3", ""},
    });
}

// An FX slot's address gets the FX texts alone, never a strip or family text.
TEST(ReplyFormatter, FxAddressesGetTheFxTexts) {
    TestRig rig("X32");
    SharedState& s = rig.State;
    EXPECT_EQ(Format(s, "/fx/2/source ,i 1"), "Bus 01");
    EXPECT_EQ(Format(s, "/fx/6/source ,i 55"), "Main LR");
    // The type label comes from the enumeration labels first.
    EXPECT_EQ(Format(s, "/fx/6/type ,i 0"), "Dual Graphics EQ");
    // A parameter reply without a known effect type: no text, even for a "/pan"-like address.
    s.Context.CurrentFxType = -1;
    EXPECT_EQ(Format(s, "/fx/1/par/01 ,f 0.5"), "");
    // Hall, parameter 01: pre-delay 0..200 ms; the type is used once.
    s.Context.CurrentFxType = 0;
    s.Context.CurrentFxSlot = "1";
    EXPECT_EQ(Format(s, "/fx/1/par/01 ,f 0.5"), "100 ms");
    EXPECT_EQ(s.Context.CurrentFxType, -1);
    EXPECT_EQ(Format(s, "/fx/1/par/01 ,f 0.5"), "");
}

TEST(ReplyFormatter, MuteStateAfterAMuteCommand) {
    TestRig rig("X32");
    SharedState& s = rig.State;
    // 'set ch 1 mute on' wrote 0 as a mute: the reply reads as the mute being on.
    rig.Run("set ch 1 mute on");
    EXPECT_EQ(s.Context.MuteSense, SwitchSense::Inverted);
    EXPECT_EQ(Format(s, "/ch/01/mix/on ,i 0"), "ON");
    EXPECT_EQ(s.Context.MuteSense, SwitchSense::Plain);
    // The next reply, with no mute command in between, reads as the channel's on switch.
    EXPECT_EQ(Format(s, "/ch/01/mix/on ,i 0"), "OFF");
    s.Context.MuteSense = SwitchSense::Inverted;
    EXPECT_EQ(Format(s, "/ch/01/mix/on ,i 1"), "OFF");
    // Only an on/off reply consumes the sense.
    s.Context.MuteSense = SwitchSense::Inverted;
    Format(s, "/ch/01/mix/fader ,f 0.5");
    EXPECT_EQ(s.Context.MuteSense, SwitchSense::Inverted);
}

TEST(ReplyFormatter, X32StatusSentences) {
    RunCases({
        {"X32", "/-urec/errormessage ,i 7", "Please re-insert the SD card"},
        {"X32", "/-urec/errormessage ,i 23", "INVALID_OBJECT"},
        {"X32", "/-urec/errormessage ,i 30", ""},
        {"X32", "/config/userrout/in/05 ,i 33", "AES50 A1"},
        {"X32", "/config/userrout/in/05 ,i 167", "Talkback A"},
        {"X32", "/config/userrout/in/05 ,i 168", "Talkback B"},
        // A user input has no source past the talkbacks.
        {"X32", "/config/userrout/in/05 ,i 169", ""},
        {"X32", "/config/userrout/in/05 ,i 209", ""},
        {"X32", "/config/userrout/out/05 ,i 209", ""},
        {"X32", "/config/userrout/out/01 ,i 0", "Off"},
        {"X32", "/config/userrout/out/01 ,i 32", "Local 32"},
        {"X32", "/config/userrout/out/01 ,i 128", "AES50 B48"},
        {"X32", "/config/userrout/out/01 ,i 129", "Card In 1"},
        {"X32", "/config/userrout/out/01 ,i 166", "Aux In 6"},
        {"X32", "/config/userrout/out/01 ,i 184", "Output 16"},
        {"X32", "/config/userrout/out/01 ,i 185", "Ultranet 1"},
        {"X32", "/config/userrout/out/01 ,i 206", "Aux Out 6"},
        {"X32", "/config/userrout/out/01 ,i 208", "Monitor Right"},
        {"X32", "/-urec/sessionlen ,i 1500", "1.5 seconds"},
        {"X32", "/-urec/etime ,i 61000", "61 seconds"},
        {"X32", "/-stat/urec/batterystate ,i 2", "Low"},
        {"X32", "/-prefs/card/URECplayb ,i 1", "USB Interface"},
        {"X32", "/-prefs/card/URECtracks ,i 2", "8 Channel"},
        {"X32", "/-stat/urec/sd2state ,i 3", "Error state"},
        {"X32", "/-prefs/card/USBmode ,i 5", "2in / 2out"},
        {"X32", "/-stat/urec/sessionspan ,i 3", "Jump to 2/2"},
        {"X32", "/-prefs/card/urec/srate ,i 1", "44.1 kHz"},
        {"X32", "/-prefs/sceneadvance ,i 1", "Scene go next is ON"},
        {"X32", "/-prefs/sceneadvance ,i 2", ""},
        {"X32", "/-prefs/safe_masterlevels ,i 0", "Safe main levels is OFF"},
        {"X32", "/-prefs/hardmute ,i 1", "Hard mutes is ON"},
        {"X32", "/-prefs/dcamute ,i 0", "DCA groups is OFF"},
        // Preferences that hold the letters of the strip on/off tests keep their sentences.
        {"X32", "/-prefs/invertmutes ,i 0", "Channel ON/Mute is Mute"},
        {"X32", "/config/linkcfg/hadly ,i 1", "Link Headamps is ON"},
        {"X32", "/config/linkcfg/eq ,i 0", "Link EQ is OFF"},
        {"X32", "/config/linkcfg/dyn ,i 1", "Link Dynamics is ON"},
        {"X32", "/config/linkcfg/fdrmute ,i 1", "Link Fader/Mute is ON"},
        {"X32", "/config/mono/link ,i 1", "M/C depends on LR is ON"},
        {"X32", "/config/mono/mode ,i 1", "Panning Mode is LCR Enable"},
        {"X32", "/-prefs/clockmode ,i 1", "Clock is 12 hour"},
        {"X32", "/-prefs/clockrate ,i 1", "Sample rate is 44.1 kHz"},
        {"X32", "/-prefs/clocksource ,i 1", "Synchronization is AES50 A"},
        {"X32", "/-prefs/show_control ,i 2", "Show Control is Snippets"},
        // Speaker type 0 (the start value) has no model: "None".
        {"X32", "/outputs/main/01/iQ/model ,i 0", "None"},
        // The other family's wording.
        {"X-Air", "/-prefs/clockrate ,i 1", "Clock rate is 44.1 kHz"},
        {"X-Air", "/-prefs/ponmute ,i 0", "Power on Mutes is OFF"},
        {"X-Air", "/config/linkcfg/preamp ,i 1", "Link Preamp is ON"},
        {"X-Air", "/config/linkcfg/dyn ,i 1", "Link Dynamic is ON"},
        {"X-Air", "/config/linkcfg/fdrmute ,i 0", "Link Fader, Mute is OFF"},
        {"X-Air", "/-prefs/hardmute ,i 1", "Hard Mute is ON"},
        {"X-Air", "/-prefs/dcamute ,i 1", "DCA Groups is ON"},
        {"X-Air", "/-urec/errormessage ,i 7", ""},
        // No family: no sentence.
        {"", "/-prefs/clockrate ,i 1", ""},
    });
}

TEST(ReplyFormatter, IqModelBySpeakerType) {
    TestRig rig("X32");
    SharedState& s = rig.State;
    s.Context.IqSpeakerType = 1;
    s.Names.Iq8ModelNames.clear();
    EXPECT_EQ(Format(s, "/outputs/main/01/iQ/model ,i 0"), "");
    s.Names.Iq8ModelNames = {"A", "B"};
    EXPECT_EQ(Format(s, "/outputs/main/01/iQ/model ,i 1"), "B");
    EXPECT_EQ(Format(s, "/outputs/main/01/iQ/model ,i 2"), "");
    s.Context.IqSpeakerType = 7;
    EXPECT_EQ(Format(s, "/outputs/main/01/iQ/model ,i 1"), "");
}

TEST(ReplyFormatter, BitOfAPreferenceMaskIsReadOnce) {
    struct Case {
        const char* family;
        const char* address;
        int32_t bit;
        int32_t mask;
        const char* text;
    } cases[] = {
        {"X32", "/-prefs/remote/ioenable", 2, 4, "RTP Midi is ON"},
        {"X32", "/-prefs/remote/ioenable", 2, 3, "RTP Midi is OFF"},
        {"X32", "/-prefs/remote/ioenable", 13, 8192, "X-touch over Ethernet is ON"},
        {"X32", "/-prefs/remote/ioenable", 14, 16384, " is ON"},
        {"X32", "/-prefs/remote/ioenable", 40, -1, " is OFF"},
        {"X32", "/-prefs/remote/ioenable", 31, -2147483647 - 1, " is ON"},
        {"X-Air", "/-prefs/midiconfig", 6, 64, "USB-DIN Pass Through is ON"},
        {"X-Air", "/-prefs/midiconfig", 0, 2, "DIN RX is OFF"},
        {"X-Air", "/-prefs/midiconfig", 7, 128, " is ON"},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        SharedState& s = rig.State;
        s.Context.PrefsBitIndex = c.bit;
        const std::string line = std::string(c.address) + " ,i " + std::to_string(c.mask);
        EXPECT_EQ(Format(s, line), c.text) << c.family << " " << line << " bit " << c.bit;
        EXPECT_EQ(s.Context.PrefsBitIndex, -1) << line;
        // A second reply without a new preference command names no bit.
        EXPECT_EQ(Format(s, line), "") << line;
    }
}

TEST(ReplyFormatter, FamilySentencesStartEmpty) {
    TestRig rig("X32");
    std::string text = "left over";
    ASSERT_TRUE(ParseOscText(rig.Message, "/ch/01/config/name ,i 1"));
    FormatX32StatusText(rig.State, rig.Message, text);
    EXPECT_EQ(text, "");
    text = "left over";
    FormatXAirPrefsText(rig.State, rig.Message, text);
    EXPECT_EQ(text, "");
}

// The scale of each float parameter of the X32's scene, by the end of its address (the console's
// own scales: the fader law for levels, linear or logarithmic between two bounds otherwise).
enum class Law { Fader, Lin, Log };
struct Scale {
    const char* End;
    Law How;
    double Lo = 0;
    double Hi = 0;
};
const Scale kSceneScales[] = {
    {"/fader", Law::Fader},
    {"/level", Law::Fader},
    {"/mlevel", Law::Fader},
    {"/pan", Law::Lin, -100, 100},
    {"/f", Law::Log, 20, 20000},
    {"/g", Law::Lin, -15, 15},
    {"/q", Law::Log, 10, 0.3},
    {"/headamp/000/gain", Law::Lin, -12, 60},
    {"/tape/gainL", Law::Lin, -6, 24},
    {"/tape/gainR", Law::Lin, -6, 24},
    {"/gate/thr", Law::Lin, -80, 0},
    {"/gate/range", Law::Lin, 3, 60},
    {"/attack", Law::Lin, 0, 120},
    {"/hold", Law::Log, 0.02, 2000},
    {"/release", Law::Log, 5, 4000},
    {"/dyn/thr", Law::Lin, -60, 0},
    {"/knee", Law::Lin, 0, 5},
    {"/mgain", Law::Lin, 0, 24},
    {"/dyn/mix", Law::Lin, 0, 100},
    {"/automix/weight", Law::Lin, -12, 12},
    {"/delay/time", Law::Lin, 0.3, 500},
    {"/delaytime", Law::Lin, 0.3, 500},
    {"/preamp/trim", Law::Lin, -18, 18},
    {"/preamp/hpf", Law::Log, 20, 400},
    {"/osc/f1", Law::Log, 20, 20000},
    {"/osc/f2", Law::Log, 20, 20000},
    {"/dimatt", Law::Lin, -40, 0},
    {"/sourcetrim", Law::Lin, -18, 18},
};

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

double Expected(const Scale& scale, float unit) {
    switch (scale.How) {
        case Law::Fader:
            return FaderToDb(unit);
        case Law::Lin:
            return scale.Lo + unit * (scale.Hi - scale.Lo);
        case Law::Log:
            return scale.Lo * std::pow(scale.Hi / scale.Lo, unit);
    }
    return 0;
}

// The ints of the scene that the program has no words for: their values are written as stored.
const std::vector<std::string> kPlainInts{"/config/solo/busmode", "/config/solo/chmode", "/config/solo/dcamode",
                                          "/config/solo/source",  "/config/osc/fsel",    "/config/osc/type",
                                          "/config/osc/dest",     "/config/talk/source", "/config/dp48/assign/01",
                                          "/config/dp48/broadcast"};

// Every parameter of the X32's scene tree (tests/data/x32-scene-tree.txt), at the first index of
// each of its ranges, as a snippet export labels it: a float answer on the parameter's own scale, an
// int answer as one of its choices (every switch "OFF" or "ON" or its own words), and an answer of
// the other kind, or an int outside the choices, written as stored (no label).
TEST(ReplyFormatter, EverySceneParameterIsLabelledOnItsScale) {
    std::ifstream in(TestDataPath("x32-scene-tree.txt"));
    ASSERT_TRUE(in.good());
    std::string line;
    int floats = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::string pattern = line.substr(0, line.find(' '));
        const std::string type = line.substr(line.find(' ') + 1);
        std::string address;
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != '[') {
                address += pattern[i];
                continue;
            }
            const size_t close = pattern.find(']', i);
            const std::string inner = pattern.substr(i + 1, close - i - 1);
            address += inner.substr(0, inner.find_first_of(".,"));
            i = close;
        }
        auto label = [&](const std::string& value) {
            TestRig rig("X32");
            return Format(rig.State, address + " " + value);
        };
        // Strings, icons and masks are written as they are; an iQ model's names depend on the
        // speaker type (IqModelBySpeakerType).
        if (type == "s" || type == "i" || type.rfind("ib", 0) == 0 || EndsWith(address, "/iQ/model")) continue;
        if (type == "f") {
            ++floats;
            const Scale* scale = nullptr;
            for (const Scale& s : kSceneScales) {
                if (EndsWith(address, s.End)) {
                    scale = &s;
                    break;
                }
            }
            if (scale == nullptr) {
                ADD_FAILURE() << address << " has no scale in this test";
                continue;
            }
            for (float unit : {0.0f, 0.5f, 1.0f}) {
                const std::string text = label(",f " + std::to_string(unit));
                char* end = nullptr;
                const double shown = std::strtod(text.c_str(), &end);
                EXPECT_TRUE(end != text.c_str()) << address << " " << unit << ": '" << text << "'";
                const double expected = Expected(*scale, unit);
                EXPECT_NEAR(shown, expected, 0.05 + 1e-4 * std::fabs(expected)) << address << " " << unit;
            }
            EXPECT_EQ(label(",i 1"), "") << address;
            continue;
        }
        // iN: 0..N-1; imN: 0..N.
        const bool upTo = type.rfind("im", 0) == 0;
        const int64_t top = std::stoll(type.substr(upTo ? 2 : 1)) - (upTo ? 0 : 1);
        const bool plain =
            std::find(kPlainInts.begin(), kPlainInts.end(), address) != kPlainInts.end();
        for (int64_t v = 0; v <= top && v < 3; ++v) {
            const std::string text = label(",i " + std::to_string(v));
            if (plain) {
                EXPECT_EQ(text, "") << address << " " << v;
            } else {
                EXPECT_NE(text, "") << address << " " << v;
            }
        }
        EXPECT_EQ(label(",i " + std::to_string(top + 1)), "") << address;
        EXPECT_EQ(label(",i -1"), "") << address;
        EXPECT_EQ(label(",f 0.5"), "") << address;
    }
    EXPECT_GT(floats, 100);
}

// The values a user's capture holds, as the issue's cases write them.
TEST(ReplyFormatter, SceneValuesOnTheConsolesScale) {
    RunCases({
        {"X32", "/ch/01/delay/time ,f 0.6", "300.1 milliseconds"},
        {"X32", "/outputs/main/01/delay/time ,f 0.5", "250.2 milliseconds"},
        {"X32", "/ch/01/delay/time ,i 1", ""},
        {"X32", "/ch/01/preamp/trim ,f 0.5", "0"},
        {"X32", "/ch/01/preamp/hpf ,f 0.5", "89.44272"},
        {"X32", "/ch/01/preamp/hpslope ,i 1", "18"},
        {"X32", "/config/tape/gainL ,f 0", "-6"},
        {"X32", "/config/tape/gainL ,f 0.5", "9"},
        {"X32", "/config/solo/sourcetrim ,f 0.25", "-9"},
        {"X32", "/ch/01/mix/01/panFollow ,i 0", "OFF"},
        {"X32", "/ch/01/mix/01/panFollow ,i 1", "ON"},
        {"X32", "/ch/01/mix/01/pan ,f 0.25", "-50"},
        // An int answer to a float parameter: as stored.
        {"X32", "/ch/01/mix/fader ,i 1", ""},
        {"X32", "/ch/01/mix/on ,f 1", ""},
    });
}

// An effect parameter answered with the other kind is written as stored: a Suboctaver's
// parameter 10 is a float, a Dual Combinator's parameter 16 a float, a Hall's none a choice.
TEST(ReplyFormatter, AnEffectAnswerOfTheOtherKindHasNoLabel) {
    const struct {
        int32_t type;
        const char* line;
        const char* text;
    } cases[] = {
        {20, "/fx/3/par/10 ,i 1", ""},
        {40, "/fx/3/par/16 ,i 0", ""},
        {0, "/fx/3/par/01 ,f 0.5", "100 ms"},
        {0, "/fx/3/par/01 ,i 1", ""},
        {56, "/fx/3/par/09 ,i 1", "On"},
        {56, "/fx/3/par/09 ,f 1", ""},
    };
    for (const auto& c : cases) {
        TestRig rig("X32");
        rig.State.Context.CurrentFxType = c.type;
        rig.State.Context.CurrentFxSlot = "3";
        EXPECT_EQ(Format(rig.State, c.line), c.text) << c.type << " " << c.line;
    }
}

}  // namespace
}  // namespace qn::test
