// The English verbs: which verb a first word names, the action it sets, the raise/lower and
// mute/unmute rewrites, and the verbs whose effect is on the wire or in the settings.
#include <gtest/gtest.h>

#include "helpers/errors.h"
#include "helpers/scales.h"
#include "language/verb_dispatcher.h"
#include "helpers/words.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

TEST(VerbTable, FirstWordChoosesTheVerb) {
    struct Case {
        const char* word;
        const char* key;  // nullptr: no verb
    } cases[] = {
        {"xlive", "xlive"},
        {"X-Live", "x-liv"},
        {"xfade", "xfade"},
        {"crossfade", "cross"},
        {"Toggle", "toggl"},
        {"toggled", "toggl"},
        {"increase", "incre"},
        {"incremented", "incre"},
        {"decrease", "decre"},
        {"change", "chang"},
        {"unmute", "unmut"},
        {"tapTempo", "tapte"},
        {"Disconnect", "disco"},
        {"connect", "conne"},
        {"search", "searc"},
        {"updates", "updat"},
        {"recall", "recal"},
        {"reset", "reset"},
        {"launch", "launc"},
        {"import", "impor"},
        {"export", "expor"},
        {"delete", "delet"},
        {"delay", "delay"},
        {"buffer", "buffe"},
        {"pause", "pause"},
        {"store", "store"},
        {"clear", "clear"},
        // Keys shorter than five letters match only a word of exactly their length.
        {"set", "set"},
        {"SET", "set"},
        {"sets", nullptr},
        {"get", "get"},
        {"gets", nullptr},
        {"show", "show"},
        {"shows", nullptr},
        {"mute", "mute"},
        {"muted", nullptr},
        {"go", "go"},
        {"goto", nullptr},
        {"add", "add"},
        {"adds", nullptr},
        {"usb", "usb"},
        {"load", "load"},
        {"loads", nullptr},
        {"save", "save"},
        {"wave", "wave"},
        {"waves", nullptr},
        // "fader" comes before "fade"; "fades" is neither.
        {"fade", "fade"},
        {"fader", "fader"},
        {"faders", "fader"},
        {"fades", nullptr},
        {"#2.1#", nullptr},
        {"", nullptr},
        {"raise", nullptr},
        {"hello", nullptr},
    };
    for (const auto& c : cases) {
        const VerbEntry* entry = FindVerb(c.word);
        if (c.key == nullptr) {
            EXPECT_EQ(entry, nullptr) << c.word;
        } else {
            ASSERT_NE(entry, nullptr) << c.word;
            EXPECT_EQ(entry->Key, c.key) << c.word;
        }
    }
}

TEST(VerbTable, ActionOfEachVerb) {
    struct Case {
        const char* word;
        Verb verb;
    } cases[] = {
        {"unmute", Verb::Set}, {"Toggle", Verb::Toggle},     {"store", Verb::Store},       {"show", Verb::Set},
        {"set", Verb::Set},    {"mute", Verb::Set},          {"increase", Verb::Increase}, {"get", Verb::Get},
        {"delete", Verb::Set}, {"decrease", Verb::Decrease}, {"change", Verb::Change},     {"add", Verb::Set},
        {"fade", Verb::None},  {"launch", Verb::None},       {"sets", Verb::None},         {"", Verb::None},
    };
    for (const auto& c : cases) EXPECT_EQ(VerbFor(c.word), c.verb) << c.word;
}

