// The check procedures: the toggle, sweep and EQ-band families driven by their tables, the
// button and bank checks, and the display, fader and view checks with their phases.
#include <string>

#include "core/vardel_core.h"

namespace vardel {

namespace {

// Linear search on the Number field; the pointer points into the constexpr table, and nullptr, for
// a check that has no row, makes each family runner return without sending anything.
template <typename Table>
const typename Table::value_type* FindRow(const Table& table, int number) {
    for (const auto& row : table) {
        if (row.Number == number) return &row;
    }
    return nullptr;
}

std::string Num(int value) { return std::to_string(value); }

std::string Str(std::string_view text) { return std::string(text); }

}  // namespace

// Converts a pause kind to milliseconds from the current StepDelay, read at each call; kHalfT uses
// integer division, so a StepDelay of 75 gives 37.
int VardelCore::StepPauseMs(StepPause which) const {
    switch (which) {
        case StepPause::kNone:
            return 0;
        case StepPause::kT:
            return state_.StepDelay;
        case StepPause::kTwoT:
            return state_.StepDelay * 2;
        case StepPause::kHalfT:
            return state_.StepDelay / 2;
    }
    return 0;
}

void VardelCore::ShowPhaseStatus(std::string_view text) { SetStatus(Str(text) + FormatTimeStamp()); }

// ---- Families --------------------------------------------------------------------------------

void VardelCore::RunToggleCheck(int number) {
    // Example, check 19: a lead pause of T, then five times on, 2T, drain, off, T/2, and a drain
    // at the end; with StepDelay 200 that is 200 + 5 × (400 + 100) ms of pauses.
    const ToggleCheck* check = FindRow(kToggleChecks, number);
    if (check == nullptr) return;
    if (check->Lead != StepPause::kNone) Pause(StepPauseMs(check->Lead));
    // Only check 17 drains after the lead, and it is also the only row with no drain after each on
    // command.
    if (check->DrainAfterLead) Drain();
    for (int rep = 0; rep < kToggleRepetitions; ++rep) {
        LaunchCommandTool(Str(check->OnCommand));
        Pause(StepPauseMs(check->AfterOn));
        if (check->DrainAfterOn) Drain();
        LaunchCommandTool(Str(check->OffCommand));
        Pause(StepPauseMs(check->AfterOff));
    }
    if (check->DrainAfterReps) Drain();
}

void VardelCore::RunSweepCheck(int number) {
    // Values step by kSweepStep and stop at the last one within the limit, so a limit off the step
    // is never sent: check 32 goes up -1, 4, …, 119 and down 121, 116, …, 1.
    const SweepCheck* check = FindRow(kSweepChecks, number);
    if (check == nullptr) return;
    if (check->SelectEqBand) SelectEqBand1();
    if (check->DrainFirst) Drain();
    const std::string prefix = Str(check->Prefix);
    // Check 30 sends -10, -5, …, 120, 27 commands, then the same 27 values in reverse.
    for (int v = check->UpStart; v <= check->UpLimit; v += kSweepStep) {
        LaunchCommandTool(prefix + Num(v));
        Pause(state_.SweepDelay);
    }
    Drain();
    for (int v = check->DownStart; v >= check->DownLimit; v -= kSweepStep) {
        LaunchCommandTool(prefix + Num(v));
        Pause(state_.SweepDelay);
    }
    Drain();
}

void VardelCore::RunEqBandCheck(int number) {
    const EqBandCheck* check = FindRow(kEqBandChecks, number);
    if (check == nullptr) return;
    LaunchCommandTool(Str(check->BandCommand));
    // The band stays selected for 6T before the drain, the long look the family is named for.
    Pause(state_.StepDelay * 6);
    Drain();
}

// ---- Button and bank checks ------------------------------------------------------------------

void VardelCore::TestSelect() {
    // Selects strips 0..15 with a pause of T before each, then selection 70, held for 3T in three
    // pauses of T, then returns to 0.
    const int t = state_.StepDelay;
    for (int i = 0; i <= 15; ++i) {
        Pause(t);
        Drain();
        LaunchCommandTool("/-stat/selidx ,i " + Num(i));
        Drain();
    }
    Pause(t);
    Drain();
    LaunchCommandTool("/-stat/selidx ,i 70");
    for (int i = 0; i < 3; ++i) Pause(t);
    Drain();
    LaunchCommandTool("/-stat/selidx ,i 0");
}

// Serves both check 18 and check 20; solo only picks the command text. Channels 1..16 are switched
// on in turn, then the main solo switch or the main LR mute, and none are switched off here.
void VardelCore::TestSoloOrMute(bool solo) {
    const int t = state_.StepDelay;
    for (int n = 1; n <= 16; ++n) {
        Pause(t);
        Drain();
        LaunchCommandTool("set chan " + Num(n) + (solo ? " solo To on" : " mute To on"));
        Drain();
    }
    Pause(t);
    LaunchCommandTool(solo ? "/-stat/solosw/71 ,i 1" : "set mainlr mute To on");
    Pause(t);
    Drain();
}

void VardelCore::TestInputs() {
    const int t = state_.StepDelay;
    LaunchCommandTool("/-stat/chfaderbank ,i 0");
    Pause(t);
    Drain();
    // The group bank reset to 0 is sent only on the compact console, the one model given a group
    // bank by the initialise sequence.
    if (state_.Model == ConsoleModel::X32Compact) {
        LaunchCommandTool("/-stat/grpfaderbank ,i 0");
        Pause(t);
    }
    Pause(t * 2);
    // Channel banks 0..8, each held for 2T; bank 0 is sent a second time, after the one before the
    // loop.
    for (int i = 0; i <= 8; ++i) {
        LaunchCommandTool("/-stat/chfaderbank ,i " + Num(i));
        Pause(t * 2);
    }
    Drain();
    ReturnToFirstFaderBanks(t);
}

// Both bank checks end on the first channel bank and, on the compact console, the group bank 5.
void VardelCore::ReturnToFirstFaderBanks(int t) {
    // The return uses half pauses, so with StepDelay 200 each bank command waits 100 ms.
    LaunchCommandTool("/-stat/chfaderbank ,i 0");
    Pause(t / 2);
    if (state_.Model == ConsoleModel::X32Compact) {
        LaunchCommandTool("/-stat/grpfaderbank ,i 5");
        Pause(t / 2);
    }
    Drain();
}

void VardelCore::TestBusesGroups() {
    const int t = state_.StepDelay;
    Drain();
    // Three pauses in a row: PictureDelay, then 2T, then T, before the group banks 0..3 are
    // stepped.
    Pause(state_.PictureDelay);
    Pause(t * 2);
    Pause(t);
    Drain();
    for (int i = 0; i <= 3; ++i) {
        LaunchCommandTool("/-stat/grpfaderbank ,i " + Num(i));
        Pause(t * 2);
    }
    Pause(t);
    Drain();
    ReturnToFirstFaderBanks(t);
}

// Each of the six groups is switched on and off three times with T after each command.
void VardelCore::TestMuteGroups() {
    const int t = state_.StepDelay;
    for (std::size_t g = 0; g < kMuteGroupCommands.size(); ++g) {
        const int group = static_cast<int>(g) + 1;
        for (int rep = 0; rep < kMuteGroupRepetitions; ++rep) {
            LaunchCommandTool(Str(kMuteGroupCommands[g].OnCommand));
            Pause(t);
            // Only group 1 drains after each on command.
            if (group == 1) Drain();
            LaunchCommandTool(Str(kMuteGroupCommands[g].OffCommand));
            Pause(t);
        }
        // Groups 2 to 5 drain after their repetitions; group 6 ends without a drain here.
        if (group >= 2 && group <= 5) Drain();
    }
}

// ---- Display, fader and view checks ----------------------------------------------------------

void VardelCore::TestLcdColor() {
    // ColorDelay (c1) follows each normal colour and InvertedColorDelay (c2) each inverted one,
    // sent as the colour with a leading "i".
    const int c1 = state_.ColorDelay;
    const int c2 = state_.InvertedColorDelay;
    Pause(c1);
    Drain();
    for (std::size_t p = 0; p < kColourPasses.size(); ++p) {
        const ColourPass& pass = kColourPasses[p];
        // When Running() is false a pass sends nothing and shows no status, yet the pause between
        // passes below still runs.
        if (Running()) {
            ShowPhaseStatus(pass.Status);
            // The ALL OFF pass has no inverted step and waits 2T after the main LR command instead
            // of c1.
            if (pass.Colour.empty()) {
                for (int n = 1; n <= 16; ++n) {
                    Drain();
                    LaunchCommandTool("set chan " + Num(n) + " color To off");
                    Pause(c1);
                }
                Drain();
                LaunchCommandTool("set mainlr color To off");
                Pause(state_.StepDelay * 2);
            } else {
                const std::string colour = Str(pass.Colour);
                for (int n = 1; n <= 16; ++n) {
                    Drain();
                    LaunchCommandTool("set chan " + Num(n) + " color To i" + colour);
                    Pause(c2);
                    LaunchCommandTool("set chan " + Num(n) + " color To " + colour);
                    Pause(c1);
                }
                Drain();
                LaunchCommandTool("set mainlr color To i" + colour);
                Pause(c2);
                LaunchCommandTool("set mainlr color To " + colour);
                Pause(c1);
            }
        }
        if (p + 1 < kColourPasses.size()) {
            Pause(c1);
            // The pause before the BLUE pass is not followed by a drain.
            if (kColourPasses[p + 1].Colour != "blue") Drain();
        }
    }
    Drain();
}

// Six opening commands, each with 2T and a drain; then pages 0..6 and 6..0, 14 commands with page
// 6 sent twice in a row.
void VardelCore::TestLcdScreen() {
    const int t2 = state_.StepDelay * 2;
    for (std::string_view command : kLcdScreenOpening) {
        LaunchCommandTool(Str(command));
        Pause(t2);
        Drain();
    }
    const std::string prefix = Str(kChanPagePrefix);
    for (int i = 0; i <= kLcdScreenTopPage; ++i) {
        LaunchCommandTool(prefix + Num(i));
        Pause(t2);
    }
    Drain();
    for (int i = kLcdScreenTopPage; i >= 0; --i) {
        LaunchCommandTool(prefix + Num(i));
        Pause(t2);
    }
    Drain();
}

void VardelCore::TestLcdText() {
    LaunchCommandTool("set chan 1-16 Icon To 0");
    Pause(kLcdIconPauseMs);
    Drain();
    for (std::size_t i = 0; i < kLcdNameTexts.size(); ++i) {
        const std::string text = Str(kLcdNameTexts[i]);
        ShowPhaseStatus(text + " - ");
        // The first text needs no drain here because the icon step has just drained.
        if (i > 0) Drain();
        // The main name follows at once, without a pause.
        LaunchCommandTool("set chan 1-16 name To " + text);
        LaunchCommandTool("set mainlr name To " + text);
        Pause(kLcdNamePauseMs);
        Drain();
    }
    LaunchCommandTool("set chan 1-16 Icon To 74");
    Pause(kLcdIconPauseMs);
    LaunchCommandTool("set mainlr Icon To 74");
    Pause(state_.StepDelay);
    Drain();
}

// The first two phases always run; the by-one phases run only if Running() is true when each
// starts.
void VardelCore::TestFaders() {
    // Up fast: always.
    ShowPhaseStatus("UP ALL FADER FAST - ");
    LaunchCommandTool("fade chan 1-16 10 1");
    Pause(1500);
    Drain();
    LaunchCommandTool("fade mainlr fader 10 1");
    Pause(2500);
    Drain();
    // Down fast: always. The up fades run for 10 s in their own command programs; the faders go
    // down, and the text says so, once those have ended.
    WaitForFaders(FadersMovedBy("/-action/initall ,i 1"));
    ShowPhaseStatus("DOWN ALL FADER FAST - ");
    LaunchCommandTool("/-action/initall ,i 1");
    Pause(100);
    LaunchCommandTool("/-stat/grpfaderbank ,i 5");
    Pause(500);
    Drain();
    // Up by one: the text always shows; the fades only while running.
    ShowPhaseStatus("UP ALL FADER BY ONE - ");
    if (Running()) {
        // Each channel fades up, holds 1000 ms, then fades back; only 1 ms separates one channel's
        // return from the next channel's rise.
        for (int n = 1; n <= 16; ++n) {
            LaunchCommandTool("fade chan " + Num(n) + " 10 1");
            Pause(1000);
            LaunchCommandTool("fade chan " + Num(n) + " 0 1");
            Pause(1);
        }
        Drain();
        LaunchCommandTool("fade mainlr fader 10 1");
        Pause(1000);
        LaunchCommandTool("fade mainlr fader 0 1");
        Pause(1500);
        Drain();
    }
    // Down by one: each fader fades to the bottom within a second.
    if (Running()) {
        WaitForFaders(FadersMovedBy("fade mainlr fader 1 -90"));
        ShowPhaseStatus("DOWN ALL FADER BY ONE - ");
        LaunchCommandTool("fade mainlr fader 1 -90");
        Pause(1000);
        Drain();
        // Channels go down in reverse order, 16 to 1, one second each.
        for (int n = 16; n >= 1; --n) {
            LaunchCommandTool("fade chan " + Num(n) + " 1 -90");
            Pause(1000);
        }
        Drain();
        Pause(100);
        Drain();
        // Ends like the down-fast phase: initialise all, then group bank 5.
        LaunchCommandTool("/-action/initall ,i 1");
        Pause(100);
        LaunchCommandTool("/-stat/grpfaderbank ,i 5");
        Pause(1000);
        Drain();
    }
}

// Rows are picked by their Phase field, so order within a phase follows kViewPages.
void VardelCore::TestViewButtons() {
    const int p = state_.PictureDelay;
    const int t = state_.StepDelay;
    if (Running()) {
        Drain();
        for (const ViewPage& page : kViewPages) {
            if (page.Phase != 1) continue;
            Drain();
            for (int rep = 0; rep < kViewRepetitions; ++rep) {
                // In phase 1 the status and the PictureDelay pause repeat on each of the three
                // repetitions; in phase 2 they come once per page.
                ShowPhaseStatus(page.Status);
                Pause(p);
                Drain();
                LaunchCommandTool(Str(kChanPagePrefix) + Num(page.Value));
                Drain();
                LaunchCommandTool(Str(kChanPagePrefix) + "0");
                Drain();
            }
        }
        Drain();
    }
    if (Running()) {
        for (const ViewPage& page : kViewPages) {
            if (page.Phase != 2) continue;
            ShowPhaseStatus(page.Status);
            Pause(p);
            Drain();
            for (int rep = 0; rep < kViewRepetitions; ++rep) {
                LaunchCommandTool(Str(kScreenPrefix) + Num(page.Value));
                Pause(t);
                LaunchCommandTool(Str(kScreenPrefix) + "0");
                Pause(t);
            }
        }
    }
    Drain();
    // RunCheck follows with ShowHomePicture and one more drain.
}

}  // namespace vardel
