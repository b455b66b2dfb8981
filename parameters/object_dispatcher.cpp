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
    Strip,          // DoStripCommand with Base (+ index text unless NoIndex)
    StripByFamily,  // as Strip, with Base on X32 and OtherBase elsewhere
    Prefs,
    Fx,
    Dp48,
    Config,
};

struct ObjectRow {
    std::string_view Key;
    Action Kind;
    std::string_view Base = {};       // X32 (or every family)
    std::string_view OtherBase = {};  // other families, for StripByFamily
    bool NoIndex = false;             // on X32 (or every family)
    bool OtherNoIndex = false;        // other families, for StripByFamily
    // The strip kind whose shape the object is held to: X32 (or every family), other families.
    std::optional<StripKind> Shape = {};
    std::optional<StripKind> OtherShape = {};
};

using enum StripKind;

// Compared in this order; the first equal key wins. A key shorter than four letters matches only a
// word of its own length ("ch" matches "ch", "chan" matches "channel").
constexpr std::array<ObjectRow, 29> kObjects{{
    {"xliv", Action::XLive},
    {"x-li", Action::XLive},
    {"usb", Action::Tape},
    {"send", Action::FxSendXAir, "/fxsend/", {}, false, false, FxSend},
    {"rta", Action::Rta},
    {"rout", Action::Routing},
    {"mute", Action::MuteGroup, {}, {}, false, false, MuteGroup},
    {"mono", Action::Strip, "/main/m", {}, true, false, Mono},
    {"mixb", Action::Strip, "/bus/", {}, false, false, Bus},
    {"mc", Action::Strip, "/main/m", {}, true, false, Mono},
    {"matr", Action::Strip, "/mtx/", {}, false, false, Matrix},
    {"main", Action::StripByFamily, "/main/st", "/lr", true, true, Main, Main},
    {"lr", Action::StripByFamily, "/main/st", "/lr", true, true, Main, Main},
    // The headamp number goes to the handler as the index text, beside the bare base.
    {"head", Action::Strip, "/headamp", {}, false, false, Headamp},
    {"ha", Action::Strip, "/headamp", {}, false, false, Headamp},
    {"glob", Action::Prefs},
    {"fxse", Action::FxSendXAir, "/fxsend/", {}, false, false, FxSend},
    {"fxrt", Action::StripByFamily, "/fxrtn/", "/rtn/", false, false, FxReturn, FxReturn},
    {"fxre", Action::StripByFamily, "/fxrtn/", "/rtn/", false, false, FxReturn, FxReturn},
    {"fx", Action::Fx},
    {"effe", Action::Fx},
    {"dp48", Action::Dp48},
    {"dca", Action::Strip, "/dca/", {}, false, false, Dca},
    {"conf", Action::Config},
    {"chan", Action::Strip, "/ch/", {}, false, false, Channel},
    {"ch", Action::Strip, "/ch/", {}, false, false, Channel},
    {"bus", Action::Strip, "/bus/", {}, false, false, Bus},
    // The aux inputs of X32; on X-Air the one aux return, which has no index.
    {"auxi", Action::StripByFamily, "/auxin/", "/rtn/aux", false, true, AuxIn, AuxReturn},
    {"aux", Action::StripByFamily, "/auxin/", "/rtn/aux", false, true, AuxIn, AuxReturn},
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

struct LinkRow {
    std::string_view Letters;  // the first three letters of the object word, lower-cased
    std::string_view Prefix;
};

constexpr std::array<LinkRow, 9> kLinkRows{{
    {"mtx", "/config/mtxlink/"},
    {"mat", "/config/mtxlink/"},
    {"mix", "/config/buslink/"},
    {"bus", "/config/buslink/"},
    {"fxr", "/config/fxlink/"},
    {"eff", "/config/fxlink/"},
    {"cha", "/config/chlink/"},
    {"ch", "/config/chlink/"},
    {"aux", "/config/auxlink/"},
}};

// Object words whose index is written n-1 with three digits on X32, plain elsewhere on X32, and with
// two digits on the other families.
constexpr std::array<std::string_view, 2> kHeadampKeys{"head", "ha"};
constexpr std::array<std::string_view, 4> kPlainIndexKeysX32{"mute", "fx", "effe", "dca"};
constexpr std::array<std::string_view, 4> kTwoDigitKeysOther{"chan", "ch", "head", "ha"};
// Objects only an X32 has: while no family is known their index is written the X32's way, the
// only address they have (/mtx/01, never /mtx/1).
constexpr std::array<std::string_view, 1> kX32OnlyIndexKeys{"matr"};

template <size_t N>
bool MatchesAny(std::string_view word, const std::array<std::string_view, N>& keys) {
    for (std::string_view key : keys) {
        if (KeyMatches(word, kObjectKeyLength, key)) return true;
    }
    return false;
}

const ObjectRow* FindObject(std::string_view objectWord) {
    for (const ObjectRow& row : kObjects) {
        if (KeyMatches(objectWord, kObjectKeyLength, row.Key)) return &row;
    }
    return nullptr;
}

std::optional<StripKind> ShapeOfRow(const SharedState& state, const ObjectRow& row) {
    return row.Kind == Action::StripByFamily && state.MixerFamily != Family::X32 ? row.OtherShape : row.Shape;
}

// Whether the object takes an index word on the console in use (a strip, an FX slot, a mute group).
bool TakesIndex(const SharedState& state, const ObjectRow& row) {
    switch (row.Kind) {
        case Action::Strip:
            return !row.NoIndex;
        case Action::StripByFamily:
            return state.MixerFamily == Family::X32 ? !row.NoIndex : !row.OtherNoIndex;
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

// The sentence with its object word read through the alias table; the text itself otherwise.
void ReadObjectAlias(std::string& text) {
    const std::string_view word = NthWordView(2, text);
    for (const ObjectAlias& alias : kObjectAliases) {
        if (!KeyMatches(word, kObjectKeyLength, alias.Key)) continue;
        const size_t at = static_cast<size_t>(word.data() - text.data());
        text.replace(at, word.size(), alias.Word);
        return;
    }
}

// Says why the words name no object, or no index of it, and gives true; false when they do.
bool RefuseObjectWords(SharedState& state, const std::string& text, const ObjectRow* row) {
    const std::string objectWord = NthWord(2, text);
    if (objectWord.empty()) {
        Refuse(state, "Error: An object is missing after " + QuotedWord(NthWord(1, text)));
        return true;
    }
    if (row == nullptr) {
        Refuse(state, "Error: " + QuotedWord(objectWord) + " is nothing the program can " +
                          std::string(VerbWord(state.Pending.Action)));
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
bool ApplyObject(SharedState& state, const ObjectRow& row, const std::string& text, const std::string& indexText,
                 bool& lacking) {
    const bool x32 = state.MixerFamily == Family::X32;
    const StripKind kind = ShapeOfRow(state, row).value_or(Channel);
    switch (row.Kind) {
        case Action::XLive:
            DoXLiveCommand(state, text);
            return true;
        case Action::Tape:
            DoTapeCommand(state, text);
            return true;
        case Action::FxSendXAir:
            if (state.MixerFamily != Family::XAir) return false;
            lacking = !DoStripCommand(state, std::string(row.Base) + indexText, text, indexText, kind);
            return true;
        case Action::Rta:
            DoRtaCommand(state, text);
            return true;
        case Action::Routing:
            if (x32) {
                DoX32Routing(state, text);
            } else {
                DoXAirRouting(state, text);
            }
            return true;
        case Action::MuteGroup:
            // The message starts afresh for every group number, so a range never inherits the type
            // tags or the value of the group before it.
            state.Pending.MessageReady = true;
            ClearTypes(state.Pending);
            state.Pending.Int = 0;
            SetSwitchValue(state, SwitchSense::Plain, KeyPrefix(NthWord(4, text), 3), "/config/mute/" + indexText);
            return true;
        case Action::Strip:
        case Action::StripByFamily: {
            const bool other = row.Kind == Action::StripByFamily && !x32;
            const std::string_view base = other ? row.OtherBase : row.Base;
            const bool noIndex = other ? row.OtherNoIndex : row.NoIndex;
            const bool headamp = base == "/headamp";
            const std::string handedIndex = noIndex ? std::string() : indexText;
            const std::string address = std::string(base) + (noIndex || headamp ? std::string() : indexText);
            lacking = !DoStripCommand(state, address, text, handedIndex, kind);
            return true;
        }
        case Action::Prefs:
            if (x32) {
                DoX32PrefsCommand(state, text);
            } else {
                DoXAirPrefsCommand(state, text);
            }
            return true;
        case Action::Fx:
            DoFxCommand(state, text, indexText);
            return true;
        case Action::Dp48:
            DoDp48Command(state, text);
            return true;
        case Action::Config:
            DoConfigCommand(state, text);
            return true;
    }
    return false;
}

// Sends the finished message, or for the store verb hands its address to the capture buffer.
void FinishIndex(SharedState& state, const std::string& captureSlot) { SendOrCapture(state, captureSlot); }

// Asks whether the pair n, n+1 is linked. The caller's message is put back afterwards, so a handler
// that leaves the message as it found it does not send the link query a second time.
bool PairIsLinked(SharedState& state, const std::string& linkPrefix, int32_t n) {
    const PendingMessage saved = state.Pending;

    state.Pending.Address = linkPrefix + std::to_string(n) + "-" + std::to_string(int64_t{n} + 1);
    ClearTypes(state.Pending);
    state.Pending.Int = 0;  // a value left by an earlier message must not count as "linked"
    SendLookUp(state);
    const bool linked = state.Pending.Int == 1;

    state.Pending = saved;
    state.Pending.Int = 0;
    return linked;
}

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
    for (const LinkRow& row : kLinkRows) {
        if (KeyMatches(objectWord, 3, row.Letters)) return std::string(row.Prefix);
    }
    return {};
}

std::string ObjectIndexText(const SharedState& state, std::string_view objectWord, int32_t n) {
    if (state.MixerFamily == Family::X32 ||
        (state.MixerFamily == Family::Unknown && MatchesAny(objectWord, kX32OnlyIndexKeys))) {
        if (MatchesAny(objectWord, kHeadampKeys)) return ZeroPad(n - 1, 3);
        if (MatchesAny(objectWord, kPlainIndexKeysX32)) return std::to_string(n);
        return ZeroPad(n, 2);
    }
    if (MatchesAny(objectWord, kTwoDigitKeysOther)) return ZeroPad(n, 2);
    return std::to_string(n);
}

namespace {

// The sentence without filler words and the word "slot", its object word read through the alias
// table; a sentence without "slot" is not copied again for it. The unit words are dropped, or with
// Glue joined to their numbers for the handlers that read values with their units.
std::string ObjectSentence(const SharedState& state, const std::string& sentence, UnitWords units) {
    std::string text = NormalizeSentence(sentence, state.StripCommandLine, units);
    ReplaceOutsideQuotesIn(text, " slot ", " ");
    ReadObjectAlias(text);
    return text;
}

// The handlers that read a value with its unit (ReadUnitValue): all but the mute groups, whose
// value is on or off.
bool ReadsUnits(const ObjectRow& row) { return row.Kind != Action::MuteGroup; }

}  // namespace

void RunObjectCommand(SharedState& state, const std::string& sentence) {
    const std::string text = ObjectSentence(state, sentence, UnitWords::Drop);
    const std::string objectWord = NthWord(2, text);
    const std::string objectKey = KeyPrefix(objectWord, kObjectKeyLength);
    const std::string indexWord = NthWord(3, text);

    const std::string captureSlot = state.Pending.Action == Verb::Store ? StoreBufferOf(text) : std::string();

    // A setting of the program sends nothing; when it refused nothing either, it was done.
    if (RunToolSetting(state, objectKey, text, indexWord)) {
        RecordDone(state);
        return;
    }

    // An object word that names nothing, or an index word that is no number, is refused before
    // anything is sent, not even a link query.
    const ObjectRow* row = FindObject(objectWord);
    if (RefuseObjectWords(state, text, row)) return;
    const std::string valueText = ReadsUnits(*row) ? ObjectSentence(state, sentence, UnitWords::Glue) : text;
    const std::optional<StripKind> kind = ShapeOfRow(state, *row);
    if (kind && !HoldsStripKind(state, *kind)) return;
    // The last index the strips have (0: no index); while no family is known, the larger count.
    const int32_t lastIndex = kind ? StripIndexLast(state, *kind) : 0;
    // A range asks which pairs are linked only of strips that have a link, and only when the strip
    // takes the words: words it does not take are refused by its first index, before anything is
    // asked.
    const StripShape* shape = kind ? StripShapeOf(state, *kind) : nullptr;
    const bool strip = row->Kind == Action::Strip || row->Kind == Action::StripByFamily ||
                       (row->Kind == Action::FxSendXAir && state.MixerFamily == Family::XAir);
    const bool linkable = (shape == nullptr || shape->Has(StripPart::Link)) &&
                          (!strip || StripTakesWords(state, text, TakesIndex(state, *row)));
    const std::string linkPrefix = linkable ? LinkQueryPrefix(objectWord) : std::string();

    // The objects that take no index (routing, preferences, recorders ...) run once, whatever
    // word 3 holds.
    if (!kind && row->Kind != Action::Fx) {
        bool lacking = false;
        if (ApplyObject(state, *row, valueText, ObjectIndexText(state, objectKey, RangeBound(indexWord, 1)), lacking))
            FinishIndex(state, captureSlot);
        return;
    }
    const int32_t lastSlot = row->Kind == Action::Fx ? FxSlotCount(state) : 0;

    SplitList(indexWord, state.RangeList);
    // A handler may split lists of its own into RangeList while this walk goes on.
    const std::vector<std::string> items = state.RangeList;
    if (!RangesRunForward(state, items)) return;
    bool indexRefused = false;
    for (const std::string& item : items) {
        state.Context.IndexInRange = false;
        const int32_t lo = RangeBound(item, 1);
        const int32_t hi = RangeBound(item, 2);
        bool linked = false;
        for (int64_t i = lo; i <= hi; ++i) {
            const auto n = static_cast<int32_t>(i);
            // The walk stops at the first index the console does not have, and says so once.
            if (lastIndex > 0 && !StripIndexExists(state, *kind, n)) {
                if (!indexRefused) HoldsStripRange(state, *kind, n, n);
                indexRefused = true;
                break;
            }
            if (lastSlot > 0 && (n < 1 || n > lastSlot)) {
                if (!indexRefused) RefuseIndex(state, "FX slots", 1, lastSlot);
                indexRefused = true;
                break;
            }
            if (lo != hi) {
                state.Context.IndexInRange = true;
                if (!linkPrefix.empty()) {
                    if (n % 2 != 0) {
                        linked = PairIsLinked(state, linkPrefix, n);
                    } else if (linked && n - 1 >= lo) {
                        // A linked pair is addressed through its odd member.
                        continue;
                    }
                }
            }
            const std::string indexText = ObjectIndexText(state, objectKey, n);
            bool lacking = false;
            if (ApplyObject(state, *row, valueText, indexText, lacking)) FinishIndex(state, captureSlot);
            // What the strip kind lacks, no other index of it has either.
            if (lacking) return;
        }
    }
}

}  // namespace qn
