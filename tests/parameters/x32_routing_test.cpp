// X32 routing as the console sees it: typed lines through the whole command road, compared datagram
// by datagram, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/errors.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

// One typed line together with what the console should receive for it and what the program should
// print.
struct Case {
    const char* line;
    // The datagrams the line must send, in order. An empty list means the line sends nothing.
    std::vector<std::string> expected;
    // The printed lines the case expects. It defaults to empty, so a case that sends and prints
    // nothing needs no third field.
    std::vector<std::string> output = {};
};

// A source word that names no source sends nothing and says so once.
const std::vector<std::string> kRefused{"Incorrect value"};

// Each case gets a fresh X32 rig, so no answered value, stored buffer or stepped state can leak
// from one case into the next.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        TestRig rig("X32");
        ExpectSentence(rig, {c.line}, c.expected, c.output);
    }
}

// The number word of an input block is the choice plus one: 'input 25-32 24' sends 23, and 'local
// 25-32' on block 9-16 sends 3. 'record 3' and 'bank 2'/'bank2' reach the same IN blocks as
// 'input', and the routswitch takes 'play' as 1 and 'rec' as 0.
TEST(X32Routing, InputAndPlaybackBlocks) {
    RunCases({
        {"set routing input 1-8 analog 9-16", {OscInt("/config/routing/IN/1-8", 1)}},
        {"set routing record 3 aes50 a33-40", {OscInt("/config/routing/IN/17-24", 8)}},
        {"set routing input 25-32 24", {OscInt("/config/routing/IN/25-32", 23)}},
        // An input block has 24 choices: number words 1 to 24.
        {"set routing input 25-32 30", {}, {"Error: An X32 has input block sources 1 to 24"}},
        {"set routing input 4 38", {}, {"Error: An X32 has input block sources 1 to 24"}},
        {"set routing input 4 39", {}, {"Error: An X32 has input block sources 1 to 24"}},
        {"set routing input bank 2 local 25-32", {OscInt("/config/routing/IN/9-16", 3)}},
        {"set routing input bank2 card 9-16", {OscInt("/config/routing/IN/9-16", 17)}},
        // The outputs, P16 and aux blocks are sources of the output blocks only.
        {"set routing input 1 ultranet 9-16", {}, {"Error: An X32 input block has no P169-16 source"}},
        {"set routing input 1 p16 1-8", {}, {"Error: An X32 input block has no P161-8 source"}},
        {"set routing input 1 aux in", {}, {"Error: An X32 input block has no AUX/TB source"}},
        {"set routing input 1 aux out", {}, {"Error: An X32 input block has no AUX/CR source"}},
        {"set routing input 1 out 9-16", {}, {"Error: An X32 input block has no OUT9-16 source"}},
        {"set routing input routswitch play", {OscInt("/config/routing/routswitch", 1)}},
        {"set routing input rs rec", {OscInt("/config/routing/routswitch", 0)}},
        // The user inputs are choices 20 to 23 of an input or playback block.
        {"set routing play 2 user in 9-16", {OscInt("/config/routing/PLAY/9-16", 21)}},
        {"set routing play 3 user out 17-24", {}, {"Error: An X32 playback block has no UOUT17-24 source"}},
        {"set routing play 4 userin 41-48", {}, {"Error: An X32 has user inputs 1 to 32"}},
        {"set routing play 1 user input 1-8", {OscInt("/config/routing/PLAY/1-8", 20)}},
        {"set routing input 1-8 xyz", {}, kRefused},
        {"get routing input 9-16", {OscQuery("/config/routing/IN/9-16")}},
    });
}

// 'b3' and 'a2' name the third and second blocks of eight, as the addresses AES50B/17-24 and
// AES50A/9-16 show. The word 'out' after 'card' is optional: both forms reach CARD/1-8.
TEST(X32Routing, Aes50AndCardBlocks) {
    RunCases({
        {"set routing aes50 b3 card 1-8", {OscInt("/config/routing/AES50B/17-24", 16)}},
        {"set routing aes50 a1-8 aes50 b41-48", {OscInt("/config/routing/AES50A/1-8", 15)}},
        {"set routing aes50 a2 user out 33-40", {OscInt("/config/routing/AES50A/9-16", 30)}},
        {"set routing card out 1-8 local 1-8", {OscInt("/config/routing/CARD/1-8", 0)}},
        {"set routing card 1-8 local 1-8", {OscInt("/config/routing/CARD/1-8", 0)}},
        {"set routing card out 25-32 aes50 a17-24", {OscInt("/config/routing/CARD/25-32", 6)}},
        {"get routing card 1-8", {OscQuery("/config/routing/CARD/1-8")}},
    });
}

