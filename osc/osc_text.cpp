#include "osc/osc_text.h"

#include <algorithm>
#include <array>
#include <functional>

#include "helpers/bits.h"
#include "helpers/conversions.h"
#include "helpers/words.h"

namespace qn {

void ClearOscState(SharedState& s) {
    s.Pending.Address.clear();
    s.Pending.Types.clear();
    s.Pending.Value.clear();
    s.Reply.Text.clear();
    s.Pending.Int = 0;
    s.Pending.Float = 0.0f;
}

namespace {

// True when text starts inside the characters of member.
bool StartsInside(std::string_view text, const std::string& member) {
    const std::less_equal<const char*> atOrBefore;
    return atOrBefore(member.data(), text.data()) && atOrBefore(text.data(), member.data() + member.size());
}

// The value of a line of one type letter: the number a type reads from its words, the step range
// of t, the string of s (the type dropped when no value is given), the mask of %. False when the
// value does not read as the type asks.
bool ReadSingleValue(SharedState& s, std::string_view line, std::string_view thirdWord) {
    switch (s.Pending.Types.front()) {
        case 't': {
            const std::string_view first = NthWordView(1, s.Pending.Value);
            const std::string_view second = NthWordView(2, s.Pending.Value);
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
                s.Pending.Types.clear();
            } else {
                s.Pending.Value.assign(RestAfterSecondBlank(line));
            }
            return true;
        case 'p': {
            auto v = ParseNumber(s.Pending.Value);
            s.Pending.Percent = v ? static_cast<float>(*v) : 0.0f;
            return v.has_value();
        }
        case 'l': {
            auto v = ParseNumber(NthWordView(1, s.Pending.Value));
            auto lo = ParseNumber(NthWordView(2, s.Pending.Value));
            auto hi = ParseNumber(NthWordView(3, s.Pending.Value));
            s.Pending.LinearValue = v ? static_cast<float>(*v) : 0.0f;
            s.Pending.LinearLow = lo ? static_cast<float>(*lo) : 0.0f;
            s.Pending.LinearHigh = hi ? static_cast<float>(*hi) : 0.0f;
            return v && lo && hi;
        }
        case 'i': {
            auto v = ParseInt(s.Pending.Value);
            s.Pending.Int = v.value_or(0);
            return v.has_value();
        }
        case 'f': {
            auto v = ParseNumber(s.Pending.Value);
            s.Pending.Float = v ? static_cast<float>(*v) : 0.0f;
            return v.has_value();
        }
        case 'd': {
            auto v = ParseNumber(s.Pending.Value);
            s.Pending.DbStep = v ? static_cast<float>(*v) : 0.0f;
            return v.has_value();
        }
        case '%':
            if (BitStringToInt(s.Pending.Value, s.Pending.Int)) {
                s.Pending.Types = "i";
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

bool ParseOscText(SharedState& s, std::string_view line) {
    // The parse starts by clearing the pending members, so a line that is one of them (a captured
    // address is parsed from Pending.Address) is read from a copy; so is a line that needs mending.
    // Any other line is read where it lies, word by word.
    std::string copy;
    if (StartsInside(line, s.Pending.Address) || StartsInside(line, s.Pending.Types) ||
        StartsInside(line, s.Pending.Value) || StartsInside(line, s.Reply.Text) ||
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
    s.Pending.Address.append(words[0]);
    std::string_view typeWord = words[1];
    if (!typeWord.empty() && typeWord.front() == ',') typeWord.remove_prefix(1);
    s.Pending.Types.append(typeWord);
    const std::string& types = s.Pending.Types;
    const bool valueIsTheRest = types == "t" || types == "l" || types.size() >= 2;
    s.Pending.Value.append(valueIsTheRest ? RestAfterSecondBlank(line) : thirdWord);

    if (types.size() >= 2) return true;
    if (types.empty()) return true;
    return ReadSingleValue(s, line, thirdWord);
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
