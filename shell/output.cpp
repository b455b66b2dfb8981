#include "shell/output.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "helpers/clock_text.h"
#include "helpers/errors.h"
#include "helpers/text_lines.h"
#include "state/outcome.h"

namespace qn {

void WritePrompt(ShellState& sh) {
    sh.State.Env.Con.Write(kPrompt, Yellow);
    sh.State.Env.Con.Write("", White);
}

namespace {

// The log could not take a line: said once on the error output, and the log is closed, so the
// lines after it still reach the screen. A one-shot run then ends with 1.
void LogWriteFailed(ShellState& sh, int error) {
    const std::string reason = std::strerror(error != 0 ? error : EIO);
    sh.Log.Close();
    sh.LogWriteFailed = true;
    sh.State.Env.Con.WriteErrorLine("Error: Cannot write to the log file " + sh.LogFn + ": " + reason);
}

// What an open that failed says of the log already open: it goes on.
std::string LogKept(const ShellState& sh) { return sh.Log.IsOpen() ? "; the log stays " + sh.LogFn : ""; }

void WriteToLog(ShellState& sh, const std::string& line) {
    if (!sh.Log.IsOpen() && sh.KeepLinesForLog) sh.LinesBeforeLog.push_back(line);
    if (!sh.LogOK || !sh.Log.IsOpen()) return;
    if (const int error = sh.Log.WriteLine(line, sh.State.Env.Sleep); error != 0) LogWriteFailed(sh, error);
}

}  // namespace

void OutputLine(ShellState& sh, const std::string& text) {
    const std::string line = ShownText(text);
    if (sh.DisplayIt) {
        Console& con = sh.State.Env.Con;
        con.Write(line + "\n", White);
        WritePrompt(sh);
        con.LineWritten();
    }
    WriteToLog(sh, line);
}

void RefuseLine(ShellState& sh, const std::string& line) {
    OutputLine(sh, line);
    sh.State.Outcomes.Record(Outcome::Refused);
}

void ErrorOutputLine(ShellState& sh, const std::string& line) {
    sh.State.Env.Con.WriteErrorLine(line);
    WriteToLog(sh, line);
}

void FlushOutputList(ShellState& sh) {
    // Lines are taken out first: writing one may not add to the list.
    const std::vector<std::string> lines = sh.State.OutputList.TakeAll();
    for (const std::string& line : lines) OutputLine(sh, line);
}

StreamedOutput::StreamedOutput(ShellState& sh) : shell_(sh) { sh.State.OutputList.SetWriter(this); }

StreamedOutput::~StreamedOutput() { shell_.State.OutputList.SetWriter(nullptr); }

void StreamedOutput::Write(const std::string& line) { OutputLine(shell_, line); }

void OpenLogFile(ShellState& sh, const std::string& fileName, double loggedAt) {
    // The name goes to the system as a C string: a NUL in it would open another file.
    if (fileName.find('\0') != std::string::npos)
        throw FileError("Error: Cannot open the log: its name holds a NUL byte" + LogKept(sh));
    // The new log is opened before the old one is closed: a name that cannot be opened keeps it.
    LogFile file;
    if (const std::string why = file.Open(fileName); !why.empty())
        throw FileError("Error: Cannot open the log \"" + fileName + "\": " + why + LogKept(sh));
    CloseLogFile(sh);
    sh.Log = std::move(file);
    sh.LogFn = fileName;
    sh.LogOK = true;
    OutputLine(sh, "**Logged at " + FormatLogTime(loggedAt));
    // The lines of the start-up written before the log opened follow its first line.
    for (const std::string& line : std::exchange(sh.LinesBeforeLog, {})) WriteToLog(sh, line);
    sh.KeepLinesForLog = false;
}

void StopKeepingLinesForLog(ShellState& sh) {
    sh.KeepLinesForLog = false;
    sh.LinesBeforeLog.clear();
}

void CloseLogFile(ShellState& sh) { sh.Log.Close(); }

}  // namespace qn
