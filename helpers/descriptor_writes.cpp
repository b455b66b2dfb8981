#include "helpers/descriptor_writes.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace qn {

WriteMode WriteModeOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return WriteMode::Plain;  // the write itself says what is wrong
    if (S_ISREG(info.st_mode) || S_ISBLK(info.st_mode)) return WriteMode::Plain;
    if (S_ISSOCK(info.st_mode)) return WriteMode::Socket;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1 && (flags & O_NONBLOCK) != 0) return WriteMode::NonBlocking;
    return WriteMode::PollFirst;
}

int WriteToDescriptor(int fd, WriteMode mode, std::string_view bytes, const AwaitWritableFn& awaitWritable) {
    while (!bytes.empty()) {
        size_t size = bytes.size();
        if (mode == WriteMode::PollFirst) {
            if (!awaitWritable(fd)) return 0;
            // Room for one pipe buffer is what a ready pipe promises: no more goes at once.
            if (size > PIPE_BUF) size = PIPE_BUF;
        }
        const ssize_t n = mode == WriteMode::Socket ? ::send(fd, bytes.data(), size, MSG_DONTWAIT | MSG_NOSIGNAL)
                                                    : ::write(fd, bytes.data(), size);
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!awaitWritable(fd)) return 0;
        } else if (n < 0 && errno == ENOTSOCK && mode == WriteMode::Socket) {
            mode = WriteMode::PollFirst;
        } else {
            return n < 0 ? errno : EIO;
        }
    }
    return 0;
}

bool ReopenNonBlocking(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !(S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1) return false;
    if ((flags & O_NONBLOCK) != 0) return true;
    const int access = flags & O_ACCMODE;
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    // A pipe whose reader is gone cannot be opened again for writing: it stays as it is, and its
    // first write says why.
    const int opened = ::open(name.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) return false;
    // The same thing must have opened (not, say, another terminal).
    struct stat again {};
    const bool same = ::fstat(opened, &again) == 0 && again.st_dev == info.st_dev && again.st_ino == info.st_ino &&
                      again.st_rdev == info.st_rdev;
    const bool placed = same && ::dup2(opened, fd) == fd;
    ::close(opened);
    return placed;
}

}  // namespace qn
