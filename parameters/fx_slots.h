#pragma once
// FX slot commands: the effect type of a slot ("style"), one parameter of the loaded effect through
// the FX parameter table, or one band of a graphic EQ / TruEQ. Words for a parameter the loaded
// effect does not have are refused with a line naming them.
#include <string>

#include "parameters/fx_parameter_table.h"
#include "state/shared_state.h"

namespace qn {

// FX slots; slot is the index text of the slot.
void DoFxCommand(SharedState& state, PendingMessage& message, const std::string& sentence, const std::string& slot);
// A word after the last one any effect's parameter takes ('set fx 1 decay 2 extra') is refused with
// ExtraWordLine before any slot's type is asked, and true comes back; words some effect takes, or
// that name no parameter of any effect, are left to DoFxCommand.
bool RefuseFxWordAfterLast(SharedState& state, PendingMessage& message, const std::string& sentence);

// The words of an FX command that decide which parameter row applies.
struct FxCommandWords {
    std::string Parameter;  // word 4
    std::string Word5;
    std::string Word6;
    std::string Word7;
    std::string Value;  // the last word, as typed
};

// The first row of the FX parameter table that the words select for effect type `type`; nullptr
// when none does. `isSet` tells whether the verb is S (a side position that holds the value word
// then counts as empty for the keywords that have a form without side word).
const FxParameterRow* FindFxParameter(int32_t type, const FxCommandWords& words, bool isSet);

}  // namespace qn
