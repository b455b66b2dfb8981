// X32 routing, outputs and DP48 against the console's own facts: every datagram the English
// commands build is held against the scene tree (address, OSC type, value within the choices), and
// every routing value against the console's routing lists, by the name the list gives it. Both
// files are read from the test data as the console's firmware 4 has them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "osc/packet.h"
#include "parameters/enum_lookups.h"
#include "state/outcome.h"
#include "support/console_facts.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

// The console's scene tree, loaded from the test data on first use. The object is never deleted,
// so references into it hold for the rest of the run and no destructor runs at exit.
const SceneTree& Tree() {
    static const SceneTree* tree = new SceneTree(SceneTree::Load(TestDataPath("x32-scene-tree.txt")));
    return *tree;
}

// The routing lists, loaded once and kept alive in the same way as the tree.
const RoutingLists& Lists() {
    static const RoutingLists* lists = new RoutingLists(RoutingLists::Load(TestDataPath("x32-routing-lists.txt")));
    return *lists;
}

// The section of the routing lists that holds the choices of an address; empty for an address
// that has no list there.
std::string ListOf(const std::string& address) {
    // rfind starting at position 0 can only match at the very start, so this is a starts-with
    // test.
    auto starts = [&address](const char* prefix) { return address.rfind(prefix, 0) == 0; };
    // The AUX checks come first because "/config/routing/IN/AUX" also starts with
    // "/config/routing/IN/". In the other order, the AUX remap would be checked against the 24
    // block choices. Playback blocks share the input lists.
    if (starts("/config/routing/IN/AUX") || starts("/config/routing/PLAY/AUX")) return "/config/routing/IN/AUX";
    if (starts("/config/routing/IN/") || starts("/config/routing/PLAY/")) return "/config/routing/IN/1-8";
    // AES50 and card blocks take their choices from one shared section.
    if (starts("/config/routing/AES50") || starts("/config/routing/CARD/")) return "/config/routing/AES50A/";
    // XLR outputs 1-4 and 9-12 share one list, and 5-8 and 13-16 the other; the label test checks
    // the same pairing.
    if (starts("/config/routing/OUT/1-4") || starts("/config/routing/OUT/9-12")) return "/config/routing/OUT/1-4";
    if (starts("/config/routing/OUT/5-8") || starts("/config/routing/OUT/13-16")) return "/config/routing/OUT/5-8";
    if (starts("/config/userrout/in/")) return "/config/userrout/in/";
    if (starts("/config/userrout/out/")) return "/config/userrout/out/";
    // Any other address, such as an output's or a DP48 parameter, has no list here. A Named want
    // for it fails in ExpectWanted.
    return {};
}

// One datagram a command must send: a query of the address, or a value given by the name of its
// choice in the routing lists, or by number.
struct Want {
    std::string address;
    // Query wants no argument. Named wants an int found by name in the lists, and Int wants an
    // exact int. Float and String check only the type tag, since their values are not pinned here.
    enum Kind { Query, Named, Int, Float, String } kind;
    // Read only for Named.
    std::string name = {};
    // Read only for Int.
    int32_t value = 0;
};
// Builders that keep the tables at one want per call. Each leaves the fields its kind does not use
// at their defaults.
Want Query(std::string address) { return {std::move(address), Want::Query}; }
Want Named(std::string address, std::string name) { return {std::move(address), Want::Named, std::move(name)}; }
Want IntValue(std::string address, int32_t value) { return {std::move(address), Want::Int, {}, value}; }
Want FloatValue(std::string address) { return {std::move(address), Want::Float}; }
Want StringValue(std::string address) { return {std::move(address), Want::String}; }

