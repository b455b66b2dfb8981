// Fades, crossfades and waves.
// Not built yet: the handlers send nothing and write nothing.
#include "language/verb_handlers.h"

namespace qn {

void FadeCommand(SharedState&, const std::string&) {}
void CrossFadeCommand(SharedState&, const std::string&) {}
void WaveCommand(SharedState&, const std::string&) {}

}  // namespace qn
