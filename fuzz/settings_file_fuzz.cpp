// The settings file through its reader: whatever the bytes, every key reads back as a value or its
// default, and a value holds no line end.
#include <cstdio>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "shell/ini_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qn::fuzz::EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream file("QN_Command.ini", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const qn::IniFile ini("QN_Command.ini");
    for (const char* key : {"IP", "Port", "LogFn", "TidbitFn"}) {
        const std::string value = ini.ReadString("Details", key, "\r\n");
        if (value != "\r\n" && value.find_first_of("\r\n") != std::string::npos) {
            std::fprintf(stderr, "fuzz check failed: %s holds a line end\n", key);
            std::abort();
        }
    }
    for (const char* key : {"AllDone", "DisplayIt", "LogOK"}) (void)ini.ReadBool("Details", key, false);
    return 0;
}
