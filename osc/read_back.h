#pragma once
// Read-backs: the current value of a parameter, asked of the console ahead of a change that works
// from it. A read-back sends a query of the address and waits for the answer as every query does;
// no line shows the answer. It gives the value only when the console answered this query with a
// state the parameter can have: the answer carries the address asked, came from the console the
// link talks to, and its first value is of the kind asked for and inside the rule's range (a float
// inside 0..1 and the parameter's own bounds, an integer inside its choices). An answer of another
// kind, or none, adds the no-answer line; a value outside the range is refused with
// OutsideRangeLine. Either way nothing is given, and the caller writes nothing. The answer lands in
// the reply slot; no message under construction is touched.
#include <cstdint>
#include <optional>
#include <string>

#include "osc/answer_check.h"
#include "state/shared_state.h"

namespace qn {

// Plain: the address with the type-tag string ","; Bare: the padded address alone.
enum class QueryForm { Plain, Bare };

struct ReadValue {
    int32_t Int = 0;
    float Float = 0.0f;
    std::string Text;  // a string answer, byte for byte as the console sent it
};

std::optional<ReadValue> ReadBack(SharedState& state, const std::string& address, const AnswerRule& rule,
                                  QueryForm form = QueryForm::Plain);
// Any integer: for values that are counts or positions rather than choices.
std::optional<int32_t> ReadBackInt(SharedState& state, const std::string& address, QueryForm form = QueryForm::Plain);
// ReadBackInt, with the answer checked against range.
std::optional<int32_t> ReadBackIntWithin(SharedState& state, const std::string& address, IntRange range,
                                         QueryForm form = QueryForm::Plain);
// A position inside 0..1; with bounds, inside those too.
std::optional<float> ReadBackFloat(SharedState& state, const std::string& address, QueryForm form = QueryForm::Plain,
                                   float low = 0.0f, float high = 1.0f);
std::optional<std::string> ReadBackString(SharedState& state, const std::string& address);

}  // namespace qn
