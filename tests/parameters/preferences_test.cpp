// Preference and configuration commands: typed lines through the shell's dispatcher, compared
// datagram by datagram, byte for byte, on both families; the bit preferences with the console
// answering the mask query and with it silent.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/sentence_cases.h"

namespace qn::test {
namespace {

// Address of the X32 bit-preference mask; the mask cases expect it first as a query and then as
// the rewritten integer.
constexpr const char* kX32Mask = "/-prefs/remote/ioenable";
// Address of the X-Air bit-preference mask, used the same way as kX32Mask.
constexpr const char* kXAirMask = "/-prefs/midiconfig";

// One typed command with everything expected from it; only family, line and expected are needed,
// and the defaulted fields let most table rows stay short.
struct PrefsCase {
    // Family name given to TestRig; the empty string is used to check the behaviour without a
    // known family.
    const char* family;
    const char* line;
    // Datagrams expected in sending order, built with OscInt, OscStr, OscQuery or OscBareQuery; an
    // empty list means the line must send nothing.
    std::vector<std::string> expected;
    // Passed with the line through IntAnswers; an empty list is how the tests make the console
    // stay silent, as SilentConsoleGetsOnlyTheQuery relies on.
    std::vector<std::pair<std::string, int32_t>> answers = {};  // integer answers by address
    // Rows that write {} in this slot also get std::nullopt, so the bit index is left unchecked
    // for them.
    std::optional<int32_t> bitIndex = std::nullopt;             // PrefsBitIndex afterwards
    // Passed to ExpectSentence together with the datagrams, so rows with an error text also pin
    // down the exact wording.
    std::vector<std::string> output = {};                       // lines the command outputs
};

// Each case gets a fresh TestRig, so the sent datagrams, the console's answers and the context's
// PrefsBitIndex from one case never reach the next, and the order of cases in a list does not
// matter. The family and the typed line are added to the failure message so a failing case can be
// found in the long tables below.
void RunPrefsCases(const std::vector<PrefsCase>& cases) {
    for (const PrefsCase& c : cases) {
        TestRig rig(c.family);
        ExpectSentence(rig, {c.line, IntAnswers(c.answers)}, c.expected, c.output);
        // Checked only when a row gives a value; -1 is what a row expects when its words name no
        // bit.
        if (c.bitIndex) {
            EXPECT_EQ(rig.State.Context.PrefsBitIndex, *c.bitIndex) << c.family << ": " << c.line;
        }
    }
}

// Plain switches and choices on the X32: each valid word maps to one integer at one address. Words
// that name no choice must produce "Incorrect value" and no datagram. Unknown parameter words must
// name the word in the error text. The toggle row expects a bare query and then the inverse of the
// answer: the answer 1 becomes a write of 0.
TEST(PrefsCommand, SwitchesAndChoicesOnX32) {
    // Two words can share one value, as "card" and "expansion" both give clocksource 3, and "ha"
    // reaches the same address as "headamp link".
    RunPrefsCases({
        {"X32", "set global prefs scene advance on", {OscInt("/-prefs/sceneadvance", 1)}},
        {"X32", "set global system scene advance off", {OscInt("/-prefs/sceneadvance", 0)}},
        {"X32", "set global sample rate 48", {OscInt("/-prefs/clockrate", 0)}},
        {"X32", "set global sample rate 44.1", {OscInt("/-prefs/clockrate", 1)}},
        {"X32", "set global show control snippets", {OscInt("/-prefs/show_control", 2)}},
        {"X32", "set global show control scenes", {OscInt("/-prefs/show_control", 1)}},
        {"X32", "set global show control cues", {OscInt("/-prefs/show_control", 0)}},
        {"X32", "set global panning lcr", {OscInt("/config/mono/mode", 1)}},
        {"X32", "set global panning lr", {OscInt("/config/mono/mode", 0)}},
        {"X32", "set global headamp link on", {OscInt("/config/linkcfg/hadly", 1)}},
        {"X32", "set global ha on", {OscInt("/config/linkcfg/hadly", 1)}},
        {"X32", "set global sync card", {OscInt("/-prefs/clocksource", 3)}},
        {"X32", "set global sync expansion", {OscInt("/-prefs/clocksource", 3)}},
        {"X32", "set global sync aes50a", {OscInt("/-prefs/clocksource", 1)}},
        {"X32", "set global sync b", {OscInt("/-prefs/clocksource", 2)}},
        {"X32", "set global sync internal", {OscInt("/-prefs/clocksource", 0)}},
        // A word that names no clock source sends nothing (0 would switch the clock to internal);
        // nor do the on/off words, which name none either.
        {"X32", "set global sync elsewhere", {}, {}, std::nullopt, {"Incorrect value"}},
        {"X32", "set global sync on", {}, {}, std::nullopt, {"Incorrect value"}},
        {"X32", "set global show control xyz", {}, {}, std::nullopt, {"Incorrect value"}},
        {"X32", "set global sample rate 96", {}, {}, std::nullopt, {"Incorrect value"}},
        {"X32", "set global panning mono", {}, {}, std::nullopt, {"Incorrect value"}},
        {"X32", "set global chan mute on", {OscInt("/-prefs/invertmutes", 1)}},
        {"X32", "set global 12h on", {OscInt("/-prefs/clockmode", 1)}},
        {"X32", "set global 12 off", {OscInt("/-prefs/clockmode", 0)}},
        {"X32", "set global mc link on", {OscInt("/config/mono/link", 1)}},
        {"X32", "set global m/c link unlinked", {OscInt("/config/mono/link", 0)}},
        {"X32", "set global eq link on", {OscInt("/config/linkcfg/eq", 1)}},
        {"X32",
         "set global equaliser link on",
         {},
         {},
         {},
         {"Error: \"equaliser\" is no parameter of the preferences"}},
        {"X32", "set global dyn link on", {OscInt("/config/linkcfg/dyn", 1)}},
        {"X32", "set global compressor link changed", {OscInt("/config/linkcfg/dyn", 1)}},
        {"X32", "set global fader mute link on", {OscInt("/config/linkcfg/fdrmute", 1)}},
        {"X32", "set global dca mute on", {OscInt("/-prefs/dcamute", 1)}},
        {"X32", "set global safe levels on", {OscInt("/-prefs/safe_masterlevels", 1)}},
        {"X32", "set global hard mutes whatever", {}, {}, std::nullopt, {"Incorrect value"}},
        {"X32", "set global hard mutes yes", {}, {}, std::nullopt, {"Incorrect value"}},
        {"X32", "get global hard mutes", {OscQuery("/-prefs/hardmute")}},
        {"X32",
         "toggle global hard mutes",
         {OscBareQuery("/-prefs/hardmute"), OscInt("/-prefs/hardmute", 0)},
         {{"/-prefs/hardmute", 1}}},
        {"X32", "set global preamp link on", {}, {}, {}, {"Error: \"preamp\" is no parameter of the preferences"}},
        {"X32", "set global", {}, {}, {}, {"Error: A parameter of the preferences is missing after \"global\""}},
        {"X32", "set global brightness 50", {}, {}, {}, {"Error: \"brightness\" is no parameter of the preferences"}},
        // The everyday words for the preferences are the object "global".
        {"X32", "set prefs scene advance on", {OscInt("/-prefs/sceneadvance", 1)}},
        {"X32", "set preferences scene advance off", {OscInt("/-prefs/sceneadvance", 0)}},
    });
}

// The X-Air family has its own vocabulary: "sync" and "prefs" are rejected here but accepted on
// the X32. "clock" followed by a rate sets clockrate. "usb mode 2" and "usb mode 18" choose
// usbifcmode 1 and 0. The last row checks that an empty family string resolves like "X-Air".
TEST(PrefsCommand, SwitchesAndChoicesOnXAir) {
    // "of" in the chan mute row must still read as off and send 0.
    RunPrefsCases({
        // " prefs " stays on X-Air, so the key is "pref": nothing is sent.
        // "prefs" is a filler word of the X32's preferences only.
        {"X-Air",
         "set global prefs scene advance on",
         {},
         {},
         {},
         {"Error: \"prefs\" is no parameter of the preferences"}},
        {"X-Air", "set global sample rate 48", {OscInt("/-prefs/clockrate", 0)}},
        {"X-Air", "set global sample rate 44.1", {OscInt("/-prefs/clockrate", 1)}},
        {"X-Air", "set global clock 44.1", {OscInt("/-prefs/clockrate", 1)}},
        {"X-Air", "set global usb mode 2", {OscInt("/-prefs/usbifcmode", 1)}},
        {"X-Air", "set global usb mode 18", {OscInt("/-prefs/usbifcmode", 0)}},
        {"X-Air", "set global safe on", {OscInt("/-prefs/ponmute", 1)}},
        {"X-Air", "set global preamp link on", {OscInt("/config/linkcfg/preamp", 1)}},
        {"X-Air", "set global chan mute of", {OscInt("/-prefs/invertmutes", 0)}},
        {"X-Air", "set global dyn on", {OscInt("/config/linkcfg/dyn", 1)}},
        {"X-Air", "set global sync card", {}, {}, {}, {"Error: \"sync\" is no parameter of the preferences"}},
        {"X-Air", "get global hard mutes", {OscQuery("/-prefs/hardmute")}},
        // Without a known family the X-Air preferences apply.
        {"", "set global safe on", {OscInt("/-prefs/ponmute", 1)}},
    });
}

// Text preferences are sent as strings. A quoted name keeps its inner space, and an unquoted
// single word is taken as is. A missing text sends no datagram at all, neither an empty name nor a
// query. The clock text is passed through untouched to /-action/setclock.
TEST(PrefsCommand, NamesAndClockText) {
    // The quotes are stripped: the string sent is FOH Desk without them.
    RunPrefsCases({
        {"X32", "set global name \"FOH Desk\"", {OscStr("/-prefs/name", "FOH Desk")}},
        {"X32", "set global name Stage", {OscStr("/-prefs/name", "Stage")}},
        // No text: nothing is sent, neither a wiped name nor a query.
        {"X32", "set global name", {}},
        {"X32", "set global clock", {}},
        {"X-Air", "set global name", {}},
        {"X32", "get global name", {OscQuery("/-prefs/name")}},
        {"X32", "set global clock 20261215183000", {OscStr("/-action/setclock", "20261215183000")}},
        {"X-Air", "set global name \"XR Rack\"", {OscStr("/-prefs/name", "XR Rack")}},
    });
}

// Each X32 midi or xtouch word sets PrefsBitIndex to one bit of the mask. The command then queries
// the mask and writes back the answer with only that bit changed. Worked example: the answer 1
// with "rx fader on" (bit 5, value 32) gives 1 | 32 = 33, and "off" on 33 clears it back to 1.
TEST(PrefsCommand, X32MaskBits) {
    // Builds a one-entry answer list so the console reports v for the X32 mask and nothing else.
    const auto answer = [](int32_t v) { return std::vector<std::pair<std::string, int32_t>>{{kX32Mask, v}}; };
    // The toggle rows show the flip both ways on bit 13 (8192): 5 becomes 8197, and 8197 becomes
    // 5. "increase" on rtp (bit 2, value 4) with the answer 4 sends 0, so here it also flips the
    // bit. The get row only queries, yet it still records bit 10.
    RunPrefsCases({
        {"X32", "set global midi rx fader on", {OscQuery(kX32Mask), OscInt(kX32Mask, 32)}, answer(0), 5},
        {"X32", "set global midi rx fader on", {OscQuery(kX32Mask), OscInt(kX32Mask, 33)}, answer(1), 5},
        {"X32", "set global midi rx fader off", {OscQuery(kX32Mask), OscInt(kX32Mask, 1)}, answer(33), 5},
        {"X32", "set global midi in/out on", {OscQuery(kX32Mask), OscInt(kX32Mask, 1)}, answer(0), 0},
        {"X32", "set global midi card on", {OscQuery(kX32Mask), OscInt(kX32Mask, 2)}, answer(0), 1},
        {"X32", "set global midi rtp on", {OscQuery(kX32Mask), OscInt(kX32Mask, 4)}, answer(0), 2},
        {"X32", "set global midi receive program on", {OscQuery(kX32Mask), OscInt(kX32Mask, 8)}, answer(0), 3},
        {"X32", "set global midi transmit program on", {OscQuery(kX32Mask), OscInt(kX32Mask, 16)}, answer(0), 4},
        {"X32", "set global midi tran fader on", {OscQuery(kX32Mask), OscInt(kX32Mask, 64)}, answer(0), 6},
        {"X32", "set global midi rec chan mute on", {OscQuery(kX32Mask), OscInt(kX32Mask, 128)}, answer(0), 7},
        {"X32", "set global midi tx channel mute on", {OscQuery(kX32Mask), OscInt(kX32Mask, 256)}, answer(0), 8},
        {"X32", "set global midi rx ch pan on", {OscQuery(kX32Mask), OscInt(kX32Mask, 512)}, answer(0), 9},
        {"X32", "set global midi tx ch pan on", {OscQuery(kX32Mask), OscInt(kX32Mask, 1024)}, answer(0), 10},
        {"X32", "set global midi rx osc on", {OscQuery(kX32Mask), OscInt(kX32Mask, 2048)}, answer(0), 11},
        {"X32", "set global xtouch over midi on", {OscQuery(kX32Mask), OscInt(kX32Mask, 4096)}, answer(0), 12},
        {"X32", "toggle global xtouch ethernet", {OscQuery(kX32Mask), OscInt(kX32Mask, 8197)}, answer(5), 13},
        {"X32", "toggle global x-touch ethernet", {OscQuery(kX32Mask), OscInt(kX32Mask, 5)}, answer(8197), 13},
        {"X32", "increase global midi rtp", {OscQuery(kX32Mask), OscInt(kX32Mask, 0)}, answer(4), 2},
        {"X32", "get global midi tx channel pan", {OscQuery(kX32Mask)}, {}, 10},
        // Word 5 must begin "ch": no bit is named, nothing is built.
        {"X32", "get global midi tx pan", {}, {}, -1, {"Incorrect value"}},
        {"X32", "set global midi tx pan on", {}, answer(5), -1, {"Incorrect value"}},
        {"X32", "toggle global xtouch usb", {}, answer(5), -1, {"Incorrect value"}},
        {"X32", "set global midi xyz on", {}, answer(5), -1, {"Incorrect value"}},
        // No on/off word: no bit is changed, and nothing is asked or sent.
        {"X32", "set global midi rx fader", {}, answer(33), 5, {"Incorrect value"}},
        {"X32", "set global midi rx fader maybe", {}, answer(33), 5, {"Incorrect value"}},
    });
}

// The X-Air mask is a separate address with its own bit words, numbered from din rx at bit 0 to
// usb-din at bit 6. Example: the answer 31 with "usb tx off" (bit 4, value 16) gives 31 & ~16 =
// 15. "toggle usb-osc" on 32 (bit 5) gives 0.
TEST(PrefsCommand, XAirMaskBits) {
    // Same builder as in X32MaskBits, but keyed by the X-Air mask address.
    const auto answer = [](int32_t v) { return std::vector<std::pair<std::string, int32_t>>{{kXAirMask, v}}; };
    // The last row checks that a word valid on one family is "Incorrect value" on the other, even
    // when the console would answer.
    RunPrefsCases({
        {"X-Air", "set global midi usb tx off", {OscQuery(kXAirMask), OscInt(kXAirMask, 15)}, answer(31), 4},
        {"X-Air", "set global midi usb rx on", {OscQuery(kXAirMask), OscInt(kXAirMask, 8)}, answer(0), 3},
        {"X-Air", "set global midi din rx on", {OscQuery(kXAirMask), OscInt(kXAirMask, 1)}, answer(0), 0},
        {"X-Air", "set global midi din tx on", {OscQuery(kXAirMask), OscInt(kXAirMask, 2)}, answer(0), 1},
        {"X-Air", "set global midi din x-osc on", {OscQuery(kXAirMask), OscInt(kXAirMask, 4)}, answer(0), 2},
        {"X-Air", "set global midi usb/osc on", {OscQuery(kXAirMask), OscInt(kXAirMask, 32)}, answer(0), 5},
        {"X-Air", "set global midi usb-din on", {OscQuery(kXAirMask), OscInt(kXAirMask, 64)}, answer(0), 6},
        {"X-Air", "toggle global midi usb-osc", {OscQuery(kXAirMask), OscInt(kXAirMask, 0)}, answer(32), 5},
        {"X-Air", "get global midi din tx", {OscQuery(kXAirMask)}, {}, 1},
        // The X32 words name no X-Air bit.
        {"X-Air", "set global midi rx fader on", {}, answer(0), -1, {"Incorrect value"}},
    });
}

// A mask that the console did not report is never written back: rebuilt from nothing it would
// switch off every other preference in it. The user is told.
TEST(PrefsCommand, SilentConsoleGetsOnlyTheQuery) {
    // The expected errors name the exact mask address that went unanswered, so each family's
    // message differs only in the address.
    const std::string x32 = std::string("Error: No answer from the console for ") + kX32Mask;
    const std::string xair = std::string("Error: No answer from the console for ") + kXAirMask;
    // Each row gives no answers, so only the query may leave. The bit index is still set to the
    // named bit, which shows that the bit was parsed before the missing answer stopped the write.
    RunPrefsCases({
        {"X32", "set global midi rx fader on", {OscQuery(kX32Mask)}, {}, 5, {x32}},
        {"X32", "toggle global xtouch ethernet", {OscQuery(kX32Mask)}, {}, 13, {x32}},
        {"X-Air", "set global midi usb tx off", {OscQuery(kXAirMask)}, {}, 4, {xair}},
    });
}

// The bit an earlier command named never carries over: a later command whose words name none
// changes nothing, and no later reply is named after the old bit.
TEST(PrefsCommand, NoBitNamedChangesNothing) {
    // Each later line fails in a different way: a missing bit word, an unknown bit word, and a
    // toggle with no bit word. All three must clear the earlier bit 5 rather than reuse it.
    for (const char* later : {"set global midi on", "set global midi xyz on", "toggle global midi"}) {
        TestRig rig("X32");
        // The console answers 0, so the first command can finish with both its query and its
        // write.
        rig.Mixer.AnswerInt(kX32Mask, 0);
        rig.Run("set global midi rx fader on");
        EXPECT_EQ(rig.State.Context.PrefsBitIndex, 5);
        // Two datagrams here are the query and the write; ASSERT ends the whole test, not just
        // this iteration, if the first command did not produce both.
        ASSERT_EQ(rig.SentText(2).size(), 2u);
        // Sent datagrams and output are cleared so the checks below see only the later command.
        rig.ClearSent();
        rig.State.OutputList.clear();
        rig.Run(later);
        EXPECT_TRUE(rig.Sent().empty()) << later;
        EXPECT_EQ(rig.Output(), std::vector<std::string>{"Incorrect value"}) << later;
        // -1 marks that no bit is named; a leftover 5 would let a later reply be treated as bit 5.
        EXPECT_EQ(rig.State.Context.PrefsBitIndex, -1) << later;
    }
}

// The play-next setting sits at a different address on each family: /config/tape/autoplay on the
// X32 and /-prefs/playnext on X-Air. On the X32, "auto" followed by on or folder gives 1. "folder"
// or "single" without "auto" gives 0. Other words after "usb", or "tape" in place of "usb", send
// nothing. The X-Air toggle reads the answer 0 and writes 1.
TEST(ConfigCommand, PlayNext) {
    RunPrefsCases({
        {"X32", "set config usb auto on", {OscInt("/config/tape/autoplay", 1)}},
        {"X32", "set config usb auto folder", {OscInt("/config/tape/autoplay", 1)}},
        {"X32", "set config usb auto off", {OscInt("/config/tape/autoplay", 0)}},
        {"X32", "set config usb folder", {OscInt("/config/tape/autoplay", 0)}},
        {"X32", "set config usb single", {OscInt("/config/tape/autoplay", 0)}},
        {"X32", "set config usb right", {}},
        {"X32", "set config usb left on", {}},
        {"X32", "set config tape auto on", {}},
        {"X32", "get config usb auto", {OscQuery("/config/tape/autoplay")}},
        {"X-Air", "set config usb auto on", {OscInt("/-prefs/playnext", 1)}},
        {"X-Air",
         "toggle config usb auto",
         {OscBareQuery("/-prefs/playnext"), OscInt("/-prefs/playnext", 1)},
         {{"/-prefs/playnext", 0}}},
    });
}

}  // namespace
}  // namespace qn::test
