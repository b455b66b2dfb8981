#include "parameters/object_dispatcher.h"

#include <array>
#include <optional>
#include <vector>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "parameters/dp48_rta.h"
#include "parameters/fx_slots.h"
#include "parameters/message_hand_on.h"
#include "parameters/preferences.h"
#include "parameters/recorders.h"
#include "parameters/strip_addresses.h"
#include "parameters/strip_handler.h"
#include "parameters/tool_settings.h"
#include "parameters/value_encoders.h"
#include "parameters/x32_routing.h"
#include "parameters/xair_routing.h"
#include "state/outcome.h"

namespace qn {

namespace {

constexpr int32_t kObjectKeyLength = 4;

// What an object word leads to.
enum class Action {
    XLive,
    Tape,
    FxSendXAir,  // a strip under "/fxsend/" on X-Air; nothing on other families
    Rta,
    Routing,
    MuteGroup,
    Strip,  // DoStripCommand with the strip's address
    Prefs,
    Fx,
    Dp48,
    Config,
};

struct ObjectRow {
    std::string_view Key;
    Action Kind;
    // The strip kind whose shape and address the object has: X32 (or every family), other
    // families when they differ.
    std::optional<StripKind> Shape = {};
    std::optional<StripKind> OtherShape = {};
    // The strips whose pair links a range of the object asks about, when they are not its own.
    std::optional<StripKind> LinkedAs = {};
};

using enum StripKind;

// Compared in this order; the first equal key wins. A key shorter than four letters matches only a
// word of its own length ("ch" matches "ch", "chan" matches "channel").
constexpr std::array<ObjectRow, 29> kObjects{{
    {"xliv", Action::XLive},
    {"x-li", Action::XLive},
    {"usb", Action::Tape},
    {"send", Action::FxSendXAir, FxSend},
    {"rta", Action::Rta},
    {"rout", Action::Routing},
    {"mute", Action::MuteGroup, MuteGroup},
    {"mono", Action::Strip, Mono},
    {"mixb", Action::Strip, Bus},
    {"mc", Action::Strip, Mono},
    {"matr", Action::Strip, Matrix},
    {"main", Action::Strip, Main},
    {"lr", Action::Strip, Main},
    // The headamp number goes to the handler as the index text, beside the bare base.
    {"head", Action::Strip, Headamp},
    {"ha", Action::Strip, Headamp},
    {"glob", Action::Prefs},
    {"fxse", Action::FxSendXAir, FxSend},
    {"fxrt", Action::Strip, FxReturn},
    {"fxre", Action::Strip, FxReturn},
    {"fx", Action::Fx},
    // A range of effects asks the FX returns' links.
    {"effe", Action::Fx, {}, {}, FxReturn},
    {"dp48", Action::Dp48},
    {"dca", Action::Strip, Dca},
    {"conf", Action::Config},
    {"chan", Action::Strip, Channel},
    {"ch", Action::Strip, Channel},
    {"bus", Action::Strip, Bus},
    // The aux inputs of X32; on X-Air the one aux return, which has no index.
    {"auxi", Action::Strip, AuxIn, AuxReturn},
    {"aux", Action::Strip, AuxIn, AuxReturn},
}};

// Everyday and plural words for the objects, read as the object word the handlers know ("set mtx 1
// fader -10" is "set matrix 1 fader -10"); compared like the object keys.
struct ObjectAlias {
    std::string_view Key;
    std::string_view Word;
};

constexpr std::array<ObjectAlias, 16> kObjectAliases{{
    {"mtx", "matrix"},
    {"mtxs", "matrix"},
    {"buse", "bus"},
    {"buss", "bus"},
    {"mix", "bus"},
    {"rtn", "fxrtn"},
    {"rtns", "fxrtn"},
    {"retu", "fxreturn"},
    {"dcas", "dca"},
    {"mast", "main"},
    {"ster", "main"},
    {"prea", "headamp"},
    {"pref", "global"},
    {"auxs", "aux"},
    {"auxe", "aux"},
    {"fxs", "fx"},
}};

const ObjectRow* FindObject(std::string_view objectWord) {
    for (const ObjectRow& row : kObjects) {
        if (KeyMatches(objectWord, kObjectKeyLength, row.Key)) return &row;
    }
    return nullptr;
}

std::optional<StripKind> ShapeOfRow(const SharedState& state, const ObjectRow& row) {
    return row.OtherShape && state.MixerFamily != Family::X32 ? row.OtherShape : row.Shape;
}

// The address of the object's strips. While no family is known an object has the X-Air's address
// (an X32's where only an X32 has the strip: /mtx/01, never /mtx/1).
const StripAddress& AddressOfRow(const SharedState& state, StripKind kind) {
    return StripAddressFor(kind, state.MixerFamily, Family::XAir);
}

// Whether the object takes an index word on the console in use (a strip, an FX slot, a mute group).
bool TakesIndex(const SharedState& state, const ObjectRow& row) {
    switch (row.Kind) {
        case Action::Strip:
            return AddressOfRow(state, *ShapeOfRow(state, row)).Index != IndexForm::None;
        case Action::FxSendXAir:
        case Action::MuteGroup:
        case Action::Fx:
            return true;
        default:
            return false;
    }
}

// An index word: numbers, ranges "1-4" and lists of them "1,3,5-8", written in digits, dashes and
// commas (what the walk does with a dash in front or a backward range is its own affair).
bool IsIndexWord(std::string_view word) {
    const bool digit = word.find_first_of("0123456789") != std::string_view::npos;
    return digit && word.find_first_not_of("0123456789-,") == std::string_view::npos;
}

// The object word the handlers know for an everyday or plural one; nothing for any other word.
std::optional<std::string_view> ObjectAliasOf(std::string_view word) {
    for (const ObjectAlias& alias : kObjectAliases) {
        if (KeyMatches(word, kObjectKeyLength, alias.Key)) return alias.Word;
    }
    return std::nullopt;
}

// The sentence with its object word read through the alias table; the text itself otherwise.
void ReadObjectAlias(std::string& text) {
    const std::string_view word = NthWordView(2, text);
    const std::optional<std::string_view> alias = ObjectAliasOf(word);
    if (!alias) return;
    const size_t at = static_cast<size_t>(word.data() - text.data());
    text.replace(at, word.size(), *alias);
}

// The prefix of the pair-link switches a range of the object asks about; empty for none.
std::string LinkPrefixOfRow(const ObjectRow& row) {
    const std::optional<StripKind> linked = row.LinkedAs ? row.LinkedAs : row.Shape;
    return linked ? std::string(PairLinkPrefix(*linked)) : std::string();
}

// Says why the words name no object, or no index of it, and gives true; false when they do.
bool RefuseObjectWords(SharedState& state, PendingMessage& message, const std::string& text, const ObjectRow* row) {
    const std::string objectWord = NthWord(2, text);
    if (objectWord.empty()) {
        Refuse(state, "Error: An object is missing after " + QuotedWord(NthWord(1, text)));
        return true;
    }
    if (row == nullptr) {
        Refuse(state, "Error: " + QuotedWord(objectWord) + " is nothing the program can " +
                          std::string(VerbWord(message.Action)));
        return true;
    }
    if (!TakesIndex(state, *row)) return false;
    const std::string indexWord = NthWord(3, text);
    if (IsIndexWord(indexWord)) return false;
    const std::optional<StripKind> kind = ShapeOfRow(state, *row);
    const std::string thing = kind ? std::string(StripKindName(*kind)) : std::string("FX slot");
    if (indexWord.empty()) {
        const std::string_view article = thing.front() == 'a' || thing.front() == 'F' ? "An " : "A ";
        Refuse(state, "Error: " + std::string(article) + thing + " number is missing after " + QuotedWord(objectWord));
    } else {
        Refuse(state, "Error: " + QuotedWord(indexWord) + " is no " + thing + " number");
    }
    return true;
}

// Runs the object's action for one index. False when nothing is built at all for this family; lacking
// is set when the strip handler found that the console does not have what the words named.
bool ApplyObject(SharedState& state, PendingMessage& message, const MessageOwner& handOn, const ObjectRow& row,
                 const std::string& text, const std::string& indexText, bool& lacking) {
    const bool x32 = state.MixerFamily == Family::X32;
    const StripKind kind = ShapeOfRow(state, row).value_or(Channel);
    switch (row.Kind) {
        case Action::XLive:
            DoXLiveCommand(state, message, text);
            return true;
        case Action::Tape:
            DoTapeCommand(state, message, text);
            return true;
        case Action::FxSendXAir:
            if (state.MixerFamily != Family::XAir) return false;
            lacking = !DoStripCommand(state, message, handOn, std::string(AddressOfRow(state, kind).Base) + indexText,
                                      text, indexText, kind);
            return true;
        case Action::Rta:
            DoRtaCommand(state, message, text);
            return true;
        case Action::Routing:
            if (x32) {
                DoX32Routing(state, message, handOn, text);
            } else {
                DoXAirRouting(state, message, handOn, text);
            }
            return true;
        case Action::MuteGroup:
            // The message starts afresh for every group number, so a range never inherits the type
            // tags or the value of the group before it.
            message.MessageReady = true;
            ClearTypes(message);
            message.Int = 0;
            SetSwitchValue(state, message, SwitchSense::Plain, KeyPrefix(NthWord(4, text), 3),
                           std::string(AddressOfRow(state, kind).Base) + indexText);
            return true;
        case Action::Strip: {
            const StripAddress& strip = AddressOfRow(state, kind);
            const bool noIndex = strip.Index == IndexForm::None;
            const bool headamp = kind == Headamp;
            const std::string handedIndex = noIndex ? std::string() : indexText;
            const std::string address = std::string(strip.Base) + (noIndex || headamp ? std::string() : indexText);
            lacking = !DoStripCommand(state, message, handOn, address, text, handedIndex, kind);
            return true;
        }
        case Action::Prefs:
            if (x32) {
                DoX32PrefsCommand(state, message, text);
            } else {
                DoXAirPrefsCommand(state, message, text);
            }
            return true;
        case Action::Fx:
            DoFxCommand(state, message, text, indexText);
            return true;
        case Action::Dp48:
            DoDp48Command(state, message, text);
            return true;
        case Action::Config:
            DoConfigCommand(state, message, text);
            return true;
    }
    return false;
}

// Asks whether the pair n, n+1 is linked, by a look-up of its own. It runs while the message of n is
// being built (just before its first datagram), which it leaves as it is.
bool PairIsLinked(SharedState& state, PendingMessage& message, const std::string& linkPrefix, int32_t n) {
    const int32_t kept = message.Int;
    const auto answer =
        SendLookUp(state, linkPrefix + std::to_string(n) + "-" + std::to_string(int64_t{n} + 1));
    message.Int = kept;
    return answer && answer->Int == 1;
}

// Empties what is to run before the next send when the walk of one index ends, however it ends, so
// that a look-up never leaks into a later command.
struct BeforeSendScope {
    SharedState& state;
    ~BeforeSendScope() { state.BeforeNextSend = nullptr; }
};

}  // namespace

bool RangesRunForward(SharedState& state, const std::vector<std::string>& items) {
    for (const std::string& item : items) {
        const int32_t lo = RangeBound(item, 1);
        const int32_t hi = RangeBound(item, 2);
        if (hi >= lo) continue;
        Refuse(state, "Error: The range \"" + item + "\" runs backwards: write " + std::to_string(hi) + "-" +
                          std::to_string(lo));
        return false;
    }
    return true;
}

std::string LinkQueryPrefix(std::string_view objectWord) {
    const ObjectRow* row = FindObject(ObjectAliasOf(objectWord).value_or(objectWord));
    return row != nullptr ? LinkPrefixOfRow(*row) : std::string();
}

std::string ObjectIndexText(const SharedState& state, std::string_view objectWord, int32_t n) {
    // An object of no strip, and a strip of one or of none on this family, is numbered as most
    // strips of the family are; FX slots plainly.
    IndexForm form = state.MixerFamily == Family::X32 ? IndexForm::TwoDigits : IndexForm::Plain;
    const ObjectRow* row = FindObject(objectWord);
    if (row != nullptr && row->Kind == Action::Fx) form = IndexForm::Plain;
    const std::optional<StripKind> kind = row != nullptr ? ShapeOfRow(state, *row) : std::nullopt;
    if (kind) {
        const StripAddress& address = state.MixerFamily == Family::Unknown ? AddressOfRow(state, *kind)
                                                                           : FamilyStripAddress(*kind, state.MixerFamily);
        if (address.Index != IndexForm::None) form = address.Index;
    }
    return StripIndexText(form, n);
}

namespace {

// The sentence's words without the word "slot", its object word read through the alias table; a
// sentence without "slot" is not copied again for it.
std::string ObjectSentence(std::string text) {
    ReplaceOutsideQuotesIn(text, " slot ", " ");
    ReadObjectAlias(text);
    return text;
}

// The handlers that read a value with its unit (ReadUnitValue): all but the mute groups, whose
// value is on or off.
bool ReadsUnits(const ObjectRow& row) { return row.Kind != Action::MuteGroup; }

}  // namespace

void RunObjectCommand(SharedState& state, Verb verb, const ParsedSentence& sentence) {
    const std::string text = ObjectSentence(sentence.Plain());
    const std::string objectWord = NthWord(2, text);
    const std::string objectKey = KeyPrefix(objectWord, kObjectKeyLength);
    const std::string indexWord = NthWord(3, text);

    // The message the handlers build (this command's own, asking what the verb asks), and the one owner of what becomes of each finished one: sent,
    // or captured under the store verb.
    PendingMessage message;
    message.Action = verb;
    const MessageOwner handOn = [&state](PendingMessage& finished, const std::string& buffer) {
        SendOrCapture(state, finished, buffer);
    };
    const std::string captureSlot = message.Action == Verb::Store ? StoreBufferOf(text) : std::string();

    // A setting of the program sends nothing; when it refused nothing either, it was done.
    if (RunToolSetting(state, message, objectKey, text, indexWord)) {
        RecordDone(state);
        return;
    }

    // An object word that names nothing, or an index word that is no number, is refused before
    // anything is sent, not even a link query.
    const ObjectRow* row = FindObject(objectWord);
    if (RefuseObjectWords(state, message, text, row)) return;
    const std::string valueText = ReadsUnits(*row) ? ObjectSentence(sentence.Glued()) : text;
    const std::optional<StripKind> kind = ShapeOfRow(state, *row);
    if (kind && !HoldsStripKind(state, *kind)) return;
    // The last index the strips have (0: no index); while no family is known, the larger count.
    const int32_t lastIndex = kind ? StripIndexLast(state, *kind) : 0;
    // A range asks which pairs are linked only of strips that have a link, and only when the strip
    // takes the words: words it does not take are refused by its first index, before anything is
    // asked.
    const StripShape* shape = kind ? StripShapeOf(state, *kind) : nullptr;
    const bool strip = row->Kind == Action::Strip || (row->Kind == Action::FxSendXAir && state.MixerFamily == Family::XAir);
    const bool linkable = (shape == nullptr || shape->Has(StripPart::Link)) &&
                          (!strip || StripTakesWords(state, message, valueText, TakesIndex(state, *row)));
    const std::string linkPrefix = linkable ? LinkPrefixOfRow(*row) : std::string();

    // The objects that take no index (routing, preferences, recorders ...) run once, whatever
    // word 3 holds.
    if (!kind && row->Kind != Action::Fx) {
        bool lacking = false;
        if (ApplyObject(state, message, handOn, *row, valueText,
                        ObjectIndexText(state, objectKey, RangeBound(indexWord, 1)), lacking))
            handOn(message, captureSlot);
        return;
    }
    const int32_t lastSlot = row->Kind == Action::Fx ? FxSlotCount(state) : 0;
    // An effect's words are checked once, before any slot's type is asked.
    if (row->Kind == Action::Fx && RefuseFxWordAfterLast(state, message, valueText)) return;

    std::vector<std::string> items;
    SplitList(indexWord, items);
    if (!RangesRunForward(state, items)) return;
    // A range is done whole or not at all: one index the console does not have refuses all of it,
    // before anything is sent.
    for (const std::string& item : items) {
        const int32_t lo = RangeBound(item, 1);
        const int32_t hi = RangeBound(item, 2);
        if (lastIndex > 0 && !HoldsStripRange(state, *kind, lo, hi)) return;
        if (lastSlot > 0 && (lo < 1 || hi > lastSlot)) {
            RefuseIndex(state, "FX slots", 1, lastSlot);
            return;
        }
    }
    bool firstIndex = true;
    for (const std::string& item : items) {
        state.Context.IndexInRange = false;
        const int32_t lo = RangeBound(item, 1);
        const int32_t hi = RangeBound(item, 2);
        bool linked = false;
        for (int64_t i = lo; i <= hi; ++i) {
            const auto n = static_cast<int32_t>(i);
            const BeforeSendScope scope{state};
            if (lo != hi) {
                state.Context.IndexInRange = true;
                if (!linkPrefix.empty()) {
                    if (n % 2 != 0) {
                        // The pair's link is asked just before the first datagram of n, so that an
                        // index whose words are refused sends nothing, not even the look-up. The
                        // message of n starts without the integer an earlier message left.
                        message.Int = 0;
                        state.BeforeNextSend = [&state, &message, &linked, &linkPrefix, n] {
                            linked = PairIsLinked(state, message, linkPrefix, n);
                        };
                    } else if (linked && n - 1 >= lo) {
                        // A linked pair is addressed through its odd member.
                        continue;
                    }
                }
            }
            const std::string indexText = ObjectIndexText(state, objectKey, n);
            bool lacking = false;
            const int refusedBefore = state.Outcomes.Count(Outcome::Refused);
            const bool applied = ApplyObject(state, message, handOn, *row, valueText, indexText, lacking);
            const bool refused = state.Outcomes.Count(Outcome::Refused) > refusedBefore;
            if (refused) {
                state.BeforeNextSend = nullptr;
            } else {
                RunBeforeNextSend(state);
            }
            if (applied) handOn(message, captureSlot);
            // What the strip kind lacks, no other index of it has either; words the first index
            // refuses are said once, for the range, and the rest of it is not asked.
            if (lacking || (refused && firstIndex)) return;
            firstIndex = false;
        }
    }
}

}  // namespace qn
