// The real QN_Command executable, started with an argument vector against a loopback fake console.
#include <gtest/gtest.h>

#include <limits>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/fake_mixer.h"
#include "support/scratch_folder.h"
#include "shell/version.h"

namespace qn::test {
namespace {

// The version as the program prints it.
const std::string kVersion(kVersionText);

struct Finished {
    int Code = -1;
    std::string Out, Err;
};

std::string ReadAll(int fd) {
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    return out;
}

// The argument vector is built before the fork: the child of a program with threads (the fake
// console's) may not allocate, as another thread can hold the allocator's lock at the fork.
std::vector<char*> ProgramArguments(const std::vector<std::string>& parameters) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(QN_COMMAND_PATH));
    for (const auto& p : parameters) argv.push_back(const_cast<char*>(p.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// A started child begins with the default action of every signal these tests send and none blocked,
// whatever the test run itself inherited (a run from nohup or a script's background job starts with
// some of them ignored, which the program, and a shell, would rightly keep).
void DefaultSignals() {
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT})
        ::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void ExecProgram(const std::vector<char*>& argv) {
    ::execv(QN_COMMAND_PATH, argv.data());
    ::_exit(127);
}

// The exit code, or -1 when the program did not exit by itself (a signal ended it).
int WaitForExit(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The signal that ended the process, or -1 when it exited by itself (its code in the message).
int WaitForSignal(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

// A started program with its standard input, output and error on pipes.
struct Started {
    pid_t Child = -1;
    int In = -1, Out = -1, Err = -1;
};

// NO_COLOR is not needed, since the output is a pipe and gets no colour codes.
// folder: the current folder the program starts in (empty: the test's own). The signals in ignored
// are ignored when the program starts, as nohup or a shell's background job leaves them.
Started StartProgram(const std::vector<std::string>& parameters, const std::string& folder = "",
                     const std::vector<int>& ignored = {}) {
    int in[2], out[2], err[2];
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) return {};
    const std::vector<char*> argv = ProgramArguments(parameters);
    pid_t child = ::fork();
    if (child == 0) {
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        DefaultSignals();
        for (int signal : ignored) ::signal(signal, SIG_IGN);
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        ExecProgram(argv);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    return {child, in[1], out[0], err[0]};
}

// Reads the output and error output to their end; the process is left to be waited for.
Finished DrainProgram(Started& p, const std::string& input = "") {
    [[maybe_unused]] ssize_t w = ::write(p.In, input.data(), input.size());
    ::close(p.In);
    Finished f;
    f.Out = ReadAll(p.Out);
    f.Err = ReadAll(p.Err);
    ::close(p.Out);
    ::close(p.Err);
    return f;
}

Finished FinishProgram(Started& p, const std::string& input = "") {
    Finished f = DrainProgram(p, input);
    f.Code = WaitForExit(p.Child);
    return f;
}

// Runs the program with the given parameters and standard input.
Finished RunProgram(const std::vector<std::string>& parameters, const std::string& input = "",
                    const std::string& folder = "") {
    Started p = StartProgram(parameters, folder);
    return FinishProgram(p, input);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Program, OneCommandLikeTheSurfaceCheckSendsIt) {
    FakeMixer mixer;
    auto f = RunProgram(
        {"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-o", "/-stat/selidx ,i 0", "-e", "-n"});
    EXPECT_EQ(f.Code, 0);
    EXPECT_EQ(f.Out, "");
    EXPECT_EQ(f.Err, "");
    // One "/info" for the connect, then the command.
    auto sent = mixer.Received(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscQuery("/info")));
    EXPECT_EQ(Hex(sent[1]), Hex(OscInt("/-stat/selidx", 0)));
}

// The scene templates the repository ships, each put in the folder the program starts in, export
// a whole scene from a console that answers every node: one query for each node line, in the
// template's order, and one line of the scene file for each answer (an X32's after its header).
TEST(Program, EachShippedSceneTemplateExportsAWholeScene) {
    const ScratchFolder scratch("program");
    const struct {
        const char* model;
        const char* templateName;
        std::string header;
    } cases[] = {
        {"X32", "X32Cmd.scn", "#2.7# \"Show\" \"Night 1\" %000000000 1\r\n"},
        {"XR18", "XAirCmd.scn", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateName);
        const std::filesystem::path folder = scratch.File(std::string("scene-") + c.model);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string source = std::string(QN_SOURCE_DIR) + "/scene_templates/" + c.templateName;
        std::filesystem::copy_file(source, folder / c.templateName);
        std::ofstream(folder / "export.tid") << "set mixer " << c.model << "\ndelay 0\n"
                                             << "export scene out.scn \"Show\" \"Night 1\"\n";
        std::vector<std::string> nodes;
        std::istringstream lines(ReadFile(source));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] != '#') nodes.push_back(line.substr(1));
        }
        ASSERT_GT(nodes.size(), 600u);

        FakeMixer mixer;
        mixer.AnswerEveryNode();
        auto f = RunProgram({"-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-t", "export.tid", "-e"}, "",
                            folder.string());
        EXPECT_EQ(f.Code, 0) << f.Out << f.Err;
        std::string expected = c.header;
        std::vector<std::string> queries;
        for (const std::string& node : nodes) {
            expected += "/" + node + " 1\r\n";
            queries.push_back(OscStr("/node", node));
        }
        EXPECT_EQ(ReadFile((folder / "out.scn").string()), expected);
        ExpectDatagrams(SentAfterConnecting(mixer), queries, c.templateName);
        std::filesystem::remove_all(folder);
    }
}

