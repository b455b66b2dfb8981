// The card recorder and the USB recorder.
// Not built yet: the handlers leave the pending message as they got it.
#include "parameters/object_handlers.h"

namespace qn {

void DoXLiveCommand(SharedState&, const std::string&) {}
void DoTapeCommand(SharedState&, const std::string&) {}

}  // namespace qn
