// Transport of the card recorder and of the USB player.
// Not built yet: the handlers send nothing and write nothing.
#include "language/verb_handlers.h"

namespace qn {

void XLiveTransportCommand(SharedState&, const std::string&) {}
void TapeTransportCommand(SharedState&, const std::string&) {}

}  // namespace qn
