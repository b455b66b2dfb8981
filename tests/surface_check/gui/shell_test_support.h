// Helpers for the tests of the real window: one QApplication for the test binary,
// a recording fake of the system services (no process is ever started or ended,
// no pause really waits), and a temporary current folder.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/system_services.h"

namespace vardel::testing {

// Creates the application object on first use (the offscreen platform is chosen
// when QT_QPA_PLATFORM is not set). Deliberately never destroyed: it lives as long
// as the test binary.
inline QApplication* EnsureApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vardel_gui_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

struct LaunchRecord {
    std::string Program;
    std::vector<std::string> Args;
    std::string Folder;
};

class FakeSystemServices : public SystemServices {
public:
    void EndStaleCommandProcesses() override { ++KillCalls; }
    int Launch(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
               std::string& failure) override {
        Launches.push_back({program, args, folder});
        if (!LaunchFailure.empty()) {
            failure = LaunchFailure;
            return 0;
        }
        // Every program "ends" at once with ExitCode, reported at the next look, unless the
        // programs hang: those end only when Vardel ends them.
        if (!Hang) Ended.push_back({static_cast<int>(Launches.size()), ExitCode, Signal});
        return static_cast<int>(Launches.size());
    }
    std::vector<EndedLaunch> TakeEndedLaunches() override {
        ++EndLooks;
        return std::exchange(Ended, {});
    }
    // Nothing is signalled: the launch is recorded, and reported ended as by SIGKILL.
    void EndLaunch(int launch) override {
        EndedByVardel.push_back(launch);
        Ended.push_back({launch, 0, 9});
    }
    void OpenWebPage(const std::string& address) override { Pages.push_back(address); }
    // Claims under names of this test process alone: two shells of one test find each other,
    // tests running side by side in other processes do not.
    std::string ConsoleClaimPrefix() const override {
        return "vardel test " + std::to_string(::getpid()) + " console ";
    }
    LocalDateTime Now() override { return Clock; }
    void WaitMs(int ms) override {
        Waits.push_back(ms);
        ElapsedClockMs += ms;
        if (OnWait) OnWait(ms);
    }
    long long ElapsedMs() override { return ElapsedClockMs; }

    // The command texts of the launches (the element after "-o").
    std::vector<std::string> Commands() const {
        std::vector<std::string> out;
        for (const LaunchRecord& launch : Launches) {
            for (std::size_t i = 0; i + 1 < launch.Args.size(); ++i) {
                if (launch.Args[i] == "-o") out.push_back(launch.Args[i + 1]);
            }
        }
        return out;
    }

    int KillCalls = 0;
    std::string LaunchFailure;       // when set, no launch starts and this is the reason
    int ExitCode = 0;                // what every launched program ends with
    int Signal = 0;                  // the signal that ends every launched program (0: none)
    bool Hang = false;               // launched programs never end by themselves
    std::vector<int> EndedByVardel;  // launches Vardel ended
    long long ElapsedClockMs = 0;    // the steady clock, moved by the waits
    std::vector<EndedLaunch> Ended;
    int EndLooks = 0;
    std::vector<LaunchRecord> Launches;
    std::vector<std::string> Pages;
    std::vector<int> Waits;
    LocalDateTime Clock{2026, 12, 15, 14, 5, 0};
    std::function<void(int)> OnWait;
};

// Makes a fresh temporary folder the current folder for one test and goes back
// to the old current folder afterwards.
class TemporaryCurrentFolder {
public:
    TemporaryCurrentFolder() : old_(QDir::currentPath()) {
        EXPECT_TRUE(dir_.isValid());
        EXPECT_TRUE(QDir::setCurrent(dir_.path()));
    }
    ~TemporaryCurrentFolder() { QDir::setCurrent(old_); }
    TemporaryCurrentFolder(const TemporaryCurrentFolder&) = delete;
    TemporaryCurrentFolder& operator=(const TemporaryCurrentFolder&) = delete;

    QString Path(const QString& name) const { return dir_.filePath(name); }
    std::string Folder() const { return QDir(dir_.path()).absolutePath().toStdString(); }

    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }
    bool Exists(const QString& name) const { return QFile::exists(Path(name)); }

private:
    QString old_;
    QTemporaryDir dir_;
};

}  // namespace vardel::testing
