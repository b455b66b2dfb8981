// Tap tempo of an FX slot.
// Not built yet: the handlers send nothing and write nothing.
#include "language/verb_handlers.h"

namespace qn {

void TapTempoCommand(SharedState&, const std::string&, const std::string&) {}

}  // namespace qn
