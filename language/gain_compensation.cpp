// Gain compensation against a capture buffer.
// Not built yet: the handlers send nothing and write nothing.
#include "language/verb_handlers.h"

namespace qn {

void CompensateGain(SharedState&, const std::string&, const std::string&, const std::string&) {}

}  // namespace qn
