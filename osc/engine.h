#pragma once
// The OSC message engine: the pending message as text and binary, sending it on the link with the
// pause after every datagram, "#" ranges, and the reply slot that an answer to a query fills.
#include <string>

#include "tables/shared_state.h"

namespace qn {

// Empties PendingAddress, PendingTypes, PendingValue and ReplyText; PendingInt and PendingFloat := 0.
void ClearOscState(SharedState& state);
// Reads one OSC text line ("/-stat/selidx ,i 0") into the pending message; true when well formed.
bool ParseOscText(SharedState& state, std::string line);
// Builds the pending message into BuiltMessage and sends it (nothing when PendingAddress is empty).
// True when the datagram left; a send the socket refused adds "Error: Cannot send <address>: <reason>".
bool SendOscMessage(SharedState& state);
// Sends one OSC text line, once for each number of its "#" range list.
void SendOscLine(SharedState& state, const std::string& line);
// Parses and sends the command; returns address, types and the reply slot as one OSC text line.
std::string QueryLine(SharedState& state, const std::string& command);

// Asks for the current value of a bit-mask parameter and returns it with one bit changed by
// ActionLetter (T/I/D flip; S with mode 0 clears, with mode 1 sets). The caller sends the value.
int32_t SetParameterBit(SharedState& state, const std::string& address, uint8_t bit, int32_t mode);

// The OSC text form of a decoded message's arguments ("1 0.5 name"), as ReplyText holds them.
struct DecodedMessage {
    std::string Address;
    std::string Types;  // without the comma
    std::string ArgumentsText;
    bool HasInt = false, HasFloat = false, HasString = false;
    int32_t FirstInt = 0;
    float FirstFloat = 0;
    std::string FirstString;
};
// Decodes a binary OSC message; false when the bytes are not one.
bool DecodeOscMessage(const std::string& bytes, DecodedMessage& out);

}  // namespace qn
