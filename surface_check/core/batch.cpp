// The batch run and its stop, the mixer initialise and reset sequences, and the menu items
// that a known mixer address enables.
#include "core/vardel_core.h"

namespace vardel {

namespace {

constexpr std::string_view kStoppingText = " Procedure Stopping.  Please Wait... ";

}  // namespace

// Only the flag and the status text change here; RunBatch checks StopRequested before each check,
// so the check in progress runs to its end and the remaining checks are skipped.
void VardelCore::StopBatch() {
    state_.StopRequested = true;
    SetStatus(std::string(kStoppingText));
}

void VardelCore::RunBatch() {
    // A stop asked for while no batch ran does not carry over.
    state_.StopRequested = false;
    state_.BatchRunning = true;
    Drain();
    env_.DrawPicture(kBatchPicture);
    InitMixerSurface();
    Pause(1000);
    Drain();
    // The start time is taken after the opening initialise and its one-second pause, so both final
    // status texts measure only the checks themselves.
    state_.BatchStartTime = FormatTimeStamp();
    for (int number : kBatchOrder) {
        if (!state_.StopRequested) RunCheck(number);
    }
    Drain();
    if (!state_.StopRequested) {
        SetStatus("Startd Test at" + state_.BatchStartTime + "   BATCH COMPLETE   at" + FormatTimeStamp());
    } else {
        SetStatus("Startd Test at" + state_.BatchStartTime + "   BATCH STOP   at" + FormatTimeStamp());
        // Clearing the flag on the stop path means a later RunBatch or single check does not see
        // this stop.
        state_.StopRequested = false;
    }
    state_.BatchRunning = false;
    // The reset sends the initialise sequence without its first command; the full InitMixerSurface
    // then follows, so the address menu items are enabled again and every initialise command is
    // sent once more.
    ResetMixer();
    Drain();
    ShowHomePicture();
    Drain();
    InitMixerSurface();
    Drain();
}

// Ranges are inclusive, so {43, 43} enables item 43 alone. Each command is followed by
// kInitPauseMs, and the group fader-bank command is skipped unless the model is X32Compact.
void VardelCore::InitMixerSurface() {
    for (const IdRange& range : kAddressItems) {
        for (int id = range.First; id <= range.Last; ++id) SetMenu(id, true);
    }
    for (const InitCommand& step : kInitSequence) {
        if (step.NeedsModelCompact && state_.Model != ConsoleModel::X32Compact) continue;
        LaunchCommandTool(std::string(step.Command));
        Pause(kInitPauseMs);
    }
    Drain();
}

void VardelCore::ResetMixer() {
    // Starting at index 1 leaves out the dcaspill command; otherwise this is the same loop as
    // InitMixerSurface, without the menu step.
    for (std::size_t i = 1; i < kInitSequence.size(); ++i) {
        const InitCommand& step = kInitSequence[i];
        if (step.NeedsModelCompact && state_.Model != ConsoleModel::X32Compact) continue;
        LaunchCommandTool(std::string(step.Command));
        Pause(kInitPauseMs);
    }
    Drain();
}

// These ranges repeat kAddressItems by hand and also disable 116..121, so changing kAddressItems
// does not change what this method enables.
void VardelCore::EnableTestMenus() {
    for (int id = 10; id <= 28; ++id) SetMenu(id, true);
    SetMenu(115, true);
    for (int id = 116; id <= 121; ++id) SetMenu(id, false);
    for (int id = 33; id <= 41; ++id) SetMenu(id, true);
    SetMenu(43, true);
    for (int id = 52; id <= 59; ++id) SetMenu(id, true);
    SetMenu(61, true);
}

}  // namespace vardel
