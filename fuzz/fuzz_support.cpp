/*
 * Supports the fuzz targets with a strict OSC datagram check that aborts the process at the first
 * malformed layout, a control-character check, a rig whose hooks count the work and throw
 * WorkLimitReached, and filters that let a target skip inputs that could write outside its scratch
 * folder or ask for too many sends. The hooks run inside the program's own sleep, look and send
 * calls, so a limit ends an input from deep within a command, and the datagram check runs on every
 * send.
 */
#include "fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "helpers/words.h"

namespace qn::fuzz {

namespace {

[[noreturn]] void Fail(const char* what, std::string_view bytes) {
    std::fprintf(stderr, "fuzz check failed: %s (%zu bytes)\n", what, bytes.size());
    // abort makes the fuzzer record the input as a crash; only the size is printed, not the bytes.
    std::abort();
}

uint32_t BigEndian(std::string_view b, size_t at) {
    // Each byte is cast to uint8_t before shifting, so a char with its high bit set does not
    // sign-extend.
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// A NUL-terminated string padded with NULs to a multiple of four; `at` moves past it.
bool PaddedString(std::string_view b, size_t& at, std::string_view& out) {
    const size_t end = b.find('\0', at);
    if (end == std::string_view::npos) return false;
    // Padding runs to the next multiple of four after the NUL, so there is always at least one
    // NUL: a NUL at 5 or at 7 gives 8, and a NUL at 8 gives 12.
    const size_t next = (end / 4 + 1) * 4;
    if (next > b.size()) return false;
    // Every padding byte must itself be NUL.
    for (size_t i = end; i < next; ++i)
        if (b[i] != '\0') return false;
    out = b.substr(at, end - at);
    at = next;
    return true;
}

}  // namespace

void CheckOscDatagram(std::string_view b) {
    if (b.empty() || b.size() % 4 != 0) Fail("size is not a multiple of four", b);
    size_t at = 0;
    std::string_view address;
    if (!PaddedString(b, at, address)) Fail("address is not a padded string", b);
    if (address.empty() || address.front() != '/') Fail("address does not begin with /", b);
    // An address with no type tag after it is accepted as a whole message.
    if (at == b.size()) return;  // an address alone
    std::string_view tags;
    if (!PaddedString(b, at, tags) || tags.empty() || tags.front() != ',') Fail("no type tag", b);
    for (char t : tags.substr(1)) {
        switch (t) {
            case 'i':
            case 'c':
            case 'r':
            case 'm':
                if (at + 4 > b.size()) Fail("argument missing", b);
                at += 4;
                break;
            case 'f': {
                if (at + 4 > b.size()) Fail("argument missing", b);
                const uint32_t bits = BigEndian(b, at);
                float f;
                std::memcpy(&f, &bits, sizeof f);
                // NaN and infinities are rejected, so no command may send a non-finite float.
                if (!std::isfinite(f)) Fail("float is not finite", b);
                at += 4;
                break;
            }
            case 'h':
            case 't':
            case 'd':
                if (at + 8 > b.size()) Fail("argument missing", b);
                at += 8;
                break;
            case 's':
            case 'S': {
                std::string_view s;
                if (!PaddedString(b, at, s)) Fail("string argument is not a padded string", b);
                break;
            }
            case 'b': {
                if (at + 4 > b.size()) Fail("blob size missing", b);
                const size_t size = BigEndian(b, at);
                at += 4;
                // Checking the size against the datagram first keeps the rounding small; a blob of
                // 5 bytes takes 8.
                if (size > b.size() || at + (size + 3) / 4 * 4 > b.size()) Fail("blob runs off the end", b);
                at += (size + 3) / 4 * 4;
                break;
            }
            default:
                break;  // letters without data (T, F, N, I) and letters the program keeps as typed
        }
    }
    // Bytes left after the last argument are rejected.
    if (at != b.size()) Fail("bytes left after the arguments", b);
}

void CheckNoControlCharacters(std::string_view text, const char* what) {
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Tab is the only byte below 0x20 allowed, and DEL is rejected too.
        if ((u < 0x20 && c != '\t') || u == 0x7F) Fail(what, text);
    }
}

FuzzRig::FuzzRig() {
    Env.Dirs.Exe = "./QN_Command";
    Env.Sleep.OnSleep = [this] {
        // Throwing from a hook unwinds through the program's code to RunGuarded or to the target's
        // own catch.
        if (Env.Sleep.Pauses.size() > MaxPausesPerInput) throw WorkLimitReached{};
    };
    Env.Sleep.OnLook = [this] {
        // Exports are counted in the state but checked only at looks, so an export ends at its
        // next look.
        if (Env.Sleep.Looks > MaxLooksPerInput || State.ExportsBegun > MaxExportsPerInput) throw WorkLimitReached{};
    };
    Link.Mixer.KeepReceived = false;
    Link.MaxWaiting = 1;
    Link.OnSend = [this](const std::string& bytes) {
        // Sends are counted before the check, so the send after the 5000th throws and is never
        // checked.
        if (++Sends > MaxSendsPerInput) throw WorkLimitReached{};
        CheckOscDatagram(bytes);
    };
    InitializeOscTxRx(State);
    Link.Connect(test::MemoryMixer::Address, Link.Mixer.Port());
    State.MixerFamily = Family::X32;
    State.Connected = true;
}

void FuzzRig::SetAnswer(std::string bytes) {
    Link.Mixer.ClearAnswers();
    // With empty bytes the console is left with no answer at all.
    if (!bytes.empty()) Link.Mixer.AnswerAnyMessage({std::move(bytes)});
}

void EnterScratchFolder() {
    // Under TMPDIR when it is set, so that the fuzz script keeps the folders inside its build tree.
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the XXXXXX in place, which is why the string's own buffer is passed.
    std::string folder = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/qn-fuzz-XXXXXX";
    // A target that went on in the wrong folder could write its files elsewhere, so failure
    // aborts.
    if (::mkdtemp(folder.data()) == nullptr || ::chdir(folder.c_str()) != 0) {
        std::perror("scratch folder");
        std::abort();
    }
}

bool MayWriteOutsideScratch(std::string_view text) {
    // Any "..", in any line or verb, counts as a risk.
    if (text.find("..") != std::string_view::npos) return true;
    size_t start = 0;
    // The <= lets an empty text, or a text ending in a break, still check a last empty line.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        // The first word's key of three characters is matched against rec, upd, exp and log.
        const std::string verb = KeyPrefix(NthWord(1, line), 3);
        const bool writesFile = verb == "rec" || verb == "upd" || verb == "exp" || verb == "log";
        if (writesFile && line.find_first_of("/\\~") != std::string::npos) return true;
        start = end + 1;
    }
    return false;
}

bool RangeTooLong(const std::string& line) {
    // Only lines whose first word holds a "#" expand over a range.
    if (NthWord(1, line).find('#') == std::string::npos) return false;
    std::vector<std::string> items;
    SplitList(LastWord(line), items);
    int64_t total = 0;
    for (const std::string& item : items) {
        // Each item adds its second bound minus its first plus one, and nothing when reversed:
        // "1-32" adds 32 and "5-3" adds 0; the int64 total avoids overflow on large bounds.
        total += std::max<int64_t>(0, int64_t(RangeBound(item, 2)) - RangeBound(item, 1) + 1);
        if (total > MaxSendsPerInput) return true;
    }
    return false;
}

}  // namespace qn::fuzz
