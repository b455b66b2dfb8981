#include "osc/send_batch.h"

#include "osc/engine.h"

namespace qn {

void SendBatch::Add(SharedState& state, std::string sentLine) {
    datagrams_.push_back(state.BuiltMessage);
    addresses_.push_back(state.PendingAddress);
    sentLines_.push_back(std::move(sentLine));
    expectedReply_ = state.ExpectedReplyAddress;
    if (datagrams_.size() >= Capacity) Flush(state);
}

void SendBatch::Flush(SharedState& state) {
    if (datagrams_.empty()) return;
    state.UdpLink.SendMany(datagrams_, results_);
    for (size_t i = 0; i < datagrams_.size(); ++i) {
        const SendResult& result = results_[i];
        if (result.Status == SendStatus::Sent) state.OutputList.push_back(std::move(sentLines_[i]));
        else if (result.Status == SendStatus::Failed) state.OutputList.push_back(CannotSendLine(addresses_[i], result.Reason));
    }
    datagrams_.clear();
    addresses_.clear();
    sentLines_.clear();
    state.ExpectedReplyAddress = expectedReply_;
    TakeArrivedAnswers(state);
}

}  // namespace qn
