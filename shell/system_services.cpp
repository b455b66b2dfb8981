#include "shell/system_services.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "helpers/clock_text.h"
#include "helpers/errors.h"

namespace qn {

namespace {

// The signals that end the program cleanly, and the suspend key, which stops it until SIGCONT.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGTSTP};

bool IgnoredAtStart(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void SetMask(int how, int signal) {
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    ::pthread_sigmask(how, &one, nullptr);
}

void SetDefaultAction(int signal) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
    sigset_t stops;
    sigemptyset(&stops);
    // What the program was started with ignoring (nohup's SIGHUP, the SIGINT and SIGQUIT of a
    // shell script's background job) it keeps ignoring.
    for (int signal : kStopSignals) {
        if (!IgnoredAtStart(signal)) sigaddset(&stops, signal);
    }
    sigset_t previous;
    if (::pthread_sigmask(SIG_BLOCK, &stops, &previous) != 0) return;
    signalFd_ = ::signalfd(-1, &stops, SFD_CLOEXEC);
    if (signalFd_ < 0) ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);  // keep the default action
}

// The signals stay blocked: a stop signal still pending (a second Ctrl-C) is dropped with the process.
StopSignals::~StopSignals() {
    if (signalFd_ >= 0) ::close(signalFd_);
}

ClosedStandardDescriptors OpenClosedStandardDescriptors() {
    ClosedStandardDescriptors closed;
    bool* flags[3] = {&closed.Input, &closed.Output, &closed.Error};
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        *flags[fd] = true;
        // The lowest free descriptor is the closed one.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
    return closed;
}

bool StopSignals::Wait(int fd, int timeoutMs) {
    return WaitUs(fd, timeoutMs < 0 ? -1 : static_cast<int64_t>(timeoutMs) * 1000);
}

void StopSignals::ThrowWaitingStop() {
    signalfd_siginfo info{};
    if (::read(signalFd_, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) return;
    const int signal = static_cast<int>(info.ssi_signo);
    if (signal == SIGTSTP) {
        SuspendHere();
        return;
    }
    stopping_ = true;
    if (thrown_ == 0) thrown_ = signal;
    throw StopRequest{signal};
}

void StopSignals::SuspendHere() {
    if (suspension_ != nullptr) suspension_->BeforeSuspend();
    // Raised while held back, then let through: the default action stops the process right here,
    // and the call that lets it through returns once SIGCONT has woken it.
    ::raise(SIGTSTP);
    SetMask(SIG_UNBLOCK, SIGTSTP);
    SetMask(SIG_BLOCK, SIGTSTP);
    if (suspension_ != nullptr) suspension_->AfterResume();
}

void EndBySignal(int signal) {
    SetDefaultAction(signal);
    if (signal == SIGQUIT) {
        // The quit key's default action writes a core file: the program ended as asked, with
        // nothing to debug.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
    }
    ::raise(signal);
    SetMask(SIG_UNBLOCK, signal);
}

bool StopSignals::WaitUs(int fd, int64_t timeoutUs) {
    // What is kept back goes out before the program waits: a reader never waits for a line longer
    // than the pause after it.
    if (timeoutUs != 0 && pending_ != nullptr && !writingPending_) {
        writingPending_ = true;
        try {
            pending_->WritePending();
        } catch (...) {
            writingPending_ = false;
            throw;
        }
        writingPending_ = false;
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::microseconds(timeoutUs < 0 ? 0 : timeoutUs);
    for (;;) {
        // To the nanosecond: a pause of 5 ms must not become 6 by rounding.
        timespec left{};
        if (timeoutUs >= 0) {
            const auto rest = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now()).count();
            const int64_t ns = rest < 0 ? 0 : rest;
            left.tv_sec = static_cast<time_t>(ns / 1000000000);
            left.tv_nsec = static_cast<long>(ns % 1000000000);
        }
        pollfd watched[2] = {{signalFd_, POLLIN, 0}, {fd, POLLIN, 0}};
        const int ready = ::ppoll(watched, 2, timeoutUs < 0 ? nullptr : &left, nullptr);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (watched[0].revents & POLLIN) ThrowWaitingStop();
        if (fd >= 0 && watched[1].revents != 0) return true;
        if (ready == 0) return false;
    }
}

bool StopSignals::WaitWritable(int fd) {
    if (stopping_) return false;
    for (;;) {
        pollfd watched[2] = {{signalFd_, POLLIN, 0}, {fd, POLLOUT, 0}};
        const int ready = ::ppoll(watched, 2, nullptr, nullptr);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return true;  // the write says what is wrong
        }
        if (watched[0].revents & POLLIN) ThrowWaitingStop();
        // Room, or an error or hang-up that the next write reports.
        if (watched[1].revents != 0) return true;
    }
}

SystemSleeper::SystemSleeper(StopSignals& stops) : stops_(stops) {
    // Pauses end on time: the kernel's default slack of 50 us per sleep would add up over the
    // thousands of pauses of a long tidbit file.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

void SystemSleeper::SleepMs(uint32_t ms) { SleepUs(static_cast<int64_t>(ms) * 1000); }

void SystemSleeper::SleepUs(int64_t us) {
    using Clock = std::chrono::steady_clock;
    // A pause of nothing still looks for a stop signal, but at most once a millisecond: a bulk run
    // at 'delay 0' then spends no system call per message on it and still stops on Ctrl-C at once.
    if (us <= 0) {
        const int64_t now =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
        if (now - lastLookUs_ < 1000) return;
        lastLookUs_ = now;
        stops_.WaitUs(-1, 0);
        return;
    }
    // The whole pause blocks (and looks for a stop signal); nothing waits on the clock. The kernel
    // wakes a sleeper some tens of microseconds late: the pacing of the messages makes that up over
    // the following pauses.
    stops_.WaitUs(-1, us);
}

double SystemWallClock::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    CivilTime t;
    t.Year = local.tm_year + 1900;
    t.Month = local.tm_mon + 1;
    t.Day = local.tm_mday;
    t.Hour = local.tm_hour;
    t.Minute = local.tm_min;
    t.Second = local.tm_sec;
    t.Millisecond = static_cast<int>(ms);
    return EncodeDateTime(t);
}

int64_t SystemMonotonicClock::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemMonotonicClock::NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

// Standard 16-colour palette index -> ANSI foreground code.
int AnsiForeground(int colour) {
    static constexpr int kCodes[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    return kCodes[colour & 15];
}

int AnsiBackground(int colour) {
    static constexpr int kCodes[16] = {40, 44, 42, 46, 41, 45, 43, 47, 100, 104, 102, 106, 101, 105, 103, 107};
    return kCodes[colour & 15];
}

}  // namespace

void MakeStandardOutputsNonBlocking(const ClosedStandardDescriptors& closed) {
    if (!closed.Output) ReopenNonBlocking(STDOUT_FILENO);
    if (!closed.Error) ReopenNonBlocking(STDERR_FILENO);
}

namespace {

// The most bytes kept back for an output that is not a terminal.
constexpr size_t kBatchBytes = 64 * 1024;

}  // namespace

TerminalConsole::TerminalConsole(StopSignals& stops, bool outputClosed) : stops_(stops) {
    terminal_ = !outputClosed && ::isatty(STDOUT_FILENO);
    colours_ = terminal_ && std::getenv("NO_COLOR") == nullptr;
    outputClosed_ = outputClosed;
    outMode_ = WriteModeOf(STDOUT_FILENO);
    errorMode_ = WriteModeOf(STDERR_FILENO);
    stops_.SetPendingWrites(this);
    stops_.SetSuspension(this);
}

TerminalConsole::~TerminalConsole() {
    stops_.SetPendingWrites(nullptr);
    stops_.SetSuspension(nullptr);
    if (usedColour_) Keep("\x1b[0m");
    try {
        WritePending();
    } catch (const StopRequest&) {
        // A stop signal while the last bytes wait for room: they are dropped, the program ends.
    }
}

void TerminalConsole::Emit(std::string_view bytes) {
    // Written straight to the descriptor: a write that fails is known at once, with its reason.
    // An output the program was started without fails at its first write, as it would have.
    if (bytes.empty() || !writeError_.empty()) return;
    if (outputClosed_) {
        writeError_ = std::strerror(EBADF);
        return;
    }
    const int error =
        WriteToDescriptor(STDOUT_FILENO, outMode_, bytes, [this](int fd) { return stops_.WaitWritable(fd); });
    if (error != 0) writeError_ = std::strerror(error);
}

void TerminalConsole::WritePending() {
    if (pending_.empty()) return;
    // Taken out first: a stop signal in the write drops what it held, and nothing is written twice.
    std::string bytes;
    bytes.swap(pending_);
    Emit(bytes);
    if (pending_.empty()) {  // the storage is kept for the next batch
        bytes.clear();
        pending_.swap(bytes);
    }
}

void TerminalConsole::Keep(std::string_view bytes) {
    if (!writeError_.empty()) return;  // nothing more goes out
    if (pending_.size() + bytes.size() > kBatchBytes) {
        WritePending();
        if (bytes.size() > kBatchBytes) {
            Emit(bytes);
            return;
        }
    }
    pending_.append(bytes);
}

void TerminalConsole::Write(std::string_view text, int colour) {
    if (colours_ && colour != colour_) {
        Keep("\x1b[" + std::to_string(AnsiForeground(colour)) + "m");
        colour_ = colour;
        usedColour_ = true;
    }
    Keep(text);
}

void TerminalConsole::LineWritten() {
    if (terminal_) WritePending();
}

void TerminalConsole::WriteErrorLine(std::string_view line) {
    WritePending();
    std::string bytes(line);
    bytes += '\n';
    // An error output that cannot be written has nowhere to say so.
    WriteToDescriptor(STDERR_FILENO, errorMode_, bytes, [this](int fd) { return stops_.WaitWritable(fd); });
}

void TerminalConsole::SetBackground(int colour) {
    if (!colours_) return;
    Keep("\x1b[" + std::to_string(AnsiBackground(colour)) + "m");
    usedColour_ = true;
    background_ = colour;
}

void TerminalConsole::BeforeSuspend() {
    // The shell's prompt is drawn in the terminal's own colours while the program is stopped.
    if (usedColour_) Keep("\x1b[0m");
    WritePending();
}

void TerminalConsole::AfterResume() {
    if (usedColour_) {
        if (background_ >= 0) Keep("\x1b[" + std::to_string(AnsiBackground(background_)) + "m");
        if (colour_ >= 0) Keep("\x1b[" + std::to_string(AnsiForeground(colour_)) + "m");
    }
    // The shell wrote over the line the prompt stood on.
    if (awaitingLine_ && terminal_) {
        Write(kPrompt, Yellow);
        Write("", White);
    }
    WritePending();
}

TextLine TerminalConsole::ReadLine(std::string& line) {
    // Standard input is read here, not through std::cin, so that the wait for it also watches for a
    // stop signal.
    for (;;) {
        if (const TextLine read = input_.Next(line); read != TextLine::End || input_.InputEnded()) return read;
        AwaitLine(-1);
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0)
            input_.EndInput();
        else
            input_.Append(std::string_view(buffer, static_cast<size_t>(n)));
    }
}

