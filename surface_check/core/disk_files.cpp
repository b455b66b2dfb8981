/*
 * Reads and replaces whole files on disk as raw bytes. Reading first checks that the path is a
 * regular file that opens, then loads all of it. Replacing writes to the path with ".tmp" appended
 * and renames that over the target, removing the temporary file when the write or the rename
 * fails.
 */
#include "core/disk_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vardel {

bool DiskFileOpensForReading(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

std::optional<std::string> DiskReadFile(const std::string& path) {
    // The file is opened twice, once by the check and once here; each failure gives nullopt, as
    // does a bad stream after the read.
    if (!DiskFileOpensForReading(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

bool DiskReplaceFile(const std::string& path, const std::string& bytes) {
    // An existing file with this name is truncated and overwritten.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    // The target is touched only by this rename, so a failed write leaves it unchanged.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace vardel
