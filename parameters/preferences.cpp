// Preferences and configuration of the two console families: one message per command. Some
// preferences are single bits of one integer mask; those read the mask first and write it back
// with the one bit changed, naming the bit in PrefsBitIndex for the reply text.
#include "parameters/preferences.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "parameters/value_encoders.h"
#include "state/outcome.h"

namespace qn {

namespace {

constexpr int32_t kKeyLength = 4;
constexpr int32_t kSubWordLength = 6;
constexpr std::string_view kX32MaskAddress = "/-prefs/remote/ioenable";
constexpr std::string_view kXAirMaskAddress = "/-prefs/midiconfig";
// The bits the two masks have: the X32's bits 0 to 13, the X-Air's 0 to 6.
constexpr int32_t kX32MaskBits = 14;
constexpr int32_t kXAirMaskBits = 7;

// How a key reads its value under the set verb.
enum class Value {
    OnOff,        // the on/off value of the last word
    Bit,          // one bit of the family's mask
    Text,         // a string (console name, clock text)
    ClockSource,  // X32 "sync"
    ShowControl,  // X32 "show"
    SampleRate,   // "samp" (and "cloc" on X-Air)
    PanningMode,  // X32 "pann"
    UsbMode,      // X-Air "usb"
};

struct PrefsRow {
    std::string_view Key;
    std::string_view Address;
    Value Kind;
    // The words that may follow the key as part of the preference's name ('sample rate', 'hard
    // mutes', 'fader mute link'), separated by '|', compared whole; the value comes after them.
    std::string_view Names = {};
};

// Compared in this order on the first four letters of word 3; the first equal key wins. A key
// shorter than four letters matches only a word of exactly its length ("eq", "ha", "12").
constexpr std::array<PrefsRow, 26> kX32Keys{{
    {"xtou", kX32MaskAddress, Value::Bit},
    {"x-to", kX32MaskAddress, Value::Bit},
    {"sync", "/-prefs/clocksource", Value::ClockSource, "source|clock"},
    {"show", "/-prefs/show_control", Value::ShowControl, "control"},
    {"scen", "/-prefs/sceneadvance", Value::OnOff, "advance"},
    {"samp", "/-prefs/clockrate", Value::SampleRate, "rate"},
    {"safe", "/-prefs/safe_masterlevels", Value::OnOff, "master|masterlevels|levels|level|mute|mutes"},
    {"pann", "/config/mono/mode", Value::PanningMode, "mode"},
    {"name", "/-prefs/name", Value::Text},
    {"mute", "/config/linkcfg/fdrmute", Value::OnOff, "link"},
    {"midi", kX32MaskAddress, Value::Bit},
    {"mc", "/config/mono/link", Value::OnOff, "link"},
    {"m/c", "/config/mono/link", Value::OnOff, "link"},
    {"head", "/config/linkcfg/hadly", Value::OnOff, "amp|link|delay"},
    {"hard", "/-prefs/hardmute", Value::OnOff, "mute|mutes"},
    {"ha", "/config/linkcfg/hadly", Value::OnOff, "link|delay"},
    {"fade", "/config/linkcfg/fdrmute", Value::OnOff, "mute|mutes|link"},
    {"eq", "/config/linkcfg/eq", Value::OnOff, "link"},
    {"dyna", "/config/linkcfg/dyn", Value::OnOff, "link"},
    {"dyn", "/config/linkcfg/dyn", Value::OnOff, "link"},
    {"dca", "/-prefs/dcamute", Value::OnOff, "mute|mutes"},
    {"comp", "/config/linkcfg/dyn", Value::OnOff, "link"},
    {"cloc", "/-action/setclock", Value::Text},
    {"chan", "/-prefs/invertmutes", Value::OnOff, "invert|mute|mutes"},
    {"12h", "/-prefs/clockmode", Value::OnOff, "clock|mode"},
    {"12", "/-prefs/clockmode", Value::OnOff, "clock|mode|h|hour|hours"},
}};

constexpr std::array<PrefsRow, 16> kXAirKeys{{
    {"usb", "/-prefs/usbifcmode", Value::UsbMode, "mode|interface"},
    {"samp", "/-prefs/clockrate", Value::SampleRate, "rate"},
    {"safe", "/-prefs/ponmute", Value::OnOff, "master|masterlevels|levels|level|mute|mutes"},
    {"prea", "/config/linkcfg/preamp", Value::OnOff, "link"},
    {"name", "/-prefs/name", Value::Text},
    {"mute", "/config/linkcfg/fdrmute", Value::OnOff, "link"},
    {"midi", kXAirMaskAddress, Value::Bit},
    {"hard", "/-prefs/hardmute", Value::OnOff, "mute|mutes"},
    {"fade", "/config/linkcfg/fdrmute", Value::OnOff, "mute|mutes|link"},
    {"eq", "/config/linkcfg/eq", Value::OnOff, "link"},
    {"dyna", "/config/linkcfg/dyn", Value::OnOff, "link"},
    {"dyn", "/config/linkcfg/dyn", Value::OnOff, "link"},
    {"dca", "/-prefs/dcamute", Value::OnOff, "mute|mutes"},
    {"comp", "/config/linkcfg/dyn", Value::OnOff, "link"},
    {"cloc", "/-prefs/clockrate", Value::SampleRate, "rate"},
    {"chan", "/-prefs/invertmutes", Value::OnOff, "invert|mute|mutes"},
}};

// Words dropped from an X32 preference sentence before its words are read.
constexpr std::array<std::string_view, 4> kX32FillerWords{" prefs ", " preferences ", " system ", " over "};

// The on/off value: the first two letters of the value word.
constexpr std::array<WordValue, 4> kOnOffWords{{{"un", 0}, {"on", 1}, {"of", 0}, {"ch", 1}}};
constexpr std::array<WordValue, 8> kClockSourceWords{{
    {"intern", 0},
    {"int", 0},
    {"aes50a", 1},
    {"a", 1},
    {"aes50b", 2},
    {"b", 2},
    {"expans", 3},
    {"card", 3},
}};
constexpr std::array<WordValue, 3> kShowControlWords{{{"cu", 0}, {"sc", 1}, {"sn", 2}}};
constexpr std::array<WordValue, 2> kSampleRateWords{{{"48", 0}, {"44", 1}}};
constexpr std::array<WordValue, 2> kPanningWords{{{"lr", 0}, {"lc", 1}}};
constexpr std::array<WordValue, 2> kUsbModeWords{{{"2", 1}, {"1", 0}}};

// The value word after 'usb auto' of the config object (four letters); no word is off.
constexpr std::array<WordValue, 5> kAutoPlayWords{{{"on", 1}, {"fold", 1}, {"off", 0}, {"sing", 0}, {"", 0}}};
constexpr size_t kPlayNextChoices = 2;

// One bit of a mask, named by the direction or item word, the message kind and the channel item.
struct BitRow {
    std::string_view Item;     // word 4, six letters
    std::string_view Kind;     // word 5, two letters ("" when not read)
    std::string_view Channel;  // word 6, six letters ("" when not read)
    uint8_t Bit;
};

constexpr std::array<std::string_view, 3> kReceiveWords{"rx", "receiv", "rec"};
constexpr std::array<std::string_view, 3> kTransmitWords{"tx", "transm", "tran"};

// The X32 bits of "/-prefs/remote/ioenable" that the "midi" key names; the receive and transmit
// rows are listed once with "rx" / "tx" and stand for all three spellings of each direction.
constexpr std::array<BitRow, 13> kX32MidiBits{{
    {"in/out", "", "", 0},
    {"in-out", "", "", 0},
    {"card", "", "", 1},
    {"rtp", "", "", 2},
    {"rx", "pr", "", 3},
    {"tx", "pr", "", 4},
    {"rx", "fa", "", 5},
    {"tx", "fa", "", 6},
    {"rx", "ch", "mute", 7},
    {"tx", "ch", "mute", 8},
    {"rx", "ch", "pan", 9},
    {"tx", "ch", "pan", 10},
    {"rx", "os", "", 11},
}};
// Bits 12 and 13 (X-touch over MIDI and over Ethernet) belong to the "xtou" key.
constexpr uint8_t kXTouchMidiBit = 12;
constexpr uint8_t kXTouchEthernetBit = 13;

// The X-Air bits of "/-prefs/midiconfig" (words 4 and 5, six letters each).
struct XAirBitRow {
    std::string_view Item;
    std::string_view Kind;  // "" when word 5 is not read
    uint8_t Bit;
};
constexpr std::array<XAirBitRow, 8> kXAirMidiBits{{
    {"din", "rx", 0},
    {"din", "tx", 1},
    {"din", "x-osc", 2},
    {"usb", "rx", 3},
    {"usb", "tx", 4},
    {"usb/os", "", 5},
    {"usb-os", "", 5},
    {"usb-di", "", 6},
}};

// The words a preference command reads: word 3's key and words 4 to 6, the sub-words lower-cased
// and cut to six letters.
struct PrefsWords {
    std::string Key;
    std::string W4, W5, W6;
};

// The bit a mask preference's words name, and how many words after the key name it.
struct MaskBit {
    uint8_t Bit;
    int32_t Words;
};

// A word that names no preference: said, and nothing is sent.
void RefusePrefsWord(SharedState& state, PendingMessage& message, const std::string& text) {
    RefuseParameterWord(state, NthWord(3, text), NthWord(2, text), "the preferences");
    message.MessageReady = false;
}

PrefsWords ReadWords(const std::string& text) {
    return {KeyPrefix(NthWord(3, text), kKeyLength), KeyPrefix(NthWord(4, text), kSubWordLength),
            KeyPrefix(NthWord(5, text), kSubWordLength), KeyPrefix(NthWord(6, text), kSubWordLength)};
}

// Direction word: "rx" for the receive spellings, "tx" for the transmit spellings, else as typed.
std::string_view Direction(const std::string& word) {
    for (std::string_view w : kReceiveWords)
        if (word == w) return "rx";
    for (std::string_view w : kTransmitWords)
        if (word == w) return "tx";
    return word;
}

std::optional<MaskBit> X32MidiBit(const PrefsWords& w) {
    const std::string_view item = Direction(w.W4);
    const std::string kind = KeyPrefix(w.W5, 2);
    for (const BitRow& row : kX32MidiBits) {
        if (item != row.Item) continue;
        if (!row.Kind.empty() && kind != row.Kind) continue;
        if (!row.Channel.empty() && w.W6 != row.Channel) continue;
        return MaskBit{row.Bit, 1 + (row.Kind.empty() ? 0 : 1) + (row.Channel.empty() ? 0 : 1)};
    }
    return std::nullopt;
}

std::optional<MaskBit> XTouchBit(const PrefsWords& w) {
    if (StartsWith(w.W4, "midi")) return MaskBit{kXTouchMidiBit, 1};
    if (StartsWith(w.W4, "ethe")) return MaskBit{kXTouchEthernetBit, 1};
    return std::nullopt;
}

std::optional<MaskBit> XAirMidiBit(const PrefsWords& w) {
    for (const XAirBitRow& row : kXAirMidiBits) {
        if (w.W4 != row.Item) continue;
        if (!row.Kind.empty() && w.W5 != row.Kind) continue;
        return MaskBit{row.Bit, row.Kind.empty() ? 1 : 2};
    }
    return std::nullopt;
}

// Changes one bit of a preference mask. Get and store leave the query of the mask. The other verbs
// read the mask and send it whole with the bit set, cleared (set, by the value word) or flipped.
// The mask is written back only when the console answered the read: a mask rebuilt from nothing
// would switch off every other preference in it.
void ChangeMaskBit(SharedState& state, PendingMessage& message, std::string_view address, std::optional<uint8_t> bit,
                   const std::string& valueWord) {
    // Words that name no bit build nothing: a bit named by an earlier command is no guide to what
    // this one meant, and a reply would be named after it.
    if (!bit) {
        state.Context.PrefsBitIndex = -1;
        RefuseValue(state, message);
        return;
    }
    message.Address = std::string(address);
    state.Context.PrefsBitIndex = *bit;
    const Verb verb = message.Action;
    if (verb == Verb::Get || verb == Verb::Store) return;

    int32_t mode = 0;
    if (verb == Verb::Set) {
        const auto onOff = ValueOfWord(kOnOffWords, valueWord, 2);
        if (!onOff) {
            // A set whose word says neither on nor off changes no bit: nothing is sent.
            RefuseValue(state, message);
            return;
        }
        mode = *onOff;
    }
    const int32_t bits = address == kX32MaskAddress ? kX32MaskBits : kXAirMaskBits;
    const auto mask = SetParameterBit(state, message.Address, message.Action,
                                      static_cast<uint8_t>(state.Context.PrefsBitIndex), mode, bits);
    if (!mask) {
        message.MessageReady = false;
        return;
    }
    message.Address = std::string(address);
    message.Int = *mask;
    message.Types = "i";
}

// The words of a key whose value is one of a list, compared on their first Letters letters.
struct ChoiceWords {
    std::span<const WordValue> Words;
    int32_t Letters;
};

ChoiceWords ChoiceWordsOf(Value kind) {
    switch (kind) {
        case Value::ClockSource:
            return {kClockSourceWords, kSubWordLength};
        case Value::ShowControl:
            return {kShowControlWords, 2};
        case Value::SampleRate:
            return {kSampleRateWords, 2};
        case Value::PanningMode:
            return {kPanningWords, 2};
        case Value::UsbMode:
            return {kUsbModeWords, 1};
        case Value::OnOff:
        case Value::Bit:
        case Value::Text:
            break;
    }
    return {kOnOffWords, 2};
}

// The text of a name or clock setting: the first quoted text of the sentence, else word 4.
// The text of a name or clock setting: the quoted word 4, else the rest of the sentence from
// word 4 as typed. Words after a quoted text are refused.
std::optional<std::string> TextValue(SharedState& state, PendingMessage& message, const std::string& text) {
    const std::string first = NthWord(4, text);
    if (first.empty() || first.front() != '"') return std::string(WordsFrom(4, text));
    if (RefuseWordAfterLast(state, message, text, 4)) return std::nullopt;
    return StripQuotes(first);
}

// Where the value word of a row stands: after the key (word 3) and the words of its name.
int32_t ValueWordAt(const PrefsRow& row, const std::string& text) {
    int32_t at = 4;
    while (true) {
        const std::string word = ToLowerAscii(NthWord(at, text));
        if (word.empty() || !IsListedWord(row.Names, word)) return at;
        ++at;
    }
}

// A set takes the value word, the other verbs end at the word before it.
int32_t LastWordTaken(const PendingMessage& message, int32_t valueAt) {
    return message.Action == Verb::Set ? valueAt : valueAt - 1;
}

// Fills the pending message for one preference row. bitOf names the bit of a Bit row.
template <typename BitFinder>
void ApplyPrefsRow(SharedState& state, PendingMessage& message, const PrefsRow& row, const PrefsWords& w,
                   const std::string& text, BitFinder bitOf) {
    if (row.Kind == Value::Bit) {
        const std::optional<MaskBit> found = bitOf(row, w);
        const int32_t valueAt = 4 + (found ? found->Words : 0);
        if (found && RefuseWordAfterLast(state, message, text, LastWordTaken(message, valueAt))) return;
        ChangeMaskBit(state, message, row.Address, found ? std::optional<uint8_t>(found->Bit) : std::nullopt,
                      KeyPrefix(NthWord(valueAt, text), kSubWordLength));
        return;
    }
    const int32_t valueAt = ValueWordAt(row, text);
    if (row.Kind == Value::Text) {
        if (message.Action != Verb::Set && RefuseWordAfterLast(state, message, text, 3)) return;
    } else if (RefuseWordAfterLast(state, message, text, LastWordTaken(message, valueAt))) {
        return;
    }
    message.Address = std::string(row.Address);
    if (row.Kind == Value::Text) {
        // T, I and D find no range for a text and send nothing; G and O ask for it.
        if (message.Action != Verb::Set) return;
        const std::optional<std::string> typed = TextValue(state, message, text);
        if (!typed) return;
        const std::string& value = *typed;
        if (value.empty()) {
            // No text given: nothing is sent (a query in its place would answer a question
            // nobody asked, and an empty text would wipe the console's).
            message.MessageReady = false;
        } else {
            message.Types = "s";
            message.Value = value;
        }
        return;
    }
    const ChoiceWords choice = ChoiceWordsOf(row.Kind);
    SetWordChoice(state, message, choice.Words, choice.Letters, KeyPrefix(NthWord(valueAt, text), kSubWordLength));
}

template <size_t N>
const PrefsRow* FindRow(const std::array<PrefsRow, N>& rows, const std::string& key) {
    for (const PrefsRow& row : rows) {
        if (key == row.Key) return &row;
    }
    return nullptr;
}

}  // namespace

void DoX32PrefsCommand(SharedState& state, PendingMessage& message, const std::string& sentence) {
    std::string text = sentence;
    for (std::string_view filler : kX32FillerWords) ReplaceOutsideQuotesIn(text, filler, " ");
    const PrefsWords w = ReadWords(text);
    RunHandlerPrologue(message);

    const PrefsRow* row = FindRow(kX32Keys, w.Key);
    if (row == nullptr) return RefusePrefsWord(state, message, text);
    ApplyPrefsRow(state, message, *row, w, text, [](const PrefsRow& r, const PrefsWords& words) {
        return r.Key == "midi" ? X32MidiBit(words) : XTouchBit(words);
    });
}

void DoXAirPrefsCommand(SharedState& state, PendingMessage& message, const std::string& sentence) {
    const PrefsWords w = ReadWords(sentence);
    RunHandlerPrologue(message);

    const PrefsRow* row = FindRow(kXAirKeys, w.Key);
    // While no family is known, a word of the X32's preferences is no stranger: it builds nothing
    // here, and the sentence is refused as one that did nothing.
    if (row == nullptr && state.MixerFamily == Family::Unknown && FindRow(kX32Keys, w.Key) != nullptr) {
        message.MessageReady = false;
        return;
    }
    if (row == nullptr) return RefusePrefsWord(state, message, sentence);
    // The USB interface mode is one model's.
    if (row->Kind == Value::UsbMode && !HoldsModelPart(state, ModelPart::UsbInterfaceMode)) {
        message.MessageReady = false;
        return;
    }
    ApplyPrefsRow(state, message, *row, w, sentence,
                  [](const PrefsRow&, const PrefsWords& words) { return XAirMidiBit(words); });
}

void DoConfigCommand(SharedState& state, PendingMessage& message, const std::string& sentence) {
    RunHandlerPrologue(message);
    // The configuration object holds the USB player's play mode alone.
    if (KeyPrefix(NthWord(3, sentence), kKeyLength) != "usb") {
        RefuseParameterWord(state, NthWord(3, sentence), NthWord(2, sentence), "the configuration");
        message.MessageReady = false;
        return;
    }

    const std::string item = KeyPrefix(NthWord(4, sentence), kKeyLength);
    if (item != "sing" && item != "fold" && item != "auto") {
        RefuseParameterWord(state, NthWord(4, sentence), NthWord(3, sentence), "the configuration's USB player");
        message.MessageReady = false;
        return;
    }
    // 'single' and 'folder' take no word after them, 'auto' its value under a set.
    if (RefuseWordAfterLast(state, message, sentence, item == "auto" && message.Action == Verb::Set ? 5 : 4)) return;
    if (!HoldsModelPart(state, ModelPart::UsbRecorder)) {
        message.MessageReady = false;
        return;
    }
    message.Address = state.MixerFamily == Family::X32 ? "/config/tape/autoplay" : "/-prefs/playnext";
    // 'single' and 'folder' alone say 0; 'auto' takes its value from word 5.
    if (item != "auto") {
        SetChoiceValue(state, message, kPlayNextChoices, [] { return std::optional<int32_t>(0); });
        return;
    }
    SetWordChoice(state, message, kAutoPlayWords, kKeyLength, NthWord(5, sentence));
}

}  // namespace qn