// The datagram fits the scene tree: an address the console has, with a value of its type within
// its choices.
void ExpectInTree(const OscMessage& m, const std::string& line) {
    // Every datagram must name an address the tree has, queries included.
    const std::optional<TreeParameter> p = Tree().Find(m.Address);
    ASSERT_TRUE(p.has_value()) << line << ": " << m.Address << " is no address of the console";
    // A query stops here, since it carries no value to check.
    if (m.Arguments.empty()) return;
    ASSERT_EQ(m.Arguments.size(), 1u) << line;
    // The type tags must be a comma followed by the tree's one type letter for the address, such
    // as ",i".
    ASSERT_EQ(m.TypeTags, std::string(",") + p->type) << line << ": " << m.Address << " is " << p->pattern;
    // An int is held to 0 to choices − 1 only where the tree gives a choice count. A count of 0
    // leaves it unchecked.
    if (const auto* i = std::get_if<int32_t>(&m.Arguments[0]); i != nullptr && p->choices > 0) {
        EXPECT_GE(*i, 0) << line << ": " << m.Address;
        EXPECT_LT(*i, p->choices) << line << ": " << m.Address;
    }
    // A float must lie within 0 to 1, as the clamped delay times do.
    if (const auto* f = std::get_if<float>(&m.Arguments[0])) {
        EXPECT_GE(*f, 0.0f) << line;
        EXPECT_LE(*f, 1.0f) << line;
    }
}

// Checks one datagram against one want. The address is compared for every kind; the rest depends
// on the kind.
void ExpectWanted(const OscMessage& m, const Want& want, const std::string& line) {
    EXPECT_EQ(m.Address, want.address) << line;
    switch (want.kind) {
        case Want::Query:
            EXPECT_TRUE(m.Arguments.empty()) << line << ": " << m.Address;
            return;
        case Want::Named: {
            ASSERT_EQ(m.TypeTags, ",i") << line;
            const std::string list = ListOf(m.Address);
            ASSERT_FALSE(list.empty()) << line << ": no list for " << m.Address;
            // The name's index within its list, negative if the list has no such name. Number
            // words count from 1: "input 1 1" lands on AN1-8, and "input 4 24" on position 23, the
            // last of the 24 input choices, UIN25-32.
            const int64_t position = Lists().Position(list, want.name);
            ASSERT_GE(position, 0) << line << ": no " << want.name << " in the list of " << m.Address;
            // The type tags were asserted to be ",i" just before, so the argument is read as an
            // int32.
            EXPECT_EQ(std::get<int32_t>(m.Arguments[0]), position) << line << ": " << want.name;
            return;
        }
        case Want::Int:
            ASSERT_EQ(m.TypeTags, ",i") << line;
            EXPECT_EQ(std::get<int32_t>(m.Arguments[0]), want.value) << line;
            return;
        case Want::Float:
            EXPECT_EQ(m.TypeTags, ",f") << line;
            return;
        case Want::String:
            EXPECT_EQ(m.TypeTags, ",s") << line;
            return;
    }
}

struct Case {
    const char* line;
    std::vector<Want> wants;
    // Ints the rig's console answers with, by address. They are set up before the line runs.
    std::vector<std::pair<std::string, int32_t>> answers = {};
};

// The datagrams the rig's console got, each in the tree and as wanted.
void ExpectSent(TestRig& rig, const std::vector<Want>& wants, const std::string& line) {
    const std::vector<std::string> sent = rig.Sent();
    // Asserted first, so the loop below can index the wants by the position of each sent datagram.
    ASSERT_EQ(sent.size(), wants.size()) << line;
    for (size_t i = 0; i < sent.size(); ++i) {
        // Each sent datagram is decoded back into a message, then checked against the tree and
        // against its want.
        const std::optional<OscMessage> m = Decode(sent[i]);
        ASSERT_TRUE(m.has_value()) << line;
        ExpectInTree(*m, line);
        ExpectWanted(*m, wants[i], line);
    }
}

// A fresh rig for each case, with the answers in place before the line runs.
void RunCase(const Case& c) {
    TestRig rig("X32");
    for (const auto& [address, value] : c.answers) rig.Mixer.AnswerInt(address, value);
    rig.Run(c.line);
    ExpectSent(rig, c.wants, c.line);
    // A case passes only if no refusal was counted. On failure, the first printed line is shown to
    // say why.
    EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 0)
        << c.line << ": " << (rig.Output().empty() ? "" : rig.Output().front());
}

