/*
 * Carries datagrams in memory between a MemoryLink and its MemoryMixer. Send records a datagram at
 * the console and queues the table's and the Console callback's answers, each with a due time on
 * the fake monotonic clock. Receive takes the earliest due answer and moves both fake clocks,
 * through AdvanceClocks, to its time or by the whole time-out. Disconnect, which Connect also
 * calls, empties the queue, so answers to an old socket never reach a new one. Peer addresses go
 * through DottedIPv4, so the console test is a plain text comparison with MemoryMixer::Address.
 */
#include "support/memory_link.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qn::test {

namespace {

// The address in the form a socket gives it back (dotted, as inet_ntop writes it); empty when it is
// not IPv4.
std::string DottedIPv4(const std::string& address) {
    // inet_pton returns 1 only for a valid dotted IPv4 address; a name or an IPv6 address leaves
    // the result empty.
    in_addr parsed{};
    if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) return "";
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &parsed, text, sizeof text);
    return text;
}

}  // namespace

// Every datagram is recorded during Send itself, so there is nothing to wait for and atLeast is
// ignored.
std::vector<std::string> MemoryMixer::Received(size_t) const { return received_; }

void MemoryLink::Connect(const std::string& address, uint16_t port) {
    // A new socket drops the answers still queued for the old one.
    Disconnect();
    socket_ = true;
    peerAddress_ = DottedIPv4(address);
    peerValid_ = !peerAddress_.empty();
    peerPort_ = port;
}

SendResult MemoryLink::Send(const std::string& bytes) {
    // An unaimed or closed link reports NotAimed before the size is checked.
    if (!socket_ || !peerValid_) return {SendStatus::NotAimed, {}};
    if (bytes.size() > MaxDatagramBytes) return {SendStatus::Failed, std::strerror(EMSGSIZE)};
    if (OnSend) OnSend(bytes);
    // A send to any other peer succeeds but reaches no one, as a UDP datagram to an empty port
    // would.
    if (peerAddress_ != MemoryMixer::Address || peerPort_ != Mixer.Port()) return {};
    if (Mixer.KeepReceived) Mixer.received_.push_back(bytes);
    // All the table's answers share one delay; the queue keeps them in the order the table gives
    // them.
    for (std::string& answer : Mixer.AnswersTo(bytes)) Queue(Mixer.AnswerDelayMs(), std::move(answer));
    if (Mixer.Console) {
        for (MemoryMixer::Reply& reply : Mixer.Console(bytes)) Queue(reply.AfterMs, std::move(reply.Bytes));
    }
    return {};
}

void MemoryLink::Queue(int64_t afterMs, std::string answer) {
    // When the queue is full, the answer is dropped without an error.
    if (waiting_.size() >= MaxWaiting) return;
    // For example, at 1,000,000 µs an answer after 5 ms is due at 1,005,000 µs.
    const int64_t dueUs = mono_.Us + afterMs * 1000;
    const uint16_t from = Mixer.AnswersFromAnotherPort() ? MemoryMixer::OtherPort : Mixer.Port();
    // After every answer due by the same time: answers keep the order they were sent in.
    auto at = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.DueUs > dueUs; });
    waiting_.insert(at, Waiting{dueUs, Datagram{std::move(answer), MemoryMixer::Address, from}});
}

bool MemoryLink::Receive(int timeoutMs, Datagram& out) {
    if (!socket_) return false;
    // A negative time-out counts as 0. At 1,000,000 µs a 100 ms wait ends at 1,100,000 µs, and an
    // answer due exactly then is still delivered.
    const int64_t until = mono_.Us + static_cast<int64_t>(std::max(timeoutMs, 0)) * 1000;
    if (waiting_.empty() || waiting_.front().DueUs > until) {
        MoveClocksTo(until);
        return false;
    }
    MoveClocksTo(waiting_.front().DueUs);
    out = std::move(waiting_.front().Answer);
    waiting_.pop_front();
    return true;
}

void MemoryLink::SetPeerAddress(const std::string& address) {
    // An address that is not IPv4 leaves the peer as it was. The port never changes here.
    if (std::string dotted = DottedIPv4(address); !dotted.empty()) {
        peerAddress_ = dotted;
        peerValid_ = true;
    }
}

void MemoryLink::Disconnect() {
    socket_ = false;
    peerValid_ = false;
    waiting_.clear();
}

// The step is measured from the monotonic clock, and both clocks move by the same amount.
void MemoryLink::MoveClocksTo(int64_t us) { AdvanceClocks(clock_, mono_, us - mono_.Us); }

}  // namespace qn::test
