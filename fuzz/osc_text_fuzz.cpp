// An OSC text line through the parser and the encoder, as a line typed or given with -o.
#include <string>

#include "fuzz/fuzz_support.h"
#include "osc/engine.h"
#include "shell/dispatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    if (line.empty() || line.front() != '/' || qn::fuzz::RangeTooLong(line)) return 0;
    qn::fuzz::FuzzRig rig;
    qn::fuzz::RunGuarded([&] { qn::DispatchLine(rig.Shell, line); });
    return 0;
}
