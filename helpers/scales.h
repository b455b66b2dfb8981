#pragma once
// The console's value scales: the fader law, linear and logarithmic ranges against 0..1.
// Computed in float in the order the formulas are written (no FMA contraction: see CMakeLists).
namespace qn {

float DbToFader(float d);
float FaderToDb(float f);
float LinFromUnit(float f, float lo, float hi);
float LinToUnit(float v, float lo, float hi);
float LogFromUnit(float f, float lo, float hi);
float LogToUnit(float v, float lo, float hi);

}  // namespace qn
