#pragma once
// The output writer: result lines to the console (each followed by a fresh prompt) and to the log.
#include <string>

#include "tables/shared_state.h"

namespace qn {

void OutputLine(SharedState& state, const std::string& line);
// Writes every line of OutputList through OutputLine, then clears it.
void FlushOutputList(SharedState& state);
// Writes the prompt ">> " in yellow and leaves white set for what the user types.
void WritePrompt(SharedState& state);
// Opens (appends to, or creates) the log file and writes "**Logged at hh:nn, DD-MM-YYYY".
// Throws FileError when the file cannot be opened.
void OpenLogFile(SharedState& state, const std::string& fileName, double loggedAt);
void CloseLogFile(SharedState& state);

}  // namespace qn
