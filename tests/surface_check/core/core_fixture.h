// A core that has read an address, as after a start-up with "config.ini", over the recording
// environment.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recording_environment.h"
#include "core/vardel_core.h"

namespace vardel::testing {

struct CoreFixture {
    RecordingEnvironment Env;
    VardelCore Core{Env};
    CoreFixture() {
        Core.MutableState().ConfigIp = "192.168.1.16";
        Core.MutableState().ConfigLoaded = true;
        Core.MutableState().Model = ConsoleModel::X32Compact;
        Core.MutableState().ToolPath = "/home/tech/vardel/qnk.exe";
    }
    // Commands of the check itself: what follows the select command of BeginTestStep.
    std::vector<std::string> OwnCommands() const {
        std::vector<std::string> all = Env.Commands();
        EXPECT_FALSE(all.empty());
        if (all.empty()) return all;
        EXPECT_EQ(all.front(), "/-stat/selidx ,i 0");
        return {all.begin() + 1, all.end()};
    }
};

}  // namespace vardel::testing
