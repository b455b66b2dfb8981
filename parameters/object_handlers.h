#pragma once
// Handlers of the objects beyond the channel strips: recorders, RTA and DP48, routing, preferences
// and FX slots. Each lives in the file pair of its own concern (parameters/fx_slots.cpp ...); a
// handler whose commands are not built yet leaves the pending message as the object stage handed it
// over (MessageReady and the address untouched), so nothing new is sent.
#include <string>

#include "state/shared_state.h"

namespace qn {

// X-Live card recorder and USB recorder.
void DoXLiveCommand(SharedState& state, const std::string& sentence);
void DoTapeCommand(SharedState& state, const std::string& sentence);
// True when the console may have a card recorder; an X-Air has none: "Error: An XR18 has no card
// recorder" is said (a refusal) and the result is false.
bool HasCardRecorder(SharedState& state);
// Real-time analyser: has no parameters of its own and stays a do-nothing handler for good.
void DoRtaCommand(SharedState& state, const std::string& sentence);
// Routing of the two families.
void DoX32Routing(SharedState& state, const std::string& sentence);
void DoXAirRouting(SharedState& state, const std::string& sentence);
// Preferences and configuration.
void DoX32PrefsCommand(SharedState& state, const std::string& sentence);
void DoXAirPrefsCommand(SharedState& state, const std::string& sentence);
void DoConfigCommand(SharedState& state, const std::string& sentence);
// FX slots; slot is the index text of the slot.
void DoFxCommand(SharedState& state, const std::string& sentence, const std::string& slot);
// DP48 personal mixer settings.
void DoDp48Command(SharedState& state, const std::string& sentence);

}  // namespace qn
