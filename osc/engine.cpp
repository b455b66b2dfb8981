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
#include "osc/osc_text.h"
#include "osc/pacing.h"
#include "osc/packet.h"
#include "osc/range_lines.h"
#include "osc/read_back.h"
#include "osc/receive.h"

namespace qn {

namespace {

// The address whose answer a send expects: its own, or for "/meters" the first word of the value.
std::string_view ReplyAddressFor(const PendingMessage& m) {
    if (m.Address == "/meters") {
        size_t end = m.Value.find_first_of(" ;=");
        return std::string_view(m.Value).substr(0, end);
    }
    return m.Address;
}

// Messages that ask the console for an answer: queries, and the node command, whose string
// argument names the node whose values the console sends back.
bool AsksForAnswer(const PendingMessage& m, bool isQuery) { return isQuery || m.Address == "/node"; }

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
// and said so). A node command's answer must name expectedNodePath (or a node below it).
SendStatus SendAndWait(SharedState& s, const std::string& bytes, const std::string& address,
                       const std::string& expectedAddress, std::string expectedNodePath, bool waitForAnswer, bool show,
                       bool isTheMessage) {
    RunBeforeNextSend(s);
    s.Reply.ExpectedReplyAddress = expectedAddress;
    s.Reply.ExpectedNodePath = std::move(expectedNodePath);
    if (waitForAnswer) {
        s.Reply.Answered = false;
        s.Reply.Last = AnswerValue{};  // a slot that no answer fills holds no kind
        DropWaitingDatagrams(s.Link);
    }
    // The pause counts from the start of the send, and the event pass and the wait for an answer
    // are part of it: the time between two datagrams is the send delay, not the delay plus the
    // work. On loopback the call itself goes on well after the datagram arrived (it wakes the
    // receiver), which must not lengthen every gap either; the pacing keeps the gap after a send
    // that was held up from falling short by more than it makes up anywhere.
    const int64_t startedUs = s.Env.Mono.NowUs();
    ++s.DatagramsHanded;
    const SendResult result = s.Link.Send(bytes);
    const int64_t pauseEndUs = PacedPauseEnd(s, startedUs, s.Env.Mono.NowUs());
    ReportUnsent(s, address, result);
    // Known before the pause, which a stop signal may end: the caller's line for the message is kept,
    // and is out before the pause (and the wait for an answer) begins.
    if (isTheMessage) s.MessageLeft = result.Status == SendStatus::Sent;
    if (isTheMessage && result.Status == SendStatus::Sent) s.OutputList.PlaceNote();
    show = show && waitForAnswer;
    RunEventPass(s, waitForAnswer, show, pauseEndUs);
    if (show && !s.Reply.Answered && result.Status == SendStatus::Sent)
        ReportNoAnswer(s, s.Reply.ExpectedNodePath.empty() ? expectedAddress : s.Reply.ExpectedNodePath);
    const bool waitedPastPause = waitForAnswer && s.Env.Mono.NowUs() > pauseEndUs;
    s.Env.Sleep.SleepUs(pauseEndUs - s.Env.Mono.NowUs());
    PacedPauseEnded(s, s.Env.Mono.NowUs(), waitedPastPause);
    return result.Status;
}

}  // namespace

SendStatus SendDatagram(SharedState& s, const std::string& bytes, const std::string& address,
                        const std::string& expectedAddress, bool waitForAnswer, bool show, bool isTheMessage) {
    return SendAndWait(s, bytes, address, expectedAddress, {}, waitForAnswer, show, isTheMessage);
}

namespace {

// Encodes the message into BuiltMessage and sends it.
bool SendBuilt(SharedState& s, PendingMessage& m, const OscMessage& message, bool isQuery, bool show = false) {
    EncodeInto(message, m.BuiltMessage);
    const std::string expected(ReplyAddressFor(m));
    std::string nodePath = expected == "/node" ? NodePathOf(m.Value) : std::string();
    return SendAndWait(s, m.BuiltMessage, m.Address, expected, std::move(nodePath), AsksForAnswer(m, isQuery), show,
                       true) == SendStatus::Sent;
}

// The one argument of a message, taking the value into the storage the argument already has.
void SetText(OscArgument& argument, std::string_view text) {
    if (auto* held = std::get_if<std::string>(&argument))
        held->assign(text);
    else
        argument = std::string(text);
}

// The type tag and value of a message of one int, float or string value.
void SetSingleValue(const PendingMessage& m, OscMessage& message) {
    message.Arguments.resize(1);
    switch (m.Types.front()) {
        case 'i':
            message.TypeTags.assign(",i");
            message.Arguments[0] = m.Int;
            break;
        case 'f':
            message.TypeTags.assign(",f");
            message.Arguments[0] = m.Float;
            break;
        default:
            message.TypeTags.assign(",s");
            // The argument of "/" is a console command line and keeps its quotes.
            if (m.Address == "/")
                SetText(message.Arguments[0], m.Value);
            else
                SetText(message.Arguments[0], StripQuotes(m.Value));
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
ArgumentsBuilt BuildArguments(SharedState& s, PendingMessage& m, NextWord nextWord, std::vector<OscArgument>& arguments) {
    bool anyFound = false;
    bool allConverted = true;
    bool missing = false;
    std::string word;
    for (char letter : m.Types) {
        if (!nextWord(word)) {
            Refuse(s, "Error: One of the values seems to be missing");
            missing = true;
            continue;
        }
        switch (letter) {
            case 'f': {
                anyFound = true;
                // A number no float holds ("1e40") does not match the type either.
                if (!TryFloat(word, m.Float) || !std::isfinite(m.Float)) allConverted = false;
                arguments.emplace_back(m.Float);
                break;
            }
            case 'i': {
                anyFound = true;
                if (!TryInt(word, m.Int)) allConverted = false;
                arguments.emplace_back(m.Int);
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
ArgumentsBuilt BuildSeveralArguments(SharedState& s, PendingMessage& m, std::vector<OscArgument>& arguments) {
    std::string_view rest = m.Value;  // the build changes Float and Int, not the text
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
    return BuildArguments(s, m, nextWord, arguments);
}

// The message of several arguments once they are built: the whole message, or, when they could not
// be built, the address alone (with an error line when a value did not match). False for the bare
// query.
bool TakeBuiltArguments(SharedState& s, const PendingMessage& m, ArgumentsBuilt built, OscMessage& message) {
    switch (built) {
        case ArgumentsBuilt::Complete:
            message.TypeTags = "," + m.Types;
            return true;
        case ArgumentsBuilt::Mismatch:
            Refuse(s, "Error: One of the values do not match one of the types");
            message.Arguments.clear();
            return false;
        case ArgumentsBuilt::Missing:
            message.Arguments.clear();
            return false;  // the bare query, as for a value that does not match
    }
    return false;
}

}  // namespace

namespace {

// What a single type letter or a step made of the message: its value, the bare query of the
// address, or nothing to send (the line that says why has been written, or a read-back found no
// value).
enum class SingleBuilt { Value, Query, Nothing };

// A wrap step: the current value read back within Step.WrapMin..Step.WrapMax, one step up or down.
SingleBuilt BuildWrapStep(SharedState& s, PendingMessage& m, OscMessage& message, bool up) {
    m.Int = 0;
    const int32_t wrapMin = m.Step.WrapMin;
    const int32_t wrapMax = m.Step.WrapMax;
    if (wrapMax < wrapMin) {
        // No range to step within: the parameter has no choices to step through.
        Refuse(s, std::string(IncorrectValueLine));
        ClearTypes(m);
        return SingleBuilt::Nothing;
    }
    const auto current = ReadBackIntWithin(s, m.Address, IntRange{wrapMin, wrapMax}, QueryForm::Bare);
    if (!current) {
        ClearTypes(m);
        return SingleBuilt::Nothing;  // nothing read, nothing written
    }
    m.Int = WrapStep(*current, up, wrapMin, wrapMax);
    SetTypes(m, "i");
    SetResult(message, m.Int);
    return SingleBuilt::Value;
}

// The position a float step (percent, dB) starts from: read back with the pending value and step
// cleared first, so a step that finds no value leaves nothing to send.
std::optional<float> ReadFloatStepBase(SharedState& s, PendingMessage& m) {
    m.Float = 0.0f;
    ClearTypes(m);
    return ReadBackFloat(s, m.Address, QueryForm::Bare);
}

// A percent step: the current position read back and changed by Step.Amount percent of itself
// (an amount within -1..1 is the fraction itself), kept in 0..1.
SingleBuilt BuildPercentStep(SharedState& s, PendingMessage& m, OscMessage& message) {
    float fraction = m.Step.Amount;
    const auto current = ReadFloatStepBase(s, m);
    if (!current) return SingleBuilt::Nothing;
    m.Float = *current;
    m.Types = "f";
    if (m.Float == 0.0f) return SingleBuilt::Query;  // nothing to scale: the bare query goes out again
    if (fraction > 1.0f || fraction < -1.0f) fraction = fraction / 100.0f;
    m.Float = m.Float + m.Float * fraction;
    if (m.Float > 1.0f) m.Float = 1.0f;
    if (m.Float < 0.0f) m.Float = 0.0f;
    SetResult(message, m.Float);
    return SingleBuilt::Value;
}

// A dB step: the current fader position read back and moved by Step.Amount dB, kept in -90..10 dB.
SingleBuilt BuildDbStep(SharedState& s, PendingMessage& m, OscMessage& message) {
    const float db = m.Step.Amount;
    const auto current = ReadFloatStepBase(s, m);
    if (!current) return SingleBuilt::Nothing;
    m.Types = "f";
    float level = FaderToDb(*current) + db;
    if (level < -90.0f) level = -90.0f;
    if (level > 10.0f) level = 10.0f;
    m.Float = DbToFader(level);
    SetResult(message, m.Float);
    return SingleBuilt::Value;
}

// A linear value: Step.Value as a position inside Step.Low..Step.High.
SingleBuilt BuildLinearValue(SharedState& s, PendingMessage& m, OscMessage& message) {
    // The value is kept within the range the line gives, so the position stays in 0..1; a range
    // whose ends are equal gives no position at all.
    const StepForm& step = m.Step;
    const float low = std::min(step.Low, step.High);
    const float high = std::max(step.Low, step.High);
    const float unit = LinToUnit(std::clamp(step.Value, low, high), step.Low, step.High);
    if (!std::isfinite(unit)) {
        Refuse(s, std::string(IncorrectValueLine));
        return SingleBuilt::Nothing;
    }
    m.Float = unit;
    SetResult(message, m.Float);
    SetTypes(m, "f");
    return SingleBuilt::Value;
}

// The pending step worked out: from a read-back of the current value, or (linear) from its operands.
SingleBuilt BuildStep(SharedState& s, PendingMessage& m, OscMessage& message) {
    switch (m.Step.Kind) {
        case StepKind::WrapUp:
            return BuildWrapStep(s, m, message, true);
        case StepKind::WrapDown:
            return BuildWrapStep(s, m, message, false);
        case StepKind::Percent:
            return BuildPercentStep(s, m, message);
        case StepKind::Db:
            return BuildDbStep(s, m, message);
        case StepKind::Linear:
            return BuildLinearValue(s, m, message);
        case StepKind::None:
            break;
    }
    return SingleBuilt::Query;
}

// A message of one type letter: a value as it stands.
SingleBuilt BuildSingleType(const PendingMessage& m, OscMessage& message) {
    switch (m.Types.front()) {
        case 'i':
        case 'f':
        case 's':
            SetSingleValue(m, message);
            return SingleBuilt::Value;
        default:
            return SingleBuilt::Query;  // only the padded address goes out
    }
}

}  // namespace

bool SendOscMessage(SharedState& s, PendingMessage& m, Answers answers) {
    s.MessageLeft = false;
    if (m.Address.empty()) return false;
    // A step counts only while the message holds no type tags of its own.
    const bool step = m.Types.empty() && m.Step.Kind != StepKind::None;
    // Only what the user wrote as a query shows its answers; a step, the query that a step repeats
    // when it has nothing to scale, or a message whose values did not fit, does not.
    const bool show = answers == Answers::Shown && ((m.Types.empty() && !step) || m.Address == "/node");
    // No NaN or infinity goes on the wire: a float argument that is one ("1e40" read as a float)
    // is an incorrect value, and nothing is sent.
    if (m.Types == "f" && !std::isfinite(m.Float)) {
        Refuse(s, std::string(IncorrectValueLine));
        return false;
    }
    // The address alone until a type tag string (or a step) is given.
    OscMessage message{m.Address, {}, {}};
    bool isQuery = false;
    if (step || m.Types.size() == 1) {
        const SingleBuilt built = step ? BuildStep(s, m, message) : BuildSingleType(m, message);
        if (built == SingleBuilt::Nothing) return false;
        isQuery = built == SingleBuilt::Query;
    } else if (m.Types.empty()) {
        message.TypeTags = ",";
        isQuery = true;
    } else {
        const ArgumentsBuilt built = BuildSeveralArguments(s, m, message.Arguments);
        isQuery = !TakeBuiltArguments(s, m, built, message);
    }
    return SendBuilt(s, m, message, isQuery, show);
}

std::optional<AnswerValue> SendLookUp(SharedState& s, const std::string& address) {
    s.MessageLeft = false;
    if (address.empty()) return std::nullopt;
    const bool left = SendAndWait(s, Encode(OscMessage{address, ",", {}}), address, address, {}, true, false, true) ==
                      SendStatus::Sent;
    ++s.LookUpsHanded;
    if (!left || !s.Reply.Answered) return std::nullopt;
    return s.Reply.Last;
}

bool SendOscValues(SharedState& s, const std::string& address, const std::string& types,
                   std::span<const std::string> values) {
    PendingMessage m;
    m.Address = address;
    SetTypes(m, types);
    m.Value.clear();
    OscMessage message{m.Address, {}, {}};
    size_t next = 0;
    const auto nextWord = [&](std::string& word) {
        if (next >= values.size()) return false;
        word = values[next++];
        return true;
    };
    const ArgumentsBuilt built = BuildArguments(s, m, nextWord, message.Arguments);
    const bool complete = TakeBuiltArguments(s, m, built, message);
    return SendBuilt(s, m, message, !complete);
}

bool BuildUnpacedMessage(SharedState& s, const PendingMessage& m, OscMessage& message) {
    if (m.Address.empty() || m.Address == "/node" || PauseAfterSendUs(s) != 0) return false;
    if (m.Types.size() != 1 || !s.Link.HasSocket()) return false;
    const char type = m.Types.front();
    if (type != 'i' && type != 's' && !(type == 'f' && std::isfinite(m.Float))) return false;
    // Built into the storage the last message left, as a long run of messages comes through here.
    message.Address.assign(m.Address);
    SetSingleValue(m, message);
    s.Reply.ExpectedReplyAddress.assign(ReplyAddressFor(m));  // in the storage it has, as the message is
    return true;
}

void TakeArrivedAnswers(SharedState& s) {
    RunEventPass(s, false, false);
    s.Env.Sleep.SleepUs(0);
}

void SendOscLine(SharedState& s, const std::string& line, PendingMessage& message, Answers answers) {
    if (!IsRangeLine(line)) {
        SendOscMessage(s, message, answers);
        return;
    }
    const std::string list = LastWord(line);
    std::string base = line;
    const std::string tail = " " + list;
    if (size_t at = base.rfind(tail); at != std::string::npos) base.erase(at, tail.size());
    std::vector<std::string> items;
    SplitList(list, items);
    const std::string_view addressWord = NthWordView(1, base);
    const size_t afterAddress = static_cast<size_t>(addressWord.data() - base.data()) + addressWord.size();
    const bool numbersOnlyTheAddress =
        base.find('#', afterAddress) == std::string::npos && base.find('\n') == std::string::npos;
    if (!numbersOnlyTheAddress) {
        // A "#" after the address numbers the values too (and a line feed, which the reading drops,
        // may join two of them): each numbered line is read on its own.
        ForEachNumberedLine(base, items, 0, [&](const std::string& one) {
            if (ParseOscText(message, one)) SendOscMessage(s, message, answers);
        });
        return;
    }
    // Only the address changes from number to number: the rest of the line is read once.
    PendingMessage numbered = message;
    if (!ParseOscText(numbered, base)) return;
    const std::string address = numbered.Address;
    ForEachNumberedLine(address, items, 0, [&](const std::string& one) {
        message = numbered;
        message.Address = one;
        SendOscMessage(s, message, answers);
    });
}

void SendOscLine(SharedState& s, const std::string& line, Answers answers) {
    // A range line is read number by number; any other line once, here.
    s.Reply.Text.clear();
    PendingMessage message;
    if (IsRangeLine(line) || ParseOscText(message, line)) SendOscLine(s, line, message, answers);
}

std::string CannotSendLine(const std::string& address, const std::string& reason) {
    return "Error: Cannot send " + address + ": " + reason;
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
}  // namespace qn
