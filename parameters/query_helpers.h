#pragma once
// Questions asked of the mixer in the middle of building another message, with the output hidden.
#include <cstdint>
#include <string>

#include "tables/shared_state.h"

namespace qn {

// The headamp index that feeds an input channel; -1 when none does (or the query went unanswered).
int32_t QueryHeadampIndex(SharedState& state, int32_t channel);
// The FX type number read back for "/fx/" + slot + "/type"; the caller's message is left untouched.
int32_t QueryFxType(SharedState& state, const std::string& slot);

}  // namespace qn
