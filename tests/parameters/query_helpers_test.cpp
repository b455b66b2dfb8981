// Head-amp lookups against a loopback console that answers (or does not answer) queries.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "parameters/query_helpers.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

struct HeadampCase {
    const char* name;
    std::string family;
    int32_t channel;
    std::optional<int32_t> source;  // answer to the channel's source query; none: unanswered
    std::optional<int32_t> block;   // answer to the routing query of the slot's block
    int32_t expected;
    std::vector<std::string> sent;
    const char* unanswered = nullptr;  // the query whose missing answer is reported
};

// Test names and failure messages show the case's name, not the bytes of the struct.
void PrintTo(const HeadampCase& c, std::ostream* os) { *os << c.name; }

class HeadampLookup : public ::testing::TestWithParam<HeadampCase> {};

TEST_P(HeadampLookup, QueriesAndResult) {
    const HeadampCase& c = GetParam();
    TestRig rig(c.family);
    const std::string channel = (c.channel < 10 ? "0" : "") + std::to_string(c.channel);
    const std::string sourceAddress = "/ch/" + channel + (c.family == "X32" ? "/config/source" : "/config/insrc");
    if (c.source) rig.Mixer.AnswerInt(sourceAddress, *c.source);
    if (c.block) {
        for (const char* block : {"/config/routing/IN/1-8", "/config/routing/IN/9-16", "/config/routing/IN/17-24",
                                  "/config/routing/IN/25-32"}) {
            rig.Mixer.AnswerInt(block, *c.block);
        }
    }
    // A value left in the reply slot by an earlier message must never be taken for an answer.
    rig.State.Reply.Last.Int = 5;
    rig.State.Reply.Last.Types = "i";

    EXPECT_EQ(QueryHeadampIndex(rig.State, c.channel), c.expected);
    EXPECT_EQ(rig.SentText(), c.sent);
    if (c.unanswered == nullptr) {
        EXPECT_TRUE(rig.Output().empty());
    } else {
        EXPECT_EQ(rig.Output(),
                  (std::vector<std::string>{std::string("Error: No answer from the console for ") + c.unanswered}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, HeadampLookup,
    ::testing::Values(
        HeadampCase{"X32LocalBlock", "X32", 12, 12, 1, 11, {"/ch/12/config/source ,", "/config/routing/IN/9-16 ,"}},
        HeadampCase{"X32FirstBlock", "X32", 3, 3, 0, 2, {"/ch/03/config/source ,", "/config/routing/IN/1-8 ,"}},
        HeadampCase{"X32Aes50A", "X32", 3, 3, 5, 42, {"/ch/03/config/source ,", "/config/routing/IN/1-8 ,"}},
        HeadampCase{
            "X32LastSlotLastBlock", "X32", 32, 32, 15, 127, {"/ch/32/config/source ,", "/config/routing/IN/25-32 ,"}},
        HeadampCase{
            "X32SlotInThirdBlock", "X32", 1, 17, 2, 16, {"/ch/01/config/source ,", "/config/routing/IN/17-24 ,"}},
        HeadampCase{"X32SourceOff", "X32", 3, 0, 0, -1, {"/ch/03/config/source ,"}},
        HeadampCase{"X32AuxSource", "X32", 3, 40, 0, -1, {"/ch/03/config/source ,"}},
        HeadampCase{"X32SourceAboveLocal", "X32", 3, 33, 0, -1, {"/ch/03/config/source ,"}},
        HeadampCase{"X32CardBlock", "X32", 3, 3, 16, -1, {"/ch/03/config/source ,", "/config/routing/IN/1-8 ,"}},
        HeadampCase{
            "X32SourceUnanswered", "X32", 3, std::nullopt, 0, -1, {"/ch/03/config/source ,"}, "/ch/03/config/source"},
        HeadampCase{"X32BlockUnanswered",
                    "X32",
                    3,
                    3,
                    std::nullopt,
                    -1,
                    {"/ch/03/config/source ,", "/config/routing/IN/1-8 ,"},
                    "/config/routing/IN/1-8"},
        HeadampCase{"XAirFirstInput", "X-Air", 5, 0, std::nullopt, 1, {"/ch/05/config/insrc ,"}},
        HeadampCase{"XAirLastInput", "X-Air", 5, 15, std::nullopt, 16, {"/ch/05/config/insrc ,"}},
        HeadampCase{"XAirLineInput", "X-Air", 5, 16, std::nullopt, -1, {"/ch/05/config/insrc ,"}},
        HeadampCase{"XAirUnanswered",
                    "X-Air",
                    5,
                    std::nullopt,
                    std::nullopt,
                    -1,
                    {"/ch/05/config/insrc ,"},
                    "/ch/05/config/insrc"},
        // With no family known yet no answer is interpreted: the channel is its own headamp.
        HeadampCase{"NoFamily", "", 7, std::nullopt, std::nullopt, 7, {"/ch/07/config/insrc ,"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qn::test
