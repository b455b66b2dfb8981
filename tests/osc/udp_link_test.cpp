// The UDP link's batched send against a loopback fake console: what arrives, in which order, and
// the result of each datagram.
#include <gtest/gtest.h>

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
