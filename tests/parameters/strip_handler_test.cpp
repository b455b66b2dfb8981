// The channel strip handler as the console sees it: English sentences through the object stage,
// compared datagram by datagram, byte for byte, on both families, with the console answering the
// queries of relative changes and headamp lookups or staying silent.
#include <gtest/gtest.h>

#include <map>

#include "helpers/errors.h"
#include "helpers/scales.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/object_dispatcher.h"
#include "parameters/value_encoders.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

// One table row for RunCases. It holds the family to load, the sentence, the datagrams expected in
// send order, the console's replies, and the lines the rig must print. A refused sentence is
// written with an empty expected list and its error line in output.
struct Case {
    // "X32" or "X-Air" picks the address forms, for example /bus/03 against /bus/3. The empty
    // string gives a rig with no family known, where family-bound parameters build nothing.
    const char* family;
    // Handed straight to the object stage, so the verb words and normalising of a typed line do
    // not run; ThroughTheCommandLine and the SentAndSaid tables cover that road.
    const char* sentence;
    // Compared datagram by datagram and byte for byte, in order. An empty list demands that
    // nothing is sent at all.
    std::vector<std::string> expected;
    // Replies to the queries the sentence sends. When left empty the console stays silent, and a
    // sentence that needs a read-back prints its NoAnswerLine instead of writing.
    std::vector<Answer> answers = {};
    // Lines the rig prints, such as an error text or a no-answer line. Left empty, the case
    // expects no such line.
    std::vector<std::string> output = {};
};

// Each case runs on a fresh TestRig, so one case's family, answers and capture buffers cannot
// reach the next case.
void RunCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        TestRig rig(c.family);
        // The expected datagrams and the output are both checked, so a case passes only if the
        // sent bytes and the printed lines match together.
        ExpectSentence(rig, {c.sentence, c.answers, Stage::ObjectStage}, c.expected, c.output);
    }
}

// Mute writes the inverse of the word: "mute on" sends mix/on 0. Pan maps -100..100 onto 0..1, so
// pan 20 gives (20+100)/200 = 0.6. A fader at -10 dB gives 0.5 and at 0 dB gives 0.75. Gate freq
// 20, the bottom of its range, gives 0.0. A list such as "sends 1-4" or "peq 1-4" expands to one
// datagram per index.
TEST(StripHandler, SettingsAcrossStripKinds) {
    // The last case has a parameter but no value. It sends nothing and prints only
    // MissingValueLine, which shows a refusal happens before any query goes out.
    RunCases({
        {"X32", "set chan 1 fader -10", {OscFloat("/ch/01/mix/fader", 0.5f)}},
        {"X32", "set chan 1 fader to -10 db", {OscFloat("/ch/01/mix/fader", 0.5f)}},
        {"X32", "set chan 1 mute on", {OscInt("/ch/01/mix/on", 0)}},
        {"X32", "set dca 2 mute on", {OscInt("/dca/2/on", 0)}},
        {"X32", "set dca 2 fader 0", {OscFloat("/dca/2/fader", 0.75f)}},
        {"X32", "set chan 1 st on", {OscInt("/ch/01/mix/st", 1)}},
        {"X-Air", "set chan 1 lr on", {OscInt("/ch/01/mix/lr", 1)}},
        {"X32", "set mainlr pan 20", {OscFloat("/main/st/mix/pan", 0.6f)}},
        {"X32", "set chan 1 trim 6", {OscFloat("/ch/01/preamp/trim", 24.0f / 36.0f)}},
        {"X32", "set chan 1 invert off", {OscInt("/ch/01/preamp/invert", 0)}},
        {"X32", "set chan 1 insert on", {OscInt("/ch/01/insert/on", 1)}},
        {"X32", "set chan 1 insert pos post", {OscInt("/ch/01/insert/pos", 1)}},
        {"X32", "set chan 1 gate", {OscInt("/ch/01/gate/on", 1)}},
        {"X32", "set chan 1 gate thr -40", {OscFloat("/ch/01/gate/thr", 0.5f)}},
        {"X32", "set chan 1 gate freq 20", {OscFloat("/ch/01/gate/filter/f", 0.0f)}},
        {"X32", "set chan 1 compressor on", {OscInt("/ch/01/dyn/on", 1)}},
        {"X32", "set chan 1 dyn mode exp", {OscInt("/ch/01/dyn/mode", 1)}},
        {"X32",
         "set chan 1 sends 1-4 fade -10",
         {OscFloat("/ch/01/mix/01/level", 0.5f), OscFloat("/ch/01/mix/02/level", 0.5f),
          OscFloat("/ch/01/mix/03/level", 0.5f), OscFloat("/ch/01/mix/04/level", 0.5f)}},
        {"X32",
         "set chan 1 peq 1-4 gain 3",
         {OscFloat("/ch/01/eq/1/g", 0.6f), OscFloat("/ch/01/eq/2/g", 0.6f), OscFloat("/ch/01/eq/3/g", 0.6f),
          OscFloat("/ch/01/eq/4/g", 0.6f)}},
        {"X32", "set chan 2 link on", {OscInt("/config/chlink/1-2", 1)}},
        // The object stage asks for both pairs; only the odd channels build a message.
        {"X32",
         "set chan 1-4 link on",
         {OscQuery("/config/chlink/1-2"), OscInt("/config/chlink/1-2", 1), OscQuery("/config/chlink/3-4"),
          OscInt("/config/chlink/3-4", 1)}},
        {"X32", "set chan 3 solo on", {OscInt("/-stat/solosw/03", 1)}},
        {"X32", "set dca 1 solo on", {OscInt("/-stat/solosw/73", 1)}},
        {"X32", "set ch 3 solo on", {OscInt("/-stat/solosw/03", 1)}},
        {"X32", "set chan 1 icon off", {OscInt("/ch/01/config/icon", 1)}},
        {"X32", "set chan 1 name \"Lead Vox\"", {OscStr("/ch/01/config/name", "Lead Vox")}},
        {"X32", "get ch 1 pan", {OscQuery("/ch/01/mix/pan")}},
        {"X32", "set ch 1 pan", {}, {}, {std::string(MissingValueLine)}},
    });
}

