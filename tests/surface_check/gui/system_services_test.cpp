// The operating-system services of the window program: which processes the
// start-up task-kill would end (worked out on tables, nothing is ever signalled),
// the process table as read from a proc folder, and the launcher handing its
// argument vector to a stand-in program unchanged, without a shell.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/system_services.h"
#include "shell_test_support.h"

namespace vardel::testing {
namespace {

TEST(TaskKillTest, SelectsOnlyProcessesOfTheSameUserNamedExactlyQnCommand) {
  const uid_t me = 1000;
  const pid_t self = 50;
  const std::vector<ProcessInfo> table = {
      {10, me, "QN_Command", "QN_Command"},     // the command program
      {11, me, "qnk.exe", "QN_Command"},        // started through the qnk.exe link
      {12, 0, "QN_Command", "QN_Command"},      // another user's
      {13, me, "QN_Command2", "QN_Command2"},   // a longer name
      {14, me, "qn_command", "qn_command"},     // other letter case
      {15, me, "bash", "bash"},
      {16, me, "QN_Comman", ""},                // a shorter name
      {50, me, "QN_Command", "QN_Command"},     // the caller itself
      {17, me, "QN_Command", ""},               // executable unknown: the name counts
  };
  EXPECT_EQ(SelectProcessesToEnd(table, kCommandProcessName, me, self),
            (std::vector<pid_t>{10, 11, 17}));
  EXPECT_TRUE(SelectProcessesToEnd({}, kCommandProcessName, me, self).empty());
}

TEST(TaskKillTest, ReadsTheProcessTableFromAProcFolder) {
  TemporaryCurrentFolder folder;
  const std::filesystem::path root = folder.Folder() + "/proc";
  std::filesystem::create_directories(root / "123");
  std::filesystem::create_directories(root / "456");
  std::filesystem::create_directories(root / "self-not-a-pid");
  std::filesystem::create_directories(root / "12x");
  std::ofstream(root / "123" / "comm") << "QN_Command\n";
  std::ofstream(root / "456" / "comm") << "other\n";
  std::filesystem::create_symlink("/usr/local/bin/QN_Command (deleted)", root / "123" / "exe");

  auto table = ReadProcessTable(root.string());
  std::sort(table.begin(), table.end(),
            [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid < b.pid; });
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].pid, 123);
  EXPECT_EQ(table[0].comm, "QN_Command");
  EXPECT_EQ(table[0].exeName, "QN_Command");
  EXPECT_EQ(table[0].uid, ::getuid());
  EXPECT_EQ(table[1].pid, 456);
  EXPECT_EQ(table[1].comm, "other");
  EXPECT_EQ(table[1].exeName, "");
  EXPECT_TRUE(ReadProcessTable(root.string() + "/missing").empty());
}

TEST(TaskKillTest, TheRealTableHoldsThisProcessAndTheCallerIsNeverSelected) {
  const auto table = ReadProcessTable("/proc");
  const auto self = std::find_if(table.begin(), table.end(),
                                 [](const ProcessInfo& p) { return p.pid == ::getpid(); });
  ASSERT_NE(self, table.end());
  EXPECT_EQ(self->uid, ::getuid());
  EXPECT_EQ(self->exeName, "vardel_gui_tests");
  // Other copies of this test binary may run at the same time; this one is never picked.
  const auto picked = SelectProcessesToEnd(table, self->exeName, ::getuid(), ::getpid());
  EXPECT_EQ(std::count(picked.begin(), picked.end(), ::getpid()), 0);
}

TEST(LauncherTest, PassesTheArgumentVectorUnchangedWithoutAShell) {
  EnsureApplication();
  TemporaryCurrentFolder folder;
  // A stand-in for the command program: writes its folder and arguments, one a line.
  const QString script = folder.Path(QStringLiteral("stand-in.sh"));
  folder.Write(QStringLiteral("stand-in.sh"),
               "#!/bin/sh\n"
               "out=\"$1\"; shift\n"
               "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.part\"\n"
               "mv \"$out.part\" \"$out\"\n");
  ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const std::string out = folder.Folder() + "/args.txt";
  const std::vector<std::string> args = {
      out, "-c", "-i", "1.2.3.4; touch injected-a", "-p", "10023", "-o",
      "\"/ch/01/mix/on ,i 0\" $(touch injected-b) `touch injected-c`", "-e", "-n", ""};

  TRealSystemServices services;
  ASSERT_TRUE(services.LaunchDetached(script.toStdString(), args, folder.Folder()));

  // The stand-in runs on its own; wait for its file (bounded).
  QElapsedTimer waited;
  waited.start();
  while (!folder.Exists(QStringLiteral("args.txt")) && waited.elapsed() < 10000) {
    QThread::msleep(10);
  }
  const QByteArray written = folder.Read(QStringLiteral("args.txt"));
  QByteArray expected = QByteArray::fromStdString(folder.Folder()) + "\n";
  for (std::size_t i = 1; i < args.size(); ++i) expected += QByteArray::fromStdString(args[i]) + "\n";
  EXPECT_EQ(written, expected);
  for (const char* name : {"injected-a", "injected-b", "injected-c"}) {
    EXPECT_FALSE(folder.Exists(QString::fromLatin1(name))) << name;
  }
}

TEST(LauncherTest, AProgramThatCannotStartReportsFalse) {
  EnsureApplication();
  TemporaryCurrentFolder folder;
  TRealSystemServices services;
  EXPECT_FALSE(services.LaunchDetached(folder.Folder() + "/missing.exe", {"-c"}, folder.Folder()));
}

}  // namespace
}  // namespace vardel::testing
