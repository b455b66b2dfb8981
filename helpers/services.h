#pragma once
// The outside world as the command program sees it: time, the console window and the folders.
// Production code gets the real ones (shell/system_services.h); tests get recording fakes.
#include <cstdint>
#include <string>
#include <string_view>

#include "helpers/text_lines.h"

namespace qn {

class Sleeper {
public:
    virtual ~Sleeper() = default;
    // Blocks for ms milliseconds (callers pass the low 16 bits of their setting).
    virtual void SleepMs(uint32_t ms) = 0;
    // Blocks for us microseconds, for pauses measured to the microsecond (the pause after a send is
    // counted from the send). A sleeper that counts in milliseconds rounds it up.
    virtual void SleepUs(int64_t us) {
        if (us > 0) SleepMs(static_cast<uint32_t>((us + 999) / 1000));
    }
    // Waits until the descriptor fd takes more bytes (a write to it would block). True when it
    // does; false when the program is ending on a stop signal and what is left is to be dropped.
    // The real sleeper throws StopRequest when a stop signal comes meanwhile.
    virtual bool AwaitWritable(int fd);
};

// Local date and time as a count of days, day 0 = 1899-12-30, the time of day as the fraction.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double Now() = 0;
};

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual int64_t NowMs() = 0;
    // The same clock in microseconds; a clock that counts in milliseconds gives whole ones.
    virtual int64_t NowUs() { return NowMs() * 1000; }
};

// What the terminal writes (in yellow, the text after it in white) where it awaits a line.
inline constexpr std::string_view kPrompt = ">> ";

// Standard 16-colour console palette indexes.
enum ConsoleColour : int {
    Blue = 1,
    LightGreen = 10,
    LightCyan = 11,
    Yellow = 14,
    White = 15,
};

class Console {
public:
    virtual ~Console() = default;
    // Sets the text colour, then writes the text as it stands (no line end added). What is
    // written may be kept back until LineWritten, Flush or the next wait.
    virtual void Write(std::string_view text, int colour) = 0;
    // One output line and the prompt after it are written: a terminal shows them now; any other
    // output may keep them with the next lines (up to a bounded batch) until the next pause or wait.
    virtual void LineWritten() {}
    // Writes out everything kept back.
    virtual void Flush() {}
    // Writes one line (a line end is added) to the error output, after what the output kept back.
    virtual void WriteErrorLine(std::string_view line);
    virtual void SetBackground(int colour) = 0;
    // Reads one line without its line end: Whole; TooLong for a line over kMaxTextLineBytes, which
    // is read to its end and dropped (line is left empty); End at the end of the input.
    virtual TextLine ReadLine(std::string& line) = 0;
    // Waits at most timeoutUs (-1: no limit) until a line can be read or the input has ended; false
    // when the time ran out first. A console that cannot tell says at once that one can (ReadLine
    // then waits).
    virtual bool WaitForLine(int64_t timeoutUs) {
        (void)timeoutUs;
        return true;
    }
    virtual void WaitKey() = 0;
    // True when a key can be pressed for WaitKey: the input is a terminal. Input from a pipe or a
    // file holds command lines, none of which may be taken for a key.
    virtual bool TakesKeys() const { return true; }
    virtual void Clear() = 0;
    // Why the text written could not all go out (a closed output, a broken pipe, a full device);
    // empty while every write went out. Once a write failed, the console writes nothing more.
    virtual std::string WriteError() const { return {}; }
};

class Folders {
public:
    virtual ~Folders() = default;
    // Full path of the running executable.
    virtual std::string ExePath() = 0;
    // The executable's folder, ending with "/".
    virtual std::string ExeFolder() = 0;
};

// What one run of the program is given from outside.
struct Services {
    Sleeper& Sleep;
    WallClock& Clock;
    MonotonicClock& Mono;
    Console& Con;
    Folders& Dirs;
};

}  // namespace qn
