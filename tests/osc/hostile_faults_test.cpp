// The built QN_Command under the faults a real machine has: a console that stays silent through a
// fade of the longest time, a log on a full disk, an output whose reader went away or whose device
// is full, the terminal window closed (SIGHUP) in a pause, several stop signals at once, started
// with its standard descriptors closed, and no console to send to. Each run is bounded in time; a
// program that blocks is killed and the case fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "helpers/text_lines.h"
#include "osc/engine.h"
#include "support/bounded_wait.h"
#include "support/fake_mixer.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

enum class Output { Pipe, Closed, Full, NoReader };

struct Launch {
    std::vector<std::string> Parameters = {};
    Output Out = Output::Pipe;
    bool InputClosed = false;
    rlim_t FileSizeLimit = RLIM_INFINITY;
    // Called once the program runs, with its process id (to send it signals).
    std::function<void(pid_t)> During = nullptr;
    std::chrono::seconds Limit = 30s;
};

struct Outcome {
    int Code = -1;  // -1: ended by a signal (Signal says which), -2: killed after the time allowed
    int Signal = 0;
    std::string Out, Err;
};

// Reads what is there without waiting.
void Drain(int fd, std::string& into) {
    if (fd < 0) return;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        into.append(buffer, static_cast<size_t>(n));
    }
}

