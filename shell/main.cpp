// QN_Command: sends OSC, English and tidbit commands to a mixing console.
#include <string>
#include <vector>

#include "osc/udp_link.h"
#include "shell/application.h"
#include "shell/system_services.h"
#include "state/shared_state.h"

int main(int argc, char** argv) {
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
    return code;
}
