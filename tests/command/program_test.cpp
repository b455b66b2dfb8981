// The real QN_Command executable, started with an argument vector against a loopback fake console.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/fake_mixer.h"

namespace qn::test {
namespace {

// Code stays -1 when the pipes cannot be made or the child does not exit normally.
struct Finished {
    int Code = -1;
    std::string Out, Err;
};

// Reads until read returns 0 at end of file or -1 on an error, keeping whatever was read before.
std::string ReadAll(int fd) {
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    return out;
}

// Runs the program with the given parameters and standard input; NO_COLOR is not needed, since the
// output is a pipe and gets no colour codes.
Finished RunProgram(const std::vector<std::string>& parameters, const std::string& input = "") {
    // The three pipes become the child's standard input, output and error.
    int in[2], out[2], err[2];
    // If any pipe fails, an empty Finished is returned, with Code -1.
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) return {};
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // After dup2 the child closes every original pipe end; its copy of in[1] in particular
        // must go, or its standard input would never reach end of file.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        std::vector<char*> argv;
        // argv[0] is the program path, and execv needs the vector to end with nullptr.
        argv.push_back(const_cast<char*>(QN_COMMAND_PATH));
        for (const auto& p : parameters) argv.push_back(const_cast<char*>(p.c_str()));
        argv.push_back(nullptr);
        ::execv(QN_COMMAND_PATH, argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The whole input is written before any output is read; closing in[1] next gives the child end
    // of file on its standard input.
    [[maybe_unused]] ssize_t w = ::write(in[1], input.data(), input.size());
    ::close(in[1]);
    Finished f;
    // Standard output is read to its end first, then standard error. Each ends only once every
    // write end is closed, which is why the parent closed its own write ends before reading.
    f.Out = ReadAll(out[0]);
    f.Err = ReadAll(err[0]);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal reports -1.
    f.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return f;
}

// The third packet the fake console receives must equal an integer message for /-stat/selidx with
// 0, the command given after -o; nothing may be printed.
TEST(Program, OneCommandLikeTheSurfaceCheckSendsIt) {
    FakeMixer mixer;
    auto f = RunProgram({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-o",
                         "/-stat/selidx ,i 0", "-e", "-n"});
    EXPECT_EQ(f.Code, 0);
    EXPECT_EQ(f.Out, "");
    EXPECT_EQ(f.Err, "");
    auto sent = mixer.Received(3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(Hex(sent[2]), Hex(OscInt("/-stat/selidx", 0)));
}

// An unknown option ends with code 1 and an error that gives its position and its letter without
// the dash.
TEST(Program, WrongOptionEndsWithOne) {
    auto f = RunProgram({"-q", "-e"});
    EXPECT_EQ(f.Code, 1);
    EXPECT_EQ(f.Err, "Invalid option at position 1: \"q\"\n");
}

// Commands come from standard input. Since the output is a pipe, no escape sequence may appear,
// and the output must end with the version line, the farewell, the disconnect notice and a last
// prompt.
TEST(Program, TerminalReadsUntilExitAndPrintsPlainText) {
    auto f = RunProgram({"-h"}, "version\nexit\n");
    EXPECT_EQ(f.Code, 0);
    EXPECT_EQ(f.Out.find("\x1b["), std::string::npos);
    const std::string tail = ">> QN_Command (ver 1.0.4.0)\n>> >> ** Bye Bye **\n>> Disconnected\n>> ";
    ASSERT_GE(f.Out.size(), tail.size());
    EXPECT_EQ(f.Out.substr(f.Out.size() - tail.size()), tail);
}

// Empty standard input reaches end of file at once, and the program still ends through its
// farewell with code 0.
TEST(Program, ClosedInputEndsTheTerminal) {
    auto f = RunProgram({"-h"}, "");
    EXPECT_EQ(f.Code, 0);
    EXPECT_NE(f.Out.find("** Bye Bye **"), std::string::npos);
}

}  // namespace
}  // namespace qn::test
