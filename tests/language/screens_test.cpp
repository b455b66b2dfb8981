// The show verb (screens and pages of the console's display) and the clear verb (solo, alerts,
// capture buffers).
#include <gtest/gtest.h>

#include <algorithm>

#include "support/sentence_cases.h"

namespace qn::test {
namespace {

TEST(ShowVerb, ScreensWithoutAPage) {
    const SentCase cases[] = {
        {"show home", {"/-stat/screen/screen ,i 0"}},
        {"show home conf", {"/-stat/screen/screen ,i 0"}},  // word 3 is not read
        {"show meters", {"/-stat/screen/screen ,i 1"}},
        {"show routing", {"/-stat/screen/screen ,i 2"}},
        {"show setup", {"/-stat/screen/screen ,i 3"}},
        {"show library", {"/-stat/screen/screen ,i 4"}},
        {"show fx", {"/-stat/screen/screen ,i 5"}},
        {"show effects", {"/-stat/screen/screen ,i 5"}},
        {"show monitor", {"/-stat/screen/screen ,i 6"}},
        {"show usb", {"/-stat/screen/screen ,i 7"}},
        {"show recorder", {"/-stat/screen/screen ,i 7"}},
        {"Show Scenes", {"/-stat/screen/screen ,i 8"}},
        {"show assign", {"/-stat/screen/screen ,i 9"}},
        // The CHAN screen alone is its page 0, not a screen number.
        {"show chan", {"/-stat/screen/CHAN/page ,i 0"}},
        {"show channel", {"/-stat/screen/CHAN/page ,i 0"}},
        // Short keys match only the word written exactly so.
        {"show fxs", {"/-stat/screen/screen ,i 0"}},
        {"show usbstick", {"/-stat/screen/screen ,i 0"}},
        // No screen word, or one that names no screen: the screen address with the cleared value.
        {"show", {"/-stat/screen/screen ,i 0"}},
        {"show mixer", {"/-stat/screen/screen ,i 0"}},
    };
    for (const auto& c : cases) ExpectSent(c);
}

TEST(ShowVerb, PagesOfEachScreen) {
    const SentCase cases[] = {
        {"show chan home", {"/-stat/screen/CHAN/page ,i 0"}},
        {"show chan config", {"/-stat/screen/CHAN/page ,i 1"}},
        {"show chan gate", {"/-stat/screen/CHAN/page ,i 2"}},
        {"show chan eq", {"/-stat/screen/CHAN/page ,i 3"}},
        {"show chan dynamics", {"/-stat/screen/CHAN/page ,i 3"}},
        {"show chan sends", {"/-stat/screen/CHAN/page ,i 4"}},
        {"show chan main", {"/-stat/screen/CHAN/page ,i 5"}},
        {"show meters channel", {"/-stat/screen/METER/page ,i 0"}},
        {"show meters mixbus", {"/-stat/screen/METER/page ,i 1"}},
        {"show meters aux", {"/-stat/screen/METER/page ,i 2"}},
        {"show meters in", {"/-stat/screen/METER/page ,i 3"}},
        {"show meters in/out", {"/-stat/screen/METER/page ,i 3"}},
        {"show meters rta", {"/-stat/screen/METER/page ,i 4"}},
        {"show meters automix", {"/-stat/screen/METER/page ,i 5"}},
        {"show routing home", {"/-stat/screen/ROUTE/page ,i 0"}},
        {"show routing out", {"/-stat/screen/ROUTE/page ,i 1"}},
        {"show routing aux", {"/-stat/screen/ROUTE/page ,i 2"}},
        {"show routing p16", {"/-stat/screen/ROUTE/page ,i 3"}},
        {"show routing ultranet", {"/-stat/screen/ROUTE/page ,i 3"}},
        {"show routing card", {"/-stat/screen/ROUTE/page ,i 4"}},
        {"show routing aes50-a", {"/-stat/screen/ROUTE/page ,i 5"}},
        {"show routing AES50-B", {"/-stat/screen/ROUTE/page ,i 6"}},
        {"show routing xlr", {"/-stat/screen/ROUTE/page ,i 7"}},
        {"show setup global", {"/-stat/screen/SETUP/page ,i 0"}},
        {"show setup config", {"/-stat/screen/SETUP/page ,i 1"}},
        {"show setup remote", {"/-stat/screen/SETUP/page ,i 2"}},
        {"show setup network", {"/-stat/screen/SETUP/page ,i 3"}},
        {"show setup scribble", {"/-stat/screen/SETUP/page ,i 3"}},
        {"show setup preamps", {"/-stat/screen/SETUP/page ,i 4"}},
        {"show setup card", {"/-stat/screen/SETUP/page ,i 5"}},
        {"show library channel", {"/-stat/screen/LIB/page ,i 0"}},
        {"show library fx", {"/-stat/screen/LIB/page ,i 1"}},
        {"show library effects", {"/-stat/screen/LIB/page ,i 1"}},
        {"show library routing", {"/-stat/screen/LIB/page ,i 2"}},
        {"show fx home", {"/-stat/screen/FX/page ,i 0"}},
        {"show fx 0", {"/-stat/screen/FX/page ,i 0"}},
        {"show effects 3", {"/-stat/screen/FX/page ,i 3"}},
        {"show fx fx3", {"/-stat/screen/FX/page ,i 3"}},
        {"show fx fx8", {"/-stat/screen/FX/page ,i 8"}},
        {"show fx 8", {"/-stat/screen/FX/page ,i 8"}},
        {"show monitor mon", {"/-stat/screen/MON/page ,i 0"}},
        {"show monitor monitor", {"/-stat/screen/MON/page ,i 0"}},
        {"show monitor tba", {"/-stat/screen/MON/page ,i 1"}},
        {"show monitor talka", {"/-stat/screen/MON/page ,i 1"}},
        {"show monitor tbb", {"/-stat/screen/MON/page ,i 2"}},
        {"show monitor talkb", {"/-stat/screen/MON/page ,i 2"}},
        {"show monitor osc", {"/-stat/screen/MON/page ,i 3"}},
        {"show monitor oscillator", {"/-stat/screen/MON/page ,i 3"}},
        {"show usb home", {"/-stat/screen/USB/page ,i 0"}},
        {"show recorder config", {"/-stat/screen/USB/page ,i 1"}},
        {"show scenes home", {"/-stat/screen/SCENE/page ,i 0"}},
        {"show scenes cue", {"/-stat/screen/SCENE/page ,i 0"}},
        {"show scenes scenes", {"/-stat/screen/SCENE/page ,i 1"}},
        {"show scenes snippets", {"/-stat/screen/SCENE/page ,i 2"}},
        {"show scenes params", {"/-stat/screen/SCENE/page ,i 3"}},
        {"show scenes channel", {"/-stat/screen/SCENE/page ,i 4"}},
        {"show scenes midi", {"/-stat/screen/SCENE/page ,i 5"}},
        {"show assign home", {"/-stat/screen/ASSIGN/page ,i 0"}},
        {"show assign seta", {"/-stat/screen/ASSIGN/page ,i 1"}},
        {"show assign setb", {"/-stat/screen/ASSIGN/page ,i 2"}},
        {"show assign setc", {"/-stat/screen/ASSIGN/page ,i 3"}},
    };
    for (const auto& c : cases) ExpectSent(c);
}

TEST(ShowVerb, PagesChosenByWordFour) {
    const SentCase cases[] = {
        {"show monitor talk a", {"/-stat/screen/MON/page ,i 1"}},
        {"show monitor talk B", {"/-stat/screen/MON/page ,i 2"}},
        {"show monitor talkback a", {"/-stat/screen/MON/page ,i 1"}},
        {"show monitor talkback b", {"/-stat/screen/MON/page ,i 2"}},
        {"show monitor talkback bravo", {"/-stat/screen/MON/page ,i 2"}},
        {"show assign set a", {"/-stat/screen/ASSIGN/page ,i 1"}},
        {"show assign set b", {"/-stat/screen/ASSIGN/page ,i 2"}},
        {"show assign set c", {"/-stat/screen/ASSIGN/page ,i 3"}},
        // Word 4 missing or naming no page: the page address with the value unchanged.
        {"show monitor talkback", {"/-stat/screen/MON/page ,i 0"}},
        {"show monitor talk c", {"/-stat/screen/MON/page ,i 0"}},
        {"show assign set d", {"/-stat/screen/ASSIGN/page ,i 0"}},
    };
    for (const auto& c : cases) ExpectSent(c);
}

TEST(ShowVerb, PageWordsThatNameNoPage) {
    const SentCase cases[] = {
        // The page key is cut to the screen's letter count and compared whole.
        {"show chan equalizer", {"/-stat/screen/CHAN/page ,i 0"}},
        {"show routing output", {"/-stat/screen/ROUTE/page ,i 0"}},
        {"show routing aes50", {"/-stat/screen/ROUTE/page ,i 0"}},
        {"show meters input", {"/-stat/screen/METER/page ,i 0"}},
        {"show fx 9", {"/-stat/screen/FX/page ,i 0"}},
        {"show fx 03", {"/-stat/screen/FX/page ,i 0"}},
        {"show monitor talker", {"/-stat/screen/MON/page ,i 0"}},
        {"show scenes cues", {"/-stat/screen/SCENE/page ,i 0"}},
        {"show assign sets", {"/-stat/screen/ASSIGN/page ,i 0"}},
    };
    for (const auto& c : cases) ExpectSent(c);
}

TEST(ShowVerb, SameOnBothFamilies) {
    ExpectSent({"show meters rta", {"/-stat/screen/METER/page ,i 4"}}, "X-Air");
    ExpectSent({"show home", {"/-stat/screen/screen ,i 0"}}, "X-Air");
}

TEST(ShowVerb, ExactBytes) {
    TestRig rig;
    rig.Run("show routing aes50-b");
    EXPECT_EQ(rig.Sent(), std::vector<std::string>{OscInt("/-stat/screen/ROUTE/page", 6)});
}

TEST(ClearVerb, ConsoleMessages) {
    const SentCase cases[] = {
        {"clear solo", {"/-action/clearsolo ,i 1"}},
        {"Clear Solos", {"/-action/clearsolo ,i 1"}},
        {"clear messages", {"/-action/clearalert ,i 1"}},
        {"clear errors", {"/-action/clearalert ,i 1"}},
        {"clear alerts", {"/-action/clearalert ,i 1"}},
        {"clear sol", {}},
        {"clear everything", {}},
        {"clear", {}},
    };
    for (const auto& c : cases) ExpectSent(c);
}

// Buffer n holds the one line "/n".
void FillBuffers(TestRig& rig) {
    for (int b = 0; b < 10; ++b) rig.State.CaptureBuffers[b] = {"/" + std::to_string(b)};
}

TEST(ClearVerb, CaptureBuffers) {
    struct Case {
        const char* sentence;
        std::vector<int> emptied;
        std::vector<std::string> output;
    } cases[] = {
        {"clear store", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {"Buffers 0 to 9 are emptied"}},
        {"clear stored", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {"Buffers 0 to 9 are emptied"}},
        {"clear store 4", {4}, {"Buffer 4 is emptied"}},
        {"clear store 0", {0}, {"Buffer 0 is emptied"}},
        {"clear store 9", {9}, {"Buffer 9 is emptied"}},
        // Numbers that name no buffer, and words that are no number, empty nothing and are refused.
        {"clear store 12", {}, {"Error: \"12\" names no capture buffer: they are 0 to 9"}},
        {"clear store 05", {}, {"Error: \"05\" names no capture buffer: they are 0 to 9"}},
        {"clear store -1", {}, {"Error: \"-1\" names no capture buffer: they are 0 to 9"}},
        {"clear store x", {}, {"Error: \"x\" names no capture buffer: they are 0 to 9"}},
        {"clear sto", {}, {}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        FillBuffers(rig);
        rig.Run(c.sentence);
        for (int b = 0; b < 10; ++b) {
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), b) != c.emptied.end();
            EXPECT_EQ(rig.State.CaptureBuffers[b].empty(), emptied) << c.sentence << " buffer " << b;
        }
        EXPECT_TRUE(rig.SentText().empty()) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), c.emptied.empty() && !c.output.empty() ? 1 : 0);
    }
}

}  // namespace
}  // namespace qn::test
