#pragma once
// Enumeration lookups: between the mixer's small integers and the names of the name tables, in both
// directions. English to OSC: a table keyword and the user's value word become the integer argument
// of the message (set) or the wrap range of the table (toggle, increase, decrease). Reply to
// text: the integer of a reply becomes a label chosen by the reply's address.
#include <cstdint>
#include <string>

#include "state/shared_state.h"

namespace qn {

// Prepares the message for an enumerated value, by message.Action:
//   S: message.Types "i"; the result is the word's position in the table the keyword selects.
//      A word that is not found (or a keyword that selects no table) adds "Incorrect value" to
//      OutputList, clears MessageReady and gives -1.
//   T, I, D: Step.WrapMin 0, Step.WrapMax the table's last position; a wrap up (T, I) or down (D);
//      MessageReady on; the result is 0. The sender then steps the current value with wrapping.
//      A keyword that selects no table (or an empty one) adds "Incorrect value" and clears
//      MessageReady.
//   any other letter: message.Types empty (a query); the result is 0.
// message.Int is set to 0 first in every case. Only the first five letters of the keyword count,
// lower-cased ("iQ15B" selects the same table as "iq15b").
int32_t LookupEnumValue(SharedState& state, PendingMessage& message, const std::string& keyword,
                        const std::string& word);

// Whether a set would take the word for the table the keyword selects (its names, the spellings
// taken beside them, or a number it lists); nothing is changed or said.
bool EnumWordKnown(const SharedState& state, const PendingMessage& message, const std::string& keyword,
                   const std::string& word);

// The value encoder of enumerated strip parameters: message.Address := address first (the table
// choice may depend on it), then, except for a get, message.Int := LookupEnumValue(keyword, word).
void SetEnumValue(SharedState& state, PendingMessage& message, const std::string& keyword, const std::string& word,
                  const std::string& address);

// The label of a reply's integer, chosen by case-insensitive tests on the reply's address (all run
// in a fixed order, the last match wins); empty when no label applies. Reads MixerFamily,
// MixerModel, DelayUnit and, for delay times, message.Float.
std::string FormatEnumValue(const SharedState& state, const PendingMessage& message, int32_t value,
                            const std::string& address);

}  // namespace qn
