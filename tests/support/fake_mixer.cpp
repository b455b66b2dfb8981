#include "support/fake_mixer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <gtest/gtest.h>

#include "helpers/conversions.h"
#include "osc/engine.h"

namespace qn::test {

namespace {

std::string BigEndian(uint32_t v) {
    std::string out(4, '\0');
    out[0] = static_cast<char>(v >> 24);
    out[1] = static_cast<char>(v >> 16);
    out[2] = static_cast<char>(v >> 8);
    out[3] = static_cast<char>(v);
    return out;
}

// The address of a datagram, and whether it carries no arguments (a query).
bool QueryAddress(const std::string& bytes, std::string& address) {
    size_t end = bytes.find('\0');
    if (bytes.empty() || bytes[0] != '/' || end == std::string::npos) return false;
    address = bytes.substr(0, end);
    size_t at = (end / 4 + 1) * 4;
    if (at >= bytes.size()) return true;          // bare address
    return bytes.compare(at, 2, std::string(",\0", 2)) == 0;  // type tag ","
}

const std::string kSyncAddress = "/fake-mixer/sync";

}  // namespace

std::string OscString(const std::string& s) {
    std::string out = s;
    out.append(4 - s.size() % 4, '\0');
    return out;
}
std::string OscInt(const std::string& a, int32_t v) { return OscString(a) + OscString(",i") + BigEndian(static_cast<uint32_t>(v)); }
std::string OscFloat(const std::string& a, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return OscString(a) + OscString(",f") + BigEndian(bits);
}
std::string OscStr(const std::string& a, const std::string& v) { return OscString(a) + OscString(",s") + OscString(v); }
std::string OscQuery(const std::string& a) { return OscString(a) + OscString(","); }
std::string OscBareQuery(const std::string& a) { return OscString(a); }

std::string OscText(const std::string& datagram) {
    DecodedMessage m;
    if (!DecodeOscMessage(datagram, m)) return "<bad>";
    size_t end = datagram.find('\0');
    bool bare = (end / 4 + 1) * 4 >= datagram.size();
    if (bare) return m.Address;
    std::string text = m.Address + " ," + m.Types;
    if (!m.ArgumentsText.empty()) text += " " + m.ArgumentsText;
    return text;
}

std::string Hex(const std::string& bytes) {
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02x", c);
        if (!out.empty()) out += ' ';
        out += b;
    }
    return out;
}

void ExpectDatagrams(const std::vector<std::string>& sent, const std::vector<std::string>& expected,
                     const std::string& label) {
    std::string sentText;
    for (const auto& d : sent) sentText += "\n  " + OscText(d);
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
    local.sin_port = 0;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
        throw std::runtime_error("fake mixer: bind failed");
    socklen_t len = sizeof local;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &len);
    port_ = ntohs(local.sin_port);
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
        if (::poll(&p, 1, 20) <= 0) continue;
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        ssize_t n = ::recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n < 0) continue;
        std::string bytes(buffer, static_cast<size_t>(n));
        if (bytes.compare(0, kSyncAddress.size() + 1, kSyncAddress + std::string(1, '\0')) == 0 && bytes.size() >= 4) {
            std::lock_guard lock(mutex_);
            const size_t at = bytes.size() - 4;
            syncSeen_ = (uint64_t(uint8_t(bytes[at])) << 24) | (uint64_t(uint8_t(bytes[at + 1])) << 16) |
                        (uint64_t(uint8_t(bytes[at + 2])) << 8) | uint64_t(uint8_t(bytes[at + 3]));
            synced_.notify_all();
            continue;
        }
        std::string answer;
        {
            std::lock_guard lock(mutex_);
            received_.push_back(bytes);
            std::string address;
            const bool query = QueryAddress(bytes, address);
            if (auto it = answers_.find(address); it != answers_.end() && (query || it->second.EvenWithArguments))
                answer = it->second.Bytes;
        }
        if (!answer.empty()) {
            if (const int delay = answerDelayMs_; delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            const int out = answerFromAnotherPort_ ? syncSocket_ : socket_;
            ::sendto(out, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
        }
    }
}

void FakeMixer::AnswerInt(const std::string& a, int32_t v) { AnswerRaw(a, OscInt(a, v)); }
void FakeMixer::AnswerFloat(const std::string& a, float v) { AnswerRaw(a, OscFloat(a, v)); }
void FakeMixer::AnswerString(const std::string& a, const std::string& v) { AnswerRaw(a, OscStr(a, v)); }
void FakeMixer::AnswerRaw(const std::string& a, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    answers_[a] = {bytes, false};
}
void FakeMixer::AnswerEveryMessage(const std::string& a, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    answers_[a] = {bytes, true};
}
void FakeMixer::ClearAnswers() {
    std::lock_guard lock(mutex_);
    answers_.clear();
}

std::vector<std::string> FakeMixer::Received(size_t) {
    std::unique_lock lock(mutex_);
    const uint64_t marker = ++syncSent_;
    const std::string bytes = OscString(kSyncAddress) + OscString(",h") + std::string(4, '\0') +
                              BigEndian(static_cast<uint32_t>(marker));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port_);
    ::sendto(syncSocket_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    synced_.wait_for(lock, std::chrono::seconds(10), [&] { return syncSeen_ >= marker; });
    return received_;
}

void FakeMixer::ClearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

}  // namespace qn::test
