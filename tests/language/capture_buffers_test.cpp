// The store verb against the loopback fake console: which datagrams go out (exact bytes where the
// form matters), which lines land in which buffer, with the console answering and silent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "helpers/errors.h"
#include "helpers/words.h"
#include "language/capture_buffers.h"
#include "language/verb_dispatcher.h"
#include "support/test_rig.h"
#include "support/scratch_folder.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// The bare queries of a list of addresses, as the fake console decodes them.
Lines Queries(const Lines& addresses) {
    Lines out;
    for (const auto& a : addresses) out.push_back(a + " ,");
    return out;
}

// What unanswered captures output: one no-answer line each (and they keep no line).
Lines Unanswered(const Lines& addresses) {
    Lines out;
    for (const auto& a : addresses) out.push_back("Error: No answer from the console for " + a);
    return out;
}

// For tests in which the console answers nothing: no wait for an answer that cannot come, so the
// hundreds of preference queries run at once.
void Silent(TestRig& rig) { rig.Link.ReplyTimeoutMs = 0; }

TEST(CaptureLine, AnsweredQueriesKeepTheAddressWithTheConsolesValue) {
    TestRig rig;
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    rig.Mixer.AnswerInt("/ch/01/mix/on", 1);
    rig.Mixer.AnswerString("/ch/01/config/name", "Kick Drum");
    rig.Run("store 4 /ch/01/mix/fader");
    rig.Run("store 4 /ch/01/mix/on");
    rig.Run("store 4 /ch/01/config/name");
    rig.Run("store 4 /ch/02/mix/fader");  // nobody answers this one: it keeps no line
    EXPECT_EQ(rig.State.CaptureBuffers[4],
              (Lines{"/ch/01/mix/fader ,f 0.75", "/ch/01/mix/on ,i 1", "/ch/01/config/name ,s \"Kick Drum\""}));
    // Each capture is one bare query (address and the empty type tag) with the pause after it; the
    // unanswered one's wait for its answer has already covered its pause.
    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscQuery("/ch/01/mix/fader")));
    EXPECT_EQ(Hex(sent[3]), Hex(OscQuery("/ch/02/mix/fader")));
    EXPECT_EQ(rig.Fake.Sleep.Pauses, (std::vector<uint32_t>{5, 5, 5}));
    // Each store says what it kept; the one that kept nothing has said why.
    EXPECT_EQ(rig.Output(), (Lines{"Buffer 4 keeps /ch/01/mix/fader ,f 0.75 (1 line in all)",
                                   "Buffer 4 keeps /ch/01/mix/on ,i 1 (2 lines in all)",
                                   "Buffer 4 keeps /ch/01/config/name ,s \"Kick Drum\" (3 lines in all)",
                                   "Error: No answer from the console for /ch/02/mix/fader"}));
    for (size_t i = 0; i < rig.State.CaptureBuffers.size(); ++i) {
        if (i != 4) {
            EXPECT_TRUE(rig.State.CaptureBuffers[i].empty()) << i;
        }
    }
}

TEST(StoreBuffer, EmptyingAppendingAndDuplicates) {
    TestRig rig;
    Silent(rig);
    rig.State.CaptureBuffers[3] = {"/old ,i 1", "/older ,i 2"};
    rig.State.CaptureBuffers[5] = {"/other ,i 1"};
    rig.Run("store 3");
    EXPECT_TRUE(rig.State.CaptureBuffers[3].empty());
    EXPECT_EQ(rig.State.CaptureBuffers[5], Lines{"/other ,i 1"});
    EXPECT_TRUE(rig.SentText().empty());
    rig.Mixer.AnswerInt("/ch/01/mix/on", 1);
    rig.Run("store 3 /ch/01/mix/on");
    EXPECT_EQ(rig.State.CaptureBuffers[3], Lines{"/ch/01/mix/on ,i 1"});
    rig.Run("store 3 /ch/01/mix/on");
    EXPECT_EQ(rig.State.CaptureBuffers[3], (Lines{"/ch/01/mix/on ,i 1", "/ch/01/mix/on ,i 1"}));
    // Buffer words that are integers but name no buffer do nothing at all.
    rig.Run("store 10 /ch/01/mix/on");
    rig.Run("store 01 /ch/01/mix/on");
    rig.Run("store 01");
    EXPECT_EQ(rig.SentText(), Queries({"/ch/01/mix/on", "/ch/01/mix/on"}));
    EXPECT_EQ(rig.State.CaptureBuffers[3].size(), 2u);
}

