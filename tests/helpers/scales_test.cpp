#include "helpers/scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace qn {
namespace {

uint32_t Bits(float v) {
    uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

struct FloatCase {
    float in;
    uint32_t expectedBits;
};

TEST(ScalesDbToFader, SegmentBoundsAndInnerPoints) {
    const FloatCase cases[] = {
        {-100.0f, 0x00000000},
        {-90.0f, 0x00000000},  // at or below -90: 0
        {-75.0f, 0x3d000000},
        {-60.0f, 0x3d800000},  // first segment, its top
        {-59.5f, 0x3d866666},
        {-45.0f, 0x3e200000},
        {-30.0f, 0x3e800000},  // second segment
        {-29.5f, 0x3e833333},
        {-20.0f, 0x3ec00000},
        {-10.0f, 0x3f000000},  // third segment
        {-9.5f, 0x3f033333},
        {-3.0f, 0x3f2ccccd},
        {0.0f, 0x3f400000},
        {0.1f, 0x3f40a3d7},
        {5.0f, 0x3f600000},
        {10.0f, 0x3f800000},  // fourth segment
        {10.5f, 0x41280000},
        {12.0f, 0x41400000},  // above +10: unchanged
        // Computed as ((d + 90) / 3000) x 6.25; the shortened (d + 90) / 480 would give 0x3a888889.
        {-89.5f, 0x3a888888},
        // A fused multiply-add would round once and give 0x3dcccccd.
        {-54.0f, 0x3dcccccc},
    };
    for (const FloatCase& c : cases) EXPECT_EQ(Bits(DbToFader(c.in)), c.expectedBits) << c.in;
}

TEST(ScalesFaderToDb, SegmentBoundsAndInnerPoints) {
    const FloatCase cases[] = {
        {0.0f, 0xc2b40000},
        {0.01f, 0xc2aa6666},
        {0.03f, 0xc2973333},
        {0.0625f, 0xc2700000},
        {0.07f, 0xc26b3333},
        {0.1f, 0xc2580000},
        {0.2f, 0xc2180000},
        {0.25f, 0xc1f00000},
        {0.3f, 0xc1d00000},
        {0.4f, 0xc1900000},
        {0.5f, 0xc1200000},
        {0.6f, 0xc0bffffe},
        {0.75f, 0x00000000},
        {0.9f, 0x40bffffc},
        {1.0f, 0x41200000},
        {1.5f, 0x3fc00000},
        {-0.2f, 0xbe4ccccd},  // outside 0..1: unchanged
        // Computed as (f - 0.5) x 200 / 5 - 10; the shortened (f - 0.5) x 40 - 10 would give exactly 2.
        {0.8f, 0x40000004},
    };
    for (const FloatCase& c : cases) EXPECT_EQ(Bits(FaderToDb(c.in)), c.expectedBits) << c.in;
}

TEST(ScalesFaderLaw, ReadableValues) {
    EXPECT_EQ(DbToFader(-10.0f), 0.5f);
    EXPECT_EQ(DbToFader(0.0f), 0.75f);
    EXPECT_EQ(DbToFader(-60.0f), 0.0625f);
    EXPECT_EQ(FaderToDb(0.75f), 0.0f);
    EXPECT_EQ(FaderToDb(0.1f), -54.0f);
    EXPECT_EQ(FaderToDb(0.0f), -90.0f);
}

TEST(ScalesLinear, BothDirections) {
    EXPECT_EQ(Bits(LinFromUnit(0.3f, -18.0f, 18.0f)), 0xc0e66666u);
    EXPECT_EQ(Bits(LinFromUnit(0.1f, 0.3f, 500.0f)), 0x4249147bu);
    EXPECT_EQ(Bits(LinFromUnit(0.2f, -18.0f, 18.0f)), 0xc12cccccu);  // fused multiply-add: 0xc12ccccd
    EXPECT_EQ(LinFromUnit(0.0f, 20.0f, 20000.0f), 20.0f);
    EXPECT_EQ(LinFromUnit(1.0f, 20.0f, 20000.0f), 20000.0f);
    // A value below the low end counts its distance from it.
    EXPECT_EQ(LinToUnit(-5.0f, 0.0f, 10.0f), 0.5f);
    EXPECT_EQ(LinToUnit(5.0f, 0.0f, 10.0f), 0.5f);
    EXPECT_EQ(Bits(LinToUnit(3.3f, -18.0f, 18.0f)), 0x3f177777u);
    EXPECT_EQ(Bits(LinToUnit(0.7f, 0.3f, 500.0f)), 0x3a51d751u);
    EXPECT_TRUE(std::isinf(LinToUnit(1.0f, 5.0f, 5.0f)));
}

TEST(ScalesLogarithmic, BothDirections) {
    EXPECT_EQ(Bits(LogFromUnit(0.5f, 20.0f, 20000.0f)), 0x441e1d27u);  // about 632.46
    EXPECT_EQ(LogToUnit(LogFromUnit(0.5f, 20.0f, 20000.0f), 20.0f, 20000.0f), 0.5f);
    EXPECT_EQ(LogFromUnit(0.0f, 20.0f, 20000.0f), 20.0f);
    EXPECT_EQ(LogFromUnit(1.0f, 20.0f, 20000.0f), 20000.0f);
    EXPECT_EQ(Bits(LogFromUnit(0.25f, 1.0f, 1000.0f)), 0x40b3f300u);
    EXPECT_EQ(Bits(LogFromUnit(0.3f, 0.3f, 500.0f)), 0x4031c4dau);
    EXPECT_EQ(Bits(LogToUnit(10.0f, 20.0f, 20000.0f)), 0x3dcd80ceu);  // below lo: absolute value
    EXPECT_TRUE(std::isnan(LogFromUnit(0.5f, -20.0f, 20000.0f)));
}

}  // namespace
}  // namespace qn
