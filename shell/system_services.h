#pragma once
// The real services: the system clock, sleeping, the terminal and the executable's folder.
#include <csignal>
#include <string>

#include "helpers/descriptor_writes.h"
#include "helpers/services.h"
#include "helpers/text_lines.h"

namespace qn {

// Output kept back that is to be written before the program waits for anything.
class PendingWrites {
public:
    virtual ~PendingWrites() = default;
    virtual void WritePending() = 0;
};

// What the terminal does around a stop by the terminal's suspend key (Ctrl-Z, SIGTSTP): the
// colours are reset before the program stops, and set again (with the prompt, when a line is
// awaited) once it goes on.
class Suspension {
public:
    virtual ~Suspension() = default;
    virtual void BeforeSuspend() = 0;
    virtual void AfterResume() = 0;
};

// The stop signals: Ctrl-C (SIGINT), the terminate signal (SIGTERM), the hang-up of the terminal
// (SIGHUP), the quit key (SIGQUIT), the two user signals (SIGUSR1, SIGUSR2) and the alarm (SIGALRM).
// While the object lives they are held back from their default action, which would end the program
// on the spot with the console's colours still set, the output list unwritten and the lines of
// datagrams that left lost, and wait on a signal descriptor instead. Every blocking call waits
// through it (the sleeper's pauses, the wait for a line, a key or an answer, a write that finds no
// room), so a stop is noticed wherever the program waits and is thrown as StopRequest. Once one was
// thrown the program is ending: a write that finds no room no longer waits, and what it held is
// dropped. The signals stay held back to the end of the process, so a second signal that comes while
// the program ends never ends it by its default action; once the program has cleaned up, main ends
// it by the first signal itself (EndBySignal), so that a shell sees it was interrupted. A signal
// that was ignored when the program started (nohup, a background job of a shell script) stays
// ignored and is not watched. The suspend key (SIGTSTP) is watched the same way, when not ignored at
// start: the program stops where it waits, after the Suspension's BeforeSuspend, and goes on after
// its AfterResume. SIGPIPE (the reader of the output went away) and SIGXFSZ (a file grew past the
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
    // Any wait but a look (a time of 0) first writes the pending output.
    bool Wait(int fd, int timeoutMs);
    // The same with the time in microseconds (0: only a look).
    bool WaitUs(int fd, int64_t timeoutUs);
    // Waits until fd takes more bytes: true when it does (or says why it cannot), false once the
    // program is ending on a stop signal. Throws StopRequest when a stop signal comes.
    bool WaitWritable(int fd);
    // What is written before every wait; nullptr: nothing.
    void SetPendingWrites(PendingWrites* pending) { pending_ = pending; }
    // What is done around a stop by the suspend key; nullptr: nothing.
    void SetSuspension(Suspension* suspension) { suspension_ = suspension; }
    // The signal descriptor (readable while a stop signal waits); -1 when there is none.
    int Descriptor() const { return signalFd_; }
    // The signal of the first StopRequest thrown; 0 while none was.
    int Thrown() const { return thrown_; }

private:
    // Reads the waiting signal and throws it; returns when none was there after all (or it was the
    // suspend key, after the program stopped and went on).
    void ThrowWaitingStop();
    // Stops the process by SIGTSTP's default action, until SIGCONT.
    void SuspendHere();

    int signalFd_ = -1;
    int thrown_ = 0;
    PendingWrites* pending_ = nullptr;
    Suspension* suspension_ = nullptr;
    bool writingPending_ = false;
    bool stopping_ = false;
};

// Ends the process by the signal's default action (for SIGQUIT without a core file), as a program
// that did not catch it would have ended, so that the shell sees the signal (and $? is 128 + it).
// Called last, once everything is cleaned up; returns only if the signal did not end the process.
void EndBySignal(int signal);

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
    bool AwaitWritable(int fd) override { return stops_.WaitWritable(fd); }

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

// Opens the standard output and error output anew, non-blocking, where they are pipes, FIFOs or
// terminals (ReopenNonBlocking), so that a reader who stops reading never holds a write out of reach
// of the stop signals. Called before anything is written.
void MakeStandardOutputsNonBlocking(const ClosedStandardDescriptors& closed);

// Standard input and output. Colours are ANSI codes, written only when the output is a terminal and
// NO_COLOR is not set; the key wait reads one key from a terminal and does not wait otherwise.
// What is written is kept back and goes out in one write: on a terminal at the end of each output
// line (the line and the prompt after it together), on anything else in batches of up to 64 KiB,
// and always before every wait of the program and at the end.
// On the suspend key the colours are reset before the program stops; when it goes on they are set
// again and, while a terminal line is awaited, the prompt is drawn anew.
class TerminalConsole final : public Console, public PendingWrites, public Suspension {
public:
    // outputClosed: the program was started with its output closed; every write to it fails.
    TerminalConsole(StopSignals& stops, bool outputClosed);
    ~TerminalConsole() override;
    void Write(std::string_view text, int colour) override;
    void LineWritten() override;
    void Flush() override { WritePending(); }
    void WriteErrorLine(std::string_view line) override;
    void WritePending() override;
    void SetBackground(int colour) override;
    TextLine ReadLine(std::string& line) override;
    bool WaitForLine(int64_t timeoutUs) override;
    void WaitKey() override;
    bool TakesKeys() const override;
    void Clear() override;
    std::string WriteError() const override { return writeError_; }
    void BeforeSuspend() override;
    void AfterResume() override;

private:
    // Adds bytes to what is kept back, writing it first when the batch would grow too long.
    void Keep(std::string_view bytes);
    void Emit(std::string_view bytes);
    // Waits for the input as ReadLine and WaitForLine do, noting meanwhile that a line is awaited.
    bool AwaitLine(int64_t timeoutUs);

    StopSignals& stops_;
    bool terminal_ = false;
    WriteMode outMode_ = WriteMode::Plain;
    WriteMode errorMode_ = WriteMode::Plain;
    std::string pending_;  // written, not yet gone out
    IncomingLines input_;  // read from standard input, not yet handed out
    std::string writeError_;
    bool outputClosed_ = false;
    bool colours_ = false;
    bool usedColour_ = false;
    bool awaitingLine_ = false;  // the program waits for a terminal line
    int colour_ = -1;
    int background_ = -1;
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