TEST(VerbRewrite, RaiseAndLower) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Raise chan 1 fader to -10 db", "set chan 1 fader to -10 db"},
        {"raise chan 1 fader 3", "increase chan 1 fader 3"},
        {"lower chan 1 fader 3", "decrease chan 1 fader 3"},
        {"LOWER chan 1 fader to 0", "set chan 1 fader to 0"},
        // Only the verb is rewritten: a name keeps its letters.
        {"raise chan 1 name lower", "increase chan 1 name lower"},
        {"set chan 1 name Flower", "set chan 1 name Flower"},
        {"set chan 1 name Raise", "set chan 1 name Raise"},
        // Quoted text is neither changed nor looked at.
        {"set chan 1 name \"Lower Deck\"", "set chan 1 name \"Lower Deck\""},
        {"raise chan 1 fader 3 \"up to raise\"", "increase chan 1 fader 3 \"up to raise\""},
        {"set trigger 1 8:00 once \"lower chan 1 fader to 0\"", "set trigger 1 8:00 once \"lower chan 1 fader to 0\""},
        // An opening quote without its partner quotes nothing.
        {"raise chan \"1 fader 3", "increase chan \"1 fader 3"},
        {"set chan 1 fader 0", "set chan 1 fader 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(RewriteRaiseLower(c.in), c.out) << c.in;
}

TEST(EnglishVerbs, SentencesToDatagrams) {
    struct Case {
        const char* sentence;
        std::vector<std::string> sent;
        Verb verb;
        std::vector<std::string> output = {};
    } cases[] = {
        {"Raise chan 1 fader to -10 db", {"/ch/01/mix/fader ,f 0.5"}, Verb::Set},
        {"Set chan 1 fader to -10 db", {"/ch/01/mix/fader ,f 0.5"}, Verb::Set},
        {"Mute chan 1", {"/ch/01/mix/on ,i 0"}, Verb::Set},
        {"unmute chan 1", {"/ch/01/mix/on ,i 1"}, Verb::Set},
        // Without a word 3 the rewrite leaves no empty word: the main bus is muted.
        {"mute mainlr", {"/main/st/mix/on ,i 0"}, Verb::Set},
        {"unmute mainlr", {"/main/st/mix/on ,i 1"}, Verb::Set},
        {"mute dca 1,3", {"/dca/1/on ,i 0", "/dca/3/on ,i 0"}, Verb::Set},
        {"get chan 1 fader", {"/ch/01/mix/fader ,"}, Verb::Get},
        {"toggle chan 1 mute", {"/ch/01/mix/on", "/ch/01/mix/on ,i 1"}, Verb::Toggle},
        {"Toggled chan 1 mute", {"/ch/01/mix/on", "/ch/01/mix/on ,i 1"}, Verb::Toggle},
        // With a number as word 2, store fills a capture buffer instead of reaching an object.
        {"store 3 chan", {}, Verb::Store, {"Error: Nothing was stored in buffer 3"}},
        // Sentences beginning with shows or sets name no verb: refused by their first word. "#" lines
        // are comments, and empty lines hold nothing: both pass without a word.
        {"shows chan 1 mute on", {}, Verb::None, {"Error: \"shows\" is no verb"}},
        {"sets chan 1 mute on", {}, Verb::None, {"Error: \"sets\" is no verb"}},
        {"#2.1# comment", {}, Verb::None},
        {"   # indented comment", {}, Verb::None},
        {"", {}, Verb::None},
        {"  ", {}, Verb::None},
        // A unit takes no letters off the word it begins: "dbmute" is no verb.
        {" dbmute chan 1", {}, Verb::None, {"Error: \"dbmute\" is no verb"}},
        // The sentence is read once: a filler said twice goes all the same, a name after its one
        // "to" is kept as typed, and the words of 'mute' are the user's as they stand.
        {"set chan 1 fader to to -10 db", {"/ch/01/mix/fader ,f 0.5"}, Verb::Set},
        {"set chan 1 name to To Do", {"/ch/01/config/name ,s \"To Do\""}, Verb::Set},
        {"mute chan to", {}, Verb::Set, {"Error: \"to\" is no channel number"}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        // The toggles read the mute first: the console answers it.
        const bool toggle = c.verb == Verb::Toggle;
        ExpectSentenceText(rig,
                           {c.sentence, toggle ? std::vector<Answer>{Int("/ch/01/mix/on", 0)} : std::vector<Answer>{}},
                           c.sent, c.output);
    }
}

// Every sentence ends in one outcome: what it asked leaves a trace (a datagram, a line, a setting
// recorded as done), or it is refused with one line and counts as refused. Blank lines and comments
// are no command.
TEST(OneOutcome, ASentenceThatDoesNothingIsRefusedWithItsLine) {
    struct Case {
        std::string sentence;
        std::vector<std::string> output;  // empty: any one error line
    } cases[] = {
        {"sett chan 1 fader 0", {"Error: \"sett\" is no verb"}},
        {"mutte chan 1", {"Error: \"mutte\" is no verb"}},
        {"lod scene 5", {"Error: \"lod\" is no verb"}},
        {"\"set\" chan 1", {"Error: \"\"set\"\" is no verb"}},
        {"set", {}},
        {"get chan 1", {}},
        {"set global", {}},
        {"export", {}},
        {"clear mutes", {}},
        {"launch rocket 1", {}},
        {"set rta source 3", {"Error: \"source\" is no parameter of the analyser"}},
        {std::string("mute chan 1\0", 12), {"Error: A command cannot hold a NUL byte"}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.sentence);
        EXPECT_TRUE(rig.Sent().empty()) << c.sentence;
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1) << c.sentence;
        ASSERT_EQ(rig.Output().size(), 1u) << c.sentence;
        if (c.output.empty()) {
            EXPECT_TRUE(StartsWith(rig.Output().front(), "Error: ")) << c.sentence;
        } else {
            EXPECT_EQ(rig.Output(), c.output) << c.sentence;
        }
    }
}

