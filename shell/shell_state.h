#pragma once
// The program shell's own variables: what the settings file and the command line set, the log, the
// terminal line and the end of the run. The shell owns them beside the shared state it works on;
// nothing below the shell reads them.
#include <string>
#include <vector>

#include "shell/log_file.h"
#include "state/shared_state.h"

namespace qn {

struct ShellState {
    explicit ShellState(SharedState& state) : State(state) {}
    ShellState(const ShellState&) = delete;
    ShellState& operator=(const ShellState&) = delete;

    SharedState& State;

    std::string VersionText;
    bool AllDone = false;
    bool LogOK = false;
    bool DisplayIt = true;
    std::string LogFn = "QN_Log.txt";
    std::string TidbitFn;
    std::string IP;
    std::string Port = "10023";
    std::string OptionError;
    std::string TerminalLine;
    LogFile Log;
    // While the start-up has not yet come to its -l option, the lines written with no log open are
    // kept here, so the log opened there still holds every line of the run.
    bool KeepLinesForLog = false;
    std::vector<std::string> LinesBeforeLog;
    bool LogWriteFailed = false;  // a line could not be written to the log (one-shot exit code 1)
    double StartTime = 0;
    bool EndRequested = false;  // the run loop ends after the current step
};

}  // namespace qn
