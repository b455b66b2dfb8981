#pragma once
// The numbering of the effects of each FX slot. The effect descriptions (parameters, words, labels)
// are kept once, by the effect's number in the X32's list of slots 1 to 4 (the common numbering);
// a slot may number the same effects otherwise: the X32's slots 5 to 8 offer a shorter list of
// their own, and the X-Air's slots 1 to 4 offer the same 61 effects in the X-Air's own order (its
// /fx/1/type 1 is the Chamber, an X32's is the Ambience). Every number that goes to a slot's type
// or comes from it is the slot's own; these convert it.
#include <cstdint>

#include "state/shared_state.h"
#include "tables/name_tables.h"

namespace qn {

// The effect list of FX slot `slot` on the console in use, in the slot's own order: the X-Air's on
// an X-Air, the X32's list of slots 5 to 8 for those slots, the common list otherwise (also while
// the family is not known).
const NameTable& SlotFxTypeNames(const SharedState& state, int32_t slot);
// The effect the slot reports as `own`, in the common numbering; -1 outside the slot's list.
int32_t CommonFxType(const SharedState& state, int32_t slot, int32_t own);
// The slot's own number of the effect `common`; -1 when the slot does not offer it.
int32_t OwnFxType(const SharedState& state, int32_t slot, int32_t common);

}  // namespace qn
