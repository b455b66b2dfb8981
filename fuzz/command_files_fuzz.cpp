// The bytes of the other files that commands read, each through its command: a scene text file
// through import (every line to the console as one string), a capture template through store (its
// lines kept in a buffer, then sent by recall), and the scene template through export (a node
// query per line, the answers written to a file in the scratch folder). Every datagram stays in the
// process and must be well-formed OSC.
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/dispatch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qn::fuzz::EnterScratchFolder();
    return 0;
}

namespace {

void WriteFile(const char* name, const std::string& bytes) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    WriteFile("input.txt", bytes);
    WriteFile("X32Cmd.scn", bytes);
    static const std::vector<std::vector<std::string>> runs{
        {"import input.txt"}, {"store 1 template input.txt", "recall 1"}, {"export scene out.scn"}};
    for (const std::vector<std::string>& commands : runs) {
        qn::fuzz::FuzzRig rig;
        // The console answers every query with one node line, so the export has answers to write.
        rig.SetAnswer(std::string("node\0\0\0\0,s\0\0/ch/01/mix ON -10 0 ON\0\0", 36));
        qn::fuzz::RunGuarded([&] {
            for (const std::string& command : commands) qn::DispatchLine(rig.Shell, command);
        });
    }
    return 0;
}
