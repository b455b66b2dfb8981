#include "shell/application.h"

#include <algorithm>

#include "helpers/errors.h"
#include "helpers/text_lines.h"
#include "helpers/words.h"
#include "language/launch.h"
#include "language/triggers.h"
#include "language/verb_dispatcher.h"
#include "osc/connect.h"
#include "shell/dispatch.h"
#include "shell/ini_file.h"
#include "shell/output.h"
#include "shell/version.h"

namespace qn {

namespace {

// A connect asked without an address to connect to.
constexpr const char* NoAddressLine = "Error: No IP address provided";

const std::vector<OptionSpec> kOptions = {
    {'h', "help", false},   {'e', "exit", false}, {'n', "nodisplay", false}, {'c', "connect", false},
    {'s', "search", false}, {'o', "osc", true},   {'l', "log", true},        {'r', "run", true},
    {'i', "ip", true},      {'p', "port", true},  {'t', "tidbit", true},
};

constexpr const char* kSection = "Details";

// The help screens, page by page; they go to the console only, never to the log.
constexpr const char* kHelpPage1[] = {
    "Commandline:",
    "    -h   (this screen)",
    "    -e   (exit when done)",
    "    -n   (do not display results)",
    "    -l logfilename  (send results to a log file)",
    "    -c  -i ip <-p port>  (def port=10023)",
    "    -s <-p port>  (def port=10023)",
    "    -o OscCommand   (send an OSC, tidbit or English command to console)",
    "    -t tidbitFile   (send a tidbit to console)",
    "  Examples:",
    "    QN_Command -c -i 192.168.0.100 -p 10023 -t mytidbit.tid -e -n",
    "    QN_Command -s -o \"Toggle chan 1 mute\" -e -n",
};

constexpr const char* kHelpPage2[] = {
    "Terminal commands:",
    "  All Quennet commands",
    "    Including: OSC, tidbit and English",
    "    Examples:",
    "      Connect 192.168.0.25 10023",
    "      Set chan 1 fader to -10 db",
    "      Launch tidbit \"c:\\Utils\\Tidbits\\Test 2.tid\"",
    "      Disconnect",
    "  LogFile logfilename  (log to a file)",
    "  Version  (displays QN_Command version number)",
    "  Help     (displays these help screens)",
    "  Exit     (exit from QN_Command)",
};

}  // namespace

Application::Application(ShellState& shell, std::vector<std::string> parameters)
    : state_(shell.State), shell_(shell), options_(std::move(parameters), kOptions) {}

bool Application::OpenLogAtStartUp() {
    if (!shell_.LogOK) return false;
    OpenLogFile(shell_, shell_.LogFn, StartTime());
    return true;
}

// The run's start time, read from the clock when a log opened at start-up first asks for it: a run
// with no log does not read the local time (nor load the time zone) for it.
double Application::StartTime() {
    if (!startTimeRead_) {
        shell_.StartTime = state_.Env.Clock.Now();
        startTimeRead_ = true;
    }
    return shell_.StartTime;
}

void Application::ConnectAsAsked() {
    SharedState& s = state_;
    ShellState& sh = shell_;
    auto connect = [&] {
        if (sh.IP.empty()) {
            RefuseLine(sh, NoAddressLine);
        } else if (ipUsable_ && portUsable_) {
            ConnectOrSearch(s, sh.IP, sh.Port, LinkAim::Connect);
            aimedAtIP_ = true;
        }
    };
    auto search = [&] {
        if (!portUsable_) return;
        ConnectOrSearch(s, "", sh.Port, LinkAim::Search);
        aimedAtIP_ = false;
    };
    if (options_.Has('c')) connect();
    if (options_.Has('s')) search();
    if (options_.Has('r')) {
        const std::string word = ToUpperAscii(options_.Value('r').substr(0, 3));
        if (word == "SEA")
            search();
        else if (word == "CON")
            connect();
    }
}

void Application::StartUp() {
    ReadSettings();
    // Until the -l option below, a line written with no log open is kept for the log it opens.
    shell_.KeepLinesForLog = true;
    const bool loggedHere = OpenLogAtStartUp();
    if (options_.Empty() && shell_.DisplayIt) ShowHelp();
    ApplyOptions();
    ConnectAsAsked();
    if (!OpenLogOfOption(loggedHere)) return;
    StopKeepingLinesForLog(shell_);
    RunStartUpCommands();
    FlushOutputList(shell_);
    EndIfAllDone();
}

void Application::ReadSettings() {
    SharedState& s = state_;
    ShellState& sh = shell_;
    sh.VersionText = std::string(kVersionText);
    s.ExeFolder = s.Env.Dirs.ExeFolder();
    s.Env.Con.SetBackground(Blue);

    const IniFile ini(s.Env.Dirs.ExePath() + ".ini");
    sh.IP = ini.ReadString(kSection, "IP", "");
    sh.Port = ini.ReadString(kSection, "Port", "10023");
    sh.LogFn = ini.ReadString(kSection, "LogFn", "QN_Log.txt");
    sh.TidbitFn = ini.ReadString(kSection, "TidbitFn", "");
    sh.AllDone = ini.ReadBool(kSection, "AllDone", false);
    sh.DisplayIt = ini.ReadBool(kSection, "DisplayIt", true);
    sh.LogOK = ini.ReadBool(kSection, "LogOK", false);
}

void Application::ApplyOptions() {
    SharedState& s = state_;
    ShellState& sh = shell_;
    sh.OptionError = options_.Check();
    if (!sh.OptionError.empty()) throw OptionError(sh.OptionError);

    if (options_.Has('h')) ShowHelp();
    if (options_.Has('e')) sh.AllDone = true;
    if (options_.Has('n')) sh.DisplayIt = false;
    if (options_.Has('i')) sh.IP = options_.Value('i');
    if (options_.Has('p')) sh.Port = options_.Value('p');
    if (sh.Port.empty()) sh.Port = "10023";
    // An address that is not IPv4 is reported once; no connect of the start-up uses it.
    ipUsable_ = sh.IP.empty() || IsIPv4Address(sh.IP);
    if (!ipUsable_) Refuse(s, NotIPv4Line(sh.IP));
    // A port outside 1..65535 is said once too; the start-up then connects and searches nowhere.
    portUsable_ = !PortOutOfRange(sh.Port);
    if (!portUsable_) Refuse(s, NotAPortLine(sh.Port));
}

bool Application::OpenLogOfOption(bool loggedHere) {
    ShellState& sh = shell_;
    if (!options_.Has('l')) return true;
    const std::string name = options_.Value('l');
    if (!name.empty() && !loggedHere) {
        sh.LogFn = name;
        OpenLogFile(sh, sh.LogFn, StartTime());
        return true;
    }
    // The rest of the start-up is skipped. The run loop follows, unless the run was to end when the
    // start-up is done: then it ends here, with 1.
    if (loggedHere)
        OutputLine(sh, "Error: A log is already open from the settings file (" + sh.LogFn + "); -l " + name +
                           " is not used");
    else
        OutputLine(sh, "Log filename is required");
    StopKeepingLinesForLog(sh);
    startUpStopped_ = true;
    EndIfAllDone();
    return false;
}

void Application::RunStartUpCommands() {
    SharedState& s = state_;
    ShellState& sh = shell_;
    // From here to the end of the start-up nothing is written but the commands' own lines, so they
    // go out as they are produced.
    const StreamedOutput streamed(sh);
    // Commands given at start go to the address given, never to everyone.
    // A link that -c already aimed there is kept, so "/info" goes out once.
    if (!sh.IP.empty() && ipUsable_ && portUsable_ && !aimedAtIP_) ConnectOrSearch(s, sh.IP, sh.Port, LinkAim::Connect);
    // Each -o command runs, in the order given.
    for (const std::string& command : options_.Values('o')) DispatchLine(sh, command);
    if (options_.Has('t') && !options_.Value('t').empty()) LaunchTidbitFile(s, options_.Value('t'));
    if (FileExists(sh.TidbitFn)) {
        // A port refused above leaves the link as it is for the file.
        if (portUsable_ && sh.IP.empty())
            ConnectOrSearch(s, "", sh.Port, LinkAim::Search);
        else if (portUsable_ && ipUsable_)
            ConnectOrSearch(s, sh.IP, sh.Port, LinkAim::Connect);
        LaunchTidbitFile(s, sh.TidbitFn);
    }
}

void Application::EndIfAllDone() {
    if (!shell_.AllDone) return;
    endedAtStartUp_ = true;
    shell_.EndRequested = true;
}

void Application::RunTerminalStep() {
    ShellState& sh = shell_;
    if (sh.AllDone) sh.EndRequested = true;
    // In the interactive terminal an error ends only the command that raised it (a tidbit file stops
    // at its failing line): what the command output so far, then the message, are shown and logged,
    // and the prompt comes back. Without the terminal the error ends the program, as at start-up.
    const bool interactive = !sh.AllDone && sh.DisplayIt;
    try {
        TerminalStepWork();
    } catch (const ProgramError& error) {
        if (!interactive) throw;
        FlushOutputList(sh);
        OutputLine(sh, error.what());
    }
}

void Application::TerminalStepWork() {
    SharedState& s = state_;
    ShellState& sh = shell_;
    // The lines of the step's commands go out as they are produced; only the end keywords write
    // their own line ahead of what the disconnect output.
    const StreamedOutput streamed(sh);
    double lastRun = s.Env.Clock.Now();
    if (s.Connected) RunTriggers(s);
    if (!sh.DisplayIt) {
        // Nothing is read: the program sleeps until the next trigger is due (a stop signal ends the
        // sleep too).
        FlushOutputList(sh);
        if (!sh.EndRequested) {
            const int64_t wait = TriggerWaitUs(lastRun);
            s.Env.Sleep.SleepUs(wait < 0 ? kLongestWaitUs : wait);
        }
        return;
    }
    const double stepTime = s.Env.Clock.Now();
    // While the line is awaited the triggers run at their time, their lines shown as any others.
    while (!s.Env.Con.WaitForLine(TriggerWaitUs(lastRun))) {
        lastRun = s.Env.Clock.Now();
        if (s.Connected) RunTriggers(s);
        FlushOutputList(sh);
    }
    const TextLine read = s.Env.Con.ReadLine(sh.TerminalLine);
    WritePrompt(sh);
    s.NotConnectedShown = false;  // said once for each command
    if (read == TextLine::TooLong) {
        RefuseLine(sh, "Error: A terminal line is longer than " + std::to_string(kMaxTextLineBytes) +
                           " bytes and is left out");
        return;
    }
    // The end of the input acts like "EXIT": the terminal never spins on a closed input.
    const std::string keyword =
        read == TextLine::Whole ? ToUpperAscii(NthWord(1, sh.TerminalLine).substr(0, 4)) : "EXIT";
    if (keyword == "VERS" || keyword == "VER") {
        OutputLine(sh, "QN_Command (ver " + sh.VersionText + ")");
    } else if (keyword == "SEAR") {
        if (std::string port = NthWord(2, sh.TerminalLine); !port.empty()) sh.Port = port;
        ConnectOrSearch(s, "", sh.Port, LinkAim::Search);
    } else if (keyword == "LOGF") {
        std::string name = NthWord(2, sh.TerminalLine);
        if (name.empty()) {
            OutputLine(sh, "Log filename is required");
            return;
        }
        OpenLogFile(sh, name, stepTime);
    } else if (keyword == "HELP") {
        ShowHelp();
    } else if (keyword == "EXIT" || keyword == "CLOS") {
        const OutputLines::Hold hold(s.OutputList);  // "Disconnected" comes after the farewell (the flush below)
        DisconnectMixer(s);
        sh.AllDone = true;
        OutputLine(sh, "** Bye Bye **");
        sh.EndRequested = true;
    } else if (keyword == "CONN") {
        sh.IP = NthWord(2, sh.TerminalLine);
        if (std::string port = NthWord(3, sh.TerminalLine); !port.empty()) sh.Port = port;
        if (sh.IP.empty())
            RefuseLine(sh, NoAddressLine);
        else
            ConnectOrSearch(s, sh.IP, sh.Port, LinkAim::Connect);
    } else {
        DispatchLine(sh, sh.TerminalLine);
    }
    FlushOutputList(sh);
}

int64_t Application::TriggerWaitUs(double lastRun) {
    if (!state_.Connected) return -1;  // no trigger runs until a command connects
    const int64_t wait = UsUntilNextTrigger(state_, lastRun);
    // Due times are wall-clock times: a long wait looks at the clock again now and then, in case
    // it was set.
    return wait < 0 ? -1 : std::min(wait, kLongestWaitUs);
}

void Application::ShowHelp() {
    Console& con = state_.Env.Con;
    auto header = [&] {
        con.Clear();
        con.Write("\n        QN_Command (version " + shell_.VersionText + ")\n", LightCyan);
        con.Write("\n", LightGreen);
    };
    header();
    for (const char* line : kHelpPage1) con.Write(std::string(line) + "\n", LightGreen);
    // Input from a pipe or a file is command lines: the second screen follows without a key.
    if (con.TakesKeys()) {
        con.Write("\n*** ", LightGreen);
        con.Write("Press a key to continue", White);
        con.Write(" ***\n", LightGreen);
        con.WaitKey();
    }
    header();
    for (const char* line : kHelpPage2) con.Write(std::string(line) + "\n", LightGreen);
    con.Write("\n", LightGreen);
    WritePrompt(shell_);
}

int ProgramMain(ShellState& shell, const std::vector<std::string>& parameters) {
    SharedState& state = shell.State;
    int code = 0;
    try {
        try {
            Application app(shell, parameters);
            app.StartUp();
            while (!app.Terminated()) app.RunTerminalStep();
            // A one-shot run tells a script whether what it asked happened: 1 when a line could not
            // be logged, 2 when something asked did not happen (refused, unanswered or not sent).
            if (app.EndedAtStartUp()) {
                if (shell.LogWriteFailed || app.StartUpStopped())
                    code = 1;
                else if (!state.Outcomes.AllDone())
                    code = 2;
            }
        } catch (const std::exception& error) {
            // An error ends the program: the lines the commands already output are shown and
            // logged first, then the message; exit code 1.
            code = 1;
            FlushOutputList(shell);
            ErrorOutputLine(shell, error.what());
        }
        // Output that could not be written (a closed output, a broken pipe, a full device) ends the
        // run with 1 once every line is logged, as a failed write does for the usual command-line
        // tools.
        state.Env.Con.Flush();
        if (const std::string failure = state.Env.Con.WriteError(); !failure.empty()) {
            ErrorOutputLine(shell, "Error: Cannot write to the standard output: " + failure);
            if (code == 0 || code == 2) code = 1;
        }
    } catch (const StopRequest& stop) {
        // A stop signal (Ctrl-C, a terminate signal...): what the commands produced so far is still
        // shown and logged, as far as it goes out without waiting; what cannot is dropped.
        code = 128 + stop.Signal;
        FlushOutputList(shell);
        state.Env.Con.Flush();
    }
    CloseLogFile(shell);
    return code;
}

}  // namespace qn