TEST(StoreBuffer, RangesNumberTheSubject) {
    struct Case {
        const char* family;
        const char* command;
        Lines addresses;
        Lines refused = {};  // the line of a range that is refused before anything is asked
    } cases[] = {
        {"X32",
         "store 1 /ch/##/mix/fader 1-4,9",
         {"/ch/01/mix/fader", "/ch/02/mix/fader", "/ch/03/mix/fader", "/ch/04/mix/fader", "/ch/09/mix/fader"}},
        {"X32", "store 1 /ch/#/mix/on 8-10", {"/ch/8/mix/on", "/ch/9/mix/on", "/ch/10/mix/on"}},
        {"X32", "store 1 /ch/##/mix/fader 5-2", {}, {"Error: The range \"5-2\" runs backwards: write 2-5"}},
        // A non-number item counts as 0 to 0.
        {"X32", "store 1 /ch/##/mix/fader 2,x", {"/ch/02/mix/fader", "/ch/00/mix/fader"}},
        {"X32", "store 1 /bus/##/mix/fader 3", {"/bus/03/mix/fader"}},
        // "###" wins over "##" and "#"; every occurrence is replaced.
        {"X32", "store 1 /ch/##/mix/##/level 2", {"/ch/02/mix/02/level"}},
        {"X32", "store 1 /a/###/b/# 7", {"/a/007/b/#"}},
        // Without any "#" the same line is captured once per number.
        {"X32", "store 1 /ch/01/mix/fader 1-3", {"/ch/01/mix/fader", "/ch/01/mix/fader", "/ch/01/mix/fader"}},
        // Head amplifiers count from 0 on X32, from 1 on X-Air.
        {"X32", "store 1 /headamp/##/gain 1-3", {"/headamp/00/gain", "/headamp/01/gain", "/headamp/02/gain"}},
        {"X-Air", "store 1 /headamp/##/gain 1-3", {"/headamp/01/gain", "/headamp/02/gain", "/headamp/03/gain"}},
        {"X32", "store 1 /headamp/###/gain 31-32", {"/headamp/030/gain", "/headamp/031/gain"}},
        // The shift applies only to a subject that begins with "/head", in that case.
        {"X32", "store 1 /Headamp/##/gain 1", {"/Headamp/01/gain"}},
        {"X-Air", "store 1 /ch/##/mix/fader 16,2-1,1", {}, {"Error: The range \"2-1\" runs backwards: write 1-2"}},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        Silent(rig);
        rig.Run(c.command);
        EXPECT_EQ(rig.SentText(), Queries(c.addresses)) << c.family << ": " << c.command;
        EXPECT_EQ(rig.Output(), c.refused.empty() ? Unanswered(c.addresses) : c.refused) << c.family << ": " << c.command;
        EXPECT_TRUE(rig.State.CaptureBuffers[1].empty()) << c.family << ": " << c.command;
    }
}

TEST(StoreBuffer, HeadampRangesOnBothFamilies) {
    for (const char* family : {"X32", "X-Air"}) {
        TestRig rig(family);
        Silent(rig);
        rig.Run("store 1 /headamp/##/gain 1-16");
        Lines expected;
        const int first = std::string(family) == "X32" ? 0 : 1;
        for (int n = first; n < first + 16; ++n) expected.push_back("/headamp/" + ZeroPad(n, 2) + "/gain");
        EXPECT_EQ(rig.SentText(), Queries(expected)) << family;
    }
    TestRig rig;
    Silent(rig);
    rig.Run("store 2 /headamp/###/gain 1-32");
    const auto sent = rig.SentText();
    ASSERT_EQ(sent.size(), 32u);
    EXPECT_EQ(sent.front(), "/headamp/000/gain ,");
    EXPECT_EQ(sent.back(), "/headamp/031/gain ,");
}

TEST(StoreBuffer, RangeCapturesWithAnswers) {
    TestRig rig("X-Air");
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    rig.Mixer.AnswerFloat("/ch/03/mix/fader", 0.25f);
    rig.Run("store 7 /ch/##/mix/fader 1-3");
    EXPECT_EQ(rig.State.CaptureBuffers[7], (Lines{"/ch/01/mix/fader ,f 0.5", "/ch/03/mix/fader ,f 0.25"}));
    EXPECT_EQ(rig.Output(), (Lines{"Error: No answer from the console for /ch/02/mix/fader",
                                   "Buffer 7 keeps 2 lines more (2 lines in all)"}));
}

