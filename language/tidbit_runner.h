#pragma once
// Tidbit files: text files of commands, one per line, run as if they had been typed. OSC text lines
// and English sentences mixed; "#" lines and empty lines do nothing.
#include <string>

#include "state/shared_state.h"

namespace qn {

// How many tidbit files may run inside one another (a file launching a file launching ...).
inline constexpr int MaxTidbitDepth = 16;

// Where a tidbit file of that name is found, first match wins: the name itself, then the
// executable's folder with the name's file part, then SecondTidbitFolder with the file part.
// Empty when none of them is an existing regular file.
std::string FindTidbitFile(const SharedState& state, const std::string& name);

// Why no tidbit file of that name can be run ("Error: Tidbit file x.tid does not exist", "... is a
// folder, not a regular file"); empty when FindTidbitFile finds one.
std::string TidbitFileProblem(const SharedState& state, const std::string& name);

// Runs a tidbit file line by line; problems become lines in OutputList. A file nested deeper than
// MaxTidbitDepth is not run: an error line names it, and the files that launched it go on.
void RunTidbitFile(SharedState& state, const std::string& name);

}  // namespace qn
