#pragma once
// A read-modify-write step of the pending message: what the sender works out from the console's
// current value before it writes. The OSC text line names one by a letter in place of a type tag
// (",t MIN MAX", ",p PCT", ",d DB", ",l VALUE LOW HIGH"); an English step or toggle names one by
// its verb. While one is pending, the message holds no type tags of its own: the step gives the tag
// it sends ("i" for a wrap, "f" for the others).
#include <cstdint>

namespace qn {

enum class StepKind {
    None,      // no step: the type tags say what goes out
    WrapUp,    // the current integer one up within WrapMin..WrapMax, past the top to WrapMin
    WrapDown,  // the current integer one down within WrapMin..WrapMax, past WrapMin to the top
    Percent,   // the current position changed by Amount percent of itself (or by Amount itself, within -1..1)
    Db,        // the current fader position moved by Amount dB
    Linear,    // Value as a position inside Low..High (no read-back)
};

// The kind and its operands. The operands outlast the kind: a wrap range set for one parameter
// stays until the next parameter or line sets its own.
struct StepForm {
    StepKind Kind = StepKind::None;
    int32_t WrapMin = 0;
    int32_t WrapMax = 1;
    float Amount = 0.0f;  // percent or dB
    float Value = 0.0f;   // linear
    float Low = 0.0f;
    float High = 0.0f;
};

constexpr bool IsWrap(StepKind kind) { return kind == StepKind::WrapUp || kind == StepKind::WrapDown; }

}  // namespace qn