// 'x2' and '13' each pick the block of four that holds them (OUT/5-8 and OUT/13-16). 'aes50 a9-12'
// on OUT/1-4 and 'a13-16' on OUT/5-8 both send 5, so the value names the block of eight and the
// output block picks its half.
TEST(X32Routing, XlrOutputs) {
    RunCases({
        {"set routing xlrout 1-4 aes50 a9-12", {OscInt("/config/routing/OUT/1-4", 5)}},
        {"set routing xlrout x2 aes50 a13-16", {OscInt("/config/routing/OUT/5-8", 5)}},
        {"set routing xlrout 13 out13-16", {OscInt("/config/routing/OUT/13-16", 21)}},
        {"set routing xlrout 1-4 out1-4", {OscInt("/config/routing/OUT/1-4", 20)}},
        {"set routing xlr 9-12 out 9-12", {OscInt("/config/routing/OUT/9-12", 21)}},
        {"set routing xlrout 5-8 aux out", {OscInt("/config/routing/OUT/5-8", 24)}},
        {"set routing xlrout x3 auxin", {OscInt("/config/routing/OUT/9-12", 25)}},
        {"set routing xlrout x4 user in 29-32", {OscInt("/config/routing/OUT/13-16", 35)}},
        {"set routing xlrout x4 user in 45-48", {}, {"Error: An X32 has user inputs 1 to 32"}},
        // Outputs 1-4 take the first half of a block: 'card 5-8' names none of theirs.
        {"set routing xlrout 1-4 card 5-8", {}, kRefused},
        {"set routing xlrout 5-8 card 5-8", {OscInt("/config/routing/OUT/5-8", 16)}},
        // The block word must be one word.
        {"set routing xlr out 1-4 an1-4", {}, {"Error: An X32 has no XLR output block out"}},
    });
}

// Short forms such as 'l1-4' and 'auxin' send the same values as the spelled-out words. 'local
// 1-8' is refused because it is no source of the aux-in remap.
TEST(X32Routing, AuxInRemap) {
    RunCases({
        {"set routing aux in local 1-4", {OscInt("/config/routing/IN/AUX", 2)}},
        {"set routing auxin l1-4", {OscInt("/config/routing/IN/AUX", 2)}},
        {"set routing auxin card 1-6", {OscInt("/config/routing/IN/AUX", 12)}},
        {"set routing auxin remap aes50 b1-2", {OscInt("/config/routing/IN/AUX", 7)}},
        {"set routing auxin userin 1-6", {OscInt("/config/routing/IN/AUX", 15)}},
        {"set routing auxin aux", {OscInt("/config/routing/IN/AUX", 0)}},
        {"set routing auxin xyz", {}, kRefused},
        {"set routing auxin local 1-8", {}, kRefused},
        {"get routing auxin", {OscQuery("/config/routing/IN/AUX")}},
    });
}

// The number of a user routing source is the user's: one outside its kind's sources is refused
// (it would name another kind's source), and the largest number does not overflow. A word that
// names no source is refused as an incorrect value.
TEST(X32Routing, UserSourceWithinTheSources) {
    // Each case pairs a line with the one refusal it must print. Every line here is refused, so no
    // expected datagrams are listed.
    const struct {
        const char* line;
        const char* refusal;
    } cases[] = {
        {"set routing user out 12 aux 9", "Error: An X32 has user routing sources AUX 1 to 6"},
        {"set routing user in 3 card 2147483647", "Error: An X32 has user routing sources Card In 1 to 32"},
        {"set routing user in 3 local -1", "Error: An X32 has user routing sources Local In 1 to 32"},
        {"set routing user in 5 local x", "Incorrect value"},
        {"set routing user in 5 off 3", "Error: \"3\" comes after the value: a parameter takes no more words"},
        {"set routing user in 5 local 0", "Error: An X32 has user routing sources Local In 1 to 32"},
        {"set routing user in 3 local 33", "Error: An X32 has user routing sources Local In 1 to 32"},
        {"set routing user out 12 aux 7", "Error: An X32 has user routing sources AUX 1 to 6"},
        {"set routing user out 4 mon 3", "Error: An X32 has user routing sources Monitor 1 to 2"},
        {"set routing user in 4 mon 3", "Error: An X32 user input has no Monitor source"},
    };
    // The check is done by hand rather than through ExpectSentence, so that each line both sends
    // nothing and prints exactly its single refusal. The refusal catches 0, -1, 33 and 2147483647
    // before any address is built.
    for (const auto& c : cases) {
        TestRig rig("X32");
        rig.Run(c.line);
        EXPECT_TRUE(rig.Sent().empty()) << c.line;
        EXPECT_EQ(rig.Output(), std::vector<std::string>{c.refusal}) << c.line;
    }
}

