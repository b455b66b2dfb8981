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
    in_addr parsed{};
    const bool valid = ::inet_pton(AF_INET, address.c_str(), &parsed) == 1;
    // A connect to the console the link already talks to keeps its socket: the console goes on
    // hearing from the same client port, and no socket is made and bound again.
    if (socket_ >= 0 && peerValid_ && valid && parsed.s_addr == peerAddress_ && port == peerPort_) return;
    Disconnect();
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    socketError_ = socket_ < 0 ? std::strerror(errno) : "";
    if (socket_ < 0) return;
    int on = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // Bind to any local port so answers to our queries reach this socket.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = 0;
    ::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    peerValid_ = valid;
    peerAddress_ = parsed.s_addr;
    peerPort_ = port;
}

sockaddr_in UdpLink::PeerSocketAddress() const {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = peerAddress_;
    to.sin_port = htons(peerPort_);
    return to;
}

SendResult UdpLink::Send(const std::string& bytes) {
    if (socket_ < 0 || !peerValid_) return {SendStatus::NotAimed, {}};
    if (bytes.size() > MaxDatagramBytes) return {SendStatus::Failed, std::strerror(EMSGSIZE)};
    sockaddr_in to = PeerSocketAddress();
    ssize_t n;
    do {
        n = ::sendto(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof to);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return {SendStatus::Failed, std::strerror(errno)};
    return {};
}

void UdpLink::SendMany(std::span<const std::string> datagrams, std::vector<SendResult>& results) {
    results.assign(datagrams.size(), SendResult{});
    if (socket_ < 0 || !peerValid_) {
        for (SendResult& result : results) result.Status = SendStatus::NotAimed;
        return;
    }
    constexpr size_t kPerCall = 64;
    sockaddr_in to = PeerSocketAddress();
    mmsghdr headers[kPerCall];
    iovec parts[kPerCall];
    size_t at = 0;
    while (at < datagrams.size()) {
        // A datagram too long for UDP fails on its own, as with Send; the others still go.
        if (datagrams[at].size() > MaxDatagramBytes) {
            results[at++] = {SendStatus::Failed, std::strerror(EMSGSIZE)};
            continue;
        }
        unsigned count = 0;
        for (; count < kPerCall && at + count < datagrams.size() && datagrams[at + count].size() <= MaxDatagramBytes;
             ++count) {
            const std::string& bytes = datagrams[at + count];
            parts[count].iov_base = const_cast<char*>(bytes.data());
            parts[count].iov_len = bytes.size();
            headers[count] = mmsghdr{};
            headers[count].msg_hdr.msg_name = &to;
            headers[count].msg_hdr.msg_namelen = sizeof to;
            headers[count].msg_hdr.msg_iov = &parts[count];
            headers[count].msg_hdr.msg_iovlen = 1;
        }
        const int sent = ::sendmmsg(socket_, headers, count, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // The call stops at the first datagram the socket refuses and says why only when that one
        // comes first, so a refusal is always the datagram at 'at'; the rest are tried again.
        if (sent <= 0) {
            results[at++] = {SendStatus::Failed, std::strerror(sent < 0 ? errno : EIO)};
            continue;
        }
        at += static_cast<size_t>(sent);
    }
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
    if (waiter_) {
        if (!waiter_(socket_, timeoutMs)) return false;
        return ReadOne(socket_, MSG_DONTWAIT, out);
    }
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
