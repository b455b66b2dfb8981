// FX slot commands.
// Not built yet: the handlers leave the pending message as they got it.
#include "parameters/object_handlers.h"

namespace qn {

void DoFxCommand(SharedState&, const std::string&, const std::string&) {}

}  // namespace qn
