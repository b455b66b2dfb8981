#pragma once
// Gain compensation ('reset 1 gate', 'reset 1 ifad', 'reset 1 fx 1-4'): a related parameter moved by
// the difference between a capture buffer and the console's current values.
#include <string>

#include "state/shared_state.h"

namespace qn {

// The buffer word names a buffer that holds lines; target and range as the reset verb's words 3 and 4.
void CompensateGain(SharedState& state, const std::string& buffer, const std::string& target, const std::string& range);

}  // namespace qn