// Value words are taken in any case: "mute OFF" gives mix/on 1. Out-of-range numbers are clamped:
// pan 250 gives 1.0. "main" resolves to mix/st on an X32 and to mix/lr on an X-Air, and an X-Air
// also takes "st" as lr. An icon takes only a number; a word such as "heart" is refused with
// "Incorrect value".
TEST(StripHandler, MainLadder) {
    // The three no-family cases expect neither a datagram nor a printed line. A parameter bound to
    // a family is dropped there without an error.
    RunCases({
        {"X32", "set chan 1 mute OFF", {OscInt("/ch/01/mix/on", 1)}},
        {"X32", "set chan 1 on off", {OscInt("/ch/01/mix/on", 0)}},
        {"X32", "set chan 1 pan 250", {OscFloat("/ch/01/mix/pan", 1.0f)}},
        {"X32", "set chan 1 pan left", {OscFloat("/ch/01/mix/pan", 0.0f)}},
        {"X32", "set bus 3 fader -10", {OscFloat("/bus/03/mix/fader", 0.5f)}},
        {"X-Air", "set bus 3 fader -10", {OscFloat("/bus/3/mix/fader", 0.5f)}},
        {"X32", "set matrix 2 mute on", {OscInt("/mtx/02/mix/on", 0)}},
        {"X32", "set mono fader 0", {OscFloat("/main/m/mix/fader", 0.75f)}},
        {"X-Air", "set lr mute off", {OscInt("/lr/mix/on", 1)}},
        {"X32", "set auxin 2 pan -100", {OscFloat("/auxin/02/mix/pan", 0.0f)}},
        {"X32", "set fxrtn 1 fader -10", {OscFloat("/fxrtn/01/mix/fader", 0.5f)}},
        {"X-Air", "set fxsend 2 fader -10", {OscFloat("/fxsend/2/mix/fader", 0.5f)}},
        {"X32", "set chan 1 main on", {OscInt("/ch/01/mix/st", 1)}},
        {"X-Air", "set chan 1 main on", {OscInt("/ch/01/mix/lr", 1)}},
        {"X-Air", "set chan 1 st off", {OscInt("/ch/01/mix/lr", 0)}},
        // Parameters bound to a family build nothing while no family is known.
        {"", "set chan 1 st on", {}},
        {"", "set chan 1 lr on", {}},
        {"", "get chan 1 source", {}},
        {"X32", "get chan 1 source", {OscQuery("/ch/01/config/source")}},
        {"X-Air", "get chan 1 source", {OscQuery("/ch/01/config/insrc")}},
        {"X32", "get chan 1 color", {OscQuery("/ch/01/config/color")}},
        {"X-Air", "get chan 1 insource", {OscQuery("/ch/01/config/insrc")}},
        {"X-Air", "get fxrtn 1 retsource", {OscQuery("/rtn/1/config/rtnsrc")}},
        {"X32", "set chan 1 icon 12", {OscInt("/ch/01/config/icon", 12)}},
        {"X32", "set chan 1 icon heart", {}, {}, {"Incorrect value"}},
        {"X32", "get chan 1 icon", {OscQuery("/ch/01/config/icon")}},
        {"X32", "get chan 1 name", {OscQuery("/ch/01/config/name")}},
        {"X32", "set chan 1 automix weight 6", {OscFloat("/ch/01/automix/weight", 0.75f)}},
        {"X32", "get chan 1 automix", {OscQuery("/ch/01/automix/group")}},
        // The mono send is chosen by the second word after "mono", its value is the third.
        {"X32", "set chan 1 mono send on on", {OscInt("/ch/01/mix/mono", 1)}},
        {"X32", "set chan 1 m send level -10", {OscFloat("/ch/01/mix/mlevel", 0.5f)}},
        {"X32", "set chan 1 mono send fader 0", {OscFloat("/ch/01/mix/mlevel", 0.75f)}},
        // Where that word names neither, the word right after "mono" does.
        {"X32", "set chan 1 mono on", {OscInt("/ch/01/mix/mono", 1)}},
        {"X-Air", "set chan 1 mono send on on", {}, {}, {"Error: An X-Air channel has no mono send"}},
        // Short keys match only a word of their own length; a word no key takes is refused by name.
        {"X32", "set chan 1 equalizer on", {}, {}, {"Error: \"equalizer\" is no parameter of a channel"}},
        {"X32", "set chan 1 faders -10", {OscFloat("/ch/01/mix/fader", 0.5f)}},
        {"X32", "set chan 1 mutes on", {}, {}, {"Error: \"mutes\" is no parameter of a channel"}},
        {"X32", "set chan 1 volume 3", {}, {}, {"Error: \"volume\" is no parameter of a channel"}},
    });
}

