// What a running Vardel claims so that a second Vardel finds it: its current folder (a second
// one there would share its config.ini and its command programs) and the console it talks to (a
// second one would reset that console under the first one's check). Each claim goes when the
// process ends, however it ends, so a Vardel that crashed leaves nothing behind, and each is
// closed on exec, so the command programs Vardel starts, which may outlive it, do not keep it.
#pragma once

#include <string>
#include <utility>

namespace vardel {

enum class ClaimResult {
    kClaimed,
    kHeldByAnother,  // another open claim (in this process or another) holds it
    kNotPossible,    // the claim cannot be made here at all
};

// An exclusive lock on the folder itself (flock on an open descriptor of the folder): it needs
// no file in the folder and no write permission.
class FolderClaim {
public:
    FolderClaim() = default;
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    // Claims `folder`; a claim held before is given up first. kNotPossible when the folder does
    // not open or its file system takes no locks.
    ClaimResult Claim(const std::string& folder);
    void Release();

private:
    int fd_ = -1;
};

// A Unix socket bound to a name in the abstract namespace, made of `prefix` and the console's
// address: one holder per name on the machine, whichever user runs it, and no file anywhere.
class ConsoleClaim {
public:
    explicit ConsoleClaim(std::string prefix) : prefix_(std::move(prefix)) {}
    ~ConsoleClaim();
    ConsoleClaim(const ConsoleClaim&) = delete;
    ConsoleClaim& operator=(const ConsoleClaim&) = delete;

    // Claims the console at `address`, giving up the one held before once the new one is held;
    // when another holder has it, the claim held stays. An empty address names no console: the
    // claim held is given up and kClaimed returned. kNotPossible when no socket can be made.
    ClaimResult Claim(const std::string& address);
    void Release();
    const std::string& Held() const { return held_; }

private:
    std::string prefix_;
    std::string held_;
    int fd_ = -1;
};

// The prefix of the console claims of the running program.
inline constexpr const char* kConsoleClaimPrefix = "vardel console ";

}  // namespace vardel
