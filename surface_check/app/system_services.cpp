#include "app/system_services.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vardel {

namespace {

std::string LastPathElement(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True when the NUL-separated environment block in the file at `path` holds the
// entry kLaunchMarkName=kLaunchMarkValue exactly.
bool EnvironmentCarriesLaunchMark(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::string mark = std::string(kLaunchMarkName) + "=" + kLaunchMarkValue;
  std::string entry;
  while (std::getline(file, entry, '\0')) {
    if (entry == mark) return true;
  }
  return false;
}

}  // namespace

std::vector<ProcessInfo> ReadProcessTable(const std::string& procRoot) {
  std::vector<ProcessInfo> table;
  std::error_code ec;
  std::filesystem::directory_iterator it(procRoot, ec);
  if (ec) return table;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    pid_t pid = 0;
    const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (err != std::errc() || end != name.data() + name.size() || pid <= 0) continue;

    ProcessInfo info;
    info.pid = pid;
    struct stat st {};
    if (::stat(entry.path().c_str(), &st) != 0) continue;
    info.uid = st.st_uid;
    std::ifstream comm(entry.path() / "comm");
    if (!comm || !std::getline(comm, info.comm)) continue;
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
      info.exeName = LastPathElement(exePath);
    }
    info.launchMark = EnvironmentCarriesLaunchMark(entry.path() / "environ");
    table.push_back(std::move(info));
  }
  return table;
}

std::vector<pid_t> SelectProcessesToEnd(const std::vector<ProcessInfo>& table,
                                        const std::string& name, uid_t uid, pid_t self) {
  std::vector<pid_t> pids;
  for (const ProcessInfo& info : table) {
    if (info.pid == self || info.uid != uid || !info.launchMark) continue;
    if (info.comm == name || info.exeName == name) pids.push_back(info.pid);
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

void TRealSystemServices::EndStaleCommandProcesses() { EndProcessesNamed(kCommandProcessName); }

bool TRealSystemServices::LaunchDetached(const std::string& program,
                                         const std::vector<std::string>& args,
                                         const std::string& folder) {
  QStringList arguments;
  arguments.reserve(static_cast<qsizetype>(args.size()));
  for (const std::string& arg : args) arguments.push_back(QString::fromStdString(arg));
  // An argument vector, never a shell line; no pipes: the command program's output
  // and input go nowhere, as nothing reads them.
  QProcess process;
  process.setProgram(QString::fromStdString(program));
  process.setArguments(arguments);
  process.setWorkingDirectory(QString::fromStdString(folder));
  // The mark by which a later start-up knows this process as one a Vardel started.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kLaunchMarkName), QString::fromLatin1(kLaunchMarkValue));
  process.setProcessEnvironment(environment);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}

void TRealSystemServices::OpenWebPage(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

LocalDateTime TRealSystemServices::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

void TRealSystemServices::WaitMs(int ms) {
  if (ms <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vardel
