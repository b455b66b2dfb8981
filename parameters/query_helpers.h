#pragma once
// Questions asked of the mixer in the middle of building another message: look-ups and read-backs,
// whose answers no line shows.
#include <cstdint>
#include <string>

#include "state/shared_state.h"

namespace qn {

// The headamp index that feeds an input channel; -1 when none does (or a query went unanswered,
// which adds the no-answer line).
int32_t QueryHeadampIndex(SharedState& state, int32_t channel);

}  // namespace qn
