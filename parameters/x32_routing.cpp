// Routing of the X32 family.
// Not built yet: the handlers leave the pending message as they got it.
#include "parameters/object_handlers.h"

namespace qn {

void DoX32Routing(SharedState&, const std::string&) {}

}  // namespace qn
