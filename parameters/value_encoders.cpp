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

bool VerbIs(const PendingMessage& message, Verb verb) { return message.Action == verb; }

bool IsStepVerb(const PendingMessage& message) {
    return VerbIs(message, Verb::Increase) || VerbIs(message, Verb::Decrease);
}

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
void WriteNothing(PendingMessage& message) {
    message.MessageReady = false;
    message.Address.clear();
    ClearTypes(message);
}

// Shared body of the linear and logarithmic encoders.
void SetRangeValue(SharedState& state, PendingMessage& message, float lo, float hi, const std::string& word,
                   const std::string& address, ScaleFunction toUnit, ScaleFunction fromUnit, Unit unit) {
    if (VerbIs(message, Verb::Toggle)) return RefuseValue(state, message);  // a number has no next value to toggle to
    message.Address = address;
    message.ExpectedAnswer = FloatAnswer();
    ClearTypes(message);
    message.Float = 0.0f;

    // Only a set or a step uses the number; every other verb leaves a query of the address.
    if (!VerbIs(message, Verb::Set) && !IsStepVerb(message)) return;
    float v = 0.0f;
    if (!ReadValueWord(state, message, word, unit, v)) return;
    if (VerbIs(message, Verb::Set)) {
        const float unit = toUnit(KeepInRange(v, lo, hi), lo, hi);
        if (!AcceptFloat(state, message, unit)) return;
        message.Types = "f";
        message.Float = unit;
    } else if (IsStepVerb(message)) {
        const auto read = ReadBackFloat(state, address);
        if (!read) return WriteNothing(message);
        message.Types = "f";
        const float current = fromUnit(*read, lo, hi);
        // The step itself is not clamped (a threshold range of -80..0 must still move by 3);
        // the result is, so it stays on the parameter's scale.
        float x = VerbIs(message, Verb::Increase) ? current + v : current - v;
        x = KeepInRange(x, lo, hi);
        const float unit = toUnit(x, lo, hi);
        if (!AcceptFloat(state, message, unit)) return;
        message.Float = unit;
    }
}

}  // namespace

void RefuseValue(SharedState& state, PendingMessage& message, std::string line) {
    Refuse(state, std::move(line));
    message.MessageReady = false;
    message.Address.clear();
    ClearTypes(message);
}

void RefuseValue(SharedState& state, PendingMessage& message) {
    RefuseValue(state, message, std::string(IncorrectValueLine));
}

bool ReadValueWord(SharedState& state, PendingMessage& message, const std::string& word, Unit unit, float& value) {
    const UnitValue read = ReadUnitValue(word, unit);
    if (read.Read == UnitRead::Number) {
        const auto v = static_cast<float>(read.Value);
        if (!AcceptFloat(state, message, v)) return false;
        value = v;
        return true;
    }
    if (word.empty()) {
        RefuseValue(state, message, std::string(MissingValueLine));
    } else if (read.Read == UnitRead::WrongUnit) {
        RefuseValue(state, message, WrongUnitLine(word, unit));
    } else {
        RefuseValue(state, message);
    }
    return false;
}

std::string ExtraWordLine(std::string_view word) {
    return "Error: \"" + std::string(word) + "\" comes after the value: a parameter takes no more words";
}

bool RefuseWordAfterLast(SharedState& state, PendingMessage& message, const std::string& text, int32_t last) {
    if (message.Action == Verb::Store) return false;
    const std::string_view extra = NthWordView(last + 1, text);
    if (extra.empty()) return false;
    RefuseValue(state, message, ExtraWordLine(extra));
    return true;
}

std::string WrongUnitLine(std::string_view word, Unit unit) {
    const std::string_view name = UnitName(unit);
    if (name.empty()) return "Error: \"" + std::string(word) + "\" is in a unit this value does not take";
    return "Error: \"" + std::string(word) + "\" is in a unit this value does not take: it is in " + std::string(name);
}

void ExpectChoice(PendingMessage& message, size_t choices) {
    if (choices == 0) return;
    message.ExpectedAnswer =
        IntAnswer(0, static_cast<int32_t>(std::min<size_t>(choices - 1, std::numeric_limits<int32_t>::max())));
}