const Lines X32NetworkAddresses{
    "/-prefs/ip/addr/0",    "/-prefs/ip/addr/1",    "/-prefs/ip/addr/2",    "/-prefs/ip/addr/3",    "/-prefs/ip/dhcp",
    "/-prefs/ip/gateway/0", "/-prefs/ip/gateway/1", "/-prefs/ip/gateway/2", "/-prefs/ip/gateway/3", "/-prefs/ip/mask/0",
    "/-prefs/ip/mask/1",    "/-prefs/ip/mask/2",    "/-prefs/ip/mask/3"};

TEST(StoreBuffer, PreferenceSectionsPerFamily) {
    struct Case {
        const char* family;
        const char* section;
        size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {"X32", "remo", 4, "/-prefs/remote/enable", "/-prefs/remote/protocol"},
        {"X32", "netw", 13, "/-prefs/ip/addr/0", "/-prefs/ip/mask/3"},
        {"X32", "misc", 58, "/-prefs/haflags", "/-prefs/card/USBmode"},
        {"X32", "glob", 2, "/-prefs/clockrate", "/-prefs/clocksource"},
        {"X32", "conf", 13, "/-prefs/confirm_general", "/-prefs/show_control"},
        {"X-Air", "netw", 33, "/-prefs/ap/channel", "/-prefs/lan/mode"},
        {"X-Air", "misc", 11, "/-prefs/clockrate", "/-prefs/x/osc"},
        {"X-Air", "remo", 0, "", ""},
        {"X-Air", "glob", 0, "", ""},
        {"X-Air", "conf", 0, "", ""},
        // Any family but "X32" (also none yet) uses the X-Air lists.
        {"", "netw", 33, "/-prefs/ap/channel", "/-prefs/lan/mode"},
        // Four letters of the word are the key, in any case; extra words are not used.
        {"X32", "NETWORK", 13, "/-prefs/ip/addr/0", "/-prefs/ip/mask/3"},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        Silent(rig);
        const int64_t start = rig.Fake.Mono.NowMs();
        rig.Run(std::string("store 2 ") + c.section + " 1-4");
        const auto sent = rig.SentText();
        ASSERT_EQ(sent.size(), c.count) << c.family << " " << c.section;
        if (c.count == 0) {
            EXPECT_EQ(rig.Output(), (Lines{"Error: Nothing was stored in buffer 2"}));
            continue;
        }
        ASSERT_EQ(rig.Output().size(), c.count);  // one no-answer line per capture
        EXPECT_EQ(sent.front(), std::string(c.first) + " ,") << c.family << " " << c.section;
        EXPECT_EQ(sent.back(), std::string(c.last) + " ,") << c.family << " " << c.section;
        // One pause per message: each unanswered query waits it out for its answer.
        EXPECT_EQ(rig.Fake.Mono.NowMs() - start, static_cast<int64_t>(5 * c.count));
    }
}

TEST(StoreBuffer, PreferenceAddressesInCaptureOrder) {
    TestRig x32;
    Silent(x32);
    x32.Run("store 2 netw");
    EXPECT_EQ(x32.SentText(), Queries(X32NetworkAddresses));

    TestRig misc;
    Silent(misc);
    misc.Run("store 2 misc");
    const auto sent = misc.SentText();
    ASSERT_EQ(sent.size(), 58u);
    EXPECT_EQ(sent[16], "/-prefs/bright ,");
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(sent[static_cast<size_t>(16 + n)], "/-prefs/iQ/" + ZeroPad(n, 2) + " ,");
        EXPECT_EQ(sent[static_cast<size_t>(32 + n)], "/-prefs/iQ/" + ZeroPad(n, 2) + "/iQmodel ,");
    }
    EXPECT_EQ(sent[49], "/-prefs/card/ADATsync ,");

    TestRig xair("X-Air");
    Silent(xair);
    xair.Run("store 2 misc");
    EXPECT_EQ(xair.SentText(),
              Queries({"/-prefs/clockrate", "/-prefs/dcamute", "/-prefs/hardmute", "/-prefs/midiconfig", "/-prefs/name",
                       "/-prefs/playnext", "/-prefs/ponmute", "/-prefs/rta/decay", "/-prefs/rta/det",
                       "/-prefs/usbifcmode", "/-prefs/x/osc"}));
}

