// Show navigation, save and update.
// Not built yet: the handlers send nothing and write nothing.
#include "language/verb_handlers.h"

namespace qn {

void GoCommand(SharedState&, const std::string&) {}
void SaveCommand(SharedState&, const std::string&) {}
void UpdateCommand(SharedState&, const std::string&) {}

}  // namespace qn
