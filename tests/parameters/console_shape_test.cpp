// The strips of both families as the console has them. On an X32 every English command of every
// strip object and verb is held against the console's own scene tree (tests/data): each datagram
// is an address the console has, with a value of its type within its choices; a parameter the
// tree holds for the strip is built, and one it lacks is refused with one line and nothing sent.
// The X-Air is held to its counts and the parameters of its strip kinds, and both families'
// refusals are checked line by line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "helpers/scales.h"
#include "helpers/words.h"
#include "osc/packet.h"
#include "parameters/console_shape.h"
#include "support/console_facts.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

const SceneTree& Tree() {
    static const SceneTree* tree = new SceneTree(SceneTree::Load(TestDataPath("x32-scene-tree.txt")));
    return *tree;
}

// A console that answers every query with a value its parameter can take: 0.5 for a float, "x" for
// a string, 0 for an int (1 for a channel's source, the local input that feeds headamp 000).
std::vector<MemoryMixer::Reply> AnswerFromTree(const std::string& datagram) {
    const std::optional<OscMessage> m = Decode(datagram);
    if (!m || !m->Arguments.empty()) return {};
    const std::optional<TreeParameter> p = Tree().Find(m->Address);
    if (p && p->type == 'f') return {{0, OscFloat(m->Address, 0.5f)}};
    if (p && p->type == 's') return {{0, OscStr(m->Address, "x")}};
    const bool source = m->Address.size() > 14 && m->Address.ends_with("/config/source");
    return {{0, OscInt(m->Address, source ? 1 : 0)}};
}

// Empty when the datagram fits the tree; else what is wrong with it. Addresses outside a scene
// (/-stat, /-prefs ...) are not the tree's to judge.
std::string TreeMismatch(const OscMessage& m) {
    if (m.Address.starts_with("/-")) return {};
    const std::optional<TreeParameter> p = Tree().Find(m.Address);
    if (!p) return m.Address + " is no address of the console";
    if (m.Arguments.empty()) return {};
    if (m.Arguments.size() != 1 || m.TypeTags != std::string(",") + p->type)
        return m.Address + " " + m.TypeTags + " is not " + p->pattern;
    if (const auto* i = std::get_if<int32_t>(&m.Arguments[0]); i != nullptr && p->choices > 0) {
        if (*i < 0 || *i >= p->choices) return m.Address + " ,i " + std::to_string(*i) + " is outside its choices";
    }
    if (const auto* f = std::get_if<float>(&m.Arguments[0]); f != nullptr && !(*f >= 0.0f && *f <= 1.0f))
        return m.Address + " ,f is outside 0..1";
    return {};
}

struct StripObject {
    const char* words;  // the object and index words
    const char* base;   // its address prefix
    bool channel = false;
};

constexpr StripObject kX32Objects[] = {
    {"chan 1", "/ch/01", true}, {"chan 32", "/ch/32", true},     {"aux 8", "/auxin/08"}, {"fxrtn 8", "/fxrtn/08"},
    {"bus 16", "/bus/16"},      {"matrix 6", "/mtx/06"},         {"main", "/main/st"},   {"mono", "/main/m"},
    {"dca 8", "/dca/8"},        {"headamp 128", "/headamp/127"},
};

// A parameter of the strip commands: its words, the value a set gives it, and where the console
// keeps it (the first of the suffixes that the tree holds under the strip's base).
struct Phrase {
    const char* words;
    const char* value;
    std::vector<std::string> suffixes;
    bool headamp = false;  // kept at the headamp that feeds a channel
};

