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
#include <functional>
#include <map>

#include "app/claims.h"
#include "app/system_services.h"
#include "shell_test_support.h"

namespace vardel::testing {
namespace {

TEST(TaskKillTest, SelectsOnlyMarkedProcessesOfTheSameUserNamedExactlyQnCommand) {
    const uid_t me = 1000;
    const pid_t self = 50;
    const pid_t gone = 40;  // a Vardel that has ended: its programs passed to process 1
    const pid_t other = 41; // a Vardel that runs now, in another folder
    const std::vector<ProcessInfo> table = {
        {10, me, "QN_Command", "QN_Command", gone, 1},      // left over from an earlier run
        {11, me, "qnk.exe", "QN_Command", gone, 1},         // started through the qnk.exe link
        {12, 0, "QN_Command", "QN_Command", gone, 1},       // another user's
        {13, me, "QN_Command2", "QN_Command2", gone, 1},    // a longer name
        {14, me, "qn_command", "qn_command", gone, 1},      // other letter case
        {15, me, "bash", "bash", gone, 1},
        {16, me, "QN_Comman", "", gone, 1},                 // a shorter name
        {50, me, "QN_Command", "QN_Command", gone, 1},      // the caller itself
        {17, me, "QN_Command", "", gone, 1},                // executable unknown: the name counts
        {18, me, "QN_Command", "QN_Command", 0, 1},         // started by the user in a terminal
        {19, me, "qnk.exe", "QN_Command", 0, 1},
        {20, me, "qnk.exe", "QN_Command", other, other},    // the running Vardel's own program
        {21, me, "QN_Command", "QN_Command", self, self},   // the caller's own program
        {22, me, "QN_Command", "QN_Command", other, 2345},  // passed to a subreaper: its Vardel ended
        {23, me, "QN_Command", "QN_Command", other, 0},     // parent unknown: not its Vardel's child
    };
    EXPECT_EQ(SelectProcessesToEnd(table, kCommandProcessName, me, self), (std::vector<pid_t>{10, 11, 17, 22, 23}));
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
        << "HOME=/home/tech\0QN_STARTED_BY_VARDEL=4321\0PATH=/usr/bin\0"s;
    // The parent comes after the name, which may hold blanks and parentheses.
    std::ofstream(root / "123" / "stat") << "123 (QN (x) Command) S 4321 123 99 0 -1\n";
    std::ofstream(root / "456" / "stat") << "456 (other\n";

    auto table = ReadProcessTable(root.string());
    std::sort(table.begin(), table.end(), [](const ProcessInfo& a, const ProcessInfo& b) { return a.Pid < b.Pid; });
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Pid, 123);
    EXPECT_EQ(table[0].Comm, "QN_Command");
    EXPECT_EQ(table[0].ExeName, "QN_Command");
    EXPECT_EQ(table[0].Uid, ::getuid());
    EXPECT_EQ(table[0].MarkedBy, 4321);
    EXPECT_EQ(table[0].Parent, 4321);
    EXPECT_EQ(table[1].Pid, 456);
    EXPECT_EQ(table[1].Comm, "other");
    EXPECT_EQ(table[1].ExeName, "");
    EXPECT_EQ(table[1].MarkedBy, 0);
    EXPECT_EQ(table[1].Parent, 0);
    EXPECT_TRUE(ReadProcessTable(root.string() + "/missing").empty());
}

TEST(TaskKillTest, OnlyAMarkEntryWithAProcessIdCounts) {
    using namespace std::string_literals;
    const struct {
        std::string Environ;
        pid_t MarkedBy;
    } cases[] = {
        {"QN_STARTED_BY_VARDEL=4321\0"s, 4321},
        {"A=1\0QN_STARTED_BY_VARDEL=4321"s, 4321},  // the last entry without its NUL
        {"QN_STARTED_BY_VARDEL=0\0"s, 0},
        {"QN_STARTED_BY_VARDEL=\0"s, 0},
        {"QN_STARTED_BY_VARDEL=-5\0"s, 0},
        {"QN_STARTED_BY_VARDEL=12x\0"s, 0},
        {"XQN_STARTED_BY_VARDEL=4321\0"s, 0},
        {"NOTE=QN_STARTED_BY_VARDEL=4321\0"s, 0},
        {"qn_started_by_vardel=4321\0"s, 0},
        {""s, 0},
    };
    for (const auto& c : cases) {
        TemporaryCurrentFolder folder;
        const std::filesystem::path root = folder.Folder() + "/proc";
        std::filesystem::create_directories(root / "77");
        std::ofstream(root / "77" / "comm") << "QN_Command\n";
        std::ofstream(root / "77" / "environ", std::ios::binary) << c.Environ;
        const auto table = ReadProcessTable(root.string());
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].MarkedBy, c.MarkedBy) << c.Environ;
        // No "stat": the parent is unknown, so a marked program counts as left over.
        EXPECT_EQ(SelectProcessesToEnd(table, kCommandProcessName, ::getuid(), 1).size(), c.MarkedBy ? 1u : 0u);
    }
}

