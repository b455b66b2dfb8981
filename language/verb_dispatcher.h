#pragma once
// The English verb dispatcher: normalises a sentence, sets ActionLetter and runs the verb's handler.
#include <string>

#include "tables/shared_state.h"

namespace qn {

void RunEnglishCommand(SharedState& state, const std::string& sentence);

}  // namespace qn
