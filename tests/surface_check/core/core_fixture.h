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
  RecordingEnvironment env;
  VardelCore core{env};
  CoreFixture() {
    core.MutableState().ConfigIp = "192.168.1.16";
    core.MutableState().ConfigLoaded = 1;
    core.MutableState().ModelCode = 1;
    core.MutableState().ToolPath = "/home/tech/vardel/qnk.exe";
  }
  // Commands of the check itself: what follows the select command of BeginTestStep.
  std::vector<std::string> OwnCommands() const {
    std::vector<std::string> all = env.Commands();
    EXPECT_FALSE(all.empty());
    if (all.empty()) return all;
    EXPECT_EQ(all.front(), "/-stat/selidx ,i 0");
    return {all.begin() + 1, all.end()};
  }
};

}  // namespace vardel::testing
