#pragma once
// Messages that need no pause after them, gathered so that a run of them costs one system call per
// batch instead of one per datagram: a tidbit file after 'delay 0'. Order is kept: the caller sends
// whatever is batched (Flush) before anything else of its own goes out or is reported, so the
// console gets the datagrams, and the user the lines, in the order a send of each would give.
#include <span>
#include <string>
#include <vector>

#include "helpers/mixer_link.h"
#include "osc/packet.h"
#include "state/shared_state.h"

namespace qn {

class SendBatch {
public:
    // Datagrams handed to the socket in one call.
    static constexpr size_t Capacity = 64;

    // Adds the message as BuildUnpacedMessage built it, encoded into the storage of its slot, with
    // the line to add to OutputList once it left; flushes when the batch is full.
    void Add(SharedState& state, const OscMessage& message, const std::string& sentLine);
    // Sends what is batched, then adds for each datagram in order its sent line, or the error line
    // of a datagram the socket refused (nothing for a link without a socket), then takes what
    // arrived from the console as the pass after any message does.
    void Flush(SharedState& state);
    bool Empty() const { return count_ == 0; }

private:
    size_t count_ = 0;  // the slots below in use; their storage is kept for the next batch
    std::vector<std::string> datagrams_;
    std::vector<std::string> addresses_;
    std::vector<std::string> sentLines_;
    std::vector<SendResult> results_;
    std::string expectedReply_;  // the answer address the last message expects, for the pass after the batch
};

}  // namespace qn
