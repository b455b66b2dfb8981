#pragma once
// The real services: the system clock, sleeping, the terminal and the executable's folder.
#include <csignal>
#include <string>

#include "helpers/services.h"
#include "helpers/text_lines.h"

namespace qn {

// Ctrl-C (SIGINT), the terminate signal (SIGTERM) and the hang-up of the terminal (SIGHUP). While
// the object lives they are held back from their default action, which would end the program on
// the spot with the console's colours still set and the output list unwritten, and wait on a signal
// descriptor instead. The sleeper and the console wait through it, so a stop is noticed in every
// pause and while a line or key is awaited, and is thrown as StopRequest. They stay held back to the
// end of the process, so a second signal that comes while the program ends never ends it by its
// default action. SIGPIPE (the reader of the output went away) and SIGXFSZ (a file grew past the
// size limit) are ignored: the write that met them fails and is reported instead. One object, made
// first in main, lives as long as the program.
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
    // The signal descriptor (readable while a stop signal waits); -1 when there is none.
    int Descriptor() const { return signalFd_; }

private:
    int signalFd_ = -1;
};

// Which of the standard descriptors 0, 1 and 2 the program was started without.
struct ClosedStandardDescriptors {
    bool Input = false, Output = false, Error = false;
};
// Opens every one of the descriptors 0, 1 and 2 that is closed on /dev/null, so that no file the
// program opens later takes one of them (the console's text would go into it). Called first of all.
ClosedStandardDescriptors OpenClosedStandardDescriptors();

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
    // outputClosed: the program was started with its output closed; every write to it fails.
    TerminalConsole(StopSignals& stops, bool outputClosed);
    ~TerminalConsole() override;
    void Write(std::string_view text, int colour) override;
    void SetBackground(int colour) override;
    TextLine ReadLine(std::string& line) override;
    bool WaitForLine(int64_t timeoutUs) override;
    void WaitKey() override;
    void Clear() override;
    std::string WriteError() const override { return writeError_; }

private:
    void Emit(std::string_view bytes);

    StopSignals& stops_;
    IncomingLines input_;  // read from standard input, not yet handed out
    std::string writeError_;
    bool outputClosed_ = false;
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
