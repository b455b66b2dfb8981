// The show verb (screens and pages of the console's display) and the clear verb (solo, alerts,
// capture buffers).
#include <gtest/gtest.h>

#include <algorithm>

#include "language/verb_dispatcher.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

// A screen named alone goes to /-stat/screen/screen with that screen's number. Two words can name
// one screen (fx and effects are both 5, usb and recorder both 7), and the case of the words does
// not matter, as "Show Scenes" shows.
TEST(ShowVerb, ScreensWithoutAPage) {
    const SentCase cases[] = {
        {"show home", {"/-stat/screen/screen ,i 0"}},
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
    };
    // Each case is a sentence and the datagram texts it must send.
    for (const auto& c : cases) ExpectSent(c);
}

// A screen followed by a page word goes to that screen's own address, /-stat/screen/<NAME>/page,
// with the page's number. Several words may name one page: eq and dynamics are both 3, p16 and
// ultranet both 3. The fx screen takes a bare number or "fxN", so "show fx 3" and "show fx fx3"
// both give page 3, and 0 and 8 are the ends of its range.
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

// Here the page word is two words. The screen's word is followed by a fourth word that carries the
// page's letter, so "talk a" and "talkback a" both give page 1. "B" and "bravo" both give page 2.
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
    };
    for (const auto& c : cases) ExpectSent(c);
}

// A word that names no screen or no page of it, and a word after the last one the screen takes,
// are refused with their line and send nothing: none of them becomes the home screen or page 0.
TEST(ShowVerb, WordsThatNameNothingAreRefused) {
    // The screens as the refusal lines list them, joined with ", ". The list says "scene", and so
    // does the page refusal for "Show Scenes cues" below, although the sentences use "scenes".
    const std::string screens = "home, meters, routing, setup, library, fx, monitor, usb, scene, assign, chan";
    // Each case is a sentence and the single output line it must produce.
    const struct {
        const char* sentence;
        std::string line;
    } cases[] = {
        {"show", "Error: Show which screen? " + screens},
        {"show mixer", "Error: \"mixer\" is no screen: " + screens},
        // Short keys match only the word written exactly so.
        {"show fxs", "Error: \"fxs\" is no screen: " + screens},
        {"show usbstick", "Error: \"usbstick\" is no screen: " + screens},
        // The page key is cut to the screen's letter count and compared whole.
        {"show chan banana", "Error: \"banana\" is no page of the chan screen"},
        {"show chan equalizer", "Error: \"equalizer\" is no page of the chan screen"},
        {"show routing output", "Error: \"output\" is no page of the routing screen"},
        {"show routing aes50", "Error: \"aes50\" is no page of the routing screen"},
        {"show meters input", "Error: \"input\" is no page of the meters screen"},
        {"show fx 9", "Error: \"9\" is no page of the fx screen"},
        {"show fx 03", "Error: \"03\" is no page of the fx screen"},
        {"show monitor talker", "Error: \"talker\" is no page of the monitor screen"},
        {"Show Scenes cues", "Error: \"cues\" is no page of the scene screen"},
        {"show assign sets", "Error: \"sets\" is no page of the assign screen"},
        // A page chosen by word 4 needs its letter.
        {"show monitor talkback", "Error: \"talkback\" is no page of the monitor screen"},
        {"show monitor talk c", "Error: \"talk c\" is no page of the monitor screen"},
        {"show assign set d", "Error: \"set d\" is no page of the assign screen"},
        // Nothing after the last word a screen takes.
        {"show home conf", "Error: \"conf\" is more than the show verb takes"},
        {"show chan eq now", "Error: \"now\" is more than the show verb takes"},
        {"show assign set a b", "Error: \"b\" is more than the show verb takes"},
    };
    for (const auto& c : cases) {
        // Tags any failure with the sentence, since all cases share one loop.
        SCOPED_TRACE(c.sentence);
        // A fresh rig for each case, so the Refused count of one sentence never adds to the next.
        TestRig rig;
        rig.Run(c.sentence);
        // Nothing at all may be sent. A refused word must not fall back to a screen number or page
        // 0.
        EXPECT_TRUE(rig.SentText().empty());
        EXPECT_EQ(rig.Output(), std::vector<std::string>{c.line});
        // Each sentence counts as exactly one refusal.
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1);
    }
}

