// Screen pages and the clear verb.
// Not built yet: the handlers send nothing and write nothing.
#include "language/verb_handlers.h"

namespace qn {

void ShowCommand(SharedState&, const std::string&) {}
void ClearCommand(SharedState&, const std::string&) {}

}  // namespace qn
