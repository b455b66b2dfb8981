#include "support/fake_mixer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include <gtest/gtest.h>

#include "osc/packet.h"

namespace qn::test {

namespace {

const std::string kSyncAddress = "/fake-mixer/sync";

}  // namespace

void ExpectDatagrams(const std::vector<std::string>& sent, const std::vector<std::string>& expected,
                     const std::string& label) {
    std::string sentText;
    for (const auto& d : sent) sentText += "\n  " + OscText(d);
    // ASSERT_EQ leaves the function on a count mismatch, so the loop below only compares lists of
    // equal length; comparing hex strings shows the differing bytes.
    ASSERT_EQ(sent.size(), expected.size()) << label << sentText;
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(Hex(sent[i]), Hex(expected[i])) << label << " datagram " << i << ": " << OscText(sent[i]);
}

FakeMixer::FakeMixer() {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) throw std::runtime_error("fake mixer: no socket");
    // Fades and waves send hundreds of datagrams with no time between them: room for all of them.
    int bufferBytes = 8 * 1024 * 1024;
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes);
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUFFORCE, &bufferBytes, sizeof bufferBytes);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    local.sin_port = 0;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
        throw std::runtime_error("fake mixer: bind failed");
    socklen_t len = sizeof local;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &len);
    port_ = ntohs(local.sin_port);
    // This socket sends the sync markers and is also the "other port" that answers can come from.
    syncSocket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    thread_ = std::thread([this] { Serve(); });
}

FakeMixer::~FakeMixer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(socket_);
    ::close(syncSocket_);
}

void FakeMixer::Serve() {
    char buffer[65536];
    while (!stop_) {
        pollfd p{socket_, POLLIN, 0};
        // The 20 ms timeout lets the loop see stop_ soon after the destructor sets it.
        if (::poll(&p, 1, 20) <= 0) continue;
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        ssize_t n = ::recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n < 0) continue;
        std::string bytes(buffer, static_cast<size_t>(n));
        // A sync datagram is neither recorded nor answered. Its marker is read from its last four
        // bytes, the low 32 bits of the ",h" value.
        if (bytes.compare(0, kSyncAddress.size() + 1, kSyncAddress + std::string(1, '\0')) == 0 && bytes.size() >= 4) {
            std::lock_guard lock(mutex_);
            const size_t at = bytes.size() - 4;
            syncSeen_ = (uint64_t(uint8_t(bytes[at])) << 24) | (uint64_t(uint8_t(bytes[at + 1])) << 16) |
                        (uint64_t(uint8_t(bytes[at + 2])) << 8) | uint64_t(uint8_t(bytes[at + 3]));
            synced_.notify_all();
            continue;
        }
        {
            std::lock_guard lock(mutex_);
            received_.push_back(bytes);
        }
        // Called outside mutex_, because AnswerTable locks its own mutex.
        const std::vector<std::string> answers = AnswersTo(bytes);
        if (answers.empty()) continue;
        // The delay blocks this thread, so datagrams arriving meanwhile wait in the socket buffer.
        if (const int delay = AnswerDelayMs(); delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        const int out = AnswersFromAnotherPort() ? syncSocket_ : socket_;
        for (const std::string& answer : answers)
            ::sendto(out, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    }
}

std::vector<std::string> FakeMixer::Received(size_t) {
    std::unique_lock lock(mutex_);
    const uint64_t marker = ++syncSent_;
    const std::string bytes = Encode(OscMessage{kSyncAddress, ",h", {static_cast<int64_t>(marker)}});
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port_);
    ::sendto(syncSocket_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    // wait_for releases the lock so that Serve can record and signal. After 10 seconds without the
    // marker, the list is returned as it stands.
    synced_.wait_for(lock, std::chrono::seconds(10), [&] { return syncSeen_ >= marker; });
    return received_;
}

void FakeMixer::ClearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

std::vector<std::string> SentAfterConnecting(FakeMixer& mixer) {
    std::vector<std::string> sent;
    for (auto& d : mixer.Received())
        if (d != OscQuery("/info")) sent.push_back(d);
    return sent;
}

}  // namespace qn::test
