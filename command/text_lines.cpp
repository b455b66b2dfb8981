/*
 * Reads files whole and splits them into lines, writes lines ended by CR LF through a temporary
 * file renamed over the target, and tests for regular files. ReadTextLines goes through
 * ReadWholeFile, which checks FileExists first, so a folder or a missing path reads as no lines.
 */
#include "command/text_lines.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "command/errors.h"

namespace qn {

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // CR LF counts as one break: "a\r\nb" gives "a" and "b", while "a\r\rb" gives "a", ""
            // and "b".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    // A last line without a break is kept, but a final break adds no empty line: "a\n" gives one
    // line.
    if (!current.empty()) lines.push_back(current);
    return lines;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    if (!FileExists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, text)) return {};
    return SplitTextLines(text);
}

void WriteCrLfLines(const std::string& path, const std::vector<std::string>& lines) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw FileError("Cannot write the file \"" + path + "\"");
        for (const std::string& line : lines) out << line << "\r\n";
        out.flush();
        // Flushing brings write errors to light here; the partial temporary file is removed and
        // the old file is left as it was.
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            throw FileError("Cannot write the file \"" + path + "\"");
        }
    }
    // On POSIX, rename replaces an existing file in one step, so a reader sees either the old file
    // or the new one.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw FileError("Cannot write the file \"" + path + "\"");
    }
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // An empty path is rejected before stat is called.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace qn
