#include "language/launch.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "language/show_control.h"
#include "language/tidbit_runner.h"
#include "language/verb_dispatcher.h"
#include "osc/engine.h"
#include "state/outcome.h"

namespace qn {

namespace {

struct LaunchKind {
    std::string_view Kind;  // first three letters of word 2, lower-cased
    std::string_view Address;
    const ShowItems* Numbers;  // the numbers the console has; none for snapshots, which say it themselves
};

constexpr std::array<LaunchKind, 6> LaunchKinds{{
    {"snp", "/-action/gosnippet", &Snippets},
    {"sni", "/-action/gosnippet", &Snippets},
    {"sna", "/-snap/load", nullptr},
    {"scn", "/-action/goscene", &Scenes},
    {"sce", "/-action/goscene", &Scenes},
    {"cue", "/-action/gocue", &Cues},
}};

// The text after the second blank of the sentence; empty when it has fewer than two blanks.
std::string TextAfterSecondBlank(const std::string& sentence) {
    const auto first = sentence.find(' ');
    if (first == std::string::npos) return {};
    const auto second = sentence.find(' ', first + 1);
    if (second == std::string::npos) return {};
    return sentence.substr(second + 1);
}

// A file name as a launch reads it: the text between the first two double quotes when it starts
// with one.
std::string LaunchValue(const std::string& value) { return StartsWith(value, "\"") ? NthQuoted(1, value) : value; }

}  // namespace

void LaunchTidbitFile(SharedState& state, const std::string& name) {
    if (name.find('\0') != std::string::npos) {
        Refuse(state, std::string(NulByteLine));
        return;
    }
    RunTidbitFile(state, LaunchValue(name));
}

void LaunchCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    const std::string kind = KeyPrefix(NthWord(2, sentence), 3);
    const std::string value =
        StartsWith(NthWord(3, sentence), "\"") ? NthQuoted(1, sentence) : TextAfterSecondBlank(sentence);
    if (kind == "tid") {
        RunTidbitFile(state, value);
        return;
    }
    // A word that names nothing to launch is refused before its number is looked at.
    const auto named = [&kind](const LaunchKind& entry) { return entry.Kind == kind; };
    if (std::none_of(LaunchKinds.begin(), LaunchKinds.end(), named)) {
        RefuseWordAfter(state, NthWord(1, sentence), NthWord(2, sentence));
        return;
    }
    const auto number = ParseInt(value);
    if (!number) {
        Refuse(state, "Error: Launch command has a invalid value");
        return;
    }
    for (const auto& entry : LaunchKinds) {
        if (entry.Kind != kind) continue;
        if (kind == "sna" && !HasSnapshot(state, *number)) return;
        if (entry.Numbers != nullptr && !HasShowItem(state, *entry.Numbers, *number)) return;
        PendingMessage message;
        message.Address = std::string(entry.Address);
        message.Types = 'i';  // a char: GCC 12 misreads the literal form (-Wrestrict)
        message.Int = *number;
        SendOscMessage(state, message);
        return;
    }
}

}  // namespace qn
