#include "parameters/enum_lookups.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/scales.h"
#include "helpers/words.h"
#include "parameters/console_shape.h"
#include "parameters/fx_numbering.h"
#include "parameters/value_encoders.h"

namespace qn {

namespace {

using TableMember = NameTable EnumNameTables::*;

constexpr int32_t kKeywordLength = 5;

// ---------------------------------------------------------------------------------------------
// English to OSC: which table a keyword reads.

// How a keyword row chooses among its tables.
enum class Choice {
    Always,          // First
    ByFamily,        // First on "X32", Second on "X-Air"
    XAirOwn,         // Second on "X-Air", else First (the X-Air spells the list its own way)
    XAirOnly,        // First on "X-Air"
    InputSource,     // a channel's input: First, Second on an XR18 (its inputs 17 and 18 are the aux's)
    InsertPoint,     // First on "X32"; on "X-Air" Second for the main strip ("/lr..."), else Third
    ByMainAddress,   // First when the address begins "/m" (main and mono strips), else Second; Third on
                     // "X-Air"
    EqModeWords,     // the fixed words of the EQ mode
    AutoGroupWords,  // the fixed words of the automix group
};

struct KeywordRow {
    std::string_view Key;
    Choice How;
    TableMember First = nullptr;
    TableMember Second = nullptr;
    TableMember Third = nullptr;
};

// Compared in this order with the first five letters of the keyword, lower-cased; the first equal
// key wins ("iq15b" stands before "iq15"; a key shorter than five letters matches only a keyword
// of exactly its length).
constexpr std::array<KeywordRow, 26> kKeywordRows{{
    {"sourc", Choice::Always, &EnumNameTables::X32InputSourceNames},
    {"solo2", Choice::Always, &EnumNameTables::XAirSoloNames},
    {"solo1", Choice::Always, &EnumNameTables::X32SoloNames},
    {"sends", Choice::XAirOwn, &EnumNameTables::SendTapNames, &EnumNameTables::XAirSendTapNames},
    {"rtnsr", Choice::Always, &EnumNameTables::XAirUsbReturnNames},
    {"routt", Choice::ByFamily, &EnumNameTables::X32OutputTapNames, &EnumNameTables::XAirRoutingTapNames},
    {"rout1", Choice::XAirOnly, &EnumNameTables::XAirRoutingSourceNames},
    {"keyso", Choice::ByFamily, &EnumNameTables::X32InputSourceNames, &EnumNameTables::XAirKeySourceNames},
    {"iqspk", Choice::Always, &EnumNameTables::IqSpeakerNames},
    {"iqeq", Choice::Always, &EnumNameTables::IqEqNames},
    {"iq8", Choice::Always, &EnumNameTables::Iq8ModelNames},
    {"iq18b", Choice::Always, &EnumNameTables::Iq18BModelNames},
    {"iq15b", Choice::Always, &EnumNameTables::Iq15BModelNames},
    {"iq15", Choice::Always, &EnumNameTables::Iq15ModelNames},
    {"iq12", Choice::Always, &EnumNameTables::Iq12ModelNames},
    {"iq10", Choice::Always, &EnumNameTables::Iq10ModelNames},
    {"insrc", Choice::InputSource, &EnumNameTables::XAirInputSourceNames, &EnumNameTables::XAirAuxInputSourceNames},
    {"insel", Choice::InsertPoint, &EnumNameTables::X32InsertNames, &EnumNameTables::XAirMainInsertNames,
     &EnumNameTables::XAirInsertNames},
    {"gatet", Choice::Always, &EnumNameTables::KeyFilterTypeNames},
    {"gatem", Choice::ByFamily, &EnumNameTables::GateModeNames, &EnumNameTables::XAirGateModeNames},
    {"eqtyp", Choice::ByMainAddress, &EnumNameTables::BusEqTypeNames, &EnumNameTables::ChannelEqTypeNames,
     &EnumNameTables::XAirEqTypeNames},
    {"eqmod", Choice::EqModeWords},
    {"dynra", Choice::XAirOwn, &EnumNameTables::DynRatioNames, &EnumNameTables::XAirDynRatioNames},
    {"color", Choice::Always, &EnumNameTables::StripColorNames},
    {"auxsr", Choice::Always, &EnumNameTables::XAirAuxSourceNames},
    {"autog", Choice::AutoGroupWords},
}};

// A fixed word and its value; the word is compared with the first three letters of the value
// word, lower-cased, in this order (a word shorter than three letters only with a value word of
// exactly its length).
struct FixedWord {
    std::string_view Word;
    int32_t Value;
};
constexpr std::array<FixedWord, 3> kEqModeWords{{{"teq", 2}, {"peq", 0}, {"geq", 1}}};
constexpr std::array<FixedWord, 3> kAutoGroupWords{{{"y", 2}, {"x", 1}, {"off", 0}}};
constexpr int32_t kFixedWordsTop = 2;

// The X-Air lists that take a second spelling (a list of aliases, or the X32's list of the same
// choices) as words where the list's own names do not hold the word. The aliases stand for the
// list's choices from From on, position for position.
struct AliasRow {
    TableMember Table;
    TableMember Aliases;
    int32_t From = 0;
};
constexpr std::array<AliasRow, 8> kAliasRows{{
    {&EnumNameTables::XAirInputSourceNames, &EnumNameTables::XAirInputSourceAliases},
    {&EnumNameTables::XAirAuxInputSourceNames, &EnumNameTables::XAirInputSourceAliases},
    {&EnumNameTables::XAirUsbReturnNames, &EnumNameTables::XAirUsbReturnAliases},
    {&EnumNameTables::XAirInsertNames, &EnumNameTables::XAirInsertAliases},
    {&EnumNameTables::XAirKeySourceNames, &EnumNameTables::XAirKeySourceAliases},
    // The routing sources' USB returns U1..U18 are taken as U01..U18 too, as a channel's USB returns are written.
    {&EnumNameTables::XAirRoutingSourceNames, &EnumNameTables::XAirUsbReturnNames, 38},
    {&EnumNameTables::XAirSendTapNames, &EnumNameTables::SendTapNames},
    {&EnumNameTables::XAirDynRatioNames, &EnumNameTables::DynRatioNames},
}};

// What a keyword selects: a table, a list of fixed words, or nothing.
struct Selection {
    const NameTable* Table = nullptr;
    const std::array<FixedWord, 3>* Words = nullptr;
    // While no family is known, the two families' tables of a list they number each their own way.
    const NameTable* X32Table = nullptr;
    const NameTable* XAirTable = nullptr;
    bool Empty() const { return Table == nullptr && Words == nullptr; }
};

// A channel's input list: an XR18's (X18's, MR18's) inputs 17 and 18 are its aux input, the other
// models' the playback of their USB recorder.
TableMember InputSourceMember(const SharedState& state) {
    const XAirModelParts* parts = XAirParts(state);
    return parts != nullptr && parts->AuxLineInputs ? &EnumNameTables::XAirAuxInputSourceNames
                                                   : &EnumNameTables::XAirInputSourceNames;
}

Selection SelectTable(const SharedState& state, const PendingMessage& message, const std::string& keyword) {
    const KeywordRow* row = nullptr;
    for (const KeywordRow& candidate : kKeywordRows) {
        if (KeyMatches(keyword, kKeywordLength, candidate.Key)) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr) return {};

    const EnumNameTables& names = state.Names;
    const bool x32 = state.MixerFamily == Family::X32;
    const bool xair = state.MixerFamily == Family::XAir;
    TableMember member = nullptr;
    switch (row->How) {
        case Choice::Always:
            member = row->First;
            break;
        case Choice::ByFamily:
            if (!x32 && !xair) return {nullptr, nullptr, &(names.*row->First), &(names.*row->Second)};
            member = x32 ? row->First : row->Second;
            break;
        case Choice::XAirOwn:
            member = xair ? row->Second : row->First;
            break;
        case Choice::InputSource:
            member = InputSourceMember(state);
            break;
        case Choice::XAirOnly:
            if (xair) member = row->First;
            break;
        case Choice::InsertPoint:
            if (x32) {
                member = row->First;
            } else if (xair) {
                member = StartsWith(message.Address, "/lr") ? row->Second : row->Third;
            }
            break;
        case Choice::ByMainAddress:
            member = xair ? row->Third : StartsWith(message.Address, "/m") ? row->First : row->Second;
            break;
        case Choice::EqModeWords:
            return {nullptr, &kEqModeWords};
        case Choice::AutoGroupWords:
            return {nullptr, &kAutoGroupWords};
    }
    if (member == nullptr) return {};
    return {&(names.*member), nullptr};
}

// The value word as the tables write it: upper case, with the keys 'righ' and 'left' (the first
// four letters of right and left) standing for the tables' "R" and "L".
std::string TableWord(const std::string& word) {
    std::string upper = ToUpperAscii(word);
    if (upper == "RIGH") return "R";
    if (upper == "LEFT") return "L";
    return upper;
}

// The words the console itself shows for a send's tap, beside the table's names.
struct ChoiceAlias {
    std::string_view Word;  // upper case
    std::string_view Name;  // the table's name it stands for
};
constexpr std::array<ChoiceAlias, 4> kSendTapAliases{{
    {"IN", "INPUT"},
    {"PRE", "PREFADER"},
    {"POST", "POSTFADER"},
    {"GRP", "GROUP"},
}};

// A number written as the table writes it or not: "4" and "4.00" name the table's "4.0", "100"
// its "100.0" (the console shows the ratios 10, 20 and 100 without a fraction).
int32_t NumberPosition(const NameTable& table, const std::string& word) {
    const std::optional<double> wanted = ParseNumber(word);
    if (!wanted) return -1;
    for (size_t i = 0; i < table.size(); ++i) {
        const std::optional<double> name = ParseNumber(table[i]);
        if (name && *name == *wanted) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t TablePosition(const SharedState& state, const NameTable& table, const std::string& word) {
    const std::string upper = TableWord(word);
    if (const int32_t at = NamePosition(table, upper); at >= 0) return at;
    for (const AliasRow& alias : kAliasRows) {
        if (&(state.Names.*alias.Table) != &table) continue;
        if (const int32_t at = NamePosition(state.Names.*alias.Aliases, upper); at >= 0) return alias.From + at;
    }
    if (&table == &state.Names.SendTapNames) {
        for (const ChoiceAlias& alias : kSendTapAliases) {
            if (alias.Word == upper) return NamePosition(table, alias.Name);
        }
    }
    return NumberPosition(table, word);
}

int32_t PositionOf(const SharedState& state, const Selection& selection, const std::string& word) {
    if (selection.Table != nullptr) return TablePosition(state, *selection.Table, word);
    if (selection.Words != nullptr) {
        for (const FixedWord& fixed : *selection.Words) {
            if (KeyMatches(word, 3, fixed.Word)) return fixed.Value;
        }
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Reply to text: which label a reply's address gets.

enum class Label {
    Table,           // First[value]
    UnlessFxSource,  // First[value] unless the address begins "/fx/"
    InsertPoint,     // as the "insel" keyword: X32 First, X-Air main strip Second, X-Air other Third
    ByFamily,        // First[value] on "X32", Second[value] on "X-Air"
    XAirOwn,         // Second[value] on "X-Air", else First[value]
    InputSource,     // a channel's input, by the model (as the "insrc" keyword)
    FxType,          // the slot's own effect list (SlotFxTypeNames)
    WithOrWithout,   // First[value] when the address also holds one of Alt, else Second[value]
    Output,          // the sub-tests of an X32 output
    IqGroup,         // "Off", "Group A", "Group B"
    DelaySwitch,     // "Off", "On"
    DelayTime,       // the delay time in DelayUnit
    SendTap,         // First[value], without the last (GROUP) on buses and the main strips
};

// One reply test. The address must contain one of AnyOf (ASCII case ignored) and, when given,
// also AlsoHolds; it must not contain Unless.
struct LabelRow {
    std::array<std::string_view, 5> AnyOf;
    Label How;
    TableMember First = nullptr;
    TableMember Second = nullptr;
    TableMember Third = nullptr;
    std::string_view AlsoHolds = {};
    std::array<std::string_view, 2> Alt = {};
    std::string_view Unless = {};
    int32_t Choices = 0;  // when not 0, only values below it are choices of the parameter
};

// All rows run in this order; each matching row that has a label for the value replaces the
// label of the rows before it.
constexpr std::array<LabelRow, 26> kLabelRows{{
    {{"/source"}, Label::UnlessFxSource, &EnumNameTables::X32InputSourceNames},
    {{"/insrc"}, Label::InputSource},
    // A channel's USB return is one of 18, a return's one of the nine pairs.
    {{"/rtnsrc"}, Label::Table, &EnumNameTables::XAirUsbReturnNames, nullptr, nullptr, {}, {}, "/rtn/"},
    {{"/rtnsrc"}, Label::Table, &EnumNameTables::XAirAuxSourceNames, nullptr, nullptr, "/rtn/"},
    {{"/color"}, Label::Table, &EnumNameTables::StripColorNames},
    {{"/insert/sel"},
     Label::InsertPoint,
     &EnumNameTables::X32InsertNames,
     &EnumNameTables::XAirMainInsertNames,
     &EnumNameTables::XAirInsertNames},
    {{"/gate/mode"}, Label::ByFamily, &EnumNameTables::GateModeNames, &EnumNameTables::XAirGateModeNames},
    {{"/filter/type"}, Label::Table, &EnumNameTables::KeyFilterTypeNames},
    {{"/dyn/ratio"}, Label::XAirOwn, &EnumNameTables::DynRatioNames, &EnumNameTables::XAirDynRatioNames},
    {{"/keysrc"}, Label::ByFamily, &EnumNameTables::X32InputSourceNames, &EnumNameTables::XAirKeySourceNames},
    // The USB recorder's addresses ("/-stat/tape/...") hold "/tap" too but are no send taps.
    {{"/tap"}, Label::XAirOwn, &EnumNameTables::SendTapNames, &EnumNameTables::XAirSendTapNames, nullptr, {}, {}, "/tape"},
    // An X32 keeps a send's tap at "/mix/NN/type".
    {{"/mix/"}, Label::SendTap, &EnumNameTables::SendTapNames, nullptr, nullptr, "/type"},
    {{"/fx/"}, Label::FxType, nullptr, nullptr, nullptr, "/type"},
    {{"/routing/aux/", "/routing/p16/"},
     Label::WithOrWithout,
     &EnumNameTables::XAirRoutingTapNames,
     &EnumNameTables::XAirRoutingSourceNames,
     nullptr,
     {},
     {"/pos"}},
    {{"/routing/usb/"}, Label::Table, &EnumNameTables::XAirRoutingTapNames, nullptr, nullptr, "/pos"},
    {{"/routing/usb/"},
     Label::Table,
     &EnumNameTables::XAirRoutingSourceNames,
     nullptr,
     nullptr,
     "/src",
     {},
     {},
     kXAirUsbSendSources},
    {{"/routing/main/"}, Label::Table, &EnumNameTables::XAirMainRoutingNames},
    {{"/routing/IN/", "/routing/PLAY/"},
     Label::WithOrWithout,
     &EnumNameTables::X32AuxInBlockNames,
     &EnumNameTables::X32InputBlockNames,
     nullptr,
     {},
     {"/IN/AUX", "/PLAY/AUX"}},
    {{"/outputs/main/", "/outputs/aux/", "/outputs/rec/", "/outputs/aes/", "/outputs/p16/"}, Label::Output},
    {{"/routing/AES50"}, Label::Table, &EnumNameTables::X32OutputBlockNames},
    {{"/routing/CARD"}, Label::Table, &EnumNameTables::X32OutputBlockNames},
    {{"/OUT/1-4", "/OUT/9-12"}, Label::Table, &EnumNameTables::X32XlrOutOddNames},
    {{"/OUT/5-8", "/OUT/13-16"}, Label::Table, &EnumNameTables::X32XlrOutEvenNames},
    {{"/iQ/group"}, Label::IqGroup},
    {{"/delay/on"}, Label::DelaySwitch},
    {{"/delay/time"}, Label::DelayTime},
}};

// Sub-tests of an X32 output address, in this order.
struct OutputRow {
    std::string_view Holds;
    TableMember Table;
};
constexpr std::array<OutputRow, 4> kOutputRows{{
    {"/pos", &EnumNameTables::X32OutputTapNames},
    {"/src", &EnumNameTables::X32OutputSourceNames},
    {"/iQ/speaker", &EnumNameTables::IqSpeakerNames},
    {"/iQ/eq", &EnumNameTables::IqEqNames},
}};

constexpr std::array<std::string_view, 3> kIqGroupLabels{"Off", "Group A", "Group B"};
constexpr std::array<std::string_view, 2> kDelaySwitchLabels{"Off", "On"};

// A delay time in the unit last asked for: metres and feet per millisecond of delay.
struct DelayUnitRow {
    std::string_view Unit;
    double Factor;
    std::string_view Suffix;
};
constexpr std::array<DelayUnitRow, 3> kDelayUnits{{
    {"ms", 1.0, " milliseconds"},
    {"m", 0.3425, " meters"},
    {"ft", 1.1255, " feet"},
}};

// Table[value], or nothing for a value outside the table (a negative one included).
std::optional<std::string> Entry(const NameTable& table, int32_t value) {
    if (value < 0 || static_cast<size_t>(value) >= table.size()) return std::nullopt;
    return std::string(table[static_cast<size_t>(value)]);
}

template <size_t N>
std::optional<std::string> FixedLabel(const std::array<std::string_view, N>& labels, int32_t value) {
    if (value < 0 || static_cast<size_t>(value) >= N) return std::nullopt;
    return std::string(labels[static_cast<size_t>(value)]);
}

template <size_t N>
bool HoldsAny(const std::string& address, const std::array<std::string_view, N>& needles) {
    for (std::string_view needle : needles) {
        if (!needle.empty() && ContainsNoCase(address, needle)) return true;
    }
    return false;
}

// The time with one digit after ".", whatever the locale.
std::string OneDecimal(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
    if (ec != std::errc()) return {};
    return std::string(buf, end);
}

std::optional<std::string> DelayTimeLabel(const SharedState& state, const PendingMessage& message) {
    // Before any get named a unit the time is in milliseconds, the console's own unit.
    const std::string_view asked = state.Context.DelayUnit.empty() ? "ms" : std::string_view(state.Context.DelayUnit);
    for (const DelayUnitRow& unit : kDelayUnits) {
        if (asked != unit.Unit) continue;
        const float ms = LinFromUnit(message.Float, 0.3f, 500.0f);
        return OneDecimal(static_cast<double>(ms) * unit.Factor) + std::string(unit.Suffix);
    }
    return std::nullopt;
}

// The sub-tests of an X32 output; each match replaces the label of the ones before.
std::optional<std::string> OutputLabel(const SharedState& state, int32_t value, const std::string& address) {
    std::optional<std::string> label;
    if ((ContainsNoCase(address, "/delay/on") || ContainsNoCase(address, "/invert")) && (value == 0 || value == 1)) {
        label = value == 1 ? "on" : "off";
    }
    for (const OutputRow& row : kOutputRows) {
        if (!ContainsNoCase(address, row.Holds)) continue;
        if (auto entry = Entry(state.Names.*row.Table, value)) label = entry;
    }
    return label;
}

std::optional<std::string> RowLabel(const SharedState& state, const PendingMessage& message, const LabelRow& row,
                                    int32_t value, const std::string& address) {
    const EnumNameTables& names = state.Names;
    switch (row.How) {
        case Label::Table:
            return Entry(names.*row.First, value);
        case Label::UnlessFxSource:
            // An FX slot's source has its own list, and no "/config/" source is a strip's input
            // (the solo and talkback sources, the solo source trim).
            if (StartsWith(address, "/fx/") || StartsWith(address, "/config/")) return std::nullopt;
            return Entry(names.*row.First, value);
        case Label::InsertPoint:
            if (state.MixerFamily == Family::X32) return Entry(names.*row.First, value);
            if (state.MixerFamily != Family::XAir) return std::nullopt;
            return Entry(names.*(StartsWith(address, "/lr") ? row.Second : row.Third), value);
        case Label::ByFamily:
            if (state.MixerFamily == Family::X32) return Entry(names.*row.First, value);
            if (state.MixerFamily == Family::XAir) return Entry(names.*row.Second, value);
            return std::nullopt;
        case Label::XAirOwn:
            return Entry(names.*(state.MixerFamily == Family::XAir ? row.Second : row.First), value);
        case Label::InputSource:
            return Entry(names.*InputSourceMember(state), value);
        case Label::FxType: {
            // The slot digit stands right after "/fx/"; an address without one has no slot.
            if (address.size() < 5 || address[4] < '1' || address[4] > '9') return std::nullopt;
            return Entry(SlotFxTypeNames(state, address[4] - '0'), value);
        }
        case Label::WithOrWithout:
            return Entry(names.*(HoldsAny(address, row.Alt) ? row.First : row.Second), value);
        case Label::Output:
            return OutputLabel(state, value, address);
        case Label::IqGroup:
            return FixedLabel(kIqGroupLabels, value);
        case Label::DelaySwitch:
            return FixedLabel(kDelaySwitchLabels, value);
        case Label::DelayTime:
            return DelayTimeLabel(state, message);
        case Label::SendTap: {
            // A bus's or main strip's sends tap at five positions, no GROUP.
            const bool fiveTaps = StartsWith(address, "/bus/") || StartsWith(address, "/main/");
            const NameTable& taps = names.*row.First;
            if (fiveTaps && value >= 0 && static_cast<size_t>(value) + 1 >= taps.size()) return std::nullopt;
            return Entry(taps, value);
        }
    }
    return std::nullopt;
}

}  // namespace

int32_t LookupEnumValue(SharedState& state, PendingMessage& message, const std::string& keyword,
                        const std::string& word) {
    ClearTypes(message);
    message.Int = 0;
    const Verb verb = message.Action;
    // The table's own choices are the values the parameter can have: the range of a step, and of
    // the answer a store keeps.
    const Selection selection = SelectTable(state, message, keyword);
    const size_t choices = selection.Words != nullptr   ? size_t{kFixedWordsTop + 1}
                           : selection.Table != nullptr ? selection.Table->size()
                                                        : 0;
    ExpectChoice(message, choices);

    if (verb == Verb::Toggle || verb == Verb::Increase || verb == Verb::Decrease) {
        // No table (or one without entries) gives none to step through, and is refused as a set
        // refuses a word it cannot find.
        StepWithinChoices(state, message, choices);
        if (choices == 0) return 0;
        PendStep(message, verb == Verb::Decrease ? StepKind::WrapDown : StepKind::WrapUp);
        message.MessageReady = true;
        return 0;
    }

    if (verb == Verb::Set) {
        int32_t position = selection.Empty() ? -1 : PositionOf(state, selection, word);
        if (selection.X32Table != nullptr) {
            // No family known: a word both families' lists put at the same place is taken; one
            // they put at different places (or only one has) cannot be, and the line says why.
            const int32_t x32 = TablePosition(state, *selection.X32Table, word);
            const int32_t xair = TablePosition(state, *selection.XAirTable, word);
            if (x32 >= 0 && x32 == xair) {
                position = x32;
            } else if (x32 >= 0 || xair >= 0) {
                RefuseValue(state, message,
                            "Error: " + QuotedWord(word) +
                                " is another choice on an X32 than on an X-Air: name the console first"
                                " (set mixer X32, set mixer XR18, ...)");
                return -1;
            }
        }
        if (position < 0) {
            // Also a keyword that selects no table here: an integer nothing looked up never goes out.
            RefuseValue(state, message);
            return -1;
        }
        message.Types = "i";
        message.MessageReady = true;
        return position;
    }

    // Get, store, change: the message stays a query of the address.
    return 0;
}

bool EnumWordKnown(const SharedState& state, const PendingMessage& message, const std::string& keyword,
                   const std::string& word) {
    const Selection selection = SelectTable(state, message, keyword);
    return !selection.Empty() && PositionOf(state, selection, word) >= 0;
}

void SetEnumValue(SharedState& state, PendingMessage& message, const std::string& keyword, const std::string& word,
                  const std::string& address) {
    message.Address = address;
    if (message.Action != Verb::Get) message.Int = LookupEnumValue(state, message, keyword, word);
}

std::string FormatEnumValue(const SharedState& state, const PendingMessage& message, int32_t value,
                            const std::string& address) {
    std::string label;
    for (const LabelRow& row : kLabelRows) {
        if (!HoldsAny(address, row.AnyOf)) continue;
        if (!row.AlsoHolds.empty() && !ContainsNoCase(address, row.AlsoHolds)) continue;
        if (!row.Unless.empty() && ContainsNoCase(address, row.Unless)) continue;
        if (row.Choices > 0 && value >= row.Choices) continue;
        if (auto text = RowLabel(state, message, row, value, address)) label = std::move(*text);
    }
    return label;
}

}  // namespace qn