TEST(X32ConsoleLists, SetsLandOnTheChoiceTheyName) {
    // The expected int of each set is looked up by the choice's name in the console's list, not
    // written as a number here. A shift in the command's numbering therefore shows up as a wrong
    // name.
    const Case cases[] = {
        // Input and playback blocks: 24 choices, the user inputs at 20-23.
        {"set routing input 1-8 analog 9-16", {Named("/config/routing/IN/1-8", "AN9-16")}},
        {"set routing record 3 aes50 a33-40", {Named("/config/routing/IN/17-24", "A33-40")}},
        {"set routing input 25-32 card 25-32", {Named("/config/routing/IN/25-32", "CARD25-32")}},
        {"set routing input 1-8 user in 9-16", {Named("/config/routing/IN/1-8", "UIN9-16")}},
        {"set routing play 2 user in 9-16", {Named("/config/routing/PLAY/9-16", "UIN9-16")}},
        {"set routing play 4 userin 25-32", {Named("/config/routing/PLAY/25-32", "UIN25-32")}},
        {"set routing input 4 24", {Named("/config/routing/IN/25-32", "UIN25-32")}},
        {"set routing input 1 1", {Named("/config/routing/IN/1-8", "AN1-8")}},
        // AES50 and card output blocks: 36 choices.
        {"set routing aes50 b3 card 1-8", {Named("/config/routing/AES50B/17-24", "CARD1-8")}},
        {"set routing aes50 a6 out 9-16", {Named("/config/routing/AES50A/41-48", "OUT9-16")}},
        {"set routing aes50 b41-48 p16 1-8", {Named("/config/routing/AES50B/41-48", "P161-8")}},
        {"set routing aes50 a2 user out 33-40", {Named("/config/routing/AES50A/9-16", "UOUT33-40")}},
        {"set routing card 1-8 user in 25-32", {Named("/config/routing/CARD/1-8", "UIN25-32")}},
        {"set routing card out 25-32 aux out", {Named("/config/routing/CARD/25-32", "AUX/CR")}},
        {"set routing card 9-16 aux in", {Named("/config/routing/CARD/9-16", "AUX/TB")}},
        {"set routing card 9-16 36", {Named("/config/routing/CARD/9-16", "UIN25-32")}},
        // XLR outputs: halves of the same 36 blocks, number words as the blocks take them.
        {"set routing xlrout 1-4 aes50 a9-12", {Named("/config/routing/OUT/1-4", "A9-12")}},
        {"set routing xlrout 1-4 5", {Named("/config/routing/OUT/1-4", "A1-4")}},
        {"set routing xlrout 5-8 5", {Named("/config/routing/OUT/5-8", "A5-8")}},
        {"set routing xlrout 9-12 36", {Named("/config/routing/OUT/9-12", "UIN25-28")}},
        {"set routing xlrout 1-4 out1-4", {Named("/config/routing/OUT/1-4", "OUT1-4")}},
        {"set routing xlrout 13 out13-16", {Named("/config/routing/OUT/13-16", "OUT13-16")}},
        {"set routing xlrout 5-8 out 13-16", {Named("/config/routing/OUT/5-8", "OUT13-16")}},
        {"set routing xlrout 5-8 out 5-8", {Named("/config/routing/OUT/5-8", "OUT5-8")}},
        {"set routing xlrout x3 p16 9-12", {Named("/config/routing/OUT/9-12", "P169-12")}},
        {"set routing xlrout x4 p16 13-16", {Named("/config/routing/OUT/13-16", "P1613-16")}},
        {"set routing xlrout x2 aux out", {Named("/config/routing/OUT/5-8", "AUX/CR")}},
        {"set routing xlrout x3 auxin", {Named("/config/routing/OUT/9-12", "AUX/TB")}},
        {"set routing xlrout 9-12 user out 41-44", {Named("/config/routing/OUT/9-12", "UOUT41-44")}},
        {"set routing xlrout x4 user in 29-32", {Named("/config/routing/OUT/13-16", "UIN29-32")}},
        // The AUX IN remap.
        {"set routing auxin card 1-6", {Named("/config/routing/IN/AUX", "CARD1-6")}},
        {"set routing aux in local 1-4", {Named("/config/routing/IN/AUX", "AN1-4")}},
        {"set routing auxin aux", {Named("/config/routing/IN/AUX", "AUX1-4")}},
        {"set routing auxin userin 1-6", {Named("/config/routing/IN/AUX", "UIN1-6")}},
        {"set routing input routswitch play", {IntValue("/config/routing/routswitch", 1)}},
        // User inputs take 169 sources, user outputs 209.
        {"set routing user in 1 local 1", {Named("/config/userrout/in/01", "Local In 1")}},
        {"set routing user in 32 talkback b", {Named("/config/userrout/in/32", "TB External")}},
        {"set routing user in 2 talkback a", {Named("/config/userrout/in/02", "TB Internal")}},
        {"set routing user in 6 card 32", {Named("/config/userrout/in/06", "Card In 32")}},
        {"set routing user in 2 auxin 6", {Named("/config/userrout/in/02", "Aux In 6")}},
        {"set routing user out 3 aes50 a12", {Named("/config/userrout/out/03", "AES50-A 12")}},
        {"set routing user out 7 aes50-b 48", {Named("/config/userrout/out/07", "AES50-B 48")}},
        {"set routing user out 8 out 16", {Named("/config/userrout/out/08", "Outputs 16")}},
        {"set routing user out 9 p16 1", {Named("/config/userrout/out/09", "P16 1")}},
        {"set routing user out 10 aux 6", {Named("/config/userrout/out/10", "AUX 6")}},
        {"set routing user out 48 monitor right", {Named("/config/userrout/out/48", "Monitor R")}},
        // Outputs of every kind, up to their last index.
        {"set routing output 16 src bus 16", {IntValue("/outputs/main/16/src", 19)}},
        {"set routing aux 6 src mtx 6", {IntValue("/outputs/aux/06/src", 25)}},
        {"set routing aes 2 src direct channel 32", {IntValue("/outputs/aes/02/src", 57)}},
        {"set routing usb right src direct aux 8", {IntValue("/outputs/rec/02/src", 65)}},
        {"set routing p16 16 src tb", {IntValue("/outputs/p16/16/src", 76)}},
        {"set routing output 1 src bus 1 tap post",
         {IntValue("/outputs/main/01/src", 4), IntValue("/outputs/main/01/pos", 8)}},
        {"set routing usb left tap pre", {IntValue("/outputs/rec/01/pos", 6)}},
        {"set routing output 16 delay on", {IntValue("/outputs/main/16/delay/on", 1)}},
        {"set routing output 1 delay 3.43 m", {FloatValue("/outputs/main/01/delay/time")}},
        {"set routing aes 1 invert on", {IntValue("/outputs/aes/01/invert", 1)}},
        {"set routing aux 6 invert on", {IntValue("/outputs/aux/06/invert", 1)}},
        {"set routing p16 16 invert on", {IntValue("/outputs/p16/16/invert", 1)}},
        {"set routing p16 1 group b", {IntValue("/outputs/p16/01/iQ/group", 2)}},
        {"set routing p16 1 eq user", {IntValue("/outputs/p16/01/iQ/eq", 4)}},
        {"set routing p16 1 speaker iq18b", {IntValue("/outputs/p16/01/iQ/speaker", 6)}},
        // DP48.
        {"set dp48 assign 48 12", {IntValue("/config/dp48/assign/48", 12)}},
        {"set dp48 assign 1 0", {IntValue("/config/dp48/assign/01", 0)}},
        {"set dp48 name 12 Horns", {StringValue("/config/dp48/grpname/12")}},
        {"set dp48 broadcast a", {IntValue("/config/dp48/aesAB", 0)}},
        {"set dp48 broadcast b", {IntValue("/config/dp48/aesAB", 1)}},
        {"set dp48 scope all", {IntValue("/config/dp48/scope", 15)}},
    };
    for (const Case& c : cases) RunCase(c);
}

