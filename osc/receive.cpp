#include "osc/receive.h"

#include <algorithm>
#include <chrono>

#include "helpers/words.h"
#include "osc/answer_decode.h"

namespace qn {

namespace {

void TakeReply(SharedState& s, const DecodedMessage& reply, const Datagram& from) {
    AnswerValue& answer = s.Reply.Last;
    answer.Address = reply.Address;
    answer.Types = reply.Types;
    answer.Int = reply.HasInt ? reply.FirstInt : 0;
    answer.Float = reply.HasFloat ? reply.FirstFloat : 0.0f;
    if (reply.HasString)
        answer.Value = reply.FirstString;
    else
        answer.Value.clear();
    s.Reply.Text = reply.ArgumentsText;
    s.Reply.Answered = true;
    s.Reply.Unwritable = reply.Unwritable;
    s.Reply.LastReplySender = from.SenderAddress;
    if (StartsWith(reply.Address, "/info")) s.Connected = true;
}

// An answer's address matches the one expected; the console answers "/node" as "node".
bool IsExpectedReply(const std::string& address, const std::string& expected) {
    auto bare = [](std::string_view a) { return a.empty() || a.front() != '/' ? a : a.substr(1); };
    return !expected.empty() && bare(address) == bare(expected);
}

// A datagram counts only when it comes from the console the link is aimed at: its address and its
// port. While the link is aimed at the search address, the console that answers from the searched
// port may sit at any address (the first one that answers "/info" becomes the peer).
bool FromPeer(const MixerLink& link, const Datagram& datagram) {
    if (datagram.SenderPort != link.PeerPort()) return false;
    const std::string peer = link.PeerAddress();
    return datagram.SenderAddress == peer || peer == link.BroadcastAddress;
}

// The answer to a node command names the node it describes first ("/ch/01/mix ON -10.0 ..."): it
// answers this node command only when that is the node asked for or one below it, so the answer to
// an earlier node that comes late is not taken for this one.
bool AnswersTheNodeAsked(const SharedState& s, const DecodedMessage& reply) {
    const std::string& path = s.Reply.ExpectedNodePath;
    if (s.Reply.ExpectedReplyAddress != "/node" || path.empty()) return true;
    const std::string& text = reply.FirstString;
    if (!reply.HasString || !StartsWith(text, path)) return false;
    if (text.size() == path.size() || path.back() == '/') return true;
    const char next = text[path.size()];
    return next == ' ' || next == '/';
}

// An answer that holds a NaN or an infinity tells no value: it is taken for no answer at all.
bool IsAnswer(const SharedState& s, const Datagram& datagram, DecodedMessage& reply) {
    return FromPeer(s.Link, datagram) && DecodeOscMessage(datagram.Bytes, reply) &&
           IsExpectedReply(reply.Address, s.Reply.ExpectedReplyAddress) && reply.FloatsFinite &&
           AnswersTheNodeAsked(s, reply);
}

// Takes an answer into the reply slot; a shown one also adds its line to OutputList.
void TakeAnswer(SharedState& s, const DecodedMessage& reply, const Datagram& from, bool show) {
    TakeReply(s, reply, from);
    if (!show) return;
    s.OutputList.push_back(ShownAnswerLine(reply));
    // Shown all the same (the query was answered), with a word that the line does not say it.
    if (!reply.Unwritable.empty())
        s.OutputList.push_back("The answer for " + reply.Address + " holds " + reply.Unwritable +
                               ": it cannot be sent back as written");
}

// Empty passes in a row after which the pass after a message that asks for nothing looks at the
// socket only once a millisecond.
constexpr int EmptyLooksBeforeSpacing = 64;
constexpr int64_t LookSpacingUs = 1000;

}  // namespace

// One event pass of the link. After a message that asks for an answer it waits for the answer whose
// address matches ExpectedReplyAddress until the link's reply time-out after the pause that follows
// the send ends (pauseEndUs, on the monotonic clock), so a longer send delay gives a slow console
// more time; after any other message it only takes what already arrived, so the pacing between
// messages is SendDelay alone. When the answers are shown, the further answers to the same query
// that have arrived with the first are taken too, each with its line.
void RunEventPass(SharedState& s, bool expectingReply, bool show, int64_t pauseEndUs) {
    MixerLink& link = s.Link;
    Datagram datagram;
    DecodedMessage reply;
    if (!expectingReply) {
        // A socket that stayed empty through many passes in a row (a bulk run of messages that ask
        // for nothing) is looked at once a millisecond, so such a message costs no system call
        // besides its send; anything that arrives is taken at the next look.
        const int64_t now = s.Env.Mono.NowUs();
        if (s.Reply.EmptyLooks >= EmptyLooksBeforeSpacing && now - s.Reply.LastLookUs < LookSpacingUs) return;
        s.Reply.LastLookUs = now;
        int taken = 0;
        for (; taken < 256 && link.Receive(0, datagram); ++taken) {
            if (IsAnswer(s, datagram, reply)) TakeReply(s, reply, datagram);
        }
        s.Reply.EmptyLooks = taken > 0 ? 0 : std::min(s.Reply.EmptyLooks + 1, EmptyLooksBeforeSpacing);
        return;
    }
    // The window is kept on the program's monotonic clock and, as a bound of the same length, on the
    // system's: the one that runs out first ends the wait (they are the same clock in the program).
    using Clock = std::chrono::steady_clock;
    const int64_t windowUs =
        std::max<int64_t>(0, pauseEndUs - s.Env.Mono.NowUs()) + static_cast<int64_t>(link.ReplyTimeoutMs) * 1000;
    const int64_t deadlineUs = s.Env.Mono.NowUs() + windowUs;
    const auto deadline = Clock::now() + std::chrono::microseconds(windowUs);
    for (;;) {
        const int64_t systemLeftUs =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        const int64_t leftUs = std::max<int64_t>(0, std::min(deadlineUs - s.Env.Mono.NowUs(), systemLeftUs));
        const int64_t left = (leftUs + 999) / 1000;
        if (!link.Receive(static_cast<int>(left), datagram)) return;
        if (IsAnswer(s, datagram, reply)) {
            TakeAnswer(s, reply, datagram, show);
            for (int i = 0; show && i < 256 && link.Receive(0, datagram); ++i) {
                if (IsAnswer(s, datagram, reply)) TakeAnswer(s, reply, datagram, show);
            }
            return;
        }
        if (left == 0) return;
    }
}

// Before a query goes out, whatever already waits on the socket is dropped: it answers an earlier
// question (one that came too late for its own wait), not this one.
void DropWaitingDatagrams(MixerLink& link) {
    Datagram datagram;
    for (int i = 0; i < 4096 && link.Receive(0, datagram); ++i) {}
}

}  // namespace qn
