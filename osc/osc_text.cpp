#include "osc/osc_text.h"

#include <algorithm>
#include <array>
#include <functional>

#include "helpers/bits.h"
#include "helpers/conversions.h"
#include "helpers/words.h"

namespace qn {

void ClearMessageText(PendingMessage& message) {
    message.Address.clear();
    ClearTypes(message);
    message.Value.clear();
    message.Int = 0;
    message.Float = 0.0f;
}

void ClearReplyText(SharedState& s) { s.Reply.Text.clear(); }

namespace {

// True when text starts inside the characters of member.
bool StartsInside(std::string_view text, const std::string& member) {
    const std::less_equal<const char*> atOrBefore;
    return atOrBefore(member.data(), text.data()) && atOrBefore(text.data(), member.data() + member.size());
}

// The number a word reads as, 0 when it reads as none.
float NumberOr0(std::optional<double> number) { return number ? static_cast<float>(*number) : 0.0f; }

// The operands of a step letter read into the pending step, which takes the place of the letter:
// the range of t ("t MAX" from 0, "t" alone 0..1), the amount of p and d, the value and range of
// l. False when an operand does not read as a number; the step is left pending but not sent.
bool ReadStepOperands(PendingMessage& m, char letter) {
    StepForm& step = m.Step;
    const std::string& value = m.Value;
    switch (letter) {
        case 't': {
            PendStep(m, StepKind::WrapUp);
            const std::string_view first = NthWordView(1, value);
            const std::string_view second = NthWordView(2, value);
            if (auto top = ParseInt(second)) {
                step.WrapMax = *top;
                return TryInt(first, step.WrapMin);
            }
            step.WrapMin = 0;
            step.WrapMax = ParseInt(first).value_or(1);
            return true;
        }
        case 'p':
        case 'd': {
            PendStep(m, letter == 'p' ? StepKind::Percent : StepKind::Db);
            auto v = ParseNumber(value);
            step.Amount = NumberOr0(v);
            return v.has_value();
        }
        case 'l': {
            PendStep(m, StepKind::Linear);
            auto v = ParseNumber(NthWordView(1, value));
            auto lo = ParseNumber(NthWordView(2, value));
            auto hi = ParseNumber(NthWordView(3, value));
            step.Value = NumberOr0(v);
            step.Low = NumberOr0(lo);
            step.High = NumberOr0(hi);
            return v && lo && hi;
        }
        default:
            return false;
    }
}

constexpr bool IsStepLetter(char letter) { return letter == 't' || letter == 'p' || letter == 'd' || letter == 'l'; }

// The value of a line of one type letter: the number a type reads from its words, the string of s
// (the type dropped when no value is given), the mask of %, the operands of a step letter. False
// when the value does not read as the type asks.
bool ReadSingleValue(PendingMessage& m, std::string_view line, std::string_view thirdWord) {
    const char letter = m.Types.front();
    if (IsStepLetter(letter)) return ReadStepOperands(m, letter);
    switch (letter) {
        case 's':
            if (thirdWord.empty()) {
                ClearTypes(m);
            } else {
                m.Value.assign(RestAfterSecondBlank(line));
            }
            return true;
        case 'i': {
            auto v = ParseInt(m.Value);
            m.Int = v.value_or(0);
            return v.has_value();
        }
        case 'f': {
            auto v = ParseNumber(m.Value);
            m.Float = NumberOr0(v);
            return v.has_value();
        }
        case '%':
            if (BitStringToInt(m.Value, m.Int)) {
                m.Types = "i";
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

bool ParseOscText(PendingMessage& m, std::string_view line) {
    // The parse starts by clearing the message's text members, so a line that is one of them (a
    // captured address is parsed from the message's own Address) is read from a copy; so is a line
    // that needs mending. Any other line is read where it lies, word by word.
    std::string copy;
    if (StartsInside(line, m.Address) || StartsInside(line, m.Types) || StartsInside(line, m.Value) ||
        line.find('\n') != std::string_view::npos) {
        copy.assign(line);
        std::erase(copy, '\n');
        line = copy;
    }
    ClearMessageText(m);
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
    m.Address.append(words[0]);
    std::string_view typeWord = words[1];
    if (!typeWord.empty() && typeWord.front() == ',') typeWord.remove_prefix(1);
    m.Types.append(typeWord);
    const std::string& types = m.Types;
    const bool valueIsTheRest = types == "t" || types == "l" || types.size() >= 2;
    m.Value.append(valueIsTheRest ? RestAfterSecondBlank(line) : thirdWord);

    if (types.size() >= 2) return true;
    if (types.empty()) return true;
    return ReadSingleValue(m, line, thirdWord);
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

}  // namespace qn
