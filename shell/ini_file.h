#pragma once
// Reading an ini file: [Section] headers and key=value lines; keys and sections compare without
// regard to ASCII case; values are trimmed of surrounding blanks.
#include <map>
#include <string>

namespace qn {

class IniFile {
public:
    // A missing or unreadable file reads as empty: every key then takes its default.
    explicit IniFile(const std::string& path);
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // True when the value begins with "1"; the default when the key is missing or empty.
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;

private:
    std::map<std::string, std::string> values_;  // "section\nkey", lower-cased
};

}  // namespace qn
