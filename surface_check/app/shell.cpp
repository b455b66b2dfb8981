#include "app/shell.h"

namespace vardel {

namespace {
constexpr int kExitItem = 71;
}

TVardelShell::TVardelShell(TSystemServices& services, int msgBoxTickMs) : env_(services, msgBoxTickMs), core_(env_) {
    connect(&env_, &TQtEnvironment::MenuItemChosen, this, &TVardelShell::OnMenuItem);
    connect(&env_, &TQtEnvironment::WindowMoved, this, &TVardelShell::OnWindowMoved);
    connect(&launchWatch_, &QTimer::timeout, this, &TVardelShell::LookForEndedLaunches);
    launchWatch_.start(kLaunchWatchMs);
}

void TVardelShell::LookForEndedLaunches() {
    // A running check looks for itself; its pauses run timers, so this must not cut in.
    if (!endCode_ && !core_.Busy()) core_.CollectEndedLaunches();
}

bool TVardelShell::Start() {
    if (core_.StartUp() == Outcome::kEndProgram) {
        End(kExitFatal);
        return false;
    }
    return true;
}

void TVardelShell::OnMenuItem(int id) {
    if (endCode_) return;
    if (id == kStopBatchItem) {
        // Acts at once, also from inside the drains of a running check or batch.
        core_.StopBatch();
        return;
    }
    if (core_.SelectMenuItem(id) == Outcome::kEndProgram) {
        End(id == kExitItem ? kExitNormal : kExitFatal);
    }
}

void TVardelShell::OnWindowMoved() {
    if (!endCode_) core_.WindowMoved();
}

void TVardelShell::End(int exitCode) {
    endCode_ = exitCode;
    if (TMainWindow* window = env_.Window()) {
        window->AllowClose();
        window->hide();
    }
    emit EndRequested(exitCode);
}

}  // namespace vardel
