#include "shell/output.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "helpers/clock_text.h"
#include "helpers/errors.h"

namespace qn {

void WritePrompt(SharedState& s) {
    s.Env.Con.Write(">> ", Yellow);
    s.Env.Con.Write("", White);
}

namespace {

// The log could not take a line: said once on the error output, and the log is closed, so the
// lines after it still reach the screen. A one-shot run then ends with 1.
void LogWriteFailed(SharedState& s, int error) {
    const std::string reason = std::strerror(error != 0 ? error : EIO);
    s.LogFile.close();
    s.LogWriteFailed = true;
    std::cerr << "Error: Cannot write to the log file " << s.LogFn << ": " << reason << std::endl;
}

// What an open that failed says of the log already open: it goes on.
std::string LogKept(const SharedState& s) {
    return s.LogFile.is_open() ? "; the log stays " + s.LogFn : "";
}

}  // namespace

void OutputLine(SharedState& s, const std::string& line) {
    if (s.DisplayIt && s.ShowOutput) {
        s.Env.Con.Write(line + "\n", White);
        WritePrompt(s);
    }
    if (s.LogOK && s.LogFile.is_open()) {
        errno = 0;
        s.LogFile << line << '\n';
        s.LogFile.flush();
        if (!s.LogFile) LogWriteFailed(s, errno);
    }
}

void FlushOutputList(SharedState& s) {
    // Lines are taken out first: writing one may not add to the list.
    const std::vector<std::string> lines = s.OutputList.TakeAll();
    for (const std::string& line : lines) OutputLine(s, line);
}

StreamedOutput::StreamedOutput(SharedState& s) : state_(s) { s.OutputList.SetWriter(this); }

StreamedOutput::~StreamedOutput() { state_.OutputList.SetWriter(nullptr); }

// Without the console the screen shows nothing whatever ShowOutput says, and the log takes every line.
bool StreamedOutput::Ready() { return !state_.DisplayIt || state_.ShowOutput; }

void StreamedOutput::Write(const std::string& line) { OutputLine(state_, line); }

void OpenLogFile(SharedState& s, const std::string& fileName, double loggedAt) {
    // The name goes to the system as a C string: a NUL in it would open another file.
    if (fileName.find('\0') != std::string::npos)
        throw FileError("Cannot open the log file: its name holds a NUL byte" + LogKept(s));
    // The new log is opened before the old one is closed: a name that cannot be opened keeps it.
    std::ofstream file;
    errno = 0;
    file.open(fileName, std::ios::out | std::ios::app | std::ios::binary);
    if (!file.is_open())
        throw FileError("Cannot open the log file \"" + fileName + "\": " + std::strerror(errno != 0 ? errno : EIO) +
                        LogKept(s));
    CloseLogFile(s);
    s.LogFile = std::move(file);
    s.LogFn = fileName;
    s.LogOK = true;
    OutputLine(s, "**Logged at " + FormatLogTime(loggedAt));
}

void CloseLogFile(SharedState& s) {
    if (s.LogFile.is_open()) s.LogFile.close();
}

}  // namespace qn
