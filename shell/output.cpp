#include "shell/output.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "helpers/clock_text.h"
#include "helpers/errors.h"
#include "helpers/text_lines.h"

namespace qn {

void WritePrompt(ShellState& sh) {
    sh.State.Env.Con.Write(">> ", Yellow);
    sh.State.Env.Con.Write("", White);
}

namespace {

// The log could not take a line: said once on the error output, and the log is closed, so the
// lines after it still reach the screen. A one-shot run then ends with 1.
void LogWriteFailed(ShellState& sh, int error) {
    const std::string reason = std::strerror(error != 0 ? error : EIO);
    sh.LogFile.close();
    sh.LogWriteFailed = true;
    std::cerr << "Error: Cannot write to the log file " << sh.LogFn << ": " << reason << std::endl;
}

// What an open that failed says of the log already open: it goes on.
std::string LogKept(const ShellState& sh) { return sh.LogFile.is_open() ? "; the log stays " + sh.LogFn : ""; }

}  // namespace

void OutputLine(ShellState& sh, const std::string& text) {
    const std::string line = ShownText(text);
    if (sh.DisplayIt && sh.State.ShowOutput) {
        sh.State.Env.Con.Write(line + "\n", White);
        WritePrompt(sh);
    }
    if (sh.LogOK && sh.LogFile.is_open()) {
        errno = 0;
        sh.LogFile << line << '\n';
        sh.LogFile.flush();
        if (!sh.LogFile) LogWriteFailed(sh, errno);
    }
}

void FlushOutputList(ShellState& sh) {
    // Lines are taken out first: writing one may not add to the list.
    const std::vector<std::string> lines = sh.State.OutputList.TakeAll();
    for (const std::string& line : lines) OutputLine(sh, line);
}

StreamedOutput::StreamedOutput(ShellState& sh) : shell_(sh) { sh.State.OutputList.SetWriter(this); }

StreamedOutput::~StreamedOutput() { shell_.State.OutputList.SetWriter(nullptr); }

// Without the console the screen shows nothing whatever ShowOutput says, and the log takes every line.
bool StreamedOutput::Ready() { return !shell_.DisplayIt || shell_.State.ShowOutput; }

void StreamedOutput::Write(const std::string& line) { OutputLine(shell_, line); }

void OpenLogFile(ShellState& sh, const std::string& fileName, double loggedAt) {
    // The name goes to the system as a C string: a NUL in it would open another file.
    if (fileName.find('\0') != std::string::npos)
        throw FileError("Cannot open the log file: its name holds a NUL byte" + LogKept(sh));
    // The new log is opened before the old one is closed: a name that cannot be opened keeps it.
    std::ofstream file;
    errno = 0;
    file.open(fileName, std::ios::out | std::ios::app | std::ios::binary);
    if (!file.is_open())
        throw FileError("Cannot open the log file \"" + fileName + "\": " + std::strerror(errno != 0 ? errno : EIO) +
                        LogKept(sh));
    CloseLogFile(sh);
    sh.LogFile = std::move(file);
    sh.LogFn = fileName;
    sh.LogOK = true;
    OutputLine(sh, "**Logged at " + FormatLogTime(loggedAt));
}

void CloseLogFile(ShellState& sh) {
    if (sh.LogFile.is_open()) sh.LogFile.close();
}

}  // namespace qn
