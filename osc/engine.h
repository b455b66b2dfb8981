#pragma once
// The OSC message engine: a message built into binary and sent on the link with the pause after
// every datagram, the step forms worked out from a read-back, "#" ranges and batches of unpaced
// messages. The text form (osc/osc_text.h), the "#" ranges (osc/range_lines.h), the receive path
// (osc/receive.h) with the decoding of answers (osc/answer_decode.h), the answer checks
// (osc/answer_check.h), the read-backs (osc/read_back.h), the
// bit-mask step (osc/bit_mask.h) and the query line of a capture (osc/query_line.h) are included
// here for the engine's callers.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "osc/answer_check.h"
#include "osc/answer_decode.h"
#include "osc/bit_mask.h"
#include "osc/osc_text.h"
#include "osc/packet.h"
#include "osc/query_line.h"
#include "osc/range_lines.h"
#include "osc/read_back.h"
#include "osc/receive.h"
#include "state/shared_state.h"

namespace qn {

// Whether the answers a message gets are shown. Only the user's own queries show theirs: an OSC
// line typed, given with -o or read from a tidbit file, and a get. The program's own queries, and
// the read-backs of steps, toggles, fades and captures, leave their answers in the reply slot alone.
enum class Answers { Kept, Shown };

// Builds message as an OscMessage, encodes it into its BuiltMessage and sends it (nothing when its
// Address is empty). A step is worked out from a read-back of the console's value first.
// True when the datagram left; a send the socket refused adds "Error: Cannot send <address>: <reason>".
// With Answers::Shown, a message that is a query (no values, or the node command) adds to
// OutputList one AnswerLine for every answer it gets, in order, or the no-answer line when none
// comes (an unanswered outcome is recorded). The answers land in the reply slot.
bool SendOscMessage(SharedState& state, PendingMessage& message, Answers answers = Answers::Kept);
// Sends a query of address (with the type-tag string ",") as a look-up, for a value the command
// works from (a strip pair's link, a channel's source): no line shows its answer, which it gives
// back (nothing when the query did not leave or no answer came). It is counted as a look-up, which
// is no outcome of the sentence of its own.
std::optional<AnswerValue> SendLookUp(SharedState& state, const std::string& address);
// For messages sent in a batch: builds source into message (in the storage it already has) when it
// can go out without SendOscMessage's wait and pause. That is a message of one int,
// finite float or string value (no step, read-back or query, not the node command) while the link
// has a socket and the send delay is 0. ExpectedReplyAddress is set as a send sets it. False, with
// nothing built, for every other message. The caller sends the message with the link's SendMany,
// reports each result as SendOscMessage would, then calls TakeArrivedAnswers (see SendBatch).
bool BuildUnpacedMessage(SharedState& state, const PendingMessage& source, OscMessage& message);
// The event pass after messages that ask for nothing, and the look for a stop signal that the pause
// after a send makes: what already arrived for ExpectedReplyAddress is taken into the reply slot.
void TakeArrivedAnswers(SharedState& state);
// "Error: Cannot send <address>: <reason>": the line for a datagram the socket refused.
std::string CannotSendLine(const std::string& address, const std::string& reason);
// Sends address with one value per type letter, each given as it stands: a string goes out byte for
// byte (nothing of it is read as quotes), an integer or float word is converted as the text form's
// are, with the same error lines and the bare address sent when one does not convert or is missing.
// For values the program read from the console (a name, a note), which the text form cannot always
// hold. True when the datagram left.
bool SendOscValues(SharedState& state, const std::string& address, const std::string& types,
                   std::span<const std::string> values);
// "Error: Not connected: ...": the line for a message while the link is aimed at no console.
std::string NotConnectedLine();
// Reports a datagram that did not leave and records it as not sent: a refused one with its
// CannotSendLine; one for which the link is aimed at no console with NotConnectedLine, once for each
// command (NotConnectedShown). A datagram that left reports nothing.
void ReportUnsent(SharedState& state, const std::string& address, const SendResult& result);
// Sends one OSC text line already read into message (ParseOscText true): the message itself, or,
// when its address holds "#", once for each number of its range list (the line's last word). Only
// the address changes from number to number unless a "#" stands after it too; then each numbered
// line is read on its own (and one that does not read is not sent).
void SendOscLine(SharedState& state, const std::string& line, PendingMessage& message, Answers answers);
// Reads one OSC text line into a message of its own and sends it as above; a line without a range
// that does not read sends nothing.
void SendOscLine(SharedState& state, const std::string& line, Answers answers = Answers::Kept);
// Sends one datagram, runs one event pass that waits for the answer to expectedAddress when the
// datagram asks for one (RunEventPass), and pauses until SendDelay has passed since the send. With
// show, the answers are shown and no answer says so (unless the send itself failed and said so).
// isTheMessage marks the pending message itself (MessageLeft, the caller's note), not a read-back.
SendStatus SendDatagram(SharedState& state, const std::string& bytes, const std::string& address,
                        const std::string& expectedAddress, bool waitForAnswer, bool show = false,
                        bool isTheMessage = false);

// The next value of a wrap step within wrapMin..wrapMax, up or down. Past either end it wraps to
// the other; a current value outside the range steps to WrapMin. The sender reads the
// current value with the range checked, so it steps only values inside it; a range whose top is
// below its bottom (the handler prologue leaves one until a parameter sets its own) steps nothing.
int32_t WrapStep(int32_t current, bool up, int32_t wrapMin, int32_t wrapMax);

}  // namespace qn
