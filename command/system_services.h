#pragma once
// The real services: the system clock, sleeping, the terminal and the executable's folder.
#include "command/services.h"

namespace qn {

class SystemSleeper final : public Sleeper {
public:
    void SleepMs(uint32_t ms) override;
};

class SystemWallClock final : public WallClock {
public:
    double Now() override;
};

class SystemMonotonicClock final : public MonotonicClock {
public:
    int64_t NowMs() override;
};

// Standard input and output. Colours are ANSI codes, written only when the output is a terminal and
// NO_COLOR is not set; the key wait reads one key from a terminal and does not wait otherwise.
class TerminalConsole final : public Console {
public:
    TerminalConsole();
    ~TerminalConsole() override;
    void Write(std::string_view text, int colour) override;
    void SetBackground(int colour) override;
    bool ReadLine(std::string& line) override;
    void WaitKey() override;
    void Clear() override;

private:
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
