// The window program put together: the Qt environment, the core, and the wiring
// of menu selections and window moves from the one to the other.
#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

#include "app/qt_environment.h"
#include "app/system_services.h"
#include "core/vardel_core.h"

namespace vardel {

// Exit status when the program ends by File > Exit, and after a fatal error.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitFatal = 1;

class VardelShell : public QObject {
    Q_OBJECT
public:
    explicit VardelShell(SystemServices& services, int msgBoxTickMs = 1000);

    // Runs the start-up; false when the program ends at once (the command program
    // is missing).
    bool Start();

    // Set once the program has to end: the exit status. EndRequested tells the
    // same to whoever runs the event loop.
    std::optional<int> EndCode() const { return endCode_; }

    QtEnvironment& Environment() { return env_; }
    VardelCore& Core() { return core_; }
    MainWindow* Window() const { return env_.Window(); }

    // What the idle window does every kLaunchWatchMs: looks at the command programs a check left
    // running, reporting one that failed and ending one past its limit. Nothing while a check runs
    // (it looks for itself, and its pauses run timers) or once the program is ending.
    void LookForEndedLaunches();
    const QTimer& LaunchWatch() const { return launchWatch_; }

signals:
    void EndRequested(int exitCode);

private:
    void OnMenuItem(int id);
    void OnWindowMoved();
    void End(int exitCode);

    QtEnvironment env_;
    VardelCore core_;
    std::optional<int> endCode_;
    // Runs LookForEndedLaunches, so that a program that failed is reported although no check runs.
    QTimer launchWatch_;
};

// How often the idle window looks at the command programs still running.
inline constexpr int kLaunchWatchMs = 250;

}  // namespace vardel
