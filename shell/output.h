#pragma once
// The output writer: result lines to the console (each followed by a fresh prompt) and to the log.
#include <string>

#include "shell/shell_state.h"

namespace qn {

// Shows the line (when the display is on) and writes it to the log, both with control bytes as
// blanks (ShownText). A log that cannot take it is
// closed with one line on the error output ("Error: Cannot write to the log file <name>: <reason>")
// and LogWriteFailed is set; the lines after it still reach the screen.
void OutputLine(ShellState& shell, const std::string& line);
// A refusal the shell itself says: written at once through OutputLine (so it keeps its place among
// the lines the shell writes directly) and recorded, so a one-shot run ends with 2.
void RefuseLine(ShellState& shell, const std::string& line);
// Writes the line to the error output (after what the screen kept back) and to the log.
void ErrorOutputLine(ShellState& shell, const std::string& line);
// Writes every line of OutputList through OutputLine, then clears it.
void FlushOutputList(ShellState& shell);
// Writes the prompt ">> " in yellow and leaves white set for what the user types.
void WritePrompt(ShellState& shell);
// Opens (appends to, or creates) the log file and writes "**Logged at hh:nn, DD-MM-YYYY", then the lines
// kept while KeepLinesForLog was set.
// Throws FileError when the file cannot be opened ("Error: Cannot open the log "<name>": <reason>",
// "no reader" for a FIFO nobody reads) or its name holds a NUL byte; the log open until then stays
// open, and the message says so.
void OpenLogFile(ShellState& shell, const std::string& fileName, double loggedAt);
void CloseLogFile(ShellState& shell);
// Ends the keeping of the lines written before a log opened (KeepLinesForLog) and drops them: the
// start-up opens no log after this point.
void StopKeepingLinesForLog(ShellState& shell);

// While it lives, the lines commands add to OutputList go out through OutputLine as they are
// produced, so a long tidbit file keeps none of them; lines that neither the screen nor the log will
// show are dropped on the spot. The shell sets one up around commands whose lines it would write
// right after them anyway, so the order of everything written stays the same.
class StreamedOutput final : public OutputLines::Writer {
public:
    explicit StreamedOutput(ShellState& shell);
    ~StreamedOutput() override;
    StreamedOutput(const StreamedOutput&) = delete;
    StreamedOutput& operator=(const StreamedOutput&) = delete;
    void Write(const std::string& line) override;

private:
    ShellState& shell_;
};

}  // namespace qn
