#pragma once
// Transport of the USB player and recorder ('usb play', 'usb pause rec') and of the card recorder
// ('xlive record', 'xlive play stop').
#include <string>

#include "helpers/sentence.h"
#include "state/shared_state.h"

namespace qn {

void XLiveTransportCommand(SharedState& state, const ParsedSentence& sentence);
void TapeTransportCommand(SharedState& state, const ParsedSentence& sentence);

}  // namespace qn