TEST(TaskKillTest, TheRealTableHoldsThisProcessAndTheCallerIsNeverSelected) {
    const auto table = ReadProcessTable("/proc");
    const auto self =
        std::find_if(table.begin(), table.end(), [](const ProcessInfo& p) { return p.Pid == ::getpid(); });
    ASSERT_NE(self, table.end());
    EXPECT_EQ(self->Uid, ::getuid());
    EXPECT_EQ(self->ExeName, "vardel_gui_tests");
    EXPECT_EQ(self->MarkedBy, qEnvironmentVariableIntValue(kLaunchMarkName));
    EXPECT_EQ(self->Parent, ::getppid());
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

    RealSystemServices services;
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
    // The mark names this process, the Vardel that started the program.
    EXPECT_EQ(written, QByteArray::number(::getpid()) + "\n" + qgetenv("PATH") + "\n");
    // The mark goes to the child only.
    EXPECT_FALSE(qEnvironmentVariableIsSet(kLaunchMarkName));
}

TEST(LauncherTest, AProgramThatCannotStartGivesTheReason) {
    EnsureApplication();
    TemporaryCurrentFolder folder;
    RealSystemServices services;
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
std::vector<EndedLaunch> WaitForEnds(RealSystemServices& services, std::size_t count) {
    std::vector<EndedLaunch> ended;
    QElapsedTimer waited;
    waited.start();
    while (ended.size() < count && waited.elapsed() < 10000) {
        for (const EndedLaunch& e : services.TakeEndedLaunches()) ended.push_back(e);
        QThread::msleep(5);
    }
    return ended;
}

// Starts a program while a claim is held, gives the claim up with `release` and expects
// `claimAgain` to succeed while the program still runs: the program keeps no copy of the claim.
// It lets go of the copy it had as its exec completes, which may be a moment after the launch
// returned; one that kept it would hold the claim until it ends.
void ExpectAStartedProgramKeepsNoClaim(const std::function<void()>& release,
                                       const std::function<ClaimResult()>& claimAgain) {
    TemporaryCurrentFolder folder;
    folder.Write(QStringLiteral("stand-in.sh"), "#!/bin/sh\nwhile [ ! -e \"$1\" ]; do sleep 0.01; done\n");
    const QString script = folder.Path(QStringLiteral("stand-in.sh"));
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    RealSystemServices services;
    std::string failure;
    ASSERT_GT(services.Launch(script.toStdString(), {folder.Folder() + "/go"}, folder.Folder(), failure), 0);
    release();
    QElapsedTimer waited;
    waited.start();
    ClaimResult result = claimAgain();
    while (result == ClaimResult::kHeldByAnother && waited.elapsed() < 5000) {
        QThread::msleep(1);
        result = claimAgain();
    }
    EXPECT_EQ(result, ClaimResult::kClaimed);
    folder.Write(QStringLiteral("go"), "");
    EXPECT_EQ(WaitForEnds(services, 1).size(), 1u);
}

// The claim on a folder: one holder at a time, free again once given up, not kept by the
// command programs the holder started (they may outlive it), and a folder that is not there
// cannot be claimed at all.
TEST(FolderClaimTest, OneHolderAtATimeAndNoneLeftInTheProgramsItStarts) {
    EnsureApplication();
    TemporaryCurrentFolder folder;
    FolderClaim first;
    FolderClaim second;
    EXPECT_EQ(first.Claim(folder.Folder()), ClaimResult::kClaimed);
    EXPECT_EQ(second.Claim(folder.Folder()), ClaimResult::kHeldByAnother);

    ExpectAStartedProgramKeepsNoClaim([&] { first.Release(); }, [&] { return second.Claim(folder.Folder()); });
    EXPECT_EQ(first.Claim(folder.Folder() + "/missing"), ClaimResult::kNotPossible);
}

// The claim on a console: one holder per address, the claim held kept when another is refused,
// given up for a new address or an empty one, and not kept by the programs the holder started.
TEST(ConsoleClaimTest, OneHolderPerConsoleAndNoneLeftInTheProgramsItStarts) {
    EnsureApplication();
    const std::string prefix = "vardel test " + std::to_string(::getpid()) + " claim test ";
    ConsoleClaim first(prefix);
    ConsoleClaim second(prefix);
    ConsoleClaim elsewhere("vardel test " + std::to_string(::getpid()) + " other prefix ");
    EXPECT_EQ(first.Claim("10.0.0.1"), ClaimResult::kClaimed);
    EXPECT_EQ(first.Claim("10.0.0.1"), ClaimResult::kClaimed);  // held already
    EXPECT_EQ(second.Claim("10.0.0.1"), ClaimResult::kHeldByAnother);
    EXPECT_EQ(elsewhere.Claim("10.0.0.1"), ClaimResult::kClaimed);
    EXPECT_EQ(second.Claim("10.0.0.2"), ClaimResult::kClaimed);
    // Refused: the claim held stays.
    EXPECT_EQ(second.Claim("10.0.0.1"), ClaimResult::kHeldByAnother);
    EXPECT_EQ(second.Held(), "10.0.0.2");
    EXPECT_EQ(first.Claim("10.0.0.2"), ClaimResult::kHeldByAnother);
    // A new address frees the old one.
    EXPECT_EQ(first.Claim("10.0.0.3"), ClaimResult::kClaimed);
    EXPECT_EQ(second.Claim("10.0.0.1"), ClaimResult::kClaimed);
    // An empty address gives the claim up.
    EXPECT_EQ(second.Claim(""), ClaimResult::kClaimed);
    EXPECT_EQ(second.Held(), "");

    ExpectAStartedProgramKeepsNoClaim([&] { first.Release(); }, [&] { return second.Claim("10.0.0.3"); });
}

TEST(LauncherTest, LearnsHowEachProgramEndedWithoutWaitingForIt) {
    EnsureApplication();
    TemporaryCurrentFolder folder;
    // A stand-in that ends with the exit code it is given, or by the signal it is given, after its
    // file appears.
    folder.Write(QStringLiteral("stand-in.sh"),
                 "#!/bin/sh\nwhile [ ! -e \"$3\" ]; do sleep 0.01; done\n"
                 "if [ \"$2\" != 0 ]; then kill -s \"$2\" $$; fi\nexit \"$1\"\n");
    const QString script = folder.Path(QStringLiteral("stand-in.sh"));
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    RealSystemServices services;
    std::string failure;
    std::map<int, std::pair<int, int>> endOf;  // launch -> the exit code and signal it was asked for
    for (const auto& [code, signal] : {std::pair{0, 0}, {1, 0}, {2, 0}, {137, 0}, {0, 9}, {0, 15}}) {
        const int launch =
            services.Launch(script.toStdString(), {std::to_string(code), signal ? std::to_string(signal) : "0",
                                                   folder.Folder() + "/go"},
                            folder.Folder(), failure);
        ASSERT_GT(launch, 0);
        endOf[launch] = {code, signal};
    }
    // They run on until told to end: nothing has ended yet, and asking does not wait (a call that
    // waited would never return, as the programs end only once "go" is written after it).
    EXPECT_TRUE(services.TakeEndedLaunches().empty());
    folder.Write(QStringLiteral("go"), "");
    const std::vector<EndedLaunch> ended = WaitForEnds(services, endOf.size());
    ASSERT_EQ(ended.size(), endOf.size());
    // An exit code of 137 is an exit code; only a program a signal ended has a signal.
    for (const EndedLaunch& e : ended) {
        EXPECT_EQ(std::pair(e.ExitCode, e.Signal), endOf[e.Launch]) << e.Launch;
    }
    // Each end is told once.
    EXPECT_TRUE(services.TakeEndedLaunches().empty());
}

}  // namespace
}  // namespace vardel::testing
