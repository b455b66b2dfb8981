/*
 * Gives empty bodies to DoXLiveCommand through DoDp48Command and to CaptureLine. Each returns at
 * once, sending, refusing and changing nothing, whatever words it gets.
 */
#include "parameters/later_objects.h"

namespace qn {

void DoXLiveCommand(SharedState&, const std::string&) {}
void DoTapeCommand(SharedState&, const std::string&) {}
void DoRtaCommand(SharedState&, const std::string&) {}
void DoX32Routing(SharedState&, const std::string&) {}
void DoXAirRouting(SharedState&, const std::string&) {}
void DoX32PrefsCommand(SharedState&, const std::string&) {}
void DoXAirPrefsCommand(SharedState&, const std::string&) {}
void DoConfigCommand(SharedState&, const std::string&) {}
// The third text is the slot's index text, as DoFxCommand's caller passes it.
void DoFxCommand(SharedState&, const std::string&, const std::string&) {}
void DoDp48Command(SharedState&, const std::string&) {}
void CaptureLine(SharedState&, const std::string&, const std::string&) {}

}  // namespace qn
