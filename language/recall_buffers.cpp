// Recall and export of capture buffers.
// Not built yet: the handlers send nothing and write nothing.
#include "language/verb_handlers.h"

namespace qn {

void RecallBuffer(SharedState&, const std::string&, const std::string&, const std::string&) {}

}  // namespace qn
