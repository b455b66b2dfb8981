#include "osc/read_back.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "helpers/bits.h"
#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "osc/osc_text.h"
#include "osc/packet.h"

namespace qn {

namespace {

bool IsNodeAddress(std::string_view address) { return address == "node" || address == "/node"; }

void TakeReply(SharedState& s, const DecodedMessage& reply, const Datagram& from) {
    s.Pending.Address = reply.Address;
    SetTypes(s.Pending, reply.Types);  // the answer is the message now
    if (reply.HasInt) s.Pending.Int = reply.FirstInt;
    if (reply.HasFloat) s.Pending.Float = reply.FirstFloat;
    if (reply.HasString) s.Pending.Value = reply.FirstString;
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

std::string QueryLine(SharedState& s, const std::string& command, const AnswerRule& rule) {
    if (!ParseOscText(s, command)) return "";
    const std::string address = s.Pending.Address;
    s.Reply.Text.clear();
    s.Reply.Answered = false;
    s.Reply.Unwritable.clear();
    SendOscMessage(s);
    // Only an answer is kept, and only one the text form reads back as the same message: values of
    // the kinds it writes (integers, floats, strings; NaN and infinity are no answer at all).
    const bool readsBack = !s.Pending.Types.empty() && s.Pending.Types.find_first_not_of("ifs") == std::string::npos;
    if (!s.Reply.Answered || !readsBack) {
        // A query that never left has said why (no console, or the send refused).
        if (s.MessageLeft) ReportNoAnswer(s, address);
        return "";
    }
    if (!s.Reply.Unwritable.empty()) {
        // The text form has no way to write that byte inside a string: read back, the line would
        // give another string (or another line). It is left out rather than stored wrong.
        Refuse(s, "Error: The answer for " + s.Pending.Address + " holds " + s.Reply.Unwritable +
                      "; the line is left out");
        return "";
    }
    if (!AnswerFitsOrReport(s, address, rule)) return "";
    return AnswerLine(s.Pending.Address, s.Pending.Types, s.Reply.Text);
}

std::string ShownAnswerLine(const DecodedMessage& reply) {
    return AnswerLine(reply.Address, reply.Types, reply.ArgumentsText);
}

bool AnswerFitsOrReport(SharedState& s, const std::string& address, const AnswerRule& rule) {
    const char first = s.Pending.Types.empty() ? '\0' : s.Pending.Types.front();
    const bool wanted = rule.Kind == AnswerKind::Any ? (first == 'i' || first == 'f' || first == 's')
                                                     : first == (rule.Kind == AnswerKind::Int     ? 'i'
                                                                 : rule.Kind == AnswerKind::Float ? 'f'
                                                                                                  : 's');
    if (!wanted || (first == 'f' && !std::isfinite(s.Pending.Float))) {
        ReportNoAnswer(s, address);
        return false;
    }
    if (first == 'i' && (s.Pending.Int < rule.IntMin || s.Pending.Int > rule.IntMax)) {
        Refuse(s, OutsideRangeLine(address, s.Pending.Int, IntRange{rule.IntMin, rule.IntMax}));
        return false;
    }
    // Every float parameter of the console is a position inside 0..1, whatever bounds a rule names.
    // Of an address no handler built (Any) nothing is known but the kind.
    const float low = std::max(rule.FloatMin, 0.0f);
    const float high = std::min(rule.FloatMax, 1.0f);
    if (first == 'f' && rule.Kind != AnswerKind::Any && !(s.Pending.Float >= low && s.Pending.Float <= high)) {
        Refuse(s, OutsideRangeLine(address, s.Pending.Float, low, high));
        return false;
    }
    return true;
}

std::optional<ReadValue> ReadBack(SharedState& s, const std::string& address, const AnswerRule& rule, QueryForm form) {
    const PendingMessage saved = s.Pending;  // the answer lands in the pending message
    const bool savedShow = s.ShowOutput;

    s.ShowOutput = false;
    ClearTypes(s.Pending);  // a slot that no answer fills holds no kind
    s.Reply.Answered = false;
    const SendStatus sent =
        SendDatagram(s, Encode(OscMessage{address, form == QueryForm::Plain ? "," : "", {}}), address, address, true);
    // A look-up is no outcome of its own: what the command does with the value (or the line that
    // says none came) is.
    ++s.LookUpsHanded;
    std::optional<ReadValue> answer;
    // Without a console to ask, the not-connected line has said why nothing is known.
    if (sent != SendStatus::NotAimed) {
        if (AnswerFitsOrReport(s, address, rule)) answer = ReadValue{s.Pending.Int, s.Pending.Float, s.Pending.Value};
    }
    s.Pending = saved;
    s.ShowOutput = savedShow;
    return answer;
}

std::optional<int32_t> ReadBackInt(SharedState& s, const std::string& address, QueryForm form) {
    if (auto a = ReadBack(s, address, IntAnswer(), form)) return a->Int;
    return std::nullopt;
}

std::optional<int32_t> ReadBackIntWithin(SharedState& s, const std::string& address, IntRange range, QueryForm form) {
    if (auto a = ReadBack(s, address, IntAnswer(range.Min, range.Max), form)) return a->Int;
    return std::nullopt;
}

std::optional<float> ReadBackFloat(SharedState& s, const std::string& address, QueryForm form, float low, float high) {
    if (auto a = ReadBack(s, address, FloatAnswer(low, high), form)) return a->Float;
    return std::nullopt;
}

std::optional<std::string> ReadBackString(SharedState& s, const std::string& address) {
    if (auto a = ReadBack(s, address, StringAnswer())) return std::move(a->Text);
    return std::nullopt;
}

std::optional<int32_t> QueryFxType(SharedState& s, const std::string& slot) {
    // Slots 5 to 8 number their effects in their own, shorter list.
    const size_t effects = (LenientInt(slot) > 4 ? s.Names.Fx5to8TypeNames : s.Names.Fx1to4TypeNames).size();
    return ReadBackIntWithin(s, "/fx/" + slot + "/type", IntRange{0, static_cast<int32_t>(effects) - 1});
}

std::string OutsideRangeLine(const std::string& address, int32_t value, IntRange range) {
    return "Error: The console's value " + std::to_string(value) + " for " + address + " is outside " +
           std::to_string(range.Min) + ".." + std::to_string(range.Max);
}

std::string OutsideRangeLine(const std::string& address, float value, float min, float max) {
    return "Error: The console's value " + FloatText(value) + " for " + address + " is outside " + FloatText(min) +
           ".." + FloatText(max);
}

std::string NoAnswerLine(const std::string& address) { return "Error: No answer from the console for " + address; }

void ReportNoAnswer(SharedState& s, const std::string& address) {
    s.OutputList.push_back(NoAnswerLine(address));
    s.Outcomes.Record(Outcome::Unanswered);
}

IntRange MaskRange(int32_t bits) {
    if (bits >= 31) return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    return {0, static_cast<int32_t>((uint32_t{1} << std::max(bits, 0)) - 1)};
}

std::optional<int32_t> SetParameterBit(SharedState& s, const std::string& address, uint8_t bit, int32_t mode,
                                       int32_t bits) {
    const auto current = ReadBackIntWithin(s, address, MaskRange(bits));
    if (!current) return std::nullopt;
    int64_t value = *current;
    const bool wasSet = BitTest(value, bit);
    const Verb action = s.Pending.Action;
    if (action == Verb::Toggle || action == Verb::Increase || action == Verb::Decrease) {
        if (wasSet)
            BitClear(value, bit);
        else
            BitSet(value, bit);
    } else if (action == Verb::Set) {
        if (mode == 0) BitClear(value, bit);
        if (mode == 1) BitSet(value, bit);
    }
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value) & 0xFFFFFFFFu));
}

