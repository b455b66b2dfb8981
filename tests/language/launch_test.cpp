// The launch verb: cues, scenes, snippets and snapshots fired by number, and its error line.
#include <gtest/gtest.h>

#include "language/verb_dispatcher.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

TEST(LaunchVerb, FiresItemsByNumber) {
    struct Case {
        const char* sentence;
        std::vector<std::string> sent;
        std::vector<std::string> output;
    } cases[] = {
        {"launch cue 12", {"/-action/gocue ,i 12"}, {}},
        {"Launch scene 3", {"/-action/goscene ,i 3"}, {}},
        {"launch scn 0", {"/-action/goscene ,i 0"}, {}},
        {"launch snippet 4", {"/-action/gosnippet ,i 4"}, {}},
        {"launch snp 4", {"/-action/gosnippet ,i 4"}, {}},
        // An X32 keeps no snapshots (an X-Air's are tested with the other snapshot verbs).
        {"launch snapshot 2", {}, {"Error: An X32 has no snapshots"}},
        {"launch cue \"7\"", {"/-action/gocue ,i 7"}, {}},
        // The value is the whole rest of the sentence.
        {"launch scene 3 now", {}, {"Error: Launch command has a invalid value"}},
        {"launch scene", {}, {"Error: Launch command has a invalid value"}},
        {"launch", {}, {"Error: A word is missing after \"launch\""}},
        {"launch cue x", {}, {"Error: Launch command has a invalid value"}},
        // A kind that names nothing is refused by name, before its number is looked at.
        {"launch library 3", {}, {"Error: \"launch\" does not take \"library\""}},
        {"launch rocket x", {}, {"Error: \"launch\" does not take \"rocket\""}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.sentence);
        EXPECT_EQ(rig.SentText(), c.sent) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

}  // namespace
}  // namespace qn::test