// The X-Air family gets the same addresses and numbers as the X32 cases above, for a page and for
// a bare screen.
TEST(ShowVerb, SameOnBothFamilies) {
    ExpectSent({"show meters rta", {"/-stat/screen/METER/page ,i 4"}}, "X-Air");
    ExpectSent({"show home", {"/-stat/screen/screen ,i 0"}}, "X-Air");
}

// The other tests compare datagram text. This one compares the encoded bytes with OscInt of the
// address and 6. Lowercase "aes50-b" also reaches page 6, as "AES50-B" does above.
TEST(ShowVerb, ExactBytes) {
    TestRig rig;
    rig.Run("show routing aes50-b");
    EXPECT_EQ(rig.Sent(), std::vector<std::string>{OscInt("/-stat/screen/ROUTE/page", 6)});
}

// Solo and alert clearing each send an action address with the integer 1. The third field holds
// the expected output lines. "sol" is refused, so "solo" is not matched by its beginning, while
// "Solos" is accepted.
TEST(ClearVerb, ConsoleMessages) {
    const SentCase cases[] = {
        {"clear solo", {"/-action/clearsolo ,i 1"}},
        {"Clear Solos", {"/-action/clearsolo ,i 1"}},
        {"clear messages", {"/-action/clearalert ,i 1"}},
        {"clear errors", {"/-action/clearalert ,i 1"}},
        {"clear alerts", {"/-action/clearalert ,i 1"}},
        // A word that names nothing to clear is refused by name.
        {"clear sol", {}, {"Error: \"clear\" does not take \"sol\""}},
        {"clear everything", {}, {"Error: \"clear\" does not take \"everything\""}},
        {"clear mutes", {}, {"Error: \"clear\" does not take \"mutes\""}},
        {"clear", {}, {"Error: A word is missing after \"clear\""}},
    };
    for (const auto& c : cases) ExpectSent(c);
}

// Buffer n holds the one line "/n".
void FillBuffers(TestRig& rig) {
    // Fills all ten buffers, 0 to 9, with one line each. An emptied buffer can then be told from a
    // kept one by empty().
    for (int b = 0; b < 10; ++b) rig.State.CaptureBuffers[b] = {"/" + std::to_string(b)};
}

// Clearing capture buffers only changes local state. Each case lists the buffers it must empty and
// the lines it must write.
TEST(ClearVerb, CaptureBuffers) {
    struct Case {
        const char* sentence;
        // The numbers of the buffers that must be empty afterwards; every other buffer must still
        // hold its line.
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
        {"clear sto", {}, {"Error: \"clear\" does not take \"sto\""}},
    };
    // A fresh rig for each case with every buffer refilled, so one case's clearing never shows in
    // the next.
    for (const auto& c : cases) {
        TestRig rig;
        FillBuffers(rig);
        rig.Run(c.sentence);
        // Checks all ten buffers both ways: a named buffer emptied and an unnamed one left. For
        // "clear store 4", only buffer 4 may be empty.
        for (int b = 0; b < 10; ++b) {
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), b) != c.emptied.end();
            EXPECT_EQ(rig.State.CaptureBuffers[b].empty(), emptied) << c.sentence << " buffer " << b;
        }
        // Clearing buffers never sends anything to the console, whether it succeeds or is refused.
        EXPECT_TRUE(rig.SentText().empty()) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
        // Exactly one refusal when nothing was emptied but a line was written, and none otherwise.
        // "clear store 12" empties nothing and writes one line, so 1. "clear store 4" empties {4},
        // so 0. "05" is refused even though buffer 5 exists.
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), c.emptied.empty() && !c.output.empty() ? 1 : 0);
    }
}

}  // namespace
}  // namespace qn::test
