#pragma once
// Handing a finished message on: captured into a capture buffer under the store verb, sent otherwise.
#include <string>
#include <string_view>

#include "tables/shared_state.h"

namespace qn {

// The capture buffer a store sentence names: its last word when that is an integer, else "0".
std::string StoreBufferOf(std::string_view sentence);
// Captures (ActionLetter "O") or sends the pending message; the answers to a get (ActionLetter "G")
// are shown. A message whose value word was rejected (MessageReady off) or that has no address goes
// nowhere.
void SendOrCapture(SharedState& state, const std::string& buffer);

}  // namespace qn
