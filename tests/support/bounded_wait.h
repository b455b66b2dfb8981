#pragma once
// Waiting for a child process of a test for a bounded time: a program that blocks is killed, so
// its case fails instead of hanging the suite.
#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <functional>

namespace qn::test {

// Waits for child until `until`, calling meanwhile() between looks (it should wait about 10 ms).
// True when the child ended by itself, with its wait status in status; false when the time ran
// out and it was killed.
inline bool WaitBounded(pid_t child, std::chrono::steady_clock::time_point until, int& status,
                        const std::function<void()>& meanwhile) {
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        meanwhile();
    }
    return true;
}

}  // namespace qn::test
