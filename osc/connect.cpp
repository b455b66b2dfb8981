#include "osc/connect.h"

#include <arpa/inet.h>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/engine.h"

namespace qn {

namespace {

// The port as the link uses it: the low 16 bits of the number.
uint16_t PortNumber(const std::string& port) { return static_cast<uint16_t>(StrictInt(port) & 0xFFFF); }

// Says why the connect made no socket, once for each command like the not-connected line, which
// it stands for: the commands after it send nothing, and the line that would ask for an address
// is not added to it (one was given). False when there is no socket.
bool SocketMade(SharedState& s) {
    if (s.Link.HasSocket()) return true;
    if (!s.NotConnectedShown) s.OutputList.push_back(CannotOpenSocketLine(s.Link.SocketError()));
    s.Outcomes.Record(Outcome::NotSent);
    s.NotConnectedShown = true;
    return false;
}

void SendInfoQuery(SharedState& s) {
    PendingMessage query;
    query.Address = "/info";
    SendOscMessage(s, query);
}

}  // namespace

bool IsIPv4Address(const std::string& text) {
    in_addr parsed{};
    return ::inet_pton(AF_INET, text.c_str(), &parsed) == 1;
}

std::string CannotOpenSocketLine(const std::string& reason) { return "Error: Cannot open a UDP socket: " + reason; }

std::string NotIPv4Line(const std::string& text) { return "Error: \"" + text + "\" is not an IPv4 address"; }

bool PortOutOfRange(const std::string& text) {
    const auto number = ParseInt(text);
    return number && (*number < 1 || *number > 65535);
}

std::string NotAPortLine(const std::string& text) { return "Error: Port " + text + " is not between 1 and 65535"; }

void ConnectOrSearch(SharedState& s, const std::string& ip, std::string port, LinkAim aim) {
    if (port.empty()) {
        if (s.MixerFamily == Family::X32)
            port = "10023";
        else if (s.MixerFamily == Family::XAir)
            port = "10024";
    }
    // A number outside the port range would otherwise wrap to another port (99999 to 34463).
    if (PortOutOfRange(port)) {
        Refuse(s, NotAPortLine(port));
        return;
    }
    if (port == "10024") s.MixerFamily = Family::XAir;
    if (port == "10023") s.MixerFamily = Family::X32;
    if (aim == LinkAim::Connect && !ip.empty()) {
        ConnectMixer(s, ip, port);
    } else {
        SearchMixer(s, port);
    }
}

void ConnectMixer(SharedState& s, const std::string& ip, const std::string& port) {
    if (!IsIPv4Address(ip)) {
        Refuse(s, NotIPv4Line(ip));
        return;
    }
    s.Link.Connect(ip, PortNumber(port));
    if (SocketMade(s)) SendInfoQuery(s);
}

std::string SearchMixer(SharedState& s, const std::string& port) {
    ClearReplyText(s);
    s.Link.Connect(s.Link.BroadcastAddress, PortNumber(port));
    if (!SocketMade(s)) return "";
    SendInfoQuery(s);
    if (s.Connected && s.Reply.Answered && StartsWith(s.Reply.Last.Address, "/info")) {
        // From now on the link talks to the console that answered, not to everyone.
        s.Link.SetPeerAddress(s.Reply.LastReplySender);
        return s.Link.PeerAddress();
    }
    return "";
}

void DisconnectMixer(SharedState& s) {
    s.Link.Disconnect();
    s.Connected = false;
    s.OutputList.push_back("Disconnected");
}

}  // namespace qn
