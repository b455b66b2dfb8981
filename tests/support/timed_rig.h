#pragma once
// For tests of the pauses after sends, to the microsecond: a program state on the fake services
// aimed at the in-memory console through a link that notes when each datagram went out and can make
// a send or an answer take time.
#include <cstdint>
#include <vector>

#include "helpers/services.h"
#include "state/shared_state.h"
#include "support/fake_services.h"
#include "support/forwarding_link.h"
#include "support/memory_link.h"

namespace qn::test {

class TimedLink final : public ForwardingLink {
public:
    TimedLink(MixerLink& link, FakeServices& fake) : ForwardingLink(link), fake_(fake) {}
    SendResult Send(const std::string& bytes) override {
        SentAtUs.push_back(fake_.Mono.Us);
        fake_.AdvanceUs(SendTakesUs);
        return ForwardingLink::Send(bytes);
    }
    // A wait for an answer: one that has arrived comes AnswerTakesUs later, when that is within the
    // time-out; otherwise the wait takes its whole time-out.
    bool Receive(int timeoutMs, Datagram& out) override {
        if (timeoutMs <= 0) return ForwardingLink::Receive(0, out);
        const int64_t timeoutUs = static_cast<int64_t>(timeoutMs) * 1000;
        if (AnswerTakesUs <= timeoutUs && ForwardingLink::Receive(0, out)) {
            fake_.AdvanceUs(AnswerTakesUs);
            return true;
        }
        fake_.AdvanceUs(timeoutUs);
        return false;
    }
    int64_t SendTakesUs = 0;
    int64_t AnswerTakesUs = 0;
    std::vector<int64_t> SentAtUs;  // when each send began

private:
    FakeServices& fake_;
};

// A program state on the fake services, aimed at the in-memory console through a TimedLink.
struct ScriptedRig {
    ScriptedRig() {
        InitializeOscTxRx(State);
        Link.Connect(MemoryMixer::Address, Memory.Mixer.Port());
    }
    // The gaps between the starts of consecutive sends.
    std::vector<int64_t> Gaps() const {
        std::vector<int64_t> gaps;
        for (size_t i = 1; i < Link.SentAtUs.size(); ++i) gaps.push_back(Link.SentAtUs[i] - Link.SentAtUs[i - 1]);
        return gaps;
    }

    FakeServices Fake;
    MemoryLink Memory{Fake};
    TimedLink Link{Memory, Fake};
    SharedState State{Fake.services, Link};
    PendingMessage Message;  // the message a test builds and sends
};

}  // namespace qn::test
