#pragma once
// The receive path: the event pass that takes the console's answers into the reply slot (and shows
// those of the user's own queries), and the drop of what waits before a query goes out.
#include <cstdint>

#include "state/shared_state.h"

namespace qn {

// One event pass of the link. After a message that asks for an answer it waits for the answer whose
// address matches ExpectedReplyAddress until the link's reply time-out after the pause that follows
// the send ends (pauseEndUs, on the monotonic clock); after any other message it only takes what
// already arrived. Each answer taken goes into the reply slot (Reply.Last, Reply.Text); with show,
// each also adds its line to OutputList.
void RunEventPass(SharedState& state, bool expectingReply, bool show, int64_t pauseEndUs = 0);
// Drops whatever waits on the socket before a query goes out.
void DropWaitingDatagrams(MixerLink& link);

}  // namespace qn
