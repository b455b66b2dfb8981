// The UDP link against loopback sockets: which socket a connect leaves it with, and the batched
// send: what arrives, in which order, and the result of each datagram.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "osc/udp_link.h"
#include "support/fake_mixer.h"

namespace qn::test {
namespace {

TEST(UdpLinkSendMany, DatagramsArriveInOrderAndARefusedOneFailsAlone) {
    FakeMixer mixer;
    UdpLink link;
    link.Connect("127.0.0.1", mixer.Port());
    // More than one system call's worth, with datagrams too long for UDP first, inside and last.
    const std::string tooLong = OscString("/big") + OscString(",s") + OscString(std::string(70000, 'x'));
    std::vector<std::string> datagrams{tooLong};
    for (int i = 0; i < 150; ++i) datagrams.push_back(OscInt("/n", i));
    datagrams.insert(datagrams.begin() + 70, tooLong);
    datagrams.push_back(tooLong);

    std::vector<SendResult> results{SendResult{SendStatus::Failed, "left from before"}};
    link.SendMany(datagrams, results);

    ASSERT_EQ(results.size(), datagrams.size());
    std::vector<std::string> arrived;
    for (size_t i = 0; i < datagrams.size(); ++i) {
        if (datagrams[i] == tooLong) {
            EXPECT_EQ(results[i].Status, SendStatus::Failed) << i;
            EXPECT_EQ(results[i].Reason, "Message too long") << i;
        } else {
            EXPECT_EQ(results[i].Status, SendStatus::Sent) << i;
            EXPECT_EQ(results[i].Reason, "") << i;
            arrived.push_back(datagrams[i]);
        }
    }
    EXPECT_EQ(mixer.Received(), arrived);
}

// A loopback socket that gives the source port of each datagram it gets.
class PortWatcher {
public:
    PortWatcher() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
        socklen_t length = sizeof local;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length);
        port_ = ntohs(local.sin_port);
    }
    ~PortWatcher() { ::close(fd_); }
    uint16_t Port() const { return port_; }
    // The source port of the next datagram, 0 when none comes within a second.
    uint16_t NextSender() const {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 1000) != 1) return 0;
        char buffer[512];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        if (::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length) < 0) return 0;
        return ntohs(from.sin_port);
    }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

// Connecting again to the console the link talks to keeps the socket (the console goes on hearing
// from the same client port); a connect elsewhere aims the link there.
TEST(UdpLinkConnect, AConnectToTheSameConsoleKeepsTheSocket) {
    PortWatcher console, other;
    UdpLink link;
    link.Connect("127.0.0.1", console.Port());
    ASSERT_EQ(link.Send(OscInt("/a", 1)).Status, SendStatus::Sent);
    const uint16_t first = console.NextSender();
    ASSERT_NE(first, 0);
    link.Connect("127.0.0.1", console.Port());
    ASSERT_EQ(link.Send(OscInt("/a", 2)).Status, SendStatus::Sent);
    EXPECT_EQ(console.NextSender(), first);

    link.Connect("127.0.0.1", other.Port());
    ASSERT_EQ(link.Send(OscInt("/a", 3)).Status, SendStatus::Sent);
    EXPECT_NE(other.NextSender(), 0);
    EXPECT_EQ(link.PeerPort(), other.Port());
    // After a disconnect a connect makes a socket again.
    link.Disconnect();
    EXPECT_FALSE(link.HasSocket());
    link.Connect("127.0.0.1", other.Port());
    EXPECT_TRUE(link.HasSocket());
}

TEST(UdpLinkSendMany, WithoutASocketNothingGoesAndNothingIsReported) {
    UdpLink link;
    const std::vector<std::string> datagrams{OscInt("/a", 1), OscInt("/b", 2)};
    std::vector<SendResult> results;
    link.SendMany(datagrams, results);
    ASSERT_EQ(results.size(), 2u);
    for (const SendResult& result : results) EXPECT_EQ(result.Status, SendStatus::NotAimed);
    link.SendMany({}, results);
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace qn::test
