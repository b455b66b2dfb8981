#pragma once
// Tap tempo: the delay time of a delay effect, from taps or from a tempo in beats per minute.
#include <string>

#include "state/shared_state.h"

namespace qn {

// Tap tempo of an FX slot: slot word as typed, value word (may be empty).
void TapTempoCommand(SharedState& state, const std::string& slot, const std::string& value);

}  // namespace qn
