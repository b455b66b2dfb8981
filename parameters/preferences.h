#pragma once
// Preferences and configuration of the two console families: one message per command.
#include <string>

#include "state/shared_state.h"

namespace qn {

void DoX32PrefsCommand(SharedState& state, PendingMessage& message, const std::string& sentence);
void DoXAirPrefsCommand(SharedState& state, PendingMessage& message, const std::string& sentence);
void DoConfigCommand(SharedState& state, PendingMessage& message, const std::string& sentence);

}  // namespace qn
