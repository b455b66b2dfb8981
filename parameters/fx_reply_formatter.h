#pragma once
// The FX reply texts: the name of the effect loaded in a slot, the name of a slot's source, or an
// effect parameter with its real-world value and unit or its label ('2.50 sec', '1200 ms', "Off",
// "crossover"), from an answer read into a message (its Address, Int and Float) and the slot's
// effect type in CurrentFxType.
#include <cstdint>
#include <string>

#include "helpers/unit_values.h"
#include "state/shared_state.h"

namespace qn {

// text := the reply text of an "/fx/" address (empty when no rule applies). Parameter replies are
// labelled only while CurrentFxType holds a type (not -1) read from the reply's own slot
// (CurrentFxSlot): one slot's effect says nothing about another's parameters. For slots 5 to 8 it
// holds the slot's own type number, which is converted here. CurrentFxType is -1 and CurrentFxSlot
// empty afterwards, always.
void FormatFxValue(SharedState& state, const PendingMessage& message, std::string& text);

// The unit an effect parameter's number is shown in (ms, s, Hz, dB, %); Any when it has none.
Unit FxParameterUnit(int32_t type, int32_t parameter);

}  // namespace qn