TEST(X32ConsoleLists, GetsAndStoresAskForAddressesTheConsoleHas) {
    // Each line may ask only for addresses the tree holds. A store sends just the reads it needs,
    // one query per address, and is answered so the read succeeds.
    const Case cases[] = {
        {"get routing input 9-16", {Query("/config/routing/IN/9-16")}},
        {"get routing play 25-32", {Query("/config/routing/PLAY/25-32")}},
        {"get routing aes50 b6", {Query("/config/routing/AES50B/41-48")}},
        {"get routing xlrout 13-16", {Query("/config/routing/OUT/13-16")}},
        {"get routing auxin", {Query("/config/routing/IN/AUX")}},
        {"get routing user in 32", {Query("/config/userrout/in/32")}},
        {"get routing user out 48", {Query("/config/userrout/out/48")}},
        {"get routing output 16", {Query("/outputs/main/16/src")}},
        {"get routing aux 6 invert", {Query("/outputs/aux/06/invert")}},
        {"get routing output 16 delay ms", {Query("/outputs/main/16/delay/time")}},
        {"get routing p16 16 eq", {Query("/outputs/p16/16/iQ/eq")}},
        {"get dp48 broadcast", {Query("/config/dp48/aesAB")}},
        {"get dp48 assign 48", {Query("/config/dp48/assign/48")}},
        {"get dp48 group 12", {Query("/config/dp48/grpname/12")}},
        {"store routing input 1-8 2", {Query("/config/routing/IN/1-8")}, {{"/config/routing/IN/1-8", 3}}},
        {"store routing user in 32 1", {Query("/config/userrout/in/32")}, {{"/config/userrout/in/32", 7}}},
        {"store routing usb left-right src 3",
         {Query("/outputs/rec/01/src"), Query("/outputs/rec/02/src")},
         {{"/outputs/rec/01/src", 1}, {"/outputs/rec/02/src", 2}}},
        {"store routing output 16 delay 3", {Query("/outputs/main/16/delay/on")}, {{"/outputs/main/16/delay/on", 1}}},
        {"store dp48 assign 48 1", {Query("/config/dp48/assign/48")}, {{"/config/dp48/assign/48", 4}}},
    };
    for (const Case& c : cases) RunCase(c);
}

