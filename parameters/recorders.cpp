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
#include "helpers/unit_values.h"
#include "helpers/words.h"
#include "parameters/console_shape.h"
#include "parameters/value_encoders.h"
#include "state/outcome.h"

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

bool IsSet(const PendingMessage& message) { return message.Action == Verb::Set; }
bool IsGet(const PendingMessage& message) { return message.Action == Verb::Get; }
bool IsStepOrToggle(const PendingMessage& message) {
    return message.Action == Verb::Toggle || message.Action == Verb::Increase || message.Action == Verb::Decrease;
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

// The last word the interface mode takes: under a set its value, on an X32 two words where the
// first holds no '/' ('8 8').
int32_t UsbModeLastWord(const SharedState& state, const PendingMessage& message, const std::string& word4,
                        const std::string& word5) {
    if (!IsSet(message)) return 3;
    if (IsXAir(state) || word4.find('/') != std::string::npos || word5.empty()) return 4;
    return 5;
}

// The interface mode row, shared by both recorders.
void SetUsbMode(SharedState& state, PendingMessage& message, const std::string& word4, const std::string& word5) {
    if (IsXAir(state)) {
        if (!HoldsModelPart(state, ModelPart::UsbInterfaceMode)) {
            message.MessageReady = false;
            return;
        }
        message.Address = std::string(kXAirUsbModeAddress);
        SetWordChoice(state, message, kXAirUsbModeWords, 1, word4);
        return;
    }
    message.Address = std::string(kUsbModeAddress);
    SetChoiceValue(state, message, kUsbModeChoices, [&] { return UsbModeValue(word4, word5); });
}

// A recorder position: a word with a "." is seconds, any other word an integer of milliseconds; a
// number with its unit is in that unit ("1.5s", "1500ms"). A word that is no number leaves a query
// of the address, so a typing slip never moves the recorder; a unit that is no time is refused, and
// so is a number of milliseconds no position can hold.
void SetMillisecondValue(SharedState& state, PendingMessage& message, const std::string& word,
                         const std::string& address) {
    int32_t milliseconds = 0;
    const auto number = ParseNumber(word);
    const UnitValue withUnit = number ? UnitValue{} : ReadUnitValue(word, Unit::Ms);
    if (withUnit.Read == UnitRead::WrongUnit) return RefuseValue(state, message, WrongUnitLine(word, Unit::Ms));
    if (withUnit.Read == UnitRead::Number) {
        const double ms = std::nearbyint(withUnit.Value);
        if (!(ms >= std::numeric_limits<int32_t>::min() && ms <= std::numeric_limits<int32_t>::max()))
            return RefuseValue(state, message);
        return SetIntValue(state, message, static_cast<int32_t>(ms), address);
    }
    const double scaled = !number                               ? 0.0
                          : word.find('.') != std::string::npos ? std::nearbyint(*number * 1000.0)
                                                                : *number;
    if (number && !(scaled >= std::numeric_limits<int32_t>::min() && scaled <= std::numeric_limits<int32_t>::max()))
        return RefuseValue(state, message);
    if (word.find('.') != std::string::npos && number) {
        milliseconds = static_cast<int32_t>(scaled);
    } else if (!TryInt(word, milliseconds)) {
        message.Address = address;
        ClearTypes(message);
        return;
    }
    SetIntValue(state, message, milliseconds, address);
}

// ---- USB recorder ------------------------------------------------------------------------------

constexpr std::array<WordValue, 4> kPlayNextWords{{{"sing", 0}, {"on", 1}, {"off", 0}, {"fold", 1}}};

// The gain in dB: word 4 when it is a number (its unit may be dB), else word 5, which then must
// be one. When word 5 is missing, the error names word 4, the word the user typed for the gain.
std::optional<float> TapeGain(SharedState& state, PendingMessage& message, const std::string& word4,
                              const std::string& word5) {
    for (const std::string* word : {&word4, &word5}) {
        const UnitValue read = ReadUnitValue(*word, Unit::Db);
        if (read.Read == UnitRead::Number) return static_cast<float>(read.Value);
        if (read.Read == UnitRead::WrongUnit) {
            RefuseValue(state, message, WrongUnitLine(*word, Unit::Db));
            return std::nullopt;
        }
        if (word == &word4 && word5.empty()) break;
    }
    return StrictFloat(word5.empty() ? word4 : word5);
}

// The last word a gain takes: a set's number, in word 4 or after a word such as "gain" in word 5;
// the other verbs take "gain" alone.
int32_t TapeGainLastWord(const PendingMessage& message, const std::string& word4) {
    if (IsSet(message)) return ReadUnitValue(word4, Unit::Db).Read == UnitRead::NotANumber ? 5 : 4;
    return KeyMatches(word4, 4, "gain") ? 4 : 3;
}

void SetTapeGain(SharedState& state, PendingMessage& message, const char* address, const std::string& word4,
                 const std::string& word5) {
    if (IsXAir(state)) RefuseShape(state, "has no USB recorder gain");
    if (state.MixerFamily != Family::X32) return;
    message.Address = address;
    if (IsSet(message)) {
        const std::optional<float> read = TapeGain(state, message, word4, word5);
        if (!read) return;
        const float gain = *read;
        if (!AcceptFloat(state, message, gain)) return;
        message.Types = "f";
        message.Float = LinToUnit(KeepInRange(gain, kTapeGainLow, kTapeGainHigh), kTapeGainLow, kTapeGainHigh);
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

void SetTracks(SharedState& state, PendingMessage& message, const std::string& word) {
    message.Address = "/-prefs/card/URECtracks";
    SetWordChoice(state, message, kTrackWords, 2, word);
}

void SetCardSlot(SharedState& state, PendingMessage& message, const std::string& word) {
    message.Address = "/-prefs/card/URECsdsel";
    SetWordChoice(state, message, kCardWords, 1, word);
}

// "number" of a session or marker: the position under get, the selection under set; the other
// verbs build nothing.
void SetCurrentNumber(PendingMessage& message, const char* position, const char* select, const std::string& word) {
    if (IsGet(message)) {
        message.Address = position;
    } else if (IsSet(message)) {
        message.Address = select;
        TryInt(word, message.Int);
    }
}

// The last word a command takes: its value word (valueAt) under a set, the word before it under the
// other verbs.
int32_t ValueWordLast(const PendingMessage& message, int32_t valueAt) { return IsSet(message) ? valueAt : valueAt - 1; }

// What a word of a recorder command names nothing of: said, and nothing is sent.
void RefuseRecorderWord(SharedState& state, PendingMessage& message, const std::string& text, int32_t at,
                        std::string_view what) {
    RefuseParameterWord(state, NthWord(at, text), NthWord(at - 1, text), what);
    message.MessageReady = false;
    message.Address.clear();
}

// A session's name: one quoted word, or the rest of the sentence from word 6 as typed.
std::string SessionName(const std::string& text) {
    const std::string first = NthWord(6, text);
    if (!first.empty() && first.front() == '"') return StripQuotes(first);
    return std::string(WordsFrom(6, text));
}

// Gives the last word the session command takes (0: refused).
int32_t DoSessionCommand(SharedState& state, PendingMessage& message, const std::string& text,
                         const std::string& named) {
    const std::string word4 = NthWord(4, text);
    const std::string word5 = NthWord(5, text);
    int32_t session = 0;
    if (TryInt(word4, session)) {
        if (!KeyMatches(word5, 3, "nam")) {
            RefuseRecorderWord(state, message, text, 5, "a card recorder session");
            return 0;
        }
        message.Address = "/-urec/session/" + ZeroPad(session, 3) + "/name";
        if (!IsSet(message)) return 5;
        message.Types = "s";
        message.Value = SessionName(named);
        const std::string first = NthWord(6, named);
        return !first.empty() && first.front() == '"' ? 6 : 1000;
    }
    if (KeyMatches(word4, 3, "spa")) {
        message.Address = "/-urec/sessionspan";
        SetWordChoice(state, message, kSpanWords, 1, word5);
        return ValueWordLast(message, 5);
    }
    if (KeyMatches(word4, 3, "sam") || KeyMatches(word4, 3, "rat")) {
        message.Address = "/-urec/srate";
        const int32_t rateAt = StartsWith(ToLowerAscii(word5), "rat") ? 6 : 5;
        SetWordChoice(state, message, kRateWords, 2, NthWord(rateAt, text));
        return ValueWordLast(message, rateAt);
    }
    if (KeyMatches(word4, 3, "off")) {
        message.Address = "/-urec/sessionoffs";
    } else if (AnyKey(kNumberWords, word4, 3)) {
        SetCurrentNumber(message, "/-urec/sessionpos", "/-action/selsession", word5);
        return ValueWordLast(message, 5);
    } else if (KeyMatches(word4, 3, "max")) {
        message.Address = "/-urec/sessionmax";
    } else if (KeyMatches(word4, 3, "len")) {
        message.Address = "/-urec/sessionlen";
    } else {
        RefuseRecorderWord(state, message, text, 4, "the card recorder's sessions");
        return 0;
    }
    return 4;
}

// Gives the last word the marker command takes (0: refused).
int32_t DoMarkerCommand(SharedState& state, PendingMessage& message, const std::string& text) {
    const std::string word4 = NthWord(4, text);
    const std::string word5 = NthWord(5, text);
    int32_t marker = 0;
    if (TryInt(word4, marker)) {
        if (!KeyMatches(word5, 3, "tim")) {
            RefuseRecorderWord(state, message, text, 5, "a card recorder marker");
            return 0;
        }
        const std::string address = "/-urec/marker/" + ZeroPad(marker, 3) + "/time";
        message.Address = address;
        const bool value = !IsGet(message) && message.Action != Verb::Toggle;
        // A step reads the time back: a word after its amount is refused before that.
        if (RefuseWordAfterLast(state, message, text, value ? 6 : 5)) return 0;
        if (value) SetMillisecondValue(state, message, NthWord(6, text), address);
        return value ? 6 : 5;
    }
    if (AnyKey(kNumberWords, word4, 3)) {
        SetCurrentNumber(message, "/-urec/markerpos", "/-action/selmarker", word5);
        return ValueWordLast(message, 5);
    }
    if (KeyMatches(word4, 3, "max")) {
        message.Address = "/-urec/markermax";
        return 4;
    }
    RefuseRecorderWord(state, message, text, 4, "the card recorder's markers");
    return 0;
}

// Select and delete name a session or a marker in word 4 and its number in word 5. Gives the last
// word taken (0: refused).
int32_t DoSessionOrMarker(SharedState& state, PendingMessage& message, const std::string& text,
                          const char* sessionAddress, const char* markerAddress) {
    const std::string word4 = NthWord(4, text);
    if (KeyMatches(word4, 3, "ses")) {
        message.Address = sessionAddress;
    } else if (KeyMatches(word4, 3, "mar")) {
        message.Address = markerAddress;
    } else {
        RefuseWordAfter(state, NthWord(2, text) + " " + NthWord(3, text), word4);
        message.MessageReady = false;
        message.Address.clear();
        return 0;
    }
    if (IsSet(message)) message.Int = StrictInt(NthWord(5, text));
    return ValueWordLast(message, 5);
}

// One card recorder command: its words, the sentence as typed and with " at " dropped.
struct XLiveCall {
    SharedState& state;
    PendingMessage& message;  // the message under construction
    const std::string& sentence;
    const std::string& text;
    const std::string& key;  // word 3, its first four letters lower-cased
    const std::string& word4;
    const std::string& word5;
};

// What a key's step gives: the last word the command takes (0: refused already), or kFinished
// when the step has finished the command itself (its words checked, nothing more to do).
constexpr int32_t kFinished = -1;
using XLiveStep = int32_t (*)(XLiveCall&);

int32_t XLiveUsbMode(XLiveCall& c) {
    const int32_t last = UsbModeLastWord(c.state, c.message, c.word4, c.word5);
    if (!RefuseWordAfterLast(c.state, c.message, c.text, last)) SetUsbMode(c.state, c.message, c.word4, c.word5);
    return kFinished;
}

int32_t XLiveState(XLiveCall& c) {
    SetWordChoice(c.state, c.message, kStateWords, 2, c.word4);
    return ValueWordLast(c.message, 4);
}

int32_t XLiveSession(XLiveCall& c) {
    // A name is the user's text, " at " and all.
    return DoSessionCommand(c.state, c.message, c.text,
                            KeyMatches(NthWord(5, c.sentence), 3, "nam") ? c.sentence : c.text);
}

int32_t XLiveSelect(XLiveCall& c) {
    SharedState& state = c.state;
    if (IsGet(c.message)) {
        if (KeyMatches(c.word4, 3, "ses")) c.message.Address = "/-urec/sessionpos";
        if (KeyMatches(c.word4, 3, "mar")) c.message.Address = "/-urec/markerpos";
        return 4;
    }
    if (IsSet(c.message))
        return DoSessionOrMarker(state, c.message, c.text, "/-action/selsession", "/-action/selmarker");
    return 3;
}

int32_t XLiveCardStatus(XLiveCall& c) {
    const std::string card = c.key.substr(2);
    if (KeyMatches(c.word4, 2, "st")) c.message.Address = "/-urec/sd" + card + "state";
    if (KeyMatches(c.word4, 2, "in")) c.message.Address = "/-urec/sd" + card + "info";
    return 4;
}

int32_t XLiveTracks(XLiveCall& c) {
    SetTracks(c.state, c.message, c.word4);
    return ValueWordLast(c.message, 4);
}

int32_t XLiveCardSlot(XLiveCall& c) {
    SetCardSlot(c.state, c.message, c.word4);
    return ValueWordLast(c.message, 4);
}

int32_t XLiveCard(XLiveCall& c) {
    if (KeyMatches(c.word4, 2, "re")) SetTracks(c.state, c.message, c.word5);
    if (KeyMatches(c.word4, 2, "ca")) SetCardSlot(c.state, c.message, c.word5);
    return ValueWordLast(c.message, 5);
}

int32_t XLiveSaveMarker(XLiveCall& c) {
    // Word 4 is the marker number, else word 5 ('save marker 9'); with no word 5 the error names
    // word 4, the word typed for it.
    if (IsSet(c.message) && !TryInt(c.word4, c.message.Int)) {
        c.message.Int = StrictInt(c.word5.empty() ? c.word4 : c.word5);
        return 5;
    }
    return IsSet(c.message) ? 4 : 3;
}

int32_t XLiveRouting(XLiveCall& c) {
    const int32_t valueAt = StartsWith(ToLowerAscii(c.word4), "rout") ? 5 : 4;
    SetWordChoice(c.state, c.message, kRoutingWords, 3, NthWord(valueAt, c.text));
    return ValueWordLast(c.message, valueAt);
}

int32_t XLivePosition(XLiveCall& c) {
    SharedState& state = c.state;
    const bool value = !IsGet(c.message) && c.message.Action != Verb::Toggle;
    // A step reads the position back: a word after its amount is refused before that.
    if (RefuseWordAfterLast(state, c.message, c.text, value ? 4 : 3)) return kFinished;
    if (value) SetMillisecondValue(state, c.message, c.word4, "/-stat/urec/etime");
    return value ? 4 : 3;
}

int32_t XLivePlayback(XLiveCall& c) {
    SetWordChoice(c.state, c.message, kPlaybackWords, 2, c.word4);
    return ValueWordLast(c.message, 4);
}

int32_t XLiveMarker(XLiveCall& c) { return DoMarkerCommand(c.state, c.message, c.text); }

int32_t XLiveDelete(XLiveCall& c) {
    return DoSessionOrMarker(c.state, c.message, c.text, "/-action/delsession", "/-action/delmarker");
}

// A card action a set fires with 1 (format the card, add a marker).
int32_t XLiveActionOnSet(XLiveCall& c) {
    if (IsSet(c.message)) c.message.Int = 1;
    return 3;
}

// A key of word 3: its address, set before its step runs (none: the step chooses), and its step
// (none: the address alone, word 3 the last word taken).
struct XLiveKey {
    std::array<std::string_view, 3> Keys;  // empty keys are unused
    std::string_view Address;
    XLiveStep Step = nullptr;
};

constexpr std::array<XLiveKey, 19> kXLiveKeys{{
    {{"usb-", "mode", "inte"}, {}, &XLiveUsbMode},
    {{"stat"}, "/-stat/urec/state", &XLiveState},
    {{"sess"}, {}, &XLiveSession},
    {{"sele"}, {}, &XLiveSelect},
    {{"sd2", "sd1"}, {}, &XLiveCardStatus},
    {{"sd-r"}, {}, &XLiveTracks},
    {{"sd-c"}, {}, &XLiveCardSlot},
    {{"sd"}, {}, &XLiveCard},
    {{"save"}, "/-action/savemarker", &XLiveSaveMarker},
    {{"rout", "chan"}, "/-prefs/card/URECrout", &XLiveRouting},
    {{"rema"}, "/-stat/urec/rtime"},
    {{"posi", "elap"}, "/-stat/urec/etime", &XLivePosition},
    {{"play"}, "/-prefs/card/URECplayb", &XLivePlayback},
    {{"mark"}, {}, &XLiveMarker},
    {{"form"}, "/-action/formatcard", &XLiveActionOnSet},
    {{"erro"}, "/-urec/errormessage"},
    {{"dele"}, {}, &XLiveDelete},
    {{"batt"}, "/-urec/batterystate"},
    {{"add"}, "/-action/addmarker", &XLiveActionOnSet},
}};

const XLiveKey* FindXLiveKey(const std::string& key) {
    for (const XLiveKey& row : kXLiveKeys) {
        for (std::string_view k : row.Keys) {
            if (!k.empty() && k == key) return &row;
        }
    }
    return nullptr;
}

}  // namespace

bool HasCardRecorder(SharedState& state) {
    if (!IsXAir(state)) return true;
    RefuseShape(state, "has no card recorder");
    return false;
}

void DoTapeCommand(SharedState& state, PendingMessage& message, const std::string& sentence) {
    RunHandlerPrologue(message);

    const std::string text = ReplaceAllNoCase(sentence, " in ", " ");
    const std::string key = KeyPrefix(NthWord(3, text), kKeyLength);
    const std::string word4 = NthWord(4, text);
    const std::string word5 = NthWord(5, text);

    // The USB recorder's settings and states are one X-Air model's (the XR12's and XR16's); the
    // interface mode is the other's.
    const bool interfaceMode = key == "mode" || key == "inte";
    if (!interfaceMode && (key == "rema" || key == "file" || key == "elap" || key == "auto") &&
        !HoldsModelPart(state, ModelPart::UsbRecorder)) {
        message.MessageReady = false;
        return;
    }
    // The last word the command takes; a word after it is refused.
    int32_t last = 3;
    if (key == "righ" || key == "left") {
        last = TapeGainLastWord(message, word4);
    } else if (interfaceMode) {
        last = UsbModeLastWord(state, message, word4, word5);
    } else if (key == "auto") {
        last = ValueWordLast(message, 4);
    } else if (key != "rema" && key != "file" && key != "elap") {
        RefuseRecorderWord(state, message, text, 3, "the USB recorder");
        return;
    }
    if (RefuseWordAfterLast(state, message, text, last)) return;

    if (key == "righ") {
        SetTapeGain(state, message, "/config/tape/gainR", word4, word5);
    } else if (key == "rema") {
        message.Address = "/-stat/tape/rtime";
    } else if (interfaceMode) {
        SetUsbMode(state, message, word4, word5);
    } else if (key == "left") {
        SetTapeGain(state, message, "/config/tape/gainL", word4, word5);
    } else if (key == "file") {
        message.Address = "/-stat/tape/file";
    } else if (key == "elap") {
        message.Address = "/-stat/tape/etime";
    } else if (key == "auto") {
        message.Address = state.MixerFamily == Family::X32 ? "/config/tape/autoplay" : "/-prefs/playnext";
        SetWordChoice(state, message, kPlayNextWords, 4, word4);
    }
}

void DoXLiveCommand(SharedState& state, PendingMessage& message, const std::string& sentence) {
    RunHandlerPrologue(message);
    if (!HasCardRecorder(state)) {
        message.MessageReady = false;
        return;
    }

    // A quoted session name keeps its " at ".
    const std::string text = ReplaceOutsideQuotes(sentence, " at ", " ");
    const std::string key = KeyPrefix(NthWord(3, text), kKeyLength);
    const std::string word4 = NthWord(4, text);
    const std::string word5 = NthWord(5, text);

    const XLiveKey* row = FindXLiveKey(key);
    if (row == nullptr) {
        RefuseRecorderWord(state, message, text, 3, "the card recorder");
        return;
    }
    if (!row->Address.empty()) message.Address = std::string(row->Address);
    XLiveCall call{state, message, sentence, text, key, word4, word5};
    // The last word the command takes (0: the command is refused already); a word after it is
    // refused. A key that reads a value back checks its words itself, before the read.
    const int32_t last = row->Step != nullptr ? row->Step(call) : 3;
    if (last == kFinished) return;

    // A word after the last one taken: refused, unless the words were refused already.
    if (last > 0 && !message.Address.empty() && message.MessageReady) RefuseWordAfterLast(state, message, text, last);

    // The card actions (format, delete, save or add a marker) run only when set: a toggle or step
    // would read a number back from the console and fire the action with it.
    if (IsCardAction(message.Address) && IsStepOrToggle(message)) message.Address.clear();
}

}  // namespace qn
