#include "support/test_rig.h"

#include "command/dispatch.h"

namespace qn::test {

TestRig::TestRig(const std::string& family) {
    InitializeOscTxRx(State);
    // Unanswered queries cost a short wait only; answers on loopback come within microseconds.
    Link.ReplyTimeoutMs = 30;
    Link.BroadcastAddress = "127.0.0.1";
    Link.Connect("127.0.0.1", Mixer.Port());
    State.MixerFamily = family;
}

void TestRig::Run(const std::string& line) { DispatchLine(State, line); }

std::vector<std::string> TestRig::SentText(size_t atLeast) {
    std::vector<std::string> out;
    for (const auto& d : Sent(atLeast)) out.push_back(OscText(d));
    return out;
}

}  // namespace qn::test