// The queries the program sends to read what it works from (a strip pair's link) are no outcome:
// with no family known a channel's main switch has no address, so after the look-ups of a range
// nothing was done, and the sentence is refused all the same.
TEST(OneOutcome, ASentenceThatOnlyLookedUpIsRefused) {
    TestRig rig("");
    rig.Run("set chan 1-3 main on");
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/config/chlink/1-2 ,", "/config/chlink/3-4 ,"}));
    EXPECT_EQ(rig.Output(), std::vector<std::string>{NothingDoneLine("set chan 1-3 main on")});
    EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1);
}

TEST(OneOutcome, WhatIsDoneWithoutADatagramIsNoRefusal) {
    for (const char* sentence : {"", "   ", "\t", "# a comment", "pause 10", "delay 10", "buffer 2", "set delay 10",
                                 "set strip on", "set mixer XR18", "store 1", "clear store 4", "clear store",
                                 "disconnect", "set trigger 3"}) {
        TestRig rig;
        rig.Run(sentence);
        EXPECT_TRUE(rig.Sent().empty()) << sentence;
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 0) << sentence << ": " << ::testing::PrintToString(rig.Output());
    }
}

TEST(OneOutcome, TabsAndDoubledBlanksAreOneBlank) {
    for (const char* sentence : {"set  chan 1 fader -10", "set chan 1 fader  -10", "\tset chan 1 fader -10",
                                 "set\tchan 1\t fader -10 ", " set chan 1 fader -10"}) {
        TestRig rig;
        ExpectSentenceText(rig, {sentence}, {"/ch/01/mix/fader ,f 0.5"});
    }
}

