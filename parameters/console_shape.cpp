#include "parameters/console_shape.h"

#include "state/outcome.h"

namespace qn {

std::string ConsoleName(const SharedState& state) {
    if (!state.MixerModel.empty()) return state.MixerModel;
    return state.MixerFamily;
}

void RefuseIndex(SharedState& state, std::string_view things, int32_t first, int32_t last) {
    RefuseShape(state, "has " + std::string(things) + " " + std::to_string(first) + " to " + std::to_string(last));
}

void RefuseShape(SharedState& state, std::string_view what) {
    // Every model name of both families begins with a vowel sound: X, M.
    Refuse(state, "Error: An " + ConsoleName(state) + " " + std::string(what));
}

}  // namespace qn
