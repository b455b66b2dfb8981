/*
 * Gathers encoded messages into reusable slots and sends them with one SendMany call per batch.
 * After the send it reports each datagram's outcome in order, then takes the answers that arrived.
 * Add fills the next slot and flushes at Capacity; Flush resets count_.
 */
#include "osc/send_batch.h"

#include "osc/engine.h"

namespace qn {

namespace {

// Copies into the slot at index, reusing the slot's storage: a long run of messages then costs no
// allocation per message.
void Put(std::vector<std::string>& slots, size_t index, const std::string& text) {
    if (index < slots.size())
        slots[index].assign(text);
    else
        slots.push_back(text);
}

}  // namespace

void SendBatch::Add(SharedState& state, const OscMessage& message, const std::string& sentLine) {
    RunBeforeNextSend(state);
    // Slots past count_ keep their storage, so a new slot is added only when every existing one is
    // in use.
    if (count_ == datagrams_.size()) datagrams_.emplace_back();
    EncodeInto(message, datagrams_[count_]);
    Put(addresses_, count_, message.Address);
    Put(sentLines_, count_, sentLine);
    ++count_;
    expectedReply_.assign(state.Reply.ExpectedReplyAddress);
    if (count_ >= Capacity) Flush(state);
}

void SendBatch::Flush(SharedState& state) {
    if (count_ == 0) return;
    state.DatagramsHanded += static_cast<long long>(count_);
    state.Link.SendMany(std::span<const std::string>(datagrams_.data(), count_), results_);
    for (size_t i = 0; i < count_; ++i) {
        const SendResult& result = results_[i];
        if (result.Status == SendStatus::Sent)
            state.OutputList.push_back(sentLines_[i]);
        else
            ReportUnsent(state, addresses_[i], result);
    }
    count_ = 0;
    // Set the last batched message's expected answer address back before taking answers, so the
    // pass looks for that message's reply.
    state.Reply.ExpectedReplyAddress = expectedReply_;
    TakeArrivedAnswers(state);
}

}  // namespace qn
