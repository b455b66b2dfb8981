#include "helpers/unit_values.h"

#include <gtest/gtest.h>

namespace qn {
namespace {

// A value word on a parameter's unit: the number in that unit, a unit that does not fit, or no number.
TEST(UnitValues, NumbersWithTheirUnits) {
    struct Case {
        const char* word;
        Unit unit;
        UnitRead read;
        double value = 0.0;
    };
    const Case cases[] = {
        {"-10", Unit::Db, UnitRead::Number, -10},
        {"-10db", Unit::Db, UnitRead::Number, -10},
        {"0dB", Unit::Db, UnitRead::Number, 0},
        {"1k", Unit::Hz, UnitRead::Number, 1000},
        {"1.5khz", Unit::Hz, UnitRead::Number, 1500},
        {"2k5", Unit::Hz, UnitRead::Number, 2500},
        {"1000hz", Unit::Hz, UnitRead::Number, 1000},
        {"10ms", Unit::Ms, UnitRead::Number, 10},
        {"1s", Unit::Ms, UnitRead::Number, 1000},
        {"1second", Unit::Ms, UnitRead::Number, 1000},
        {"2seconds", Unit::Ms, UnitRead::Number, 2000},
        {"0.2s", Unit::Ms, UnitRead::Number, 200},
        {"2s", Unit::Seconds, UnitRead::Number, 2},
        {"500ms", Unit::Seconds, UnitRead::Number, 0.5},
        {"50%", Unit::Percent, UnitRead::Number, 50},
        {"1e3", Unit::Hz, UnitRead::Number, 1000},
        // Pan: the sides and the middle as words, a side with its amount.
        {"left", Unit::Pan, UnitRead::Number, -100},
        {"center", Unit::Pan, UnitRead::Number, 0},
        {"Centre", Unit::Pan, UnitRead::Number, 0},
        {"right", Unit::Pan, UnitRead::Number, 100},
        {"L50", Unit::Pan, UnitRead::Number, -50},
        {"r30", Unit::Pan, UnitRead::Number, 30},
        {"30%", Unit::Pan, UnitRead::Number, 30},
        // A unit of another measure does not fit.
        {"1khz", Unit::Db, UnitRead::WrongUnit},
        {"-10db", Unit::Hz, UnitRead::WrongUnit},
        {"10ms", Unit::Hz, UnitRead::WrongUnit},
        {"10db", Unit::Pan, UnitRead::WrongUnit},
        // Without a unit of its own a parameter takes the plain unit words after a number (db, ms),
        // as they stand, and no scaled ones.
        {"10db", Unit::Any, UnitRead::Number, 10},
        {"10ms", Unit::Any, UnitRead::Number, 10},
        {"1k", Unit::Any, UnitRead::WrongUnit},
        {"1s", Unit::Any, UnitRead::WrongUnit},
        // No number at all.
        {"", Unit::Db, UnitRead::NotANumber},
        {"abc", Unit::Db, UnitRead::NotANumber},
        {"-oo", Unit::Db, UnitRead::NotANumber},
        {"10parsecs", Unit::Ms, UnitRead::NotANumber},
        {"left", Unit::Db, UnitRead::NotANumber},
        {"L", Unit::Pan, UnitRead::NotANumber},
    };
    for (const Case& c : cases) {
        const UnitValue v = ReadUnitValue(c.word, c.unit);
        EXPECT_EQ(v.Read, c.read) << c.word;
        if (c.read == UnitRead::Number) {
            EXPECT_DOUBLE_EQ(v.Value, c.value) << c.word;
        }
    }
}

}  // namespace
}  // namespace qn
