#pragma once
// The console's position in its show, as the save verb reads it.
#include <cstdint>
#include <optional>
#include <string>

#include "state/shared_state.h"

namespace qn {

// For the snapshot kind "sna" the number at "/-snap/index", for every other kind the number at
// "/-show/prepos/current"; nothing when the console does not answer (the no-answer line is added).
std::optional<int32_t> CurrentShowPosition(SharedState& state, const std::string& kind);

}  // namespace qn