bool DecodeOscMessage(const std::string& bytes, DecodedMessage& out) {
    out = DecodedMessage{};
    std::optional<OscMessage> message = Decode(bytes);
    // OSC addresses begin with "/"; the console answers its node command as "node".
    if (!message || (!StartsWith(message->Address, "/") && message->Address != "node")) return false;
    out.Address = std::move(message->Address);
    if (!message->TypeTags.empty()) out.Types = message->TypeTags.substr(1);
    for (OscArgument& argument : message->Arguments) {
        std::string text;
        if (const auto* i = std::get_if<int32_t>(&argument)) {
            if (!out.HasInt) {
                out.FirstInt = *i;
                out.HasInt = true;
            }
            text = std::to_string(*i);
        } else if (const auto* f = std::get_if<float>(&argument)) {
            if (!out.HasFloat) {
                out.FirstFloat = *f;
                out.HasFloat = true;
            }
            if (!std::isfinite(*f)) out.FloatsFinite = false;
            text = FloatText(*f);
        } else if (auto* v = std::get_if<std::string>(&argument)) {
            // The line feed that ends a node answer is no part of the node's values.
            if (IsNodeAddress(out.Address))
                while (!v->empty() && v->back() == '\n') v->pop_back();
            if (out.Unwritable.empty()) out.Unwritable = UnwritableIn(*v);
            if (!out.HasString) {
                out.FirstString = *v;
                out.HasString = true;
            }
            text = OscStringText(*v);
        } else {
            continue;  // blobs and 64-bit values are read past; no line shows them
        }
        if (!out.ArgumentsText.empty()) out.ArgumentsText += ' ';
        out.ArgumentsText += text;
    }
    return true;
}

}  // namespace qn
