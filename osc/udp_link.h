#pragma once
// The UDP link over POSIX sockets.
#include <netinet/in.h>

#include <functional>

#include "helpers/mixer_link.h"

namespace qn {

class UdpLink final : public MixerLink {
public:
    UdpLink() = default;
    ~UdpLink() override;
    UdpLink(const UdpLink&) = delete;
    UdpLink& operator=(const UdpLink&) = delete;

    void Connect(const std::string& address, uint16_t port) override;
    SendResult Send(const std::string& bytes) override;
    // One sendmmsg call for up to 64 datagrams at a time.
    void SendMany(std::span<const std::string> datagrams, std::vector<SendResult>& results) override;
    bool Receive(int timeoutMs, Datagram& out) override;
    void SetPeerAddress(const std::string& address) override;
    void Disconnect() override;
    std::string PeerAddress() const override;
    uint16_t PeerPort() const override { return socket_ >= 0 && peerValid_ ? peerPort_ : 0; }
    bool HasSocket() const override { return socket_ >= 0; }
    std::string SocketError() const override { return socketError_; }
    // Waits at most timeoutMs until fd is readable (true) or the time ran out (false).
    using Waiter = std::function<bool(int fd, int timeoutMs)>;
    // The wait for an answer goes through waiter (the program's stop-signal wait, which ends it at
    // once on a stop signal); without one it polls the socket alone.
    void SetWaiter(Waiter waiter) { waiter_ = std::move(waiter); }

private:
    sockaddr_in PeerSocketAddress() const;

    int socket_ = -1;
    std::string socketError_;
    Waiter waiter_;
    bool peerValid_ = false;
    uint32_t peerAddress_ = 0;  // network byte order
    uint16_t peerPort_ = 0;     // host byte order
};

}  // namespace qn
