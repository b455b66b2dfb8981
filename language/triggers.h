#pragma once
// The scheduler: 20 trigger slots, each a command due at a moment or after a countdown and repeated by
// a rule. The terminal step runs the due ones while the link is marked connected.
#include <cstdint>

#include "state/shared_state.h"

namespace qn {

// Runs every due trigger once (slots 1 to 20 in order) and moves it on by its repeat mode. The time
// comes from the services' wall clock: read once as the start of the run, and again for each slot.
void RunTriggers(SharedState& state);

// How long after now (microseconds, 0 when one is due already) until a trigger is due that was not
// yet due at lastRun, the start of the last run; a slot still due at lastRun, whose due time did not
// move past it (a repeat mode that keeps it, or calendar steps catching up), counts as due one second
// after lastRun, so it runs again once a second and not without pause. -1 when no slot is in use.
int64_t UsUntilNextTrigger(SharedState& state, double lastRun);

// The due time after a run, from the slot's due time (calendar steps), or from the start of the run
// (Repeat, the countdown interval). Frees the slot for Once; Other leaves it as it is.
void RescheduleTrigger(TriggerRecord& slot, double runStart);

}  // namespace qn
