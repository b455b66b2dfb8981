#include "app/system_services.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace vardel {

namespace {

std::string LastPathElement(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A process id written as decimal digits only; 0 for anything else.
pid_t ParsePid(std::string_view text) {
    pid_t pid = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), pid);
    return err == std::errc() && end == text.data() + text.size() && pid > 0 ? pid : 0;
}

// The Vardel named by the launch mark in the NUL-separated environment block in the file at
// `path`: the entry kLaunchMarkName=<process id>; 0 when there is no such entry.
pid_t LaunchMarkIn(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return 0;
    const std::string key = std::string(kLaunchMarkName) + "=";
    std::string entry;
    while (std::getline(file, entry, '\0')) {
        if (entry.rfind(key, 0) == 0) return ParsePid(std::string_view(entry).substr(key.size()));
    }
    return 0;
}

// The parent process id from a "stat" file: "pid (comm) state ppid ...", where comm may hold
// blanks and parentheses, so the fields are counted from the last ')'.
pid_t ParentIn(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) return 0;
    const auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 1));
    std::string state;
    std::string parent;
    if (!(fields >> state >> parent)) return 0;
    return ParsePid(parent);
}

}  // namespace

std::vector<ProcessInfo> ReadProcessTable(const std::string& procRoot) {
    std::vector<ProcessInfo> table;
    std::error_code ec;
    std::filesystem::directory_iterator it(procRoot, ec);
    if (ec) return table;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        const pid_t pid = ParsePid(name);
        if (pid == 0) continue;

        ProcessInfo info;
        info.Pid = pid;
        struct stat st {};
        if (::stat(entry.path().c_str(), &st) != 0) continue;
        info.Uid = st.st_uid;
        std::ifstream comm(entry.path() / "comm");
        if (!comm || !std::getline(comm, info.Comm)) continue;
        std::error_code linkError;
        const auto exe = std::filesystem::read_symlink(entry.path() / "exe", linkError);
        if (!linkError) {
            std::string exePath = exe.string();
            // A replaced executable reads "<path> (deleted)".
            constexpr std::string_view kDeleted = " (deleted)";
            if (exePath.size() > kDeleted.size() &&
                exePath.compare(exePath.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0) {
                exePath.resize(exePath.size() - kDeleted.size());
            }
            info.ExeName = LastPathElement(exePath);
        }
        info.MarkedBy = LaunchMarkIn(entry.path() / "environ");
        info.Parent = ParentIn(entry.path() / "stat");
        table.push_back(std::move(info));
    }
    return table;
}

std::vector<pid_t> SelectProcessesToEnd(const std::vector<ProcessInfo>& table, const std::string& name, uid_t uid,
                                        pid_t self) {
    std::vector<pid_t> pids;
    for (const ProcessInfo& info : table) {
        if (info.Pid == self || info.Uid != uid || info.MarkedBy == 0) continue;
        // Its Vardel still runs: it is that one's program, not a stale one.
        if (info.Parent == info.MarkedBy) continue;
        if (info.Comm == name || info.ExeName == name) pids.push_back(info.Pid);
    }
    return pids;
}

int EndProcessesNamed(const std::string& name) {
    const auto pids = SelectProcessesToEnd(ReadProcessTable("/proc"), name, ::getuid(), ::getpid());
    int signalled = 0;
    for (pid_t pid : pids) {
        if (::kill(pid, SIGKILL) == 0) ++signalled;
    }
    return signalled;
}

std::string LaunchMarkValue(pid_t vardel) { return std::to_string(vardel); }

void RealSystemServices::EndStaleCommandProcesses() { EndProcessesNamed(kCommandProcessName); }

int RealSystemServices::Launch(const std::string& program, const std::vector<std::string>& args,
                                const std::string& folder, std::string& failure) {
    // An argument vector, never a shell line.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Vardel's environment plus the mark by which a later start-up knows this process as one
    // this Vardel started.
    const std::string mark = std::string(kLaunchMarkName) + "=" + LaunchMarkValue(::getpid());
    const std::string markKey = std::string(kLaunchMarkName) + "=";
    std::vector<char*> envp;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if (std::string_view(*entry).substr(0, markKey.size()) != markKey) envp.push_back(*entry);
    }
    envp.push_back(const_cast<char*>(mark.c_str()));
    envp.push_back(nullptr);

    // No pipes: the command program's input and output go to the null device, as nothing reads
    // them; it runs in Vardel's current folder with the default signal actions and no signal
    // blocked.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        failure = std::strerror(error);
        return 0;
    }
    const int launch = ++lastLaunch_;
    children_.push_back({pid, launch});
    return launch;
}

std::vector<EndedLaunch> RealSystemServices::TakeEndedLaunches() {
    std::vector<EndedLaunch> ended;
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        const pid_t done = ::waitpid(it->Pid, &status, WNOHANG);
        if (done == 0 || (done < 0 && errno == EINTR)) {
            ++it;
            continue;
        }
        if (done == it->Pid) {
            if (WIFSIGNALED(status)) {
                ended.push_back({it->Launch, 0, WTERMSIG(status)});
            } else {
                ended.push_back({it->Launch, WEXITSTATUS(status), 0});
            }
        }
        // Anything else (the child is gone without a status for us) counts as nothing to report.
        it = children_.erase(it);
    }
    return ended;
}

void RealSystemServices::EndLaunch(int launch) {
    // A child not yet waited for keeps its process id, also once it has exited, so the signal
    // reaches no other process.
    for (const Child& child : children_) {
        if (child.Launch == launch) ::kill(child.Pid, SIGKILL);
    }
}

void RealSystemServices::OpenWebPage(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

LocalDateTime RealSystemServices::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

long long RealSystemServices::ElapsedMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RealSystemServices::WaitMs(int ms) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vardel
