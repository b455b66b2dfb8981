#pragma once
// What the console in use has: the refusal lines for an index, an object or a parameter it lacks.
// A command that names what the console does not have sends nothing and says so on one line
// ("Error: An X32 has channels 1 to 32", "Error: An X32 bus has no gate"); the refusal is recorded,
// so a one-shot run ends with 2.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace qn {

// The console's name in refusal lines: the model of the mixer setting ("XR18", "M32"), else the
// family ("X32", "X-Air").
std::string ConsoleName(const SharedState& state);

// "Error: An <console> has <things> <first> to <last>".
void RefuseIndex(SharedState& state, std::string_view things, int32_t first, int32_t last);
// "Error: An <console> <what>" ("bus has no gate", "has no matrices").
void RefuseShape(SharedState& state, std::string_view what);

}  // namespace qn