TEST(Program, AOneShotQueryPrintsTheAnswerOrEndsWithTwo) {
    FakeMixer mixer;
    mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    mixer.AnswerFloat("/ch/03/mix/fader", std::numeric_limits<float>::quiet_NaN());
    const std::string port = std::to_string(mixer.Port());
    struct Case {
        std::vector<std::string> parameters;
        const char* out;
        int code;
    } cases[] = {
        {{"-c", "-i", "127.0.0.1", "-p", port, "-o", "/ch/01/mix/fader", "-e"}, "/ch/01/mix/fader ,f 0.75\n>> ", 0},
        {{"-c", "-i", "127.0.0.1", "-p", port, "-o", "get chan 1 fader", "-e"}, "/ch/01/mix/fader ,f 0.75\n>> ", 0},
        {{"-c", "-i", "127.0.0.1", "-p", port, "-o", "/ch/02/mix/fader", "-e"},
         "Error: No answer from the console for /ch/02/mix/fader\n>> ",
         2},
        // Without display nothing is printed; the exit code still tells.
        {{"-c", "-i", "127.0.0.1", "-p", port, "-o", "/ch/02/mix/fader", "-e", "-n"}, "", 2},
        {{"-c", "-i", "127.0.0.1", "-p", port, "-o", "/ch/01/mix/fader", "-e", "-n"}, "", 0},
        // A NaN answer tells no value: no answer, as for a read-back.
        {{"-c", "-i", "127.0.0.1", "-p", port, "-o", "get chan 3 fader", "-e"},
         "Error: No answer from the console for /ch/03/mix/fader\n>> ",
         2},
        // A get whose look-up went unanswered asked nothing: 2, like an unanswered query.
        {{"-c", "-i", "127.0.0.1", "-p", port, "-o", "get fx 1 decay", "-e"},
         "Error: No answer from the console for /fx/1/type\n>> ",
         2},
    };
    for (const auto& c : cases) {
        auto f = RunProgram(c.parameters);
        EXPECT_EQ(f.Out, c.out) << c.parameters[6];
        EXPECT_EQ(f.Code, c.code) << c.parameters[6];
        EXPECT_EQ(f.Err, "");
    }
}

