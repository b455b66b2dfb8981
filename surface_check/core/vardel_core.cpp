// Start-up, menu dispatch, the test-step engine and the mixer address file.
#include "core/vardel_core.h"

#include <algorithm>

#include "core/ip_entry.h"
#include "core/text_rules.h"

namespace vardel {

namespace {

const CheckStep* FindStep(int number) {
    for (const CheckStep& step : kTestStepTable) {
        if (step.Number == number) return &step;
    }
    return nullptr;
}

const MenuEntry* FindMenuEntry(int id) {
    for (const MenuEntry& entry : kMenuTable) {
        if (entry.Action != MenuAction::kSeparator && entry.Id == id) return &entry;
    }
    return nullptr;
}

// Clears a flag when the scope ends, also on an exception.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = was_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace

std::string BuildModelListText() {
    const std::string hyphens(35, '-');
    const std::string_view lines[] = {hyphens,          "For: Behringer X32 Compact",
                                      hyphens,          "Behringer X32 Producer",
                                      "Behringer X32",  "Behringer Wing",
                                      "Midas M32",      "Midas M32R",
                                      "Midas M32 Live", "Midas M32R Live"};
    std::string text;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (i > 0) text.push_back('\r');
        text += lines[i];
    }
    return text;
}

// ---- Start-up --------------------------------------------------------------------------------

Outcome VardelCore::StartUp() {
    BusyScope busy(busy_);
    // A second Vardel in the same folder would reset the console under the first one's check and
    // share its config.ini: it says so and ends before it touches anything.
    if (!env_.ClaimCurrentFolder()) {
        env_.ShowErrorBox(std::string(kErrorCaption), std::string(kAlreadyRunningText));
        return Outcome::kEndProgram;
    }
    // 1. Stale command programs of an earlier run.
    env_.EndStaleCommandProcesses();
    // 2, 3. Command program path; the timing constants are the state's start values.
    state_.ToolPath = PathInCurrentFolder(kCommandToolName);
    // 4. The command program must be there.
    if (!env_.FileOpensForReading(state_.ToolPath)) {
        env_.ShowErrorBox(std::string(kErrorCaption), std::string(kExeMissingText));
        return Outcome::kEndProgram;
    }
    // 5, 6. Pictures and the hidden main window.
    env_.LoadPictures();
    env_.CreateMainWindow(std::string(kWindowTitle));
    Drain();
    // 7. Menu bar and the credits line.
    SetStatus(std::string(kCreditsLine));
    Drain();
    // 8. Model list and menus. Items start enabled; the core sets their states below.
    state_.ModelListText = BuildModelListText();
    env_.BuildMenus(kMenuTable);
    for (const MenuEntry& entry : kMenuTable) {
        if (entry.Action != MenuAction::kSeparator) menuEnabled_[entry.Id] = true;
    }
    Drain();
    // 9. The mixer address.
    std::string address;
    if (ReadConfigAddress(address) == ReadResult::kRead) {
        // Another Vardel checking this console would have its check reset by the commands below.
        if (!env_.ClaimConsole(address)) {
            env_.ShowErrorBox(std::string(kErrorCaption), ConsoleTakenText(address));
            return Outcome::kEndProgram;
        }
        state_.ConfigIp = address;
        state_.ConfigLoaded = true;
        state_.Model = ConsoleModel::X32Compact;
        SelectChannel1();
        InitMixerSurface();
        EnableTestMenus();
    }
    // 10. Everything that needs an address starts disabled.
    for (const IdRange& range : kAddressItems) {
        for (int id = range.First; id <= range.Last; ++id) SetMenu(id, false);
    }
    for (int id = 116; id <= 122; ++id) SetMenu(id, false);
    SetMenu(71, true);
    Drain();
    // 11. "Stop Batch" reaches StopBatch through the shell.
    Drain();
    // 12.
    if (state_.ConfigLoaded) {
        EnableTestMenus();
        state_.Model = ConsoleModel::X32Compact;
    }
    // 13. The checklist: create, texts, font, background.
    env_.BuildChecklist(kChecklistRows);
    for (int pass = 0; pass < 4; ++pass) Drain();
    // 14.
    env_.ShowMainWindow();
    ShowHomePicture();
    // 15.
    if (state_.ConfigLoaded) {
        env_.ShowMsgBox(state_.ModelListText, std::string(kModelBoxCaption), MsgBoxButtonSet::Ok, kModelBoxSeconds,
                        MsgBoxAnswer::Yes);
    } else {
        env_.ShowErrorBox(std::string(kConfigErrorCaption), std::string(kCreateConfigText));
    }
    return Outcome::kContinue;
}

// ---- Menus -----------------------------------------------------------------------------------

void VardelCore::SetMenu(int id, bool enabled) {
    if (id >= 0 && id <= kMaxMenuId) menuEnabled_[id] = enabled;
    env_.SetMenuEnabled(id, enabled);
}

bool VardelCore::MenuItemEnabled(int id) const { return id >= 0 && id <= kMaxMenuId && menuEnabled_[id]; }

Outcome VardelCore::SelectMenuItem(int id) {
    const MenuEntry* entry = FindMenuEntry(id);
    if (entry == nullptr) return Outcome::kContinue;
    if (entry->Action == MenuAction::kStopBatch) {
        StopBatch();
        return Outcome::kContinue;
    }
    // Selections made while a check, batch or dialog runs are discarded, and so are those of
    // items the core has disabled.
    if (busy_ || !MenuItemEnabled(id)) return Outcome::kContinue;
    BusyScope busy(busy_);
    return RunMenuAction(*entry);
}

Outcome VardelCore::RunMenuAction(const MenuEntry& entry) {
    switch (entry.Action) {
        case MenuAction::kCreateConfig: {
            SetStatus(std::string(kAddressStatusPrefix) + state_.ConfigIp);
            const Outcome outcome = RunMixerIpDialog();
            if (outcome == Outcome::kEndProgram) return outcome;
            ShowHomePicture();
            return Outcome::kContinue;
        }
        case MenuAction::kLoadConfig: {
            SetStatus(std::string(kAddressStatusPrefix) + state_.ConfigIp);
            const Outcome outcome = LoadConfigIni();
            if (outcome == Outcome::kEndProgram) return outcome;
            // A loaded address also makes the checks and the model item usable.
            if (!state_.ConfigIp.empty()) EnableTestMenus();
            return Outcome::kContinue;
        }
        case MenuAction::kDonate:
            RunDonate();
            return Outcome::kContinue;
        case MenuAction::kExit:
            return Outcome::kEndProgram;
        case MenuAction::kModelCompact:
            Drain();
            return Outcome::kContinue;
        case MenuAction::kStartScript:
            env_.DrawPicture(1);
            Drain();
            RunBatch();
            Drain();
            return Outcome::kContinue;
        case MenuAction::kCheck:
            // A stop asked for outside a batch does not carry over into a later check.
            state_.StopRequested = false;
            Drain();  // BeginMenuTest
            RunCheck(entry.Check);
            Drain();  // FlushEvents
            return Outcome::kContinue;
        case MenuAction::kMixerReset:
            Drain();
            ResetMixer();
            Drain();
            return Outcome::kContinue;
        case MenuAction::kAbout:
            env_.ShowInfoWindow(std::string(kAboutTitle), std::string(kAboutText));
            return Outcome::kContinue;
        case MenuAction::kReportBug:
            env_.ShowInfoWindow(std::string(kBugReportTitle), std::string(kBugReportText));
            return Outcome::kContinue;
        case MenuAction::kStopBatch:
            StopBatch();
            return Outcome::kContinue;
        case MenuAction::kNone:
        case MenuAction::kSeparator:
            return Outcome::kContinue;
    }
    return Outcome::kContinue;
}

void VardelCore::RunDonate() {
    for (std::size_t i = 0; i < kDonationPages.size(); ++i) {
        if (i > 0) Pause(kDonationPauseMs);
        env_.OpenWebPage(std::string(kDonationPages[i]));
    }
}

void VardelCore::WindowMoved() {
    if (busy_) return;
    env_.DrawPicture(kHomePicture);
    Drain();
}

// ---- Engine ----------------------------------------------------------------------------------

std::string VardelCore::PathInCurrentFolder(std::string_view name) { return JoinFolder(env_.CurrentFolder(), name); }

int RunLimitMs(std::string_view command) { return FadeRunMs(command) + kRunLimitMarginMs; }

std::string StoppedLaunchText(int seconds) { return std::string(kStoppedPrefix) + std::to_string(seconds) + " s"; }

void VardelCore::LaunchCommandTool(const std::string& command) {
    CollectEndedLaunches();
    const FaderSet faders = FadersMovedBy(command);
    if (faders != 0) WaitForFaders(faders);
    const std::vector<std::string> args = CommandToolArguments(state_.ConfigIp, command);
    // A failed start is tried once more; a second failure is reported.
    std::string failure;
    int launch = env_.Launch(state_.ToolPath, args, failure);
    if (launch == 0) {
        failure.clear();
        launch = env_.Launch(state_.ToolPath, args, failure);
    }
    if (launch == 0) {
        ReportLaunchProblem(std::string(kCouldNotRunPrefix) + failure);
        return;
    }
    running_.push_back({launch, faders, env_.ElapsedMs(), RunLimitMs(command)});
}

void VardelCore::WaitForFaders(FaderSet faders) {
    auto moving = [&](const RunningLaunch& r) { return (r.Faders & faders) != 0; };
    CollectEndedLaunches();
    // Every program waited for is ended at its limit, so the wait ends by the latest of those.
    long long longest = 0;
    const long long now = env_.ElapsedMs();
    for (const RunningLaunch& r : running_) {
        if (moving(r)) longest = std::max(longest, r.StartMs + r.LimitMs - now);
    }
    for (long long waited = 0; std::any_of(running_.begin(), running_.end(), moving) && waited <= longest;
         waited += kFaderWaitStepMs) {
        Pause(kFaderWaitStepMs);
        Drain();
    }
}

void VardelCore::CollectEndedLaunches() {
    for (const EndedLaunch& ended : env_.TakeEndedLaunches()) {
        const auto it = std::find_if(running_.begin(), running_.end(),
                                     [&](const RunningLaunch& r) { return r.Launch == ended.Launch; });
        if (it == running_.end()) continue;
        const bool endedHere = it->Ended;
        running_.erase(it);
        // A program ended at its limit has been reported as such, not by the signal it died of.
        if (endedHere) continue;
        if (ended.Signal != 0) {
            ReportLaunchProblem(SignalledLaunchText(ended.Signal));
        } else if (ended.ExitCode != 0) {
            ReportLaunchProblem(EndedLaunchText(ended.ExitCode));
        }
    }
    EndOverdueLaunches();
}

void VardelCore::EndOverdueLaunches() {
    const long long now = env_.ElapsedMs();
    for (RunningLaunch& r : running_) {
        if (r.Ended || now - r.StartMs < r.LimitMs) continue;
        env_.EndLaunch(r.Launch);
        r.Ended = true;
        r.Faders = 0;  // nothing waits for it any more
        ReportLaunchProblem(StoppedLaunchText(r.LimitMs / 1000));
    }
}

// What tells one failure from another: the text, but a program that did not end is one failure
// whatever its limit was.
std::string_view FailureKind(std::string_view text) {
    return text.substr(0, text.rfind(kStoppedPrefix, 0) == 0 ? kStoppedPrefix.size() : text.size());
}

void VardelCore::ReportLaunchProblem(const std::string& text) {
    // Once per check: a failing link would otherwise fill the status field with every command.
    const std::string_view kind = FailureKind(text);
    if (std::any_of(failures_.begin(), failures_.end(), [&](const std::string& f) { return FailureKind(f) == kind; }))
        return;
    failures_.push_back(text);
    ShowStatus();
}

std::string EndedLaunchText(int exitCode) {
    if (exitCode == 2) return std::string(kNoAnswerText);
    if (exitCode == 1) return std::string(kCouldNotRunPrefix) + "it ended with an error (exit code 1)";
    return std::string(kCouldNotRunPrefix) + "it ended with exit code " + std::to_string(exitCode);
}

std::string ConsoleTakenText(const std::string& address) {
    return std::string(kConsoleTakenPrefix) + address + ".";
}

std::string SignalledLaunchText(int signal) { return std::string(kSignalledPrefix) + std::to_string(signal); }

std::string VardelCore::FormatTimeStamp() { return FormatTimeStampText(env_.Now()); }

void VardelCore::SetStatus(const std::string& text) {
    statusText_ = text;
    ShowStatus();
}

void VardelCore::ShowStatus() {
    // The failures stand beside the text, so a later text of the same check does not hide them.
    std::string shown = statusText_;
    for (const std::string& failure : failures_) {
        if (!shown.empty()) shown += kFailureSeparator;
        shown += failure;
    }
    env_.SetStatusField(kStatusPart, shown, kStatusTextColour, kStatusBackColour, kStatusFormat);
}

void VardelCore::SelectChannel1() {
    LaunchCommandTool("/-stat/selidx ,i 0");
    Pause(100);
}

void VardelCore::SelectEqBand1() {
    LaunchCommandTool("/-stat/eqband ,i 1");
    Pause(state_.StepDelay / 2);
}

void VardelCore::BeginTestStep(const std::string& label, int checklistNumber, int picture) {
    BeginStepWith(label, checklistNumber, picture, false);
}

void VardelCore::BeginStep(const CheckStep& step, bool extraDrains) {
    BeginStepWith(std::string(step.Label), step.Number, step.Picture, extraDrains);
}

void VardelCore::BeginStepWith(const std::string& label, int checklistNumber, int picture, bool extraDrains) {
    // The failures of the check before stay shown until now.
    failures_.clear();
    SetStatus(label + FormatTimeStamp());
    env_.SetChecklistRowColour(checklistNumber, kChecklistOrange);
    env_.DrawPicture(picture);
    Drain();
    Pause(state_.PictureDelay);
    if (extraDrains) Drain();
    SelectChannel1();
    if (extraDrains) Drain();
}

void VardelCore::ShowHomePicture() {
    if (!state_.BatchRunning) {
        Pause(state_.PictureDelay);
        env_.DrawPicture(kHomePicture);
        Drain();  // while the drawing is open
        Drain();  // after it ends
    }
    Drain();
}

void VardelCore::RunCheck(int number) {
    const CheckStep* step = FindStep(number);
    if (step == nullptr) return;
    BeginStep(*step, step->Family == CheckFamily::kLcdScreen);
    switch (step->Family) {
        case CheckFamily::kToggle:
            RunToggleCheck(number);
            break;
        case CheckFamily::kSweep:
            RunSweepCheck(number);
            break;
        case CheckFamily::kEqBand:
            RunEqBandCheck(number);
            break;
        case CheckFamily::kSelect:
            TestSelect();
            break;
        case CheckFamily::kSolo:
            TestSoloOrMute(true);
            break;
        case CheckFamily::kMute:
            TestSoloOrMute(false);
            break;
        case CheckFamily::kInputs:
            TestInputs();
            break;
        case CheckFamily::kBusesGroups:
            TestBusesGroups();
            break;
        case CheckFamily::kMuteGroups:
            TestMuteGroups();
            break;
        case CheckFamily::kLcdColor:
            TestLcdColor();
            break;
        case CheckFamily::kLcdScreen:
            TestLcdScreen();
            break;
        case CheckFamily::kLcdText:
            TestLcdText();
            break;
        case CheckFamily::kFaders:
            TestFaders();
            break;
        case CheckFamily::kViewButtons:
            TestViewButtons();
            break;
    }
    ShowHomePicture();
    if (step->Family == CheckFamily::kViewButtons) Drain();
}

// ---- Mixer address file ----------------------------------------------------------------------

VardelCore::ReadResult VardelCore::ReadConfigAddress(std::string& address) {
    const std::optional<std::string> content = env_.ReadFile(PathInCurrentFolder(kConfigFileName));
    if (!content) return ReadResult::kNoFile;
    std::string line = TrimAddress(FirstLine(*content));
    // Only a dotted IPv4 address may reach a command line; an empty line stays an empty address.
    if (!line.empty() && !IsDottedIpv4(line)) {
        env_.ShowErrorBox(std::string(kErrorCaption), std::string(kConfigBadAddressText));
        return ReadResult::kRefused;
    }
    address = std::move(line);
    return ReadResult::kRead;
}

Outcome VardelCore::LoadConfigIni() {
    std::string address;
    switch (ReadConfigAddress(address)) {
        case ReadResult::kRead:
            // A console another Vardel talks to is not taken over; the address held stays.
            if (env_.ClaimConsole(address)) {
                state_.ConfigIp = address;
            } else {
                env_.ShowErrorBox(std::string(kErrorCaption), ConsoleTakenText(address));
                env_.ClaimConsole(state_.ConfigIp);
            }
            break;
        case ReadResult::kNoFile:
            env_.ShowErrorBox(std::string(kErrorCaption), std::string(kConfigOpenFailedText));
            break;
        case ReadResult::kRefused:
            break;
    }
    if (state_.ConfigIp.empty()) {
        env_.ShowErrorBox(std::string(kErrorCaption), std::string(kConfigNoDataText));
        return Outcome::kEndProgram;
    }
    state_.ConfigLoaded = true;
    return Outcome::kContinue;
}

std::string VardelCore::SaveEnteredAddress(const std::string& entered) {
    const std::string address = TrimAddress(entered);
    // The file only ever receives a dotted IPv4 address; anything else keeps the dialog open and
    // says which part is at fault.
    if (std::string problem = IpAddressProblem(address); !problem.empty()) return problem;
    // The console of another Vardel is refused here, before the file changes.
    if (!env_.ClaimConsole(address)) return std::string(kConsoleTakenShortPrefix) + address;
    if (!env_.ReplaceFile(PathInCurrentFolder(kConfigFileName), ConfigFileBytes(address))) {
        env_.ClaimConsole(state_.ConfigIp);
        return std::string(kConfigWriteFailedText);
    }
    // Only a saved address is shown: an entry that was refused, or could not be written, and is
    // then cancelled leaves the shown address as it was.
    state_.EnteredIp = entered;
    return {};
}

Outcome VardelCore::RunMixerIpDialog() {
    env_.RunIpDialog([this](const std::string& entered) { return SaveEnteredAddress(entered); });
    SetStatus(std::string(kAddressStatusPrefix) + state_.EnteredIp);
    if (LoadConfigIni() == Outcome::kEndProgram) return Outcome::kEndProgram;
    state_.Model = ConsoleModel::X32Compact;
    InitMixerSurface();
    EnableTestMenus();
    return Outcome::kContinue;
}

}  // namespace vardel
