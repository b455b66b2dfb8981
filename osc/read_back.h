#pragma once
// Answers from the console: the event pass that waits for the answer to a query and fills the reply
// slot, the decoding of an answer, and the read-backs that ask for a parameter's current value.
#include <cstdint>
#include <optional>
#include <string>

#include "osc/connect.h"
#include "state/shared_state.h"

namespace qn {

// One event pass of the link. After a message that asks for an answer it waits for the answer whose
// address matches ExpectedReplyAddress until the link's reply time-out after the pause that follows
// the send ends (pauseEndUs, on the monotonic clock); after any other message it only takes what
// already arrived. With show, each answer taken adds its line to OutputList.
void RunEventPass(SharedState& state, bool expectingReply, bool show, int64_t pauseEndUs = 0);
// Drops whatever waits on the socket before a query goes out.
void DropWaitingDatagrams(MixerLink& link);

// Parses and sends the command; returns address, types and the reply slot as one OSC text line.
// It gives the empty text, with the line that says why, for anything else: no answer the text form
// reads back as the same message (none came, or in time, or it holds a value of another kind than
// integer, float and string: the no-answer line), an answer whose string holds what no text line
// carries (UnwritableIn: refused with an error line naming the address and why), and an answer
// that is no state rule allows (AnswerFitsOrReport).
std::string QueryLine(SharedState& state, const std::string& command, const AnswerRule& rule = {});

// Read-backs: the current value of a parameter, asked of the console ahead of a change that works
// from it. A read-back sends a query of the address with the output hidden and waits for the
// answer as every query does. It gives the value only when the console answered this query with a
// state the parameter can have: the answer carries the address asked, came from the console the
// link talks to, and its first value is of the kind asked for and inside the rule's range (a float
// inside 0..1 and the parameter's own bounds, an integer inside its choices). An answer of another
// kind, or none, adds the no-answer line; a value outside the range is refused with
// OutsideRangeLine. Either way nothing is given, and the caller writes nothing. The pending message
// is left as the read-back found it.
// Plain: the address with the type-tag string ","; Bare: the padded address alone.
enum class QueryForm { Plain, Bare };

struct ReadValue {
    int32_t Int = 0;
    float Float = 0.0f;
    std::string Text;  // a string answer, byte for byte as the console sent it
};

// The values an integer answer may hold: a parameter's choices, or the wrap range of a step.
struct IntRange {
    int32_t Min = 0;
    int32_t Max = 0;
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
// The FX type number read back for "/fx/" + slot + "/type", one of the slot's effects (0..60 for
// slots 1 to 4, 0..33 for 5 to 8); nothing when the console did not answer (the no-answer line is
// added) or answered a number outside the slot's list (the outside-range line). The caller's message
// is left untouched.
std::optional<int32_t> QueryFxType(SharedState& state, const std::string& slot);

// Whether the answer in the reply slot (Pending.Types, Pending.Int, Pending.Float, Pending.Value) is a
// state rule allows, judged on its first value. When it is not, the outside-range line is refused
// or, for an answer of another kind, the no-answer line is added, both naming address.
bool AnswerFitsOrReport(SharedState& state, const std::string& address, const AnswerRule& rule);

// "Error: The console's value <value> for <address> is outside <min>..<max>": the line for an answer
// that names none of a parameter's values.
std::string OutsideRangeLine(const std::string& address, int32_t value, IntRange range);
std::string OutsideRangeLine(const std::string& address, float value, float min, float max);
// "Error: No answer from the console for <address>": the line for a query the console left unanswered.
std::string NoAnswerLine(const std::string& address);
// Adds NoAnswerLine(address) to OutputList and records an unanswered outcome: something asked (a query,
// or a change that needed the value) did not happen.
void ReportNoAnswer(SharedState& state, const std::string& address);

// The answers a bit mask of `bits` bits can give: 0..2^bits-1 (every int for masks of 31 bits or more).
IntRange MaskRange(int32_t bits);

// Reads the current value of a bit-mask parameter of `bits` bits and returns it with one bit changed
// by Pending.Action (Toggle/Increase/Decrease flip; Set with mode 0 clears, with mode 1 sets). The caller sends the value.
// Nothing when the console did not answer or answered a value outside the mask's bits (the
// no-answer or the outside-range line is added).
std::optional<int32_t> SetParameterBit(SharedState& state, const std::string& address, uint8_t bit, int32_t mode,
                                       int32_t bits);

// The OSC text form of a decoded message's arguments ("1 0.5 name"), as Reply.Text holds them.
struct DecodedMessage {
    std::string Address;
    std::string Types;  // without the comma
    std::string ArgumentsText;
    bool HasInt = false, HasFloat = false, HasString = false;
    int32_t FirstInt = 0;
    float FirstFloat = 0;
    std::string FirstString;
    std::string Unwritable;    // what of a string argument no text line holds (UnwritableIn); "" for none
    bool FloatsFinite = true;  // no float argument is NaN or infinite
};
// Decodes a binary OSC message; false when the bytes are not one. String arguments come out byte
// for byte as the console sent them (only the line feeds that end a node answer are dropped); in
// ArgumentsText each is written in its text form (OscStringText).
bool DecodeOscMessage(const std::string& bytes, DecodedMessage& out);
// The line an answer to the user's own query adds: its AnswerLine ('/ch/01/config/name ,s "Kick In"'),
// which reads back as the same message when its strings hold nothing UnwritableIn names. The answer
// to a node command is shown the same way: 'node ,s "/ch/01/mix ON -10.0 OFF +0 OFF -oo"'.
std::string ShownAnswerLine(const DecodedMessage& reply);

}  // namespace qn
