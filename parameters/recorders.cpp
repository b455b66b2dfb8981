// The card recorder and the USB recorder: their settings and status addresses. The transport
// actions (play, stop, record) are verbs of their own. An X-Air has a USB recorder, whose interface
// mode is its own "/-prefs/usbifcmode" and which has no gains, and no card recorder: what it lacks is
// refused on one line.
#include "parameters/recorders.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/scales.h"
#include "helpers/words.h"
#include "parameters/console_shape.h"
#include "parameters/value_encoders.h"

namespace qn {

namespace {

constexpr int32_t kKeyLength = 4;
constexpr std::string_view kUsbModeAddress = "/-prefs/card/USBmode";
constexpr size_t kUsbModeChoices = 6;
// The X-Air's interface mode, read as 'set global usb' reads it: the first letter "2" 1, "1" 0.
constexpr std::string_view kXAirUsbModeAddress = "/-prefs/usbifcmode";
constexpr std::array<WordValue, 2> kXAirUsbModeWords{{{"2", 1}, {"1", 0}}};

bool IsXAir(const SharedState& state) { return state.MixerFamily == Family::XAir; }
constexpr float kTapeGainLow = -6.0f;
constexpr float kTapeGainHigh = 24.0f;

bool IsSet(const SharedState& state) { return state.Pending.Action == Verb::Set; }
bool IsGet(const SharedState& state) { return state.Pending.Action == Verb::Get; }
bool IsStepOrToggle(const SharedState& state) {
    return state.Pending.Action == Verb::Toggle || state.Pending.Action == Verb::Increase ||
           state.Pending.Action == Verb::Decrease;
}

// Addresses that make the card recorder act rather than hold a setting.
constexpr std::array<std::string_view, 5> kCardActions{
    "/-action/formatcard", "/-action/delsession", "/-action/delmarker", "/-action/savemarker", "/-action/addmarker",
};

bool IsCardAction(std::string_view address) {
    for (std::string_view action : kCardActions) {
        if (address == action) return true;
    }
    return false;
}

template <size_t N>
bool AnyKey(const std::array<std::string_view, N>& keys, std::string_view word, int32_t letters) {
    for (std::string_view key : keys) {
        if (KeyMatches(word, letters, key)) return true;
    }
    return false;
}

// The console's interface modes: 0 "32in / 32out", 1 "16in / 16out", 2 "32in / 8out",
// 3 "8in / 32out", 4 "8in / 8out", 5 "2in / 2out". Read from word 4 with word 5 appended
// ("32/8", "8 8", "16/16").
std::optional<int32_t> UsbModeValue(const std::string& word4, const std::string& word5) {
    const std::string text = word4 + word5;
    if (text.empty()) return std::nullopt;
    const std::string_view rest = std::string_view(text).substr(1);
    std::optional<int32_t> value;
    switch (text.front()) {
        case '1':
            value = 1;
            break;
        case '2':
            value = 5;
            break;
        case '3':
            if (rest.find('3') != std::string_view::npos) value = 0;
            if (text.find('8') != std::string::npos) value = 2;
            break;
        case '8':
            if (text.find('3') != std::string::npos) value = 3;
            if (rest.find('8') != std::string_view::npos) value = 4;
            break;
        default:
            break;
    }
    // Anything else ("64/64", a lone "3") names none of the modes.
    return value;
}

// The interface mode row, shared by both recorders.
void SetUsbMode(SharedState& state, const std::string& word4, const std::string& word5) {
    if (IsXAir(state)) {
        if (!HoldsModelPart(state, ModelPart::UsbInterfaceMode)) {
            state.Pending.MessageReady = false;
            return;
        }
        state.Pending.Address = std::string(kXAirUsbModeAddress);
        SetWordChoice(state, kXAirUsbModeWords, 1, word4);
        return;
    }
    state.Pending.Address = std::string(kUsbModeAddress);
    SetChoiceValue(state, kUsbModeChoices, [&] { return UsbModeValue(word4, word5); });
}

// A recorder position: a word with a "." is seconds, any other word an integer of milliseconds.
// A word that is no number leaves a query of the address, so a typing slip never moves the
// recorder; a number of milliseconds no position can hold is refused.
void SetMillisecondValue(SharedState& state, const std::string& word, const std::string& address) {
    int32_t milliseconds = 0;
    const auto number = ParseNumber(word);
    const double scaled = !number                               ? 0.0
                          : word.find('.') != std::string::npos ? std::nearbyint(*number * 1000.0)
                                                                : *number;
    if (number && !(scaled >= std::numeric_limits<int32_t>::min() && scaled <= std::numeric_limits<int32_t>::max()))
        return RefuseValue(state);
    if (word.find('.') != std::string::npos && number) {
        milliseconds = static_cast<int32_t>(scaled);
    } else if (!TryInt(word, milliseconds)) {
        state.Pending.Address = address;
        ClearTypes(state.Pending);
        return;
    }
    SetIntValue(state, milliseconds, address);
}

// ---- USB recorder ------------------------------------------------------------------------------

constexpr std::array<WordValue, 4> kPlayNextWords{{{"sing", 0}, {"on", 1}, {"off", 0}, {"fold", 1}}};

// The gain in dB: word 4 when it is a number, else word 5, which then must be one. When word 5 is
// missing, the error names word 4, the word the user typed for the gain.
float TapeGain(const std::string& word4, const std::string& word5) {
    float gain = 0.0f;
    if (TryFloat(word4, gain)) return gain;
    return StrictFloat(word5.empty() ? word4 : word5);
}

void SetTapeGain(SharedState& state, const char* address, const std::string& word4, const std::string& word5) {
    if (IsXAir(state)) RefuseShape(state, "has no USB recorder gain");
    if (state.MixerFamily != Family::X32) return;
    state.Pending.Address = address;
    if (IsSet(state)) {
        const float gain = TapeGain(word4, word5);
        if (!AcceptFloat(state, gain)) return;
        state.Pending.Types = "f";
        state.Pending.Float = LinToUnit(KeepInRange(gain, kTapeGainLow, kTapeGainHigh), kTapeGainLow, kTapeGainHigh);
    }
}

// ---- Card recorder -----------------------------------------------------------------------------

constexpr std::array<WordValue, 5> kStateWords{{{"st", 0}, {"pa", 1}, {"pp", 1}, {"pl", 2}, {"re", 3}}};
constexpr std::array<WordValue, 4> kSpanWords{{{"n", 0}, {"1", 1}, {"2", 2}, {"j", 3}}};
constexpr std::array<WordValue, 2> kRateWords{{{"48", 0}, {"44", 1}}};
constexpr std::array<WordValue, 4> kTrackWords{{{"32", 0}, {"16", 1}, {"8", 2}, {"8-", 2}}};
constexpr std::array<WordValue, 2> kCardWords{{{"1", 0}, {"2", 1}}};
constexpr std::array<WordValue, 3> kRoutingWords{{{"rec", 0}, {"pla", 1}, {"aut", 2}}};
constexpr std::array<WordValue, 2> kPlaybackWords{{{"sd", 0}, {"us", 1}}};
constexpr std::array<std::string_view, 4> kNumberWords{"num", "no", "ind", "#"};

void SetTracks(SharedState& state, const std::string& word) {
    state.Pending.Address = "/-prefs/card/URECtracks";
    SetWordChoice(state, kTrackWords, 2, word);
}

void SetCardSlot(SharedState& state, const std::string& word) {
    state.Pending.Address = "/-prefs/card/URECsdsel";
    SetWordChoice(state, kCardWords, 1, word);
}

// "number" of a session or marker: the position under get, the selection under set; the other
// verbs build nothing.
void SetCurrentNumber(SharedState& state, const char* position, const char* select, const std::string& word) {
    if (IsGet(state)) {
        state.Pending.Address = position;
    } else if (IsSet(state)) {
        state.Pending.Address = select;
        TryInt(word, state.Pending.Int);
    }
}

void DoSessionCommand(SharedState& state, const std::string& word4, const std::string& word5,
                      const std::string& word6) {
    int32_t session = 0;
    if (TryInt(word4, session)) {
        if (KeyMatches(word5, 3, "nam")) {
            state.Pending.Address = "/-urec/session/" + ZeroPad(session, 3) + "/name";
            if (IsSet(state)) {
                state.Pending.Types = "s";
                state.Pending.Value = word6;
            }
        }
        return;
    }
    if (KeyMatches(word4, 3, "spa")) {
        state.Pending.Address = "/-urec/sessionspan";
        SetWordChoice(state, kSpanWords, 1, word5);
    } else if (KeyMatches(word4, 3, "sam") || KeyMatches(word4, 3, "rat")) {
        state.Pending.Address = "/-urec/srate";
        const std::string& rate = StartsWith(ToLowerAscii(word5), "rat") ? word6 : word5;
        SetWordChoice(state, kRateWords, 2, rate);
    } else if (KeyMatches(word4, 3, "off")) {
        state.Pending.Address = "/-urec/sessionoffs";
    } else if (AnyKey(kNumberWords, word4, 3)) {
        SetCurrentNumber(state, "/-urec/sessionpos", "/-action/selsession", word5);
    } else if (KeyMatches(word4, 3, "max")) {
        state.Pending.Address = "/-urec/sessionmax";
    } else if (KeyMatches(word4, 3, "len")) {
        state.Pending.Address = "/-urec/sessionlen";
    }
}

void DoMarkerCommand(SharedState& state, const std::string& word4, const std::string& word5, const std::string& word6) {
    int32_t marker = 0;
    if (TryInt(word4, marker)) {
        if (KeyMatches(word5, 3, "tim")) {
            const std::string address = "/-urec/marker/" + ZeroPad(marker, 3) + "/time";
            state.Pending.Address = address;
            if (!IsGet(state) && state.Pending.Action != Verb::Toggle) SetMillisecondValue(state, word6, address);
        }
        return;
    }
    if (AnyKey(kNumberWords, word4, 3)) {
        SetCurrentNumber(state, "/-urec/markerpos", "/-action/selmarker", word5);
    } else if (KeyMatches(word4, 3, "max")) {
        state.Pending.Address = "/-urec/markermax";
    }
}

// Select and delete name a session or a marker in word 4 and its number in word 5.
void DoSessionOrMarker(SharedState& state, const std::string& word4, const std::string& word5,
                       const char* sessionAddress, const char* markerAddress) {
    if (KeyMatches(word4, 3, "ses")) {
        state.Pending.Address = sessionAddress;
    } else if (KeyMatches(word4, 3, "mar")) {
        state.Pending.Address = markerAddress;
    } else {
        return;
    }
    if (IsSet(state)) state.Pending.Int = StrictInt(word5);
}

}  // namespace

bool HasCardRecorder(SharedState& state) {
    if (!IsXAir(state)) return true;
    RefuseShape(state, "has no card recorder");
    return false;
}

void DoTapeCommand(SharedState& state, const std::string& sentence) {
    RunHandlerPrologue(state);

    const std::string text = ReplaceAllNoCase(sentence, " in ", " ");
    const std::string key = KeyPrefix(NthWord(3, text), kKeyLength);
    const std::string word4 = NthWord(4, text);
    const std::string word5 = NthWord(5, text);

    // The USB recorder's settings and states are one X-Air model's (the XR12's and XR16's); the
    // interface mode is the other's.
    const bool interfaceMode = key == "mode" || key == "inte";
    if (!interfaceMode && (key == "rema" || key == "file" || key == "elap" || key == "auto") &&
        !HoldsModelPart(state, ModelPart::UsbRecorder)) {
        state.Pending.MessageReady = false;
        return;
    }
    if (key == "righ") {
        SetTapeGain(state, "/config/tape/gainR", word4, word5);
    } else if (key == "rema") {
        state.Pending.Address = "/-stat/tape/rtime";
    } else if (interfaceMode) {
        SetUsbMode(state, word4, word5);
    } else if (key == "left") {
        SetTapeGain(state, "/config/tape/gainL", word4, word5);
    } else if (key == "file") {
        state.Pending.Address = "/-stat/tape/file";
    } else if (key == "elap") {
        state.Pending.Address = "/-stat/tape/etime";
    } else if (key == "auto") {
        state.Pending.Address = state.MixerFamily == Family::X32 ? "/config/tape/autoplay" : "/-prefs/playnext";
        SetWordChoice(state, kPlayNextWords, 4, word4);
    }
}

void DoXLiveCommand(SharedState& state, const std::string& sentence) {
    RunHandlerPrologue(state);
    if (!HasCardRecorder(state)) {
        state.Pending.MessageReady = false;
        return;
    }

    // A quoted session name keeps its " at ".
    const std::string text = ReplaceOutsideQuotes(sentence, " at ", " ");
    const std::string key = KeyPrefix(NthWord(3, text), kKeyLength);
    const std::string word4 = NthWord(4, text);
    const std::string word5 = NthWord(5, text);
    std::string word6 = NthWord(6, text);
    if (StartsWith(word6, "\"")) word6 = NthQuoted(1, text);

    if (key == "usb-" || key == "mode" || key == "inte") {
        SetUsbMode(state, word4, word5);
    } else if (key == "stat") {
        state.Pending.Address = "/-stat/urec/state";
        SetWordChoice(state, kStateWords, 2, word4);
    } else if (key == "sess") {
        DoSessionCommand(state, word4, word5, word6);
    } else if (key == "sele") {
        if (IsGet(state)) {
            if (KeyMatches(word4, 3, "ses")) state.Pending.Address = "/-urec/sessionpos";
            if (KeyMatches(word4, 3, "mar")) state.Pending.Address = "/-urec/markerpos";
        } else if (IsSet(state)) {
            DoSessionOrMarker(state, word4, word5, "/-action/selsession", "/-action/selmarker");
        }
    } else if (key == "sd2" || key == "sd1") {
        const std::string card = key.substr(2);
        if (KeyMatches(word4, 2, "st")) state.Pending.Address = "/-urec/sd" + card + "state";
        if (KeyMatches(word4, 2, "in")) state.Pending.Address = "/-urec/sd" + card + "info";
    } else if (key == "sd-r") {
        SetTracks(state, word4);
    } else if (key == "sd-c") {
        SetCardSlot(state, word4);
    } else if (key == "sd") {
        if (KeyMatches(word4, 2, "re")) SetTracks(state, word5);
        if (KeyMatches(word4, 2, "ca")) SetCardSlot(state, word5);
    } else if (key == "save") {
        state.Pending.Address = "/-action/savemarker";
        // Word 4 is the marker number, else word 5 ('save marker 9'); with no word 5 the error
        // names word 4, the word typed for it.
        if (IsSet(state) && !TryInt(word4, state.Pending.Int))
            state.Pending.Int = StrictInt(word5.empty() ? word4 : word5);
    } else if (key == "rout" || key == "chan") {
        state.Pending.Address = "/-prefs/card/URECrout";
        const std::string& value = StartsWith(ToLowerAscii(word4), "rout") ? word5 : word4;
        SetWordChoice(state, kRoutingWords, 3, value);
    } else if (key == "rema") {
        state.Pending.Address = "/-stat/urec/rtime";
    } else if (key == "posi" || key == "elap") {
        state.Pending.Address = "/-stat/urec/etime";
        if (!IsGet(state) && state.Pending.Action != Verb::Toggle)
            SetMillisecondValue(state, word4, "/-stat/urec/etime");
    } else if (key == "play") {
        state.Pending.Address = "/-prefs/card/URECplayb";
        SetWordChoice(state, kPlaybackWords, 2, word4);
    } else if (key == "mark") {
        DoMarkerCommand(state, word4, word5, word6);
    } else if (key == "form") {
        state.Pending.Address = "/-action/formatcard";
        if (IsSet(state)) state.Pending.Int = 1;
    } else if (key == "erro") {
        state.Pending.Address = "/-urec/errormessage";
    } else if (key == "dele") {
        DoSessionOrMarker(state, word4, word5, "/-action/delsession", "/-action/delmarker");
    } else if (key == "batt") {
        state.Pending.Address = "/-urec/batterystate";
    } else if (key == "add") {
        state.Pending.Address = "/-action/addmarker";
        if (IsSet(state)) state.Pending.Int = 1;
    }

    // The card actions (format, delete, save or add a marker) run only when set: a toggle or step
    // would read a number back from the console and fire the action with it.
    if (IsCardAction(state.Pending.Address) && IsStepOrToggle(state)) state.Pending.Address.clear();
}

}  // namespace qn
