#include "language/verb_dispatcher.h"

namespace qn {

// Placeholder until the verb table lands.
void RunEnglishCommand(SharedState&, const std::string&) {}

}  // namespace qn