// A bare sub-object switches itself on: "set chan 1 insert", "gate", "dyn" and "eq" each send 1 to
// their on address. "dyn mode" with no value sends 1, and "dyn det" with no value also sends 1.
// Gate filter f 20000, release 5 and hold 2000 land on 1.0 or 0.0, the ends of their ranges. A
// delay of 10 ms maps onto 0.3..500 as (10 - 0.3) / 499.7. "store chan 1 dyn det 2" asks for the
// detector and files the answer under buffer 2; the "2" is not a value.
TEST(StripHandler, SubWordLadders) {
    // Toggling "insert pos" from an answered 1 writes 0, and toggling "dyn mode" from 0 writes 1.
    // A two-state choice flips against the console's current value. On a bus, "panfollow" for
    // sends 1-4 writes only sends 01 and 03, one per pair.
    RunCases({
        {"X32", "set chan 1 insert", {OscInt("/ch/01/insert/on", 1)}},
        {"X32", "set chan 1 insert off", {OscInt("/ch/01/insert/on", 0)}},
        {"X32", "set chan 1 insert pos pre", {OscInt("/ch/01/insert/pos", 0)}},
        // A set whose value word names no position is refused; the other verbs use the address alone.
        {"X32", "set chan 1 insert position prefader", {}, {}, {"Incorrect value"}},
        {"X32", "set chan 1 insert pos middle", {}, {}, {"Incorrect value"}},
        {"X32", "get chan 1 insert pos", {OscQuery("/ch/01/insert/pos")}},
        {"X32",
         "toggle chan 1 insert pos",
         {OscBareQuery("/ch/01/insert/pos"), OscInt("/ch/01/insert/pos", 0)},
         {Int("/ch/01/insert/pos", 1)}},
        {"X32", "get chan 1 insert sel", {OscQuery("/ch/01/insert/sel")}},
        {"X32", "set chan 1 gate off", {OscInt("/ch/01/gate/on", 0)}},
        {"X32", "set chan 1 gate range 60", {OscFloat("/ch/01/gate/range", 1.0f)}},
        {"X32", "set chan 1 gate attack 60", {OscFloat("/ch/01/gate/attack", 0.5f)}},
        {"X32", "set chan 1 gate f 20000", {OscFloat("/ch/01/gate/filter/f", 1.0f)}},
        {"X32", "set chan 1 gate fre 20", {OscFloat("/ch/01/gate/filter/f", 0.0f)}},
        {"X32", "set chan 1 gate filter on", {OscInt("/ch/01/gate/filter/on", 1)}},
        {"X32", "set chan 1 gate release 5", {OscFloat("/ch/01/gate/release", 0.0f)}},
        {"X32", "set chan 1 gate hold 2000", {OscFloat("/ch/01/gate/hold", 1.0f)}},
        {"X32", "get chan 1 gate mode", {OscQuery("/ch/01/gate/mode")}},
        {"X32", "set chan 1 gate loud", {}, {}, {"Error: \"loud\" is no parameter of a channel's gate"}},
        {"X32", "set chan 1 comp thr -30", {OscFloat("/ch/01/dyn/thr", 0.5f)}},
        {"X32", "set chan 1 dyn", {OscInt("/ch/01/dyn/on", 1)}},
        {"X32", "set chan 1 dyn off", {OscInt("/ch/01/dyn/on", 0)}},
        {"X32", "set chan 1 dyn gain 12", {OscFloat("/ch/01/dyn/mgain", 0.5f)}},
        {"X32", "set chan 1 dyn mix 50", {OscFloat("/ch/01/dyn/mix", 0.5f)}},
        {"X32", "set chan 1 dyn knee 5", {OscFloat("/ch/01/dyn/knee", 1.0f)}},
        {"X32", "set chan 1 dyn pos post", {OscInt("/ch/01/dyn/pos", 1)}},
        {"X32", "set chan 1 dyn mode comp", {OscInt("/ch/01/dyn/mode", 0)}},
        {"X32", "set chan 1 dyn mode", {OscInt("/ch/01/dyn/mode", 1)}},
        {"X32", "set chan 1 dyn mode loud", {}, {}, {"Incorrect value"}},
        {"X32", "set chan 1 dyn mode xyz", {}, {}, {"Incorrect value"}},
        {"X32", "set chan 1 dyn env xyz", {}, {}, {"Incorrect value"}},
        {"X32", "set chan 1 dyn det xyz", {}, {}, {"Incorrect value"}},
        {"X32", "set chan 1 dyn pos middle", {}, {}, {"Incorrect value"}},
        {"X32", "store chan 1 dyn det 2", {OscQuery("/ch/01/dyn/det")}, {Int("/ch/01/dyn/det", 1)}},
        {"X32", "set chan 1 dyn envelope lin", {OscInt("/ch/01/dyn/env", 0)}},
        {"X32", "set chan 1 dyn env log", {OscInt("/ch/01/dyn/env", 1)}},
        {"X32", "set chan 1 dyn detector peak", {OscInt("/ch/01/dyn/det", 0)}},
        {"X32", "set chan 1 dyn det", {OscInt("/ch/01/dyn/det", 1)}},
        {"X32", "set chan 1 dyn auto on", {OscInt("/ch/01/dyn/auto", 1)}},
        {"X32", "set chan 1 dyn filter off", {OscInt("/ch/01/dyn/filter/on", 0)}},
        {"X32",
         "toggle chan 1 dyn mode",
         {OscBareQuery("/ch/01/dyn/mode"), OscInt("/ch/01/dyn/mode", 1)},
         {Int("/ch/01/dyn/mode", 0)}},
        {"X32", "set chan 1 eq on", {OscInt("/ch/01/eq/on", 1)}},
        {"X32", "set chan 1 eq", {OscInt("/ch/01/eq/on", 1)}},
        {"X32", "set chan 1 eq lowcut on", {OscInt("/ch/01/preamp/hpon", 1)}},
        {"X32", "set chan 1 eq lcut", {OscInt("/ch/01/preamp/hpon", 1)}},
        {"X32", "set chan 1 eq lcut freq 400", {OscFloat("/ch/01/preamp/hpf", 1.0f)}},
        // The low cut's slope: 12, 18 or 24 (dB an octave), a channel's only.
        {"X32", "set chan 1 eq lcut slope 12", {OscInt("/ch/01/preamp/hpslope", 0)}},
        {"X32", "set chan 1 eq lowcut slope 24", {OscInt("/ch/01/preamp/hpslope", 2)}},
        {"X32", "set chan 1 eq lowcut slope 20", {}, {}, {"Incorrect value"}},
        {"X32", "get chan 1 eq lowcut slope", {OscQuery("/ch/01/preamp/hpslope")}},
        {"X-Air", "set chan 1 eq lowcut slope 12", {}, {}, {"Error: An X-Air channel has no low cut slope"}},
        // A channel's own delay: its switch and its time, 0.3 to 500 ms.
        {"X32", "set chan 1 delay 10", {OscFloat("/ch/01/delay/time", (10.0f - 0.3f) / 499.7f)}},
        {"X32", "set chan 1 delay 10 ms", {OscFloat("/ch/01/delay/time", (10.0f - 0.3f) / 499.7f)}},
        {"X32", "set chan 2 delay time 500", {OscFloat("/ch/02/delay/time", 1.0f)}},
        {"X32", "set chan 1 delay on", {OscInt("/ch/01/delay/on", 1)}},
        {"X32", "set chan 1 delay off", {OscInt("/ch/01/delay/on", 0)}},
        {"X32", "get chan 1 delay", {OscQuery("/ch/01/delay/on")}},
        {"X32", "get chan 1 delay time", {OscQuery("/ch/01/delay/time")}},
        {"X32", "set bus 1 delay 10", {}, {}, {"Error: An X32 bus has no delay"}},
        {"X-Air", "set chan 1 delay 10", {}, {}, {"Error: An X-Air channel has no delay"}},
        // A send pair's pan follow switch, at the odd send.
        {"X32", "set chan 1 sends 3 panfollow on", {OscInt("/ch/01/mix/03/panFollow", 1)}},
        {"X32", "set bus 2 sends 1-4 panfollow off",
         {OscInt("/bus/02/mix/01/panFollow", 0), OscInt("/bus/02/mix/03/panFollow", 0)}},
        {"X32", "set chan 1 sends 2 panfollow on", {}, {}, {"Error: On an X32 send 2 takes its pan follow from send 1"}},
        {"X-Air", "set chan 1 sends 1 panfollow on", {}, {}, {"Error: An X-Air channel has no pan follow"}},
        {"X-Air", "get bus 1 eq mode", {OscQuery("/bus/1/eq/mode")}},
        {"X-Air", "set chan 1 return trim 0", {OscFloat("/ch/01/preamp/rtntrim", 0.5f)}},
        {"X-Air", "set chan 1 return switch on", {OscInt("/ch/01/preamp/rtnsw", 1)}},
        {"X-Air", "get aux return source", {OscQuery("/rtn/aux/config/rtnsrc")}},
    });
}

