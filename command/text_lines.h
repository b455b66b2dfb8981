#pragma once
// Text files as lists of lines. Reading splits at CR LF, LF and lone CR alike; the CR LF writer is
// for files whose every line ends with CR LF, and replaces the old file only once the new one is
// completely written.
#include <string>
#include <string_view>
#include <vector>

namespace qn {

std::vector<std::string> SplitTextLines(std::string_view text);
// The lines of a file; empty when it cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path);
bool ReadWholeFile(const std::string& path, std::string& out);
// Writes every line followed by CR LF to a temporary file beside path, then renames it over path.
// Throws FileError when it cannot be written.
void WriteCrLfLines(const std::string& path, const std::vector<std::string>& lines);
// "A file exists" means a regular file.
bool FileExists(const std::string& path);

}  // namespace qn
