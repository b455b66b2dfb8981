// A tidbit file's bytes through the runner: OSC lines and English sentences mixed, as a file on
// disk holds them.
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "language/tidbit_runner.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qn::fuzz::EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (qn::fuzz::MayWriteOutsideScratch(bytes)) return 0;
    {
        std::ofstream file("input.tid", std::ios::binary | std::ios::trunc);
        file << bytes;
    }
    qn::fuzz::FuzzRig rig;
    qn::fuzz::RunGuarded([&] { qn::RunTidbitFile(rig.State, "input.tid"); });
    return 0;
}