void StepWithinChoices(SharedState& state, PendingMessage& message, size_t choices) {
    if (!VerbIs(message, Verb::Toggle) && !IsStepVerb(message)) return;
    if (choices == 0) {
        RefuseValue(state, message);
        return;
    }
    message.Step.WrapMin = 0;
    message.Step.WrapMax = static_cast<int32_t>(std::min<size_t>(choices - 1, std::numeric_limits<int32_t>::max()));
}

void TakeChoice(SharedState& state, PendingMessage& message, std::optional<int32_t> value) {
    if (!value) {
        RefuseValue(state, message);
        return;
    }
    message.Types = "i";
    message.Int = *value;
}

size_t ChoicesOf(std::span<const WordValue> words) {
    int32_t top = -1;
    for (const WordValue& row : words) top = std::max(top, row.Value);
    return static_cast<size_t>(top + 1);
}

void SetWordChoice(SharedState& state, PendingMessage& message, std::span<const WordValue> words, int32_t letters,
                   std::string_view word) {
    SetChoiceValue(state, message, ChoicesOf(words), [&] { return ValueOfWord(words, word, letters); });
}

namespace {
constexpr std::array<WordValue, 2> kOnOffWords{{{"on", 1}, {"off", 0}}};
}  // namespace

std::span<const WordValue> OnOffWords() { return kOnOffWords; }

float KeepInRange(float v, float lo, float hi) { return KeepWithin(v, std::min(lo, hi), std::max(lo, hi)); }

bool AcceptFloat(SharedState& state, PendingMessage& message, float value) {
    if (std::isfinite(value)) return true;
    RefuseValue(state, message);
    return false;
}

NumberWord ReadNumberWord(SharedState& state, PendingMessage& message, const std::string& word, float& value) {
    float v = 0.0f;
    if (!TryFloat(word, v)) return NumberWord::NotANumber;
    if (!AcceptFloat(state, message, v)) return NumberWord::Refused;
    value = v;
    return NumberWord::Number;
}

void RunHandlerPrologue(PendingMessage& message, std::string_view setTypes) {
    message.MessageReady = true;
    message.Address.clear();
    message.Int = 0;
    message.Step.WrapMin = 0;
    message.Step.WrapMax = -1;
    message.ExpectedAnswer = AnswerRule{};
    const Verb verb = message.Action;
    if (verb == Verb::Toggle || verb == Verb::Increase) {
        PendStep(message, StepKind::WrapUp);
    } else if (verb == Verb::Set) {
        SetTypes(message, setTypes);
    } else if (verb == Verb::Store || verb == Verb::Get) {
        ClearTypes(message);
    } else if (verb == Verb::Decrease) {
        PendStep(message, StepKind::WrapDown);
    }
    // C, or no verb: the type tags (or the step) stay as they are.
}

void SetLinearValue(SharedState& state, PendingMessage& message, float lo, float hi, const std::string& word,
                    const std::string& address, Unit unit) {
    SetRangeValue(state, message, lo, hi, word, address, LinToUnit, LinFromUnit, unit);
}

void SetLogValue(SharedState& state, PendingMessage& message, float lo, float hi, const std::string& word,
                 const std::string& address, Unit unit) {
    SetRangeValue(state, message, lo, hi, word, address, LogToUnit, LogFromUnit, unit);
}

void SetFaderValue(SharedState& state, PendingMessage& message, const std::string& word, const std::string& address) {
    if (VerbIs(message, Verb::Toggle)) return RefuseValue(state, message);
    message.Address = address;
    message.ExpectedAnswer = FloatAnswer();
    ClearTypes(message);
    message.Float = 0.0f;

    if (!VerbIs(message, Verb::Set) && !IsStepVerb(message)) return;
    float v = 0.0f;
    // The bottom and unity have words of their own (a set only: a step is a number of dB).
    const std::optional<int32_t> level =
        VerbIs(message, Verb::Set) ? ValueOfWord(kFaderWords, ToLowerAscii(word), 8) : std::nullopt;
    if (level) {
        v = static_cast<float>(*level);
    } else if (!ReadValueWord(state, message, word, Unit::Db, v)) {
        return;
    }

    // The fader runs from -90 to +10 dB; neither a set nor a step leaves that.
    if (VerbIs(message, Verb::Set)) {
        message.Types = "f";
        message.Float = DbToFader(KeepWithin(v, kFaderLowDb, kFaderHighDb));
    } else if (IsStepVerb(message)) {
        const auto read = ReadBackFloat(state, address);
        if (!read) return WriteNothing(message);
        message.Types = "f";
        const float current = FaderToDb(*read);
        const float level = VerbIs(message, Verb::Increase) ? current + v : current - v;
        message.Float = DbToFader(KeepWithin(level, kFaderLowDb, kFaderHighDb));
    }
}

