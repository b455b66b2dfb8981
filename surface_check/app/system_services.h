// What the window shell needs from the operating system beyond the window itself:
// starting and ending processes, opening web pages, the local clock and the wait of
// a pause. The shell takes them through this interface so that tests can put in a
// recording fake that never starts or ends a process and never really waits.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "app/claims.h"
#include "core/environment.h"

namespace vardel {

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Ends the stale command processes that a Vardel of the same user started and that
    // Vardel has ended (see EndProcessesNamed).
    virtual void EndStaleCommandProcesses() = 0;
    // Starts `program` with the argument vector `args` in `folder`, not waited for,
    // its environment carrying the launch mark, input and output on the null device.
    // Returns a launch number (> 0), or 0 with the reason in `failure` when the
    // process could not be created.
    virtual int Launch(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                       std::string& failure) = 0;
    // The launches that have ended since the last call, with their exit codes or the
    // signals that ended them; never waits. A program still running when Vardel ends
    // runs on.
    virtual std::vector<EndedLaunch> TakeEndedLaunches() = 0;
    // Ends the program of `launch` with SIGKILL by its own process id, while it has not been
    // seen to end (its id cannot have passed to another process then); anything else is left alone.
    virtual void EndLaunch(int launch) = 0;
    virtual void OpenWebPage(const std::string& address) = 0;
    // The prefix of the names under which the program claims its console (ConsoleClaim).
    virtual std::string ConsoleClaimPrefix() const = 0;
    virtual LocalDateTime Now() = 0;
    // Waits `ms` milliseconds of real time. The real wait keeps the window painted
    // (timers and paint events run) but handles no input; a fake returns at once.
    virtual void WaitMs(int ms) = 0;
    // Milliseconds on a steady clock (a fake moves it with its waits).
    virtual long long ElapsedMs() = 0;
};

// The real services of a running program.
class RealSystemServices : public SystemServices {
public:
    void EndStaleCommandProcesses() override;
    int Launch(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
               std::string& failure) override;
    std::vector<EndedLaunch> TakeEndedLaunches() override;
    void EndLaunch(int launch) override;
    void OpenWebPage(const std::string& address) override;
    std::string ConsoleClaimPrefix() const override { return kConsoleClaimPrefix; }
    LocalDateTime Now() override;
    void WaitMs(int ms) override;
    long long ElapsedMs() override;

private:
    struct Child {
        pid_t Pid;
        int Launch;
    };
    std::vector<Child> children_;
    int lastLaunch_ = 0;
};

// The name of the command program's processes that the start-up ends.
inline constexpr const char* kCommandProcessName = "QN_Command";

// The environment variable every launch gives the started process, its value the
// process id of the Vardel that started it, so that the start-up ends only processes
// a Vardel started, never one the user runs in a terminal, and of those only the
// ones whose Vardel has ended.
inline constexpr const char* kLaunchMarkName = "QN_STARTED_BY_VARDEL";

// The mark's value for a launch by the process `vardel`.
std::string LaunchMarkValue(pid_t vardel);

// One entry of the process table as far as the task-kill needs it.
struct ProcessInfo {
    pid_t Pid = 0;
    uid_t Uid = 0;
    std::string Comm;     // the process name ("comm")
    std::string ExeName;  // last path element of the running executable; empty when unknown
    pid_t MarkedBy = 0;   // the Vardel its launch mark names; 0 when it carries none
    pid_t Parent = 0;     // its parent process; 0 when unknown
};

// Reads the process table from a proc file system (normally "/proc"). The launch
// mark is read from each process's "environ", which only the owner (and root) may
// read; an unreadable environment counts as unmarked.
std::vector<ProcessInfo> ReadProcessTable(const std::string& procRoot);

// The processes to end: named exactly `name` (by process name or by the name of
// the running executable), owned by `uid`, carrying the launch mark of a Vardel that
// is not its parent any more (that Vardel has ended: its programs passed to another
// parent), never the process `self`. A program whose Vardel still runs has that
// Vardel as its parent, whichever folder or console that one works with.
std::vector<pid_t> SelectProcessesToEnd(const std::vector<ProcessInfo>& table, const std::string& name, uid_t uid,
                                        pid_t self);

// Ends with SIGKILL every process of the same user named exactly `name` that
// carries the launch mark of a Vardel that has ended; no shell is involved. Returns
// the number of processes signalled.
int EndProcessesNamed(const std::string& name);

}  // namespace vardel
