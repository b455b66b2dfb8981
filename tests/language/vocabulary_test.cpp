// The words users write for objects, parameters and their sub-words, as typed lines on both
// families: the everyday and plural words reach the same datagrams as the program's own words, and a
// word no table holds is refused with one line that names it and why, with nothing sent.
#include <gtest/gtest.h>

#include "helpers/scales.h"
#include "language/verb_dispatcher.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

struct Case {
    const char* family;
    const char* sentence;
    std::vector<std::string> expected;
    std::vector<std::string> output = {};
    std::vector<Answer> answers = {};
};

// Each line runs on a fresh rig as typed; a refusal line is recorded as a refusal (a one-shot run
// ends with 2), and a line that was done records none.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        TestRig rig(c.family);
        ExpectSentence(rig, {c.sentence, c.answers}, c.expected, c.output);
        const bool refused = !c.output.empty() && StartsWith(c.output.back(), "Error: ");
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused) > 0, refused) << c.family << ": " << c.sentence;
    }
}

TEST(Vocabulary, ObjectWords) {
    RunCases({
        // The console's own word for the matrices, as the fades take it.
        {"X32", "set mtx 1 fader -10", {OscFloat("/mtx/01/mix/fader", 0.5f)}},
        {"X32", "set matrix 1 fader -10", {OscFloat("/mtx/01/mix/fader", 0.5f)}},
        {"X32", "mute mtx 2", {OscInt("/mtx/02/mix/on", 0)}},
        {"X32", "set buses 3 fader -10", {OscFloat("/bus/03/mix/fader", 0.5f)}},
        {"X32", "set busses 3 fader -10", {OscFloat("/bus/03/mix/fader", 0.5f)}},
        {"X-Air", "set mix 3 fader -10", {OscFloat("/bus/3/mix/fader", 0.5f)}},
        {"X32", "set rtn 2 fader -10", {OscFloat("/fxrtn/02/mix/fader", 0.5f)}},
        {"X-Air", "set return 2 fader -10", {OscFloat("/rtn/2/mix/fader", 0.5f)}},
        {"X32", "set dcas 3 mute on", {OscInt("/dca/3/on", 0)}},
        {"X32", "set master fader -10", {OscFloat("/main/st/mix/fader", 0.5f)}},
        {"X-Air", "set stereo fader -10", {OscFloat("/lr/mix/fader", 0.5f)}},
        {"X32", "set preamp 1 gain 24", {OscFloat("/headamp/000/gain", 0.5f)}},
        {"X32", "set prefs scene advance on", {OscInt("/-prefs/sceneadvance", 1)}},
        {"X32", "set preferences scene advance on", {OscInt("/-prefs/sceneadvance", 1)}},
        // The pairs of a range of the plural word are asked for like those of the object word.
        {"X32",
         "set buses 1-2 mute on",
         {OscQuery("/config/buslink/1-2"), OscInt("/bus/01/mix/on", 0), OscInt("/bus/02/mix/on", 0)}},
        // A word that names no object, and an object without its number.
        {"X32", "set chnl 1 fader -10", {}, {"Error: \"chnl\" is nothing the program can set"}},
        {"X32", "set channel 1 fader -10", {OscFloat("/ch/01/mix/fader", 0.5f)}},
        {"X32", "get banana 1 fader", {}, {"Error: \"banana\" is nothing the program can get"}},
        {"X32", "toggle fadr 1 mute", {}, {"Error: \"fadr\" is nothing the program can toggle"}},
        {"X32", "set", {}, {"Error: An object is missing after \"set\""}},
        {"X32", "mute", {}, {"Error: An object is missing after \"mute\""}},
        {"X32", "set chan fader -10", {}, {"Error: \"fader\" is no channel number"}},
        {"X32", "set chan", {}, {"Error: A channel number is missing after \"chan\""}},
        {"X32", "set aux x fader -10", {}, {"Error: \"x\" is no aux in number"}},
        {"X32", "set fx", {}, {"Error: An FX slot number is missing after \"fx\""}},
        {"", "set bus one fader -10", {}, {"Error: \"one\" is no bus number"}},
    });
}