// The user lists are flat numbers across kinds. Local 32 is 32 and card 32 is 160, while aux 1 to
// 6 are 201 to 206 and monitor left and right are 207 and 208. A number past its kind's end would
// therefore fall into the next kind, which is why the previous test refuses it.
TEST(X32Routing, UserRouting) {
    RunCases({
        {"set routing user out 3 aes50 a12", {OscInt("/config/userrout/out/03", 44)}},
        {"set routing user out 4 monitor right", {OscInt("/config/userrout/out/04", 208)}},
        {"set routing user out 4 mon l", {OscInt("/config/userrout/out/04", 207)}},
        // Outputs, P16, aux outs and monitor feed the user outputs only.
        {"set routing user in 4 monitor right", {}, {"Error: An X32 user input has no Monitor source"}},
        {"set routing user in 1 talkback b", {OscInt("/config/userrout/in/01", 168)}},
        {"set routing user in 2 auxin 3", {OscInt("/config/userrout/in/02", 163)}},
        // Off is the first source of both lists, a word alone.
        {"set routing user in 1 off", {OscInt("/config/userrout/in/01", 0)}},
        {"set routing user out 48 off", {OscInt("/config/userrout/out/48", 0)}},
        {"set routing user in 5 local 32", {OscInt("/config/userrout/in/05", 32)}},
        {"set routing user input 6 card 32", {OscInt("/config/userrout/in/06", 160)}},
        {"set routing user out 7 aes50-b 48", {OscInt("/config/userrout/out/07", 128)}},
        {"set routing user out 8 out 16", {OscInt("/config/userrout/out/08", 184)}},
        {"set routing user out 9 p16 1", {OscInt("/config/userrout/out/09", 185)}},
        {"set routing user out 10 aux 6", {OscInt("/config/userrout/out/10", 206)}},
        {"set routing user out 11 xyz 6", {}, kRefused},
        {"set routing user out 12 aux 1", {OscInt("/config/userrout/out/12", 201)}},
        {"set routing user sideways 3 local 1", {}, {"Error: An X32 has no user routing sideways"}},
        {"get routing user out 12", {OscQuery("/config/userrout/out/12")}},
    });
}

// A slot word that is not a number throws ConversionError out of Run instead of printing a
// refusal. The empty Sent list shows that the throw comes before any datagram.
TEST(X32Routing, UserRoutingSlotMustBeAnInteger) {
    TestRig rig("X32");
    EXPECT_THROW(rig.Run("set routing user in x local 5"), ConversionError);
    EXPECT_TRUE(rig.Sent().empty());
}

// A block the console does not have is named in the refusal; nothing is sent or stored.
TEST(X32Routing, UnknownWordsBuildNoAddress) {
    // Each refusal quotes the word that failed, such as '5-8', 'foo', 'c1' or 'rs', or reports
    // that a word is missing after a bare 'routing'.
    RunCases({
        {"set routing input 5-8 an1-8", {}, {"Error: An X32 has no input block 5-8"}},
        {"set routing foo 1-8 an1-8", {}, {"Error: An X32 has no routing foo"}},
        {"set routing aes50 c1 an1-8", {}, {"Error: An X32 has no AES50 block c1"}},
        {"set routing play rs play", {}, {"Error: An X32 has no playback block rs"}},
        {"store routing foo 1-8 3", {}, {"Error: An X32 has no routing foo"}},
        {"get routing", {}, {"Error: A word is missing after \"routing\""}},
    });
}

