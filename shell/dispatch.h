#pragma once
// One command line: OSC text to the engine, anything else to the English verbs.
#include <string>

#include "state/shared_state.h"

namespace qn {

void DispatchLine(SharedState& state, const std::string& line);

}  // namespace qn
