// The command line through the whole program, as a script or the window program starts it: the
// options (split at NUL bytes into arguments), the settings file, the log, the -o command and the
// -t file, in a folder emptied before every input so that no file of an earlier input steers this
// one. Every datagram stays in the process and must be well-formed OSC.
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/application.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qn::fuzz::EnterScratchFolder();
    return 0;
}

namespace {

std::vector<std::string> SplitArguments(const std::string& bytes) {
    std::vector<std::string> arguments;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        arguments.push_back(bytes.substr(start, end - start));
    arguments.push_back(bytes.substr(start));
    return arguments;
}

// True when an argument could name a file outside the folder: a path in any option value but the
// command's, or a command that writes a file named by a path.
bool MayReachOutside(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool isCommand = (i > 0 && arguments[i - 1] == "-o") || argument.starts_with("--osc=");
        if (isCommand ? qn::fuzz::MayWriteOutsideScratch(argument)
                      : argument.find_first_of("/\\~") != std::string::npos || argument.find("..") != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> arguments = SplitArguments(std::string(reinterpret_cast<const char*>(data), size));
    if (arguments.size() > 32 || MayReachOutside(arguments)) return 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path()))
        std::filesystem::remove_all(entry.path());
    qn::fuzz::FuzzRig rig;
    try {
        (void)qn::ProgramMain(rig.Shell, arguments);
    } catch (const qn::fuzz::WorkLimitReached&) {}
    return 0;
}
