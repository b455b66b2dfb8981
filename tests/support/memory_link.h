#pragma once
// A link that keeps every datagram inside the process, with a fake console on its other end: no
// socket and no real time. The console records what reaches it and answers from its table; an
// answer is due once the console's delay has passed on the scripted clock, and a wait for one moves
// the scripted clock (both fake clocks) instead of sleeping: a wait that ends with an answer moves
// them to the answer's time, a wait that ends without one by the whole time-out, as on a socket.
// It needs nothing but the program's headers and the fake services.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "helpers/mixer_link.h"
#include "support/fake_console.h"
#include "support/fake_services.h"

namespace qn::test {

// The console at the other end of a MemoryLink. It sits at Address:Port(): only what the link sends
// there reaches it, and its answers come from there (or from OtherPort with AnswerFromAnotherPort).
class MemoryMixer : public AnswerTable {
public:
    static constexpr const char* Address = "127.0.0.1";
    static constexpr uint16_t OtherPort = 20024;
    // Not a console port the program knows (10023, 10024): a link aimed by default reaches no one.
    uint16_t Port() const { return 20023; }

    // Every datagram that reached the console, in order (atLeast is kept for the call sites of the
    // loopback console, whose list may still be filling).
    std::vector<std::string> Received(size_t atLeast = 0) const;
    void ClearReceived() { received_.clear(); }
    // Off: nothing is recorded (a run of millions of datagrams).
    bool KeepReceived = true;

    // An answer worked out from the datagram received, with its own time on the scripted clock.
    struct Reply {
        int64_t AfterMs;    // after the datagram came in
        std::string Bytes;  // the whole answering message
    };
    // Answers to each datagram received, besides those of the table (for answers that depend on
    // more than the address, or come each at its own time).
    std::function<std::vector<Reply>(const std::string& received)> Console;

private:
    friend class MemoryLink;
    std::vector<std::string> received_;
};

class MemoryLink final : public MixerLink {
public:
    // The clocks the link moves are the ones the program's state reads.
    explicit MemoryLink(FakeServices& fake) : clock_(fake.Clock), mono_(fake.Mono) {}

    // As a socket: a new one (answers still waiting for the old one are gone), aimed at address:port
    // when the address is dotted IPv4, unaimed otherwise.
    void Connect(const std::string& address, uint16_t port) override;
    // NotAimed without a socket or a valid peer; Failed for more than a datagram holds. Otherwise
    // OnSend sees the bytes, and when the peer is the console it records them and queues its answers.
    SendResult Send(const std::string& bytes) override;
    // The first answer due within timeoutMs, the clocks moved on to its time; without one, false
    // and the clocks moved on by timeoutMs.
    bool Receive(int timeoutMs, Datagram& out) override;
    void SetPeerAddress(const std::string& address) override;
    void Disconnect() override;
    std::string PeerAddress() const override { return socket_ && peerValid_ ? peerAddress_ : ""; }
    uint16_t PeerPort() const override { return socket_ && peerValid_ ? peerPort_ : 0; }
    bool HasSocket() const override { return socket_; }

    MemoryMixer Mixer;
    // Unread answers the link holds at most; further ones are dropped, as a full receive buffer
    // drops them.
    size_t MaxWaiting = 4096;
    // Called with every datagram that goes out to a peer, before the console gets it (a check, a count).
    std::function<void(const std::string&)> OnSend;

private:
    struct Waiting {
        int64_t DueUs;
        Datagram Answer;
    };
    // One answer of the console, due afterMs from now.
    void Queue(int64_t afterMs, std::string answer);
    void MoveClocksTo(int64_t us);

    FakeWallClock& clock_;
    FakeMonotonicClock& mono_;
    std::deque<Waiting> waiting_;  // by due time
    bool socket_ = false;
    bool peerValid_ = false;
    std::string peerAddress_;
    uint16_t peerPort_ = 0;
};

}  // namespace qn::test
