#pragma once
// One bit of a bit-mask parameter changed from the console's current value.
#include <cstdint>
#include <optional>
#include <string>

#include "osc/answer_check.h"
#include "state/shared_state.h"

namespace qn {

// The answers a bit mask of `bits` bits can give: 0..2^bits-1 (every int for masks of 31 bits or more).
IntRange MaskRange(int32_t bits);

// Reads the current value of a bit-mask parameter of `bits` bits and returns it with one bit changed
// by action (Toggle/Increase/Decrease flip; Set with mode 0 clears, with mode 1 sets). The caller sends the value.
// Nothing when the console did not answer or answered a value outside the mask's bits (the
// no-answer or the outside-range line is added).
std::optional<int32_t> SetParameterBit(SharedState& state, const std::string& address, Verb action, uint8_t bit,
                                       int32_t mode, int32_t bits);

}  // namespace qn
