// Routing of the X-Air family.
// Not built yet: the handlers leave the pending message as they got it.
#include "parameters/object_handlers.h"

namespace qn {

void DoXAirRouting(SharedState&, const std::string&) {}

}  // namespace qn
