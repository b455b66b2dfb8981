/*
 * Holds the same flock claim as FolderClaim under its own Result enum: Claim opens the folder
 * read-only, retries the non-blocking exclusive lock while a signal interrupts it, and keeps the
 * descriptor only on success.
 */
#include "app/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vardel {

TFolderClaim::~TFolderClaim() { Release(); }

void TFolderClaim::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

TFolderClaim::Result TFolderClaim::Claim(const std::string& folder) {
    Release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Result::kNotPossible;
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::kHeldByAnother : Result::kNotPossible;
    }
    fd_ = fd;
    return Result::kClaimed;
}

}  // namespace vardel
