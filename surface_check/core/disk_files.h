// Plain file access for the real environment: whole-file read, replace by temporary file and
// rename, and the "opens for reading" test. No toolkit involved, so the shell and the tests
// share the same rules.
#pragma once

#include <optional>
#include <string>

namespace vardel {

// True when `path` is a regular file that opens for reading.
bool DiskFileOpensForReading(const std::string& path);

// The whole file, byte for byte; nullopt when it is not a regular file or does not open.
std::optional<std::string> DiskReadFile(const std::string& path);

// Writes `bytes` to a temporary file beside `path`, then renames it over `path`. False (and the
// old file untouched) when any step fails.
bool DiskReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace vardel