// On an X-Air, send 2 takes its pan from send 1 and is refused, while send 3 is accepted. An X-Air
// send's switch is grpon, with mute inverted as on the mix: "mute on" gives 0. A reversed range
// such as "sends 4-3" builds nothing and prints nothing. Peq q runs inversely: q 10 gives 0.0 and
// q 0.3 gives 1.0.
TEST(StripHandler, SendAndBandLoops) {
    // "increase" on a switch flips each send from its own answer: 0 becomes 1 and 1 becomes 0.
    // "decrease ... fade 6" takes 0.5 (-10 dB) to -16 dB. A level already at 0.0 stays at 0.0
    // instead of going below the floor.
    RunCases({
        {"X32", "set chan 1 send 3 pan 0", {OscFloat("/ch/01/mix/03/pan", 0.5f)}},
        {"X-Air", "set chan 1 send 3 pan 0", {OscFloat("/ch/01/mix/03/pan", 0.5f)}},
        {"X-Air", "set chan 1 send 2 pan 0", {}, {}, {"Error: On an X-Air send 2 takes its pan from send 1"}},
        // An X-Air send's switch is its "grpon".
        {"X-Air", "set chan 1 sends 3 on on", {OscInt("/ch/01/mix/03/grpon", 1)}},
        {"X-Air", "set aux sends 10 mute on", {OscInt("/rtn/aux/mix/10/grpon", 0)}},
        {"X32", "set chan 1 sends 3 mute on", {OscInt("/ch/01/mix/03/on", 0)}},
        {"X32", "set chan 1 sends 3 on on", {OscInt("/ch/01/mix/03/on", 1)}},
        {"X-Air",
         "set chan 1 sends 1-2 fade 0",
         {OscFloat("/ch/01/mix/01/level", 0.75f), OscFloat("/ch/01/mix/02/level", 0.75f)}},
        {"X32", "get chan 1 sends 1 tap", {OscQuery("/ch/01/mix/01/type")}},
        {"X-Air", "get chan 1 sends 2 tap", {OscQuery("/ch/01/mix/02/tap")}},
        {"X32", "set chan 1 sends 4-3 fade 0", {}},
        {"X32", "set chan 1 sends 1-2 volume 0", {}, {}, {"Error: \"volume\" is no parameter of a channel's send"}},
        {"X32", "set chan 1 peq 2 q 10", {OscFloat("/ch/01/eq/2/q", 0.0f)}},
        {"X32", "set chan 1 param 3 quality 0.3", {OscFloat("/ch/01/eq/3/q", 1.0f)}},
        {"X32", "set chan 1 peq 2 freq 20000", {OscFloat("/ch/01/eq/2/f", 1.0f)}},
        {"X32", "set bus 2 peq 1-2 g -15", {OscFloat("/bus/02/eq/1/g", 0.0f), OscFloat("/bus/02/eq/2/g", 0.0f)}},
        {"X32", "get chan 1 peq 1 type", {OscQuery("/ch/01/eq/1/type")}},
        // Every pass starts from the prologue: each bus is toggled from its own value.
        {"X32",
         "increase chan 1 sends 1-2 on",
         {OscBareQuery("/ch/01/mix/01/on"), OscInt("/ch/01/mix/01/on", 1), OscBareQuery("/ch/01/mix/02/on"),
          OscInt("/ch/01/mix/02/on", 0)},
         {Int("/ch/01/mix/01/on", 0), Int("/ch/01/mix/02/on", 1)}},
        // A send whose state was not read is left alone; the others step.
        {"X32",
         "increase chan 1 sends 1-2 on",
         {OscBareQuery("/ch/01/mix/01/on"), OscBareQuery("/ch/01/mix/02/on"), OscInt("/ch/01/mix/02/on", 0)},
         {Int("/ch/01/mix/02/on", 1)},
         {NoAnswerLine("/ch/01/mix/01/on")}},
        {"X32",
         "decrease chan 1 sends 1-2 fade 6",
         {OscQuery("/ch/01/mix/01/level"), OscFloat("/ch/01/mix/01/level", DbToFader(-16.0f)),
          OscQuery("/ch/01/mix/02/level"), OscFloat("/ch/01/mix/02/level", 0.0f)},
         {Float("/ch/01/mix/01/level", 0.5f), Float("/ch/01/mix/02/level", 0.0f)}},
    });
}

// The two expected datagrams are the whole list. If the loop also left messages for the caller to
// send, they would show up as extra datagrams and fail the comparison.
TEST(StripHandler, LoopsHandTheirMessagesOnAndLeaveNothingForTheCaller) {
    // This rig is built without a family argument, unlike the table rows.
    TestRig rig;
    // A set over a range of sends writes each level directly, with no query, because the value
    // does not depend on the console's state.
    ExpectSentence(rig, {"set chan 1 sends 1-2 fade -10", {}, Stage::ObjectStage},
                   {OscFloat("/ch/01/mix/01/level", 0.5f), OscFloat("/ch/01/mix/02/level", 0.5f)});

    // Under the store verb nothing is set: each bus's level is asked for, and the answers go to the
    // capture buffer the last word names.
    TestRig store;
    // The two answers are given in bus order, and each is read back from its own query.
    ExpectSentence(store,
                   {"store chan 1 sends 1-2 fade 3",
                    {Float("/ch/01/mix/01/level", 0.5f), Float("/ch/01/mix/02/level", 0.25f)},
                    Stage::ObjectStage},
                   {OscQuery("/ch/01/mix/01/level"), OscQuery("/ch/01/mix/02/level")});
    // The sentence's last word "3" chooses buffer 3. Each answer is kept as a line of address,
    // type tag ",f" and value, in the order the buses were asked.
    EXPECT_EQ(store.State.CaptureBuffers[3],
              (std::vector<std::string>{"/ch/01/mix/01/level ,f 0.5", "/ch/01/mix/02/level ,f 0.25"}));
}

// The X32 solo numbers follow each strip's block: channels 01-32, aux 8 is 40, fxrtn 1 is 41,
// mixbus 1 is 49, bus 16 is 64, main L/R is 71, mono is 72, DCA 1 is 73 and DCA 8 is 80. The X-Air
// numbers are aux 17, bus 3 is 42, fxsend 4 is 49, lr is 50 and DCA 1 is 51.
TEST(StripHandler, Solo) {
    // "toggle chan 1 solo" reads the switch first and writes the opposite of the answered 0. In
    // "dca 1,9" index 9 is past the X32's eight DCAs, so the whole sentence is refused and nothing
    // is sent for DCA 1 either.
    RunCases({
        {"X32", "set chan 32 solo off", {OscInt("/-stat/solosw/32", 0)}},
        {"X32", "set mainlr solo on", {OscInt("/-stat/solosw/71", 1)}},
        {"X32", "set mono solo on", {OscInt("/-stat/solosw/72", 1)}},
        {"X32", "set bus 16 solo on", {OscInt("/-stat/solosw/64", 1)}},
        {"X32", "set fxrtn 1 solo on", {OscInt("/-stat/solosw/41", 1)}},
        {"X32", "set aux 8 solo on", {OscInt("/-stat/solosw/40", 1)}},
        {"X32",
         "toggle chan 1 solo",
         {OscBareQuery("/-stat/solosw/01"), OscInt("/-stat/solosw/01", 1)},
         {Int("/-stat/solosw/01", 0)}},
        {"X32", "get dca 8 solo", {OscQuery("/-stat/solosw/80")}},
        {"X32", "set chan 33 solo on", {}, {}, {"Error: An X32 has channels 1 to 32"}},
        {"X32", "set mixbus 1 solo on", {OscInt("/-stat/solosw/49", 1)}},
        {"X-Air", "set chan 1 solo on", {OscInt("/-stat/solosw/01", 1)}},
        {"X-Air", "set aux solo on", {OscInt("/-stat/solosw/17", 1)}},
        {"X-Air", "set bus 3 solo on", {OscInt("/-stat/solosw/42", 1)}},
        {"X-Air", "set fxsend 4 solo on", {OscInt("/-stat/solosw/49", 1)}},
        {"X-Air", "set lr solo on", {OscInt("/-stat/solosw/50", 1)}},
        {"X-Air", "set dca 1 solo on", {OscInt("/-stat/solosw/51", 1)}},
        {"X32", "set dca 1,9 solo on", {}, {}, {"Error: An X32 has DCAs 1 to 8"}},
    });
}

