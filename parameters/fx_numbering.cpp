#include "parameters/fx_numbering.h"

#include <cstddef>

namespace qn {

const NameTable& SlotFxTypeNames(const SharedState& state, int32_t slot) {
    const EnumNameTables& names = state.Names;
    if (state.MixerFamily == Family::XAir) return names.XAirFxTypeNames;
    return slot > 4 ? names.Fx5to8TypeNames : names.Fx1to4TypeNames;
}

// The lists hold the same names, so an effect is found by its name: the lists can never disagree
// on which effect a number is.
int32_t CommonFxType(const SharedState& state, int32_t slot, int32_t own) {
    const NameTable& list = SlotFxTypeNames(state, slot);
    if (own < 0 || static_cast<size_t>(own) >= list.size()) return -1;
    return NamePosition(state.Names.Fx1to4TypeNames, list[static_cast<size_t>(own)]);
}

int32_t OwnFxType(const SharedState& state, int32_t slot, int32_t common) {
    const NameTable& commonList = state.Names.Fx1to4TypeNames;
    if (common < 0 || static_cast<size_t>(common) >= commonList.size()) return -1;
    return NamePosition(SlotFxTypeNames(state, slot), commonList[static_cast<size_t>(common)]);
}

}  // namespace qn