// A step runs within the choices of the parameter, whatever range an earlier command left.
TEST(X32Routing, StepsWrapWithinTheChoices) {
    // The rig answers each query with a value at an edge, so every step must wrap. Toggling
    // routswitch 1 gives 0. Increasing input 1-8 from 23, the last of its 24 choices, gives 0.
    // Decreasing aux-in from 0 gives 15, its last choice.
    TestRig rig("X32");
    rig.Mixer.AnswerInt("/config/routing/routswitch", 1);
    rig.Mixer.AnswerInt("/config/routing/IN/1-8", 23);
    rig.Mixer.AnswerInt("/config/routing/IN/AUX", 0);
    rig.Run("toggle routing input rs");
    rig.Run("increase routing input 1-8");
    rig.Run("decrease routing auxin");
    // Each command first sends a bare query for the current value and then the stepped value,
    // which makes six datagrams for three commands.
    EXPECT_EQ(rig.SentText(6),
              (std::vector<std::string>{"/config/routing/routswitch", "/config/routing/routswitch ,i 0",
                                        "/config/routing/IN/1-8", "/config/routing/IN/1-8 ,i 0",
                                        "/config/routing/IN/AUX", "/config/routing/IN/AUX ,i 15"}));
}

// Store sends only queries, with an empty type tag. The answered values are then kept in capture
// buffer 2, the last word of each line, in the order the commands ran. The user-routing slot word
// 3 becomes the two-digit address part 03.
TEST(X32Routing, StoreCapturesTheBlockAddress) {
    TestRig rig("X32");
    rig.Mixer.AnswerInt("/config/routing/IN/9-16", 1);
    rig.Mixer.AnswerInt("/config/userrout/out/03", 7);
    rig.Run("store routing input 9-16 2");
    rig.Run("store routing user out 3 2");
    EXPECT_EQ(rig.SentText(2), (std::vector<std::string>{"/config/routing/IN/9-16 ,", "/config/userrout/out/03 ,"}));
    EXPECT_EQ(rig.State.CaptureBuffers[2],
              (std::vector<std::string>{"/config/routing/IN/9-16 ,i 1", "/config/userrout/out/03 ,i 7"}));
}

// Output settings: the sentence handed on after the rewrites of its block.
TEST(X32Routing, OutputSettingsOfEachBlock) {
    // A range such as '1-2' or 'l-r' sends one datagram per output, in order. Side words map to
    // numbers: 'left' is 01, 'r' is 02. 'ultranet' and 'iq' reach the same p16 addresses as 'p16',
    // and 'aux out' and 'auxout' both reach the aux outputs.
    RunCases({
        {"set routing output 1-2 src mc", {OscInt("/outputs/main/01/src", 3), OscInt("/outputs/main/02/src", 3)}},
        {"set routing aux out 2 invert on", {OscInt("/outputs/aux/02/invert", 1)}},
        {"set routing auxout 3 src tb", {OscInt("/outputs/aux/03/src", 76)}},
        {"set routing aes left src mc", {OscInt("/outputs/aes/01/src", 3)}},
        {"set routing aes/ebu r src mc", {OscInt("/outputs/aes/02/src", 3)}},
        {"set routing aes l-r invert on", {OscInt("/outputs/aes/01/invert", 1), OscInt("/outputs/aes/02/invert", 1)}},
        {"set routing usb left-right src bus 1", {OscInt("/outputs/rec/01/src", 4), OscInt("/outputs/rec/02/src", 4)}},
        // Only the side word is rewritten: the source 'main right' keeps its words.
        {"set routing usb right src main right", {OscInt("/outputs/rec/02/src", 2)}},
        {"set routing aes 1 src monitor left", {OscInt("/outputs/aes/01/src", 74)}},
        {"set routing p16 1-2 group b", {OscInt("/outputs/p16/01/iQ/group", 2), OscInt("/outputs/p16/02/iQ/group", 2)}},
        {"set routing ultranet 3 invert on", {OscInt("/outputs/p16/03/invert", 1)}},
        {"set routing iq 4 group a", {OscInt("/outputs/p16/04/iQ/group", 1)}},
    });
}

}  // namespace
}  // namespace qn::test
