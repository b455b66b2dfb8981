/*
 * Checks the single-bit helpers on int64_t, where bit numbers wrap at 64, and the parsing of
 * binary digit strings into int32_t, where a failed parse leaves 0.
 */
#include "helpers/bits.h"

#include <gtest/gtest.h>

#include <string>

namespace qn {
namespace {

TEST(BitsSingleBits, TestSetClearModulo64) {
    int64_t v = 0b1010;
    EXPECT_TRUE(BitTest(v, 1));
    EXPECT_FALSE(BitTest(v, 0));
    EXPECT_TRUE(BitTest(v, 65));  // bit numbers wrap at 64
    BitSet(v, 0);
    EXPECT_EQ(v, 0b1011);
    BitClear(v, 3);
    EXPECT_EQ(v, 0b0011);
    // 66 wraps to bit 2, so 0b0011 becomes 0b0111.
    BitSet(v, 66);
    EXPECT_EQ(v, 0b0111);
    BitClear(v, 64 + 1);
    EXPECT_EQ(v, 0b0101);

    // Bit 63 is the sign bit, so setting it alone gives INT64_MIN.
    int64_t top = 0;
    BitSet(top, 63);
    EXPECT_EQ(top, INT64_MIN);
    EXPECT_TRUE(BitTest(top, 63));
    BitClear(top, 63);
    EXPECT_EQ(top, 0);
    // -1 has every bit set, so bit 200, which wraps to 8, tests true.
    EXPECT_TRUE(BitTest(-1, 200));
}

TEST(BitsBitString, MostSignificantDigitFirst) {
    struct Case {
        std::string text;
        bool ok;
        int32_t value;
    };
    // A 1 followed by 31 zeros sets bit 31, the sign bit, giving INT32_MIN, and 32 ones give -1.
    // Every failing text leaves 0.
    const Case cases[] = {
        {"101", true, 5},
        {"1", true, 1},
        {"0", true, 0},
        {"0001", true, 1},
        {"1000", true, 8},
        {"11111111", true, 255},
        {std::string("1") + std::string(31, '0'), true, INT32_MIN},
        {std::string(32, '1'), true, -1},
        {"1" + std::string(32, '0') + "11", true, 3},  // only the last 32 digits count
        {"", false, 0},
        {"102", false, 0},
        {"1 0", false, 0},
        {"-1", false, 0},
    };
    for (const Case& c : cases) {
        // Starting from 1234 shows that value is written on every call, including a failing one.
        int32_t value = 1234;
        EXPECT_EQ(BitStringToInt(c.text, value), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
}

}  // namespace
}  // namespace qn
