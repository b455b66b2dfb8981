#include "support/scripted_link.h"

#include <algorithm>

namespace qn::test {

SendResult ScriptedLink::Send(const std::string& bytes) {
    Sent.push_back(bytes);
    if (Console) {
        for (Reply& reply : Console(bytes)) arrivals_.push_back({clock_.Ms + reply.AfterMs, std::move(reply.Bytes)});
    }
    return {};
}

bool ScriptedLink::Receive(int timeoutMs, Datagram& out) {
    const int64_t until = clock_.Ms + std::max(timeoutMs, 0);
    // The earliest arrival within the wait; of two at the same moment, the one sent first.
    auto next = std::min_element(arrivals_.begin(), arrivals_.end(),
                                 [](const Arrival& a, const Arrival& b) { return a.AtMs < b.AtMs; });
    if (next == arrivals_.end() || next->AtMs > until) {
        clock_.Ms = until;
        return false;
    }
    clock_.Ms = std::max(clock_.Ms, next->AtMs);
    out = Datagram{std::move(next->Bytes), PeerAddress(), PeerPort()};
    arrivals_.erase(next);
    return true;
}

}  // namespace qn::test
