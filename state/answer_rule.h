#pragma once
// What a read-back takes for a current value of a parameter: the kind of value it asks for and the
// values that kind may hold. A float is a fader-like position inside 0..1 (and inside a
// parameter's own bounds where it has them), an integer one of its choices, a string any string.
#include <cstdint>
#include <limits>

namespace qn {

// Any: a capture of an address no parameter handler built; an integer, float or string answer is
// kept as it came (nothing is known of the parameter's range).
enum class AnswerKind { Any, Int, Float, String };

struct AnswerRule {
    AnswerKind Kind = AnswerKind::Any;
    int32_t IntMin = std::numeric_limits<int32_t>::min();
    int32_t IntMax = std::numeric_limits<int32_t>::max();
    float FloatMin = 0.0f;
    float FloatMax = 1.0f;
};

inline AnswerRule IntAnswer(int32_t min = std::numeric_limits<int32_t>::min(),
                            int32_t max = std::numeric_limits<int32_t>::max()) {
    return AnswerRule{AnswerKind::Int, min, max, 0.0f, 1.0f};
}
inline AnswerRule FloatAnswer(float min = 0.0f, float max = 1.0f) {
    return AnswerRule{AnswerKind::Float, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), min,
                      max};
}
inline AnswerRule StringAnswer() { return AnswerRule{AnswerKind::String}; }

}  // namespace qn
