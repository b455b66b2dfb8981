#pragma once
// The object stage of an English command: reads the object word and the index word of a sentence,
// either changes a setting of the program itself (tool settings) or walks the index list, builds the
// address prefix of each indexed object for the mixer family, lets the object's handler complete the
// pending message and sends it (or, for the store verb, hands its address to a capture buffer).
#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "helpers/sentence.h"
#include "state/shared_state.h"

namespace qn {

// The only entry from the English language into the parameter handlers: the sentence as the verb
// stage read it, and what its verb asks (set, toggle, increase, decrease, get, store or change).
// The message the handlers build is the command's own. Reports to the user only through lines in
// OutputList.
void RunObjectCommand(SharedState& state, Verb verb, const ParsedSentence& sentence);

// The index text of object number n as the addresses of the current MixerFamily write it
// ("01", "3", "000" for headamp 1 on X32). Only the first four letters of the object word count.
std::string ObjectIndexText(const SharedState& state, std::string_view objectWord, int32_t n);

// The link query address of a pairable object kind ("/config/chlink/"), chosen by the object word
// (an everyday word such as "mtx" read as the object it names); empty for kinds that cannot be
// linked in pairs.
std::string LinkQueryPrefix(std::string_view objectWord);

// Whether every item of a range list ("1-4", "7") runs upwards; at the first backward one ("4-1")
// the command is refused with its line, 'Error: The range "4-1" runs backwards: write 1-4', before
// anything of it is sent, and false returned.
bool RangesRunForward(SharedState& state, const std::vector<std::string>& items);

}  // namespace qn
