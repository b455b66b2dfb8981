#pragma once
// The parameters of every X32 effect as the console holds them at '/fx/<slot>/par/NN' (firmware 4):
// for each effect type (the common numbering of Fx1to4TypeNames, 0..60) its parameters from 01 on,
// each a float 0..1 on a linear or logarithmic scale between two bounds, or an int that picks one of
// a list of choices. The FX commands take their scale and bounds from here and refuse a parameter
// number past an effect's last; the reply texts show a value on the same scale.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qn {

enum class FxScale : uint8_t {
    Linear,       // float 0..1 = Lo + F * (Hi - Lo)
    Logarithmic,  // float 0..1 = Lo * (Hi / Lo) ^ F
    Choices,      // int 0..n-1: the n choices of ChoiceNames
};

struct FxEffectParameter {
    FxScale Scale = FxScale::Linear;
    float Lo = 0.0f;
    float Hi = 0.0f;
    std::string_view ChoiceNames;  // "OFF|ON": the console's choices in order (Choices only)
};

// The parameters of an effect type, parameter 01 first; empty for a number outside 0..60.
std::span<const FxEffectParameter> FxEffectParameters(int32_t type);
// Parameter NN of an effect type; nullptr when the effect has no such parameter.
const FxEffectParameter* FxEffectParameterOf(int32_t type, int32_t parameter);
// The number of choices of a Choices parameter (0 for a float).
size_t FxChoiceCount(const FxEffectParameter& parameter);
// Choice i of a Choices parameter as the console names it; empty outside its choices.
std::string_view FxChoiceName(const FxEffectParameter& parameter, int32_t i);

}  // namespace qn
