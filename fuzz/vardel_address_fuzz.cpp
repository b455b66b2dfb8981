// The address file of the window program through its rules: whatever "config.ini" holds, an
// address reaches a command line only as a dotted IPv4 address.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/recording_environment.h"
#include "core/text_rules.h"
#include "core/vardel_core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vardel::testing::RecordingEnvironment env;
    env.Files[env.CurrentFolderPath + "/config.ini"] = std::string(reinterpret_cast<const char*>(data), size);
    vardel::VardelCore core(env);
    core.LoadConfigIni();
    const std::string& address = core.State().ConfigIp;
    if (!address.empty()) {
        if (!vardel::IsDottedIpv4(address)) {
            std::fprintf(stderr, "fuzz check failed: address taken that is not dotted IPv4\n");
            std::abort();
        }
        core.LaunchCommandTool("/-stat/selidx ,i 0");
        for (const auto& event : env.Log) {
            if (event.Kind == vardel::testing::Call::kLaunch && (event.Args.size() < 3 || event.Args[2] != address)) {
                std::fprintf(stderr, "fuzz check failed: command line without the address\n");
                std::abort();
            }
        }
    }
    return 0;
}
