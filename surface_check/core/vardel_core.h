// The Vardel core: program state and the entry points that the window shell calls.
//
// The shell creates one VardelEnvironment implementation and one VardelCore, calls StartUp()
// once, then forwards every menu selection to SelectMenuItem(id), the "Stop Batch" item (also
// while a check runs, from inside DrainEvents) to StopBatch(), and a move of the main window to
// WindowMoved(). When an entry point returns Outcome::kEndProgram the shell ends the program.
#pragma once

#include <string>
#include <vector>

#include "core/check_tables.h"
#include "core/environment.h"
#include "core/fader_moves.h"
#include "core/window_data.h"

namespace vardel {

// The console model the checks are for: none chosen yet, or the X32 Compact (the group fader-bank
// commands are sent only for it).
enum class ConsoleModel { None, X32Compact };

// The program-wide state; every member starts at its start-up value.
struct VardelState {
    std::string ConfigIp;          // mixer IPv4 address, put into every command line
    bool ConfigLoaded = false;     // true once an address has been read from "config.ini"
    ConsoleModel Model = ConsoleModel::None;
    bool StopRequested = false;    // "Stop Batch" was chosen: the running checks end
    bool BatchRunning = false;     // true while a batch runs
    std::string ModelListText;     // text of the model box, built at start-up
    std::string BatchStartTime;    // FormatTimeStamp() when the checks of a batch begin
    std::string EnteredIp;         // entry field text of the last Save that wrote "config.ini"
    int StepDelay = 420;           // ms, base pause of the checks
    int SweepDelay = 200;          // ms, after each value of an encoder sweep
    int ColorDelay = 250;          // ms, after a colour command
    int InvertedColorDelay = 600;  // ms, after an inverted-colour command
    int PictureDelay = 500;        // ms, settle time after a picture is drawn
    int ChecklistTop = kChecklistTop;
    std::string ToolPath;  // current folder + separator + "qnk.exe"
};

// What the shell does after an entry point returns.
enum class Outcome { kContinue, kEndProgram };

class VardelCore {
public:
    explicit VardelCore(VardelEnvironment& env) : env_(env) {}
    VardelCore(const VardelCore&) = delete;
    VardelCore& operator=(const VardelCore&) = delete;

    // The start-up sequence, up to (not including) the event loop. kEndProgram when another
    // Vardel runs in the current folder or "qnk.exe" cannot be opened there (the error box has
    // been shown).
    Outcome StartUp();

    // A menu item was chosen. While a check, batch or dialog runs (Busy()), every item but
    // "Stop Batch" is ignored. Unknown identifiers are ignored.
    Outcome SelectMenuItem(int id);

    // "Stop Batch": StopRequested and the stopping text in the status field.
    void StopBatch();

    // The main window was moved: draws the home picture while idle; ignored while busy.
    void WindowMoved();

    // Learns which command programs have ended and reports a failed one in the status field (the
    // core also does so at every drain and launch). The shell calls it while idle.
    void CollectEndedLaunches();

    // True while a menu handler (check, batch, dialog, info window) runs.
    bool Busy() const { return busy_; }

    const VardelState& State() const { return state_; }
    VardelState& MutableState() { return state_; }

    // ---- Engine operations (also used by the check procedures) -----------------------------
    // Starts the command program once for `command`, not waited for, with the argument vector
    // -c -i <ConfigIp> -p 10023 -o <command> -e -n. A command that moves faders first waits until
    // no earlier command program still moves any of them. A program that cannot be started, or
    // ends with an exit code other than 0, is reported in the status field; one still running
    // past its limit (RunLimitMs) is ended and reported. Each different report is shown once per
    // check and stays beside the status texts until the next check begins.
    void LaunchCommandTool(const std::string& command);
    // Waits (pausing and draining) until no command program started before moves any of `faders`:
    // until those have ended, or have been ended at their limits.
    void WaitForFaders(FaderSet faders);
    void BeginTestStep(const std::string& label, int checklistNumber, int picture);
    void ShowHomePicture();
    std::string FormatTimeStamp();
    void SelectChannel1();
    void SelectEqBand1();
    // Shows `text` in the status field, followed by the failures reported since the check began.
    void SetStatus(const std::string& text);
    void Pause(int ms) { env_.SleepMs(ms); }
    void Drain() {
        env_.DrainEvents();
        CollectEndedLaunches();
    }
    bool Running() const { return !state_.StopRequested; }

