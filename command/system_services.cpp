/*
 * Implements the real services behind the program's interfaces: sleeping on the calling thread,
 * local wall-clock time split into civil fields for EncodeDateTime, a steady millisecond counter,
 * a console on standard input and output, and the executable's path. TerminalConsole remembers
 * whether colour is on, the last foreground it wrote and whether any colour code went out, so its
 * destructor resets the terminal only when needed. SystemFolders resolves the path once at
 * construction, and later calls only read it.
 */
#include "command/system_services.h"

#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <thread>

#include "command/clock_text.h"

namespace qn {

void SystemSleeper::SleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

double SystemWallClock::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The milliseconds come from the same time point as the seconds, so every field describes one
    // instant.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    CivilTime t;
    // tm counts years from 1900 and months from 0, while CivilTime takes the full year and months
    // from 1.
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

namespace {

// Standard 16-colour palette index -> ANSI foreground code.
int AnsiForeground(int colour) {
    static constexpr int kCodes[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    // Masking with 15 keeps any int inside the table: 17 picks entry 1.
    return kCodes[colour & 15];
}

int AnsiBackground(int colour) {
    static constexpr int kCodes[16] = {40, 44, 42, 46, 41, 45, 43, 47, 100, 104, 102, 106, 101, 105, 103, 107};
    return kCodes[colour & 15];
}

}  // namespace

TerminalConsole::TerminalConsole() {
    // Colour is decided once: it is off when standard output is not a terminal or when NO_COLOR is
    // set.
    colours_ = ::isatty(STDOUT_FILENO) && std::getenv("NO_COLOR") == nullptr;
}

TerminalConsole::~TerminalConsole() {
    // The reset is written only if some colour code was, so plain output ends with no stray
    // escape.
    if (usedColour_) std::cout << "\x1b[0m";
    std::cout.flush();
}

void TerminalConsole::Write(std::string_view text, int colour) {
    // No escape is written when the colour is already current; colour_ starts at -1, which no
    // index from 0 to 15 matches.
    if (colours_ && colour != colour_) {
        std::cout << "\x1b[" << AnsiForeground(colour) << 'm';
        colour_ = colour;
        usedColour_ = true;
    }
    std::cout << text;
    // Flushing every write makes text such as a prompt appear before a following read blocks.
    std::cout.flush();
}

void TerminalConsole::SetBackground(int colour) {
    if (!colours_) return;
    // The background is not tracked, so every call writes its code again.
    std::cout << "\x1b[" << AnsiBackground(colour) << 'm';
    usedColour_ = true;
}

bool TerminalConsole::ReadLine(std::string& line) {
    if (!std::getline(std::cin, line)) return false;
    // A trailing CR is dropped so that lines typed or piped with CR LF read like LF lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void TerminalConsole::WaitKey() {
    if (!::isatty(STDIN_FILENO)) return;
    termios saved{};
    if (::tcgetattr(STDIN_FILENO, &saved) != 0) return;
    termios raw = saved;
    // Turning off canonical mode and echo lets read return after one key without showing it; VMIN
    // 1 and VTIME 0 make it wait for exactly one byte.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char key;
    [[maybe_unused]] ssize_t n = ::read(STDIN_FILENO, &key, 1);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

void TerminalConsole::Clear() {
    // The escape is written only with colours on, since in a file or pipe it would land as text.
    if (colours_) std::cout << "\x1b[2J\x1b[H";
    std::cout.flush();
}

SystemFolders::SystemFolders(const char* argv0) {
    char buffer[4096];
    // readlink neither NUL-terminates nor reports truncation, so only n bytes are taken; on
    // failure the path falls back to argv0, and it stays empty when that is null too.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) exePath_.assign(buffer, static_cast<size_t>(n));
    else if (argv0) exePath_ = argv0;
}

std::string SystemFolders::ExePath() { return exePath_; }

std::string SystemFolders::ExeFolder() {
    size_t slash = exePath_.rfind('/');
    // The trailing slash is kept: "/opt/qn/QN_Command" gives "/opt/qn/", and a path with no slash,
    // an empty one included, gives "./".
    return slash == std::string::npos ? "./" : exePath_.substr(0, slash + 1);
}

}  // namespace qn
