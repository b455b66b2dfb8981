#pragma once
// What every fuzz target shares: services whose time only moves with the pauses, a link that keeps
// every datagram inside the process and checks that it is well-formed OSC, and limits on how much
// work one input may ask for, so that a long range or a long fade ends the input instead of the run.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/services.h"
#include "helpers/link.h"
#include "tables/shared_state.h"

namespace qn::fuzz {

// Thrown when one input asks for more sends or pauses than a fuzz run allows. It is not a
// std::exception, so nothing in the program catches it.
struct WorkLimitReached {};

inline constexpr int MaxSendsPerInput = 5000;
inline constexpr int MaxPausesPerInput = 20000;

// Runs one input's work. The work limit ends the input, and so does an error of the program's own
// (a std::exception, which the shell reports as a message); anything else escapes and is a finding.
template <typename Work>
void RunGuarded(Work&& work) {
    try {
        work();
    } catch (const WorkLimitReached&) {
    } catch (const std::exception&) {
    }
}

// Ends the process with a message when the bytes are not one well-formed OSC message: an address
// beginning with "/", strings NUL-terminated and padded with NULs to four bytes, a type tag that
// begins with "," and arguments that use the message up exactly, every float finite.
void CheckOscDatagram(std::string_view bytes);

// Text of which no control character may be left ("\t" aside).
void CheckNoControlCharacters(std::string_view text, const char* what);

class FuzzServices {
public:
    FuzzServices();
    Services& Get() { return services_; }

private:
    struct Clock final : WallClock {
        double Now() override { return Days; }
        double Days = 46000.5;
    };
    struct Mono final : MonotonicClock {
        int64_t NowMs() override { return Ms; }
        int64_t Ms = 1000;
    };
    struct Sleep final : Sleeper {
        Sleep(Clock& c, Mono& m) : clock(c), mono(m) {}
        void SleepMs(uint32_t ms) override;
        Clock& clock;
        Mono& mono;
        int pauses = 0;
    };
    struct Quiet final : Console {
        void Write(std::string_view, int) override {}
        void SetBackground(int) override {}
        qn::TextLine ReadLine(std::string&) override { return qn::TextLine::End; }
        void WaitKey() override {}
        void Clear() override {}
    };
    struct Dirs final : Folders {
        std::string ExePath() override { return "./QN_Command"; }
        std::string ExeFolder() override { return "./"; }
    };
    Clock clock_;
    Mono mono_;
    Sleep sleep_{clock_, mono_};
    Quiet console_;
    Dirs dirs_;
    Services services_{sleep_, clock_, mono_, console_, dirs_};
};

// A link that sends nothing: every datagram is checked and counted. When Answer is set, every
// query is answered with it (a console that answers whatever it is asked with the same bytes).
class RecordingLink final : public MixerLink {
public:
    void Connect(const std::string&, uint16_t) override { socket_ = true; }
    SendResult Send(const std::string& bytes) override;
    bool Receive(int timeoutMs, Datagram& out) override;
    void SetPeerAddress(const std::string&) override {}
    void Disconnect() override { socket_ = false; }
    std::string PeerAddress() const override { return socket_ ? "127.0.0.1" : ""; }
    uint16_t PeerPort() const override { return 10023; }
    bool HasSocket() const override { return socket_; }

    std::string Answer;
    bool AnswerPending = false;
    int Sends = 0;

private:
    bool socket_ = true;
};

// A fresh state on fresh services and a recording link, as the program starts.
struct FuzzRig {
    FuzzRig();
    FuzzServices Env;
    RecordingLink Link;
    SharedState State{Env.Get(), Link};
};

// Moves the process into a new empty folder (call it once, from LLVMFuzzerInitialize), so that files a command writes (exports)
// land there and nowhere else.
void EnterScratchFolder();

// True for text that could make a command write a file outside the scratch folder: a ".." or a
// line of a file-writing verb that names a path.
bool MayWriteOutsideScratch(std::string_view text);

// True when a "#" line's range asks for more messages than one input may send.
bool RangeTooLong(const std::string& line);

}  // namespace qn::fuzz
