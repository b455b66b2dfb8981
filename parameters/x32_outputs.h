#pragma once
// Settings of the X32 and M32 outputs: source, tap point, phase invert, delay and the iQ speaker
// settings of the P16 outputs, one output after the other over the index range in word 4.
#include <string>

#include "parameters/message_hand_on.h"
#include "state/shared_state.h"

namespace qn {

// sentence: the routing sentence, lower-cased, with word 4 the output index or range.
// prefix: "/outputs/main/", "/outputs/aux/", "/outputs/p16/", "/outputs/aes/" or "/outputs/rec/".
// Sends every message itself (or captures it, for the store verb) and leaves MessageReady off.
void DoX32OutputSettings(SharedState& state, PendingMessage& message, const MessageOwner& handOn,
                         const std::string& sentence, const std::string& prefix);

}  // namespace qn
