#pragma once
// Aiming the link at a console (connect) or at the broadcast address (search), closing it, and
// choosing the console family from the port.
#include <string>

#include "state/shared_state.h"

namespace qn {

// True for a dotted IPv4 address ("192.168.0.100"), the only kind of address the link can aim at.
bool IsIPv4Address(const std::string& text);
// The line that reports an address that is not one: Error: "<text>" is not an IPv4 address
std::string NotIPv4Line(const std::string& text);
// "Error: Cannot open a UDP socket: <reason>": a connect or search that could make no socket.
std::string CannotOpenSocketLine(const std::string& reason);

void ConnectOrSearch(SharedState& state, const std::string& ip, std::string port, const std::string& mode);
// Aims the link at ip:port and asks for "/info". An address that is not IPv4 adds NotIPv4Line to
// OutputList and leaves the link as it was.
void ConnectMixer(SharedState& state, const std::string& ip, const std::string& port);
std::string SearchMixer(SharedState& state, const std::string& port);
void DisconnectMixer(SharedState& state);

}  // namespace qn
