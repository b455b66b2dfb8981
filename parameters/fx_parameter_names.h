#pragma once
// The names of the X32 effects' parameters as the console shows them ("Pre Delay", "SemiTone 1",
// "Cabinet A"): by these an English FX command reaches every parameter of the loaded effect, beside
// the program's own parameter words.
#include <cstdint>
#include <string_view>

namespace qn {

// The name of parameter NN (from 1) of an effect type (0..60, the common numbering); empty when the
// effect has no such parameter.
std::string_view FxParameterName(int32_t type, int32_t parameter);

}  // namespace qn