TEST(StoreBuffer, AllSectionsInTheirOrder) {
    TestRig x32;
    Silent(x32);
    x32.Run("store 2 allc");
    const auto sent = x32.SentText();
    ASSERT_EQ(sent.size(), 90u);
    // glob, conf, remo, netw, misc
    EXPECT_EQ(sent[0], "/-prefs/clockrate ,");
    EXPECT_EQ(sent[2], "/-prefs/confirm_general ,");
    EXPECT_EQ(sent[15], "/-prefs/remote/enable ,");
    EXPECT_EQ(Lines(sent.begin() + 19, sent.begin() + 32), Queries(X32NetworkAddresses));
    EXPECT_EQ(sent[32], "/-prefs/haflags ,");
    EXPECT_EQ(sent[89], "/-prefs/card/USBmode ,");
    ASSERT_EQ(x32.Output().size(), 90u);  // one no-answer line per capture

    TestRig xair("X-Air");
    Silent(xair);
    xair.Run("store 2 allc");
    const auto sentXAir = xair.SentText();
    ASSERT_EQ(sentXAir.size(), 44u);
    EXPECT_EQ(sentXAir[0], "/-prefs/ap/channel ,");
    EXPECT_EQ(sentXAir[33], "/-prefs/clockrate ,");
}

TEST(StoreBuffer, AllSectionsWithEveryQueryAnswered) {
    for (const char* family : {"X32", "X-Air"}) {
        TestRig probe(family);
        Silent(probe);
        probe.Run("store 2 allc");
        Lines expected;
        TestRig rig(family);
        int32_t value = 0;
        for (const auto& query : probe.SentText()) {
            const std::string address = query.substr(0, query.size() - 2);
            rig.Mixer.AnswerInt(address, ++value);
            expected.push_back(address + " ,i " + std::to_string(value));
        }
        rig.Run("store 2 allc");
        EXPECT_EQ(rig.State.CaptureBuffers[2], expected) << family;
    }
}

TEST(StoreBuffer, DelayAndBufferSettingsAreNotOscLines) {
    for (const char* command : {"store 1 delay", "store 1 dela 1-3", "store 1 buffer", "store 1 buff 2"}) {
        TestRig rig;
        rig.Run(command);
        EXPECT_TRUE(rig.SentText().empty()) << command;
        EXPECT_TRUE(rig.State.CaptureBuffers[1].empty()) << command;
    }
}

class StoreFromFile : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) { return scratch_.Write(name, bytes); }
    ScratchFolder scratch_{"capture"};
};

// A blank line is passed over like any line that is not OSC text: it does not empty the buffer.
TEST_F(StoreFromFile, EveryOscLineOfTheFileInOrder) {
    const std::string path = Write("setup.txt",
                                   "#2.1# \"X32 Config\"\r\n/ch/01/mix/fader\r\nnot a line\n\n"
                                   "/ch/02/mix/on ,i 1\r/ch/03/mix/fader ,f x\r\n/ch/04/mix/pan");
    TestRig rig;
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    rig.Run("store 6 template " + path);
    EXPECT_EQ(rig.SentText(), (Lines{"/ch/01/mix/fader ,", "/ch/02/mix/on ,i 1", "/ch/04/mix/pan ,"}));
    EXPECT_EQ(rig.State.CaptureBuffers[6], (Lines{"/ch/01/mix/fader ,f 0.5"}));
    EXPECT_EQ(rig.Output(), (Lines{"Error: No answer from the console for /ch/02/mix/on",
                                   "Error: No answer from the console for /ch/04/mix/pan",
                                   "Buffer 6 keeps /ch/01/mix/fader ,f 0.5 (1 line in all)"}));
}

// A capture template that begins with a byte order mark keeps its first line.
TEST_F(StoreFromFile, AByteOrderMarkStartsNoLine) {
    const std::string path = Write("bom.txt", "\xEF\xBB\xBF/ch/01/mix/fader\r\n/ch/02/mix/fader\r\n");
    TestRig rig;
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    rig.Mixer.AnswerFloat("/ch/02/mix/fader", 0.25f);
    rig.Run("store 6 template " + path);
    EXPECT_EQ(rig.State.CaptureBuffers[6], (Lines{"/ch/01/mix/fader ,f 0.5", "/ch/02/mix/fader ,f 0.25"}));
}

