#pragma once
// The OSC text form: one line ("/ch/01/mix/fader ,f 0.75") read into a message, and the
// lines written from answers so that they read back as the same message.
#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace qn {

// Empties the message's Address, Types and Value and ends any pending step; Int and Float := 0.
void ClearMessageText(PendingMessage& message);
// The reply slot's Text emptied: a command starts without the text of an earlier answer.
void ClearReplyText(SharedState& state);
// Reads one OSC text line ("/-stat/selidx ,i 0") into message; true when well formed. A step
// letter in place of the type tags (",t MIN MAX", ",p PCT", ",d DB", ",l VALUE LOW HIGH") becomes
// Step (kind and operands) with no type tags. The members the text does not give (the action, the
// step operands of other kinds) are left as they are.
bool ParseOscText(PendingMessage& message, std::string_view line);
// An answer as one replayable OSC text line: "/ch/01/mix/fader ,f 0.75".
std::string AnswerLine(const std::string& address, const std::string& types, const std::string& argumentsText);
// The text form of a string value in every line built from an answer: in double quotes when it is
// empty or holds a blank ('""', '"  lead"', '"Kick In"'), as it stands otherwise. The OSC text reader
// takes the quotes off again, so the line sends the same string. (A string that holds what
// UnwritableIn names has no text form.)
std::string OscStringText(std::string_view value);
// What of value a text line cannot carry inside its double quotes: "a double quote", "a line feed",
// "a carriage return" or "a NUL" (the first found, in that order); "" when it carries it all (tabs,
// ESC, DEL and bytes over 0x7F included).
std::string UnwritableIn(std::string_view value);

}  // namespace qn