const std::vector<Phrase>& Phrases() {
    static const std::vector<Phrase> phrases{
        {"fader", "-10", {"/mix/fader", "/fader"}},
        {"mute", "on", {"/mix/on", "/on"}},
        {"on", "off", {"/mix/on", "/on"}},
        {"pan", "20", {"/mix/pan"}},
        {"name", "Vox", {"/config/name"}},
        {"color", "red", {"/config/color"}},
        {"icon", "5", {"/config/icon"}},
        {"st", "on", {"/mix/st"}},
        {"main", "on", {"/mix/st"}},
        {"mono send on", "on", {"/mix/mono"}},
        {"mono send level", "-10", {"/mix/mlevel"}},
        {"trim", "6", {"/preamp/trim"}},
        {"invert", "on", {"/preamp/invert"}},
        {"source", "in05", {"/config/source"}},
        {"insource", "inp16", {"/config/insrc"}},
        {"return trim", "0", {"/preamp/rtntrim"}},
        {"return switch", "on", {"/preamp/rtnsw"}},
        {"retsource", "usb03", {"/config/rtnsrc"}},
        {"eq", "on", {"/eq/on"}},
        {"eq mode", "geq", {"/eq/mode"}},
        {"eq lowcut", "on", {"/preamp/hpon"}},
        {"eq lowcut freq", "100", {"/preamp/hpf"}},
        {"peq 1 gain", "3", {"/eq/1/g"}},
        {"peq 4 freq", "1000", {"/eq/4/f"}},
        {"peq 5 q", "2", {"/eq/5/q"}},
        {"peq 6 type", "peq", {"/eq/6/type"}},
        {"peq 7 gain", "3", {"/eq/7/g"}},
        {"gate", "on", {"/gate/on"}},
        {"gate thr", "-40", {"/gate/thr"}},
        {"gate mode", "gate", {"/gate/mode"}},
        {"gate key", "in05", {"/gate/keysrc"}},
        {"gate type", "lc12", {"/gate/filter/type"}},
        {"dyn", "on", {"/dyn/on"}},
        {"dyn thr", "-30", {"/dyn/thr"}},
        {"dyn ratio", "4.0", {"/dyn/ratio"}},
        {"dyn key", "in05", {"/dyn/keysrc"}},
        {"dyn mode", "exp", {"/dyn/mode"}},
        {"dyn det", "rms", {"/dyn/det"}},
        {"dyn env", "log", {"/dyn/env"}},
        {"dyn pos", "post", {"/dyn/pos"}},
        {"dyn filter", "on", {"/dyn/filter/on"}},
        {"insert", "on", {"/insert/on"}},
        {"insert pos", "post", {"/insert/pos"}},
        {"insert sel", "fx1l", {"/insert/sel"}},
        {"dca 3", "on", {"/grp/dca"}},
        {"dca 8", "off", {"/grp/dca"}},
        {"mutegroup 6", "on", {"/grp/mute"}},
        {"automix weight", "6", {"/automix/weight"}},
        {"automix group", "x", {"/automix/group"}},
        {"sends 1 fade", "-10", {"/mix/01/level"}},
        {"sends 6 on", "on", {"/mix/06/on"}},
        {"sends 7 fade", "-10", {"/mix/07/level"}},
        {"sends 16 mute", "on", {"/mix/16/on"}},
        {"sends 17 fade", "-10", {"/mix/17/level"}},
        {"sends 1 pan", "20", {"/mix/01/pan"}},
        {"sends 2 pan", "20", {"/mix/02/pan"}},
        {"sends 5 tap", "postfader", {"/mix/05/type"}},
        {"sends 4 tap", "prefader", {"/mix/04/type"}},
        {"gain", "24", {"/gain"}, true},
        {"phantom", "on", {"/phantom"}, true},
    };
    return phrases;
}

// Where the console keeps the phrase's parameter for the object; none when the tree lacks it.
std::optional<std::string> HeldAt(const StripObject& object, const Phrase& phrase) {
    for (const std::string& suffix : phrase.suffixes) {
        const std::string address = (phrase.headamp && object.channel ? "/headamp/000" : object.base) + suffix;
        if (Tree().Find(address)) return address;
    }
    return std::nullopt;
}

// The verb's sentence: the set's words for every verb, with the value for the verbs that take one or
// let it stand (a store), and for a store the capture slot. A get or a toggle refuses a word after the
// parameter, so it ends there.
std::string Sentence(const char* verb, const StripObject& object, const Phrase& phrase) {
    const std::string v(verb);
    const std::string words = v + " " + object.words + " " + phrase.words;
    if (v == "get" || v == "toggle") return words;
    const std::string line = words + " " + phrase.value;
    return v == "store" ? line + " 1" : line;
}

// The verbs whose sentence must reach the parameter; the steps reach it where there is something
// to step (not on a name, an icon or a number under a toggle).
bool MustReach(const std::string& verb) { return verb == "set" || verb == "get" || verb == "store"; }

bool IsShapeLine(const std::string& line) {
    return line.starts_with("Error: An X32 ") || line.starts_with("Error: On an X32 ");
}

