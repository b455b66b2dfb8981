/*
 * Sets a SharedState to its start-up defaults and clears it at the end. InitializeOscTxRx resets
 * the switches, context, tap series, waits, trigger slots, lists and name tables; FinalizeOscTxRx
 * closes the link's socket and frees the lists and slots.
 */
#include "state/shared_state.h"

namespace qn {

SharedState::SharedState(Services& services, MixerLink& link) : Env(services), Link(link) {}

void InitializeOscTxRx(SharedState& s) {
    s.StripCommandLine = true;
    s.RealWorldValues = false;
    s.Context.IndexInRange = false;
    s.Context.MuteSense = SwitchSense::Plain;
    // -1 with an empty slot: no effect type has been read yet.
    s.Context.CurrentFxType = -1;
    s.Context.CurrentFxSlot.clear();
    // Each slot becomes inactive (empty Command) with repeat once.
    for (auto& slot : s.TriggerTable) slot = TriggerRecord{};

    // The link holder's share of the defaults.
    s.SendDelay = 5;
    s.Tap.FirstTapTime = 0;  // no series begun: the first tap begins one whenever it comes
    s.Tap.TapCount = 0;
    s.Tap.TapsNeeded = 3;
    s.Tap.FxTempoParam = "01";
    s.Tap.FxTempoType = -1;
    s.BufferDelay = 3;
    s.Context.PrefsBitIndex = -1;
    s.Waits.SceneLoadWait = 7000;
    s.Waits.SnapshotLoadWait = 1000;
    s.Waits.ApplyWait = 3000;
    s.Connected = false;
    // The reply timeout is kept on the link object, not on the state.
    s.Link.ReplyTimeoutMs = 100;

    s.OutputList.clear();
    for (auto& buffer : s.CaptureBuffers) buffer.clear();
    s.Names = MakeEnumNameTables();
}

void FinalizeOscTxRx(SharedState& s) {
    s.Link.Disconnect();
    s.OutputList.clear();
    for (auto& buffer : s.CaptureBuffers) buffer.clear();
    for (auto& slot : s.TriggerTable) slot = TriggerRecord{};
}

}  // namespace qn
