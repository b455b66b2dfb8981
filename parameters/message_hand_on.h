#pragma once
// The capture of one OSC line into a capture buffer, and the hand-on of a finished message: captured
// under the store verb, sent otherwise.
#include <functional>
#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace qn {

// The buffer a word names: 0 to 9 for exactly the one-character texts "0" to "9", otherwise -1
// ("01", "10", "-1" and the empty word name no buffer).
int CaptureBufferIndex(std::string_view word);
// Captures one OSC line into the buffer the word names: the line is sent, and the address comes into
// the buffer with the console's answer ("/ch/01/mix/fader ,f 0.75"). An empty line empties the buffer;
// a line that is not OSC text, or a word that names no buffer, captures nothing. Only an answer of
// the kind rule asks for and inside its range is kept (QueryLine); any other is refused or said,
// and nothing is kept.
void CaptureLine(SharedState& state, const std::string& buffer, const std::string& command,
                 const AnswerRule& rule = {});
// The capture buffer a store sentence names: its last word when that is an integer, else "0".
std::string StoreBufferOf(std::string_view sentence);
// Captures (Action Store, with the answer the parameter takes: ExpectedAnswer) or sends message; the
// answers to a get (Action Get) are shown. A message whose value word was rejected (MessageReady
// off) or that has no address goes nowhere.
void SendOrCapture(SharedState& state, PendingMessage& message, const std::string& buffer);

// The one owner of what becomes of a finished message (SendOrCapture, into buffer under the store
// verb). The object stage makes it and hands it every message a handler finishes: its own at the
// end of each index, and each message of a strip's send and EQ-band loops.
using MessageOwner = std::function<void(PendingMessage& message, const std::string& buffer)>;

}  // namespace qn
