// Capture buffers: the store verb and the capture of single OSC lines. A capture sends the line to
// the console exactly as written (a bare address is a query) and keeps the address with the answer.
#include "language/capture_buffers.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "helpers/errors.h"
#include "helpers/text_lines.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/message_hand_on.h"
#include "parameters/object_dispatcher.h"

namespace qn {

namespace {

// ---- Preference sections, in capture order -----------------------------------------------------

constexpr std::array<std::string_view, 4> X32Remote{"/-prefs/remote/enable", "/-prefs/remote/ioenable",
                                                    "/-prefs/remote/port", "/-prefs/remote/protocol"};

constexpr std::array<std::string_view, 13> X32Network{
    "/-prefs/ip/addr/0",    "/-prefs/ip/addr/1",    "/-prefs/ip/addr/2",    "/-prefs/ip/addr/3",    "/-prefs/ip/dhcp",
    "/-prefs/ip/gateway/0", "/-prefs/ip/gateway/1", "/-prefs/ip/gateway/2", "/-prefs/ip/gateway/3", "/-prefs/ip/mask/0",
    "/-prefs/ip/mask/1",    "/-prefs/ip/mask/2",    "/-prefs/ip/mask/3"};

constexpr std::array<std::string_view, 58> X32Misc{
    "/-prefs/haflags",       "/-prefs/lamp",          "/-prefs/lampon",         "/-prefs/lcdbright",
    "/-prefs/lcdcont",       "/-prefs/rta/autogain",  "/-prefs/rta/decay",      "/-prefs/rta/det",
    "/-prefs/rta/gain",      "/-prefs/rta/mode",      "/-prefs/rta/option",     "/-prefs/rta/peakhold",
    "/-prefs/rta/pos",       "/-prefs/rta/source",    "/-prefs/rta/visibility", "/-prefs/style",
    "/-prefs/bright",        "/-prefs/iQ/01",         "/-prefs/iQ/02",          "/-prefs/iQ/03",
    "/-prefs/iQ/04",         "/-prefs/iQ/05",         "/-prefs/iQ/06",          "/-prefs/iQ/07",
    "/-prefs/iQ/08",         "/-prefs/iQ/09",         "/-prefs/iQ/10",          "/-prefs/iQ/11",
    "/-prefs/iQ/12",         "/-prefs/iQ/13",         "/-prefs/iQ/14",          "/-prefs/iQ/15",
    "/-prefs/iQ/16",         "/-prefs/iQ/01/iQmodel", "/-prefs/iQ/02/iQmodel",  "/-prefs/iQ/03/iQmodel",
    "/-prefs/iQ/04/iQmodel", "/-prefs/iQ/05/iQmodel", "/-prefs/iQ/06/iQmodel",  "/-prefs/iQ/07/iQmodel",
    "/-prefs/iQ/08/iQmodel", "/-prefs/iQ/09/iQmodel", "/-prefs/iQ/10/iQmodel",  "/-prefs/iQ/11/iQmodel",
    "/-prefs/iQ/12/iQmodel", "/-prefs/iQ/13/iQmodel", "/-prefs/iQ/14/iQmodel",  "/-prefs/iQ/15/iQmodel",
    "/-prefs/iQ/16/iQmodel", "/-prefs/card/ADATsync", "/-prefs/card/ADATwc",    "/-prefs/card/MADIin",
    "/-prefs/card/MADImode", "/-prefs/card/MADIout",  "/-prefs/card/MADIsrc",   "/-prefs/card/UFifc",
    "/-prefs/card/UFmode",   "/-prefs/card/USBmode"};

constexpr std::array<std::string_view, 2> X32Global{"/-prefs/clockrate", "/-prefs/clocksource"};

constexpr std::array<std::string_view, 13> X32Confirm{
    "/-prefs/confirm_general",   "/-prefs/confirm_overwrite", "/-prefs/confirm_sceneload", "/-prefs/viewrtn",
    "/-prefs/selfollowsbank",    "/-prefs/autosel",           "/-prefs/sceneadvance",      "/-prefs/clockmode",
    "/-prefs/safe_masterlevels", "/-prefs/hardmute",          "/-prefs/dcamute",           "/-prefs/invertmute",
    "/-prefs/show_control"};

constexpr std::array<std::string_view, 33> XAirNetwork{
    "/-prefs/ap/channel",    "/-prefs/ap/key",        "/-prefs/ap/security",   "/-prefs/ap/ssid",
    "/-prefs/is/addr/0",     "/-prefs/is/addr/1",     "/-prefs/is/addr/2",     "/-prefs/is/addr/3",
    "/-prefs/is/gateway/0",  "/-prefs/is/gateway/1",  "/-prefs/is/gateway/2",  "/-prefs/is/gateway/3",
    "/-prefs/is/key",        "/-prefs/is/mask/0",     "/-prefs/is/mask/1",     "/-prefs/is/mask/2",
    "/-prefs/is/mask/3",     "/-prefs/is/mode",       "/-prefs/is/security",   "/-prefs/is/ssid",
    "/-prefs/lan/addr/0",    "/-prefs/lan/addr/1",    "/-prefs/lan/addr/2",    "/-prefs/lan/addr/3",
    "/-prefs/lan/gateway/0", "/-prefs/lan/gateway/1", "/-prefs/lan/gateway/2", "/-prefs/lan/gateway/3",
    "/-prefs/lan/mask/0",    "/-prefs/lan/mask/1",    "/-prefs/lan/mask/2",    "/-prefs/lan/mask/3",
    "/-prefs/lan/mode"};

constexpr std::array<std::string_view, 11> XAirMisc{"/-prefs/clockrate",  "/-prefs/dcamute",   "/-prefs/hardmute",
                                                    "/-prefs/midiconfig", "/-prefs/name",      "/-prefs/playnext",
                                                    "/-prefs/ponmute",    "/-prefs/rta/decay", "/-prefs/rta/det",
                                                    "/-prefs/usbifcmode", "/-prefs/x/osc"};

struct PrefsSection {
    std::string_view Key;
    std::span<const std::string_view> Addresses;
};

constexpr std::array<PrefsSection, 5> X32Sections{{
    {"remo", X32Remote},
    {"netw", X32Network},
    {"misc", X32Misc},
    {"glob", X32Global},
    {"conf", X32Confirm},
}};

// "remo", "glob" and "conf" do not exist on the X-Air family.
constexpr std::array<PrefsSection, 2> XAirSections{{
    {"netw", XAirNetwork},
    {"misc", XAirMisc},
}};

constexpr std::array<std::string_view, 5> X32AllSections{"glob", "conf", "remo", "netw", "misc"};
constexpr std::array<std::string_view, 2> XAirAllSections{"netw", "misc"};

bool IsX32(const SharedState& state) { return state.MixerFamily == Family::X32; }

// Captures the line once, or once per number of the comma-separated range list.
void CaptureRange(SharedState& state, const std::string& buffer, const std::string& subject, const std::string& extra) {
    // A subject that is no OSC line stays none whatever number it is given: it is handled once, not
    // once per number of a range that may be two billion long.
    if (extra.empty() || !StartsWith(subject, "/")) {
        CaptureLine(state, buffer, subject);
        return;
    }
    std::vector<std::string> items;
    SplitList(extra, items);
    // Head amplifiers are numbered from 0 on X32 ("/headamp/000" is input 1).
    const int32_t shift = (IsX32(state) && StartsWith(subject, "/head")) ? 1 : 0;
    if (!RangesRunForward(state, items)) return;
    ForEachNumberedLine(subject, items, shift, [&](const std::string& line) { CaptureLine(state, buffer, line); });
}

// Captures every OSC line of a text file. A blank line is not OSC text and is passed over like any
// other: handed on, it would read as the empty command and empty the buffer. A file that cannot be
// opened ends the command with an error naming it; nothing of it is captured.
void CaptureFile(SharedState& state, const std::string& buffer, const std::string& fileName) {
    std::string text;
    if (!ReadWholeFile(fileName, text)) throw FileError("Cannot open the file \"" + fileName + "\"");
    for (const std::string& line : SplitTextLines(text)) {
        if (!line.empty()) CaptureLine(state, buffer, line);
    }
}

}  // namespace

bool NamesCaptureBuffer(SharedState& state, std::string_view word) {
    if (CaptureBufferIndex(word) >= 0) return true;
    Refuse(state, "Error: \"" + std::string(word) + "\" names no capture buffer: they are 0 to " +
                      std::to_string(CaptureBufferCount - 1));
    return false;
}

namespace {

int Troubles(const SharedState& state) {
    const RunOutcomes& outcomes = state.Outcomes;
    return outcomes.Count(Outcome::Refused) + outcomes.Count(Outcome::Unanswered) + outcomes.Count(Outcome::NotSent);
}

const std::vector<std::string>& BufferOf(const SharedState& state, std::string_view word) {
    return state.CaptureBuffers[static_cast<size_t>(CaptureBufferIndex(word))];
}

std::string LinesInAll(size_t n) { return "(" + std::to_string(n) + (n == 1 ? " line" : " lines") + " in all)"; }

}  // namespace

bool BufferHoldsLines(SharedState& state, std::string_view word) {
    if (!BufferOf(state, word).empty()) return true;
    Refuse(state, "Error: Buffer " + std::string(word) + " is empty");
    return false;
}

StoreReport::StoreReport(SharedState& state, std::string_view word)
    : state_(state), word_(word), before_(BufferOf(state, word).size()), troubles_(Troubles(state)) {}

void StoreReport::Done() {
    const std::vector<std::string>& lines = BufferOf(state_, word_);
    const std::string buffer = "Buffer " + word_;
    const size_t kept = lines.size() >= before_ ? lines.size() - before_ : 0;
    if (kept == 0) {
        // Nothing named a line to capture, and nothing has said so yet.
        if (Troubles(state_) == troubles_) Refuse(state_, "Error: Nothing was stored in buffer " + word_);
    } else if (kept == 1) {
        state_.OutputList.push_back(buffer + " keeps " + lines.back() + " " + LinesInAll(lines.size()));
    } else {
        state_.OutputList.push_back(buffer + " keeps " + std::to_string(kept) + " lines more " + LinesInAll(lines.size()));
    }
}

void StoreReport::Emptied() { state_.OutputList.push_back("Buffer " + word_ + " is emptied"); }

void CapturePrefs(SharedState& state, const std::string& buffer, const std::string& section) {
    const std::span<const PrefsSection> sections =
        IsX32(state) ? std::span<const PrefsSection>(X32Sections) : std::span<const PrefsSection>(XAirSections);
    for (const PrefsSection& entry : sections) {
        if (entry.Key != section) continue;
        for (std::string_view address : entry.Addresses) CaptureLine(state, buffer, std::string(address));
        return;
    }
}

void StoreBuffer(SharedState& state, const std::string& buffer, const std::string& subject, const std::string& extra) {
    if (subject.empty()) {
        CaptureLine(state, buffer, "");
        if (CaptureBufferIndex(buffer) >= 0) RecordDone(state);
        return;
    }
    const RealWorldValuesOff realWorldValuesOff(state);

    const std::string key = KeyPrefix(subject, 4);
    if (key == "temp") {
        CaptureFile(state, buffer, extra);
        return;
    }
    if (key == "remo" || key == "netw" || key == "misc" || key == "glob" || key == "conf") {
        CapturePrefs(state, buffer, key);
        return;
    }
    if (key == "allc") {
        const std::span<const std::string_view> order = IsX32(state)
                                                            ? std::span<const std::string_view>(X32AllSections)
                                                            : std::span<const std::string_view>(XAirAllSections);
        for (std::string_view section : order) CapturePrefs(state, buffer, std::string(section));
        return;
    }
    // The delay and buffer settings are English commands, not OSC lines: the capture passes them
    // over, so they reach no buffer and nothing is sent.
    if (key == "dela") {
        CaptureRange(state, buffer, "Delay " + std::to_string(state.SendDelay), extra);
        return;
    }
    if (key == "buff") {
        CaptureRange(state, buffer, "Buffer " + std::to_string(state.BufferDelay), extra);
        return;
    }
    CaptureRange(state, buffer, subject, extra);
}

}  // namespace qn
