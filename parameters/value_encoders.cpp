#include "parameters/value_encoders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "helpers/conversions.h"
#include "helpers/scales.h"
#include "helpers/unit_values.h"
#include "helpers/words.h"
#include "osc/engine.h"

namespace qn {

namespace {

using ScaleFunction = float (*)(float, float, float);

bool VerbIs(const SharedState& state, Verb verb) { return state.Pending.Action == verb; }

bool IsStepVerb(const SharedState& state) { return VerbIs(state, Verb::Increase) || VerbIs(state, Verb::Decrease); }

// The fader's travel in dB.
constexpr float kFaderLowDb = -90.0f;
constexpr float kFaderHighDb = 10.0f;

// Level words of a fader: the bottom as the console shows it (-oo), and unity gain.
constexpr std::array<WordValue, 4> kFaderWords{{
    {"-oo", static_cast<int32_t>(kFaderLowDb)},
    {"-inf", static_cast<int32_t>(kFaderLowDb)},
    {"off", static_cast<int32_t>(kFaderLowDb)},
    {"unity", 0},
}};

// x kept within low..high. A value that is not a number (a reply that held garbage) becomes low,
// so the scales never see one.
float KeepWithin(float x, float low, float high) {
    if (!(x >= low)) return low;
    if (x > high) return high;
    return x;
}

// A change that found no current value to work from: nothing goes out after the query.
void WriteNothing(SharedState& state) {
    state.Pending.MessageReady = false;
    state.Pending.Address.clear();
    ClearTypes(state.Pending);
}

// Shared body of the linear and logarithmic encoders.
void SetRangeValue(SharedState& state, float lo, float hi, const std::string& word, const std::string& address,
                   ScaleFunction toUnit, ScaleFunction fromUnit, Unit unit) {
    if (VerbIs(state, Verb::Toggle)) return RefuseValue(state);  // a number has no next value to toggle to
    state.Pending.Address = address;
    state.Pending.ExpectedAnswer = FloatAnswer();
    ClearTypes(state.Pending);
    state.Pending.Float = 0.0f;

    // Only a set or a step uses the number; every other verb leaves a query of the address.
    if (!VerbIs(state, Verb::Set) && !IsStepVerb(state)) return;
    float v = 0.0f;
    if (!ReadValueWord(state, word, unit, v)) return;
    if (VerbIs(state, Verb::Set)) {
        const float unit = toUnit(KeepInRange(v, lo, hi), lo, hi);
        if (!AcceptFloat(state, unit)) return;
        state.Pending.Types = "f";
        state.Pending.Float = unit;
    } else if (IsStepVerb(state)) {
        const auto read = ReadBackFloat(state, address);
        if (!read) return WriteNothing(state);
        state.Pending.Types = "f";
        const float current = fromUnit(*read, lo, hi);
        // The step itself is not clamped (a threshold range of -80..0 must still move by 3);
        // the result is, so it stays on the parameter's scale.
        float x = VerbIs(state, Verb::Increase) ? current + v : current - v;
        x = KeepInRange(x, lo, hi);
        const float unit = toUnit(x, lo, hi);
        if (!AcceptFloat(state, unit)) return;
        state.Pending.Float = unit;
    }
}

}  // namespace

void RefuseValue(SharedState& state, std::string line) {
    Refuse(state, std::move(line));
    state.Pending.MessageReady = false;
    state.Pending.Address.clear();
    ClearTypes(state.Pending);
}

void RefuseValue(SharedState& state) { RefuseValue(state, std::string(IncorrectValueLine)); }

bool ReadValueWord(SharedState& state, const std::string& word, Unit unit, float& value) {
    const UnitValue read = ReadUnitValue(word, unit);
    if (read.Read == UnitRead::Number) {
        const auto v = static_cast<float>(read.Value);
        if (!AcceptFloat(state, v)) return false;
        value = v;
        return true;
    }
    if (word.empty()) {
        RefuseValue(state, std::string(MissingValueLine));
    } else if (read.Read == UnitRead::WrongUnit) {
        RefuseValue(state, WrongUnitLine(word, unit));
    } else {
        RefuseValue(state);
    }
    return false;
}

std::string ExtraWordLine(std::string_view word) {
    return "Error: \"" + std::string(word) + "\" comes after the value: a parameter takes no more words";
}

bool RefuseWordAfterLast(SharedState& state, const std::string& text, int32_t last) {
    if (state.Pending.Action == Verb::Store) return false;
    const std::string_view extra = NthWordView(last + 1, text);
    if (extra.empty()) return false;
    RefuseValue(state, ExtraWordLine(extra));
    return true;
}

std::string WrongUnitLine(std::string_view word, Unit unit) {
    const std::string_view name = UnitName(unit);
    if (name.empty()) return "Error: \"" + std::string(word) + "\" is in a unit this value does not take";
    return "Error: \"" + std::string(word) + "\" is in a unit this value does not take: it is in " + std::string(name);
}

void ExpectChoice(SharedState& state, size_t choices) {
    if (choices == 0) return;
    state.Pending.ExpectedAnswer =
        IntAnswer(0, static_cast<int32_t>(std::min<size_t>(choices - 1, std::numeric_limits<int32_t>::max())));
}

void StepWithinChoices(SharedState& state, size_t choices) {
    if (!VerbIs(state, Verb::Toggle) && !IsStepVerb(state)) return;
    if (choices == 0) {
        RefuseValue(state);
        return;
    }
    state.Pending.Step.WrapMin = 0;
    state.Pending.Step.WrapMax =
        static_cast<int32_t>(std::min<size_t>(choices - 1, std::numeric_limits<int32_t>::max()));
}

void TakeChoice(SharedState& state, std::optional<int32_t> value) {
    if (!value) {
        RefuseValue(state);
        return;
    }
    state.Pending.Types = "i";
    state.Pending.Int = *value;
}

size_t ChoicesOf(std::span<const WordValue> words) {
    int32_t top = -1;
    for (const WordValue& row : words) top = std::max(top, row.Value);
    return static_cast<size_t>(top + 1);
}

void SetWordChoice(SharedState& state, std::span<const WordValue> words, int32_t letters, std::string_view word) {
    SetChoiceValue(state, ChoicesOf(words), [&] { return ValueOfWord(words, word, letters); });
}

namespace {
constexpr std::array<WordValue, 2> kOnOffWords{{{"on", 1}, {"off", 0}}};
}  // namespace

std::span<const WordValue> OnOffWords() { return kOnOffWords; }

float KeepInRange(float v, float lo, float hi) { return KeepWithin(v, std::min(lo, hi), std::max(lo, hi)); }

bool AcceptFloat(SharedState& state, float value) {
    if (std::isfinite(value)) return true;
    RefuseValue(state);
    return false;
}

NumberWord ReadNumberWord(SharedState& state, const std::string& word, float& value) {
    float v = 0.0f;
    if (!TryFloat(word, v)) return NumberWord::NotANumber;
    if (!AcceptFloat(state, v)) return NumberWord::Refused;
    value = v;
    return NumberWord::Number;
}

void RunHandlerPrologue(SharedState& state, std::string_view setTypes) {
    state.Pending.MessageReady = true;
    state.Pending.Address.clear();
    state.Pending.Int = 0;
    state.Pending.Step.WrapMin = 0;
    state.Pending.Step.WrapMax = -1;
    state.Pending.ExpectedAnswer = AnswerRule{};
    const Verb verb = state.Pending.Action;
    if (verb == Verb::Toggle || verb == Verb::Increase) {
        PendStep(state.Pending, StepKind::WrapUp);
    } else if (verb == Verb::Set) {
        SetTypes(state.Pending, setTypes);
    } else if (verb == Verb::Store || verb == Verb::Get) {
        ClearTypes(state.Pending);
    } else if (verb == Verb::Decrease) {
        PendStep(state.Pending, StepKind::WrapDown);
    }
    // C, or no verb: the type tags (or the step) stay as they are.
}

void SetLinearValue(SharedState& state, float lo, float hi, const std::string& word, const std::string& address,
                    Unit unit) {
    SetRangeValue(state, lo, hi, word, address, LinToUnit, LinFromUnit, unit);
}

void SetLogValue(SharedState& state, float lo, float hi, const std::string& word, const std::string& address,
                 Unit unit) {
    SetRangeValue(state, lo, hi, word, address, LogToUnit, LogFromUnit, unit);
}

void SetFaderValue(SharedState& state, const std::string& word, const std::string& address) {
    if (VerbIs(state, Verb::Toggle)) return RefuseValue(state);
    state.Pending.Address = address;
    state.Pending.ExpectedAnswer = FloatAnswer();
    ClearTypes(state.Pending);
    state.Pending.Float = 0.0f;

    if (!VerbIs(state, Verb::Set) && !IsStepVerb(state)) return;
    float v = 0.0f;
    // The bottom and unity have words of their own (a set only: a step is a number of dB).
    const std::optional<int32_t> level = VerbIs(state, Verb::Set) ? ValueOfWord(kFaderWords, ToLowerAscii(word), 8)
                                                                  : std::nullopt;
    if (level) {
        v = static_cast<float>(*level);
    } else if (!ReadValueWord(state, word, Unit::Db, v)) {
        return;
    }

    // The fader runs from -90 to +10 dB; neither a set nor a step leaves that.
    if (VerbIs(state, Verb::Set)) {
        state.Pending.Types = "f";
        state.Pending.Float = DbToFader(KeepWithin(v, kFaderLowDb, kFaderHighDb));
    } else if (IsStepVerb(state)) {
        const auto read = ReadBackFloat(state, address);
        if (!read) return WriteNothing(state);
        state.Pending.Types = "f";
        const float current = FaderToDb(*read);
        const float level = VerbIs(state, Verb::Increase) ? current + v : current - v;
        state.Pending.Float = DbToFader(KeepWithin(level, kFaderLowDb, kFaderHighDb));
    }
}

void SetIntValue(SharedState& state, int32_t step, const std::string& address) {
    if (VerbIs(state, Verb::Toggle)) return RefuseValue(state);
    state.Pending.Address = address;
    state.Pending.ExpectedAnswer = IntAnswer();
    ClearTypes(state.Pending);
    state.Pending.Int = 0;

    if (VerbIs(state, Verb::Set)) {
        state.Pending.Types = "i";
        state.Pending.Int = step;
    } else if (IsStepVerb(state)) {
        const auto read = ReadBackInt(state, address);
        if (!read) return WriteNothing(state);
        state.Pending.Types = "i";
        const int64_t current = *read;
        int64_t next = VerbIs(state, Verb::Increase) ? current + step : current - step;
        // Kept within 32 bits: the wire integer cannot hold more.
        next = std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        state.Pending.Int = static_cast<int32_t>(next);
    }
}

void SetSwitchValue(SharedState& state, SwitchSense sense, const std::string& word, const std::string& address) {
    state.Pending.Address = address;
    state.Pending.ExpectedAnswer = IntAnswer(0, 1);
    const bool toggle = VerbIs(state, Verb::Toggle);

    if (toggle) PendStep(state.Pending, StepKind::WrapUp);
    if (VerbIs(state, Verb::Set)) {
        state.Pending.Types = "i";
        const bool inverted = sense == SwitchSense::Inverted;
        const std::string lowered = ToLowerAscii(word);
        if (lowered == "on" || lowered.empty()) {
            state.Pending.Int = inverted ? 0 : 1;
        } else if (lowered == "off") {
            state.Pending.Int = inverted ? 1 : 0;
        } else {
            // A word that says neither on nor off names no state: sending 0 would switch (or,
            // for a mute, unmute) what nobody asked to change.
            RefuseValue(state);
            return;
        }
    }
    if (VerbIs(state, Verb::Store) || VerbIs(state, Verb::Get)) ClearTypes(state.Pending);
    // I, D and C keep the prologue's step (up, down, or as left).
    if (toggle || IsStepVerb(state)) {
        // A switch steps between 0 and 1, whatever range an earlier enumeration left behind.
        state.Pending.Step.WrapMin = 0;
        state.Pending.Step.WrapMax = 1;
    }
    state.Context.MuteSense = sense;
}

void SetMaskBitValue(SharedState& state, const std::string& word, const std::string& bitText,
                     const std::string& address, int32_t bits) {
    state.Pending.Address = address;
    const bool set = VerbIs(state, Verb::Set);
    const bool toggle = VerbIs(state, Verb::Toggle);

    if (set || toggle) {
        const std::string lowered = ToLowerAscii(word);
        const bool on = lowered != "off";
        // A set's word says on or off (none is on); a toggle's word does not count.
        const bool wordNamesState = lowered.empty() || lowered == "on" || lowered == "off";
        // The bit number and the word are checked before anything goes out: a wrong one sends nothing.
        const int32_t bitNumber = StrictInt(bitText);
        if (bitNumber < 1 || bitNumber > std::min(bits, kWidestMask) || (set && !wordNamesState)) {
            RefuseValue(state);
            return;
        }
        const uint32_t mask = uint32_t{1} << (bitNumber - 1);

        const auto read = ReadBackIntWithin(state, address, MaskRange(bits));
        if (!read) return WriteNothing(state);
        const auto current = static_cast<uint32_t>(*read);

        uint32_t next = current;
        if (set) {
            next = on ? (current | mask) : (current & ~mask);
        } else {
            next = current ^ mask;
        }
        state.Pending.Types = "i";
        state.Pending.Int = static_cast<int32_t>(next);
    } else if (VerbIs(state, Verb::Store) || VerbIs(state, Verb::Get)) {
        ClearTypes(state.Pending);
    }
    // I, D and C keep the prologue's type tags.
}

}  // namespace qn
