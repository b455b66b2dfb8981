/*
 * Reads the effect type loaded in an FX slot back from the console, bounding it by the slot's own
 * list of effects. It then records the type and slot for an FX parameter line, and does so only
 * while real-world values are on.
 */
#include "parameters/fx_type_lookup.h"

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/read_back.h"

namespace qn {

std::optional<int32_t> QueryFxType(SharedState& s, const std::string& slot) {
    // Slots 5 to 8 number their effects in their own, shorter list.
    const size_t effects = (LenientInt(slot) > 4 ? s.Names.Fx5to8TypeNames : s.Names.Fx1to4TypeNames).size();
    return ReadBackIntWithin(s, "/fx/" + slot + "/type", IntRange{0, static_cast<int32_t>(effects) - 1});
}

void ReadFxTypeOfParameter(SharedState& state, std::string_view text) {
    // "/fx/" fills characters 0 to 3, the slot digit sits at 4 and "par" must fill 6 to 8. For
    // example, "/fx/3/par/01" gives slot "3", and shorter text is skipped.
    if (!StartsWith(text, "/fx/") || text.size() < 9 || text.compare(6, 3, "par") != 0) return;
    const std::string slot(text.substr(4, 1));
    state.Context.CurrentFxType = QueryFxType(state, slot).value_or(-1);
    state.Context.CurrentFxSlot = slot;
}

void ReadFxTypeForLine(SharedState& state, const std::string& line) {
    if (state.RealWorldValues) ReadFxTypeOfParameter(state, line);
}

}  // namespace qn
