#pragma once
// Value words with their unit: "-10db", "1k", "1.5khz", "2k5", "1000hz", "10ms", "1s", "2seconds",
// "50%", read into the number on a parameter's own unit (dB, Hz, ms, s, %), kHz and seconds scaled;
// pan words (left, center, right, L50, R50). A unit that does not fit the parameter is told apart
// from a word that is no number at all.
#include <cstdint>
#include <string_view>

namespace qn {

// The unit a parameter's number is in. Any: a number with or without one of the unit words a plain
// number has always carried (db, hz, %, ms, sec, second(s), millisecond(s)), taken as it stands.
// Pan: -100 (left) .. 100 (right), also as a word.
enum class Unit : uint8_t { Any, Db, Hz, Ms, Seconds, Percent, Pan };

enum class UnitRead : uint8_t {
    Number,      // Value holds the number on the parameter's unit
    NotANumber,  // no number (or an empty word)
    WrongUnit,   // a number whose unit does not fit the parameter
};

struct UnitValue {
    UnitRead Read = UnitRead::NotANumber;
    double Value = 0.0;
};

UnitValue ReadUnitValue(std::string_view word, Unit unit);

// The unit as a line names it ("dB", "Hz", "ms", "s", "%"); empty for Any and Pan.
std::string_view UnitName(Unit unit);

}  // namespace qn