// A sentence that names no verb does nothing of the one before it: it sends nothing and shows at
// most its own refusal.
TEST(EnglishVerbs, ASentenceWithoutVerbDoesNothingOfTheOneBefore) {
    struct Case {
        const char* sentence;
        std::vector<std::string> output;
    } cases[] = {
        {"# comment", {}},
        {"shows chan 1", {"Error: \"shows\" is no verb"}},
        {"\"set\" chan 1", {"Error: \"\"set\"\" is no verb"}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run("get chan 1 fader");
        rig.ClearSent();
        rig.State.OutputList.clear();
        rig.Run(c.sentence);
        EXPECT_TRUE(rig.SentText().empty()) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

// A NUL (from a tidbit file's bytes) would end an address or a name early inside the datagram.
TEST(EnglishVerbs, ASentenceHoldingANulSendsNothing) {
    for (const std::string& sentence : {std::string("taptempo 1\0x 60", 16), std::string("mute chan 1\0", 12),
                                        std::string("set chan 1 name \"a\0b\"", 22)}) {
        TestRig rig;
        rig.Run(sentence);
        rig.Run("/end");
        EXPECT_EQ(rig.SentText(1), (std::vector<std::string>{"/end ,"})) << sentence.size();
    }
}

TEST(EnglishVerbs, ParameterVerbsReachTheObjectStageWithTheirLetter) {
    struct Case {
        const char* sentence;
        int32_t sendDelay;
        int32_t bufferDelay;
        std::vector<std::string> output;
    } cases[] = {
        {"increase delay", 10, 3, {"Delay is set to 10 ms"}},
        {"decrease buffer 2", 5, 1, {"Buffer is set to 1 ms"}},
        {"set delay 12", 12, 3, {"Delay is set to 12 ms"}},
        {"get delay", 5, 3, {"Delay is set to 5 ms"}},
        {"change delay 12", 5, 3, {"Error: \"change\" sets nothing: use set, increase or decrease"}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.sentence);
        EXPECT_EQ(rig.State.SendDelay, c.sendDelay) << c.sentence;
        EXPECT_EQ(rig.State.BufferDelay, c.bufferDelay) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

TEST(EnglishVerbs, RaiseAndLowerWithoutToChangeByTheValue) {
    struct Case {
        const char* sentence;
        Verb verb;
        float db;  // the level sent: -10 dB changed by 3 dB
    } cases[] = {{"raise chan 1 fader 3", Verb::Increase, -7.0f}, {"lower chan 1 fader 3", Verb::Decrease, -13.0f}};
    for (const auto& c : cases) {
        TestRig rig;
        ExpectSentence(rig, {c.sentence, {Float("/ch/01/mix/fader", 0.5f)}},
                       {OscQuery("/ch/01/mix/fader"), OscFloat("/ch/01/mix/fader", DbToFader(c.db))});
    }
}

TEST(EnglishVerbs, StoreWithAnObjectRunsWithRealWorldValuesOff) {
    TestRig rig;
    rig.State.RealWorldValues = true;
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
    // The switch as it stands at each message the store sends.
    std::vector<bool> switchWhileSending;
    rig.Fake.Sleep.OnSleep = [&rig, &switchWhileSending] { switchWhileSending.push_back(rig.State.RealWorldValues); };
    rig.Run("store chan 1 fader 3");
    EXPECT_EQ(switchWhileSending, std::vector<bool>{false});
    EXPECT_TRUE(rig.State.RealWorldValues);  // restored afterwards
    // The store only asks: the answer goes to buffer 3, no set message to the console.
    ExpectDatagrams(rig.Sent(), {OscQuery("/ch/01/mix/fader")}, "store chan 1 fader 3");
    EXPECT_EQ(rig.State.CaptureBuffers[3], std::vector<std::string>{"/ch/01/mix/fader ,f 0.5"});
}

// A pause holds 0 to 65535 ms; what it cannot hold is refused, not cut to its low 16 bits.
TEST(EnglishVerbs, PauseSleepsItsNumberOrRefusesWhatAPauseCannotHold) {
    struct Case {
        const char* sentence;
        std::vector<uint32_t> pauses;
        std::vector<std::string> output = {};
    } cases[] = {
        {"pause 250", {250}},
        {"Pause 250 ms", {250}},
        {"pause to to 250", {250}},
        {"pause 0", {0}},
        {"pause 65535", {65535}},
        {"pause 70000", {}, {"Error: \"70000\" is no number of milliseconds from 0 to 65535"}},
        {"pause -1", {}, {"Error: \"-1\" is no number of milliseconds from 0 to 65535"}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.sentence);
        EXPECT_EQ(rig.Fake.Sleep.Pauses, c.pauses) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

TEST(EnglishVerbs, DelayAndBufferSetTheirPauses) {
    struct Case {
        const char* sentence;
        int32_t sendDelay;
        int32_t bufferDelay;
        std::vector<std::string> output = {};
    } cases[] = {
        {"delay 20", 20, 3},
        {"delay 20 ms", 20, 3},
        {"delay to 0", 0, 3},
        {"buffer 7", 5, 7},
        {"Buffer 100", 5, 100},
        // What a pause cannot hold is refused and the setting stays (the sleep takes 16 bits).
        {"delay -5", 5, 3, {"Error: \"-5\" is no number of milliseconds from 0 to 65535"}},
        {"delay 70000", 5, 3, {"Error: \"70000\" is no number of milliseconds from 0 to 65535"}},
        {"buffer -1", 5, 3, {"Error: \"-1\" is no number of milliseconds from 0 to 65535"}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.sentence);
        EXPECT_EQ(rig.State.SendDelay, c.sendDelay) << c.sentence;
        EXPECT_EQ(rig.State.BufferDelay, c.bufferDelay) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
    // The next message is followed by the new delay.
    TestRig rig;
    rig.Run("delay 20");
    rig.Run("/ch/01/mix/on ,i 0");
    EXPECT_EQ(rig.Fake.Sleep.Pauses, std::vector<uint32_t>{20});
}

TEST(EnglishVerbs, NumbersThatAreNotIntegersEndTheProgram) {
    struct Case {
        const char* sentence;
        const char* message;
    } cases[] = {
        {"pause", "\"\" is an invalid integer"},        {"pause abc", "\"abc\" is an invalid integer"},
        {"pause 1.5", "\"1.5\" is an invalid integer"}, {"delay", "\"\" is an invalid integer"},
        {"delay x", "\"x\" is an invalid integer"},     {"buffer", "\"\" is an invalid integer"},
        {"buffer 3x", "\"3x\" is an invalid integer"},
    };
    for (const auto& c : cases) {
        TestRig rig;
        try {
            rig.Run(c.sentence);
            ADD_FAILURE() << c.sentence << " did not throw";
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.sentence;
        }
        EXPECT_EQ(rig.State.SendDelay, 5) << c.sentence;
        EXPECT_EQ(rig.State.BufferDelay, 3) << c.sentence;
        EXPECT_TRUE(rig.Fake.Sleep.Pauses.empty()) << c.sentence;
    }
}

TEST(EnglishVerbs, LinkVerbs) {
    TestRig rig;
    rig.Run("disconnect");
    EXPECT_EQ(rig.Output(), std::vector<std::string>{"Disconnected"});
    EXPECT_FALSE(rig.Link.HasSocket());

    const std::string port = std::to_string(rig.Mixer.Port());
    rig.Run("connect 127.0.0.1 " + port);
    EXPECT_EQ(rig.SentText(1), std::vector<std::string>{"/info ,"});
    EXPECT_EQ(rig.Link.PeerAddress(), "127.0.0.1");
    EXPECT_EQ(rig.State.MixerFamily, Family::X32);  // a port other than 10023 and 10024 keeps the family

    // The search goes to the link's broadcast address, which the rig aims at loopback.
    rig.ClearSent();
    rig.Run("search " + port);
    EXPECT_EQ(rig.SentText(1), std::vector<std::string>{"/info ,"});
}

TEST(EnglishVerbs, AGetShowsTheConsolesAnswerWhateverTheObject) {
    struct Case {
        const char* family;
        const char* sentence;
        std::vector<std::pair<std::string, std::string>> answers;  // queried address, answer bytes
        std::vector<std::string> output;
    } cases[] = {
        {"X32",
         "get chan 1 fader",
         {{"/ch/01/mix/fader", OscFloat("/ch/01/mix/fader", 0.75f)}},
         {"/ch/01/mix/fader ,f 0.75"}},
        {"X32",
         "get chan 1 name",
         {{"/ch/01/config/name", OscStr("/ch/01/config/name", "Kick In")}},
         {"/ch/01/config/name ,s \"Kick In\""}},
        {"X32", "get dca 3 fader", {{"/dca/3/fader", OscFloat("/dca/3/fader", 0.5f)}}, {"/dca/3/fader ,f 0.5"}},
        {"X32",
         "get chan 1 color",
         {{"/ch/01/config/color", OscInt("/ch/01/config/color", 4)}},
         {"/ch/01/config/color ,i 4"}},
        {"X-Air", "get lr insert sel", {{"/lr/insert/sel", OscInt("/lr/insert/sel", 2)}}, {"/lr/insert/sel ,i 2"}},
        {"X32",
         "get global hard mutes",
         {{"/-prefs/hardmute", OscInt("/-prefs/hardmute", 1)}},
         {"/-prefs/hardmute ,i 1"}},
        {"X32",
         "get xlive position",
         {{"/-stat/urec/etime", OscInt("/-stat/urec/etime", 9000)}},
         {"/-stat/urec/etime ,i 9000"}},
        {"X32",
         "get dp48 broadcast",
         {{"/config/dp48/aesAB", OscInt("/config/dp48/aesAB", 1)}},
         {"/config/dp48/aesAB ,i 1"}},
        // The effect's type is asked first for the program's own use: only the parameter is shown.
        {"X32",
         "get fx 1 time",
         {{"/fx/1/type", OscInt("/fx/1/type", 10)}, {"/fx/1/par/02", OscFloat("/fx/1/par/02", 0.25f)}},
         {"/fx/1/par/02 ,f 0.25"}},
        {"X32", "get bus 3 fader", {}, {"Error: No answer from the console for /bus/03/mix/fader"}},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        for (const auto& [address, bytes] : c.answers) rig.Mixer.AnswerRaw(address, bytes);
        rig.Run(c.sentence);
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

}  // namespace
}  // namespace qn::test

namespace qn::test {
namespace {

// A range written in words sends what its written form sends; a word that is no whole number, and
// a "to" after a fade's range, are left as they are.
TEST(IndexRanges, WordsJoinIntoTheRangeTheyName) {
    const struct {
        const char* words;
        const char* written;
    } cases[] = {
        {"set chan 1 to 4 mute on", "set chan 1-4 mute on"},
        {"set chan 1 thru 4 mute on", "set chan 1-4 mute on"},
        {"set chan 1 Through 4 mute on", "set chan 1-4 mute on"},
        {"mute chan 1 to 4", "mute chan 1-4"},
        {"set chan 1 and 3 mute on", "set chan 1,3 mute on"},
        {"set chan 1 and 3 and 5 mute on", "set chan 1,3,5 mute on"},
        {"set chan 1-2 and 5 mute on", "set chan 1-2,5 mute on"},
        {"set dca 1 to 4 fader -10", "set dca 1-4 fader -10"},
        {"fade chan 1 thru 4 1 0", "fade chan 1-4 1 0"},
        {"set chan 1 fader to 4", "set chan 1 fader 4"},
        {"fade chan 1 to 4 over 2", "fade chan 1 4 over 2"},
        {"load fx 3 to 5", "load fx 3 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        TestRig words("X32");
        TestRig written("X32");
        words.Run(c.words);
        written.Run(c.written);
        EXPECT_FALSE(written.SentText().empty());
        EXPECT_EQ(words.SentText(), written.SentText());
        EXPECT_EQ(words.Output(), written.Output());
    }
    // A range that runs backwards is refused, written in words or not.
    for (const char* backwards : {"set chan 4-1 mute on", "set chan 4 to 1 mute on", "mute chan 4 thru 1"}) {
        TestRig rig("X32");
        rig.Run(backwards);
        EXPECT_TRUE(rig.SentText().empty()) << backwards;
        EXPECT_EQ(rig.Output(), std::vector<std::string>{"Error: The range \"4-1\" runs backwards: write 1-4"})
            << backwards;
    }
}

}  // namespace
}  // namespace qn::test