    // ---- Procedures -------------------------------------------------------------------------
    void RunCheck(int number);  // one of the 37 checks, 1..37 (others ignored)
    void RunBatch();
    void InitMixerSurface();
    void ResetMixer();
    void EnableTestMenus();
    // Re-reads "config.ini"; kEndProgram after "Couldn't find data".
    Outcome LoadConfigIni();
    // The IP dialog and what follows it; kEndProgram when the re-read finds no address.
    Outcome RunMixerIpDialog();

    // Path of a file in the current folder.
    std::string PathInCurrentFolder(std::string_view name);

    // The enable state the core last gave a menu item (false for unknown identifiers).
    bool MenuItemEnabled(int id) const;

private:
    // Reads the first line of "config.ini" into `address`. kNoFile when it does not open; an
    // address that is neither empty nor a dotted IPv4 address is refused with an error box
    // (kRefused) and `address` is left alone.
    enum class ReadResult { kNoFile, kRefused, kRead };
    ReadResult ReadConfigAddress(std::string& address);
    // "" when the address was saved, else why not (shown in the dialog).
    std::string SaveEnteredAddress(const std::string& entered);
    void RunDonate();
    void SetMenu(int id, bool enabled);
    Outcome RunMenuAction(const MenuEntry& entry);

    // The check procedures.
    void RunToggleCheck(int number);
    void RunSweepCheck(int number);
    void RunEqBandCheck(int number);
    void TestSelect();
    void TestSoloOrMute(bool solo);
    void TestInputs();
    void TestBusesGroups();
    void ReturnToFirstFaderBanks(int t);
    void TestMuteGroups();
    void TestLcdColor();
    void TestLcdScreen();
    void TestLcdText();
    void TestFaders();
    void TestViewButtons();
    void ShowPhaseStatus(std::string_view text);
    int StepPauseMs(StepPause which) const;
    void BeginStep(const CheckStep& step, bool extraDrains);
    void BeginStepWith(const std::string& label, int checklistNumber, int picture, bool extraDrains);

    // A command program that has not been seen to end.
    struct RunningLaunch {
        int Launch;
        FaderSet Faders;     // the faders it still moves (none once it has been ended)
        long long StartMs;   // on the environment's steady clock
        int LimitMs;         // it is ended once it runs longer than this
        bool Ended = false;  // ended at its limit; its exit code is not reported
    };
    // Ends the programs that run past their limits.
    void EndOverdueLaunches();
    // Shows a failure beside the status text, unless this check has already shown it.
    void ReportLaunchProblem(const std::string& text);
    void ShowStatus();

    static constexpr int kMaxMenuId = 125;

    VardelEnvironment& env_;
    VardelState state_;
    bool busy_ = false;
    bool menuEnabled_[kMaxMenuId + 1] = {};
    std::vector<RunningLaunch> running_;
    std::string statusText_;             // the status text last shown, without the failures
    std::vector<std::string> failures_;  // failures shown since the check began, in order
};

// Pause between two looks at the running command programs while a fader command waits.
inline constexpr int kFaderWaitStepMs = 50;

// How long a command program may run beyond its command's own length before it is ended.
inline constexpr int kRunLimitMarginMs = 10000;

// The limit of the command program of `command`: a fade's seconds (0 for any other command) plus
// kRunLimitMarginMs.
int RunLimitMs(std::string_view command);

// Status texts of a command program that failed, and what stands between a status text and them.
inline constexpr std::string_view kCouldNotRunPrefix = "Couldn't run qnk.exe: ";
inline constexpr std::string_view kNoAnswerText = "The console did not answer";
inline constexpr std::string_view kStoppedPrefix = "qnk.exe did not end: stopped after ";
inline constexpr std::string_view kSignalledPrefix = "qnk.exe was stopped by signal ";
inline constexpr std::string_view kFailureSeparator = " | ";

// The status text for a program that was ended after `seconds`.
std::string StoppedLaunchText(int seconds);

// The status text for a command program that ended with `exitCode` (not 0).
std::string EndedLaunchText(int exitCode);

// The error box text for a console that another Vardel talks to.
std::string ConsoleTakenText(const std::string& address);

// The status text for a command program that a signal ended.
std::string SignalledLaunchText(int signal);

// Builds the model list shown at start-up (ten lines joined by CR).
std::string BuildModelListText();

}  // namespace vardel