TEST(Vocabulary, ParameterWords) {
    RunCases({
        {"X32", "set chan 1 level -10", {OscFloat("/ch/01/mix/fader", 0.5f)}},
        {"X32", "set dca 2 level -10", {OscFloat("/dca/2/fader", 0.5f)}},
        {"X32", "set chan 1 colour red", {OscInt("/ch/01/config/color", 1)}},
        {"X32", "set chan 1 dynamics on", {OscInt("/ch/01/dyn/on", 1)}},
        {"X32", "set chan 1 dynamics thr -30", {OscFloat("/ch/01/dyn/thr", 0.5f)}},
        {"X-Air", "set headamp 3 48v on", {OscInt("/headamp/03/phantom", 1)}},
        {"X32", "set chan 1 polarity on", {OscInt("/ch/01/preamp/invert", 1)}},
        {"X32", "set chan 1 lowcut on", {OscInt("/ch/01/preamp/hpon", 1)}},
        {"X32", "set chan 1 lowcut", {OscInt("/ch/01/preamp/hpon", 1)}},
        {"X32", "set chan 1 hpf off", {OscInt("/ch/01/preamp/hpon", 0)}},
        {"X32", "set chan 1 hpf 400", {OscFloat("/ch/01/preamp/hpf", 1.0f)}},
        {"X32", "set chan 1 lowcut freq 20", {OscFloat("/ch/01/preamp/hpf", 0.0f)}},
        {"X-Air", "set chan 1 hpf 20", {OscFloat("/ch/01/preamp/hpf", 0.0f)}},
        {"X32", "set chan 1 lowcut slope 24", {OscInt("/ch/01/preamp/hpslope", 2)}},
        {"X32", "set chan 1 hpf width 3", {}, {"Error: \"width\" is no parameter of a channel's low cut"}},
        {"X32", "set bus 1 lowcut on", {}, {"Error: An X32 bus has no low cut"}},
        // The console's ch takes every parameter chan does.
        {"X32", "set ch 3 solo on", {OscInt("/-stat/solosw/03", 1)}},
        {"X32", "set ch 3 link on", {OscInt("/config/chlink/3-4", 1)}},
        {"X32", "set mixbus 2 link on", {OscInt("/config/buslink/1-2", 1)}},
        {"X32", "set auxin 2 solo on", {OscInt("/-stat/solosw/34", 1)}},
        // Misspellings and words of no parameter name themselves and the strip.
        {"X32", "set chan 1 fadr -10", {}, {"Error: \"fadr\" is no parameter of a channel"}},
        {"X32", "set chan 1-4 fadr -10", {}, {"Error: \"fadr\" is no parameter of a channel"}},
        {"X32", "get bus 2 volume", {}, {"Error: \"volume\" is no parameter of a bus"}},
        {"X32", "set mainlr gaet on", {}, {"Error: \"gaet\" is no parameter of the main strip"}},
        {"X-Air", "set aux fadr 0", {}, {"Error: \"fadr\" is no parameter of the aux return"}},
        {"X32", "set fxrtn 1 fadr 0", {}, {"Error: \"fadr\" is no parameter of an FX return"}},
        {"X32", "get chan 1", {}, {"Error: A parameter of a channel is missing after \"1\""}},
        {"X32", "get mono", {}, {"Error: A parameter of the mono strip is missing after \"mono\""}},
        {"X32", "store chan 1 fadr 3", {}, {"Error: \"fadr\" is no parameter of a channel"}},
    });
}

TEST(Vocabulary, SubWords) {
    RunCases({
        {"X32", "set chan 1 gate freq 20", {OscFloat("/ch/01/gate/filter/f", 0.0f)}},
        {"X32", "set chan 1 gate frequency 20000", {OscFloat("/ch/01/gate/filter/f", 1.0f)}},
        {"X32", "set chan 1 dyn freq 20", {OscFloat("/ch/01/dyn/filter/f", 0.0f)}},
        {"X32", "set chan 1 dyn makeup 6", {OscFloat("/ch/01/dyn/mgain", 0.25f)}},
        {"X32", "set chan 1 dyn att 60", {OscFloat("/ch/01/dyn/attack", 0.5f)}},
        {"X32", "set chan 1 mono level -10", {OscFloat("/ch/01/mix/mlevel", 0.5f)}},
        {"X32", "set chan 1 mono off", {OscInt("/ch/01/mix/mono", 0)}},
        {"X32", "set chan 1 mono on", {OscInt("/ch/01/mix/mono", 1)}},
        // The word two places after "mono" still chooses first.
        {"X32", "set chan 1 mono send level -10", {OscFloat("/ch/01/mix/mlevel", 0.5f)}},
        {"X32", "set chan 1 mono send on on", {OscInt("/ch/01/mix/mono", 1)}},
        {"X32", "set chan 1 gate freqq 100", {}, {"Error: \"freqq\" is no parameter of a channel's gate"}},
        {"X32", "set chan 1 dyn makup 6", {}, {"Error: \"makup\" is no parameter of a channel's dynamics"}},
        {"X32", "set chan 1 mono volume -10", {}, {"Error: \"volume\" is no parameter of a channel's mono send"}},
        {"X32", "set chan 1 mono", {}, {"Error: A parameter of a channel's mono send is missing after \"mono\""}},
        {"X32", "set chan 1 insert middle", {}, {"Error: \"middle\" is no parameter of a channel's insert"}},
        {"X32", "set chan 1 eq loud", {}, {"Error: \"loud\" is no parameter of a channel's EQ"}},
        {"X32", "set chan 1 peq 2 width 3", {}, {"Error: \"width\" is no parameter of a channel's EQ band"}},
        {"X32", "set chan 1 peq 2", {}, {"Error: A parameter of a channel's EQ band is missing after \"2\""}},
        {"X-Air", "set chan 1 return level 0", {}, {"Error: \"level\" is no parameter of a channel's return"}},
    });
}

