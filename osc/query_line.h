#pragma once
// One OSC text line sent for the console's answer, which comes back as a line of its own: what a
// capture keeps.
#include <string>

#include "state/shared_state.h"

namespace qn {

// Sends the query (an OSC text line already read into it, ParseOscText); returns the answer's
// address, types and values as one OSC text line.
// It gives the empty text, with the line that says why, for anything else: no answer the text form
// reads back as the same message (none came, or in time, or it holds a value of another kind than
// integer, float and string: the no-answer line), an answer whose string holds what no text line
// carries (UnwritableIn: refused with an error line naming the address and why), and an answer
// that is no state rule allows (AnswerFitsOrReport).
std::string QueryLine(SharedState& state, PendingMessage& query, const AnswerRule& rule = {});
// QueryLine of command read into a message of its own; the empty text for a command that does not read.
std::string QueryLine(SharedState& state, const std::string& command, const AnswerRule& rule = {});

}  // namespace qn