// Either member of a pair names the same odd-even pair: channel 4 gives chlink/3-4, bus 6 gives
// buslink/5-6 and channel 32 gives 31-32. 2147483647, the largest 32-bit int, is refused by the
// range check instead of being turned into a pair. Strips that cannot pair, such as DCAs, the
// X-Air FX returns and the aux return, are refused by name.
TEST(StripHandler, LinkPairs) {
    // With no family known, the limit is 32 channels and the error speaks of "a console" instead
    // of a family.
    RunCases({
        {"X32", "set chan 3 link on", {OscInt("/config/chlink/3-4", 1)}},
        {"X32", "set chan 4 LINK off", {OscInt("/config/chlink/3-4", 0)}},
        {"X32", "set matrix 3 link on", {OscInt("/config/mtxlink/3-4", 1)}},
        {"X32", "set bus 6 link on", {OscInt("/config/buslink/5-6", 1)}},
        {"X32", "set aux 1 link on", {OscInt("/config/auxlink/1-2", 1)}},
        {"X-Air", "set fxrtn 2 link on", {}, {}, {"Error: An X-Air FX return has no link"}},
        {"X32", "set dca 1 link on", {}, {}, {"Error: An X32 DCA has no link"}},
        {"X32", "set chan 32 link on", {OscInt("/config/chlink/31-32", 1)}},
        {"X32", "set chan 2147483647 link on", {}, {}, {"Error: An X32 has channels 1 to 32"}},
        // The aux return has no partner to link with.
        {"X-Air", "set aux link on", {}, {}, {"Error: An X-Air aux return has no link"}},
        // With no family known, the index is held to the larger family's count.
        {"", "set chan 32 link on", {OscInt("/config/chlink/31-32", 1)}},
        {"", "set chan 2147483647 link on", {}, {}, {"Error: A console has channels 1 to 32"}},
        // A linked pair found by the object stage's query is handled once, through channel 1.
        {"X32",
         "set chan 1-2 link off",
         {OscQuery("/config/chlink/1-2"), OscInt("/config/chlink/1-2", 0)},
         {Int("/config/chlink/1-2", 1)}},
    });
}

TEST(StripHandler, MembershipBits) {
    // On an X-Air, DCA 4 on from 1 gives 9. Group numbers 0 and past the family's count are
    // refused before any query, so the mask is never read for them.
    RunCases({
        {"X32",
         "set chan 1 dca 3 on",
         {OscQuery("/ch/01/grp/dca"), OscInt("/ch/01/grp/dca", 4)},
         {Int("/ch/01/grp/dca", 0)}},
        // Unanswered, the mask is not written: bit 3 alone would clear the strip's other DCAs.
        {"X32", "set chan 1 dca 3 on", {OscQuery("/ch/01/grp/dca")}, {}, {NoAnswerLine("/ch/01/grp/dca")}},
        {"X32",
         "set chan 1 dca 2 on",
         {OscQuery("/ch/01/grp/dca"), OscInt("/ch/01/grp/dca", 7)},
         {Int("/ch/01/grp/dca", 5)}},
        {"X32",
         "set chan 1 dca 3 off",
         {OscQuery("/ch/01/grp/dca"), OscInt("/ch/01/grp/dca", 1)},
         {Int("/ch/01/grp/dca", 5)}},
        {"X32",
         "toggle chan 1 dca 1",
         {OscQuery("/ch/01/grp/dca"), OscInt("/ch/01/grp/dca", 4)},
         {Int("/ch/01/grp/dca", 5)}},
        {"X32",
         "set bus 2 mutegroup 6 on",
         {OscQuery("/bus/02/grp/mute"), OscInt("/bus/02/grp/mute", 33)},
         {Int("/bus/02/grp/mute", 1)}},
        {"X32", "set bus 2 mutegroup 6 on", {OscQuery("/bus/02/grp/mute")}, {}, {NoAnswerLine("/bus/02/grp/mute")}},
        {"X32", "get chan 1 dca", {OscQuery("/ch/01/grp/dca")}},
        {"X32", "set chan 1 dca 40 on", {}, {}, {"Error: An X32 has DCAs 1 to 8"}},
        {"X32", "set chan 1 dca 9 on", {}, {}, {"Error: An X32 has DCAs 1 to 8"}},
        {"X32", "toggle chan 1 mutegroup 7", {}, {}, {"Error: An X32 has mute groups 1 to 6"}},
        {"X32", "set chan 1 mutegroup 0 on", {}, {}, {"Error: An X32 has mute groups 1 to 6"}},
        {"X32", "set chan 1 dca 3 maybe", {}, {}, {"Incorrect value"}},
        {"X32", "set chan 1 mutegroup 2 maybe", {}, {}, {"Incorrect value"}},
        // The mask is as wide as the console has DCAs: an answer past its bits is no state of it.
        {"X32",
         "set chan 1 dca 8 on",
         {OscQuery("/ch/01/grp/dca"), OscInt("/ch/01/grp/dca", 255)},
         {Int("/ch/01/grp/dca", 127)}},
        {"X32",
         "set chan 1 dca 3 on",
         {OscQuery("/ch/01/grp/dca")},
         {Int("/ch/01/grp/dca", 256)},
         {"Error: The console's value 256 for /ch/01/grp/dca is outside 0..255"}},
        {"X32",
         "toggle chan 1 dca 3",
         {OscQuery("/ch/01/grp/dca")},
         {Int("/ch/01/grp/dca", -1)},
         {"Error: The console's value -1 for /ch/01/grp/dca is outside 0..255"}},
        {"X32",
         "set bus 1 mutegroup 1 on",
         {OscQuery("/bus/01/grp/mute")},
         {Int("/bus/01/grp/mute", 64)},
         {"Error: The console's value 64 for /bus/01/grp/mute is outside 0..63"}},
        {"X-Air",
         "set chan 1 dca 4 on",
         {OscQuery("/ch/01/grp/dca"), OscInt("/ch/01/grp/dca", 9)},
         {Int("/ch/01/grp/dca", 1)}},
        {"X-Air", "set chan 1 dca 5 on", {}, {}, {"Error: An X-Air has DCAs 1 to 4"}},
        {"X-Air", "set chan 1 muteg 5 on", {}, {}, {"Error: An X-Air has mute groups 1 to 4"}},
        {"X-Air",
         "set chan 1 muteg 1 on",
         {OscQuery("/ch/01/grp/mute")},
         {Int("/ch/01/grp/mute", 16)},
         {"Error: The console's value 16 for /ch/01/grp/mute is outside 0..15"}},
    });

    // A fresh rig, so the sent list below holds only what this one sentence produced.
    TestRig rig;
    // A group index that is no number at all, "x", raises ConversionError out of SayToObjectStage.
    // A value word such as "maybe" instead prints "Incorrect value".
    EXPECT_THROW(SayToObjectStage(rig, "set chan 1 dca x on"), ConversionError);
    // The throw comes before the mask query, so the rig has sent nothing at all.
    EXPECT_TRUE(rig.Sent().empty());
}

