// The operating-system services of the window program: which processes the
// start-up task-kill would end (worked out on tables, nothing is ever signalled),
// the process table as read from a proc folder, and the launcher handing its
// argument vector and the launch mark to a stand-in program, without a shell.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/system_services.h"
#include "shell_test_support.h"

namespace vardel::testing {
namespace {

TEST(TaskKillTest, SelectsOnlyMarkedProcessesOfTheSameUserNamedExactlyQnCommand) {
    const uid_t me = 1000;
    const pid_t self = 50;
    const std::vector<ProcessInfo> table = {
        {10, me, "QN_Command", "QN_Command", true},    // started by a Vardel
        {11, me, "qnk.exe", "QN_Command", true},       // started through the qnk.exe link
        {12, 0, "QN_Command", "QN_Command", true},     // another user's
        {13, me, "QN_Command2", "QN_Command2", true},  // a longer name
        {14, me, "qn_command", "qn_command", true},    // other letter case
        {15, me, "bash", "bash", true},
        {16, me, "QN_Comman", "", true},              // a shorter name
        {50, me, "QN_Command", "QN_Command", true},   // the caller itself
        {17, me, "QN_Command", "", true},             // executable unknown: the name counts
        {18, me, "QN_Command", "QN_Command", false},  // started by the user in a terminal
        {19, me, "qnk.exe", "QN_Command", false},
    };
    EXPECT_EQ(SelectProcessesToEnd(table, kCommandProcessName, me, self), (std::vector<pid_t>{10, 11, 17}));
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
    // The environment block: entries each ended by a NUL; 456 has none to read.
    using namespace std::string_literals;
    std::ofstream(root / "123" / "environ", std::ios::binary)
        << "HOME=/home/tech\0QN_STARTED_BY_VARDEL=1\0PATH=/usr/bin\0"s;

    auto table = ReadProcessTable(root.string());
    std::sort(table.begin(), table.end(), [](const ProcessInfo& a, const ProcessInfo& b) { return a.Pid < b.Pid; });
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Pid, 123);
    EXPECT_EQ(table[0].Comm, "QN_Command");
    EXPECT_EQ(table[0].ExeName, "QN_Command");
    EXPECT_EQ(table[0].Uid, ::getuid());
    EXPECT_TRUE(table[0].LaunchMark);
    EXPECT_EQ(table[1].Pid, 456);
    EXPECT_EQ(table[1].Comm, "other");
    EXPECT_EQ(table[1].ExeName, "");
    EXPECT_FALSE(table[1].LaunchMark);
    EXPECT_TRUE(ReadProcessTable(root.string() + "/missing").empty());
}

TEST(TaskKillTest, OnlyTheExactMarkEntryCounts) {
    using namespace std::string_literals;
    const struct {
        std::string Environ;
        bool Marked;
    } cases[] = {
        {"QN_STARTED_BY_VARDEL=1\0"s, true},
        {"A=1\0QN_STARTED_BY_VARDEL=1"s, true},  // the last entry without its NUL
        {"QN_STARTED_BY_VARDEL=0\0"s, false},
        {"QN_STARTED_BY_VARDEL=\0"s, false},
        {"XQN_STARTED_BY_VARDEL=1\0"s, false},
        {"QN_STARTED_BY_VARDEL=10\0"s, false},
        {"NOTE=QN_STARTED_BY_VARDEL=1\0"s, false},
        {"qn_started_by_vardel=1\0"s, false},
        {""s, false},
    };
    for (const auto& c : cases) {
        TemporaryCurrentFolder folder;
        const std::filesystem::path root = folder.Folder() + "/proc";
        std::filesystem::create_directories(root / "77");
        std::ofstream(root / "77" / "comm") << "QN_Command\n";
        std::ofstream(root / "77" / "environ", std::ios::binary) << c.Environ;
        const auto table = ReadProcessTable(root.string());
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].LaunchMark, c.Marked) << c.Environ;
        EXPECT_EQ(SelectProcessesToEnd(table, kCommandProcessName, ::getuid(), 1).size(), c.Marked ? 1u : 0u);
    }
}

TEST(TaskKillTest, TheRealTableHoldsThisProcessAndTheCallerIsNeverSelected) {
    const auto table = ReadProcessTable("/proc");
    const auto self =
        std::find_if(table.begin(), table.end(), [](const ProcessInfo& p) { return p.Pid == ::getpid(); });
    ASSERT_NE(self, table.end());
    EXPECT_EQ(self->Uid, ::getuid());
    EXPECT_EQ(self->ExeName, "vardel_gui_tests");
    EXPECT_EQ(self->LaunchMark, qEnvironmentVariable(kLaunchMarkName) == QString::fromLatin1(kLaunchMarkValue));
    // Other copies of this test binary may run at the same time; this one is never picked.
    const auto picked = SelectProcessesToEnd(table, self->ExeName, ::getuid(), ::getpid());
    EXPECT_EQ(std::count(picked.begin(), picked.end(), ::getpid()), 0);
}

