// The object stage: object words, index lists and ranges, link pairs, index texts per family, and
// what reaches the loopback console for each sentence.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "parameters/object_dispatcher.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

using Lines = std::vector<std::string>;

TEST(ObjectIndexText, WidthsFollowTheFamily) {
    struct Case {
        const char* family;
        const char* word;
        int32_t n;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"X32", "head", 1, "000"},  {"X32", "headamp", 1, "000"}, {"X32", "ha", 3, "002"},
        {"X32", "mute", 2, "2"},    {"X32", "fx", 3, "3"},        {"X32", "effe", 3, "3"},
        {"X32", "effects", 4, "4"}, {"X32", "dca", 3, "3"},       {"X32", "DCA", 3, "3"},
        {"X32", "bus", 3, "03"},    {"X32", "chan", 3, "03"},     {"X32", "ch", 12, "12"},
        {"X32", "fxrtn", 1, "01"},  {"X32", "fxsend", 1, "01"},   {"X32", "matrix", 6, "06"},
        {"X32", "auxin", 8, "08"},  {"X-Air", "chan", 3, "03"},   {"X-Air", "ch", 3, "03"},
        {"X-Air", "head", 3, "03"}, {"X-Air", "ha", 3, "03"},     {"X-Air", "bus", 3, "3"},
        {"X-Air", "dca", 3, "3"},   {"X-Air", "fxrtn", 2, "2"},   {"X-Air", "effects", 2, "2"},
        {"X-Air", "cha", 3, "3"},   {"", "chan", 3, "03"},        {"", "bus", 3, "3"},
        // With no family known, the X-Air's form, but the X32's for strips only an X32 has.
        {"", "headamp", 3, "03"},   {"", "fxrtn", 3, "3"},        {"", "matrix", 6, "06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.word);
        TestRig rig(c.family);
        EXPECT_EQ(ObjectIndexText(rig.State, c.word, c.n), c.text);
    }
}

TEST(LinkQueryPrefix, ByTheObjectWord) {
    const std::map<std::string, std::string> cases = {
        {"mtx", "/config/mtxlink/"},
        {"matrix", "/config/mtxlink/"},
        {"mixbus", "/config/buslink/"},
        {"bus", "/config/buslink/"},
        {"Buses", "/config/buslink/"},
        {"fxrtn", "/config/fxlink/"},
        {"effects", "/config/fxlink/"},
        {"chan", "/config/chlink/"},
        {"CH", "/config/chlink/"},
        {"aux", "/config/auxlink/"},
        {"auxin", "/config/auxlink/"},
        {"dca", ""},
        {"fx", ""},
        {"main", ""},
        {"c", ""},
        {"", ""},
    };
    for (const auto& [word, prefix] : cases) {
        EXPECT_EQ(LinkQueryPrefix(word), prefix) << word;
    }
}

struct SentenceCase {
    const char* name;
    std::string family;
    Verb verb;
    std::string sentence;
    std::map<std::string, int32_t> answers;
    Lines sent;
    Lines output = {};
};

// Test names and failure messages show the case's name, not the bytes of the struct.
void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

class ObjectSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(ObjectSentence, SendsExactly) {
    const SentenceCase& c = GetParam();
    TestRig rig(c.family);
    for (const auto& [address, value] : c.answers) rig.Mixer.AnswerInt(address, value);
    RunObjectCommand(rig.State, c.verb, ParsedSentence::Read(c.sentence, rig.State.StripCommandLine));
    EXPECT_EQ(rig.SentText(), c.sent);
    EXPECT_EQ(rig.Output(), c.output);
}

const Lines kFourChannelsUnlinked = {
    "/config/chlink/1-2 ,", "/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0",
    "/config/chlink/3-4 ,", "/ch/03/mix/on ,i 0", "/ch/04/mix/on ,i 0",
};

