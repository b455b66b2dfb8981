#include "osc/udp_link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qn {

UdpLink::~UdpLink() { Disconnect(); }

void UdpLink::Connect(const std::string& address, uint16_t port) {
    Disconnect();
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return;
    int on = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // Bind to any local port so answers to our queries reach this socket.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = 0;
    ::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    in_addr parsed{};
    peerValid_ = ::inet_pton(AF_INET, address.c_str(), &parsed) == 1;
    peerAddress_ = parsed.s_addr;
    peerPort_ = port;
}

SendResult UdpLink::Send(const std::string& bytes) {
    if (socket_ < 0 || !peerValid_) return {SendStatus::NotAimed, {}};
    if (bytes.size() > MaxDatagramBytes) return {SendStatus::Failed, std::strerror(EMSGSIZE)};
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = peerAddress_;
    to.sin_port = htons(peerPort_);
    ssize_t n;
    do {
        n = ::sendto(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof to);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return {SendStatus::Failed, std::strerror(errno)};
    return {};
}

namespace {

bool ReadOne(int socket, int flags, Datagram& out) {
    char buffer[65536];
    sockaddr_in from{};
    socklen_t fromLen = sizeof from;
    ssize_t n;
    do {
        n = ::recvfrom(socket, buffer, sizeof buffer, flags, reinterpret_cast<sockaddr*>(&from), &fromLen);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return false;
    out.Bytes.assign(buffer, static_cast<size_t>(n));
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
    out.SenderAddress = text;
    out.SenderPort = ntohs(from.sin_port);
    return true;
}

}  // namespace

bool UdpLink::Receive(int timeoutMs, Datagram& out) {
    if (socket_ < 0) return false;
    // Only what already arrived: one non-blocking read, no poll.
    if (timeoutMs <= 0) return ReadOne(socket_, MSG_DONTWAIT, out);
    pollfd p{socket_, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0 || !(p.revents & POLLIN)) return false;
    return ReadOne(socket_, MSG_DONTWAIT, out);
}

void UdpLink::SetPeerAddress(const std::string& address) {
    in_addr parsed{};
    if (::inet_pton(AF_INET, address.c_str(), &parsed) == 1) {
        peerAddress_ = parsed.s_addr;
        peerValid_ = true;
    }
}

void UdpLink::Disconnect() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
    peerValid_ = false;
}

std::string UdpLink::PeerAddress() const {
    if (socket_ < 0 || !peerValid_) return "";
    in_addr a{};
    a.s_addr = peerAddress_;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

}  // namespace qn
