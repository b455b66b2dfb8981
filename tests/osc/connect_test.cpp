// Connect, search and disconnect against a loopback fake console. The search's broadcast address is
// aimed at 127.0.0.1 by the test rig: no test ever sends to the real broadcast address.
#include <gtest/gtest.h>

#include "osc/connect.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

// With no family given, the rig leaves the choice to the port; the fake console is set to answer
// nothing, so the /info query is the only datagram sent and the state stays unconnected with an
// unknown family.
TEST(Connect, ConnectAimsAtTheAddressAndAsksForInfo) {
    TestRig rig("");
    ConnectOrSearch(rig.State, "127.0.0.1", std::to_string(rig.Mixer.Port()), LinkAim::Connect);
    auto sent = rig.Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscQuery("/info")));
    EXPECT_EQ(rig.Link.PeerAddress(), "127.0.0.1");
    EXPECT_FALSE(rig.State.Connected);  // nobody answered
    EXPECT_EQ(rig.State.MixerFamily, Family::Unknown);
}

TEST(Connect, TheAnswerToInfoMarksTheLinkConnected) {
    TestRig rig;
    // The answer carries four strings under the type word ",ssss"; the reply text joins them with
    // single blanks, as the check below shows.
    rig.Mixer.AnswerRaw("/info", OscString("/info") + OscString(",ssss") + OscString("V2.07") +
                                     OscString("osc-server") + OscString("X32C") + OscString("4.06"));
    ConnectMixer(rig.State, "127.0.0.1", std::to_string(rig.Mixer.Port()));
    EXPECT_TRUE(rig.State.Connected);
    EXPECT_EQ(rig.State.Reply.Text, "V2.07 osc-server X32C 4.06");
    DisconnectMixer(rig.State);
    EXPECT_FALSE(rig.State.Connected);
    EXPECT_FALSE(rig.Link.HasSocket());
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Disconnected"}));
    // Later sends go nowhere.
    rig.ClearSent();
    // Once disconnected the link has no socket, so a typed line sends no datagram at all.
    rig.Run("/ch/01/mix/on ,i 1");
    EXPECT_TRUE(rig.Sent().empty());
}

TEST(Connect, PortChoosesTheFamily) {
    struct Case {
        const char* before;
        const char* port;
        const char* after;
    } cases[] = {{"", "10023", "X32"}, {"X32", "10024", "X-Air"}, {"X-Air", "9000", "X-Air"}, {"", "9000", ""}};
    for (const auto& c : cases) {
        TestRig rig(c.before);
        // Aimed at loopback: the family is chosen before the link is aimed.
        ConnectOrSearch(rig.State, "127.0.0.1", c.port, LinkAim::Connect);
        EXPECT_EQ(FamilyText(rig.State.MixerFamily), c.after) << c.port;
    }
}

TEST(Connect, EmptyPortIsTakenFromTheFamily) {
    TestRig rig("X32");
    // The family is X32, so the empty port comes from it; the search goes to the broadcast
    // address, which this rig aims at 127.0.0.1.
    ConnectOrSearch(rig.State, "", "", LinkAim::Connect);  // a connect without an address searches
    EXPECT_EQ(rig.Link.PeerAddress(), "127.0.0.1");
    EXPECT_EQ(rig.State.MixerFamily, Family::X32);
}

TEST(Connect, PortAboveTheRangeUsesItsLow16Bits) {
    TestRig rig;
    // For example, 65536 + p keeps only p in its low 16 bits, so the /info query still reaches the
    // fake console.
    const std::string port = std::to_string(65536 + rig.Mixer.Port());
    ConnectMixer(rig.State, "127.0.0.1", port);
    EXPECT_EQ(rig.SentText(1), (std::vector<std::string>{"/info ,"}));
}

TEST(Connect, SearchFindsTheConsoleThatAnswers) {
    TestRig rig;
    rig.Mixer.AnswerRaw("/info", OscString("/info") + OscString(",s") + OscString("V2.07"));
    EXPECT_EQ(SearchMixer(rig.State, std::to_string(rig.Mixer.Port())), "127.0.0.1");
    EXPECT_TRUE(rig.State.Connected);
    EXPECT_EQ(rig.SentText(1), (std::vector<std::string>{"/info ,"}));
}

TEST(Connect, SearchWithNobodyAnsweringFindsNothing) {
    TestRig rig;
    EXPECT_EQ(SearchMixer(rig.State, std::to_string(rig.Mixer.Port())), "");
    EXPECT_FALSE(rig.State.Connected);
    // The link stays aimed at the search address.
    EXPECT_EQ(rig.Link.PeerAddress(), rig.Link.BroadcastAddress);
}

TEST(Connect, AnAddressThatIsNotIPv4IsReportedAndConnectsNothing) {
    // Names, three-part addresses, an octet of 256, a trailing blank and IPv6 are all refused.
    for (const char* address : {"not.an.ip", "192.168.0", "192.168.0.256", "192.168.0.1 ", "localhost", "::1"}) {
        TestRig rig;
        // Dropping the socket first makes the HasSocket check show that a refused address opens
        // none.
        rig.Link.Disconnect();
        ConnectOrSearch(rig.State, address, std::to_string(rig.Mixer.Port()), LinkAim::Connect);
        EXPECT_EQ(rig.Output(),
                  (std::vector<std::string>{"Error: \"" + std::string(address) + "\" is not an IPv4 address"}));
        EXPECT_FALSE(rig.Link.HasSocket()) << address;
        EXPECT_TRUE(rig.Sent().empty()) << address;
    }
}

TEST(Connect, DisconnectWithoutASocketStillSaysSo) {
    TestRig rig;
    // With the socket already gone, DisconnectMixer still prints its line.
    rig.Link.Disconnect();
    DisconnectMixer(rig.State);
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Disconnected"}));
}

}  // namespace
}  // namespace qn::test