INSTANTIATE_TEST_SUITE_P(
    X32, ObjectSentence,
    ::testing::Values(
        SentenceCase{"ListSendsNoLinkQuery",
                     "X32",
                     Verb::Set,
                     "set ch 1,3,5 mute on",
                     {},
                     {"/ch/01/mix/on ,i 0", "/ch/03/mix/on ,i 0", "/ch/05/mix/on ,i 0"}},
        SentenceCase{"RangeAsksEachPair", "X32", Verb::Set, "set ch 1-4 mute on", {}, kFourChannelsUnlinked},
        SentenceCase{"FirstPairLinked",
                     "X32",
                     Verb::Set,
                     "set ch 1-4 mute on",
                     {{"/config/chlink/1-2", 1}},
                     {"/config/chlink/1-2 ,", "/ch/01/mix/on ,i 0", "/config/chlink/3-4 ,", "/ch/03/mix/on ,i 0",
                      "/ch/04/mix/on ,i 0"}},
        SentenceCase{"SecondPairLinked",
                     "X32",
                     Verb::Set,
                     "set chan 1-4 mute on",
                     {{"/config/chlink/3-4", 1}},
                     {"/config/chlink/1-2 ,", "/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0", "/config/chlink/3-4 ,",
                      "/ch/03/mix/on ,i 0"}},
        // Only the answer 1 counts as linked.
        SentenceCase{"OtherAnswerIsNotLinked",
                     "X32",
                     Verb::Set,
                     "set ch 1-4 mute on",
                     {{"/config/chlink/1-2", 2}, {"/config/chlink/3-4", 0}},
                     kFourChannelsUnlinked},
        // A range that starts on an even index has no query for the pair before it.
        SentenceCase{"EvenStart",
                     "X32",
                     Verb::Set,
                     "set chan 2-5 mute on",
                     {{"/config/chlink/1-2", 1}, {"/config/chlink/5-6", 1}},
                     {"/ch/02/mix/on ,i 0", "/config/chlink/3-4 ,", "/ch/03/mix/on ,i 0", "/ch/04/mix/on ,i 0",
                      "/config/chlink/5-6 ,", "/ch/05/mix/on ,i 0"}},
        // Each item of a list is its own range: the link found in "1-2" does not skip the "2" after it.
        SentenceCase{"LinkStateIsPerItem",
                     "X32",
                     Verb::Set,
                     "set ch 1-2,2 mute on",
                     {{"/config/chlink/1-2", 1}},
                     {"/config/chlink/1-2 ,", "/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0"}},
        // A backward item refuses the whole command before anything of it is sent.
        SentenceCase{"ReversedItemIsRefused",
                     "X32",
                     Verb::Set,
                     "set ch 2,3-1 mute on",
                     {},
                     {},
                     {"Error: The range \"3-1\" runs backwards: write 1-3"}},
        SentenceCase{"DcaRangeHasNoLinks",
                     "X32",
                     Verb::Set,
                     "set dca 1-4 mute on",
                     {},
                     {"/dca/1/on ,i 0", "/dca/2/on ,i 0", "/dca/3/on ,i 0", "/dca/4/on ,i 0"}},
        SentenceCase{"DcaFader", "X32", Verb::Set, "set dca 3 fader -10", {}, {"/dca/3/fader ,f 0.5"}},
        SentenceCase{"BusTwoDigits", "X32", Verb::Set, "set bus 3 fader -10", {}, {"/bus/03/mix/fader ,f 0.5"}},
        SentenceCase{"MixbusRange",
                     "X32",
                     Verb::Set,
                     "set mixbus 1-2 mute on",
                     {},
                     {"/config/buslink/1-2 ,", "/bus/01/mix/on ,i 0", "/bus/02/mix/on ,i 0"}},
        SentenceCase{"MatrixRange",
                     "X32",
                     Verb::Set,
                     "set matrix 1-2 mute on",
                     {{"/config/mtxlink/1-2", 1}},
                     {"/config/mtxlink/1-2 ,", "/mtx/01/mix/on ,i 0"}},
        // Only an X32 has matrices: with no family known their address is still the X32's.
        SentenceCase{
            "MatrixWithNoFamilyKnown", "", Verb::Set, "set matrix 2 fader -10", {}, {"/mtx/02/mix/fader ,f 0.5"}},
        SentenceCase{"AuxInRange",
                     "X32",
                     Verb::Set,
                     "set aux 1-2 mute on",
                     {},
                     {"/config/auxlink/1-2 ,", "/auxin/01/mix/on ,i 0", "/auxin/02/mix/on ,i 0"}},
        SentenceCase{"FxReturnRange",
                     "X32",
                     Verb::Set,
                     "set fxrtn 1-2 mute on",
                     {},
                     {"/config/fxlink/1-2 ,", "/fxrtn/01/mix/on ,i 0", "/fxrtn/02/mix/on ,i 0"}},
        SentenceCase{"MainHasNoIndex", "X32", Verb::Set, "set mainlr pan 20", {}, {"/main/st/mix/pan ,f 0.6"}},
        SentenceCase{"LrIsMainOnX32", "X32", Verb::Set, "set lr mute on", {}, {"/main/st/mix/on ,i 0"}},
        SentenceCase{"Mono", "X32", Verb::Set, "set mono mute on", {}, {"/main/m/mix/on ,i 0"}},
        SentenceCase{"MonoShort", "X32", Verb::Set, "set mc mute off", {}, {"/main/m/mix/on ,i 1"}},
        SentenceCase{"HeadampFromZero", "X32", Verb::Set, "set headamp 1 phant on", {}, {"/headamp/000/phantom ,i 1"}},
        SentenceCase{"HeadampShort", "X32", Verb::Set, "set ha 2 phant off", {}, {"/headamp/001/phantom ,i 0"}},
        SentenceCase{"GetIsAQuery",
                     "X32",
                     Verb::Get,
                     "get bus 3 fader",
                     {},
                     {"/bus/03/mix/fader ,"},
                     {"Error: No answer from the console for /bus/03/mix/fader"}},
        SentenceCase{"MuteGroupOn", "X32", Verb::Set, "set mute 2 on", {}, {"/config/mute/2 ,i 1"}},
        SentenceCase{"MuteGroupOffUpperCase", "X32", Verb::Set, "set mute 2 OFF", {}, {"/config/mute/2 ,i 0"}},
        SentenceCase{
            "MuteGroupRange", "X32", Verb::Set, "set mute 1-2 off", {}, {"/config/mute/1 ,i 0", "/config/mute/2 ,i 0"}},
        SentenceCase{"MuteGroupToggle",
                     "X32",
                     Verb::Toggle,
                     "toggle mute 3",
                     {{"/config/mute/3", 1}},
                     {"/config/mute/3", "/config/mute/3 ,i 0"}},
        SentenceCase{
            "SendIsRefusedOnX32", "X32", Verb::Set, "set send 1 mute on", {}, {}, {"Error: An X32 has no FX sends"}},
        SentenceCase{"FxSendIsRefusedOnX32",
                     "X32",
                     Verb::Set,
                     "set fxsend 1 mute on",
                     {},
                     {},
                     {"Error: An X32 has no FX sends"}},
        SentenceCase{"UnknownObjectSendsNothing",
                     "X32",
                     Verb::Set,
                     "set foo 1-4 mute on",
                     {},
                     {},
                     {"Error: \"foo\" is nothing the program can set"}},
        // "busy" is not the object "bus" (a short key needs a word of its own length), so not even
        // the link query goes out.
        SentenceCase{"UnknownLinkableWordSendsNothing",
                     "X32",
                     Verb::Set,
                     "set busy 1-4 mute on",
                     {},
                     {},
                     {"Error: \"busy\" is nothing the program can set"}},
        // A word after the last one the parameter takes is refused before the link queries too;
        // the words a parameter does take (a colour's "inverted") still ask for the links.
        SentenceCase{"ExtraWordOfARangeAsksNoLink",
                     "X32",
                     Verb::Set,
                     "set chan 1-4 fader -10 extra",
                     {},
                     {},
                     {"Error: \"extra\" comes after the value: a parameter takes no more words"}},
        SentenceCase{"ExtraWordOfASendRangeAsksNoLink",
                     "X32",
                     Verb::Set,
                     "set chan 1-4 sends 1-2 fade -10 pre",
                     {},
                     {},
                     {"Error: \"pre\" comes after the value: a parameter takes no more words"}},
        SentenceCase{"ExtraWordOfAMaskRangeAsksNoLink",
                     "X32",
                     Verb::Toggle,
                     "toggle chan 1-2 dca 3 on",
                     {},
                     {},
                     {"Error: \"on\" comes after the value: a parameter takes no more words"}},
        SentenceCase{"InvertedColourOfARangeAsksTheLinks",
                     "X32",
                     Verb::Set,
                     "set chan 1-2 color red inverted",
                     {},
                     {"/config/chlink/1-2 ,", "/ch/01/config/color ,i 9", "/ch/02/config/color ,i 9"}},
        SentenceCase{"RtaBuildsNothing",
                     "X32",
                     Verb::Set,
                     "set rta 1 x",
                     {},
                     {},
                     {"Error: \"1\" is no parameter of the analyser"}},
        // The FX handler is asked once per slot; the link query is not sent a second time.
        // Each slot of the pair then asks for its effect type before it builds its parameter.
        SentenceCase{
            "EffectsAskTheirLinks",
            "X32",
            Verb::Set,
            "set effects 1-2 type hall",
            {},
            {"/config/fxlink/1-2 ,", "/fx/1/type ,", "/fx/2/type ,"},
            {"Error: No answer from the console for /fx/1/type", "Error: No answer from the console for /fx/2/type"}},
        SentenceCase{"SlotWordIsDropped", "X32", Verb::Set, "set ch 1 fader slot -10", {}, {"/ch/01/mix/fader ,f 0.5"}},
        SentenceCase{"SlotInsideQuotesStays",
                     "X32",
                     Verb::Set,
                     "set ch 1 name \"Mic slot 2\"",
                     {},
                     {"/ch/01/config/name ,s \"Mic slot 2\""}},
        // The strip handler reads IndexInRange: within a range the even member builds nothing.
        SentenceCase{"LinkParameterInRange",
                     "X32",
                     Verb::Set,
                     "set chan 1-2 link on",
                     {},
                     {"/config/chlink/1-2 ,", "/config/chlink/1-2 ,i 1"}},
        SentenceCase{"LinkParameterSingle", "X32", Verb::Set, "set chan 2 link on", {}, {"/config/chlink/1-2 ,i 1"}},
        SentenceCase{"LinkParameterAnyCase", "X32", Verb::Set, "set chan 3 LINK on", {}, {"/config/chlink/3-4 ,i 1"}},
        // Channel strips find their headamp by asking the console; without an answer nothing is set.
        SentenceCase{"ChannelPhantomThroughItsHeadamp",
                     "X32",
                     Verb::Set,
                     "set chan 12 phant on",
                     {{"/ch/12/config/source", 12}, {"/config/routing/IN/9-16", 1}},
                     {"/ch/12/config/source ,", "/config/routing/IN/9-16 ,", "/headamp/011/phantom ,i 1"}},
        SentenceCase{"ChannelPhantomUnanswered",
                     "X32",
                     Verb::Set,
                     "set chan 3 phant on",
                     {},
                     {"/ch/03/config/source ,"},
                     {"Error: No answer from the console for /ch/03/config/source"}},
        SentenceCase{"SendsLoopInsideIndexWalk",
                     "X32",
                     Verb::Set,
                     "set chan 1,2 sends 1-2 fade -10",
                     {},
                     {"/ch/01/mix/01/level ,f 0.5", "/ch/01/mix/02/level ,f 0.5", "/ch/02/mix/01/level ,f 0.5",
                      "/ch/02/mix/02/level ,f 0.5"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    XAir, ObjectSentence,
    ::testing::Values(
        SentenceCase{"BusPlainIndex", "X-Air", Verb::Set, "set bus 3 fader -10", {}, {"/bus/3/mix/fader ,f 0.5"}},
        SentenceCase{"ChannelTwoDigits", "X-Air", Verb::Set, "set ch 3 mute on", {}, {"/ch/03/mix/on ,i 0"}},
        SentenceCase{
            "HeadampTwoDigits", "X-Air", Verb::Set, "set headamp 3 phant on", {}, {"/headamp/03/phantom ,i 1"}},
        SentenceCase{"Lr", "X-Air", Verb::Set, "set lr mute on", {}, {"/lr/mix/on ,i 0"}},
        SentenceCase{"MainIsLr", "X-Air", Verb::Set, "set main mute on", {}, {"/lr/mix/on ,i 0"}},
        SentenceCase{"AuxReturnHasNoIndex", "X-Air", Verb::Set, "set aux mute on", {}, {"/rtn/aux/mix/on ,i 0"}},
        SentenceCase{"FxReturn", "X-Air", Verb::Set, "set fxrtn 2 mute on", {}, {"/rtn/2/mix/on ,i 0"}},
        SentenceCase{"Send", "X-Air", Verb::Set, "set send 2 mute on", {}, {"/fxsend/2/mix/on ,i 0"}},
        SentenceCase{"FxSend", "X-Air", Verb::Set, "set fxsend 1 fader -10", {}, {"/fxsend/1/mix/fader ,f 0.5"}},
        SentenceCase{"DcaRange", "X-Air", Verb::Set, "set dca 1-2 mute on", {}, {"/dca/1/on ,i 0", "/dca/2/on ,i 0"}},
        SentenceCase{"ChannelRange",
                     "X-Air",
                     Verb::Set,
                     "set ch 1-2 mute on",
                     {{"/config/chlink/1-2", 1}},
                     {"/config/chlink/1-2 ,", "/ch/01/mix/on ,i 0"}},
        SentenceCase{"MuteGroup", "X-Air", Verb::Set, "set mute 2 on", {}, {"/config/mute/2 ,i 1"}},
        SentenceCase{"ChannelPhantomThroughItsHeadamp",
                     "X-Air",
                     Verb::Set,
                     "set ch 5 phant on",
                     {{"/ch/05/config/insrc", 0}},
                     {"/ch/05/config/insrc ,", "/headamp/01/phantom ,i 1"}},
        SentenceCase{"ChannelPhantomUnanswered",
                     "X-Air",
                     Verb::Set,
                     "set ch 5 phant on",
                     {},
                     {"/ch/05/config/insrc ,"},
                     {"Error: No answer from the console for /ch/05/config/insrc"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Index 0 and a range that begins with "-" (whose first end is 0) are refused before anything is
// sent; with no family known every index is held to the larger of the two families' counts, the
// effect slots to 8, and an object that takes no index runs once whatever word 3 holds.
TEST(ObjectStage, IndexesAreHeldToACountEvenWithNoFamily) {
    const struct {
        const char* family;
        const char* sentence;
        Lines sent;
        Lines output;
    } cases[] = {
        {"", "set chan -3 fader 0", {}, {"Error: A console has channels 1 to 32"}},
        {"", "set chan -27827840 fader 0", {}, {"Error: A console has channels 1 to 32"}},
        {"", "set chan 0 fader 0", {}, {"Error: A console has channels 1 to 32"}},
        {"", "set chan 32,33 fader 0", {}, {"Error: A console has channels 1 to 32"}},
        {"", "set dca 8-9 fader 0", {}, {"Error: A console has DCAs 1 to 8"}},
        {"", "set matrix 7 fader 0", {}, {"Error: A console has matrices 1 to 6"}},
        {"", "set fxsend 5 fader 0", {}, {"Error: A console has FX sends 1 to 4"}},
        {"", "set headamp 129 gain 0", {}, {"Error: A console has headamps 1 to 128"}},
        {"", "set chan 1 sends 16-17 fade 0", {},
         {"Error: A console channel has sends 1 to 16"}},
        {"", "set chan 1 peq 5 gain 0", {}, {"Error: A console channel has EQ bands 1 to 4"}},
        {"", "set bus 1 peq 7 gain 0", {}, {"Error: A console bus has EQ bands 1 to 6"}},
        {"", "set fx 9 mix 50", {}, {"Error: A console has FX slots 1 to 8"}},
        {"", "set fx -3 mix 50", {}, {"Error: A console has FX slots 1 to 8"}},
        {"X32", "set fx 0 mix 50", {}, {"Error: An X32 has FX slots 1 to 8"}},
        {"X-Air", "set fx 5 mix 50", {}, {"Error: An X-Air has FX slots 1 to 4"}},
        {"X32", "set chan -3 fader 0", {}, {"Error: An X32 has channels 1 to 32"}},
        // Routing takes no index: word 3 is its block, and the command runs once.
        {"", "set routing -27827840", {}, {}},
        {"", "get routing 1-200000000", {}, {}},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        const Verb verb = c.sentence[0] == 'g' ? Verb::Get : Verb::Set;
        RunObjectCommand(rig.State, verb, ParsedSentence::Read(c.sentence, rig.State.StripCommandLine));
        EXPECT_EQ(rig.SentText(), c.sent) << c.family << ": " << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.family << ": " << c.sentence;
    }
}

TEST(ObjectStage, StaleReplyValueNeverCountsAsLinked) {
    TestRig rig;
    rig.State.Reply.Last.Int = 1;  // left by an earlier answer; the link queries go unanswered
    RunObjectCommand(rig.State, Verb::Set, ParsedSentence::Read("set ch 1-2 mute on", rig.State.StripCommandLine));
    EXPECT_EQ(rig.SentText(), (Lines{"/config/chlink/1-2 ,", "/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0"}));
}

TEST(ObjectStage, LinkQueriesAreHiddenAndIndexInRangeIsSetPerItem) {
    TestRig rig;
    RunObjectCommand(rig.State, Verb::Set, ParsedSentence::Read("set ch 1-2,5 mute on", rig.State.StripCommandLine));
    EXPECT_FALSE(rig.State.Context.IndexInRange);  // the last item is a single index
    RunObjectCommand(rig.State, Verb::Set, ParsedSentence::Read("set ch 5,1-2 mute on", rig.State.StripCommandLine));
    EXPECT_TRUE(rig.State.Context.IndexInRange);
}

TEST(ObjectStage, MuteGroupSendsAfterACommandThatClearedMessageReady) {
    TestRig rig;
    // A value word the mute takes not: its message is refused, MessageReady goes off.
    RunObjectCommand(rig.State, Verb::Set, ParsedSentence::Read("set ch 1 mute maybe", rig.State.StripCommandLine));
    rig.ClearSent();
    RunObjectCommand(rig.State, Verb::Set, ParsedSentence::Read("set mute 2 on", rig.State.StripCommandLine));
    EXPECT_EQ(rig.SentText(), (Lines{"/config/mute/2 ,i 1"}));
}

TEST(ObjectStage, StoreSendsNoSetMessage) {
    // The store only asks for the parameter and keeps the answer in the buffer the last word names
    // ("slot" is a filler word); a parameter word that names nothing asks and keeps nothing.
    struct Case {
        const char* sentence;
        Lines sent;
        Lines buffer3;
    } cases[] = {
        {"store ch 1 fader 3", {"/ch/01/mix/fader ,"}, {"/ch/01/mix/fader ,f 0.5"}},
        {"store ch 1 fader slot 3", {"/ch/01/mix/fader ,"}, {"/ch/01/mix/fader ,f 0.5"}},
        {"store ch 1 blah 3", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        TestRig rig;
        rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.5f);
        RunObjectCommand(rig.State, Verb::Store, ParsedSentence::Read(c.sentence, rig.State.StripCommandLine));
        EXPECT_EQ(rig.SentText(), c.sent);
        EXPECT_EQ(rig.State.CaptureBuffers[3], c.buffer3);
        for (size_t i = 0; i < rig.State.CaptureBuffers.size(); ++i) {
            if (i != 3) {
                EXPECT_TRUE(rig.State.CaptureBuffers[i].empty()) << "buffer " << i;
            }
        }
    }
}

TEST(ObjectStage, ToolSettingWordsNeverReachTheObjectTable) {
    // "mixer" would otherwise be read as the linkable "mix" kind.
    TestRig rig("X32");
    RunObjectCommand(rig.State, Verb::Set, ParsedSentence::Read("set mixer 1-2", rig.State.StripCommandLine));
    EXPECT_TRUE(rig.SentText().empty());
    EXPECT_EQ(rig.State.MixerFamily, Family::X32);
}

}  // namespace
}  // namespace qn::test

namespace qn::test {
namespace {

// Whole command lines through the shell's dispatcher, compared byte for byte.
TEST(ObjectStageEndToEnd, DatagramBytes) {
    struct Case {
        std::string family;
        std::string line;
        std::vector<std::string> bytes;
    };
    const std::vector<Case> cases = {
        {"X32", "Set chan 1 fader to -10 db", {OscFloat("/ch/01/mix/fader", 0.5f)}},
        {"X32", "set mute 2 on", {OscInt("/config/mute/2", 1)}},
        {"X32", "get dca 3 fader", {OscQuery("/dca/3/fader")}},
        {"X-Air", "mute bus 3", {OscInt("/bus/3/mix/on", 0)}},
        {"X32", "unmute chan 1,2", {OscInt("/ch/01/mix/on", 1), OscInt("/ch/02/mix/on", 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TestRig rig(c.family);
        rig.Run(c.line);
        const std::vector<std::string> sent = rig.Sent(c.bytes.size());
        ASSERT_EQ(sent.size(), c.bytes.size());
        for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(Hex(sent[i]), Hex(c.bytes[i]));
    }
}

TEST(ObjectStageEndToEnd, SettingsLinesReachTheOutput) {
    TestRig rig;
    rig.Run("set strip off");
    rig.Run("get strip");
    rig.Run("decrease delay 10");
    rig.Run("get delay");
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Strip commandline is off", "Strip commandline is off",
                                                      "Delay is set to 0 ms", "Delay is set to 0 ms"}));
}

}  // namespace
}  // namespace qn::test
