#pragma once
// Aiming the link at a console (connect) or at the broadcast address (search), closing it, and
// choosing the console family from the port.
#include <string>

#include "tables/shared_state.h"

namespace qn {

void ConnectOrSearch(SharedState& state, const std::string& ip, std::string port, const std::string& mode);
void ConnectMixer(SharedState& state, const std::string& ip, const std::string& port);
std::string SearchMixer(SharedState& state, const std::string& port);
void DisconnectMixer(SharedState& state);

}  // namespace qn
