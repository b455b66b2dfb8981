// A datagram received from the console through the receive path and into the reply texts: the
// first byte picks a command that reads from the console, the rest is what the console answers to
// every message of it. Whatever it answers, what the program sends back is well-formed OSC.
#include <array>
#include <string>

#include "shell/dispatch.h"
#include "fuzz/fuzz_support.h"
#include "osc/engine.h"

namespace {

constexpr std::array<const char*, 16> kCommands = {
    "/ch/01/mix/fader",
    "/ch/01/mix/fader ,d 3",
    "/ch/01/mix/fader ,p 10",
    "/ch/01/mix/on ,t",
    "/ch/01/mix/on ,t 2 7",
    "/node ,s ch/01/mix",
    "get chan 1 fader",
    "get chan 1 name",
    "get chan 1 color",
    "get fx 1 time",
    "toggle chan 1 mute",
    "increase chan 2 pan 10",
    "fade chan 1-2 1 0",
    "store chan 1 fader",
    "get dp48 name 3",
    "/info",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    qn::fuzz::FuzzRig rig;
    rig.Link.Answer.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* command = kCommands[data[0] % kCommands.size()];
    qn::fuzz::RunGuarded([&] { qn::DispatchLine(rig.State, command); });
    return 0;
}
