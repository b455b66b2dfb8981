#include "app/shell.h"

namespace vardel {

namespace {
constexpr int kExitItem = 71;
}

VardelShell::VardelShell(SystemServices& services, int msgBoxTickMs) : env_(services, msgBoxTickMs), core_(env_) {
    connect(&env_, &QtEnvironment::MenuItemChosen, this, &VardelShell::OnMenuItem);
    connect(&env_, &QtEnvironment::WindowMoved, this, &VardelShell::OnWindowMoved);
    connect(&launchWatch_, &QTimer::timeout, this, &VardelShell::LookForEndedLaunches);
    launchWatch_.start(kLaunchWatchMs);
}

void VardelShell::LookForEndedLaunches() {
    // A running check looks for itself; its pauses run timers, so this must not cut in.
    if (!endCode_ && !core_.Busy()) core_.CollectEndedLaunches();
}

bool VardelShell::Start() {
    if (core_.StartUp() == Outcome::kEndProgram) {
        End(kExitFatal);
        return false;
    }
    return true;
}

void VardelShell::OnMenuItem(int id) {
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

void VardelShell::OnWindowMoved() {
    if (!endCode_) core_.WindowMoved();
}

void VardelShell::End(int exitCode) {
    endCode_ = exitCode;
    if (MainWindow* window = env_.Window()) {
        window->AllowClose();
        window->hide();
    }
    emit EndRequested(exitCode);
}

}  // namespace vardel
