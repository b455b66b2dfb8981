// The claim a running Vardel holds on its current folder, so that a second Vardel started in
// the same folder finds it and ends instead of resetting the console under the first one's
// check and sharing its config.ini.
#pragma once

#include <string>

namespace vardel {

// An exclusive lock on the folder itself (flock on an open descriptor of the folder): it needs
// no file in the folder and no write permission, and it goes when the process ends, however it
// ends, so a Vardel that crashed leaves nothing behind. The descriptor is closed on exec, so the
// command programs Vardel starts do not keep the claim once Vardel has ended.
class TFolderClaim {
public:
    TFolderClaim() = default;
    ~TFolderClaim();
    TFolderClaim(const TFolderClaim&) = delete;
    TFolderClaim& operator=(const TFolderClaim&) = delete;

    enum class Result { kClaimed, kHeldByAnother, kNotPossible };
    // Claims `folder`; a claim held before is given up first. kHeldByAnother when another open
    // claim (in this process or another) holds it; kNotPossible when the folder does not open or
    // its file system takes no locks.
    Result Claim(const std::string& folder);
    void Release();

private:
    int fd_ = -1;
};

}  // namespace vardel