// Launches a stand-in script through the real launcher with `args` after the
// path of the file it writes, and returns what it wrote (waiting, bounded, for the
// detached process to finish its file).
QByteArray RunStandIn(TemporaryCurrentFolder& folder, const char* scriptBody, const std::vector<std::string>& args) {
    const QString script = folder.Path(QStringLiteral("stand-in.sh"));
    folder.Write(QStringLiteral("stand-in.sh"), scriptBody);
    EXPECT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    std::vector<std::string> launchArgs = {folder.Folder() + "/out.txt"};
    launchArgs.insert(launchArgs.end(), args.begin(), args.end());

    TRealSystemServices services;
    std::string failure;
    EXPECT_GT(services.Launch(script.toStdString(), launchArgs, folder.Folder(), failure), 0);
    QElapsedTimer waited;
    waited.start();
    while (!folder.Exists(QStringLiteral("out.txt")) && waited.elapsed() < 10000) {
        QThread::msleep(10);
    }
    return folder.Read(QStringLiteral("out.txt"));
}

TEST(LauncherTest, PassesTheArgumentVectorUnchangedWithoutAShell) {
    EnsureApplication();
    TemporaryCurrentFolder folder;
    const std::vector<std::string> args = {"-c",
                                           "-i",
                                           "1.2.3.4; touch injected-a",
                                           "-p",
                                           "10023",
                                           "-o",
                                           "\"/ch/01/mix/on ,i 0\" $(touch injected-b) `touch injected-c`",
                                           "-e",
                                           "-n",
                                           ""};
    // A stand-in for the command program: writes its folder and arguments, one a line.
    const QByteArray written = RunStandIn(folder,
                                          "#!/bin/sh\n"
                                          "out=\"$1\"; shift\n"
                                          "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.part\"\n"
                                          "mv \"$out.part\" \"$out\"\n",
                                          args);
    QByteArray expected = QByteArray::fromStdString(folder.Folder()) + "\n";
    for (const std::string& arg : args) expected += QByteArray::fromStdString(arg) + "\n";
    EXPECT_EQ(written, expected);
    for (const char* name : {"injected-a", "injected-b", "injected-c"}) {
        EXPECT_FALSE(folder.Exists(QString::fromLatin1(name))) << name;
    }
}

TEST(LauncherTest, EveryLaunchCarriesTheMarkAndTheRestOfTheEnvironment) {
    EnsureApplication();
    TemporaryCurrentFolder folder;
    // A stand-in that writes the mark and a variable of this process's environment.
    const QByteArray written =
        RunStandIn(folder,
                   "#!/bin/sh\n"
                   "{ printf '%s\\n' \"${QN_STARTED_BY_VARDEL-unset}\" \"${PATH-unset}\"; } > \"$1.part\"\n"
                   "mv \"$1.part\" \"$1\"\n",
                   {});
    EXPECT_EQ(written, QByteArray(kLaunchMarkValue) + "\n" + qgetenv("PATH") + "\n");
    // The mark goes to the child only.
    EXPECT_FALSE(qEnvironmentVariableIsSet(kLaunchMarkName));
}

TEST(LauncherTest, AProgramThatCannotStartGivesTheReason) {
    EnsureApplication();
    TemporaryCurrentFolder folder;
    TRealSystemServices services;
    std::string failure;
    EXPECT_EQ(services.Launch(folder.Folder() + "/missing.exe", {"-c"}, folder.Folder(), failure), 0);
    EXPECT_EQ(failure, "No such file or directory");
    // A file that is there but may not be run.
    folder.Write(QStringLiteral("qnk.exe"), "#!/bin/sh\nexit 0\n");
    failure.clear();
    EXPECT_EQ(services.Launch(folder.Folder() + "/qnk.exe", {"-c"}, folder.Folder(), failure), 0);
    EXPECT_EQ(failure, "Permission denied");
}

// Waits (bounded) until the launcher has seen `count` programs end.
std::vector<EndedLaunch> WaitForEnds(TRealSystemServices& services, std::size_t count) {
    std::vector<EndedLaunch> ended;
    QElapsedTimer waited;
    waited.start();
    while (ended.size() < count && waited.elapsed() < 10000) {
        for (const EndedLaunch& e : services.TakeEndedLaunches()) ended.push_back(e);
        QThread::msleep(5);
    }
    return ended;
}

TEST(LauncherTest, LearnsHowEachProgramEndedWithoutWaitingForIt) {
    EnsureApplication();
    TemporaryCurrentFolder folder;
    // A stand-in that ends with the exit code it is given, after its file appears.
    folder.Write(QStringLiteral("stand-in.sh"), "#!/bin/sh\nwhile [ ! -e \"$2\" ]; do sleep 0.01; done\nexit \"$1\"\n");
    const QString script = folder.Path(QStringLiteral("stand-in.sh"));
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    TRealSystemServices services;
    std::string failure;
    std::map<int, int> codeOf;  // launch -> exit code it was asked for
    for (int code : {0, 1, 2}) {
        const int launch = services.Launch(script.toStdString(), {std::to_string(code), folder.Folder() + "/go"},
                                           folder.Folder(), failure);
        ASSERT_GT(launch, 0);
        codeOf[launch] = code;
    }
    // They run on until told to end: nothing has ended yet, and asking does not wait (a call that
    // waited would never return, as the programs end only once "go" is written after it).
    EXPECT_TRUE(services.TakeEndedLaunches().empty());
    folder.Write(QStringLiteral("go"), "");
    const std::vector<EndedLaunch> ended = WaitForEnds(services, 3);
    ASSERT_EQ(ended.size(), 3u);
    for (const EndedLaunch& e : ended) EXPECT_EQ(e.ExitCode, codeOf[e.Launch]) << e.Launch;
    // Each end is told once.
    EXPECT_TRUE(services.TakeEndedLaunches().empty());
}

}  // namespace
}  // namespace vardel::testing
