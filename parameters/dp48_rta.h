#pragma once
// DP48 personal mixer settings and the real-time analyser.
#include <string>

#include "state/shared_state.h"

namespace qn {

// Real-time analyser: it has no parameters of its own, so it leaves the pending message as the
// object stage handed it over and nothing is sent.
void DoRtaCommand(SharedState& state, PendingMessage& message, const std::string& sentence);
// DP48 personal mixer settings.
void DoDp48Command(SharedState& state, PendingMessage& message, const std::string& sentence);

}  // namespace qn
