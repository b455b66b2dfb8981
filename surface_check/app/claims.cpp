/*
 * Implements the two claims: FolderClaim holds an exclusive non-blocking flock on an open
 * descriptor of the folder, and ConsoleClaim holds a Unix stream socket bound to the prefix plus
 * the address in the abstract namespace. Each keeps its descriptor in fd_ (-1 for none) until
 * Release or the destructor closes it. A failure maps to kHeldByAnother only on the errno that
 * means another holder (EWOULDBLOCK, EADDRINUSE).
 */
#include "app/claims.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace vardel {

FolderClaim::~FolderClaim() { Release(); }

void FolderClaim::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

ClaimResult FolderClaim::Claim(const std::string& folder) {
    // Released first, so this object's own earlier lock on the same folder cannot make it report
    // kHeldByAnother.
    Release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ClaimResult::kNotPossible;
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? ClaimResult::kHeldByAnother : ClaimResult::kNotPossible;
    }
    fd_ = fd;
    return ClaimResult::kClaimed;
}

ConsoleClaim::~ConsoleClaim() { Release(); }

void ConsoleClaim::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    held_.clear();
}

ClaimResult ConsoleClaim::Claim(const std::string& address) {
    if (address.empty()) {
        Release();
        return ClaimResult::kClaimed;
    }
    if (fd_ >= 0 && held_ == address) return ClaimResult::kClaimed;
    const std::string name = prefix_ + address;
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    // The abstract namespace: a leading NUL, then the name (no terminator).
    if (name.size() + 1 > sizeof(at.sun_path)) return ClaimResult::kNotPossible;
    std::memcpy(at.sun_path + 1, name.data(), name.size());
    // The length counts only the leading NUL and the name's bytes; a terminator would become part
    // of the abstract name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return ClaimResult::kNotPossible;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&at), length) != 0) {
        const bool held = errno == EADDRINUSE;
        ::close(fd);
        return held ? ClaimResult::kHeldByAnother : ClaimResult::kNotPossible;
    }
    Release();
    fd_ = fd;
    held_ = address;
    return ClaimResult::kClaimed;
}

}  // namespace vardel
