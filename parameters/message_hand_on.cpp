/*
 * Hands a finished message on. Under the store verb its address is queried and the answer line is
 * appended to one of ten buffers named by a single digit. Under any other verb the message is
 * sent, with the answer shown only for a get.
 */
#include "parameters/message_hand_on.h"

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/engine.h"

namespace qn {

int CaptureBufferIndex(std::string_view word) {
    if (word.size() != 1 || word[0] < '0' || word[0] > '9') return -1;
    return word[0] - '0';
}

void CaptureLine(SharedState& state, const std::string& buffer, const std::string& command, const AnswerRule& rule) {
    const int index = CaptureBufferIndex(buffer);
    // An empty command only clears the named buffer; nothing is parsed or sent.
    if (command.empty()) {
        if (index >= 0) state.CaptureBuffers[static_cast<size_t>(index)].clear();
        return;
    }
    PendingMessage query;
    if (!ParseOscText(query, command)) return;
    if (index < 0) return;
    std::string line = QueryLine(state, query, rule);
    if (line.empty()) return;  // no answer to keep: QueryLine has said why
    state.CaptureBuffers[static_cast<size_t>(index)].push_back(std::move(line));
}

std::string StoreBufferOf(std::string_view sentence) {
    std::string buffer = LastWord(sentence);
    // A sentence ending in a non-number, such as "fader", falls back to buffer "0". An integer
    // like "12" is returned as it is, though CaptureBufferIndex then names no buffer for it.
    return ParseInt(buffer) ? buffer : std::string(1, '0');
}

void SendOrCapture(SharedState& state, PendingMessage& message, const std::string& buffer) {
    if (!message.MessageReady || message.Address.empty()) return;
    if (message.Action == Verb::Store) {
        const AnswerRule rule = message.ExpectedAnswer;
        CaptureLine(state, buffer, message.Address, rule);
    } else {
        // The answer to a get is shown: it is what the user asked for.
        SendOscMessage(state, message, message.Action == Verb::Get ? Answers::Shown : Answers::Kept);
    }
}

}  // namespace qn
