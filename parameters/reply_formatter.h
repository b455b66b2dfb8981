#pragma once
// The reply value formatter: turns the value of the message in the reply slot (message.Address,
// message.Int, message.Float) into readable text, as a snippet export writes it beside the address:
// a level in dB instead of a fader position, "ON" instead of 1, "Synchronization is AES50 A"
// instead of 1. Numbers are written with "." whatever the locale.
#include <string>

#include "state/shared_state.h"

namespace qn {

// Leaves the text (possibly empty) in Reply.ValueText. Tries, in this order: the enumeration labels
// (FormatEnumValue), the FX reply texts for "/fx/" addresses, the strip-parameter texts, and the
// status and preference sentences of the current MixerFamily. Consumes MuteSense (back to Plain
// after a "/mix/on" text) and PrefsBitIndex (back to -1 after a bit text).
void FormatReplyValue(SharedState& state, const PendingMessage& message);

// The console-wide status and preference sentences of each family: text becomes the sentence of
// the last matching address test, or empty when none matches.
void FormatX32StatusText(SharedState& state, const PendingMessage& message, std::string& text);
void FormatXAirPrefsText(SharedState& state, const PendingMessage& message, std::string& text);

}  // namespace qn
