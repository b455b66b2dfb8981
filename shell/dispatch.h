#pragma once
// One command line: OSC text to the engine, anything else to the English verbs.
#include <string>

#include "shell/shell_state.h"

namespace qn {

void DispatchLine(ShellState& shell, const std::string& line);

}  // namespace qn
