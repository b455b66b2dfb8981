#include "support/test_rig.h"

#include "command/dispatch.h"

namespace qn::test {

TestRig::TestRig(const std::string& family) {
    InitializeOscTxRx(State);
    // The same wait for an answer as the program: answers on loopback come within microseconds,
    // and a busy machine (sanitizers, tests in parallel) still answers well within it.
    Link.ReplyTimeoutMs = 100;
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
