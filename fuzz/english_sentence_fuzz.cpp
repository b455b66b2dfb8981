// An English sentence through the verb dispatcher, as typed; every datagram it makes stays in the
// process and must be well-formed OSC.
#include <string>

#include "fuzz/fuzz_support.h"
#include "shell/dispatch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qn::fuzz::EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string sentence(reinterpret_cast<const char*>(data), size);
    if (qn::fuzz::MayWriteOutsideScratch(sentence)) return 0;
    qn::fuzz::FuzzRig rig;
    qn::fuzz::RunGuarded([&] { qn::DispatchLine(rig.Shell, sentence); });
    return 0;
}
