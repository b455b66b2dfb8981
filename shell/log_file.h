#pragma once
// The log file: lines appended to a file that is opened without blocking (a FIFO nobody reads is
// refused at once) and written so that a wait for room is a wait the stop signals end.
#include <string>
#include <string_view>

#include "helpers/descriptor_writes.h"
#include "helpers/services.h"

namespace qn {

class LogFile {
public:
    LogFile() = default;
    ~LogFile() { Close(); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    LogFile(LogFile&& other) noexcept { *this = std::move(other); }
    LogFile& operator=(LogFile&& other) noexcept;

    // Opens name for appending (created when it does not exist). Empty when it opened, otherwise
    // why not: the system's reason, or "no reader" for a FIFO that nobody reads.
    std::string Open(const std::string& name);
    bool IsOpen() const { return fd_ >= 0; }
    // Writes line and a line end in one write. 0 when it went out (or was dropped as the program
    // ends on a stop signal), otherwise the errno of the failure. A wait for room goes through
    // sleeper, which throws StopRequest on a stop signal.
    int WriteLine(std::string_view line, Sleeper& sleeper);
    void Close();

private:
    int fd_ = -1;
    WriteMode mode_ = WriteMode::Plain;
    std::string bytes_;  // the line being written, kept for its storage
};

}  // namespace qn
