/*
 * Parses the file once into a flat map keyed by "section\nkey", both lower-cased, so each lookup
 * rebuilds the same key. Lines before any header fall in section "".
 */
#include "shell/ini_file.h"

#include <fstream>

#include "helpers/text_lines.h"
#include "helpers/words.h"

namespace qn {

namespace {

// Strips only spaces and tabs; an all-blank line becomes empty.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

IniFile::IniFile(const std::string& path) {
    std::string section;
    for (const std::string& raw : ReadTextLines(path)) {
        std::string line = Trim(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            size_t close = line.find(']');
            // A header with no ']' takes the rest of the line as its name.
            section = ToLowerAscii(Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = section + "\n" + ToLowerAscii(Trim(line.substr(0, eq)));
        // try_emplace keeps the first value of a key given twice in a section.
        values_.try_emplace(key, Trim(line.substr(eq + 1)));
    }
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const {
    auto it = values_.find(ToLowerAscii(section) + "\n" + ToLowerAscii(key));
    return it == values_.end() ? fallback : it->second;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
    std::string v = ReadString(section, key, "");
    if (v.empty()) return fallback;
    // Only a leading '1' counts as true: "10" is true, "true" is false.
    return v.front() == '1';
}

}  // namespace qn
