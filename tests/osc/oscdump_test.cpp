// An independent decoder of the wire form: liblo's oscdump, where it is installed, reads what the
// engine sends to a loopback port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "osc/engine.h"
#include "support/test_rig.h"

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
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // oscdump binds its port

    TestRig rig;
    rig.Link.Connect("127.0.0.1", port);
    for (const char* line : {"/ch/01/mix/fader ,f 0.5", "/ch/01/mix/on ,i 0", "/ch/01/config/name ,s Kick",
                             "/a ,sif x 3 0.25"}) {
        rig.Run(line);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(child, SIGTERM);
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);

    EXPECT_NE(out.find("/ch/01/mix/fader f 0.5"), std::string::npos) << out;
    EXPECT_NE(out.find("/ch/01/mix/on i 0"), std::string::npos) << out;
    EXPECT_NE(out.find("/ch/01/config/name s \"Kick\""), std::string::npos) << out;
    EXPECT_NE(out.find("/a sif \"x\" 3 0.25"), std::string::npos) << out;
}

}  // namespace
}  // namespace qn::test
