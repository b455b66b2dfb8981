#pragma once
// The real services: the system clock, sleeping, the terminal and the executable's folder.
#include <csignal>
#include <string>

#include "helpers/services.h"

namespace qn {

// Ctrl-C (SIGINT) and the terminate signal (SIGTERM). While the object lives both are held back from
// their default action, which would end the program on the spot with the console's colours still
// set and the output list unwritten, and wait on a signal descriptor instead. The sleeper and the
// console wait through it, so a stop is noticed in every pause and while a line or key is awaited,
// and is thrown as StopRequest. One object, made first in main, lives as long as the program.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Waits at most timeoutMs (-1: no limit) until fd is readable; true when it is, false when the
    // time ran out. fd -1 waits for the time alone. Throws StopRequest when a stop signal comes.
    bool Wait(int fd, int timeoutMs);
    // The same with the time in microseconds (0: only a look).
    bool WaitUs(int fd, int64_t timeoutUs);

private:
    int signalFd_ = -1;
    sigset_t previousMask_{};
};

class SystemSleeper final : public Sleeper {
public:
    explicit SystemSleeper(StopSignals& stops);
    void SleepMs(uint32_t ms) override;
    void SleepUs(int64_t us) override;

private:
    StopSignals& stops_;
    int64_t lastLookUs_ = 0;  // when a pause of nothing last looked for a stop signal
};

class SystemWallClock final : public WallClock {
public:
    double Now() override;
};

class SystemMonotonicClock final : public MonotonicClock {
public:
    int64_t NowMs() override;
    int64_t NowUs() override;
};

// Standard input and output. Colours are ANSI codes, written only when the output is a terminal and
// NO_COLOR is not set; the key wait reads one key from a terminal and does not wait otherwise.
class TerminalConsole final : public Console {
public:
    explicit TerminalConsole(StopSignals& stops);
    ~TerminalConsole() override;
    void Write(std::string_view text, int colour) override;
    void SetBackground(int colour) override;
    bool ReadLine(std::string& line) override;
    bool WaitForLine(int64_t timeoutUs) override;
    void WaitKey() override;
    void Clear() override;

private:
    StopSignals& stops_;
    std::string input_;        // read from standard input, not yet handed out
    bool inputEnded_ = false;
    bool colours_ = false;
    bool usedColour_ = false;
    int colour_ = -1;
};

class SystemFolders final : public Folders {
public:
    explicit SystemFolders(const char* argv0);
    std::string ExePath() override;
    std::string ExeFolder() override;

private:
    std::string exePath_;
};

}  // namespace qn
