// The USB recorder and the card recorder: typed lines through the shell's dispatcher, compared
// datagram by datagram, byte for byte, on both families, answered and silent.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "helpers/errors.h"
#include "helpers/scales.h"
#include "state/outcome.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

// One typed line on one family, the datagrams it must send in order, the integer answers the
// loopback console gives by address, and the lines the command must print.
struct RecorderCase {
    const char* family;
    const char* line;
    std::vector<std::string> expected;
    // Each pair is an address and the integer the console answers for it. Steps such as toggle
    // read their current value from these answers before sending.
    std::vector<std::pair<std::string, int32_t>> answers = {};  // integer answers by address
    std::vector<std::string> output = {};                       // lines the command outputs
};

// Each case is run separately and checked datagram by datagram against its expected list.
void RunRecorderCases(const std::vector<RecorderCase>& cases) {
    for (const RecorderCase& c : cases) {
        // A fresh rig for each case, so nothing sent, answered or remembered by one line can leak
        // into the next.
        TestRig rig(c.family);
        ExpectSentence(rig, {c.line, IntAnswers(c.answers)}, c.expected, c.output);
    }
}

// Checks that a line fails to convert a number with exactly the given message and sends nothing.
void ExpectConversionError(const char* family, const std::string& line, const std::string& message) {
    // Failure reports carry the family and line, since the helper is called many times from one
    // test.
    SCOPED_TRACE(std::string(family) + ": " + line);
    TestRig rig(family);
    try {
        rig.Run(line);
        // Reached only when Run returned normally, which means the number was accepted.
        ADD_FAILURE() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
    // Checked whether or not the error was thrown: the conversion must fail before any datagram is
    // built.
    EXPECT_TRUE(rig.Sent().empty());
}

// The X32 USB interface mode address, reached both through the USB recorder and through 'xlive
// usb-mode'.
constexpr const char* kUsbMode = "/-prefs/card/USBmode";

// Gain words map onto the console's 0..1 fader range linearly between -6 and 24 dB. Values past
// either end are clamped: 30 gives 1.0 and -20 gives 0.0.
TEST(TapeCommand, Gains) {
    RunRecorderCases({
        {"X32", "set usb left 6", {OscFloat("/config/tape/gainL", LinToUnit(6.0f, -6.0f, 24.0f))}},
        // Kept within -6..24 dB.
        {"X32", "set usb right 30", {OscFloat("/config/tape/gainR", 1.0f)}},
        {"X32", "set usb right -20", {OscFloat("/config/tape/gainR", 0.0f)}},
        // Word 4 is not a number, so word 5 is the gain.
        {"X32", "set usb left gain 1.5", {OscFloat("/config/tape/gainL", LinToUnit(1.5f, -6.0f, 24.0f))}},
        {"X32", "get usb left", {OscQuery("/config/tape/gainL")}},
    });
    // Worked value: (6 - (-6)) / (24 - (-6)) = 12 / 30 = 0.4. Likewise 1.5 dB gives 7.5 / 30 =
    // 0.25.
    EXPECT_EQ(LinToUnit(6.0f, -6.0f, 24.0f), 0.4f);
    // With word 4 not a number, word 5 must parse, and "loud" does not.
    ExpectConversionError("X32", "set usb left gain loud", "\"loud\" is an invalid float");
    // With no gain word at all, the empty word is named in the message.
    ExpectConversionError("X32", "set usb right", "\"\" is an invalid float");
    // With no word 5 the error names the word typed for the gain.
    ExpectConversionError("X32", "set usb left abc", "\"abc\" is an invalid float");
}

// Mode words map to fixed values: 32/32→0, 32/8→2, 8/32→3, 8/8→4, 2/2→5. Unknown or partial words
// such as 64/64 or 3 send nothing and print "Incorrect value". 'auto' takes on/folder as 1 and
// off/single as 0.
TEST(TapeCommand, StatusPlayNextAndInterfaceMode) {
    // Steps wrap at the ends. A toggle from 5 sends 0, and a decrease from 0 sends 5, so the mode
    // stays within 0..5.
    RunRecorderCases({
        {"X32", "get usb remaining", {OscQuery("/-stat/tape/rtime")}},
        {"X32", "get usb elapsed", {OscQuery("/-stat/tape/etime")}},
        {"X-Air", "get usb file", {OscQuery("/-stat/tape/file")}},
        {"X32", "set usb remaining", {OscInt("/-stat/tape/rtime", 0)}},
        {"X32", "set usb auto on", {OscInt("/config/tape/autoplay", 1)}},
        {"X32", "set usb auto folder", {OscInt("/config/tape/autoplay", 1)}},
        {"X32", "set usb auto single", {OscInt("/config/tape/autoplay", 0)}},
        {"X32", "set usb auto off", {OscInt("/config/tape/autoplay", 0)}},
        {"X-Air", "set usb auto folder", {OscInt("/-prefs/playnext", 1)}},
        // Words that name no setting send nothing.
        {"X-Air", "set usb auto once", {}, {}, {"Incorrect value"}},
        {"X32", "set usb mode 32/8", {OscInt(kUsbMode, 2)}},
        {"X32", "set usb mode 32/32", {OscInt(kUsbMode, 0)}},
        {"X32", "set usb mode 8/32", {OscInt(kUsbMode, 3)}},
        {"X32", "set usb mode 8 8", {OscInt(kUsbMode, 4)}},
        {"X32", "set usb interface 2/2", {OscInt(kUsbMode, 5)}},
        {"X32", "set usb mode x", {}, {}, {"Incorrect value"}},
        {"X32", "set usb mode 64/64", {}, {}, {"Incorrect value"}},
        {"X32", "set usb mode 3", {}, {}, {"Incorrect value"}},
        // " in " is dropped: 'usb mode in 32/8' reads 'usb mode 32/8'.
        {"X32", "set usb mode in 32/8", {OscInt(kUsbMode, 2)}},
        {"X32", "set usb tracks 16", {}},
        // The interface mode steps within 0..5.
        {"X32", "toggle usb mode", {OscBareQuery(kUsbMode), OscInt(kUsbMode, 0)}, {{kUsbMode, 5}}},
        {"X32", "decrease usb mode", {OscBareQuery(kUsbMode), OscInt(kUsbMode, 5)}, {{kUsbMode, 0}}},
        {"X32",
         "toggle usb auto",
         {OscBareQuery("/config/tape/autoplay"), OscInt("/config/tape/autoplay", 0)},
         {{"/config/tape/autoplay", 1}}},
    });
}

// Session and marker numbers are zero-padded to three digits: 3 becomes 003 and 12 becomes 012. A
// time with a decimal point is read as seconds and sent in milliseconds (12.5 → 12500), while a
// whole number goes as typed (40 → 40).
TEST(XLiveCommand, TracksSessionNamesMarkersAndRouting) {
    RunRecorderCases({
        {"X32", "set xlive tracks 16", {}},
        {"X32", "set xlive sd-rec 16", {OscInt("/-prefs/card/URECtracks", 1)}},
        {"X32", "set xlive session 3 name \"Live Set\"", {OscStr("/-urec/session/003/name", "Live Set")}},
        // " at " inside the quoted name stays.
        {"X32", "set xlive session 3 name \"Live at Five\"", {OscStr("/-urec/session/003/name", "Live at Five")}},
        {"X32", "set xlive session 12 name Encore", {OscStr("/-urec/session/012/name", "Encore")}},
        {"X32", "get xlive session 3 name", {OscQuery("/-urec/session/003/name")}},
        {"X32", "set xlive marker 2 time 12.5", {OscInt("/-urec/marker/002/time", 12500)}},
        {"X32", "set xlive marker 2 at time 40", {OscInt("/-urec/marker/002/time", 40)}},
        {"X32", "get xlive marker 2 time", {OscQuery("/-urec/marker/002/time")}},
        {"X32", "get xlive select marker", {OscQuery("/-urec/markerpos")}},
        {"X32", "get xlive select session", {OscQuery("/-urec/sessionpos")}},
        {"X32", "set xlive routing playback", {OscInt("/-prefs/card/URECrout", 1)}},
        {"X32", "set xlive channel routing auto", {OscInt("/-prefs/card/URECrout", 2)}},
        {"X32", "set xlive chan record", {OscInt("/-prefs/card/URECrout", 0)}},
    });
}

// Both 44.1 and 44 select rate 1, and 48 selects 0. A session span toggle from 3 wraps to 0. Words
// the command does not know, such as 'wibble', send nothing.
TEST(XLiveCommand, SessionsAndMarkers) {
    RunRecorderCases({
        {"X32", "set xlive session sample rate 44.1", {OscInt("/-urec/srate", 1)}},
        {"X32", "set xlive session rate 44", {OscInt("/-urec/srate", 1)}},
        {"X32", "set xlive session rate 48", {OscInt("/-urec/srate", 0)}},
        {"X32", "set xlive session span jump", {OscInt("/-urec/sessionspan", 3)}},
        {"X32", "set xlive session span 2", {OscInt("/-urec/sessionspan", 2)}},
        {"X32", "set xlive session span none", {OscInt("/-urec/sessionspan", 0)}},
        {"X32",
         "toggle xlive session span",
         {OscBareQuery("/-urec/sessionspan"), OscInt("/-urec/sessionspan", 0)},
         {{"/-urec/sessionspan", 3}}},
        {"X32", "get xlive session offset", {OscQuery("/-urec/sessionoffs")}},
        {"X32", "get xlive session max", {OscQuery("/-urec/sessionmax")}},
        {"X32", "get xlive session length", {OscQuery("/-urec/sessionlen")}},
        {"X32", "get xlive session number", {OscQuery("/-urec/sessionpos")}},
        {"X32", "set xlive session number 4", {OscInt("/-action/selsession", 4)}},
        {"X32", "set xlive session # x", {OscInt("/-action/selsession", 0)}},
        {"X32", "toggle xlive session number", {}},
        {"X32", "set xlive session wibble", {}},
        {"X32", "set xlive select session 7", {OscInt("/-action/selsession", 7)}},
        {"X32", "set xlive select marker 3", {OscInt("/-action/selmarker", 3)}},
        {"X32", "toggle xlive select marker", {}},
        {"X32", "get xlive marker index", {OscQuery("/-urec/markerpos")}},
        {"X32", "set xlive marker no 5", {OscInt("/-action/selmarker", 5)}},
        {"X32", "get xlive marker max", {OscQuery("/-urec/markermax")}},
        {"X32", "set xlive save 9", {OscInt("/-action/savemarker", 9)}},
        {"X32", "set xlive save marker 9", {OscInt("/-action/savemarker", 9)}},
        {"X32", "set xlive delete session 2", {OscInt("/-action/delsession", 2)}},
        {"X32", "set xlive delete marker 1", {OscInt("/-action/delmarker", 1)}},
        {"X32", "set xlive delete nothing", {}},
        {"X32", "set xlive add", {OscInt("/-action/addmarker", 1)}},
        {"X32", "set xlive format", {OscInt("/-action/formatcard", 1)}},
        {"X32", "get xlive format", {OscQuery("/-action/formatcard")}},
        // Card actions run only when set: a toggle or step sends nothing.
        {"X32", "toggle xlive format", {}},
        {"X32", "toggle xlive delete session", {}},
        {"X32", "increase xlive delete marker 2", {}},
        {"X32", "decrease xlive save marker", {}},
        {"X32", "toggle xlive add", {}},
    });
}

// State words map to stop 0, pause 1, play 2 and record 3, and a toggle from record wraps to stop.
// The track count toggle goes 1→2 and 2→0. Increase and decrease first query the elapsed time and
// then send the sum: 5000 + 1000 = 6000, and 5000 - 2.5 s = 2500.
TEST(XLiveCommand, CardsStatusAndPositions) {
    RunRecorderCases({
        {"X32", "set xlive state play", {OscInt("/-stat/urec/state", 2)}},
        {"X32", "set xlive state pause", {OscInt("/-stat/urec/state", 1)}},
        {"X32", "set xlive state record", {OscInt("/-stat/urec/state", 3)}},
        {"X32", "set xlive state stop", {OscInt("/-stat/urec/state", 0)}},
        {"X32",
         "toggle xlive state",
         {OscBareQuery("/-stat/urec/state"), OscInt("/-stat/urec/state", 0)},
         {{"/-stat/urec/state", 3}}},
        {"X32", "get xlive sd1 state", {OscQuery("/-urec/sd1state")}},
        {"X32", "get xlive sd2 info", {OscQuery("/-urec/sd2info")}},
        {"X32", "get xlive sd2 other", {}},
        {"X32", "set xlive sd-rec 32", {OscInt("/-prefs/card/URECtracks", 0)}},
        {"X32", "set xlive sd-rec 8-ch", {OscInt("/-prefs/card/URECtracks", 2)}},
        {"X32", "set xlive sd rec 16", {OscInt("/-prefs/card/URECtracks", 1)}},
        {"X32", "set xlive sd card 2", {OscInt("/-prefs/card/URECsdsel", 1)}},
        {"X32", "set xlive sd-card 1", {OscInt("/-prefs/card/URECsdsel", 0)}},
        // The track count steps within 0..2.
        {"X32",
         "toggle xlive sd-rec",
         {OscBareQuery("/-prefs/card/URECtracks"), OscInt("/-prefs/card/URECtracks", 0)},
         {{"/-prefs/card/URECtracks", 2}}},
        {"X32",
         "toggle xlive sd-rec",
         {OscBareQuery("/-prefs/card/URECtracks"), OscInt("/-prefs/card/URECtracks", 2)},
         {{"/-prefs/card/URECtracks", 1}}},
        {"X32", "set xlive playback usb", {OscInt("/-prefs/card/URECplayb", 1)}},
        {"X32", "set xlive usb-mode 32/8", {OscInt(kUsbMode, 2)}},
        {"X32", "get xlive remaining", {OscQuery("/-stat/urec/rtime")}},
        {"X32", "get xlive errors", {OscQuery("/-urec/errormessage")}},
        {"X32", "set xlive battery", {OscInt("/-urec/batterystate", 0)}},
        {"X32", "get xlive battery", {OscQuery("/-urec/batterystate")}},
        {"X32", "set xlive position 90", {OscInt("/-stat/urec/etime", 90)}},
        {"X32", "set xlive position 1.5", {OscInt("/-stat/urec/etime", 1500)}},
        {"X32", "set xlive elapsed 0.0005", {OscInt("/-stat/urec/etime", 0)}},
        {"X32",
         "increase xlive position 1000",
         {OscQuery("/-stat/urec/etime"), OscInt("/-stat/urec/etime", 6000)},
         {{"/-stat/urec/etime", 5000}}},
        {"X32",
         "decrease xlive position 2.5",
         {OscQuery("/-stat/urec/etime"), OscInt("/-stat/urec/etime", 2500)},
         {{"/-stat/urec/etime", 5000}}},
        // A position that is no number only asks for the current one.
        {"X32", "set xlive position soon", {OscQuery("/-stat/urec/etime")}},
        {"X32", "get xlive position", {OscQuery("/-stat/urec/etime")}},
        {"X32", "set xlive trouble", {}},
    });
}

// Select, delete and save need whole numbers. "1.5" is refused here, although the position setting
// accepts it and scales it to milliseconds.
TEST(XLiveCommand, NumbersThatMustBeIntegers) {
    ExpectConversionError("X32", "set xlive select session x", "\"x\" is an invalid integer");
    ExpectConversionError("X32", "set xlive select marker", "\"\" is an invalid integer");
    ExpectConversionError("X32", "set xlive delete session two", "\"two\" is an invalid integer");
    ExpectConversionError("X32", "set xlive delete marker 1.5", "\"1.5\" is an invalid integer");
    ExpectConversionError("X32", "set xlive save marker now", "\"now\" is an invalid integer");
    // 'save' without 'marker' still reads its number from the next word.
    ExpectConversionError("X32", "set xlive save now", "\"now\" is an invalid integer");
}

// An X-Air's USB recorder takes its interface mode at its own address, with the choices of
// 'set global usb'; its status and play-next addresses are those above.
TEST(TapeCommand, XAirInterfaceMode) {
    // The X-Air takes its interface mode one below the typed word: "2" sends 1 and "1" sends 0.
    // Toggle and increase from 1 both send 0, wrapping within 0..1.
    constexpr const char* kXAirMode = "/-prefs/usbifcmode";
    RunRecorderCases({
        {"X-Air", "set usb mode 2", {OscInt(kXAirMode, 1)}},
        {"X-Air", "set usb interface 1", {OscInt(kXAirMode, 0)}},
        {"X-Air", "set usb mode in 2", {OscInt(kXAirMode, 1)}},
        {"X-Air", "get usb mode", {OscQuery(kXAirMode)}},
        {"X-Air", "set usb mode 32/8", {}, {}, {"Incorrect value"}},
        {"X-Air", "set usb mode", {}, {}, {"Incorrect value"}},
        {"X-Air", "toggle usb mode", {OscBareQuery(kXAirMode), OscInt(kXAirMode, 0)}, {{kXAirMode, 1}}},
        {"X-Air", "increase usb mode", {OscBareQuery(kXAirMode), OscInt(kXAirMode, 0)}, {{kXAirMode, 1}}},
    });
    // The same datagram as the preference that names the mode.
    for (const char* line : {"set usb mode 2", "set global usb 2"}) {
        TestRig rig("X-Air");
        rig.Run(line);
        // The USB recorder's mode and the global USB preference must produce the identical single
        // datagram.
        EXPECT_EQ(rig.Sent(), std::vector<std::string>{OscInt(kXAirMode, 1)}) << line;
    }
}

// What an X-Air has no such setting for is refused on one line, through every verb and word of the
// card recorder (it has none) and for the USB recorder's gains; nothing is sent.
TEST(XAirRecorders, WhatAnXAirLacksIsRefused) {
    // The refusal texts include the model name set on the rig below.
    const std::string noCard = "Error: An XR18 has no card recorder";
    const std::string noGain = "Error: An XR18 has no USB recorder gain";
    // These include verbless forms ('xlive record', 'add marker') and a line whose number would
    // fail to convert on an X32. The refusal comes before any number is parsed.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"set xlive sd-rec 16", noCard},
        {"set x-live sd-rec 8", noCard},
        {"toggle xlive sd-rec", noCard},
        {"get xlive state", noCard},
        {"set xlive usb-mode 32/8", noCard},
        {"set xlive session 3 name Live", noCard},
        {"set xlive delete marker 1.5", noCard},
        {"store xlive sd-rec 2", noCard},
        {"set xlive trouble", noCard},
        {"xlive record", noCard},
        {"xlive play stop", noCard},
        {"xlive battery", noCard},
        {"add marker", noCard},
        {"delete marker 3", noCard},
        {"delete session 2", noCard},
        {"set usb left 6", noGain},
        {"get usb right", noGain},
    };
    // A fresh X-Air rig for each line, so the count of refused outcomes starts at zero each time.
    for (const auto& [line, refusal] : cases) {
        TestRig rig("X-Air");
        rig.State.MixerModel = "XR18";
        // Even with an answer ready for the recorder state, nothing is sent and the refusal is the
        // only output.
        ExpectSentence(rig, {line, IntAnswers({{"/-stat/urec/state", 3}})}, {}, {refusal});
        // Exactly one refused outcome is recorded per line, neither none nor one per word.
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1) << line;
    }
}

}  // namespace
}  // namespace qn::test
