#pragma once
// The decoding of a datagram from the console into an answer, and the line that shows an answer to
// the user's own query.
#include <cstdint>
#include <string>

namespace qn {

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
