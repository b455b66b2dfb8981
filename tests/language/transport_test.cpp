// Transport verbs of the USB recorder ("usb") and the card recorder ("xlive", "x-live"): the one
// message each command sends, and the toggles that first ask for the card recorder's state.
#include <gtest/gtest.h>

#include <optional>

#include "support/sentence_cases.h"

namespace qn::test {
namespace {

// The USB tape state codes this table pins are stop 0, pause 1, play 2, pause record 3, record 4,
// fast forward 5 and rewind 6, while previous and next go to the track action as -1 and +1.
// "rewin" still reaches rewind, but "recs" and "ffwd" are refused.
TEST(UsbTransport, SentencesToMessages) {
    const SentCase cases[] = {
        {"usb stop", {"/-stat/tape/state ,i 0"}},
        {"usb stop now", {"/-stat/tape/state ,i 0"}},
        {"usb rewind", {"/-stat/tape/state ,i 6"}},
        {"usb rew", {"/-stat/tape/state ,i 6"}},
        {"usb record", {"/-stat/tape/state ,i 4"}},
        {"usb rec", {"/-stat/tape/state ,i 4"}},
        {"usb play", {"/-stat/tape/state ,i 2"}},
        {"usb player play", {"/-stat/tape/state ,i 2"}},
        {"USB Player PLAY", {"/-stat/tape/state ,i 2"}},
        {"usb play previous", {"/-action/playtrack ,i -1"}},
        {"usb play prev", {"/-action/playtrack ,i -1"}},
        {"usb play next", {"/-action/playtrack ,i 1"}},
        {"usb play nexttrack", {"/-action/playtrack ,i 1"}},
        {"usb pause", {"/-stat/tape/state ,i 1"}},
        {"usb pause rec", {"/-stat/tape/state ,i 3"}},
        {"usb pause record", {"/-stat/tape/state ,i 3"}},
        {"usb fastforward", {"/-stat/tape/state ,i 5"}},
        {"usb ff", {"/-stat/tape/state ,i 5"}},
        // Words that match no row send nothing and are refused by name; short keys match only the
        // whole word.
        {"usb play track", {}, {"Error: \"usb play\" does not take \"track\""}},
        {"usb forward", {}, {"Error: \"usb\" does not take \"forward\""}},
        {"usb ffwd", {}, {"Error: \"usb\" does not take \"ffwd\""}},
        {"usb recs", {}, {"Error: \"usb\" does not take \"recs\""}},
        {"usb rewin", {"/-stat/tape/state ,i 6"}},
        {"usb", {}, {"Error: A word is missing after \"usb\""}},
        {"usb eject", {}, {"Error: \"usb\" does not take \"eject\""}},
    };
    for (const auto& c : cases) ExpectSent(c);
}

// The card recorder uses its own state numbers: stop 0, pause 1, play 2 and record 3. A USB record
// is 4, so the two tables must not be merged.
TEST(CardTransport, SentencesToMessages) {
    const SentCase cases[] = {
        {"xlive stop", {"/-stat/urec/state ,i 0"}},
        {"x-live stop", {"/-stat/urec/state ,i 0"}},
        {"xlive record", {"/-stat/urec/state ,i 3"}},
        {"xlive rec", {"/-stat/urec/state ,i 3"}},
        {"xlive player play", {"/-stat/urec/state ,i 2"}},
        {"xlive play now", {"/-stat/urec/state ,i 2"}},
        {"xlive pause", {"/-stat/urec/state ,i 1"}},
        {"xlive format", {"/-action/formatcard ,i 1"}},
        {"xlive error", {"/-urec/errormessage ,i 1"}},
        {"xlive clear", {"/-action/clearalert ,i 1"}},
        {"xlive battery", {"/-urec/batterystate ,"}},
        {"xlive", {}, {"Error: A word is missing after \"xlive\""}},
        {"xlive eject", {}, {"Error: \"xlive\" does not take \"eject\""}},
        {"xlive re", {}, {"Error: \"xlive\" does not take \"re\""}},
    };
    for (const auto& c : cases) ExpectSent(c);
}

// An X-Air has no card recorder: every card transport sentence is refused on one line.
TEST(CardTransport, RefusedOnAnXAir) {
    for (const char* sentence : {"xlive stop", "xlive record", "xlive play stop", "xlive format", "xlive"}) {
        // Each sentence gets a fresh X-Air rig, so a refusal seen for one sentence cannot come
        // from state left by the one before it.
        TestRig rig("X-Air");
        rig.Run(sentence);
        // Nothing may reach the wire: the refusal comes before any query or set message.
        EXPECT_TRUE(rig.Sent().empty()) << sentence;
        EXPECT_EQ(rig.Output(), std::vector<std::string>{"Error: An X-Air has no card recorder"}) << sentence;
    }
}

// The battery sentence is only a query, so its datagram carries the address and an empty tag
// string ("/-urec/batterystate ,") with no argument.
TEST(CardTransport, BatteryIsABareQueryWithEmptyTypeTags) {
    TestRig rig;
    rig.Run("xlive battery");
    EXPECT_EQ(rig.Sent(), std::vector<std::string>{OscQuery("/-urec/batterystate")});
}

// Each toggle sets one state when the reported state is its "on" state and another state
// otherwise. For example, record stop sends 0 when the recorder reports 3 and sends 3 when it
// reports 0 or 1. A reported 2 (playing) is left as 2, and play toggles leave 3 (recording) as 3.
TEST(CardTransport, TogglesAskForTheStateFirst) {
    struct Case {
        const char* sentence;
        std::optional<int32_t> reported;  // nullopt: nobody answers
        int32_t sent;                     // -1: nothing is sent after the query
    } cases[] = {
        {"xlive record stop", 0, 3},
        {"xlive record stop", 1, 3},
        {"xlive record stop", 3, 0},
        {"xlive record stop", 2, 2},
        {"x-live record stop", std::nullopt, -1},
        {"xlive play stop", 0, 2},
        {"xlive play stop", 1, 2},
        {"xlive play stop", 2, 0},
        {"xlive play stop", 3, 3},
        {"xlive play stop", std::nullopt, -1},
        {"xlive play pause", 0, 2},
        {"xlive play pause", 1, 2},
        {"xlive play pause", 2, 1},
        {"xlive play pause", 3, 3},
        {"xlive player play pause", std::nullopt, -1},
    };
    // Each case gets a new rig, so an answer set up for one case cannot reach the next.
    for (const auto& c : cases) {
        TestRig rig;
        if (c.reported) rig.Mixer.AnswerInt("/-stat/urec/state", *c.reported);
        rig.Run(c.sentence);
        // The state query is always expected first, whether or not an answer or a set message
        // follows.
        std::vector<std::string> expected{OscQuery("/-stat/urec/state")};
        if (c.sent >= 0) expected.push_back(OscInt("/-stat/urec/state", c.sent));
        // value_or(-1) labels the unanswered cases in a failure message.
        EXPECT_EQ(rig.Sent(), expected) << c.sentence << " reported " << c.reported.value_or(-1);
        // An answered query prints nothing. An unanswered one prints exactly one line and sends no
        // set message.
        EXPECT_EQ(rig.Output().size(), c.reported ? 0u : 1u) << c.sentence;
    }
}

}  // namespace
}  // namespace qn::test
