#pragma once
// Time to the microsecond for tests of the pauses after sends: a clock that moves only when told, a
// sleeper that records every pause and can wake up late, and a link in front of the in-memory
// console that notes when each datagram went out and can make a send or an answer take time.
#include <cstdint>
#include <vector>

#include "helpers/services.h"
#include "state/shared_state.h"
#include "support/fake_services.h"
#include "support/forwarding_link.h"
#include "support/memory_link.h"

namespace qn::test {

struct ScriptedTime final : MonotonicClock, Sleeper {
    int64_t NowMs() override { return Us / 1000; }
    int64_t NowUs() override { return Us; }
    void SleepMs(uint32_t ms) override { SleepUs(static_cast<int64_t>(ms) * 1000); }
    void SleepUs(int64_t us) override {
        Pauses.push_back(us);
        if (us > 0) Us += us;
        // A pause of nothing only looks for a stop signal: it does not sleep, so it wakes up on time.
        if (us > 0 && !LateBy.empty()) {  // the process wakes up late
            Us += LateBy.front();
            LateBy.erase(LateBy.begin());
        }
    }
    int64_t Us = 1'000'000;
    std::vector<int64_t> Pauses;
    std::vector<int64_t> LateBy;  // how late each wake-up is, in order (none: on time)
};

class TimedLink final : public ForwardingLink {
public:
    TimedLink(MixerLink& link, ScriptedTime& time) : ForwardingLink(link), time_(time) {}
    SendResult Send(const std::string& bytes) override {
        SentAtUs.push_back(time_.Us);
        time_.Us += SendTakesUs;
        return ForwardingLink::Send(bytes);
    }
    // A wait for an answer: one that has arrived comes AnswerTakesUs later, when that is within the
    // time-out; otherwise the wait takes its whole time-out.
    bool Receive(int timeoutMs, Datagram& out) override {
        if (timeoutMs <= 0) return ForwardingLink::Receive(0, out);
        const int64_t timeoutUs = static_cast<int64_t>(timeoutMs) * 1000;
        if (AnswerTakesUs <= timeoutUs && ForwardingLink::Receive(0, out)) {
            time_.Us += AnswerTakesUs;
            return true;
        }
        time_.Us += timeoutUs;
        return false;
    }
    int64_t SendTakesUs = 0;
    int64_t AnswerTakesUs = 0;
    std::vector<int64_t> SentAtUs;  // when each send began

private:
    ScriptedTime& time_;
};

// A program state on the scripted clock, aimed at the in-memory console.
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
    ScriptedTime Time;
    Services Env{Time, Fake.Clock, Time, Fake.Con, Fake.Dirs};
    MemoryLink Memory{Fake};
    TimedLink Link{Memory, Time};
    SharedState State{Env, Link};
};

}  // namespace qn::test
