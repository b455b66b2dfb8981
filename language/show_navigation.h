#pragma once
// Show navigation (go), save and update, and the console's position in its show.
#include <cstdint>
#include <optional>
#include <string>

#include "helpers/sentence.h"
#include "state/shared_state.h"

namespace qn {

// 'go scene next', 'save scene 3 name Act One', 'update scene 1-3 tidbit fix.tid'.
void GoCommand(SharedState& state, const ParsedSentence& sentence);
void SaveCommand(SharedState& state, const ParsedSentence& sentence);
void UpdateCommand(SharedState& state, const ParsedSentence& sentence);

// For the snapshot kind "sna" the number at "/-snap/index", for every other kind the number at
// "/-show/prepos/current"; nothing when the console does not answer (the no-answer line is added).
std::optional<int32_t> CurrentShowPosition(SharedState& state, const std::string& kind);

}  // namespace qn