// Steps read the console's value and wrap within the choices of the parameter, at both ends.
TEST(X32ConsoleLists, StepsWrapAtBothEndsOfTheirChoices) {
    struct Step {
        const char* line;
        const char* address;
        // The value the console answers with before the step.
        int32_t current;
        // The set the step must send from that value.
        Want next;
    } const steps[] = {
        {"increase routing input 1-8", "/config/routing/IN/1-8", 23, Named("/config/routing/IN/1-8", "AN1-8")},
        {"decrease routing play 1-8", "/config/routing/PLAY/1-8", 0, Named("/config/routing/PLAY/1-8", "UIN25-32")},
        {"increase routing aes50 a1", "/config/routing/AES50A/1-8", 35, Named("/config/routing/AES50A/1-8", "AN1-8")},
        {"decrease routing card 1-8", "/config/routing/CARD/1-8", 0, Named("/config/routing/CARD/1-8", "UIN25-32")},
        {"decrease routing xlrout 1-4", "/config/routing/OUT/1-4", 0, Named("/config/routing/OUT/1-4", "UIN25-28")},
        {"increase routing xlrout 5-8", "/config/routing/OUT/5-8", 35, Named("/config/routing/OUT/5-8", "AN5-8")},
        {"decrease routing auxin", "/config/routing/IN/AUX", 0, Named("/config/routing/IN/AUX", "UIN1-6")},
        {"toggle routing input rs", "/config/routing/routswitch", 1, IntValue("/config/routing/routswitch", 0)},
        {"decrease routing user in 1", "/config/userrout/in/01", 0, Named("/config/userrout/in/01", "TB External")},
        {"increase routing user in 32", "/config/userrout/in/32", 168, Named("/config/userrout/in/32", "OFF")},
        {"decrease routing user out 1", "/config/userrout/out/01", 0, Named("/config/userrout/out/01", "Monitor R")},
        {"increase routing user out 48", "/config/userrout/out/48", 208, Named("/config/userrout/out/48", "OFF")},
        {"increase routing output 1 src", "/outputs/main/01/src", 76, IntValue("/outputs/main/01/src", 0)},
        {"decrease routing usb 2 src", "/outputs/rec/02/src", 0, IntValue("/outputs/rec/02/src", 76)},
        {"decrease routing output 1 tap", "/outputs/main/01/pos", 0, IntValue("/outputs/main/01/pos", 8)},
        {"toggle routing p16 1 group", "/outputs/p16/01/iQ/group", 2, IntValue("/outputs/p16/01/iQ/group", 0)},
        {"decrease routing p16 1 speaker", "/outputs/p16/01/iQ/speaker", 0, IntValue("/outputs/p16/01/iQ/speaker", 6)},
        {"increase routing p16 1 eq", "/outputs/p16/01/iQ/eq", 4, IntValue("/outputs/p16/01/iQ/eq", 0)},
        {"toggle routing output 3 delay", "/outputs/main/03/delay/on", 0, IntValue("/outputs/main/03/delay/on", 1)},
        {"toggle routing aes 1 invert", "/outputs/aes/01/invert", 1, IntValue("/outputs/aes/01/invert", 0)},
        {"increase dp48 assign 1", "/config/dp48/assign/01", 12, IntValue("/config/dp48/assign/01", 0)},
        {"decrease dp48 assign 48", "/config/dp48/assign/48", 0, IntValue("/config/dp48/assign/48", 12)},
        {"toggle dp48 broadcast", "/config/dp48/aesAB", 1, IntValue("/config/dp48/aesAB", 0)},
    };
    // Each step must query the address and then send the next value, nothing more. User in 32 at
    // 168, the last of its 169 choices, wraps up to position 0, which the list names OFF. Play 1-8
    // at 0 wraps down to position 23, UIN25-32.
    for (const Step& s : steps) RunCase({s.line, {Query(s.address), s.next}, {{s.address, s.current}}});
}

