// Tidbit files run by the real program from its -t option, against the loopback fake console: the
// datagrams it sends, the lines it logs and its exit status.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/fake_mixer.h"
#include "support/scratch_folder.h"

extern char** environ;

namespace qn::test {
namespace {

namespace fs = std::filesystem;

class TidbitProgram : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) { return scratch_.Write(name, bytes); }

    // Runs the program with an argument vector (no shell) and returns its exit status.
    int RunProgram(const std::vector<std::string>& arguments) {
        std::vector<std::string> words{QN_COMMAND_PATH};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawn(&pid, QN_COMMAND_PATH, nullptr, nullptr, argv.data(), environ) != 0) return -1;
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> Sent(size_t atLeast) {
        std::vector<std::string> out;
        for (const auto& d : mixer_.Received(atLeast)) out.push_back(OscText(d));
        return out;
    }

    std::string ReadLog(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<std::string> Options(const std::string& tidbit, const std::string& log) {
        return {"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer_.Port()), "-t", tidbit, "-l", log, "-e", "-n"};
    }

    ScratchFolder scratch_{"tidprog"};
    FakeMixer mixer_;
};

TEST_F(TidbitProgram, TheTidbitOptionRunsTheFile) {
    const std::string tidbit = Write("run.tid", "# header\r\n/ch/01/mix/on ,i 0\r\ndelay 0\r\n/ch/02/mix/on ,i 1\r\n");
    const std::string log = scratch_.File("run.log");
    ASSERT_EQ(RunProgram(Options(tidbit, log)), 0);
    const auto sent = Sent(4);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ((std::vector<std::string>(sent.end() - 2, sent.end())),
              (std::vector<std::string>{"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 1"}));
    const std::string text = ReadLog(log);
    EXPECT_NE(text.find("Sent: /ch/01/mix/on ,i 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Sent: /ch/02/mix/on ,i 1\n"), std::string::npos) << text;
}

// A file that is not there is a refusal: said, logged, and the one-shot run ends with 2.
TEST_F(TidbitProgram, AMissingFileIsLoggedAndTheRunEndsWithTwo) {
    const std::string log = scratch_.File("missing.log");
    const std::string missing = scratch_.File("none.tid");
    ASSERT_EQ(RunProgram(Options(missing, log)), 2);
    const std::string text = ReadLog(log);
    EXPECT_NE(text.find("Error: Tidbit file " + missing + " does not exist\n"), std::string::npos) << text;
}

TEST_F(TidbitProgram, AFileThatLaunchesItselfEndsAtTheLimitAndTheRunEndsWithTwo) {
    const std::string self = scratch_.File("self.tid");
    Write("self.tid", "launch tidbit " + self + "\n");
    const std::string log = scratch_.File("self.log");
    ASSERT_EQ(RunProgram(Options(self, log)), 2);  // the launch past the limit is refused
    const std::string text = ReadLog(log);
    EXPECT_NE(text.find("Error: Tidbit file " + self + " not run: tidbit files nested more than 16 deep\n"),
              std::string::npos)
        << text;
}

// A snapshot the console does not have is refused on one line and nothing goes to the console for
// it; the one-shot run then ends with 2.
TEST_F(TidbitProgram, OneRefusalEndsTheRunWithTwo) {
    const std::string tidbit = Write("xair.tid", "set mixer XR18\r\ndelete snapshot 65\r\n");
    const std::string log = scratch_.File("xair.log");
    ASSERT_EQ(RunProgram(Options(tidbit, log)), 2);
    for (const std::string& sent : Sent(0)) EXPECT_EQ(sent.find("/-snap"), std::string::npos) << sent;
    const std::string text = ReadLog(log);
    EXPECT_NE(text.find("Error: An XR18 has snapshots 1 to 64\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace qn::test
