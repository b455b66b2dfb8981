// Preferences and configuration.
// Not built yet: the handlers leave the pending message as they got it.
#include "parameters/object_handlers.h"

namespace qn {

void DoX32PrefsCommand(SharedState&, const std::string&) {}
void DoXAirPrefsCommand(SharedState&, const std::string&) {}
void DoConfigCommand(SharedState&, const std::string&) {}

}  // namespace qn
