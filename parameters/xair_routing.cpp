// Routing of the X-Air family: the sources and tap points of the USB, P16 and aux outputs, the main
// and phones sources, the input and USB return sources of channels, and the USB sources of the FX
// returns and the aux return. Every message is sent (or captured, for the store verb) here, one per
// index of a range, so the object stage finds no message ready afterwards. Every index is held to
// what the console has: a range stops at the first output, channel or FX return it lacks, with one
// line that names what it has.
#include "parameters/xair_routing.h"

#include <array>
#include <optional>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "parameters/enum_lookups.h"
#include "parameters/message_hand_on.h"
#include "parameters/value_encoders.h"
#include "state/outcome.h"

namespace qn {

namespace {

// Dropped from the whole sentence before the output words are read.
constexpr std::array<Rewrite, 3> kOutputDropWords{{
    {" out ", " "},
    {" send ", " "},
    {" sends ", " "},
}};

// Joins the words of a source into one table name ('ch 05' -> 'ch05', 'aux left' -> 'auxl',
// 'usb 05' -> 'u05'). Applied only after the index word, so that the block words 'usb' and 'aux'
// keep their index ('usb 1' must stay two words).
constexpr std::array<Rewrite, 9> kSourceJoins{{
    {" ch ", " ch"},
    {" chan ", " ch"},
    {" channel ", " ch"},
    {" left", " l"},
    {" right", " r"},
    {" aux ", " aux"},
    {" bus ", " bus"},
    {" usb ", " u"},
    {" usb", " u"},
}};

// USB pair of the main and phones sources, by the first two letters of the pair word ('3/4' -> "3/").
struct UsbPairKey {
    std::string_view key;
    int32_t value;
};
constexpr std::array<UsbPairKey, 23> kUsbPairs{{
    {"1", 2},  {"1/", 2}, {"2", 2},  {"3", 3},  {"3/", 3}, {"4", 3},   {"5", 4},   {"5/", 4},
    {"6", 4},  {"7", 5},  {"7/", 5}, {"8", 5},  {"9", 6},  {"9/", 6},  {"10", 6},  {"11", 7},
    {"12", 7}, {"13", 8}, {"14", 8}, {"15", 9}, {"16", 9}, {"17", 10}, {"18", 10},
}};

// The outputs of the routing blocks, numbered from 1, as many as the model has. The channels and
// FX returns whose sources are routed are those of the console's strips.
struct OutputBlock {
    std::string_view Prefix;
    std::string_view Things;  // as the refusal line names them
    std::string_view Thing;   // one of them, as a refusal line names it
    int32_t XAirModelParts::*Count;
    int32_t Sources;  // the first sources of the routing source list the outputs take
};
// The USB sends take no USB return as their source: the list's first 38 (channels to R).
constexpr OutputBlock kUsbSends{"/routing/usb/", "USB sends", "a USB send", &XAirModelParts::UsbSends, kXAirUsbSendSources};
constexpr OutputBlock kP16Outputs{"/routing/p16/", "P16 outputs", "a P16 output", &XAirModelParts::P16Outputs, 56};
constexpr OutputBlock kAuxOutputs{"/routing/aux/", "aux outputs", "an aux output", &XAirModelParts::AuxOutputs, 56};

// True when the console has output n of the block (while no family is known, the XR18's counts
// hold: these are the X-Air's addresses); otherwise the line that names what it has ("Error: An
// XR12 has USB sends 1 to 2", "Error: An XR12 has no P16 outputs"), and false.
bool HasOutput(SharedState& state, const OutputBlock& block, int64_t n) {
    const int32_t last = XAirModelOf(state.MixerModel).*block.Count;
    if (n >= 1 && n <= last) return true;
    if (last == 0) {
        RefuseShape(state, "has no " + std::string(block.Things));
    } else {
        RefuseIndex(state, block.Things, 1, last);
    }
    return false;
}

// The USB return sources are one model's (the XR18's).
bool HasUsbReturn(SharedState& state) {
    const XAirModelParts* parts = XAirParts(state);
    if (parts == nullptr || parts->UsbReturn) return true;
    RefuseShape(state, "has no USB return");
    return false;
}

// The same for the strips of a kind, through the console's strip counts (n is an index of a range
// of 32-bit bounds).
bool HasStrip(SharedState& state, StripKind kind, int64_t n) {
    const auto index = static_cast<int32_t>(n);
    return HoldsStripRange(state, kind, index, index);
}

constexpr int32_t kChannelSourceMax = 18;  // channel input sources 0..18 (18: off)
constexpr int32_t kUsbReturnMax = 17;      // a channel's USB return U01..U18: 0..17, no off
constexpr int32_t kUsbPairMax = 8;         // USB pairs 1/2 .. 17/18
// The numbers a source takes: inputs 1..18, USB returns 1..18 (a pair by either of its channels).
constexpr int32_t kSourceNumbers = 18;

// A set's value word that is an integer outside 1..kSourceNumbers names none of the list's
// choices: refused with the numbers the list takes ("Error: An XR18 has channel input sources 1 to
// 18"), nothing sent, and true. Any other word is left to the list's own look-up.
bool RefuseNumberOffList(SharedState& state, PendingMessage& message, std::string_view word, std::string_view things) {
    if (message.Action != Verb::Set) return false;
    const auto k = ParseInt(word);
    if (!k || (*k >= 1 && *k <= kSourceNumbers)) return false;
    RefuseIndex(state, things, 1, kSourceNumbers);
    message.MessageReady = false;
    message.Address.clear();
    return true;
}

bool IsTapWord(std::string_view word) {
    return KeyMatches(word, 4, "tap") || KeyMatches(word, 4, "pos") || KeyMatches(word, 4, "posi");
}

// The pair value of a USB channel number: 1 or 2 give pair 0 (1/2), 3 or 4 pair 1 (3/4) ... 17 or
// 18 pair 8. A word that is not an integer, or a number outside 1..18, names no pair.
std::optional<int32_t> UsbPairValue(std::string_view word) {
    const auto k = ParseInt(word);
    if (!k || *k < 1 || *k > kSourceNumbers) return std::nullopt;
    return (*k - 1) / 2;
}

// The main or phones source that words 4 and 5 name: a USB pair, the monitor or main L/R.
std::optional<int32_t> MainSourceValue(const std::string& text) {
    const std::string kind = NthWord(4, text);
    if (KeyMatches(kind, 3, "usb")) {
        const std::string pair = NthWord(5, text);
        for (const UsbPairKey& row : kUsbPairs) {
            if (KeyMatches(pair, 2, row.key)) return row.value;
        }
        return std::nullopt;
    }
    if (KeyMatches(kind, 3, "mon")) return 1;
    if (KeyMatches(kind, 3, "mai") || KeyMatches(kind, 3, "lr")) return 0;
    return std::nullopt;
}

// The same, or a source as the console names it ("U0304").
std::optional<int32_t> MainOrNamedSourceValue(const SharedState& state, const std::string& text) {
    if (const auto value = MainSourceValue(text)) return value;
    const int32_t named = NamePosition(state.Names.XAirMainRoutingNames, NthWord(4, text));
    return named >= 0 ? std::optional<int32_t>(named) : std::nullopt;
}

// The last word a routing command takes: its value word (valueAt) under a set, the word before it
// under the other verbs. A word after it is refused: true.
bool RefuseWordAfterValue(SharedState& state, PendingMessage& message, const std::string& text, int32_t valueAt) {
    return RefuseWordAfterLast(state, message, text, message.Action == Verb::Set ? valueAt : valueAt - 1);
}

// The source of the main (main/01) or phones (main/02) output: one message.
void MainSource(SharedState& state, PendingMessage& message, const MessageOwner& handOn, const std::string& text,
                const std::string& address, const std::string& slot) {
    // A USB pair is 'usb 3/4'; the monitor and main L/R are one word.
    const int32_t last = KeyMatches(NthWord(4, text), 3, "usb") ? 5 : 4;
    if (RefuseWordAfterLast(state, message, text, message.Action == Verb::Set ? last : 3)) return;
    message.Address = address;
    SetChoiceValue(state, message, state.Names.XAirMainRoutingNames.size(),
                   [&] { return MainOrNamedSourceValue(state, text); });
    handOn(message, slot);
}

// The value word of a channel's input or USB return source, "ch" dropped ('ch3' is 3).
std::string ChannelSourceWord(const std::string& text) { return ReplaceAll(ToLowerAscii(NthWord(6, text)), "ch", ""); }

// A channel's input or USB return source: a number k of 1..18 the source k - 1; "off" the input
// source 18 (a USB return has no off); any other word names none.
std::optional<int32_t> ChannelSourceValue(const std::string& text, int32_t max) {
    const std::string word = ChannelSourceWord(text);
    if (word == "off") return max == kChannelSourceMax ? std::optional<int32_t>(max) : std::nullopt;
    const auto k = ParseInt(word);
    if (!k || *k < 1 || *k > kSourceNumbers) return std::nullopt;
    return *k - 1;
}

// The input source or USB return source of each channel of the range in word 4.
void ChannelSources(SharedState& state, PendingMessage& message, const MessageOwner& handOn, const std::string& text,
                    const std::string& slot) {
    const std::string range = NthWord(4, text);
    const std::string kind = NthWord(5, text);
    const bool usb = KeyMatches(kind, 4, "usb");
    if (!usb && !KeyMatches(kind, 4, "inpu") && !KeyMatches(kind, 4, "anal")) {
        RefuseParameterWord(state, kind, range, "a channel's routing");
        return;
    }
    if (RefuseWordAfterValue(state, message, text, 6)) return;
    const int32_t lo = RangeBound(range, 1);
    const int32_t hi = RangeBound(range, 2);
    for (int64_t n = lo; n <= hi; ++n) {
        if (!HasStrip(state, StripKind::Channel, n)) break;
        RunHandlerPrologue(message);
        const std::string base = "/ch/" + ZeroPad(static_cast<int32_t>(n), 2);
        if (usb) {
            if (!HasUsbReturn(state)) break;
            message.Address = base + "/config/rtnsrc";
        } else {
            message.Address = base + "/config/insrc";
        }
        if (RefuseNumberOffList(state, message, ChannelSourceWord(text),
                                usb ? "USB return sources" : "channel input sources"))
            break;
        const int32_t max = usb ? kUsbReturnMax : kChannelSourceMax;
        SetChoiceValue(state, message, max + 1, [&] { return ChannelSourceValue(text, max); });
        handOn(message, slot);
    }
}

// The USB source of each FX return of the range in word 4.
void FxReturnSources(SharedState& state, PendingMessage& message, const MessageOwner& handOn, const std::string& text,
                     const std::string& slot) {
    if (RefuseWordAfterValue(state, message, text, 5)) return;
    const std::string range = NthWord(4, text);
    const int32_t lo = RangeBound(range, 1);
    const int32_t hi = RangeBound(range, 2);
    for (int64_t n = lo; n <= hi; ++n) {
        if (!HasStrip(state, StripKind::FxReturn, n) || !HasUsbReturn(state)) break;
        RunHandlerPrologue(message);
        if (RefuseNumberOffList(state, message, NthWord(5, text), "USB return sources")) break;
        message.Address = "/rtn/" + ZeroPad(static_cast<int32_t>(n), 1) + "/config/rtnsrc";
        SetChoiceValue(state, message, kUsbPairMax + 1, [&] { return UsbPairValue(NthWord(5, text)); });
        handOn(message, slot);
    }
}

// The USB source of the aux return: one message.
void AuxReturnSource(SharedState& state, PendingMessage& message, const MessageOwner& handOn, const std::string& text,
                     const std::string& slot) {
    if (RefuseWordAfterValue(state, message, text, 5) || !HasUsbReturn(state)) return;
    if (RefuseNumberOffList(state, message, NthWord(5, text), "USB return sources")) return;
    message.Address = "/rtn/aux/config/rtnsrc";
    SetChoiceValue(state, message, kUsbPairMax + 1, [&] { return UsbPairValue(NthWord(5, text)); });
    handOn(message, slot);
}

// The source or tap point of each output of the range in word 4, under the block's prefix
// ("/routing/usb/", "/routing/p16/" or "/routing/aux/").
void DoXAirOutputRouting(SharedState& state, PendingMessage& message, const MessageOwner& handOn,
                         const std::string& sentence, const OutputBlock& block) {
    // The source words are joined only after the index word.
    const std::string text = RewriteAfterWord(ApplyRewrites(sentence, kOutputDropWords), 4, kSourceJoins);

    const std::string range = NthWord(4, text);
    const std::string word5 = NthWord(5, text);
    const std::string word6 = NthWord(6, text);
    const std::string slot = message.Action == Verb::Store ? StoreBufferOf(text) : std::string();
    const bool set = message.Action == Verb::Set;
    const bool tapOnly = IsTapWord(word5);
    // A set takes the source (word 5) and, after a tap word, the tap; or the tap alone. The other
    // verbs take the tap word, or the source's own word, or none (the source).
    const bool sourceWord = KeyMatches(word5, 4, "src") || KeyMatches(word5, 4, "sour");
    const int32_t last = set ? (tapOnly ? 6 : IsTapWord(word6) ? 7 : 5) : (tapOnly || sourceWord ? 5 : 4);
    // The words are checked on the first output, once its number and value are known good, before
    // anything is sent.
    const auto wordsRefused = [&] {
        // A store's last word names its buffer.
        if (!set && message.Action != Verb::Store && !tapOnly && !sourceWord && !word5.empty()) {
            RefuseParameterWord(state, word5, range, block.Thing);
            message.MessageReady = false;
            return true;
        }
        return message.MessageReady && RefuseWordAfterLast(state, message, text, last);
    };
    const int32_t lo = RangeBound(range, 1);
    const int32_t hi = RangeBound(range, 2);
    for (int64_t n = lo; n <= hi; ++n) {
        if (!HasOutput(state, block, n)) break;
        const int refusedBefore = state.Outcomes.Count(Outcome::Refused);
        const std::string base = std::string(block.Prefix) + ZeroPad(static_cast<int32_t>(n), 2);
        RunHandlerPrologue(message);
        message.Address = base + (tapOnly ? "/pos" : "/src");
        StepWithinChoices(state, message,
                          tapOnly ? state.Names.XAirRoutingTapNames.size() : static_cast<size_t>(block.Sources));
        if (set) {
            if (tapOnly) {
                message.Int = LookupEnumValue(state, message, "routt", KeyPrefix(word6, 8));
            } else {
                // The whole word when it names a source ("send1"), else its first four letters ("auxleft").
                const bool whole = EnumWordKnown(state, message, "rout1", word5);
                const int32_t source = LookupEnumValue(state, message, "rout1", whole ? word5 : KeyPrefix(word5, 4));
                if (!message.MessageReady) break;
                if (source >= block.Sources) {
                    RefuseValue(state, message);
                    break;
                }
                // The tap is judged before the source goes out: a tap word that names none sends
                // nothing.
                const bool withTap = IsTapWord(word6);
                const int32_t tap =
                    withTap ? LookupEnumValue(state, message, "routt", KeyPrefix(NthWord(7, text), 8)) : 0;
                if (!message.MessageReady) break;
                message.Int = source;
                if (n == lo && wordsRefused()) break;
                if (withTap) {
                    handOn(message, slot);
                    message.Int = tap;
                    message.Address = base + "/pos";
                }
            }
        }
        if (n == lo && wordsRefused()) break;
        handOn(message, slot);
        // Words the first output refuses are said once, for the range, and the rest is not asked.
        if (n == lo && state.Outcomes.Count(Outcome::Refused) > refusedBefore) break;
    }
}

}  // namespace

void DoXAirRouting(SharedState& state, PendingMessage& message, const MessageOwner& handOn,
                   const std::string& sentence) {
    RunHandlerPrologue(message);
    std::string text = ToLowerAscii(ReplaceAllNoCase(sentence, " out ", " "));
    text = ReplaceAll(text, " send ", " ");
    text = ReplaceAll(text, " sends ", " ");
    const std::string block = NthWord(3, text);
    const std::string slot = message.Action == Verb::Store ? StoreBufferOf(text) : std::string();

    if (KeyMatches(block, 4, "usbs") || KeyMatches(block, 4, "usb")) {
        DoXAirOutputRouting(state, message, handOn, text, kUsbSends);
    } else if (KeyMatches(block, 4, "ultr")) {
        DoXAirOutputRouting(state, message, handOn, text, kP16Outputs);
    } else if (KeyMatches(block, 4, "phon")) {
        MainSource(state, message, handOn, text, "/routing/main/02/src", slot);
    } else if (KeyMatches(block, 4, "p16")) {
        DoXAirOutputRouting(state, message, handOn, text, kP16Outputs);
    } else if (KeyMatches(block, 4, "main")) {
        MainSource(state, message, handOn, text, "/routing/main/01/src", slot);
    } else if (KeyMatches(block, 4, "fxre") || KeyMatches(block, 4, "fxrt") || KeyMatches(block, 4, "fx")) {
        FxReturnSources(state, message, handOn, text, slot);
    } else if (KeyMatches(block, 4, "chan")) {
        ChannelSources(state, message, handOn, text, slot);
    } else if (KeyMatches(block, 4, "auxi") || KeyMatches(block, 4, "aux")) {
        if (KeyMatches(NthWord(4, text), 4, "usb")) {
            AuxReturnSource(state, message, handOn, text, slot);
        } else {
            DoXAirOutputRouting(state, message, handOn, sentence, kAuxOutputs);
        }
    } else if (state.MixerFamily == Family::XAir) {
        // While no family is known, the X32's routing words are no strangers: they build nothing.
        if (block.empty()) {
            RefuseWordAfter(state, NthWord(2, text), block);
        } else {
            RefuseShape(state, "has no routing " + block);
        }
    }
    message.MessageReady = false;
}

}  // namespace qn
