#include "shell/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace qn {

LogFile& LogFile::operator=(LogFile&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        mode_ = other.mode_;
    }
    return *this;
}

std::string LogFile::Open(const std::string& name) {
    Close();
    // Non-blocking: the open of a FIFO without a reader would otherwise wait for one, out of reach
    // of the stop signals. Kept so, so that a reader who stops reading holds no write either.
    fd_ = ::open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_ < 0) return errno == ENXIO ? "no reader" : std::strerror(errno);
    mode_ = WriteModeOf(fd_);
    return {};
}

int LogFile::WriteLine(std::string_view line, Sleeper& sleeper) {
    if (fd_ < 0) return EBADF;
    bytes_.assign(line);
    bytes_ += '\n';
    return WriteToDescriptor(fd_, mode_, bytes_, [&sleeper](int fd) { return sleeper.AwaitWritable(fd); });
}

void LogFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace qn
