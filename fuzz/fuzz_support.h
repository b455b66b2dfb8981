#pragma once
// What every fuzz target shares: the test fakes of the services and the link (tests/support), a
// check that every datagram is well-formed OSC, and limits on how much work one input may ask for,
// so that a long range or a long fade ends the input instead of the run.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell_state.h"
#include "state/shared_state.h"
#include "support/fake_services.h"
#include "support/memory_link.h"

namespace qn::fuzz {

// Thrown when one input asks for more sends, pauses or looks than a fuzz run allows. It is not a
// std::exception, so nothing in the program catches it.
struct WorkLimitReached {};

inline constexpr int MaxSendsPerInput = 5000;
inline constexpr int MaxPausesPerInput = 20000;
// Looks for a stop signal (pauses of nothing): every tidbit file run, every stretch of an export and
// every pass that takes arrived answers makes one, so files that launch files count as work.
inline constexpr int MaxLooksPerInput = 20000;
// Exports (each writes and syncs a file, so a file that launches itself and exports at every level
// would sync 65,536 files): past this many the input ends, at the next look of the export.
inline constexpr int MaxExportsPerInput = 100;

// Runs one input's work. The work limit ends the input, and so does an error of the program's own
// (a std::exception, which the shell reports as a message); anything else escapes and is a finding.
template <typename Work>
void RunGuarded(Work&& work) {
    try {
        work();
    } catch (const WorkLimitReached&) {
    } catch (const std::exception&) {}
}

// Ends the process with a message when the bytes are not one well-formed OSC message: an address
// beginning with "/", strings NUL-terminated and padded with NULs to four bytes, a type tag that
// begins with "," and arguments that use the message up exactly, every float finite.
void CheckOscDatagram(std::string_view bytes);

// Text of which no control character may be left ("\t" aside).
void CheckNoControlCharacters(std::string_view text, const char* what);

// A fresh state as the program starts, on the test fakes: services whose time only moves with the
// pauses and the waits, and the in-memory link aimed at its console. Every datagram is checked
// (CheckOscDatagram) and counted, and so is every pause, look and export: past the limits the input
// ends. SetAnswer
// makes the console answer every message with the same bytes, one answer waiting at a time.
struct FuzzRig {
    FuzzRig();
    void SetAnswer(std::string bytes);
    test::FakeServices Env;
    test::MemoryLink Link{Env};
    SharedState State{Env.services, Link};
    ShellState Shell{State};
    int Sends = 0;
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
