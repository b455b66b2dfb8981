#pragma once
// Enumeration lookups: between the mixer's small integers and the names of the name tables.
#include <cstdint>
#include <string>

#include "tables/shared_state.h"

namespace qn {

// Prepares the pending message for an enumerated value: for a set, the word's position in the table
// that keyword selects; for toggle, increase and decrease, the wrap range of that table.
int32_t LookupEnumValue(SharedState& state, const std::string& keyword, const std::string& word);
// The value encoder of enumerated strip parameters: address first, then (except for a get) the lookup.
void SetEnumValue(SharedState& state, const std::string& keyword, const std::string& word,
                  const std::string& address);

}  // namespace qn
