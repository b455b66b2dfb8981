#pragma once
// Recording fakes of the program's services: time stands still unless a test or a sleep moves it.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "helpers/services.h"

namespace qn::test {

class FakeWallClock final : public WallClock {
public:
    double Now() override { return Days; }
    void AdvanceMs(double ms) { Days += ms / 86400000.0; }
    double Days = 46000.5;  // 2025-12-09 12:00:00
};

// Keeps time to the microsecond; NowMs gives the whole milliseconds of it.
class FakeMonotonicClock final : public MonotonicClock {
public:
    int64_t NowMs() override { return Us / 1000; }
    int64_t NowUs() override { return Us; }
    int64_t Us = 1'000'000;
};

// Moves both clocks on by us microseconds: the time a pause, a wait or a send took.
inline void AdvanceClocks(FakeWallClock& clock, FakeMonotonicClock& mono, int64_t us) {
    if (us <= 0) return;
    clock.AdvanceMs(static_cast<double>(us) / 1000);
    mono.Us += us;
}

// Records every pause and moves both clocks on by it, so scheduled work runs instantly.
class FakeSleeper final : public Sleeper {
public:
    FakeSleeper(FakeWallClock& clock, FakeMonotonicClock& mono) : clock_(clock), mono_(mono) {}
    void SleepMs(uint32_t ms) override { Pause(ms, static_cast<int64_t>(ms) * 1000); }
    // A pause of nothing (or less) is a look for a stop signal: counted, and OnLook is called. A
    // longer one is kept to the microsecond; Pauses has it rounded up to whole milliseconds, as a
    // sleeper that counts in milliseconds would take it.
    void SleepUs(int64_t us) override {
        if (us > 0) {
            Pause(static_cast<uint32_t>((us + 999) / 1000), us);
            return;
        }
        ++Looks;
        if (OnLook) OnLook();
    }
    std::vector<uint32_t> Pauses;   // every pause in milliseconds
    std::vector<int64_t> PausesUs;  // the same pauses as asked for, in microseconds
    // How late each wake-up from a pause of more than nothing is, in order (none left: on time);
    // the clocks move on by the pause and the lateness.
    std::vector<int64_t> LateByUs;
    int Looks = 0;
    std::function<void()> OnLook;
    // Called at every pause (every message sent pauses), to look at the state in the middle of a
    // command.
    std::function<void()> OnSleep;

private:
    void Pause(uint32_t ms, int64_t us) {
        Pauses.push_back(ms);
        PausesUs.push_back(us);
        int64_t took = us;
        if (us > 0 && !LateByUs.empty()) {
            took += LateByUs.front();
            LateByUs.erase(LateByUs.begin());
        }
        AdvanceClocks(clock_, mono_, took);
        if (OnSleep) OnSleep();
    }

    FakeWallClock& clock_;
    FakeMonotonicClock& mono_;
};

// Records what is written (text and colour) and feeds queued lines; the end of the queue is the end
// of the input.
class RecordingConsole final : public Console {
public:
    struct Piece {
        std::string Text;
        int Colour;
    };
    void Write(std::string_view text, int colour) override {
        Pieces.push_back({std::string(text), colour});
        Text += text;
    }
    void SetBackground(int colour) override { Background = colour; }
    // A line of Input longer than the real console keeps comes out as TooLong.
    TextLine ReadLine(std::string& line) override {
        line.clear();
        if (Input.empty()) return TextLine::End;
        const bool tooLong = Input.front().size() > kMaxTextLineBytes;
        if (!tooLong) line = Input.front();
        Input.pop_front();
        return tooLong ? TextLine::TooLong : TextLine::Whole;
    }
    // The next queued line comes after the time its entry in LineDelaysUs gives (none: at once). A
    // wait that runs out first moves the clocks on by its time (through OnIdle) and says so.
    bool WaitForLine(int64_t timeoutUs) override {
        Waits.push_back(timeoutUs);
        if (Input.empty() || LineDelaysUs.empty()) return true;
        int64_t& left = LineDelaysUs.front();
        if (timeoutUs >= 0 && timeoutUs < left) {
            left -= timeoutUs;
            if (OnIdle) OnIdle(timeoutUs);
            return false;
        }
        if (OnIdle) OnIdle(left);
        LineDelaysUs.pop_front();
        return true;
    }
    std::string WriteError() const override { return Failure; }
    void WaitKey() override { ++KeyWaits; }
    bool TakesKeys() const override { return KeysPressable; }
    void Clear() override { ++Clears; }

    std::deque<std::string> Input;
    std::deque<int64_t> LineDelaysUs;  // how long the user takes before each queued line
    std::vector<int64_t> Waits;        // the time-out of every wait for a line (-1: none)
    std::function<void(int64_t)> OnIdle;
    std::string Failure;  // what WriteError says: a test's broken output
    std::vector<Piece> Pieces;
    std::string Text;  // everything written, colours dropped
    int Background = -1;
    int KeyWaits = 0;
    bool KeysPressable = true;  // false: the input is a pipe, no key can be pressed
    int Clears = 0;
};

class FixedFolders final : public Folders {
public:
    std::string ExePath() override { return Exe; }
    std::string ExeFolder() override {
        auto slash = Exe.rfind('/');
        return slash == std::string::npos ? "./" : Exe.substr(0, slash + 1);
    }
    std::string Exe = "/nonexistent/qn-test/QN_Command";
};

struct FakeServices {
    FakeServices() {
        Con.OnIdle = [this](int64_t us) { AdvanceUs(us); };
    }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;
    void AdvanceUs(int64_t us) { AdvanceClocks(Clock, Mono, us); }

    FakeWallClock Clock;
    FakeMonotonicClock Mono;
    FakeSleeper Sleep{Clock, Mono};
    RecordingConsole Con;
    FixedFolders Dirs;
    Services services{Sleep, Clock, Mono, Con, Dirs};
};

}  // namespace qn::test
