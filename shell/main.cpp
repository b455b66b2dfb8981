// QN_Command: sends OSC, English and tidbit commands to a mixing console.
#include <string>
#include <vector>

#include "osc/udp_link.h"
#include "shell/application.h"
#include "shell/system_services.h"
#include "state/shared_state.h"

namespace {

// The whole run; stopSignal is the stop signal that ended it (0: none).
int RunProgram(int argc, char** argv, int& stopSignal) {
    const qn::ClosedStandardDescriptors closed = qn::OpenClosedStandardDescriptors();
    qn::MakeStandardOutputsNonBlocking(closed);
    qn::StopSignals stops;  // first made, last gone: the console resets its colours before
    qn::SystemSleeper sleeper(stops);
    qn::SystemWallClock clock;
    qn::SystemMonotonicClock mono;
    qn::TerminalConsole console(stops, closed.Output);
    qn::SystemFolders folders(argc > 0 ? argv[0] : nullptr);
    qn::Services services{sleeper, clock, mono, console, folders};
    qn::UdpLink link;
    link.SetWaiter([&stops](int fd, int timeoutMs) { return stops.Wait(fd, timeoutMs); });

    qn::SharedState state(services, link);
    qn::ShellState shell(state);
    qn::InitializeOscTxRx(state);
    const std::vector<std::string> parameters(argv + 1, argv + argc);
    const int code = qn::ProgramMain(shell, parameters);
    qn::FinalizeOscTxRx(state);
    stopSignal = stops.Thrown();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    int stopSignal = 0;
    const int code = RunProgram(argc, argv, stopSignal);
    // Everything is cleaned up (the output written, the log closed, the colours reset): a stop
    // signal now ends the process itself, so that a shell loop sees the program was interrupted.
    if (stopSignal != 0) qn::EndBySignal(stopSignal);
    return code;
}
