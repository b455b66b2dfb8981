#pragma once
// The card recorder (X-Live) and the USB recorder: their settings and status addresses, one message
// per command left ready for the object stage.
#include <string>

#include "state/shared_state.h"

namespace qn {

// The card recorder's settings, sessions and markers.
void DoXLiveCommand(SharedState& state, PendingMessage& message, const std::string& sentence);
// The USB recorder's settings.
void DoTapeCommand(SharedState& state, PendingMessage& message, const std::string& sentence);
// True when the console may have a card recorder; an X-Air has none: "Error: An XR18 has no card
// recorder" is said (a refusal) and the result is false.
bool HasCardRecorder(SharedState& state);

}  // namespace qn