TEST(Vocabulary, SendForms) {
    RunCases({
        {"X32", "set chan 1 sends 1 level -10", {OscFloat("/ch/01/mix/01/level", 0.5f)}},
        {"X32", "set chan 1 send 1 -10", {OscFloat("/ch/01/mix/01/level", 0.5f)}},
        {"X32",
         "set chan 1 sends 1-2 -10",
         {OscFloat("/ch/01/mix/01/level", 0.5f), OscFloat("/ch/01/mix/02/level", 0.5f)}},
        {"X-Air", "set chan 1 send 2 0", {OscFloat("/ch/01/mix/02/level", 0.75f)}},
        {"X32", "set chan 1 sends 1 off", {OscInt("/ch/01/mix/01/on", 0)}},
        {"X-Air", "set chan 1 sends 1 off", {OscInt("/ch/01/mix/01/grpon", 0)}},
        {"X32", "set chan 1 sends 1 on", {OscInt("/ch/01/mix/01/on", 1)}},
        // A tap word right after the send goes to the send's tap, as after "tap".
        {"X32", "set chan 1 sends 1 postfader", {OscInt("/ch/01/mix/01/type", 4)}},
        {"X-Air", "set chan 1 sends 1 input", {OscInt("/ch/01/mix/01/tap", 0)}},
        {"X32", "get chan 1 sends 3 pre", {OscQuery("/ch/01/mix/03/type")}},
        {"X32", "set chan 1 sends 2 preeq", {}, {"Error: On an X32 send 2 takes its tap from send 1"}},
        {"X32", "set chan 1 sends 1 levl -10", {}, {"Error: \"levl\" is no parameter of a channel's send"}},
        {"X32", "set chan 1 sends 1", {}, {"Error: A parameter of a channel's send is missing after \"1\""}},
    });
}

// What lies outside the parameter words: the verb itself, and the words a verb does not take.
TEST(Vocabulary, VerbsAndTheirWords) {
    RunCases({
        {"X32", "sett chan 1 fader -10", {}, {"Error: \"sett\" is no verb"}},
        {"X32", "mutte chan 1", {}, {"Error: \"mutte\" is no verb"}},
        {"X32", "lod scene 5", {}, {"Error: \"lod\" is no verb"}},
        {"X32", "tap tempo 2 120", {}, {"Error: \"tap\" is no verb"}},
        {"X32", "Volume up", {}, {"Error: \"Volume\" is no verb"}},
        {"X32", "usb eject", {}, {"Error: \"usb\" does not take \"eject\""}},
        {"X32", "go scene sideways", {}, {"Error: \"go scene\" does not take \"sideways\""}},
        {"X32", "launch rocket 1", {}, {"Error: \"launch\" does not take \"rocket\""}},
        {"X32", "clear mutes", {}, {"Error: \"clear\" does not take \"mutes\""}},
        {"X32", "set global brightness 50", {}, {"Error: \"brightness\" is no parameter of the preferences"}},
        {"X32", "set global", {}, {"Error: A parameter of the preferences is missing after \"global\""}},
        // While no family is known, a word of either family's preferences names something.
        {"", "set global brightness 50", {}, {"Error: \"brightness\" is no parameter of the preferences"}},
        {"", "set global sync aes50a", {}, {NothingDoneLine("set global sync aes50a")}},
        {"X32", "export", {}, {"Error: A word is missing after \"export\""}},
        // Comments and empty lines hold no command and say nothing.
        {"X32", "# set chan 1 fader -10", {}},
        {"X32", "", {}},
    });
}

// The FX graphic EQs take the console's word for their master band beside the short one.
TEST(Vocabulary, GraphicEqMasterBand) {
    for (const char* band : {"mast", "master"}) {
        TestRig rig("X32");
        const std::string sentence = std::string("set fx 5 b ") + band + " 2";
        ExpectSentence(rig, {sentence, {Int("/fx/5/type", 0)}},
                       {OscQuery("/fx/5/type"), OscFloat("/fx/5/par/64", LinToUnit(2, -15, 15))});
    }
}

}  // namespace
}  // namespace qn::test