bool TerminalConsole::WaitForLine(int64_t timeoutUs) {
    if (input_.HoldsLine()) return true;
    return AwaitLine(timeoutUs);
}

bool TerminalConsole::AwaitLine(int64_t timeoutUs) {
    awaitingLine_ = true;
    try {
        const bool ready = stops_.WaitUs(STDIN_FILENO, timeoutUs);
        awaitingLine_ = false;
        return ready;
    } catch (...) {
        awaitingLine_ = false;
        throw;
    }
}

void TerminalConsole::WaitKey() {
    if (!::isatty(STDIN_FILENO)) return;
    termios saved{};
    if (::tcgetattr(STDIN_FILENO, &saved) != 0) return;
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (input_.TakeByte()) return;  // a key already read with the last line
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    try {
        stops_.Wait(STDIN_FILENO, -1);
    } catch (const StopRequest&) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);  // the terminal is left as it was found
        throw;
    }
    char key;
    [[maybe_unused]] ssize_t n = ::read(STDIN_FILENO, &key, 1);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

bool TerminalConsole::TakesKeys() const { return ::isatty(STDIN_FILENO) == 1; }

void TerminalConsole::Clear() {
    if (colours_) Keep("\x1b[2J\x1b[H");
}

SystemFolders::SystemFolders(const char* argv0) {
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0)
        exePath_.assign(buffer, static_cast<size_t>(n));
    else if (argv0)
        exePath_ = argv0;
}

std::string SystemFolders::ExePath() { return exePath_; }

std::string SystemFolders::ExeFolder() {
    size_t slash = exePath_.rfind('/');
    return slash == std::string::npos ? "./" : exePath_.substr(0, slash + 1);
}

}  // namespace qn