TEST(ConsoleShape, EveryX32StripCommandFitsTheSceneTree) {
    ASSERT_GT(Tree().size(), 300u);
    for (const StripObject& object : kX32Objects) {
        for (const Phrase& phrase : Phrases()) {
            const std::optional<std::string> held = HeldAt(object, phrase);
            for (const char* verb : {"set", "toggle", "increase", "decrease", "get", "store"}) {
                TestRig rig("X32");
                rig.Mixer.Console = AnswerFromTree;
                const std::string line = Sentence(verb, object, phrase);
                SayToObjectStage(rig, line);
                const std::vector<std::string> sent = rig.Sent();
                std::vector<std::string> shapeLines;
                for (const std::string& out : rig.Output())
                    if (IsShapeLine(out)) shapeLines.push_back(out);

                if (!held) {
                    // The console lacks it: one line says so, and nothing at all goes out.
                    EXPECT_TRUE(sent.empty()) << line << ": " << OscText(sent.front());
                    EXPECT_EQ(shapeLines.size(), 1u) << line;
                    continue;
                }
                EXPECT_TRUE(shapeLines.empty()) << line << ": " << shapeLines.front();
                bool built = false;
                for (const std::string& datagram : sent) {
                    const std::optional<OscMessage> m = Decode(datagram);
                    ASSERT_TRUE(m.has_value()) << line;
                    EXPECT_EQ(TreeMismatch(*m), "") << line;
                    if (m->Address == *held && (std::string(verb) != "set" || !m->Arguments.empty())) built = true;
                }
                if (MustReach(verb)) {
                    EXPECT_TRUE(built) << line << " does not reach " << *held;
                }
            }
        }
    }
}

// The counts and refusal lines of both families: each case sends nothing and says one line.
struct Refusal {
    const char* family;
    const char* model;  // the mixer setting, "" for none
    const char* sentence;
    const char* line;
};