// A relative change reads the current value, steps it in the parameter's own unit and writes the
// result, clamped to the range. Gate thr at 0.5 is -40 dB, and +3 gives -37, which is 43/80 on an
// 80 dB span. Pan at 0.5 plus 10 on the 200-wide span gives 0.55. A fader at 0.75 (0 dB) plus 20
// stops at 1.0. Release and frequency likewise stop at 0.0 and 1.0.
TEST(StripHandler, RelativeChanges) {
    // "toggle ... mute" flips the answered state: 1 gives 0 and 0 gives 1. "change" is expected to
    // send only the query. "store ... pan 3" keeps the answer for buffer 3 and writes nothing
    // back.
    RunCases({
        {"X32",
         "increase chan 1 gate thr 3",
         {OscQuery("/ch/01/gate/thr"), OscFloat("/ch/01/gate/thr", 43.0f / 80.0f)},
         {Float("/ch/01/gate/thr", 0.5f)}},
        {"X32",
         "increase chan 2 pan 10",
         {OscQuery("/ch/02/mix/pan"), OscFloat("/ch/02/mix/pan", 0.55f)},
         {Float("/ch/02/mix/pan", 0.5f)}},
        // Unanswered, a step is not taken from nothing (it would pan hard left).
        {"X32", "increase chan 2 pan 10", {OscQuery("/ch/02/mix/pan")}, {}, {NoAnswerLine("/ch/02/mix/pan")}},
        {"X32",
         "decrease chan 1 fader 6",
         {OscQuery("/ch/01/mix/fader"), OscFloat("/ch/01/mix/fader", DbToFader(-16.0f))},
         {Float("/ch/01/mix/fader", 0.5f)}},
        {"X32",
         "increase chan 1 fader 20",
         {OscQuery("/ch/01/mix/fader"), OscFloat("/ch/01/mix/fader", 1.0f)},
         {Float("/ch/01/mix/fader", 0.75f)}},
        {"X32",
         "decrease chan 1 gate release 1000",
         {OscQuery("/ch/01/gate/release"), OscFloat("/ch/01/gate/release", 0.0f)},
         {Float("/ch/01/gate/release", 0.1f)}},
        {"X32",
         "increase chan 1 peq 1 freq 50000",
         {OscQuery("/ch/01/eq/1/f"), OscFloat("/ch/01/eq/1/f", 1.0f)},
         {Float("/ch/01/eq/1/f", 0.5f)}},
        {"X32",
         "toggle chan 1 mute",
         {OscBareQuery("/ch/01/mix/on"), OscInt("/ch/01/mix/on", 0)},
         {Int("/ch/01/mix/on", 1)}},
        {"X32",
         "toggle chan 1 mute",
         {OscBareQuery("/ch/01/mix/on"), OscInt("/ch/01/mix/on", 1)},
         {Int("/ch/01/mix/on", 0)}},
        // Unanswered, a toggle writes nothing (it would switch the channel on).
        {"X32", "toggle chan 1 mute", {OscBareQuery("/ch/01/mix/on")}, {}, {NoAnswerLine("/ch/01/mix/on")}},
        // A number has no next value to toggle to, and text and icon numbers nothing to step through.
        {"X32", "toggle chan 1 pan", {}, {}, {"Incorrect value"}},
        {"X32", "toggle chan 1 fader", {}, {}, {"Incorrect value"}},
        {"X32", "toggle chan 1 peq 1 gain", {}, {}, {"Incorrect value"}},
        {"X32", "toggle chan 1 name", {}, {}, {"Incorrect value"}},
        {"X32", "increase chan 1 name 2", {}, {}, {"Incorrect value"}},
        {"X32", "decrease bus 1 name", {}, {}, {"Incorrect value"}},
        {"X32", "increase chan 1 icon 1", {}, {}, {"Incorrect value"}},
        {"X32", "change chan 1 pan 10", {OscQuery("/ch/01/mix/pan")}},
        // A store captures the parameter: its query, answered into the buffer.
        {"X32", "store chan 1 pan 3", {OscQuery("/ch/01/mix/pan")}, {Float("/ch/01/mix/pan", 0.5f)}},
        // Unanswered, it keeps no line and says so.
        {"X32", "store chan 1 pan 3", {OscQuery("/ch/01/mix/pan")}, {}, {NoAnswerLine("/ch/01/mix/pan")}},
    });
}

// On an X32 a channel's headamp is found in two reads, its source and then its input block's
// routing. The expected indexes fit 8 times the routing answer plus the slot's place in its block:
// channel 12 with answer 1 gives 8+3 = 011, and channel 3 with answer 5 gives 40+2 = 042. Source
// 40 writes nothing and the block is not asked. Routing answer 16 would land past headamp 127, and
// nothing is written.
TEST(StripHandler, HeadampsOfChannels) {
    // On an X-Air one read of insrc is enough, and the headamp is insrc + 1: insrc 4 gives headamp
    // 05 and insrc 0 gives 01. Insrc 16 writes nothing. The increase case reads the gain after the
    // lookup: 30/72 plus 6 dB gives 36/72 = 0.5.
    RunCases({
        // X32: channel 12 is fed by input slot 12, whose block of eight is local inputs 9-16.
        {"X32",
         "set chan 12 gain 24",
         {OscQuery("/ch/12/config/source"), OscQuery("/config/routing/IN/9-16"), OscFloat("/headamp/011/gain", 0.5f)},
         {Int("/ch/12/config/source", 12), Int("/config/routing/IN/9-16", 1)}},
        {"X32",
         "set chan 3 phantom on",
         {OscQuery("/ch/03/config/source"), OscQuery("/config/routing/IN/1-8"), OscInt("/headamp/042/phantom", 1)},
         {Int("/ch/03/config/source", 3), Int("/config/routing/IN/1-8", 5)}},
        {"X32",
         "get chan 1 gain",
         {OscQuery("/ch/01/config/source"), OscQuery("/config/routing/IN/1-8"), OscQuery("/headamp/000/gain")},
         {Int("/ch/01/config/source", 1), Int("/config/routing/IN/1-8", 0)}},
        {"X32",
         "increase chan 1 gain 6",
         {OscQuery("/ch/01/config/source"), OscQuery("/config/routing/IN/1-8"), OscQuery("/headamp/000/gain"),
          OscFloat("/headamp/000/gain", 0.5f)},
         {Int("/ch/01/config/source", 1), Int("/config/routing/IN/1-8", 0), Float("/headamp/000/gain", 30.0f / 72.0f)}},
        // No headamp feeds the channel: nothing is set, and the lookup's queries do not go out again.
        {"X32", "set chan 1 gain 24", {OscQuery("/ch/01/config/source")}, {}, {NoAnswerLine("/ch/01/config/source")}},
        {"X32", "set chan 1 gain 24", {OscQuery("/ch/01/config/source")}, {Int("/ch/01/config/source", 40)}},
        {"X32",
         "set chan 1 phantom on",
         {OscQuery("/ch/01/config/source"), OscQuery("/config/routing/IN/1-8")},
         {Int("/ch/01/config/source", 1), Int("/config/routing/IN/1-8", 16)}},
        {"X-Air",
         "set chan 2 gain 24",
         {OscQuery("/ch/02/config/insrc"), OscFloat("/headamp/05/gain", 0.5f)},
         {Int("/ch/02/config/insrc", 4)}},
        {"X-Air",
         "set chan 2 phantom off",
         {OscQuery("/ch/02/config/insrc"), OscInt("/headamp/01/phantom", 0)},
         {Int("/ch/02/config/insrc", 0)}},
        {"X-Air",
         "set chan 2 phantom on",
         {OscQuery("/ch/02/config/insrc")},
         {},
         {NoAnswerLine("/ch/02/config/insrc")}},
        {"X-Air", "set chan 2 phantom on", {OscQuery("/ch/02/config/insrc")}, {Int("/ch/02/config/insrc", 16)}},
        // A gain has no next value to toggle to: refused, and nothing is asked.
        {"X32", "toggle chan 1 gain", {}, {}, {"Incorrect value"}},
        // Only input channels have a headamp to look up.
        {"X32", "set bus 1 gain 24", {}, {}, {"Error: An X32 bus has no headamp"}},
        {"X32", "set auxin 1 phantom on", {}, {}, {"Error: An X32 aux in has no headamp"}},
        {"X32", "set mainlr gain 24", {}, {}, {"Error: An X32 main strip has no headamp"}},
        {"X-Air", "set aux phantom on", {}, {}, {"Error: An X-Air aux return has no headamp"}},
    });
}

