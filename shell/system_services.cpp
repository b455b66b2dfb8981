#include "shell/system_services.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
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

StopSignals::StopSignals() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGHUP);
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

bool StopSignals::WaitUs(int fd, int64_t timeoutUs) {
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
        if (watched[0].revents & POLLIN) {
            signalfd_siginfo info{};
            if (::read(signalFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
                throw StopRequest{static_cast<int>(info.ssi_signo)};
        }
        if (fd >= 0 && watched[1].revents != 0) return true;
        if (ready == 0) return false;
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

TerminalConsole::TerminalConsole(StopSignals& stops, bool outputClosed) : stops_(stops) {
    colours_ = !outputClosed && ::isatty(STDOUT_FILENO) && std::getenv("NO_COLOR") == nullptr;
    outputClosed_ = outputClosed;
}

TerminalConsole::~TerminalConsole() {
    if (usedColour_) Emit("\x1b[0m");
}

void TerminalConsole::Emit(std::string_view bytes) {
    // Written straight to the descriptor: a write that fails is known at once, with its reason.
    // An output the program was started without fails at its first write, as it would have.
    if (outputClosed_ && !bytes.empty()) writeError_ = std::strerror(EBADF);
    while (!bytes.empty() && writeError_.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            ::poll(&out, 1, -1);  // an output left non-blocking by whoever shares it
        } else {
            writeError_ = std::strerror(n < 0 ? errno : EIO);
        }
    }
}

void TerminalConsole::Write(std::string_view text, int colour) {
    if (colours_ && colour != colour_) {
        Emit("\x1b[" + std::to_string(AnsiForeground(colour)) + "m");
        colour_ = colour;
        usedColour_ = true;
    }
    Emit(text);
}

void TerminalConsole::SetBackground(int colour) {
    if (!colours_) return;
    Emit("\x1b[" + std::to_string(AnsiBackground(colour)) + "m");
    usedColour_ = true;
}

TextLine TerminalConsole::ReadLine(std::string& line) {
    // Standard input is read here, not through std::cin, so that the wait for it also watches for a
    // stop signal.
    for (;;) {
        if (const TextLine read = input_.Next(line); read != TextLine::End || input_.InputEnded()) return read;
        stops_.Wait(STDIN_FILENO, -1);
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
    return stops_.WaitUs(STDIN_FILENO, timeoutUs);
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

void TerminalConsole::Clear() {
    if (colours_) Emit("\x1b[2J\x1b[H");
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
