// DP48 personal mixer settings and the real-time analyser.
// Not built yet: the handlers leave the pending message as they got it.
#include "parameters/object_handlers.h"

namespace qn {

void DoRtaCommand(SharedState&, const std::string&) {}
void DoDp48Command(SharedState&, const std::string&) {}

}  // namespace qn
