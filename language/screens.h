#pragma once
// Screen pages of the console's display ('show chan eq') and the clear verb ('clear solo',
// 'clear store 4').
#include <string>

#include "helpers/sentence.h"
#include "state/shared_state.h"

namespace qn {

void ShowCommand(SharedState& state, const ParsedSentence& sentence);
void ClearCommand(SharedState& state, const ParsedSentence& sentence);

}  // namespace qn
