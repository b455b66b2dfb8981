#pragma once
// The launch verb: fires a cue, scene, snippet or snapshot by number, or runs a tidbit file.
#include <string>

#include "helpers/sentence.h"
#include "state/shared_state.h"

namespace qn {

// 'launch scene 3', 'launch tidbit fix.tid'.
void LaunchCommand(SharedState& state, const ParsedSentence& sentence);

// Runs the tidbit file of that name as 'launch tidbit' does (a name that starts with a double quote
// is the text between the first two); a name that holds a NUL byte is refused (NulByteLine).
void LaunchTidbitFile(SharedState& state, const std::string& name);

}  // namespace qn
