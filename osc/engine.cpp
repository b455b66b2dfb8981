#include "osc/engine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "helpers/bits.h"
#include "helpers/conversions.h"
#include "helpers/scales.h"
#include "helpers/words.h"
#include "osc/pacing.h"
#include "osc/packet.h"

namespace qn {

namespace {

bool IsNodeAddress(std::string_view address) { return address == "node" || address == "/node"; }

// The address whose answer a send expects: its own, or for "/meters" the first word of the value.
std::string_view ReplyAddressFor(const SharedState& s) {
    if (s.Pending.PendingAddress == "/meters") {
        size_t end = s.Pending.PendingValue.find_first_of(" ;=");
        return std::string_view(s.Pending.PendingValue).substr(0, end);
    }
    return s.Pending.PendingAddress;
}

void TakeReply(SharedState& s, const DecodedMessage& reply, const Datagram& from) {
    s.Pending.PendingAddress = reply.Address;
    s.Pending.PendingTypes = reply.Types;
    if (reply.HasInt) s.Pending.PendingInt = reply.FirstInt;
    if (reply.HasFloat) s.Pending.PendingFloat = reply.FirstFloat;
    if (reply.HasString) s.Pending.PendingValue = reply.FirstString;
    s.Reply.ReplyText = reply.ArgumentsText;
    s.Reply.ReplyAnswered = true;
    s.Reply.ReplyUnwritable = reply.Unwritable;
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
    return FromPeer(s.UdpLink, datagram) && DecodeOscMessage(datagram.Bytes, reply) &&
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

// One event pass of the link. After a message that asks for an answer it waits for the answer whose
// address matches ExpectedReplyAddress until the link's reply time-out after the pause that follows
// the send ends (pauseEndUs, on the monotonic clock), so a longer send delay gives a slow console
// more time; after any other message it only takes what already arrived, so the pacing between
// messages is SendDelay alone. When the answers are shown, the further answers to the same query
// that have arrived with the first are taken too, each with its line.
void RunEventPass(SharedState& s, bool expectingReply, bool show, int64_t pauseEndUs = 0) {
    MixerLink& link = s.UdpLink;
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

// Messages that ask the console for an answer: queries, and the node command, whose string
// argument names the node whose values the console sends back.
bool AsksForAnswer(const SharedState& s, bool isQuery) { return isQuery || s.Pending.PendingAddress == "/node"; }

// The node a node command asks for, as its answer names it: the string argument with a leading "/".
std::string NodePathOf(const std::string& value) {
    std::string path = StripQuotes(value);
    if (path.empty()) return path;
    return path.front() == '/' ? path : "/" + path;
}

// Sends one datagram, runs one event pass that waits for the answer to expectedAddress when the
// datagram asks for one, and pauses until SendDelay (low 16 bits) has passed since the send. True
// when the datagram left; a send the socket refused adds an error line naming the message's
// address. With show, the answers are shown and no answer says so (unless the send itself failed
// and said so).
SendStatus SendDatagram(SharedState& s, const std::string& bytes, const std::string& address,
                        const std::string& expectedAddress, bool waitForAnswer, bool show = false,
                        bool isTheMessage = false) {
    s.Reply.ExpectedReplyAddress = expectedAddress;
    s.Reply.ExpectedNodePath = expectedAddress == "/node" ? NodePathOf(s.Pending.PendingValue) : std::string();
    if (waitForAnswer) {
        s.Reply.ReplyAnswered = false;
        DropWaitingDatagrams(s.UdpLink);
    }
    // The pause counts from the start of the send, and the event pass and the wait for an answer
    // are part of it: the time between two datagrams is the send delay, not the delay plus the
    // work. On loopback the call itself goes on well after the datagram arrived (it wakes the
    // receiver), which must not lengthen every gap either. A send held up for longer than a usual
    // call (the process was put aside in it) counts from its end, so the gap after a late datagram
    // is not shortened by the time it was held up.
    constexpr int64_t kHeldUpSendUs = 100;
    const int64_t startedUs = s.Env.Mono.NowUs();
    const SendResult result = s.UdpLink.Send(bytes);
    int64_t sentUs = startedUs;
    if (const int64_t returnedUs = s.Env.Mono.NowUs(); returnedUs - startedUs > kHeldUpSendUs) sentUs = returnedUs;
    const int64_t pauseEndUs = PacedPauseEnd(s, startedUs, sentUs);
    ReportUnsent(s, address, result);
    // Known before the pause, which a stop signal may end: the caller's line for the message is kept,
    // and is out before the pause (and the wait for an answer) begins.
    if (isTheMessage) s.MessageLeft = result.Status == SendStatus::Sent;
    if (isTheMessage && result.Status == SendStatus::Sent) s.OutputList.PlaceNote();
    show = show && waitForAnswer;
    RunEventPass(s, waitForAnswer, show, pauseEndUs);
    if (show && !s.Reply.ReplyAnswered && result.Status == SendStatus::Sent)
        ReportNoAnswer(s, s.Reply.ExpectedNodePath.empty() ? expectedAddress : s.Reply.ExpectedNodePath);
    const bool waitedPastPause = waitForAnswer && s.Env.Mono.NowUs() > pauseEndUs;
    s.Env.Sleep.SleepUs(pauseEndUs - s.Env.Mono.NowUs());
    PacedPauseEnded(s, s.Env.Mono.NowUs(), waitedPastPause);
    return result.Status;
}

// Encodes the message into BuiltMessage and sends it.
bool SendBuilt(SharedState& s, const OscMessage& message, bool isQuery, bool show = false) {
    EncodeInto(message, s.Pending.BuiltMessage);
    return SendDatagram(s, s.Pending.BuiltMessage, s.Pending.PendingAddress, std::string(ReplyAddressFor(s)),
                        AsksForAnswer(s, isQuery), show, true) == SendStatus::Sent;
}

// The one argument of a message, taking the value into the storage the argument already has.
void SetText(OscArgument& argument, std::string_view text) {
    if (auto* held = std::get_if<std::string>(&argument))
        held->assign(text);
    else
        argument = std::string(text);
}

// The type tag and value of a message of one int, float or string value.
void SetSingleValue(const SharedState& s, OscMessage& message) {
    message.Arguments.resize(1);
    switch (s.Pending.PendingTypes.front()) {
        case 'i':
            message.TypeTags.assign(",i");
            message.Arguments[0] = s.Pending.PendingInt;
            break;
        case 'f':
            message.TypeTags.assign(",f");
            message.Arguments[0] = s.Pending.PendingFloat;
            break;
        default:
            message.TypeTags.assign(",s");
            // The argument of "/" is a console command line and keeps its quotes.
            if (s.Pending.PendingAddress == "/")
                SetText(message.Arguments[0], s.Pending.PendingValue);
            else
                SetText(message.Arguments[0], StripQuotes(s.Pending.PendingValue));
            break;
    }
}

// A message of one value that a relative type worked out.
void SetResult(OscMessage& message, OscArgument value) {
    message.TypeTags.assign(std::holds_alternative<int32_t>(value) ? ",i" : ",f");
    message.Arguments.assign(1, std::move(value));
}

// Several type letters: one value word per letter, in order. The arguments are not built when a
// word does not convert or a letter finds none: a type tag that promises arguments the message does
// not hold is no OSC message. nextWord(word) gives the next word, false when none is left.
enum class ArgumentsBuilt { Complete, Mismatch, Missing };
template <typename NextWord>
ArgumentsBuilt BuildArguments(SharedState& s, NextWord nextWord, std::vector<OscArgument>& arguments) {
    bool anyFound = false;
    bool allConverted = true;
    bool missing = false;
    std::string word;
    for (char letter : s.Pending.PendingTypes) {
        if (!nextWord(word)) {
            s.OutputList.push_back("Error: One of the values seems to be missing");
            missing = true;
            continue;
        }
        switch (letter) {
            case 'f': {
                anyFound = true;
                // A number no float holds ("1e40") does not match the type either.
                if (!TryFloat(word, s.Pending.PendingFloat) || !std::isfinite(s.Pending.PendingFloat))
                    allConverted = false;
                arguments.emplace_back(s.Pending.PendingFloat);
                break;
            }
            case 'i': {
                anyFound = true;
                if (!TryInt(word, s.Pending.PendingInt)) allConverted = false;
                arguments.emplace_back(s.Pending.PendingInt);
                break;
            }
            case 's':
                anyFound = true;
                arguments.emplace_back(word);
                break;
            case 'b':
            case 'c':
            case 'd':
            case 'h':
            case 'm':
            case 'r':
            case 't':
            case 'S':
                // OSC types that carry data this line cannot give them: a tag without its bytes
                // would make the console misread everything after it.
                allConverted = false;
                break;
            default:
                break;  // the word is taken; the letter stays in the type-tag string
        }
    }
    if (!anyFound || !allConverted) return ArgumentsBuilt::Mismatch;
    return missing ? ArgumentsBuilt::Missing : ArgumentsBuilt::Complete;
}

// The value text of several type letters, one word (or quoted string) per letter.
ArgumentsBuilt BuildSeveralArguments(SharedState& s, std::vector<OscArgument>& arguments) {
    std::string_view rest = s.Pending.PendingValue;  // the build changes PendingFloat and PendingInt, not the text
    const auto nextWord = [&rest](std::string& word) {
        if (rest.empty()) return false;
        if (rest.front() == '"') {
            // A quoted string; a quote never closed takes the rest of the line.
            const size_t close = FindQuoted(rest).close;
            if (close == std::string_view::npos) {
                word.assign(rest.substr(1));
                rest = {};
            } else {
                word.assign(rest.substr(1, close - 1));
                rest.remove_prefix(std::min(rest.size(), close + 2));
            }
        } else {
            const size_t blank = rest.find(' ');
            word.assign(rest.substr(0, blank));
            rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
        }
        return true;
    };
    return BuildArguments(s, nextWord, arguments);
}

// The message of several arguments once they are built: the whole message, or, when they could not
// be built, the address alone (with an error line when a value did not match). False for the bare
// query.
bool TakeBuiltArguments(SharedState& s, ArgumentsBuilt built, OscMessage& message) {
    switch (built) {
        case ArgumentsBuilt::Complete:
            message.TypeTags = "," + s.Pending.PendingTypes;
            return true;
        case ArgumentsBuilt::Mismatch:
            s.OutputList.push_back("Error: One of the values do not match one of the types");
            message.Arguments.clear();
            return false;
        case ArgumentsBuilt::Missing:
            message.Arguments.clear();
            return false;  // the bare query, as for a value that does not match
    }
    return false;
}

}  // namespace

void ClearOscState(SharedState& s) {
    s.Pending.PendingAddress.clear();
    s.Pending.PendingTypes.clear();
    s.Pending.PendingValue.clear();
    s.Reply.ReplyText.clear();
    s.Pending.PendingInt = 0;
    s.Pending.PendingFloat = 0.0f;
}

namespace {

// True when text starts inside the characters of member.
bool StartsInside(std::string_view text, const std::string& member) {
    const std::less_equal<const char*> atOrBefore;
    return atOrBefore(member.data(), text.data()) && atOrBefore(text.data(), member.data() + member.size());
}

}  // namespace

bool ParseOscText(SharedState& s, std::string_view line) {
    // The parse starts by clearing the pending members, so a line that is one of them (a captured
    // address is parsed from PendingAddress) is read from a copy; so is a line that needs mending.
    // Any other line is read where it lies, word by word.
    std::string copy;
    if (StartsInside(line, s.Pending.PendingAddress) || StartsInside(line, s.Pending.PendingTypes) ||
        StartsInside(line, s.Pending.PendingValue) || StartsInside(line, s.Reply.ReplyText) ||
        line.find('\n') != std::string_view::npos) {
        copy.assign(line);
        std::erase(copy, '\n');
        line = copy;
    }
    ClearOscState(s);
    if (KeyMatches(line, 4, "node")) {
        copy = "/" + std::string(line);
        line = copy;
    }
    if (line.empty() || line.front() != '/') return false;
    // A NUL would end the address or a string early and shift every byte after it.
    if (line.find('\0') != std::string_view::npos) return false;

    // The members, empty now, keep their room from line to line.
    std::array<std::string_view, 3> words;
    FirstWords(line, words);
    const std::string_view thirdWord = words[2];
    s.Pending.PendingAddress.append(words[0]);
    std::string_view typeWord = words[1];
    if (!typeWord.empty() && typeWord.front() == ',') typeWord.remove_prefix(1);
    s.Pending.PendingTypes.append(typeWord);
    const std::string& types = s.Pending.PendingTypes;
    const bool valueIsTheRest = types == "t" || types == "l" || types.size() >= 2;
    s.Pending.PendingValue.append(valueIsTheRest ? RestAfterSecondBlank(line) : thirdWord);

    if (types.size() >= 2) return true;
    if (types.empty()) return true;
    switch (types.front()) {
        case 't': {
            const std::string_view first = NthWordView(1, s.Pending.PendingValue);
            const std::string_view second = NthWordView(2, s.Pending.PendingValue);
            if (auto top = ParseInt(second)) {
                s.Pending.WrapMax = *top;
                return TryInt(first, s.Pending.WrapMin);
            }
            s.Pending.WrapMin = 0;
            s.Pending.WrapMax = ParseInt(first).value_or(1);
            return true;
        }
        case 's':
            if (thirdWord.empty()) {
                s.Pending.PendingTypes.clear();
            } else {
                s.Pending.PendingValue.assign(RestAfterSecondBlank(line));
            }
            return true;
        case 'p': {
            auto v = ParseNumber(s.Pending.PendingValue);
            s.Pending.PendingPercent = v ? static_cast<float>(*v) : 0.0f;
            return v.has_value();
        }
        case 'l': {
            auto v = ParseNumber(NthWordView(1, s.Pending.PendingValue));
            auto lo = ParseNumber(NthWordView(2, s.Pending.PendingValue));
            auto hi = ParseNumber(NthWordView(3, s.Pending.PendingValue));
            s.Pending.LinearValue = v ? static_cast<float>(*v) : 0.0f;
            s.Pending.LinearLow = lo ? static_cast<float>(*lo) : 0.0f;
            s.Pending.LinearHigh = hi ? static_cast<float>(*hi) : 0.0f;
            return v && lo && hi;
        }
        case 'i': {
            auto v = ParseInt(s.Pending.PendingValue);
            s.Pending.PendingInt = v.value_or(0);
            return v.has_value();
        }
        case 'f': {
            auto v = ParseNumber(s.Pending.PendingValue);
            s.Pending.PendingFloat = v ? static_cast<float>(*v) : 0.0f;
            return v.has_value();
        }
        case 'd': {
            auto v = ParseNumber(s.Pending.PendingValue);
            s.Pending.PendingDbStep = v ? static_cast<float>(*v) : 0.0f;
            return v.has_value();
        }
        case '%':
            if (BitStringToInt(s.Pending.PendingValue, s.Pending.PendingInt)) {
                s.Pending.PendingTypes = "i";
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool SendOscMessage(SharedState& s, Answers answers) {
    s.MessageLeft = false;
    if (s.Pending.PendingAddress.empty()) return false;
    // Only what the user wrote as a query shows its answers; the query that a step repeats when it
    // has nothing to scale, or a message whose values did not fit, does not.
    const bool show = answers == Answers::Shown && s.ShowOutput &&
                      (s.Pending.PendingTypes.empty() || s.Pending.PendingAddress == "/node");
    // No NaN or infinity goes on the wire: a float argument that is one ("1e40" read as a float)
    // is an incorrect value, and nothing is sent.
    if (s.Pending.PendingTypes == "f" && !std::isfinite(s.Pending.PendingFloat)) {
        Refuse(s, std::string(IncorrectValueLine));
        return false;
    }
    // The address alone until a type tag string is given.
    OscMessage message{s.Pending.PendingAddress, {}, {}};
    bool isQuery = false;
    if (s.Pending.PendingTypes.empty()) {
        message.TypeTags = ",";
        isQuery = true;
    } else if (s.Pending.PendingTypes.size() == 1) {
        switch (s.Pending.PendingTypes.front()) {
            case 'i':
            case 'f':
            case 's':
                SetSingleValue(s, message);
                break;
            case 't':
            case 'r': {
                const bool up = s.Pending.PendingTypes == "t";
                s.Pending.PendingInt = 0;
                if (s.Pending.WrapMax < s.Pending.WrapMin) {
                    // No range to step within: the parameter has no choices to step through.
                    Refuse(s, std::string(IncorrectValueLine));
                    s.Pending.PendingTypes.clear();
                    return false;
                }
                const auto current = ReadBackIntWithin(s, s.Pending.PendingAddress,
                                                       IntRange{s.Pending.WrapMin, s.Pending.WrapMax}, QueryForm::Bare);
                if (!current) {
                    s.Pending.PendingTypes.clear();
                    return false;  // nothing read, nothing written
                }
                s.Pending.PendingInt = WrapStep(*current, up, s.Pending.WrapMin, s.Pending.WrapMax);
                s.Pending.PendingTypes = "i";
                SetResult(message, s.Pending.PendingInt);
                break;
            }
            case 'p': {
                s.Pending.PendingFloat = 0.0f;
                s.Pending.PendingTypes.clear();
                const auto current = ReadBackFloat(s, s.Pending.PendingAddress, QueryForm::Bare);
                if (!current) return false;
                s.Pending.PendingFloat = *current;
                s.Pending.PendingTypes = "f";
                if (s.Pending.PendingFloat == 0.0f) {
                    isQuery = true;  // nothing to scale: the bare query goes out again
                    break;
                }
                if (s.Pending.PendingPercent > 1.0f || s.Pending.PendingPercent < -1.0f)
                    s.Pending.PendingPercent = s.Pending.PendingPercent / 100.0f;
                s.Pending.PendingFloat = s.Pending.PendingFloat + s.Pending.PendingFloat * s.Pending.PendingPercent;
                if (s.Pending.PendingFloat > 1.0f) s.Pending.PendingFloat = 1.0f;
                if (s.Pending.PendingFloat < 0.0f) s.Pending.PendingFloat = 0.0f;
                SetResult(message, s.Pending.PendingFloat);
                break;
            }
            case 'd': {
                s.Pending.PendingFloat = 0.0f;
                s.Pending.PendingTypes.clear();
                const auto current = ReadBackFloat(s, s.Pending.PendingAddress, QueryForm::Bare);
                if (!current) return false;
                s.Pending.PendingTypes = "f";
                float level = FaderToDb(*current) + s.Pending.PendingDbStep;
                if (level < -90.0f) level = -90.0f;
                if (level > 10.0f) level = 10.0f;
                s.Pending.PendingFloat = DbToFader(level);
                SetResult(message, s.Pending.PendingFloat);
                break;
            }
            case 'l': {
                // The value is kept within the range the line gives, so the position stays in 0..1;
                // a range whose ends are equal gives no position at all.
                const float low = std::min(s.Pending.LinearLow, s.Pending.LinearHigh);
                const float high = std::max(s.Pending.LinearLow, s.Pending.LinearHigh);
                const float unit =
                    LinToUnit(std::clamp(s.Pending.LinearValue, low, high), s.Pending.LinearLow, s.Pending.LinearHigh);
                if (!std::isfinite(unit)) {
                    Refuse(s, std::string(IncorrectValueLine));
                    return false;
                }
                s.Pending.PendingFloat = unit;
                SetResult(message, s.Pending.PendingFloat);
                s.Pending.PendingTypes = "f";
                break;
            }
            default:
                isQuery = true;  // only the padded address goes out
                break;
        }
    } else {
        const ArgumentsBuilt built = BuildSeveralArguments(s, message.Arguments);
        isQuery = !TakeBuiltArguments(s, built, message);
    }
    return SendBuilt(s, message, isQuery, show);
}

bool SendOscValues(SharedState& s, const std::string& address, const std::string& types,
                   std::span<const std::string> values) {
    s.Pending.PendingAddress = address;
    s.Pending.PendingTypes = types;
    s.Pending.PendingValue.clear();
    OscMessage message{s.Pending.PendingAddress, {}, {}};
    size_t next = 0;
    const auto nextWord = [&](std::string& word) {
        if (next >= values.size()) return false;
        word = values[next++];
        return true;
    };
    const ArgumentsBuilt built = BuildArguments(s, nextWord, message.Arguments);
    const bool complete = TakeBuiltArguments(s, built, message);
    return SendBuilt(s, message, !complete);
}

bool BuildUnpacedMessage(SharedState& s, OscMessage& message) {
    if (s.Pending.PendingAddress.empty() || s.Pending.PendingAddress == "/node" || PauseAfterSendUs(s) != 0)
        return false;
    if (s.Pending.PendingTypes.size() != 1 || !s.UdpLink.HasSocket()) return false;
    const char type = s.Pending.PendingTypes.front();
    if (type != 'i' && type != 's' && !(type == 'f' && std::isfinite(s.Pending.PendingFloat))) return false;
    // Built into the storage the last message left, as a long run of messages comes through here.
    message.Address.assign(s.Pending.PendingAddress);
    SetSingleValue(s, message);
    s.Reply.ExpectedReplyAddress.assign(ReplyAddressFor(s));  // in the storage it has, as the message is
    return true;
}

void TakeArrivedAnswers(SharedState& s) {
    RunEventPass(s, false, false);
    s.Env.Sleep.SleepUs(0);
}

void SendOscLine(SharedState& s, const std::string& line, Answers answers) {
    // A "#" range applies only when the address holds "#"; its list is the line's last word.
    if (NthWord(1, line).find('#') == std::string::npos) {
        if (ParseOscText(s, line)) SendOscMessage(s, answers);
        return;
    }
    const std::string list = LastWord(line);
    std::string base = line;
    const std::string tail = " " + list;
    if (size_t at = base.rfind(tail); at != std::string::npos) base.erase(at, tail.size());
    SplitList(list, s.RangeList);
    const std::vector<std::string> items = s.RangeList;
    for (const std::string& item : items) {
        const int32_t from = RangeBound(item, 1);
        const int32_t to = RangeBound(item, 2);
        for (int64_t j = from; j <= to; ++j) {
            std::string one;
            if (base.find("###") != std::string::npos) {
                one = ReplaceAll(base, "###", ZeroPad(static_cast<int32_t>(j), 3));
            } else if (base.find("##") != std::string::npos) {
                one = ReplaceAll(base, "##", ZeroPad(static_cast<int32_t>(j), 2));
            } else {
                one = ReplaceAll(base, "#", std::to_string(j));
            }
            if (ParseOscText(s, one)) SendOscMessage(s, answers);
        }
    }
}

std::string QueryLine(SharedState& s, const std::string& command, const AnswerRule& rule) {
    if (!ParseOscText(s, command)) return "";
    const std::string address = s.Pending.PendingAddress;
    s.Reply.ReplyText.clear();
    s.Reply.ReplyAnswered = false;
    s.Reply.ReplyUnwritable.clear();
    SendOscMessage(s);
    // Only an answer is kept, and only one the text form reads back as the same message: values of
    // the kinds it writes (integers, floats, strings; NaN and infinity are no answer at all).
    const bool readsBack =
        !s.Pending.PendingTypes.empty() && s.Pending.PendingTypes.find_first_not_of("ifs") == std::string::npos;
    if (!s.Reply.ReplyAnswered || !readsBack) {
        // A query that never left has said why (no console, or the send refused).
        if (s.MessageLeft) ReportNoAnswer(s, address);
        return "";
    }
    if (!s.Reply.ReplyUnwritable.empty()) {
        // The text form has no way to write that byte inside a string: read back, the line would
        // give another string (or another line). It is left out rather than stored wrong.
        Refuse(s, "Error: The answer for " + s.Pending.PendingAddress + " holds " + s.Reply.ReplyUnwritable +
                      "; the line is left out");
        return "";
    }
    if (!AnswerFitsOrReport(s, address, rule)) return "";
    return AnswerLine(s.Pending.PendingAddress, s.Pending.PendingTypes, s.Reply.ReplyText);
}

std::string AnswerLine(const std::string& address, const std::string& types, const std::string& argumentsText) {
    return address + " ," + types + " " + argumentsText;
}

std::string UnwritableIn(std::string_view value) {
    if (value.find('"') != std::string_view::npos) return "a double quote";
    if (value.find('\n') != std::string_view::npos) return "a line feed";
    if (value.find('\r') != std::string_view::npos) return "a carriage return";
    if (value.find('\0') != std::string_view::npos) return "a NUL";
    return {};
}

std::string OscStringText(std::string_view value) {
    if (value.empty() || value.find(' ') != std::string_view::npos) return "\"" + std::string(value) + "\"";
    return std::string(value);
}

std::string ShownAnswerLine(const DecodedMessage& reply) {
    return AnswerLine(reply.Address, reply.Types, reply.ArgumentsText);
}

bool AnswerFitsOrReport(SharedState& s, const std::string& address, const AnswerRule& rule) {
    const char first = s.Pending.PendingTypes.empty() ? '\0' : s.Pending.PendingTypes.front();
    const bool wanted = rule.Kind == AnswerKind::Any ? (first == 'i' || first == 'f' || first == 's')
                                                     : first == (rule.Kind == AnswerKind::Int     ? 'i'
                                                                 : rule.Kind == AnswerKind::Float ? 'f'
                                                                                                  : 's');
    if (!wanted || (first == 'f' && !std::isfinite(s.Pending.PendingFloat))) {
        ReportNoAnswer(s, address);
        return false;
    }
    if (first == 'i' && (s.Pending.PendingInt < rule.IntMin || s.Pending.PendingInt > rule.IntMax)) {
        Refuse(s, OutsideRangeLine(address, s.Pending.PendingInt, IntRange{rule.IntMin, rule.IntMax}));
        return false;
    }
    // Every float parameter of the console is a position inside 0..1, whatever bounds a rule names.
    // Of an address no handler built (Any) nothing is known but the kind.
    const float low = std::max(rule.FloatMin, 0.0f);
    const float high = std::min(rule.FloatMax, 1.0f);
    if (first == 'f' && rule.Kind != AnswerKind::Any &&
        !(s.Pending.PendingFloat >= low && s.Pending.PendingFloat <= high)) {
        Refuse(s, OutsideRangeLine(address, s.Pending.PendingFloat, low, high));
        return false;
    }
    return true;
}

std::optional<ReadValue> ReadBack(SharedState& s, const std::string& address, const AnswerRule& rule, QueryForm form) {
    const PendingMessage saved = s.Pending;  // the answer lands in the pending message
    const bool savedShow = s.ShowOutput;

    s.ShowOutput = false;
    s.Pending.PendingTypes.clear();  // a slot that no answer fills holds no kind
    s.Reply.ReplyAnswered = false;
    const SendStatus sent =
        SendDatagram(s, Encode(OscMessage{address, form == QueryForm::Plain ? "," : "", {}}), address, address, true);
    std::optional<ReadValue> answer;
    // Without a console to ask, the not-connected line has said why nothing is known.
    if (sent != SendStatus::NotAimed) {
        if (AnswerFitsOrReport(s, address, rule))
            answer = ReadValue{s.Pending.PendingInt, s.Pending.PendingFloat, s.Pending.PendingValue};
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

std::string CannotSendLine(const std::string& address, const std::string& reason) {
    return "Error: Cannot send " + address + ": " + reason;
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

void ReportUnsent(SharedState& s, const std::string& address, const SendResult& result) {
    if (result.Status == SendStatus::Sent) return;
    s.Outcomes.Record(Outcome::NotSent);
    if (result.Status == SendStatus::Failed) {
        s.OutputList.push_back(CannotSendLine(address, result.Reason));
    } else if (!s.NotConnectedShown) {
        s.OutputList.push_back(NotConnectedLine());
        s.NotConnectedShown = true;
    }
}

std::string NotConnectedLine() { return "Error: Not connected: give the console's address with -i or 'connect <ip>'"; }

int32_t WrapStep(int32_t current, bool up, int32_t wrapMin, int32_t wrapMax) {
    // In 64 bits: no step of any 32-bit value overflows.
    const int64_t v = current;
    if (v < wrapMin || v > wrapMax) return wrapMin;
    if (up) return v + 1 > wrapMax ? wrapMin : static_cast<int32_t>(v + 1);
    return v - 1 < wrapMin ? wrapMax : static_cast<int32_t>(v - 1);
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
    const std::string& action = s.Pending.ActionLetter;
    if (action == "T" || action == "I" || action == "D") {
        if (wasSet)
            BitClear(value, bit);
        else
            BitSet(value, bit);
    } else if (action == "S") {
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