// A headamp named directly needs no lookup. On an X32 its number is counted from zero in three
// digits: 1 gives 000 and 128 gives 127. On an X-Air the number stays as typed: 3 gives 03. Gain
// 24 gives 0.5 and 100 clamps to 1.0. On the X-Air, -12 gives 0.0.
TEST(StripHandler, HeadampObject) {
    // "decrease headamp 1 gain 6" from 42/72 writes 36/72 = 0.5, the same 72 dB span as the set
    // cases.
    RunCases({
        {"X32", "set headamp 1 gain 24", {OscFloat("/headamp/000/gain", 0.5f)}},
        {"X32", "set headamp 1 gain 100", {OscFloat("/headamp/000/gain", 1.0f)}},
        {"X32", "set ha 128 phantom on", {OscInt("/headamp/127/phantom", 1)}},
        {"X-Air", "set headamp 3 gain -12", {OscFloat("/headamp/03/gain", 0.0f)}},
        {"X32", "get headamp 1 gain", {OscQuery("/headamp/000/gain")}},
        {"X32",
         "toggle headamp 1 phantom",
         {OscBareQuery("/headamp/000/phantom"), OscInt("/headamp/000/phantom", 1)},
         {Int("/headamp/000/phantom", 0)}},
        {"X32", "toggle headamp 1 gain", {}, {}, {"Incorrect value"}},
        {"X32",
         "decrease headamp 1 gain 6",
         {OscQuery("/headamp/000/gain"), OscFloat("/headamp/000/gain", 0.5f)},
         {Float("/headamp/000/gain", 42.0f / 72.0f)}},
    });
}

// The whole road of a typed line: verb words, normalising, object stage, strip handler, engine.
TEST(StripHandler, ThroughTheCommandLine) {
    // One typed line and the datagrams it must send, with no answers given.
    struct Line {
        const char* line;
        std::vector<std::string> expected;
    } lines[] = {
        {"Set chan 1 fader to -10 db", {OscFloat("/ch/01/mix/fader", 0.5f)}},
        {"mute chan 1", {OscInt("/ch/01/mix/on", 0)}},
        {"unmute chan 1", {OscInt("/ch/01/mix/on", 1)}},
        {"toggle bus 3 mute", {OscBareQuery("/bus/03/mix/on")}},
        {"increase chan 2 pan 10", {OscQuery("/ch/02/mix/pan")}},
        {"get dca 1 fader", {OscQuery("/dca/1/fader")}},
        {"set chan 1 dca 40 on", {}},
    };
    // No console answers here, so a line that reads first sends only its first query: "toggle bus
    // 3 mute" sends only its bare query and "increase chan 2 pan 10" only its query. The
    // out-of-range "dca 40" line sends nothing.
    for (const auto& l : lines) {
        TestRig rig;
        // Run takes the line through the whole road, including capital letters and the verb words
        // "mute" and "unmute".
        rig.Run(l.line);
        // Asked for as many datagrams as the line expects.
        const auto sent = rig.Sent(l.expected.size());
        // ASSERT stops this test at a count mismatch. Otherwise the index loop could run past
        // l.expected when more datagrams were sent than expected.
        ASSERT_EQ(sent.size(), l.expected.size()) << l.line;
        // Comparing the Hex forms makes a failure print both byte strings, with the line as its
        // label.
        for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(Hex(sent[i]), Hex(l.expected[i])) << l.line;
    }
}

// A line run on an X32 with no answers: the datagrams it sends, byte for byte, and the lines it prints.
struct SentAndSaid {
    // A typed line, run on an X32.
    const char* line;
    // Datagrams in order; an empty list means the line must send nothing.
    std::vector<std::string> expected;
    // Printed lines, compared whole and in order.
    std::vector<std::string> output = {};
};

// N is taken from the array's own length, so each table can grow without a separate count.
template <size_t N>
void ExpectSentAndSaid(const SentAndSaid (&lines)[N]) {
    for (const auto& l : lines) {
        // Each line runs on a fresh X32 rig with no answers, so any line that reads first ends in
        // a no-answer line.
        TestRig rig("X32");
        rig.Run(l.line);
        const auto sent = rig.Sent(l.expected.size());
        ASSERT_EQ(sent.size(), l.expected.size()) << l.line;
        for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(Hex(sent[i]), Hex(l.expected[i])) << l.line;
        // Output is compared as a whole vector, so an unexpected extra line fails just as a
        // missing one does.
        EXPECT_EQ(rig.Output(), l.output) << l.line;
    }
}

// Values as users write them and the console shows them: units glued or after the number, put on
// the parameter's own unit; level and pan words; a unit that does not fit, a word that is no
// number, a missing value and a word after the value are refused with their line, sending nothing.
TEST(StripHandler, ValueWordsAndUnits) {
    // The band-2 frequency address, shared by every frequency case below.
    const std::string eq2 = "/ch/01/eq/2/f";
    // Maps a frequency onto 20 Hz..20 kHz with LogToUnit, which matches the earlier case where
    // 20000 gives 1.0. It captures eq2 by reference; eq2 lives for the whole test.
    const auto hz = [&](float f) { return OscFloat(eq2, LogToUnit(f, 20.0f, 20000.0f)); };
    // Builds the fader datagram for a level in dB through DbToFader, which is the same conversion
    // used by the relative-change cases.
    const auto fader = [](float db) { return OscFloat("/ch/01/mix/fader", DbToFader(db)); };
    // "-oo", "-inf" and "off" all give the fader's -90 dB floor, and "unity" gives 0 dB. "1.5 khz"
    // and "2k5" give 1500 and 2500 Hz. "1 second" becomes 1000 ms on the 5..4000 ms log scale, and
    // "0.2 s" becomes 200 ms. "L50" gives 0.25 and "R50" gives 0.75. "dbx" is not taken as a unit,
    // so it is refused as a word after the value.
    const SentAndSaid lines[] = {
        {"set chan 1 fader -10db", {fader(-10)}},
        {"set chan 1 fader -10 db", {fader(-10)}},
        {"set chan 1 fader 0db", {fader(0)}},
        {"set chan 1 fader -oo", {fader(-90)}},
        {"set chan 1 fader -inf", {fader(-90)}},
        {"set chan 1 fader off", {fader(-90)}},
        {"set chan 1 fader unity", {fader(0)}},
        {"set chan 1 sends 3 fade unity", {OscFloat("/ch/01/mix/03/level", DbToFader(0))}},
        {"set chan 1 peq 2 freq 1k", {hz(1000)}},
        {"set chan 1 peq 2 freq 1.5khz", {hz(1500)}},
        {"set chan 1 peq 2 freq 1.5 khz", {hz(1500)}},
        {"set chan 1 peq 2 freq 2k5", {hz(2500)}},
        {"set chan 1 peq 2 freq 1000hz", {hz(1000)}},
        {"set chan 1 peq 2 freq 1000 Hz", {hz(1000)}},
        {"set chan 1 gate attack 10ms", {OscFloat("/ch/01/gate/attack", LinToUnit(10, 0, 120))}},
        {"set chan 1 dyn release 1 second", {OscFloat("/ch/01/dyn/release", LogToUnit(1000, 5, 4000))}},
        {"set chan 1 gate release 0.2 s", {OscFloat("/ch/01/gate/release", LogToUnit(200, 5, 4000))}},
        {"set chan 1 gate hold 2 seconds", {OscFloat("/ch/01/gate/hold", LogToUnit(2000, 0.02f, 2000))}},
        {"set chan 1 dyn mix 50%", {OscFloat("/ch/01/dyn/mix", 0.5f)}},
        {"set chan 1 pan left", {OscFloat("/ch/01/mix/pan", 0.0f)}},
        {"set chan 1 pan center", {OscFloat("/ch/01/mix/pan", 0.5f)}},
        {"set chan 1 pan centre", {OscFloat("/ch/01/mix/pan", 0.5f)}},
        {"set chan 1 pan right", {OscFloat("/ch/01/mix/pan", 1.0f)}},
        {"set chan 1 pan L50", {OscFloat("/ch/01/mix/pan", 0.25f)}},
        {"set chan 1 pan R50", {OscFloat("/ch/01/mix/pan", 0.75f)}},
        {"increase chan 1 fader 3 db", {OscQuery("/ch/01/mix/fader")}, {NoAnswerLine("/ch/01/mix/fader")}},
        // Refused, nothing sent.
        {"set chan 1 peq 2 freq -10db", {}, {"Error: \"-10db\" is in a unit this value does not take: it is in Hz"}},
        {"set chan 1 fader 1khz", {}, {"Error: \"1khz\" is in a unit this value does not take: it is in dB"}},
        {"set chan 1 fader abc", {}, {"Incorrect value"}},
        {"set chan 1 fader", {}, {"Error: The value is missing"}},
        {"set chan 1 pan 30 left", {}, {"Error: \"left\" comes after the value: a parameter takes no more words"}},
        {"set chan 1 peq 1 gain 3 q 2", {}, {"Error: \"q\" comes after the value: a parameter takes no more words"}},
        {"set chan 1 gate thr -40 range 30", {}, {"Error: \"range\" comes after the value: a parameter takes no more words"}},
        {"set chan 1 sends 1 fade -10 pre", {}, {"Error: \"pre\" comes after the value: a parameter takes no more words"}},
        {"set chan 1 fader -10 dbx", {}, {"Error: \"dbx\" comes after the value: a parameter takes no more words"}},
    };
    // Every row expects the exact output. A refused row must therefore print only its error, and
    // no query may come before it.
    ExpectSentAndSaid(lines);
}

