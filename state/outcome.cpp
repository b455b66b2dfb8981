#include "state/outcome.h"

#include "state/shared_state.h"

namespace qn {

void Refuse(SharedState& state, std::string line) {
    state.OutputList.push_back(std::move(line));
    state.Outcomes.Record(Outcome::Refused);
}

void RecordDone(SharedState& state) { state.Outcomes.Record(Outcome::Done); }

Trace TraceOf(const SharedState& state) {
    return {state.DatagramsHanded, static_cast<long long>(state.OutputList.Added()), state.Outcomes.Total()};
}

}  // namespace qn
