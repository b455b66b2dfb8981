#include "state/outcome.h"

#include "state/shared_state.h"

namespace qn {

void Refuse(SharedState& state, std::string line) {
    state.OutputList.push_back(std::move(line));
    state.Outcomes.Record(Outcome::Refused);
}

}  // namespace qn
