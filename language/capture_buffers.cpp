// Capture buffers: store and capture of single lines.
// Not built yet: the handlers send nothing and write nothing.
#include "language/verb_handlers.h"

namespace qn {

void StoreBuffer(SharedState&, const std::string&, const std::string&, const std::string&) {}
void CaptureLine(SharedState&, const std::string&, const std::string&) {}

}  // namespace qn