// What the console does not have is refused on one line that names it; nothing goes out for it,
// and a range with an output the console lacks is refused whole, with that line once.
TEST(X32ConsoleLists, RefusalsNameWhatTheConsoleLacks) {
    struct Refusal {
        const char* line;
        std::vector<Want> wants;
        // The one line the command must print.
        const char* refusal;
    } const refusals[] = {
        // Sources a block's list does not hold, and numbers past it.
        {"set routing input 1-8 out 1-8", {}, "Error: An X32 input block has no OUT1-8 source"},
        {"set routing play 2 user out 1-8", {}, "Error: An X32 playback block has no UOUT1-8 source"},
        {"set routing input 1 aux in", {}, "Error: An X32 input block has no AUX/TB source"},
        {"set routing play 1 p16 1-8", {}, "Error: An X32 playback block has no P161-8 source"},
        {"set routing input 1-8 user in 33-40", {}, "Error: An X32 has user inputs 1 to 32"},
        {"set routing aes50 a1 user in 41-48", {}, "Error: An X32 has user inputs 1 to 32"},
        {"set routing xlrout 1-4 user in 33-36", {}, "Error: An X32 has user inputs 1 to 32"},
        {"set routing input 4 25", {}, "Error: An X32 has input block sources 1 to 24"},
        {"set routing card 1-8 37", {}, "Error: An X32 has card block sources 1 to 36"},
        {"set routing card 1-8 39", {}, "Error: An X32 has card block sources 1 to 36"},
        {"set routing xlrout 1-4 0", {}, "Error: An X32 has XLR output block sources 1 to 36"},
        {"set routing input 1-8 xyz", {}, "Incorrect value"},
        {"set routing input rs an9-16", {}, "Incorrect value"},
        // Blocks the console does not have.
        {"set routing input 5-8 an1-8", {}, "Error: An X32 has no input block 5-8"},
        {"get routing play rs", {}, "Error: An X32 has no playback block rs"},
        {"set routing aes50 c1 an1-8", {}, "Error: An X32 has no AES50 block c1"},
        {"set routing xlr out 1-4 an1-4", {}, "Error: An X32 has no XLR output block out"},
        {"set routing foo 1-8 an1-8", {}, "Error: An X32 has no routing foo"},
        {"store routing foo 1-8 3", {}, "Error: An X32 has no routing foo"},
        // User routing slots and their sources.
        {"set routing user sideways 3 local 1", {}, "Error: An X32 has no user routing sideways"},
        {"set routing user in 33 local 1", {}, "Error: An X32 has user inputs 1 to 32"},
        {"get routing user in 0", {}, "Error: An X32 has user inputs 1 to 32"},
        {"set routing user out 49 local 1", {}, "Error: An X32 has user outputs 1 to 48"},
        {"set routing user in 4 monitor right", {}, "Error: An X32 user input has no Monitor source"},
        {"set routing user in 4 out 1", {}, "Error: An X32 user input has no Outputs source"},
        {"set routing user in 4 p16 1", {}, "Error: An X32 user input has no P16 source"},
        {"set routing user in 4 aux 1", {}, "Error: An X32 user input has no AUX source"},
        {"set routing user in 3 local 33", {}, "Error: An X32 has user routing sources Local In 1 to 32"},
        {"set routing user in 3 local 40", {}, "Error: An X32 has user routing sources Local In 1 to 32"},
        {"set routing user in 3 aes50 a49", {}, "Error: An X32 has user routing sources AES50-A 1 to 48"},
        {"set routing user in 3 talkback 3", {}, "Error: An X32 has user routing sources TB 1 to 2"},
        {"set routing user out 12 aux 7", {}, "Error: An X32 has user routing sources AUX 1 to 6"},
        {"set routing user out 12 mon 3", {}, "Error: An X32 has user routing sources Monitor 1 to 2"},
        // Output sources numbered past their kind would land on another source.
        {"set routing output 2 src bus 17", {}, "Error: An X32 has output sources bus 1 to 16"},
        {"set routing output 2 src bus 0", {}, "Error: An X32 has output sources bus 1 to 16"},
        {"set routing output 2 src mtx 7", {}, "Error: An X32 has output sources matrix 1 to 6"},
        {"set routing output 2 src direct channel 33", {}, "Error: An X32 has output sources direct channel 1 to 32"},
        {"set routing output 2 src direct aux 9", {}, "Error: An X32 has output sources direct aux 1 to 8"},
        {"set routing output 1-4 src bus 2147483647", {}, "Error: An X32 has output sources bus 1 to 16"},
        // Settings a kind of output does not have.
        {"set routing aux 1 delay 5", {}, "Error: An X32 aux output has no delay"},
        {"set routing aes 1-2 delay on", {}, "Error: An X32 AES output has no delay"},
        {"toggle routing p16 1 delay", {}, "Error: An X32 P16 output has no delay"},
        {"set routing usb 1 delay on", {}, "Error: An X32 record output has no delay"},
        {"set routing usb left invert on", {}, "Error: An X32 record output has no phase invert"},
        {"toggle routing usb 1-2 invert", {}, "Error: An X32 record output has no phase invert"},
        {"set routing output 1 group a", {}, "Error: An X32 output has no iQ group"},
        {"get routing aux 1 speaker", {}, "Error: An X32 aux output has no iQ speaker"},
        {"set routing aes 1 eq live", {}, "Error: An X32 AES output has no iQ EQ"},
        {"set routing output 1 model x", {}, "Error: An X32 output has no iQ model"},
        {"get routing output 1 colour", {}, "Error: \"colour\" is no parameter of an output"},
        {"get routing output 1 delay xyz", {}, "Incorrect value"},
        // Output indices within their counts; a range ends at the first the console lacks.
        {"set routing output 17 src mc", {}, "Error: An X32 has outputs 1 to 16"},
        {"set routing output x src mc", {}, "Error: An X32 has outputs 1 to 16"},
        {"set routing aux 7 src mc", {}, "Error: An X32 has aux outputs 1 to 6"},
        {"set routing aes 3 src mc", {}, "Error: An X32 has AES outputs 1 to 2"},
        {"get routing usb 3", {}, "Error: An X32 has record outputs 1 to 2"},
        {"set routing p16 17 group a", {}, "Error: An X32 has P16 outputs 1 to 16"},
        {"set routing output 15-433333 src mc",
         {},
         "Error: An X32 has outputs 1 to 16"},
        {"set routing aux 5-8 invert on",
         {},
         "Error: An X32 has aux outputs 1 to 6"},
        {"set routing output 0-2 src mc", {}, "Error: An X32 has outputs 1 to 16"},
        // DP48.
        {"set dp48 assign 49 1", {}, "Error: An X32 has DP48 channels 1 to 48"},
        {"get dp48 assign 0", {}, "Error: An X32 has DP48 channels 1 to 48"},
        {"set dp48 assign 1 13", {}, "Incorrect value"},
        {"set dp48 assign 1 -1", {}, "Incorrect value"},
        {"set dp48 group 13 Horns", {}, "Error: An X32 has DP48 groups 1 to 12"},
        {"get dp48 name 0", {}, "Error: An X32 has DP48 groups 1 to 12"},
        {"set dp48 broadcast c", {}, "Incorrect value"},
        {"set dp48 broadcast", {}, "Incorrect value"},
    };
    // Each refusal runs on its own rig. Every want list is empty, so a refused line may send no
    // datagram at all, not even a query.
    for (const Refusal& r : refusals) {
        TestRig rig("X32");
        rig.Run(r.line);
        ExpectSent(rig, r.wants, r.line);
        // Exactly one line is printed, even for a range such as outputs 15-433333 with many
        // members past the last output.
        EXPECT_EQ(rig.Output(), std::vector<std::string>{r.refusal}) << r.line;
        // Exactly one refusal is counted for the whole line.
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1) << r.line;
    }
}

