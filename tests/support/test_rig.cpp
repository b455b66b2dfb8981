/*
 * Builds a TestRig's program state aimed at the in-memory console and gives tests ways to drive it
 * and read it. Run feeds a line to the shell dispatcher, and HandlerOutput and SentText reshape
 * what came out for the case tables.
 */
#include "support/test_rig.h"

#include <algorithm>

#include "helpers/words.h"
#include "shell/dispatch.h"

namespace qn::test {

TestRig::TestRig(const std::string& family) {
    InitializeOscTxRx(State);
    // The same wait for an answer as the program, on the scripted clock.
    Link.ReplyTimeoutMs = 100;
    // Broadcasts go to the same address as the in-memory console.
    Link.BroadcastAddress = MemoryMixer::Address;
    Link.Connect(MemoryMixer::Address, Mixer.Port());
    State.MixerFamily = FamilyFromText(family);
}

void TestRig::Run(const std::string& line) { DispatchLine(Shell, line); }

void TestRig::UseModel(const std::string& model) {
    Run("set mixer " + model);
    // Only the line from 'set mixer' is cleared; the model it set stays in the state.
    State.OutputList.clear();
}

std::vector<std::string> TestRig::HandlerOutput(const std::string& sentence,
                                                const std::vector<std::string>& expected) const {
    // The first word is lowercased, so "GET" and "Get" are filtered the same way as "get".
    if (ToLowerAscii(NthWord(1, sentence)) != "get") return Output();
    std::vector<std::string> lines;
    for (const std::string& line : Output()) {
        const bool shown = StartsWith(line, "/") || StartsWith(line, "node ,") ||
                           StartsWith(line, "Error: No answer from the console for ");
        // Answer lines and no-answer lines are kept only when the case lists them; every other
        // line is always kept.
        if (!shown || std::find(expected.begin(), expected.end(), line) != expected.end()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> TestRig::SentText(size_t atLeast) {
    std::vector<std::string> out;
    for (const auto& d : Sent(atLeast)) out.push_back(OscText(d));
    return out;
}

}  // namespace qn::test