constexpr Refusal kRefusals[] = {
    // An index past the count.
    {"X32", "", "set chan 33 fader 0", "Error: An X32 has channels 1 to 32"},
    {"X32", "", "set chan 0 fader 0", "Error: An X32 has channels 1 to 32"},
    {"X32", "", "set aux 9 mute on", "Error: An X32 has aux ins 1 to 8"},
    {"X32", "", "set fxrtn 9 mute on", "Error: An X32 has FX returns 1 to 8"},
    {"X32", "", "set bus 17 mute on", "Error: An X32 has buses 1 to 16"},
    {"X32", "", "set matrix 7 mute on", "Error: An X32 has matrices 1 to 6"},
    {"X32", "", "set dca 9 fader 0", "Error: An X32 has DCAs 1 to 8"},
    {"X32", "", "set headamp 129 gain 10", "Error: An X32 has headamps 1 to 128"},
    {"X32", "", "set mute 7 on", "Error: An X32 has mute groups 1 to 6"},
    {"X32", "", "set chan 1 dca 9 on", "Error: An X32 has DCAs 1 to 8"},
    {"X32", "", "set chan 1 peq 5 gain 3", "Error: An X32 channel has EQ bands 1 to 4"},
    {"X32", "", "set bus 1 peq 7 gain 3", "Error: An X32 bus has EQ bands 1 to 6"},
    {"X32", "", "set chan 1 peq 0 gain 3", "Error: An X32 channel has EQ bands 1 to 4"},
    {"X32", "", "set bus 1 sends 7 fade 0", "Error: An X32 bus has sends 1 to 6"},
    {"X32", "", "set chan 1 sends 17 fade 0", "Error: An X32 channel has sends 1 to 16"},
    // A parameter the kind lacks.
    {"X32", "", "set bus 1 gate on", "Error: An X32 bus has no gate"},
    {"X32", "", "set dca 1 eq on", "Error: An X32 DCA has no EQ"},
    {"X32", "", "set aux 1 insert on", "Error: An X32 aux in has no insert"},
    {"X32", "", "set fxrtn 1 dyn on", "Error: An X32 FX return has no dynamics"},
    {"X32", "", "set main trim 3", "Error: An X32 main strip has no trim"},
    {"X32", "", "set matrix 1 source in01", "Error: An X32 matrix has no source"},
    {"X32", "", "set matrix 1 sends 1 fade 0", "Error: An X32 matrix has no sends"},
    {"X32", "", "set headamp 1 fader -10", "Error: An X32 headamp has no fader"},
    {"X32", "", "set mono pan 10", "Error: An X32 mono strip has no pan"},
    {"X32", "", "set send 1 fader 0", "Error: An X32 has no FX sends"},
    // The pan and tap of an even send.
    {"X32", "", "set chan 1 sends 2 pan 20", "Error: On an X32 send 2 takes its pan from send 1"},
    {"X32", "", "set bus 3 sends 4 tap post", "Error: On an X32 send 4 takes its tap from send 3"},
    {"X32", "M32", "set chan 1 sends 2 tap pre", "Error: On an M32 send 2 takes its tap from send 1"},
    // A parameter of the X-Air only.
    {"X32", "", "set chan 1 eq mode geq", "Error: An X32 channel has no EQ mode"},
    {"X32", "", "set chan 1 return trim 3", "Error: An X32 channel has no return trim or switch"},
    {"X32", "", "set chan 1 insource inp01", "Error: An X32 channel has no input source"},
    // Mask and value words.
    {"X32", "", "set chan 1 dca 3 maybe", "Incorrect value"},
    {"X32", "", "set chan 1 insert pos middle", "Incorrect value"},
    {"X32", "", "toggle chan 1 name", "Incorrect value"},
    // The X-Air.
    {"X-Air", "XR18", "set chan 17 fader -10", "Error: An XR18 has channels 1 to 16"},
    {"X-Air", "XR18", "set bus 7 fader 0", "Error: An XR18 has buses 1 to 6"},
    {"X-Air", "XR18", "set bus 0 fader 0", "Error: An XR18 has buses 1 to 6"},
    {"X-Air", "XR18", "set fxsend 5 fader 0", "Error: An XR18 has FX sends 1 to 4"},
    {"X-Air", "XR18", "set fxrtn 8 fader 0", "Error: An XR18 has FX returns 1 to 4"},
    {"X-Air", "XR18", "set dca 5 fader 0", "Error: An XR18 has DCAs 1 to 4"},
    {"X-Air", "XR18", "set mute 6 on", "Error: An XR18 has mute groups 1 to 4"},
    {"X-Air", "XR18", "set headamp 18 gain 10", "Error: An XR18 has headamps 1 to 17"},
    {"X-Air", "XR18", "set headamp 0 gain 10", "Error: An XR18 has headamps 1 to 17"},
    {"X-Air", "XR18", "set chan 1 peq 5 gain 3", "Error: An XR18 channel has EQ bands 1 to 4"},
    {"X-Air", "XR18", "set lr peq 7 gain 3", "Error: An XR18 main strip has EQ bands 1 to 6"},
    {"X-Air", "XR18", "set chan 1 sends 11 fade 0", "Error: An XR18 channel has sends 1 to 10"},
    {"X-Air", "XR18", "set chan 1 sends 7 pan 0", "Error: An XR18 channel has pans on sends 1, 3 and 5"},
    {"X-Air", "XR18", "set mono fader 0", "Error: An XR18 has no mono strip"},
    {"X-Air", "XR18", "set mc mute on", "Error: An XR18 has no mono strip"},
    {"X-Air", "XR18", "set matrix 1 fader 0", "Error: An XR18 has no matrices"},
    {"X-Air", "XR18", "set bus 1 gate on", "Error: An XR18 bus has no gate"},
    {"X-Air", "XR18", "set aux gate on", "Error: An XR18 aux return has no gate"},
    {"X-Air", "XR18", "set fxrtn 1 gate on", "Error: An XR18 FX return has no gate"},
    {"X-Air", "XR18", "set lr gate on", "Error: An XR18 main strip has no gate"},
    {"X-Air", "XR18", "set fxsend 1 gate on", "Error: An XR18 FX send has no gate"},
    {"X-Air", "XR18", "set aux dyn on", "Error: An XR18 aux return has no dynamics"},
    {"X-Air", "XR18", "set fxrtn 1 comp on", "Error: An XR18 FX return has no dynamics"},
    {"X-Air", "XR18", "set fxsend 1 dyn on", "Error: An XR18 FX send has no dynamics"},
    {"X-Air", "XR18", "set aux invert on", "Error: An XR18 aux return has no invert"},
    {"X-Air", "XR18", "set aux eq lowcut on", "Error: An XR18 aux return has no low cut"},
    {"X-Air", "XR18", "set aux insert on", "Error: An XR18 aux return has no insert"},
    {"X-Air", "XR18", "set chan 1 trim 3", "Error: An XR18 channel has no trim"},
    {"X-Air", "XR18", "set bus 1 trim 3", "Error: An XR18 bus has no trim"},
    {"X-Air", "XR18", "set dca 1 pan 10", "Error: An XR18 DCA has no pan"},
    {"X-Air", "XR18", "set dca 1 eq on", "Error: An XR18 DCA has no EQ"},
    {"X-Air", "XR18", "set dca 1 dyn on", "Error: An XR18 DCA has no dynamics"},
    {"X-Air", "XR18", "set dca 1 icon 3", "Error: An XR18 DCA has no icon"},
    {"X-Air", "XR18", "set aux link on", "Error: An XR18 aux return has no link"},
    {"X-Air", "XR18", "set chan 1 dca 5 on", "Error: An XR18 has DCAs 1 to 4"},
    {"X-Air", "XR18", "set chan 1 muteg 5 on", "Error: An XR18 has mute groups 1 to 4"},
    {"X-Air", "", "set chan 17 fader -10", "Error: An X-Air has channels 1 to 16"},
};

