#pragma once
// Value encoders: turn the user's value word into the argument and type tag of the message,
// according to the verb in message.Action. A set converts and writes the value; an increase or
// decrease first reads the current value back from the console and works from its answer (without
// one nothing is written: MessageReady goes off); a get or a store leaves a plain query of the address. Also the prologue that every parameter handler runs
// before it looks at its parameter word.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "helpers/unit_values.h"
#include "helpers/words.h"
#include "state/shared_state.h"

namespace qn {

// Handler prologue: MessageReady := on, message.Address := "", message.Int := 0, and by verb the
// type tags or the step: T and I a wrap up, S the type tags setTypes ("i"; the FX slot handler
// passes "f"), O and G none, D a wrap down; any other letter (C, or none) leaves the type tags and
// the step as they are. The wrap range is left empty (Step.WrapMax below Step.WrapMin): each parameter that can be stepped sets its own (a switch 0..1, a list
// its choices), and a step of one that sets none sends nothing, rather than stepping within a
// range an earlier command left behind.
void RunHandlerPrologue(PendingMessage& message, std::string_view setTypes = "i");

// A typed number as a float argument: "1e40" reads as a number, but no float holds it. Such a
// number, and any result that comes out as NaN or infinity, is refused: "Incorrect value" is added,
// MessageReady is cleared and the address emptied, so nothing goes on the wire.
enum class NumberWord : uint8_t { NotANumber, Refused, Number };
NumberWord ReadNumberWord(SharedState& state, PendingMessage& message, const std::string& word, float& value);
// True when value can go on the wire; otherwise the message is refused as above.
bool AcceptFloat(SharedState& state, PendingMessage& message, float value);
// Refuses the message: "Incorrect value" (or the line given), MessageReady off, nothing addressed.
void RefuseValue(SharedState& state, PendingMessage& message);
void RefuseValue(SharedState& state, PendingMessage& message, std::string line);
// The line of a set or step whose value word is missing.
inline constexpr std::string_view MissingValueLine = "Error: The value is missing";
// Error: "left" comes after the value: a parameter takes no more words
std::string ExtraWordLine(std::string_view word);
// Refuses a word after word `last` of text, the last word the command takes, with ExtraWordLine:
// nothing is sent (RefuseValue), and true comes back. A store is not held to it: its last word
// names the capture buffer.
bool RefuseWordAfterLast(SharedState& state, PendingMessage& message, const std::string& text, int32_t last);
// Error: "1khz" is in a unit this value does not take: it is in dB
std::string WrongUnitLine(std::string_view word, Unit unit);
// The number a value word gives on the unit (ReadUnitValue); a word that gives none is refused with
// its line (a missing value, a unit that does not fit, or "Incorrect value") and false comes back.
bool ReadValueWord(SharedState& state, PendingMessage& message, const std::string& word, Unit unit, float& value);
// For the step verbs (T, I, D): the wrap range 0..choices-1 of a parameter's own choices, so that a
// step never leaves them (and never works within a range an earlier command left behind). With no
// choices at all (an empty name table) there is nothing to step through: the message is refused as
// above. Other verbs: nothing.
void StepWithinChoices(SharedState& state, PendingMessage& message, size_t choices);
// The answer a store keeps for a parameter of choices 0..choices-1 (ExpectedAnswer).
void ExpectChoice(PendingMessage& message, size_t choices);
// A parameter whose value is one of a list of choices, numbered 0..choices-1, by verb:
//   S: the value the user's word names becomes the "i" argument. A word that names none of the
//      choices is refused (RefuseValue: one "Incorrect value", nothing sent), never sent as 0.
//   T, I, D: the step wraps within 0..choices-1 (StepWithinChoices).
//   other verbs: nothing (the message stays a query of the address).
// TakeChoice is the set half: a found value, or the refusal.
void TakeChoice(SharedState& state, PendingMessage& message, std::optional<int32_t> value);
// The whole rule, for the parameter at message.Address (none there: nothing is done); lookup
// (giving std::optional<int32_t>) runs only under S.
template <typename Lookup>
void SetChoiceValue(SharedState& state, PendingMessage& message, size_t choices, Lookup&& lookup) {
    if (message.Address.empty()) return;
    ExpectChoice(message, choices);
    StepWithinChoices(state, message, choices);
    if (message.Action == Verb::Set) TakeChoice(state, message, lookup());
}
// The number of choices a word table names: its highest value plus 1.
size_t ChoicesOf(std::span<const WordValue> words);
// SetChoiceValue for a word table, the word compared on its first `letters` letters (ValueOfWord).
void SetWordChoice(SharedState& state, PendingMessage& message, std::span<const WordValue> words, int32_t letters,
                   std::string_view word);
// The words of an on/off switch, "on" 1 and "off" 0, compared whole.
std::span<const WordValue> OnOffWords();

// v kept between the two ends of a range that may run either way (lo above hi); a v that is not a
// number becomes the smaller end.
float KeepInRange(float v, float lo, float hi);

// A number on a linear range lo..hi (lo maps to 0.0, hi to 1.0; a range may run downwards).
// S: the number clamped into the range, as "f" unit value. I/D: query, then the current value plus
// or minus the number, the result clamped into the range. The word may carry its unit
// (ReadValueWord); one that gives no number is refused with its line and sends nothing. A toggle
// is refused (a number has no next value). Other verbs leave a query of the address.
void SetLinearValue(SharedState& state, PendingMessage& message, float lo, float hi, const std::string& word,
                    const std::string& address, Unit unit = Unit::Any);
// The same on a logarithmic range.
void SetLogValue(SharedState& state, PendingMessage& message, float lo, float hi, const std::string& word,
                 const std::string& address, Unit unit = Unit::Any);
// A level in dB on the fader law, kept within -90..+10 dB for S as for the result of I/D (the law
// itself would hand a level above +10 dB through as a fader position above 1). A set also takes
// -oo, -inf and off (the bottom) and unity (0 dB); the number may carry "db".
void SetFaderValue(SharedState& state, PendingMessage& message, const std::string& word, const std::string& address);
// An integer step. S: "i" step; I/D: query, then the current integer plus or minus step.
void SetIntValue(SharedState& state, PendingMessage& message, int32_t step, const std::string& address);
// An on/off switch, read plainly (on = 1) or inverted (on = 0, the mutes of "/mix/on" and "/on").
// The word is compared lower-cased: "on" or empty is on, "off" is off; any other word names neither
// and is refused ("Incorrect value", nothing sent). T, I and D step within 0..1. Sets MuteSense to
// the sense.
void SetSwitchValue(SharedState& state, PendingMessage& message, SwitchSense sense, const std::string& word,
                    const std::string& address);
// The widest mask the encoder takes: every bit of the wire integer.
inline constexpr int32_t kWidestMask = 32;
// One bit of an integer bit mask of `bits` bits (DCA and mute-group membership, the DP48 scope).
// bitText counts from 1 at the lowest bit. S and T query the current mask, then write it with the
// bit set/cleared (S, by the word: "on" or none sets it, "off" clears it; any other word is refused
// with "Incorrect value" before anything is asked) or flipped (T). The mask is written only from an
// answer inside 0..2^bits-1; without one nothing is written (the no-answer or the outside-range line
// says why). A bit text that is not an integer throws ConversionError; a bit number outside
// 1..bits adds "Incorrect value", clears MessageReady and sends nothing.
void SetMaskBitValue(SharedState& state, PendingMessage& message, const std::string& word, const std::string& bitText,
                     const std::string& address, int32_t bits);

}  // namespace qn
