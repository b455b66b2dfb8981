// An independent decoder of the wire form: liblo's oscdump, where it is installed, reads what the
// engine sends to a loopback port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "osc/engine.h"
#include "osc/udp_link.h"
#include "shell/dispatch.h"
#include "state/shared_state.h"
#include "support/fake_services.h"

namespace qn::test {
namespace {

uint16_t FreeUdpPort() {
    int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

// True once some UDP socket (IPv4 or IPv6) is bound to the port: oscdump is listening.
bool UdpPortIsBound(uint16_t port) {
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, ":%04X ", port);
    for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the heading
        while (std::getline(in, line)) {
            // "  sl  local_address rem_address ...": the local address is the second field.
            std::istringstream fields(line);
            std::string slot, local;
            fields >> slot >> local;
            if ((local + " ").find(wanted) != std::string::npos) return true;
        }
    }
    return false;
}

TEST(OscDump, DecodesWhatTheEngineSends) {
    if (::access("/usr/bin/oscdump", X_OK) != 0) GTEST_SKIP() << "oscdump is not installed";
    const uint16_t port = FreeUdpPort();
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        const std::string portText = std::to_string(port);
        ::execl("/usr/bin/oscdump", "oscdump", "-L", portText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // Real time only as a bound: the test goes on as soon as oscdump listens, and reads until every
    // line has come.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!UdpPortIsBound(port) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    FakeServices fake;
    UdpLink link;
    SharedState state{fake.services, link};
    ShellState shell{state};
    InitializeOscTxRx(state);
    link.Connect("127.0.0.1", port);
    for (const char* line :
         {"/ch/01/mix/fader ,f 0.5", "/ch/01/mix/on ,i 0", "/ch/01/config/name ,s Kick", "/a ,sif x 3 0.25"}) {
        DispatchLine(shell, line);
    }
    const char* expected[] = {"/ch/01/mix/fader f 0.5", "/ch/01/mix/on i 0", "/ch/01/config/name s \"Kick\"",
                              "/a sif \"x\" 3 0.25"};
    auto allCame = [&](const std::string& out) {
        for (const char* line : expected)
            if (out.find(line) == std::string::npos) return false;
        return true;
    };
    std::string out;
    char buffer[4096];
    while (!allCame(out) && std::chrono::steady_clock::now() < until) {
        pollfd p{pipeFds[0], POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::kill(child, SIGTERM);
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);

    for (const char* line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

}  // namespace
}  // namespace qn::test
