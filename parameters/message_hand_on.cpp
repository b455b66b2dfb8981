#include "parameters/message_hand_on.h"

#include "command/conversions.h"
#include "command/words.h"
#include "language/verb_handlers.h"
#include "osc/engine.h"

namespace qn {

std::string StoreBufferOf(std::string_view sentence) {
    std::string buffer = LastWord(sentence);
    return ParseInt(buffer) ? buffer : std::string(1, '0');
}

void SendOrCapture(SharedState& state, const std::string& buffer) {
    if (!state.MessageReady || state.PendingAddress.empty()) return;
    if (state.ActionLetter == "O") {
        CaptureLine(state, buffer, state.PendingAddress);
    } else {
        // The answer to a get is shown: it is what the user asked for.
        SendOscMessage(state, state.ActionLetter == "G" ? Answers::Shown : Answers::Kept);
    }
}

}  // namespace qn
