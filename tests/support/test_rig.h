#pragma once
// A fresh command program state wired to fake services and an in-memory link whose fake console
// answers from a table: no socket, and every wait runs on the scripted clock. Every test builds its
// own rig, so nothing carries over between tests. (Tests about the socket itself use UdpLink and the
// loopback console of fake_mixer.h.)
#include <string>
#include <vector>

#include "shell/shell_state.h"
#include "state/shared_state.h"
#include "support/fake_mixer.h"
#include "support/fake_services.h"
#include "support/memory_link.h"

namespace qn::test {

struct TestRig {
    explicit TestRig(const std::string& family = "X32");

    // One command line through DispatchLine, as typed in the terminal.
    void Run(const std::string& line);
    // Datagrams the fake console received, as bytes and as OSC text.
    std::vector<std::string> Sent(size_t atLeast = 0) { return Mixer.Received(atLeast); }
    std::vector<std::string> SentText(size_t atLeast = 0);
    void ClearSent() { Mixer.ClearReceived(); }
    // The mixer setting of a model ("XR12", "MR18", "X32"), as 'set mixer' makes it; its line is
    // not kept in the output.
    void UseModel(const std::string& model);
    // Lines the command added to OutputList.
    const std::vector<std::string>& Output() const { return State.OutputList; }
    // For the case tables of the object handlers, which are about datagrams and the handlers' own
    // lines: the output of a get sentence without the lines that show the console's answers (an
    // answer line or a no-answer line) other than those the case expects; what a get shows of its
    // own query is tested on its own. Other sentences: Output().
    std::vector<std::string> HandlerOutput(const std::string& sentence, const std::vector<std::string>& expected) const;

    FakeServices Fake;
    MemoryLink Link{Fake};
    MemoryMixer& Mixer = Link.Mixer;
    SharedState State{Fake.services, Link};
    ShellState Shell{State};  // the shell's own variables, for DispatchLine
    // The message a test builds and hands to the handler or sender it calls, as the code that
    // builds a message keeps its own.
    PendingMessage Message;
};

}  // namespace qn::test
