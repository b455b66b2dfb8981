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
// True for a whole number outside 1..65535, which the link cannot aim at (a text that is no number
// ends the command where the port is converted, "\"x\" is an invalid integer").
bool PortOutOfRange(const std::string& text);
// The line that refuses such a port: Error: Port <text> is not between 1 and 65535
std::string NotAPortLine(const std::string& text);
// "Error: Cannot open a UDP socket: <reason>": a connect or search that could make no socket.
std::string CannotOpenSocketLine(const std::string& reason);

// What ConnectOrSearch aims the link at: the console at the address given, or everyone on the
// broadcast address.
enum class LinkAim { Connect, Search };

// Chooses the family from the port (10023 X32, 10024 X-Air; an empty port is the known family's),
// then connects (LinkAim::Connect with an address) or searches (LinkAim::Search, or no address). A
// number outside 1..65535 is refused with NotAPortLine and the link is left as it was.
void ConnectOrSearch(SharedState& state, const std::string& ip, std::string port, LinkAim aim);
// Aims the link at ip:port and asks for "/info". An address that is not IPv4 adds NotIPv4Line to
// OutputList and leaves the link as it was.
void ConnectMixer(SharedState& state, const std::string& ip, const std::string& port);
std::string SearchMixer(SharedState& state, const std::string& port);
void DisconnectMixer(SharedState& state);

}  // namespace qn