// A get or a toggle takes no value: a word after the parameter is refused with its line and
// nothing is asked, not even the read-back a toggle starts with; the forms without one still ask.
TEST(StripHandler, AGetOrAToggleRefusesAWordAfterItsParameter) {
    // Builds the exact extra-word error text, so each row names only the word it rejects.
    const auto extra = [](const char* word) {
        return "Error: \"" + std::string(word) + "\" comes after the value: a parameter takes no more words";
    };
    // The rejected word is the first one after the parameter. "red inverted" reports only "red",
    // and "dca 3 on" on a toggle reports "on". Under set, "on" is the value and the word after it
    // is rejected.
    const SentAndSaid lines[] = {
        {"get chan 1 fader extra", {}, {extra("extra")}},
        {"get chan 1 fader -10", {}, {extra("-10")}},
        {"toggle chan 1 mute now", {}, {extra("now")}},
        {"toggle chan 1 mute on", {}, {extra("on")}},
        {"get chan 1 name Kick", {}, {extra("Kick")}},
        {"get chan 1 color red inverted", {}, {extra("red")}},
        {"toggle chan 1 dca 3 on", {}, {extra("on")}},
        {"set chan 1 dca 3 on now", {}, {extra("now")}},
        {"get chan 1 sends 1 level x", {}, {extra("x")}},
        {"get chan 1 peq 1 gain 3", {}, {extra("3")}},
        {"get bus 3 mute now", {}, {extra("now")}},
        // Without the word, each asks its query (no console answers here).
        {"get chan 1 fader", {OscQuery("/ch/01/mix/fader")}, {NoAnswerLine("/ch/01/mix/fader")}},
        {"toggle chan 1 mute", {OscBareQuery("/ch/01/mix/on")}, {NoAnswerLine("/ch/01/mix/on")}},
        {"get chan 1 name", {OscQuery("/ch/01/config/name")}, {NoAnswerLine("/ch/01/config/name")}},
        {"toggle chan 1 dca 3", {OscQuery("/ch/01/grp/dca")}, {NoAnswerLine("/ch/01/grp/dca")}},
    };
    // The last four rows show that the same sentences without the word do send their query or bare
    // query.
    ExpectSentAndSaid(lines);
}

// A name is the user's text, byte for byte, written with or without quotes; the unit words and
// the filler words inside it are part of it, and so are the verb words raise and lower.
TEST(StripHandler, NamesReachTheConsoleAsTyped) {
    // A typed line and the exact name string that must reach the console.
    struct Line {
        const char* line;
        // Quotes and the surrounding blanks are not part of it.
        const char* name;
    } lines[] = {
        {"set chan 1 name Kick In", "Kick In"},
        {"set chan 1 name dbx", "dbx"},
        {"set chan 1 name Second", "Second"},
        {"set chan 1 name 2 seconds", "2 seconds"},
        {"set chan 1 name to Back to Front", "Back to Front"},
        {"set chan 1 name Flower", "Flower"},
        {"set chan 1 name \"Lead  Vox\"", "Lead  Vox"},
        {"set chan 1 name Over 10 db", "Over 10 db"},
        // The blanks between its words are kept as typed; those around it are no part of it.
        {"set chan 1 name Kick  In", "Kick  In"},
        {"set  chan 1  name \t Kick \t In  ", "Kick   In"},
        {"set chan 1 name  to  Back  to Front", "Back  to Front"},
    };
    // Unit words ("db", "seconds"), filler words ("to"), verb words and numbers inside the name
    // are kept as typed. Only one leading "to" is dropped. The tab row shows each blank between
    // the words kept as one space: " \t " becomes three spaces.
    for (const auto& l : lines) {
        TestRig rig("X32");
        rig.Run(l.line);
        // Exactly one string datagram, the name byte for byte, with the line as the failure label.
        ExpectDatagrams(rig.Sent(), {OscStr("/ch/01/config/name", l.name)}, l.line);
        // A name set prints nothing.
        EXPECT_TRUE(rig.Output().empty()) << l.line;
    }
    // A closed quote ends the name, so a word after it is an extra word.
    TestRig rig("X32");
    rig.Run("set chan 1 name \"Lead Vox\" extra");
    // The refusal comes before anything is built, so nothing is sent.
    EXPECT_TRUE(rig.Sent().empty());
    EXPECT_EQ(rig.Output(), std::vector<std::string>{ExtraWordLine("extra")});
}

// The choice words the console shows: a colour's inverted form.
TEST(StripHandler, InvertedColour) {
    // A colour word may take "inverted" as a second word of the same choice. The earlier "get"
    // case reports "red" as an extra word because a get takes no value.
    TestRig rig("X32");
    rig.Run("set chan 1 color red inverted");
    // "red inverted" is sent as one integer choice on the color address, as the console shows it.
    ExpectDatagrams(rig.Sent(), {OscInt("/ch/01/config/color", 9)}, "red inverted");
}

}  // namespace
}  // namespace qn::test
