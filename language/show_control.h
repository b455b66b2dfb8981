#pragma once
// Scene text files of the show control verbs (the handlers themselves are in verb_handlers.h).
#include <cstdint>
#include <string>

#include "state/shared_state.h"

namespace qn {

// The scene template of the family, looked for in the current directory: "X32Cmd.scn" on X32,
// "XAirCmd.scn" on every other family.
std::string SceneTemplateName(const SharedState& state);
// Line 1 of an X32 scene file: '#2.7# "name" "note" %000000000 1'.
std::string SceneFileHeader(const SharedState& state, const std::string& name, const std::string& note);

// n - 1 as decimal text, the numbering of library positions on the wire. Computed without overflow
// at the bottom of the 32-bit range, so such a value fails the engine's integer conversion instead of
// wrapping round.
std::string DecimalMinusOne(int32_t n);

// Sets the pending message and sends it. With several type letters the value text holds the
// arguments, one word (or double-quoted string) per letter.
void SendShowMessage(SharedState& state, const std::string& address, const std::string& types,
                     const std::string& value);
void SendShowInt(SharedState& state, const std::string& address, int32_t value);

}  // namespace qn
