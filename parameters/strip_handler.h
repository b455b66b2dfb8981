#pragma once
// The channel strip handler: the parameter words of input channels, buses, matrices, the main and
// mono strips, aux and FX returns, FX sends, DCAs and headamps, turned into the address and value of
// one parameter. The object stage calls it once per index with the strip's address prefix.
#include <string>

#include "parameters/console_shape.h"
#include "parameters/message_hand_on.h"
#include "state/shared_state.h"

namespace qn {

// base: the strip's address prefix without a trailing slash ("/ch/01", "/bus/3", "/main/st",
// "/headamp"); "/rtn/aux", "/lr", "/main/st" and "/main/m" are strips without an index word.
// text: the working sentence of the object stage. indexText: the index as addresses write it
// ("01", "3", "000"), empty for the strips without an index.
// kind: the strip kind of the object word, whose shape on the console in use says which parameters,
// EQ bands, sends and taps the strip has.
// Builds the parameter into message and leaves it with MessageReady set for the caller to hand on;
// the send and EQ-band loops hand each of their messages to handOn (the object stage's owner of
// the send) as it is built, and clear MessageReady at the end.
// False when the words named what the console does not have (the line is said, nothing is left to
// send): the caller then walks no further indexes.
bool DoStripCommand(SharedState& state, PendingMessage& message, const MessageOwner& handOn, const std::string& base,
                    const std::string& text, const std::string& indexText, StripKind kind);

// Whether the parameter words of the sentence are all words the strip ladders take (their values
// and what the console has aside), so that a walk of a range can be refused before it asks the
// console anything; indexWord: the object has an index word before its parameter.
bool StripTakesWords(const SharedState& state, const PendingMessage& message, const std::string& text, bool indexWord);

}  // namespace qn
