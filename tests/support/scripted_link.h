#pragma once
// An in-memory link on the scripted clock, for tests about when an answer arrives: every datagram
// sent is recorded, a rule gives the answers the console sends back and how many milliseconds after
// the send each arrives, and a wait for a datagram moves the fake monotonic clock instead of taking
// time (to the arrival it returns, or by the whole time-out when none comes within it).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "helpers/link.h"
#include "support/fake_services.h"

namespace qn::test {

class ScriptedLink final : public MixerLink {
public:
    struct Reply {
        int64_t AfterMs;    // after the send, on the scripted clock
        std::string Bytes;  // the whole answering message
    };
    explicit ScriptedLink(FakeMonotonicClock& clock) : clock_(clock) {}

    void Connect(const std::string&, uint16_t) override {}
    SendResult Send(const std::string& bytes) override;
    bool Receive(int timeoutMs, Datagram& out) override;
    void SetPeerAddress(const std::string&) override {}
    void Disconnect() override {}
    std::string PeerAddress() const override { return "127.0.0.1"; }
    uint16_t PeerPort() const override { return 10023; }
    bool HasSocket() const override { return true; }

    // The console: the answers to one datagram sent (none by default).
    std::function<std::vector<Reply>(const std::string& sent)> Console;
    // Every datagram sent, in order.
    std::vector<std::string> Sent;

private:
    struct Arrival {
        int64_t AtMs;
        std::string Bytes;
    };
    FakeMonotonicClock& clock_;
    std::vector<Arrival> arrivals_;
};

}  // namespace qn::test
