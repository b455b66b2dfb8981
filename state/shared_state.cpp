#include "state/shared_state.h"

namespace qn {

SharedState::SharedState(Services& services, MixerLink& link) : Env(services), UdpLink(link) {}

void InitializeOscTxRx(SharedState& s) {
    s.MessageReady = true;
    s.StripCommandLine = true;
    s.RealWorldValues = false;
    s.ShowOutput = true;
    s.IndexInRange = false;
    s.MuteSense = "ON";
    s.CurrentFxType = -1;
    s.CurrentFxSlot.clear();
    for (auto& slot : s.TriggerTable) slot = TTriggerRec{};

    // The link holder's share of the defaults.
    s.PendingAddress.clear();
    s.PendingTypes.clear();
    s.PendingValue.clear();
    s.PendingInt = 0;
    s.PendingFloat = s.PendingPercent = s.PendingDbStep = 0.0f;
    s.SendDelay = 5;
    s.FirstTapTime = s.Env.Clock.Now();
    s.TapCount = 0;
    s.TapsNeeded = 3;
    s.FxTempoParam = "01";
    s.WrapMin = 0;
    s.WrapMax = 1;
    s.BufferDelay = 3;
    s.PrefsBitIndex = -1;
    s.SceneLoadWait = 7000;
    s.SnapshotLoadWait = 1000;
    s.ApplyWait = 3000;
    s.Connected = false;
    s.UdpLink.ReplyTimeoutMs = 100;

    s.OutputList.clear();
    s.RangeList.clear();
    for (auto& buffer : s.CaptureBuffers) buffer.clear();
    s.Names = MakeEnumNameTables();
}

void FinalizeOscTxRx(SharedState& s) {
    s.UdpLink.Disconnect();
    s.OutputList.clear();
    s.RangeList.clear();
    for (auto& buffer : s.CaptureBuffers) buffer.clear();
    for (auto& slot : s.TriggerTable) slot = TTriggerRec{};
}

}  // namespace qn
