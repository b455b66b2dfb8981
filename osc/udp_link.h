#pragma once
// The UDP link over POSIX sockets.
#include <netinet/in.h>

#include "helpers/link.h"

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
    // A descriptor that becomes readable when the program is to stop (a signal descriptor): a wait
    // for an answer then ends at once, so that the pause after it notices the stop. -1: none.
    void SetStopDescriptor(int fd) { stopFd_ = fd; }

private:
    sockaddr_in PeerSocketAddress() const;

    int socket_ = -1;
    int stopFd_ = -1;
    bool peerValid_ = false;
    uint32_t peerAddress_ = 0;  // network byte order
    uint16_t peerPort_ = 0;     // host byte order
};

}  // namespace qn
