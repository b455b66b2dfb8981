#pragma once
// The UDP link to the console: one object for the program's lifetime, at most one socket at a time,
// aimed at one address and port. It knows bytes and addresses, nothing of OSC.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qn {

struct Datagram {
    std::string Bytes;
    std::string SenderAddress;  // dotted IPv4
    uint16_t SenderPort = 0;
};

// What became of one datagram handed to the link.
enum class SendStatus {
    Sent,      // it left the socket
    NotAimed,  // no socket or no valid peer: nothing went out, and nothing is reported
    Failed,    // the socket refused it; Reason says why
};
struct SendResult {
    SendStatus Status = SendStatus::Sent;
    std::string Reason;
};

// The largest payload one UDP datagram over IPv4 can carry.
inline constexpr size_t MaxDatagramBytes = 65507;

class MixerLink {
public:
    virtual ~MixerLink() = default;
    // Closes the current socket if any, opens a new one (broadcast allowed) aimed at address:port.
    // A link that could not be aimed sends nothing; SocketError says why no socket was made.
    virtual void Connect(const std::string& address, uint16_t port) = 0;
    // Why the last Connect made no socket (the system's reason); empty when it made one.
    virtual std::string SocketError() const { return {}; }
    // One datagram to the current peer; nothing without a socket.
    virtual SendResult Send(const std::string& bytes) = 0;
    // Several datagrams to the current peer, in order, with one result each (results is refilled).
    // A link that can hands them to the socket in one call; this one sends them one by one.
    virtual void SendMany(std::span<const std::string> datagrams, std::vector<SendResult>& results) {
        results.clear();
        for (const std::string& bytes : datagrams) results.push_back(Send(bytes));
    }
    // Waits at most timeoutMs for one datagram on the current socket (0: only what already arrived).
    virtual bool Receive(int timeoutMs, Datagram& out) = 0;
    // Re-aims the current socket at another address on the same port (a console that answered a search).
    virtual void SetPeerAddress(const std::string& address) = 0;
    virtual void Disconnect() = 0;
    // The address the socket is aimed at, dotted; empty without a socket.
    virtual std::string PeerAddress() const = 0;
    // The port the socket is aimed at; 0 without a socket.
    virtual uint16_t PeerPort() const = 0;
    virtual bool HasSocket() const = 0;

    // Where a search sends its "/info" query. Tests aim it at a loopback receiver.
    std::string BroadcastAddress = "255.255.255.255";
    // How long the event pass after a query waits for its answer.
    int ReplyTimeoutMs = 100;
};

}  // namespace qn
