// The built QN_Command under the faults a real machine has: a console that stays silent through a
// fade of the longest time, a log on a full disk, an output whose reader went away, stopped reading
// or whose device is full, a log that is a FIFO nobody reads, the terminal window closed (SIGHUP) in
// a pause, every stop signal, several at once, a long export stopped, started with its standard
// descriptors closed or with no descriptor left for a socket, and no console to send to. Each run
// is bounded in time; a program that blocks is killed and the case fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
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
#include "support/scratch_folder.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Pipe: read as the program writes; Stalled: a pipe whose reader never reads until the end.
enum class Output { Pipe, Closed, Full, NoReader, Stalled };

// The standard output read so far (what has arrived is read first).
using ScreenSoFar = std::function<const std::string&()>;

struct Launch {
    std::vector<std::string> Parameters = {};
    Output Out = Output::Pipe;
    bool InputClosed = false;
    rlim_t FileSizeLimit = RLIM_INFINITY;
    rlim_t OpenFilesLimit = RLIM_INFINITY;
    std::string Folder = "";  // the current folder of the program; empty: the test's
    // Called once the program runs, with its process id (to send it signals) and what it wrote.
    std::function<void(pid_t, const ScreenSoFar&)> During = nullptr;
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
        for (int s : {SIGPIPE, SIGXFSZ, SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM})
            ::signal(s, SIG_DFL);
        if (launch.FileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{launch.FileSizeLimit, launch.FileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (!launch.Folder.empty() && ::chdir(launch.Folder.c_str()) != 0) ::_exit(126);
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
        if (launch.OpenFilesLimit != RLIM_INFINITY) {
            const rlimit limit{launch.OpenFilesLimit, launch.OpenFilesLimit};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Outcome o;
    if (child < 0) return o;
    for (int fd : {out[0], err[0]})
        if (fd >= 0) ::fcntl(fd, F_SETFL, O_NONBLOCK);
    // A stalled output is read only once the program has ended.
    const int read = launch.Out == Output::Stalled ? -1 : out[0];
    auto drain = [&] {
        Drain(read, o.Out);
        Drain(err[0], o.Err);
    };
    const ScreenSoFar screen = [&]() -> const std::string& {
        drain();
        return o.Out;
    };
    if (launch.During) launch.During(child, screen);
    int status = 0;
    const bool ended = WaitBounded(child, std::chrono::steady_clock::now() + launch.Limit, status, [&] {
        pollfd readable[2] = {{read, POLLIN, 0}, {err[0], POLLIN, 0}};
        ::poll(readable, 2, 10);
        drain();
    });
    drain();
    Drain(out[0], o.Out);
    for (int fd : {out[0], err[0]})
        if (fd >= 0) ::close(fd);
    o.Code = !ended ? -2 : WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.Signal = ended && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return o;
}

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
std::string WriteTidbit(const ScratchFolder& temp, int delayMs, int count) {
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
// ends it at once (the program ends by the signal itself once it has cleaned up).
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
        auto stop = [&](pid_t child, const ScreenSoFar&) {
            AwaitMessages(mixer, 6);  // the two start queries and two steps
            ::kill(child, signal);
        };
        const Outcome o = RunProgram(
            {.Parameters = With(Connect(mixer), {"-o", "fade chan 1-2 2147483647 0", "-e"}), .During = stop});
        EXPECT_EQ(o.Signal, signal);
        EXPECT_EQ(o.Err, "");
    }
}

// A log on a full disk (here a file size limit of 4 KiB, whose signal the program ignores): every
// line still reaches the screen, the log's error is said once, and the one-shot run ends with 1.
TEST(HostileProcessFaults, ALogThatCannotBeWrittenLosesNoLineOfTheScreen) {
    const ScratchFolder temp("hostile-faults");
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
    const ScratchFolder temp("hostile-faults");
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
// signal right behind it: the program cleans up and ends by the first signal (SIGHUP; a shell shows
// 129), not by the default action of those behind it, and every datagram that left has its "Sent:"
// line on the screen and in the log.
TEST(HostileProcessFaults, AHangUpInAPauseEndsWithItsCodeAndKeepsTheLinesOfWhatWasSent) {
    const ScratchFolder temp("hostile-faults");
    FakeMixer mixer;
    const std::string log = temp.File("hup.log");
    auto hangUp = [&](pid_t child, const ScreenSoFar&) {
        AwaitMessages(mixer, 3);
        for (int signal : {SIGHUP, SIGINT, SIGTERM}) ::kill(child, signal);
    };
    const Outcome o = RunProgram(
        {.Parameters = With(Connect(mixer), {"-l", log, "-t", WriteTidbit(temp, 200, 30), "-e"}), .During = hangUp});
    EXPECT_EQ(o.Signal, SIGHUP);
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
    const ScratchFolder temp("hostile-faults");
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
    const ScratchFolder temp("hostile-faults");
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

// Waits until cond holds or the time is up; true when it held.
bool AwaitThat(const std::function<bool()>& cond, std::chrono::milliseconds limit = 10s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Waits until the console got messages and no more came for 300 ms: the program is held somewhere.
void AwaitHeld(FakeMixer& mixer) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    size_t seen = 0;
    auto last = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(20ms);
        const size_t now = SentAfterConnecting(mixer).size();
        if (now != seen) {
            seen = now;
            last = std::chrono::steady_clock::now();
        } else if (seen > 0 && std::chrono::steady_clock::now() - last > 300ms) {
            return;
        }
    }
}

// Every stop signal, sent while the program is held in a write to an output nobody reads (a pipe
// whose reader stopped reading, or a log FIFO whose reader stalls), ends the run at once, by the
// signal; what could not be written is dropped.
TEST(HostileProcessFaults, AStopSignalEndsAWriteThatNobodyReads) {
    const ScratchFolder temp("hostile-faults");
    const std::string tidbit = WriteTidbit(temp, 0, 8000);  // twice what the pipe and a batch hold
    FakeMixer mixer;
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
        mixer.ClearReceived();
        std::chrono::steady_clock::time_point signalled;
        auto stop = [&](pid_t child, const ScreenSoFar&) {
            AwaitHeld(mixer);
            ::kill(child, signal);
            signalled = std::chrono::steady_clock::now();
        };
        const Outcome o = RunProgram({.Parameters = With(Connect(mixer), {"-t", tidbit, "-e"}),
                                      .Out = Output::Stalled,
                                      .During = stop,
                                      .Limit = 15s});
        const auto ended = std::chrono::steady_clock::now();
        EXPECT_LT(ended - signalled, 2s) << strsignal(signal);
        EXPECT_EQ(o.Signal, signal) << strsignal(signal);
        EXPECT_EQ(o.Err, "") << strsignal(signal);
    }
    {
        const std::string fifo = temp.File("stalled.fifo");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // opened, never read
        mixer.ClearReceived();
        auto stop = [&](pid_t child, const ScreenSoFar&) {
            AwaitHeld(mixer);
            ::kill(child, SIGTERM);
        };
        const Outcome o = RunProgram(
            {.Parameters = With(Connect(mixer), {"-l", fifo, "-t", tidbit, "-e", "-n"}), .During = stop, .Limit = 15s});
        EXPECT_EQ(o.Signal, SIGTERM);
        ::close(reader);
    }
}

// A log that is a FIFO nobody reads is refused at once; the start-up ends with 1 and sends nothing.
TEST(HostileProcessFaults, ALogFifoWithoutAReaderIsRefusedAtOnce) {
    const ScratchFolder temp("hostile-faults");
    FakeMixer mixer;
    const std::string fifo = temp.File("nobody.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Outcome o =
        RunProgram({.Parameters = With(Connect(mixer), {"-l", fifo, "-o", "/ch/01/mix/on ,i 1", "-e"}), .Limit = 10s});
    EXPECT_EQ(o.Code, 1);
    EXPECT_EQ(o.Err, "Error: Cannot open the log \"" + fifo + "\": no reader\n");
    EXPECT_TRUE(SentAfterConnecting(mixer).empty());
}

// Every stop signal in the pause after a message ends the run by that signal, and every
// datagram that left has its "Sent:" line on the screen and in the log.
TEST(HostileProcessFaults, EveryStopSignalInAPauseKeepsTheLinesOfWhatWasSent) {
    const ScratchFolder temp("hostile-faults");
    const std::string tidbit = WriteTidbit(temp, 200, 30);
    for (int signal : {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
        FakeMixer mixer;
        const std::string log = temp.File(std::string("stop-") + std::to_string(signal) + ".log");
        auto stop = [&](pid_t child, const ScreenSoFar&) {
            AwaitMessages(mixer, 3);
            ::kill(child, signal);
        };
        const Outcome o =
            RunProgram({.Parameters = With(Connect(mixer), {"-l", log, "-t", tidbit, "-e"}), .During = stop});
        EXPECT_EQ(o.Signal, signal) << strsignal(signal);
        const size_t sent = SentAfterConnecting(mixer).size();
        EXPECT_GE(sent, 3u);
        EXPECT_LT(sent, 30u);
        EXPECT_EQ(Count(o.Out, "Sent: "), sent) << strsignal(signal);
        EXPECT_EQ(Count(Slurp(log), "Sent: "), sent) << strsignal(signal);
    }
}

// The "Sent:" line of a datagram is on the screen (a pipe, which takes lines in batches) and in the
// log while the long pause after it runs, not after it.
TEST(HostileProcessFaults, TheSentLineIsOutBeforeThePauseAfterIt) {
    const ScratchFolder temp("hostile-faults");
    FakeMixer mixer;
    const std::string log = temp.File("sent.log");
    bool onScreen = false, inLog = false;
    auto watch = [&](pid_t child, const ScreenSoFar& screen) {
        AwaitMessages(mixer, 1);
        onScreen = AwaitThat([&] { return screen().find("Sent: /ch/01/mix/on ,i 1\n") != std::string::npos; }, 2s);
        inLog = AwaitThat([&] { return Slurp(log).find("Sent: /ch/01/mix/on ,i 1\n") != std::string::npos; }, 2s);
        EXPECT_EQ(SentAfterConnecting(mixer).size(), 1u);  // still in the pause of 8 s
        ::kill(child, SIGTERM);
    };
    const Outcome o = RunProgram(
        {.Parameters = With(Connect(mixer), {"-l", log, "-t", WriteTidbit(temp, 8000, 3), "-e"}), .During = watch});
    EXPECT_TRUE(onScreen) << o.Out;
    EXPECT_TRUE(inLog);
    EXPECT_EQ(o.Signal, SIGTERM);
}

// A stop signal in the wait for an answer ends it: the wait was cut, so no no-answer line follows.
TEST(HostileProcessFaults, AWaitCutByAStopAddsNoNoAnswerLine) {
    const ScratchFolder temp("hostile-faults");
    FakeMixer mixer;  // silent
    const std::string tidbit = temp.File("query.tid");
    std::ofstream(tidbit) << "delay 8000\n/ch/01/mix/fader\n";
    auto stop = [&](pid_t child, const ScreenSoFar&) {
        AwaitMessages(mixer, 1);
        std::this_thread::sleep_for(100ms);
        ::kill(child, SIGTERM);
    };
    const Outcome o = RunProgram({.Parameters = With(Connect(mixer), {"-t", tidbit, "-e"}), .During = stop});
    EXPECT_EQ(o.Signal, SIGTERM);
    EXPECT_EQ(o.Out, "Sent: /ch/01/mix/fader\n>> ");
}

// A long export (a range of every number) stopped or killed: the file being written (unnamed, so
// seen only among the program's descriptors) goes with it, the old file stays, no temporary file is
// left, and the run ends by the signal.
TEST(HostileProcessFaults, AStoppedExportLeavesTheOldFileAndNoTemporaryFile) {
    const ScratchFolder temp("hostile-faults");
    FakeMixer mixer;
    mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    // The range word names the file, in the current folder.
    const std::string exported = temp.File("1-2147483647");
    std::ofstream(exported, std::ios::binary) << "old\r\n";
    const std::string tidbit = temp.File("export.tid");
    std::ofstream(tidbit) << "store 1 /ch/01/mix/fader\nrecall 1 tid 1-2147483647\n";
    const std::vector<std::string> before = {"1-2147483647", "export.tid"};
    auto names = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(temp.Path())) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    // The size of the file the program writes in the folder, through its descriptor.
    auto writtenSize = [&](pid_t child) -> uintmax_t {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(child) + "/fd", error)) {
            const std::string target = fs::read_symlink(entry.path(), error).string();
            if (!target.starts_with(temp.Path().string() + "/") || target.find("export.tid") != std::string::npos)
                continue;
            struct stat info {};
            if (::stat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_size;
        }
        return 0;
    };
    // A terminate signal ends the export between two writes; a kill ends the process anywhere, and
    // the unnamed file goes with it all the same.
    for (int signal : {SIGTERM, SIGKILL}) {
        bool grew = false;
        std::vector<std::string> during;
        auto stop = [&](pid_t child, const ScreenSoFar&) {
            grew = AwaitThat([&] { return writtenSize(child) > (1u << 20); });
            during = names();
            ::kill(child, signal);
        };
        const Outcome o = RunProgram({.Parameters = With(Connect(mixer), {"-t", tidbit, "-e", "-n"}),
                                      .FileSizeLimit = 512u << 20,  // a bound if the stop were not noticed
                                      .Folder = temp.Path().string(),
                                      .During = stop});
        EXPECT_TRUE(grew) << strsignal(signal);
        EXPECT_EQ(during, before) << strsignal(signal);  // nothing named while it is written
        EXPECT_EQ(o.Signal, signal) << o.Err;
        EXPECT_EQ(Slurp(exported), "old\r\n") << strsignal(signal);
        EXPECT_EQ(names(), before) << strsignal(signal);
    }
}

// With no descriptor left for a socket the run says why, sends nothing and ends with 2.
TEST(HostileProcessFaults, ASocketThatCannotBeMadeSaysWhy) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitized program is linked dynamically: with four descriptors its loader cannot open the
    // sanitizer's library, and the program never starts.
    GTEST_SKIP() << "the sanitized build cannot start with four descriptors";
#endif
    FakeMixer mixer;
    const Outcome o = RunProgram(
        {.Parameters = With(Connect(mixer), {"-o", "/ch/01/mix/on ,i 1", "-e"}), .OpenFilesLimit = 4, .Limit = 10s});
    EXPECT_EQ(o.Code, 2);
    EXPECT_EQ(o.Out, "Error: Cannot open a UDP socket: Too many open files\n>> ");
    EXPECT_EQ(o.Err, "");
    EXPECT_TRUE(mixer.Received().empty());
}

}  // namespace
}  // namespace qn::test
