#include "helpers/scales.h"

#include <cmath>

namespace qn {

// The fader law: four straight segments that meet at -60, -30 and -10 dB, from -90 dB at
// position 0 to +10 dB at position 1. The constants are the segment's dB span and position span.
float DbToFader(float d) {
    if (d <= -90.0f) return 0.0f;
    if (d <= -60.0f) return ((d + 90.0f) / 3000.0f) * 6.25f;
    if (d <= -30.0f) return ((d + 60.0f) / 300.0f) * 1.875f + 0.0625f;
    if (d <= -10.0f) return ((d + 30.0f) / 200.0f) * 2.5f + 0.25f;
    if (d <= 10.0f) return ((d + 10.0f) / 200.0f) * 5.0f + 0.5f;
    return d;  // above +10 dB: not a level of the law, handed back as it came
}

float FaderToDb(float f) {
    if (f == 0.0f) return -90.0f;
    if (f > 0.0f && f <= 0.0625f) return f * 3000.0f / 6.25f - 90.0f;
    if (f > 0.0625f && f <= 0.25f) return (f - 0.0625f) * 300.0f / 1.875f - 60.0f;
    if (f > 0.25f && f <= 0.5f) return (f - 0.25f) * 200.0f / 2.5f - 30.0f;
    if (f > 0.5f && f <= 1.0f) return (f - 0.5f) * 200.0f / 5.0f - 10.0f;
    return f;  // outside 0..1: handed back as it came
}

float LinFromUnit(float f, float lo, float hi) { return (hi - lo) * f + lo; }

float LinToUnit(float v, float lo, float hi) { return std::fabs(v - lo) / (hi - lo); }

float LogFromUnit(float f, float lo, float hi) {
    const float ratio = hi / lo;
    const double scaled = std::exp(std::log(static_cast<double>(ratio)) * static_cast<double>(f));
    return static_cast<float>(scaled * static_cast<double>(lo));
}

float LogToUnit(float v, float lo, float hi) {
    const float valueRatio = v / lo;
    const float rangeRatio = hi / lo;
    const double unit = std::log(static_cast<double>(valueRatio)) / std::log(static_cast<double>(rangeRatio));
    return static_cast<float>(std::fabs(unit));
}

}  // namespace qn