// The reply labels are the console's names, position for position, and each list is as long as the
// tree says the parameter's choices are.
TEST(X32ConsoleLists, ReplyLabelsAreTheConsolesLists) {
    // One rig serves all the labels. No line is run on it; its state and message only feed
    // FormatEnumValue.
    TestRig rig("X32");
    // An address whose values are labelled, and the list section that names them. Several
    // addresses share one section.
    struct Labelled {
        const char* address;
        const char* list;
    } const labelled[] = {
        {"/config/routing/IN/1-8", "/config/routing/IN/1-8"},
        {"/config/routing/PLAY/17-24", "/config/routing/IN/1-8"},
        {"/config/routing/IN/AUX", "/config/routing/IN/AUX"},
        {"/config/routing/PLAY/AUX", "/config/routing/IN/AUX"},
        {"/config/routing/AES50A/33-40", "/config/routing/AES50A/"},
        {"/config/routing/CARD/25-32", "/config/routing/AES50A/"},
        {"/config/routing/OUT/9-12", "/config/routing/OUT/1-4"},
        {"/config/routing/OUT/13-16", "/config/routing/OUT/5-8"},
    };
    for (const Labelled& l : labelled) {
        // A reference into the lists, valid because the lists are never freed.
        const std::vector<std::string>& names = Lists().Choices(l.list);
        const std::optional<TreeParameter> p = Tree().Find(l.address);
        ASSERT_TRUE(p.has_value()) << l.address;
        // The list must have exactly as many names as the tree has choices for the address, so no
        // position is missing or extra.
        EXPECT_EQ(static_cast<int64_t>(names.size()), p->choices) << l.address;
        for (size_t i = 0; i < names.size(); ++i) {
            // Position i must format as the list's i-th name.
            EXPECT_EQ(FormatEnumValue(rig.State, rig.Message, static_cast<int32_t>(i), l.address), names[i])
                << l.address << " " << i;
        }
        // One past the last choice must format as an empty string rather than any name.
        EXPECT_EQ(FormatEnumValue(rig.State, rig.Message, static_cast<int32_t>(names.size()), l.address), "")
            << l.address;
    }
    // The user routing lists are as long as the tree's choices.
    EXPECT_EQ(static_cast<int64_t>(Lists().Choices("/config/userrout/in/").size()),
              Tree().Find("/config/userrout/in/01")->choices);
    EXPECT_EQ(static_cast<int64_t>(Lists().Choices("/config/userrout/out/").size()),
              Tree().Find("/config/userrout/out/48")->choices);
}

}  // namespace
}  // namespace qn::test
