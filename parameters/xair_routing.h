#pragma once
// Routing of the X-Air family: the sources and tap points of its outputs, the main and phones
// sources and the sources of channels, FX returns and the aux return.
#include <string>

#include "parameters/message_hand_on.h"
#include "state/shared_state.h"

namespace qn {

// Sends every message itself (or captures it, for the store verb), one per index of a range, and
// leaves no message ready for the object stage.
void DoXAirRouting(SharedState& state, PendingMessage& message, const MessageOwner& handOn,
                   const std::string& sentence);

}  // namespace qn