TEST(ConsoleShape, RefusalsSendNothingAndSayOneLine) {
    for (const Refusal& r : kRefusals) {
        TestRig rig(r.family);
        rig.State.MixerModel = r.model;
        rig.Mixer.AnswerInt("/config/chlink/1-2", 0);
        SayToObjectStage(rig, r.sentence);
        EXPECT_TRUE(rig.Sent().empty()) << r.sentence << ": " << OscText(rig.Sent().front());
        EXPECT_EQ(rig.Output(), std::vector<std::string>{r.line}) << r.sentence;
        EXPECT_FALSE(rig.State.Outcomes.AllDone()) << r.sentence;
    }
}

// A range with an index the console does not have is refused whole, with one line, before
// anything is sent, however long it is; so is one whose strip kind lacks the parameter.
TEST(ConsoleShape, ARangeWithAnIndexTheConsoleLacksIsRefusedWhole) {
    struct Case {
        const char* family;
        const char* sentence;
        std::vector<std::string> sent;
        std::vector<std::string> output;
    } cases[] = {
        {"X32",
         "set chan 31-433333 mute on",
         {},
         {"Error: An X32 has channels 1 to 32"}},
        {"X32",
         "set dca 7-12 fader 0",
         {},
         {"Error: An X32 has DCAs 1 to 8"}},
        {"X32", "set dca 9,10,1 mute on", {}, {"Error: An X32 has DCAs 1 to 8"}},
        {"X32", "set bus 1-16 gate on", {}, {"Error: An X32 bus has no gate"}},
        {"X32",
         "set bus 1 sends 5-16 fade 0",
         {},
         {"Error: An X32 bus has sends 1 to 6"}},
        // A send range's pan and tap go to each pair's odd send, once; only a single even send is
        // refused.
        {"X32", "set chan 1 sends 1-4 pan 0", {"/ch/01/mix/01/pan ,f 0.5", "/ch/01/mix/03/pan ,f 0.5"}, {}},
        {"X32", "set chan 2 sends 1-4 pan -40", {"/ch/02/mix/01/pan ,f 0.3", "/ch/02/mix/03/pan ,f 0.3"}, {}},
        {"X32",
         "set chan 1 sends 1-4 tap prefader",
         {"/ch/01/mix/01/type ,i 3", "/ch/01/mix/03/type ,i 3"},
         {}},
        {"X32", "set bus 1 sends 2-5 tap postfader", {"/bus/01/mix/01/type ,i 4", "/bus/01/mix/03/type ,i 4",
                                                  "/bus/01/mix/05/type ,i 4"}, {}},
        {"X32", "set chan 1 sends 4 pan 0", {}, {"Error: On an X32 send 4 takes its pan from send 3"}},
        {"X32",
         "set chan 1 sends 1-4 fade 0",
         {"/ch/01/mix/01/level ,f 0.75", "/ch/01/mix/02/level ,f 0.75", "/ch/01/mix/03/level ,f 0.75",
          "/ch/01/mix/04/level ,f 0.75"},
         {}},
        // The X-Air keeps a tap at every send, a pan at the odd sends 1, 3 and 5: a range sets each once.
        {"X-Air", "set chan 1 sends 1-2 pan 0", {"/ch/01/mix/01/pan ,f 0.5"}, {}},
        {"X-Air", "set chan 1 sends 5-8 tap postfader", {"/ch/01/mix/05/tap ,i 4", "/ch/01/mix/06/tap ,i 4",
                                                        "/ch/01/mix/07/tap ,i 4", "/ch/01/mix/08/tap ,i 4"}, {}},
        {"X32",
         "set chan 1 peq 3-6 gain 0",
         {},
         {"Error: An X32 channel has EQ bands 1 to 4"}},
        {"X-Air",
         "set fxrtn 3-9 fader 0",
         {},
         {"Error: An X-Air has FX returns 1 to 4"}},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        SayToObjectStage(rig, c.sentence);
        EXPECT_EQ(rig.SentText(), c.sent) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

// The X-Air's strips per object and verb: what each kind has is built at its own address.
TEST(ConsoleShape, XAirStripsBuildWhatTheyHave) {
    struct Case {
        const char* sentence;
        std::vector<std::string> sent;
        std::vector<Answer> answers = {};
    } cases[] = {
        {"set chan 16 fader 0", {"/ch/16/mix/fader ,f 0.75"}},
        {"set chan 1 gate on", {"/ch/01/gate/on ,i 1"}},
        {"set chan 1 dyn on", {"/ch/01/dyn/on ,i 1"}},
        {"set bus 6 dyn on", {"/bus/6/dyn/on ,i 1"}},
        {"set lr dyn on", {"/lr/dyn/on ,i 1"}},
        {"set chan 1 invert on", {"/ch/01/preamp/invert ,i 1"}},
        {"set chan 1 eq lowcut on", {"/ch/01/preamp/hpon ,i 1"}},
        {"set chan 1 return trim 0", {"/ch/01/preamp/rtntrim ,f 0.5"}},
        {"set chan 1 return switch off", {"/ch/01/preamp/rtnsw ,i 0"}},
        {"set chan 1 peq 4 gain 0", {"/ch/01/eq/4/g ,f 0.5"}},
        {"set bus 1 peq 6 gain 0", {"/bus/1/eq/6/g ,f 0.5"}},
        {"set lr peq 6 gain 0", {"/lr/eq/6/g ,f 0.5"}},
        {"set chan 1 sends 10 fade 0", {"/ch/01/mix/10/level ,f 0.75"}},
        {"set chan 1 sends 6 tap prefader", {"/ch/01/mix/06/tap ,i 3"}},
        {"set aux sends 1 fade 0", {"/rtn/aux/mix/01/level ,f 0.75"}},
        {"set fxrtn 4 mute on", {"/rtn/4/mix/on ,i 0"}},
        {"set fxsend 4 fader 0", {"/fxsend/4/mix/fader ,f 0.75"}},
        {"set dca 4 fader 0", {"/dca/4/fader ,f 0.75"}},
        {"set dca 4 mute on", {"/dca/4/on ,i 0"}},
        {"set dca 4 name Drums", {"/dca/4/config/name ,s Drums"}},
        {"set dca 4 color red", {"/dca/4/config/color ,i 1"}},
        {"set mute 4 on", {"/config/mute/4 ,i 1"}},
        {"set headamp 16 gain -12", {"/headamp/16/gain ,f 0"}},
        {"get bus 1 eq mode", {"/bus/1/eq/mode ,"}},
        {"store bus 1 fader 2", {"/bus/1/mix/fader ,"}, {Float("/bus/1/mix/fader", 0.5f)}},
        {"toggle chan 16 mute", {"/ch/16/mix/on", "/ch/16/mix/on ,i 0"}, {Int("/ch/16/mix/on", 1)}},
        {"increase dca 1 fader 3",
         {"/dca/1/fader ,", OscText(OscFloat("/dca/1/fader", DbToFader(3.0f)))},
         {Float("/dca/1/fader", 0.75f)}},
        {"decrease chan 1 sends 6 tap", {"/ch/01/mix/06/tap", "/ch/01/mix/06/tap ,i 5"}, {Int("/ch/01/mix/06/tap", 0)}},
    };
    for (const auto& c : cases) {
        TestRig rig("X-Air");
        rig.State.MixerModel = "XR18";
        ExpectSentenceText(rig, {c.sentence, c.answers, Stage::ObjectStage}, c.sent);
    }
}

}  // namespace
}  // namespace qn::test
