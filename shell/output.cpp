#include "shell/output.h"

#include "helpers/clock_text.h"
#include "helpers/errors.h"

namespace qn {

void WritePrompt(SharedState& s) {
    s.Env.Con.Write(">> ", Yellow);
    s.Env.Con.Write("", White);
}

void OutputLine(SharedState& s, const std::string& line) {
    if (s.DisplayIt && s.ShowOutput) {
        s.Env.Con.Write(line + "\n", White);
        WritePrompt(s);
    }
    if (s.LogOK && s.LogFile.is_open()) {
        s.LogFile << line << '\n';
        s.LogFile.flush();
        if (!s.LogFile) throw FileError("Cannot write to the log file \"" + s.LogFn + "\"");
    }
}

void FlushOutputList(SharedState& s) {
    // Lines are taken out first: writing one may not add to the list, but a log error may end the program.
    const std::vector<std::string> lines = s.OutputList.TakeAll();
    for (const std::string& line : lines) OutputLine(s, line);
}

StreamedOutput::StreamedOutput(SharedState& s) : state_(s) { s.OutputList.SetWriter(this); }

StreamedOutput::~StreamedOutput() { state_.OutputList.SetWriter(nullptr); }

// Without the console the screen shows nothing whatever ShowOutput says, and the log takes every line.
bool StreamedOutput::Ready() { return !state_.DisplayIt || state_.ShowOutput; }

void StreamedOutput::Write(const std::string& line) { OutputLine(state_, line); }

void OpenLogFile(SharedState& s, const std::string& fileName, double loggedAt) {
    if (s.LogFile.is_open()) s.LogFile.close();
    s.LogFile.clear();
    s.LogFile.open(fileName, std::ios::out | std::ios::app | std::ios::binary);
    if (!s.LogFile.is_open()) throw FileError("Cannot open the log file \"" + fileName + "\"");
    s.LogOK = true;
    OutputLine(s, "**Logged at " + FormatLogTime(loggedAt));
}

void CloseLogFile(SharedState& s) {
    if (s.LogFile.is_open()) s.LogFile.close();
}

}  // namespace qn
