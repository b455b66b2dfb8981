#include "state/outcome.h"

#include "helpers/words.h"
#include "state/shared_state.h"

namespace qn {

void Refuse(SharedState& state, std::string line) {
    state.OutputList.push_back(std::move(line));
    state.Outcomes.Record(Outcome::Refused);
}

void RecordDone(SharedState& state) { state.Outcomes.Record(Outcome::Done); }

Trace TraceOf(const SharedState& state) {
    return {state.DatagramsHanded - state.LookUpsHanded, static_cast<long long>(state.OutputList.Added()), state.Outcomes.Total()};
}

void RefuseParameterWord(SharedState& state, std::string_view word, std::string_view before, std::string_view what) {
    if (word.empty()) {
        Refuse(state, "Error: A parameter of " + std::string(what) + " is missing after " + QuotedWord(before));
    } else {
        Refuse(state, "Error: " + QuotedWord(word) + " is no parameter of " + std::string(what));
    }
}

void RefuseWordAfter(SharedState& state, std::string_view words, std::string_view word) {
    if (word.empty()) {
        Refuse(state, "Error: A word is missing after " + QuotedWord(words));
    } else {
        Refuse(state, "Error: " + QuotedWord(words) + " does not take " + QuotedWord(word));
    }
}

}  // namespace qn
