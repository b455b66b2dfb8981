/*
 * Checks a console answer against the rule of the parameter asked for, and builds the error lines
 * for answers that do not fit. AnswerFitsOrReport judges the first type tag only: a wrong kind, no
 * tags at all, or a NaN or infinite float goes through ReportNoAnswer, which adds the no-answer
 * line and records Unanswered, while an int or float outside its bounds is refused with an
 * OutsideRangeLine.
 */
#include "osc/answer_check.h"

#include <algorithm>
#include <cmath>

#include "helpers/conversions.h"

namespace qn {

bool AnswerFitsOrReport(SharedState& s, const AnswerValue& answer, const std::string& address,
                        const AnswerRule& rule) {
    const char first = answer.Types.empty() ? '\0' : answer.Types.front();
    // Any accepts an int, float or string; any other kind asks for exactly one tag, so an empty
    // Types, read as '\0', never matches.
    const bool wanted = rule.Kind == AnswerKind::Any ? (first == 'i' || first == 'f' || first == 's')
                                                     : first == (rule.Kind == AnswerKind::Int     ? 'i'
                                                                 : rule.Kind == AnswerKind::Float ? 'f'
                                                                                                  : 's');
    if (!wanted || (first == 'f' && !std::isfinite(answer.Float))) {
        ReportNoAnswer(s, address);
        return false;
    }
    if (first == 'i' && (answer.Int < rule.IntMin || answer.Int > rule.IntMax)) {
        Refuse(s, OutsideRangeLine(address, answer.Int, IntRange{rule.IntMin, rule.IntMax}));
        return false;
    }
    // Every float parameter of the console is a position inside 0..1, whatever bounds a rule names.
    // Of an address no handler built (Any) nothing is known but the kind.
    const float low = std::max(rule.FloatMin, 0.0f);
    // The rule's float bounds are clamped into 0..1: a rule of -1..2 checks 0..1, while 0.25..0.75
    // stays as it is.
    const float high = std::min(rule.FloatMax, 1.0f);
    // Answers of kind Any skip this float test, and a string answer is never range-checked.
    if (first == 'f' && rule.Kind != AnswerKind::Any && !(answer.Float >= low && answer.Float <= high)) {
        Refuse(s, OutsideRangeLine(address, answer.Float, low, high));
        return false;
    }
    return true;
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

}  // namespace qn
