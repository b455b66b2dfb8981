// A datagram received from the console through the receive path and into the reply texts: the
// first byte picks a command that reads from the console, the rest is what the console answers to
// every message of it. Whatever it answers, what the program sends back is well-formed OSC. The
// answer's bytes also go through the packet pair on their own: whatever decodes encodes to bytes
// that decode to a message encoding to those same bytes again.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "osc/engine.h"
#include "osc/packet.h"
#include "shell/dispatch.h"

namespace {

constexpr std::array<const char*, 16> kCommands = {
    "/ch/01/mix/fader",     "/ch/01/mix/fader ,d 3", "/ch/01/mix/fader ,p 10", "/ch/01/mix/on ,t",
    "/ch/01/mix/on ,t 2 7", "/node ,s ch/01/mix",    "get chan 1 fader",       "get chan 1 name",
    "get chan 1 color",     "get fx 1 time",         "toggle chan 1 mute",     "increase chan 2 pan 10",
    "fade chan 1-2 1 0",    "store chan 1 fader",    "get dp48 name 3",        "/info",
};

void CheckRoundTrip(std::string_view bytes) {
    const std::optional<qn::OscMessage> message = qn::Decode(bytes);
    if (!message) return;
    const std::string encoded = qn::Encode(*message);
    const std::optional<qn::OscMessage> again = qn::Decode(encoded);
    if (!again || qn::Encode(*again) != encoded) {
        std::fprintf(stderr, "fuzz check failed: decode and encode do not round-trip (%zu bytes)\n", bytes.size());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    qn::fuzz::FuzzRig rig;
    const std::string answer(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckRoundTrip(answer);
    rig.SetAnswer(answer);
    const char* command = kCommands[data[0] % kCommands.size()];
    qn::fuzz::RunGuarded([&] { qn::DispatchLine(rig.Shell, command); });
    return 0;
}