void SetIntValue(SharedState& state, PendingMessage& message, int32_t step, const std::string& address) {
    if (VerbIs(message, Verb::Toggle)) return RefuseValue(state, message);
    message.Address = address;
    message.ExpectedAnswer = IntAnswer();
    ClearTypes(message);
    message.Int = 0;

    if (VerbIs(message, Verb::Set)) {
        message.Types = "i";
        message.Int = step;
    } else if (IsStepVerb(message)) {
        const auto read = ReadBackInt(state, address);
        if (!read) return WriteNothing(message);
        message.Types = "i";
        const int64_t current = *read;
        int64_t next = VerbIs(message, Verb::Increase) ? current + step : current - step;
        // Kept within 32 bits: the wire integer cannot hold more.
        next = std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        message.Int = static_cast<int32_t>(next);
    }
}

void SetSwitchValue(SharedState& state, PendingMessage& message, SwitchSense sense, const std::string& word,
                    const std::string& address) {
    message.Address = address;
    message.ExpectedAnswer = IntAnswer(0, 1);
    const bool toggle = VerbIs(message, Verb::Toggle);

    if (toggle) PendStep(message, StepKind::WrapUp);
    if (VerbIs(message, Verb::Set)) {
        message.Types = "i";
        const bool inverted = sense == SwitchSense::Inverted;
        const std::string lowered = ToLowerAscii(word);
        if (lowered == "on" || lowered.empty()) {
            message.Int = inverted ? 0 : 1;
        } else if (lowered == "off") {
            message.Int = inverted ? 1 : 0;
        } else {
            // A word that says neither on nor off names no state: sending 0 would switch (or,
            // for a mute, unmute) what nobody asked to change.
            RefuseValue(state, message);
            return;
        }
    }
    if (VerbIs(message, Verb::Store) || VerbIs(message, Verb::Get)) ClearTypes(message);
    // I, D and C keep the prologue's step (up, down, or as left).
    if (toggle || IsStepVerb(message)) {
        // A switch steps between 0 and 1, whatever range an earlier enumeration left behind.
        message.Step.WrapMin = 0;
        message.Step.WrapMax = 1;
    }
    state.Context.MuteSense = sense;
}

void SetMaskBitValue(SharedState& state, PendingMessage& message, const std::string& word, const std::string& bitText,
                     const std::string& address, int32_t bits) {
    message.Address = address;
    const bool set = VerbIs(message, Verb::Set);
    const bool toggle = VerbIs(message, Verb::Toggle);

    if (set || toggle) {
        const std::string lowered = ToLowerAscii(word);
        const bool on = lowered != "off";
        // A set's word says on or off (none is on); a toggle's word does not count.
        const bool wordNamesState = lowered.empty() || lowered == "on" || lowered == "off";
        // The bit number and the word are checked before anything goes out: a wrong one sends nothing.
        const int32_t bitNumber = StrictInt(bitText);
        if (bitNumber < 1 || bitNumber > std::min(bits, kWidestMask) || (set && !wordNamesState)) {
            RefuseValue(state, message);
            return;
        }
        const uint32_t mask = uint32_t{1} << (bitNumber - 1);

        const auto read = ReadBackIntWithin(state, address, MaskRange(bits));
        if (!read) return WriteNothing(message);
        const auto current = static_cast<uint32_t>(*read);

        uint32_t next = current;
        if (set) {
            next = on ? (current | mask) : (current & ~mask);
        } else {
            next = current ^ mask;
        }
        message.Types = "i";
        message.Int = static_cast<int32_t>(next);
    } else if (VerbIs(message, Verb::Store) || VerbIs(message, Verb::Get)) {
        ClearTypes(message);
    }
    // I, D and C keep the prologue's type tags.
}

}  // namespace qn
