#pragma once
// The effect-slot look-ups: the effect type loaded in a slot, read from the console, and that type
// kept for the labels of the answer to one of the slot's parameters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace qn {

// The FX type number read back for "/fx/" + slot + "/type", one of the slot's effects (0..60 for
// slots 1 to 4, 0..33 for 5 to 8); nothing when the console did not answer (the no-answer line is
// added) or answered a number outside the slot's list (the outside-range line).
std::optional<int32_t> QueryFxType(SharedState& state, const std::string& slot);

// For a text that starts with an FX parameter's address ("/fx/3/par/01", or an OSC line to one),
// reads the slot's effect type into CurrentFxType and CurrentFxSlot (-1 when the console does not
// answer), so that the answer can be shown in the effect's own units. Any other text sends and
// changes nothing.
void ReadFxTypeOfParameter(SharedState& state, std::string_view text);

// ReadFxTypeOfParameter for an OSC text line, only while real-world values are on: with them off the
// answer is shown as the console sends it and nothing is read first.
void ReadFxTypeForLine(SharedState& state, const std::string& line);

}  // namespace qn