// Runs the program in a child whose standard descriptors, file size limit and signal dispositions
// are set as the case says (every signal at its default action, none blocked), and waits at most
// Limit for it to end; its output and error output come through pipes read as it runs.
Outcome RunProgram(const Launch& launch) {
    std::vector<std::string> words{QN_COMMAND_PATH};
    words.insert(words.end(), launch.Parameters.begin(), launch.Parameters.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int out[2] = {-1, -1}, err[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
    // No reader from the start: every write the program makes meets a broken pipe.
    if (launch.Out == Output::NoReader) {
        ::close(out[0]);
        out[0] = -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls that are safe after fork in a program with threads.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int s : {SIGPIPE, SIGXFSZ, SIGHUP, SIGINT, SIGTERM}) ::signal(s, SIG_DFL);
        if (launch.FileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{launch.FileSizeLimit, launch.FileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
        ::dup2(err[1], 2);
        if (launch.Out == Output::Full)
            ::dup2(::open("/dev/full", O_WRONLY), 1);
        else
            ::dup2(out[1], 1);
        if (launch.InputClosed) ::close(0);
        if (launch.Out == Output::Closed) ::close(1);
        ::close(null);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Outcome o;
    if (child < 0) return o;
    for (int fd : {out[0], err[0]})
        if (fd >= 0) ::fcntl(fd, F_SETFL, O_NONBLOCK);
    if (launch.During) launch.During(child);
    auto drain = [&] {
        Drain(out[0], o.Out);
        Drain(err[0], o.Err);
    };
    int status = 0;
    const bool ended = WaitBounded(child, std::chrono::steady_clock::now() + launch.Limit, status, [&] {
        pollfd readable[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        ::poll(readable, 2, 10);
        drain();
    });
    drain();
    for (int fd : {out[0], err[0]})
        if (fd >= 0) ::close(fd);
    o.Code = !ended ? -2 : WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.Signal = ended && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return o;
}

struct TempFolder {
    fs::path Path = fs::temp_directory_path() / ("qn-hostile-faults-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { fs::create_directories(Path); }
    ~TempFolder() { fs::remove_all(Path); }
    std::string File(const std::string& name) const { return (Path / name).string(); }
};

std::string Slurp(const std::string& path) {
    std::string text;
    ReadWholeFile(path, text);
    return text;
}

size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

// A tidbit file of `count` messages after a 'delay' line.
std::string WriteTidbit(const TempFolder& temp, int delayMs, int count) {
    const std::string path = temp.File("run.tid");
    std::ofstream file(path, std::ios::binary);
    file << "delay " << delayMs << "\n";
    for (int i = 1; i <= count; ++i) file << "/ch/01/mix/on ,i " << i << "\n";
    return path;
}

std::vector<std::string> Connect(const FakeMixer& mixer) {
    return {"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port())};
}

std::vector<std::string> With(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Waits until the console got at least `count` messages besides the "/info" queries.
void AwaitMessages(FakeMixer& mixer, size_t count) {
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (SentAfterConnecting(mixer).size() < count && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
}

// A fade over the longest time: against a silent console it ends right after its no-answer lines
// (and ends with 2, nothing moved); against one that answers it runs until a stop signal, which
// ends it at once with 128 + the signal's number.
TEST(HostileProcessFaults, AFadeOfTheLongestTimeEndsAtOnceOrOnItsStopSignal) {
    for (const char* fade : {"fade chan 1-2 2147483647 0", "xfade chan 1 0 chan 2 -90 2147483647"}) {
        FakeMixer mixer;
        const Outcome o = RunProgram({.Parameters = With(Connect(mixer), {"-o", fade, "-e"}), .Limit = 20s});
        EXPECT_EQ(o.Code, 2) << fade;
        EXPECT_EQ(o.Out, NoAnswerLine("/ch/01/mix/fader") + "\n>> " + NoAnswerLine("/ch/02/mix/fader") + "\n>> ")
            << fade;
        ExpectDatagrams(SentAfterConnecting(mixer), {OscQuery("/ch/01/mix/fader"), OscQuery("/ch/02/mix/fader")}, fade);
    }
    for (int signal : {SIGTERM, SIGINT}) {
        FakeMixer mixer;
        mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
        mixer.AnswerFloat("/ch/02/mix/fader", 0.25f);
        auto stop = [&](pid_t child) {
            AwaitMessages(mixer, 6);  // the two start queries and two steps
            ::kill(child, signal);
        };
        const Outcome o = RunProgram(
            {.Parameters = With(Connect(mixer), {"-o", "fade chan 1-2 2147483647 0", "-e"}), .During = stop});
        EXPECT_EQ(o.Code, 128 + signal);
        EXPECT_EQ(o.Err, "");
    }
}

// A log on a full disk (here a file size limit of 4 KiB, whose signal the program ignores): every
// line still reaches the screen, the log's error is said once, and the one-shot run ends with 1.
TEST(HostileProcessFaults, ALogThatCannotBeWrittenLosesNoLineOfTheScreen) {
    TempFolder temp;
    FakeMixer mixer;
    const std::string log = temp.File("full.log");
    const std::string tidbit = WriteTidbit(temp, 0, 300);
    const Outcome o =
        RunProgram({.Parameters = With(Connect(mixer), {"-l", log, "-t", tidbit, "-e"}), .FileSizeLimit = 4096});
    EXPECT_EQ(o.Code, 1);
    EXPECT_EQ(o.Signal, 0);
    EXPECT_EQ(Count(o.Out, "Sent: /ch/01/mix/on ,i "), 300u);
    EXPECT_EQ(o.Err, "Error: Cannot write to the log file " + log + ": File too large\n");
    EXPECT_LE(fs::file_size(log), 4096u);
    EXPECT_EQ(SentAfterConnecting(mixer).size(), 300u);
}

// An output that cannot be written (no reader left, a full device) ends nothing early: every line
// is logged, the error output says why once, and the run ends with 1, never by SIGPIPE.
TEST(HostileProcessFaults, AnOutputThatCannotBeWrittenStillLogsEveryLineAndEndsWithOne) {
    TempFolder temp;
    {
        FakeMixer mixer;
        const std::string log = temp.File("pipe.log");
        const Outcome o =
            RunProgram({.Parameters = With(Connect(mixer), {"-l", log, "-t", WriteTidbit(temp, 0, 30), "-e"}),
                        .Out = Output::NoReader});
        EXPECT_EQ(o.Code, 1);
        EXPECT_EQ(o.Signal, 0);
        EXPECT_EQ(o.Err, "Error: Cannot write to the standard output: Broken pipe\n");
        const std::string logged = Slurp(log);
        EXPECT_EQ(Count(logged, "Sent: /ch/01/mix/on ,i "), 30u);
        EXPECT_NE(logged.find("Sent: /ch/01/mix/on ,i 30\nError: Cannot write to the standard output: Broken pipe\n"),
                  std::string::npos)
            << logged;
        EXPECT_EQ(SentAfterConnecting(mixer).size(), 30u);
    }
    {
        FakeMixer mixer;
        mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
        const std::string log = temp.File("full.log");
        const Outcome o = RunProgram(
            {.Parameters = With(Connect(mixer), {"-l", log, "-o", "/ch/01/mix/fader", "-e"}), .Out = Output::Full});
        EXPECT_EQ(o.Code, 1);
        EXPECT_EQ(o.Err, "Error: Cannot write to the standard output: No space left on device\n");
        EXPECT_NE(Slurp(log).find("\n/ch/01/mix/fader ,f 0.75\n"), std::string::npos);
    }
}

// The terminal window closed (SIGHUP) in the pause after a message, with Ctrl-C and a terminate
// signal right behind it: the program ends with 129, the first signal's code, not by any of them,
// and every datagram that left has its "Sent:" line on the screen and in the log.
TEST(HostileProcessFaults, AHangUpInAPauseEndsWithItsCodeAndKeepsTheLinesOfWhatWasSent) {
    TempFolder temp;
    FakeMixer mixer;
    const std::string log = temp.File("hup.log");
    auto hangUp = [&](pid_t child) {
        AwaitMessages(mixer, 3);
        for (int signal : {SIGHUP, SIGINT, SIGTERM}) ::kill(child, signal);
    };
    const Outcome o = RunProgram(
        {.Parameters = With(Connect(mixer), {"-l", log, "-t", WriteTidbit(temp, 200, 30), "-e"}), .During = hangUp});
    EXPECT_EQ(o.Code, 129);
    EXPECT_EQ(o.Signal, 0);
    EXPECT_EQ(o.Err, "");
    const size_t sent = SentAfterConnecting(mixer).size();
    EXPECT_GE(sent, 3u);
    EXPECT_LT(sent, 30u);
    EXPECT_EQ(Count(o.Out, "Sent: "), sent) << o.Out;
    EXPECT_EQ(Count(Slurp(log), "Sent: "), sent);
}

// Started with its standard descriptors closed, the program's own files never take them: the log
// holds only the log's lines, a closed input ends the terminal like "exit", and a closed output
// that was written to ends the run with 1.
TEST(HostileProcessFaults, ClosedStandardDescriptorsAreNeverTakenByTheProgramsFiles) {
    TempFolder temp;
    FakeMixer mixer;
    {
        const std::string log = temp.File("closed.log");
        const Outcome o =
            RunProgram({.Parameters = With(Connect(mixer), {"-l", log}), .Out = Output::Closed, .InputClosed = true});
        EXPECT_EQ(o.Code, 1);
        EXPECT_EQ(o.Err, "Error: Cannot write to the standard output: Bad file descriptor\n");
        const std::string logged = Slurp(log);
        EXPECT_EQ(logged.find(">> "), std::string::npos) << logged;
        EXPECT_NE(logged.find("\n** Bye Bye **\nDisconnected\n"), std::string::npos) << logged;
    }
    {
        const Outcome o = RunProgram({.Parameters = Connect(mixer), .InputClosed = true, .Limit = 20s});
        EXPECT_EQ(o.Code, 0);
        EXPECT_EQ(o.Out, ">> ** Bye Bye **\n>> Disconnected\n>> ");
    }
    {
        // Nothing written to the closed output: nothing failed.
        const Outcome o = RunProgram({.Parameters = With(Connect(mixer), {"-o", "/ch/01/mix/on ,i 1", "-e", "-n"}),
                                      .Out = Output::Closed,
                                      .InputClosed = true});
        EXPECT_EQ(o.Code, 0);
        EXPECT_EQ(o.Err, "");
    }
}

// A command that would send while no console is given says so once, sends nothing, and the run
// ends with 2; a query says that, not that the console did not answer.
TEST(HostileProcessFaults, NoConsoleToSendToIsSaidOnceAndEndsWithTwo) {
    TempFolder temp;
    const std::string line = NotConnectedLine() + "\n>> ";
    for (const std::vector<std::string>& parameters : {std::vector<std::string>{"-o", "mute chan 1", "-e"},
                                                       {"-o", "/ch/01/mix/fader", "-e"},
                                                       {"-o", "toggle chan 1 mute", "-e"},
                                                       {"-o", "fade chan 1-8 2 0", "-e"},
                                                       {"-t", WriteTidbit(temp, 0, 3), "-e"}}) {
        const Outcome o = RunProgram({.Parameters = parameters});
        EXPECT_EQ(o.Code, 2) << parameters[1];
        EXPECT_EQ(o.Out, line) << parameters[1];
        EXPECT_EQ(o.Err, "") << parameters[1];
    }
}

// A toggle on a console that does not answer changes nothing, and a script learns it: exit 2.
TEST(HostileProcessFaults, AnUnansweredToggleEndsWithTwo) {
    FakeMixer mixer;
    const Outcome o = RunProgram({.Parameters = With(Connect(mixer), {"-o", "toggle chan 1 mute", "-e", "-n"})});
    EXPECT_EQ(o.Code, 2);
    EXPECT_EQ(o.Out, "");
    ExpectDatagrams(SentAfterConnecting(mixer), {OscBareQuery("/ch/01/mix/on")}, "toggle");
}

}  // namespace
}  // namespace qn::test
