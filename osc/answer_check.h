#pragma once
// Whether an answer is a state the parameter asked for can have, and the lines that say it is not:
// an answer outside the parameter's range, or no answer at all.
#include <cstdint>
#include <string>

#include "state/shared_state.h"

namespace qn {

// The values an integer answer may hold: a parameter's choices, or the wrap range of a step.
struct IntRange {
    int32_t Min = 0;
    int32_t Max = 0;
};

// Whether answer is a state rule allows, judged on its first value. When it is not, the
// outside-range line is refused or, for an answer of another kind (or none: no type tags), the
// no-answer line is added, both naming address.
bool AnswerFitsOrReport(SharedState& state, const AnswerValue& answer, const std::string& address,
                        const AnswerRule& rule);

// "Error: The console's value <value> for <address> is outside <min>..<max>": the line for an answer
// that names none of a parameter's values.
std::string OutsideRangeLine(const std::string& address, int32_t value, IntRange range);
std::string OutsideRangeLine(const std::string& address, float value, float min, float max);
// "Error: No answer from the console for <address>": the line for a query the console left unanswered.
std::string NoAnswerLine(const std::string& address);
// Adds NoAnswerLine(address) to OutputList and records an unanswered outcome: something asked (a query,
// or a change that needed the value) did not happen.
void ReportNoAnswer(SharedState& state, const std::string& address);

}  // namespace qn
