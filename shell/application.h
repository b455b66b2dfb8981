#pragma once
// The program shell: settings file, command-line options, the commands given there, then either the
// end or the interactive terminal.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/options.h"
#include "shell/shell_state.h"
#include "state/shared_state.h"

namespace qn {

class Application {
public:
    Application(ShellState& shell, std::vector<std::string> parameters);

    // The start-up: settings file, log, options, connect, the one command and tidbit file.
    void StartUp();
    // One step of the run loop.
    void RunTerminalStep();
    void ShowHelp();
    bool Terminated() const { return shell_.EndRequested; }
    // Exit code when the start-up ended the program ("exit when done"): 0.
    bool EndedAtStartUp() const { return endedAtStartUp_; }
    // The -l option stopped the start-up (no name, or a log already open): a run that was to end
    // when the start-up is done ends with 1.
    bool StartUpStopped() const { return startUpStopped_; }

private:
    // The start-up's steps, in the order StartUp takes them.

    // The settings file beside the program: address, port, log, tidbit file, switches.
    void ReadSettings();
    // The log the settings file asks for; true when it opened one.
    bool OpenLogAtStartUp();
    // The command-line options over the settings; an address or port that cannot be used is said.
    void ApplyOptions();
    void ConnectAsAsked();
    // The log of -l; false when -l stops the start-up (no name, or a log already open).
    bool OpenLogOfOption(bool loggedHere);
    // The -o commands, the -t tidbit file and the settings file's tidbit file.
    void RunStartUpCommands();
    // A run that was to end when the start-up is done ends now.
    void EndIfAllDone();

    double StartTime();
    // The step itself: due triggers, then one terminal line.
    void TerminalStepWork();
    // How long the terminal may wait for a line (or the loop without the console sleep) before a
    // trigger is due, after the run of the triggers that started at lastRun: microseconds, at most
    // kLongestWaitUs; -1 when no trigger will run.
    int64_t TriggerWaitUs(double lastRun);

    static constexpr int64_t kLongestWaitUs = 60'000'000;

    SharedState& state_;
    ShellState& shell_;
    CommandLine options_;
    bool endedAtStartUp_ = false;
    bool startUpStopped_ = false;
    bool ipUsable_ = true;    // IP is empty or a dotted IPv4 address
    bool portUsable_ = true;  // Port is no number outside 1..65535
    bool aimedAtIP_ = false;  // a connect of the start-up aimed the link at IP and Port
    bool startTimeRead_ = false;
};

// Runs the whole program on an initialised state (and the shell state beside it) and returns its exit code: 0, or 2 when a one-shot
// run (ended at start-up) asked the console a query that got no answer. Errors that end the
// program are shown on standard error (and logged), then the code is 1. A stop signal (StopRequest)
// ends it after the output list is written, with 128 + the signal's number (main then ends the
// process by the signal itself).
int ProgramMain(ShellState& shell, const std::vector<std::string>& parameters);

}  // namespace qn
