#pragma once
// The FX reply texts: the name of the effect loaded in a slot, the name of a slot's source, or an
// effect parameter with its real-world value and unit or its label ('2.50 sec', '1200 ms', "Off",
// "crossover"), from the reply in the pending message (Pending.Address, Pending.Int, Pending.Float) and
// the slot's effect type in CurrentFxType.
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
void FormatFxValue(SharedState& state, std::string& text);

// With real-world values on, an OSC text line to an FX parameter ("/fx/3/par/01 ,f 0.5") first
// reads the slot's effect type into CurrentFxType and CurrentFxSlot (-1 when the console does not
// answer), so that the answer to the line can be shown in the effect's own units. Any other line,
// or real-world values off, sends and changes nothing. The pending message is left as it was.
void ReadFxTypeForLine(SharedState& state, const std::string& line);

// The unit an effect parameter's number is shown in (ms, s, Hz, dB, %); Any when it has none.
Unit FxParameterUnit(int32_t type, int32_t parameter);

}  // namespace qn