// A word the program cannot use ends a one-shot run with 2 and the line that names it; nothing but
// the connection's /info goes out.
TEST(Program, AOneShotRunOfAWordThatNamesNothingEndsWithTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"set chan 1 fadr -10", "Error: \"fadr\" is no parameter of a channel"},
        {"sett chan 1 fader -10", "Error: \"sett\" is no verb"},
        {"set chnl 1 fader -10", "Error: \"chnl\" is nothing the program can set"},
    };
    for (const auto& [line, refusal] : cases) {
        FakeMixer mixer;
        const auto f = RunProgram({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-o", line, "-e"});
        EXPECT_EQ(f.Out, std::string(refusal) + "\n>> ") << line;
        EXPECT_EQ(f.Code, 2) << line;
        EXPECT_EQ(f.Err, "") << line;
        ExpectDatagrams(SentAfterConnecting(mixer), {}, line);
    }
}

TEST(Program, WrongOptionEndsWithOne) {
    auto f = RunProgram({"-q", "-e"});
    EXPECT_EQ(f.Code, 1);
    EXPECT_EQ(f.Err, "Invalid option at position 1: \"q\"\n");
}

TEST(Program, TerminalReadsUntilExitAndPrintsPlainText) {
    auto f = RunProgram({"-h"}, "version\nexit\n");
    EXPECT_EQ(f.Code, 0);
    EXPECT_EQ(f.Out.find("\x1b["), std::string::npos);
    const std::string tail = ">> QN_Command (ver " + kVersion + ")\n>> >> ** Bye Bye **\n>> Disconnected\n>> ";
    ASSERT_GE(f.Out.size(), tail.size());
    EXPECT_EQ(f.Out.substr(f.Out.size() - tail.size()), tail);
}

TEST(Program, ClosedInputEndsTheTerminal) {
    auto f = RunProgram({"-h"}, "");
    EXPECT_EQ(f.Code, 0);
    EXPECT_NE(f.Out.find("** Bye Bye **"), std::string::npos);
}

// What the console lacks is refused: the run says so, sends nothing for it and ends with 2.
TEST(Program, AOneShotRunNamingWhatTheConsoleLacksEndsWithTwo) {
    const ScratchFolder scratch("program");
    struct Case {
        const char* command;
        const char* line;
    } cases[] = {
        {"set chan 40 fader 0", "Error: An X32 has channels 1 to 32\n"},
        {"set chan 1 sends 2 pan 10", "Error: On an X32 send 2 takes its pan from send 1\n"},
    };
    for (const auto& c : cases) {
        FakeMixer mixer;
        const std::string tidbit = scratch.File("shape.tid");
        std::ofstream(tidbit) << "set mixer x32\n" << c.command << "\n";
        auto f = RunProgram({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-t", tidbit, "-e"});
        EXPECT_EQ(f.Code, 2) << c.command;
        EXPECT_NE(f.Out.find(c.line), std::string::npos) << c.command << ": " << f.Out;
        EXPECT_TRUE(SentAfterConnecting(mixer).empty()) << c.command;
        std::filesystem::remove(tidbit);
    }
}

// A one-shot command that does nothing is refused with its line and ends with 2; a leading tab and
// doubled blanks are blanks.
TEST(Program, AOneShotCommandThatDoesNothingEndsWithTwo) {
    FakeMixer mixer;
    auto f = RunProgram({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-o", "sett chan 1 fader 0", "-e"});
    EXPECT_EQ(f.Code, 2);
    EXPECT_EQ(f.Out, "Error: \"sett\" is no verb\n>> ");
    EXPECT_TRUE(SentAfterConnecting(mixer).empty());

    FakeMixer second;
    f = RunProgram({"-c", "-i", "127.0.0.1", "-p", std::to_string(second.Port()), "-o", "\tmute  chan 2", "-e"});
    EXPECT_EQ(f.Code, 0) << f.Out;
    ExpectDatagrams(SentAfterConnecting(second), {OscInt("/ch/02/mix/on", 0)}, "tab and doubled blank");
}

// Waits until the program has sent `count` datagrams (the "/info" of the connect among them), for
// at most about a minute on a loaded machine.
bool AwaitDatagrams(FakeMixer& mixer, size_t count) {
    for (int i = 0; i < 6000 && mixer.Received().size() < count; ++i) ::usleep(10000);
    return mixer.Received().size() >= count;
}

// After its clean-up the program ends by the signal itself, so a shell sees it was interrupted.
TEST(Program, ATerminateSignalInAPauseStillWritesTheOutputAndClosesTheLog) {
    const ScratchFolder scratch("program");
    FakeMixer mixer;
    const std::string tidbit = scratch.File("pause.tid");
    const std::string log = scratch.File("pause.log");
    std::filesystem::remove(log);
    std::ofstream(tidbit) << "/a ,ii 1\npause 60000\n";
    Started p = StartProgram(
        {"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-l", log, "-t", tidbit, "-e", "-n"});
    // The "/a" message is sent just before the pause: the signal comes while the program waits.
    ASSERT_TRUE(AwaitDatagrams(mixer, 2));
    ::kill(p.Child, SIGTERM);
    DrainProgram(p);
    EXPECT_EQ(WaitForSignal(p.Child), SIGTERM);
    const std::string written = ReadFile(log);
    EXPECT_NE(written.find("\nError: One of the values seems to be missing\n"), std::string::npos) << written;
    std::filesystem::remove(tidbit);
    std::filesystem::remove(log);
}

// nohup leaves SIGHUP ignored, a shell script's background job SIGINT and SIGQUIT: the program
// keeps them ignored and ends only by a signal it was not started ignoring. Were the ignored ones
// watched, the lowest pending (SIGHUP) would be read first and end it.
TEST(Program, ASignalIgnoredAtStartStaysIgnored) {
    const ScratchFolder scratch("program");
    FakeMixer mixer;
    const std::string tidbit = scratch.File("ignored.tid");
    std::ofstream(tidbit) << "/a ,ii 1\npause 60000\n";
    Started p = StartProgram({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-t", tidbit, "-e", "-n"}, "",
                             {SIGHUP, SIGINT, SIGQUIT});
    ASSERT_TRUE(AwaitDatagrams(mixer, 2));
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGUSR1}) ::kill(p.Child, signal);
    DrainProgram(p);
    EXPECT_EQ(WaitForSignal(p.Child), SIGUSR1);
    std::filesystem::remove(tidbit);
}

// Reads the terminal's output until it holds `what` (or ten seconds pass without it).
bool ReadUntil(int master, std::string& text, const std::string& what) {
    char buffer[4096];
    while (text.find(what) == std::string::npos) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0) return false;
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) return false;  // the terminal was closed: the program ended
        text.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

TEST(Program, CtrlCInTheTerminalEndsCleanlyAndResetsTheColours) {
    const ScratchFolder scratch("program");
    const std::string log = scratch.File("ctrlc.log");
    std::filesystem::remove(log);
    const std::vector<std::string> parameters = {"-l", log};
    const std::vector<char*> argv = ProgramArguments(parameters);
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::unsetenv("NO_COLOR");  // a terminal gets colours
        DefaultSignals();
        ExecProgram(argv);
    }
    std::string text;
    EXPECT_TRUE(ReadUntil(master, text, ">> ")) << text;
    const std::string typed = "version\n";
    [[maybe_unused]] ssize_t w = ::write(master, typed.data(), typed.size());
    EXPECT_TRUE(ReadUntil(master, text, "QN_Command (ver " + kVersion + ")")) << text;
    w = ::write(master, "\x03", 1);  // Ctrl-C, turned into SIGINT by the terminal
    ReadUntil(master, text, "never written");
    ::close(master);
    EXPECT_EQ(WaitForSignal(child), SIGINT);
    const std::string reset = "\x1b[0m";
    ASSERT_GE(text.size(), reset.size());
    EXPECT_EQ(text.substr(text.size() - reset.size()), reset) << text;
    EXPECT_NE(ReadFile(log).find("\nQN_Command (ver " + kVersion + ")\n"), std::string::npos);
    std::filesystem::remove(log);
}

// Ctrl-C in a shell loop that runs the program ends the loop, as it would with any other
// command: the program ends by SIGINT, and the shell, which waited for it, ends by it too.
TEST(Program, CtrlCStopsAShellLoopThatRunsTheProgram) {
    const ScratchFolder scratch("program");
    FakeMixer mixer;
    const std::string tidbit = scratch.File("loop.tid");
    std::ofstream(tidbit) << "/a ,ii 1\npause 60000\n";
    const std::string loop = std::string("for i in 1 2 3; do echo round $i; ") + QN_COMMAND_PATH +
                             " -c -i 127.0.0.1 -p " + std::to_string(mixer.Port()) + " -t " + tidbit +
                             " -e -n; done; echo loop ended";
    const char* argv[] = {"/bin/bash", "-c", loop.c_str(), nullptr};
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        DefaultSignals();  // a shell keeps what it was started ignoring
        ::execv(argv[0], const_cast<char**>(argv));
        ::_exit(127);
    }
    std::string text;
    EXPECT_TRUE(ReadUntil(master, text, "round 1")) << text;
    // The program of round 1 waits in its pause once it has sent "/a".
    ASSERT_TRUE(AwaitDatagrams(mixer, 2));
    [[maybe_unused]] ssize_t w = ::write(master, "\x03", 1);
    ReadUntil(master, text, "never written");
    ::close(master);
    EXPECT_EQ(WaitForSignal(child), SIGINT);
    EXPECT_EQ(text.find("round 2"), std::string::npos) << text;
    EXPECT_EQ(text.find("loop ended"), std::string::npos) << text;
    std::filesystem::remove(tidbit);
}

// Ctrl-Z under a job-control shell: the program resets the colours before it stops, and once the
// shell lets it go on it sets them again and draws the prompt anew. The shell here is the least one:
// it runs the program in a foreground process group of its own and, when it stops, says so and lets
// it go on.
TEST(Program, CtrlZResetsTheColoursAndTheContinueDrawsThePromptAgain) {
    const std::vector<char*> argv = ProgramArguments({});
    int master = -1;
    const pid_t shell = ::forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(shell, 0);
    if (shell == 0) {
        ::unsetenv("NO_COLOR");
        DefaultSignals();
        ::signal(SIGTTOU, SIG_IGN);  // the shell may hand the terminal over from the background
        const pid_t program = ::fork();
        if (program == 0) {
            ::setpgid(0, 0);
            ::tcsetpgrp(0, ::getpgrp());
            ::signal(SIGTTOU, SIG_DFL);
            ExecProgram(argv);
        }
        ::setpgid(program, program);
        for (;;) {
            int status = 0;
            if (::waitpid(program, &status, WUNTRACED) < 0) ::_exit(1);
            if (!WIFSTOPPED(status)) ::_exit(0);
            static const char said[] = "\n[stopped]\n";
            [[maybe_unused]] ssize_t n = ::write(1, said, sizeof said - 1);
            ::tcsetpgrp(0, program);
            ::kill(-program, SIGCONT);
        }
    }
    std::string text;
    // The help screens first: a key between them, then the terminal's prompt.
    EXPECT_TRUE(ReadUntil(master, text, "Press a key")) << text;
    [[maybe_unused]] ssize_t w = ::write(master, "x", 1);
    EXPECT_TRUE(ReadUntil(master, text, "Exit     (exit from QN_Command)")) << text;
    EXPECT_TRUE(ReadUntil(master, text, ">> \x1b[97m")) << text;
    w = ::write(master, "\x1a", 1);  // Ctrl-Z, turned into SIGTSTP by the terminal
    EXPECT_TRUE(ReadUntil(master, text, "[stopped]")) << text;
    const std::string beforeStop = text.substr(0, text.find("[stopped]"));
    EXPECT_NE(beforeStop.rfind("\x1b[0m"), std::string::npos) << beforeStop;
    EXPECT_GT(beforeStop.rfind("\x1b[0m"), beforeStop.rfind("\x1b[97m")) << beforeStop;
    // Going on: the background, the text colour, then the prompt.
    EXPECT_TRUE(ReadUntil(master, text, "\x1b[44m\x1b[97m\x1b[93m>> \x1b[97m")) << text;
    const std::string typed = "exit\n";
    w = ::write(master, typed.data(), typed.size());
    EXPECT_TRUE(ReadUntil(master, text, "** Bye Bye **")) << text;
    ReadUntil(master, text, "never written");
    ::close(master);
    EXPECT_EQ(WaitForExit(shell), 0);
}

// Lines that end with a lone CR on the standard input are read as from a tidbit file.
TEST(Program, StandardInputLinesEndingWithCarriageReturnsAreSent) {
    FakeMixer mixer;
    auto f = RunProgram({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port())},
                        "set mixer X32\r/ch/01/mix/on ,i 0\rset chan 2 mute on\r");
    EXPECT_EQ(f.Code, 0);
    ExpectDatagrams(SentAfterConnecting(mixer), {OscInt("/ch/01/mix/on", 0), OscInt("/ch/02/mix/on", 0)}, "CR lines");
}

}  // namespace
}  // namespace qn::test