TEST_F(StoreFromFile, AFileThatCannotBeOpenedEndsTheCommandNamingIt) {
    const std::string missing = scratch_.File("missing.txt");
    const std::string quoted = "\"" + Write("quoted.txt", "/ch/01/mix/fader\r\n") + "\"";
    struct Case {
        std::string extra;
        std::string message;
    } cases[] = {
        {missing, "Cannot open the file \"" + missing + "\""},
        {"", "Cannot open the file \"\""},
        // A quoted name keeps its quotes, so it names no file.
        {quoted, "Cannot open the file \"" + quoted + "\""},
        // A folder is not a file.
        {scratch_.Path().string(), "Cannot open the file \"" + scratch_.Path().string() + "\""},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.State.RealWorldValues = true;
        rig.State.CaptureBuffers[6] = {"/kept ,i 1"};
        try {
            StoreBuffer(rig.State, "6", "temp", c.extra);
            ADD_FAILURE() << "no error for " << c.extra;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_TRUE(rig.SentText().empty());
        EXPECT_EQ(rig.State.CaptureBuffers[6], Lines{"/kept ,i 1"});
        EXPECT_TRUE(rig.State.RealWorldValues) << "the switch is put back on the error path too";
    }
}

TEST_F(StoreFromFile, AnEmptyFileCapturesNothing) {
    const std::string path = Write("empty.txt", "");
    TestRig rig;
    StoreBuffer(rig.State, "6", "temp", path);
    EXPECT_TRUE(rig.SentText().empty());
    EXPECT_TRUE(rig.State.CaptureBuffers[6].empty());
}

TEST(StoreBuffer, RealWorldValuesComeBackAsTheyWere) {
    for (bool on : {true, false}) {
        for (const char* command : {"store 1 netw", "store 1 allc", "store 1 /ch/##/mix/fader 1-2",
                                    "store 1 /fx/1/par/01", "store 1 delay", "store 1"}) {
            TestRig rig;
            Silent(rig);
            rig.State.RealWorldValues = on;
            rig.Run(command);
            EXPECT_EQ(rig.State.RealWorldValues, on) << command;
        }
    }
}

}  // namespace
}  // namespace qn::test

namespace qn::test {
namespace {

// Every store, recall and reset names one of the ten buffers, and every store says what it kept: a
// word that names no buffer and a resend of an empty buffer are refused with their line, and
// nothing is asked or sent.
TEST(CaptureBufferWords, NamelessBuffersAndEmptyOnesAreRefusedAndAStoreSaysWhatItKept) {
    struct Case {
        const char* sentence;
        Lines sent;
        Lines output;
        int refused;
    } cases[] = {
        {"store 11 /ch/01/mix/fader", {}, {"Error: \"11\" names no capture buffer: they are 0 to 9"}, 1},
        {"store chan 1 fader 12", {}, {"Error: \"12\" names no capture buffer: they are 0 to 9"}, 1},
        {"recall 11", {}, {"Error: \"11\" names no capture buffer: they are 0 to 9"}, 1},
        {"recall 05 /ch/## 1-2", {}, {"Error: \"05\" names no capture buffer: they are 0 to 9"}, 1},
        {"recall 3", {}, {"Error: Buffer 3 is empty"}, 1},
        {"recall 3 /ch/## 5-6", {}, {"Error: Buffer 3 is empty"}, 1},
        {"store 2 /ch/01/mix/fader", {"/ch/01/mix/fader ,"}, {"Buffer 2 keeps /ch/01/mix/fader ,f 0.75 (1 line in all)"}, 0},
        {"store chan 1 fader", {"/ch/01/mix/fader ,"}, {"Buffer 0 keeps /ch/01/mix/fader ,f 0.75 (1 line in all)"}, 0},
        {"store 2 /ch/##/mix/fader 1-2",
         {"/ch/01/mix/fader ,", "/ch/02/mix/fader ,"},
         {"Buffer 2 keeps 2 lines more (2 lines in all)"},
         0},
        {"store 2", {}, {"Buffer 2 is emptied"}, 0},
        {"store 3 chan", {}, {"Error: Nothing was stored in buffer 3"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        TestRig rig;
        rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
        rig.Mixer.AnswerFloat("/ch/02/mix/fader", 0.5f);
        rig.Run(c.sentence);
        EXPECT_EQ(rig.SentText(), c.sent);
        EXPECT_EQ(rig.Output(), c.output);
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), c.refused);
    }
}

}  // namespace
}  // namespace qn::test
