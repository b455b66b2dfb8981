/*
 * Reads one word such as "500ms", "-3dB", "2k5" or "L50" as a number in the unit the caller wants.
 * ReadUnitValue tries a plain number first, then, for pan only, the side words and the L/R forms.
 * After that it splits the leading number from its suffix. Converted checks the suffix's measure
 * against the unit's row in kUnits and scales the number by the suffix factor over the unit base.
 * UnitName reads the same unit table.
 */
#include "helpers/unit_values.h"

#include <array>
#include <optional>
#include <string>

#include "helpers/conversions.h"
#include "helpers/words.h"

namespace qn {

namespace {

// What a unit measures; a number converts only within one.
enum class Measure : uint8_t { Level, Frequency, Time, Share };

struct Suffix {
    std::string_view Text;  // lower case
    Measure Of;
    double Factor;  // to the measure's base: dB, Hz, ms, %
    bool Plain;     // one of the unit words a plain number has always carried
};

// Matched whole against the lower-cased rest of the word, so "KHz" finds "khz" but "kilohertz"
// finds nothing.
constexpr std::array<Suffix, 16> kSuffixes{{
    {"db", Measure::Level, 1.0, true},
    {"hz", Measure::Frequency, 1.0, true},
    {"khz", Measure::Frequency, 1000.0, false},
    {"k", Measure::Frequency, 1000.0, false},
    {"ms", Measure::Time, 1.0, true},
    {"msec", Measure::Time, 1.0, false},
    {"millisecond", Measure::Time, 1.0, true},
    {"milliseconds", Measure::Time, 1.0, true},
    {"s", Measure::Time, 1000.0, false},
    {"sec", Measure::Time, 1000.0, true},
    {"secs", Measure::Time, 1000.0, false},
    {"second", Measure::Time, 1000.0, true},
    {"seconds", Measure::Time, 1000.0, true},
    {"%", Measure::Share, 1.0, true},
    {"percent", Measure::Share, 1.0, false},
    {"pct", Measure::Share, 1.0, false},
}};

struct UnitRow {
    Unit Of;
    Measure Measures;
    double Base;  // how many of the measure's base one of the unit is
    std::string_view Name;
};

// Pan has no name, so UnitName gives an empty view for it; it measures Share, so "50%" read as pan
// gives 50.
constexpr std::array<UnitRow, 6> kUnits{{
    {Unit::Db, Measure::Level, 1.0, "dB"},
    {Unit::Hz, Measure::Frequency, 1.0, "Hz"},
    {Unit::Ms, Measure::Time, 1.0, "ms"},
    {Unit::Seconds, Measure::Time, 1000.0, "s"},
    {Unit::Percent, Measure::Share, 1.0, "%"},
    {Unit::Pan, Measure::Share, 1.0, {}},
}};

struct PanWord {
    std::string_view Word;
    double Value;
};
constexpr std::array<PanWord, 5> kPanWords{{
    {"left", -100.0},
    {"center", 0.0},
    {"centre", 0.0},
    {"middle", 0.0},
    {"right", 100.0},
}};

const Suffix* FindSuffix(std::string_view text) {
    const std::string lower = ToLowerAscii(text);
    for (const Suffix& suffix : kSuffixes) {
        if (suffix.Text == lower) return &suffix;
    }
    return nullptr;
}

const UnitRow* FindUnit(Unit unit) {
    for (const UnitRow& row : kUnits) {
        if (row.Of == unit) return &row;
    }
    return nullptr;
}

// Where the number at the front of a word ends: sign, digits and one decimal point.
size_t NumberEnd(std::string_view word) {
    size_t i = 0;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
    bool point = false;
    while (i < word.size() && ((word[i] >= '0' && word[i] <= '9') || (word[i] == '.' && !point))) {
        point = point || word[i] == '.';
        ++i;
    }
    return i;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// L50 and R50: a pan position by side.
std::optional<double> PanSide(std::string_view word) {
    // A bare "l" or "r" is too short. A negative amount is refused, so "L-5" never reads as a
    // right-hand position.
    if (word.size() < 2) return std::nullopt;
    const char side = LowerAscii(word.front());
    if (side != 'l' && side != 'r') return std::nullopt;
    const std::optional<double> amount = ParseNumber(word.substr(1));
    if (!amount || *amount < 0.0) return std::nullopt;
    return side == 'l' ? -*amount : *amount;
}

UnitValue Converted(double number, const Suffix& suffix, Unit unit) {
    // With Unit::Any no scaling happens: "2sec" gives 2, and "2s" (not Plain) is WrongUnit.
    if (unit == Unit::Any) {
        // The unit words a plain number always carried are taken as they stand.
        if (suffix.Plain) return {UnitRead::Number, number};
        return {UnitRead::WrongUnit, 0.0};
    }
    const UnitRow* row = FindUnit(unit);
    // "2s" read as Unit::Ms gives 2 * 1000 / 1 = 2000, and "500ms" read as Unit::Seconds gives 500
    // * 1 / 1000 = 0.5. "3dB" read as Unit::Hz is WrongUnit, because the measures differ.
    if (row == nullptr || row->Measures != suffix.Of) return {UnitRead::WrongUnit, 0.0};
    return {UnitRead::Number, number * suffix.Factor / row->Base};
}

}  // namespace

std::string_view UnitName(Unit unit) {
    const UnitRow* row = FindUnit(unit);
    return row == nullptr ? std::string_view() : row->Name;
}

UnitValue ReadUnitValue(std::string_view word, Unit unit) {
    // An empty word gives the default UnitValue, the same as an unreadable word does below.
    if (word.empty()) return {};
    if (const std::optional<double> plain = ParseNumber(word)) return {UnitRead::Number, *plain};
    if (unit == Unit::Pan) {
        const std::string lower = ToLowerAscii(word);
        for (const PanWord& pan : kPanWords) {
            if (pan.Word == lower) return {UnitRead::Number, pan.Value};
        }
        if (const std::optional<double> side = PanSide(word)) return {UnitRead::Number, *side};
    }
    const size_t end = NumberEnd(word);
    const std::optional<double> number = ParseNumber(word.substr(0, end));
    if (!number) return {};
    const std::string_view rest = word.substr(end);
    // "2k5" is 2.5 kHz, as the console writes it.
    if (rest.size() > 1 && LowerAscii(rest.front()) == 'k' && AllDigits(rest.substr(1)) &&
        word.substr(0, end).find('.') == std::string_view::npos) {
        const std::optional<double> joined = ParseNumber(std::string(word.substr(0, end)) + "." + std::string(rest.substr(1)));
        // The "k" row is in kSuffixes, so this lookup cannot give nullptr.
        if (joined) return Converted(*joined, *FindSuffix("k"), unit);
    }
    const Suffix* suffix = FindSuffix(rest);
    if (suffix == nullptr) return {};
    return Converted(*number, *suffix, unit);
}

}  // namespace qn
