// X-Air routing as the console sees it: typed lines through the whole command road, compared datagram
// by datagram, byte for byte, with the lines the command prints and the capture buffers it fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/outcome.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

struct Case {
    const char* line;
    std::vector<std::string> expected;
    std::vector<std::string> output = {};
};

void RunCases(const std::vector<Case>& cases, const char* family = "X-Air") {
    for (const Case& c : cases) {
        TestRig rig(family);
        ExpectSentence(rig, {c.line}, c.expected, c.output);
    }
}

// Each line on an XR18, refused once (whatever part of a range went out before).
void RunRefusedOnXR18(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        TestRig rig("X-Air");
        rig.State.MixerModel = "XR18";
        ExpectSentence(rig, {c.line}, c.expected, c.output);
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1) << c.line;
    }
}

TEST(XAirRouting, OutputSourcesAndTaps) {
    RunCases({
        {"set routing p16 1-2 ch05", {OscInt("/routing/p16/01/src", 4), OscInt("/routing/p16/02/src", 4)}},
        {"set routing p16 3 aux left", {OscInt("/routing/p16/03/src", 16)}},
        {"set routing p16 3 usb 05", {OscInt("/routing/p16/03/src", 42)}},
        {"set routing p16 3 r", {OscInt("/routing/p16/03/src", 37)}},
        {"set routing p16 3 right", {OscInt("/routing/p16/03/src", 37)}},
        {"set routing p16 3 ch 16", {OscInt("/routing/p16/03/src", 15)}},
        {"set routing p16 3 channel 02", {OscInt("/routing/p16/03/src", 1)}},
        {"set routing p16 3 bus 6", {OscInt("/routing/p16/03/src", 31)}},
        {"set routing p16 3 FX2R", {OscInt("/routing/p16/03/src", 21)}},
        {"set routing p16 3 u18", {OscInt("/routing/p16/03/src", 55)}},
        {"set routing ultranet 4 tap postEQ", {OscInt("/routing/p16/04/pos", 6)}},
        {"set routing p16 4 position in+m", {OscInt("/routing/p16/04/pos", 3)}},
        {"set routing p16 4 ch01 tap pre", {OscInt("/routing/p16/04/src", 0), OscInt("/routing/p16/04/pos", 8)}},
        {"set routing p16 4 l pos ain", {OscInt("/routing/p16/04/src", 36), OscInt("/routing/p16/04/pos", 0)}},
        {"set routing p16 16 ch01", {OscInt("/routing/p16/16/src", 0)}},
        {"set routing usb 18 ch01", {OscInt("/routing/usb/18/src", 0)}},
        {"set routing aux 6 ch01", {OscInt("/routing/aux/06/src", 0)}},
        {"set routing p16 3-1 ch01", {}},
    });
}

// The block words 'usb' and 'aux' keep their index: the source words are joined only after it.
TEST(XAirRouting, UsbAndAuxOutputs) {
    RunCases({
        {"set routing usb 1-2 ch05", {OscInt("/routing/usb/01/src", 4), OscInt("/routing/usb/02/src", 4)}},
        {"set routing usbsend 2 tap post", {OscInt("/routing/usb/02/pos", 10)}},
        {"set routing usb send 2 tap post", {OscInt("/routing/usb/02/pos", 10)}},
        // A USB send takes no USB return as its source.
        {"set routing usb sends 1 usb 03", {}, {"Incorrect value"}},
        {"set routing aux 2 usb 03", {OscInt("/routing/aux/02/src", 40)}},
        {"set routing aux 1 aux right", {OscInt("/routing/aux/01/src", 17)}},
        {"set routing aux out 3 bus 2", {OscInt("/routing/aux/03/src", 27)}},
        {"set routing auxiliary 5-6 L tap preEQ+M",
         {OscInt("/routing/aux/05/src", 36), OscInt("/routing/aux/05/pos", 5), OscInt("/routing/aux/06/src", 36),
          OscInt("/routing/aux/06/pos", 5)}},
    });
}

// What the console has: 18 USB sends, 16 P16 outputs, 6 aux outputs, channels 1 to 16 and FX
// returns 1 to 4. A range sends what the console has up to the first index it lacks, and stops there
// with one line; every verb is held to the same counts.
TEST(XAirRouting, IndexesTheConsoleLacksAreRefused) {
    const std::string usbSends = "Error: An XR18 has USB sends 1 to 18";
    const std::string p16 = "Error: An XR18 has P16 outputs 1 to 16";
    const std::string auxOuts = "Error: An XR18 has aux outputs 1 to 6";
    const std::string channels = "Error: An XR18 has channels 1 to 16";
    const std::string fxReturns = "Error: An XR18 has FX returns 1 to 4";
    const std::vector<Case> cases = {
        {"set routing usbsend 19 ch01", {}, {usbSends}},
        {"set routing usb 17-20 tap post",
         {OscInt("/routing/usb/17/pos", 10), OscInt("/routing/usb/18/pos", 10)},
         {usbSends}},
        {"set routing p16 17 ch01", {}, {p16}},
        {"set routing p16 0 ch01", {}, {p16}},
        // A range word that is not a number reads as the single index 0.
        {"set routing p16 x ch01", {}, {p16}},
        {"set routing p16 15-433333 l", {OscInt("/routing/p16/15/src", 36), OscInt("/routing/p16/16/src", 36)}, {p16}},
        {"set routing auxiliary 7 ch01", {}, {auxOuts}},
        {"set routing aux out 6-7 bus 1 tap post",
         {OscInt("/routing/aux/06/src", 26), OscInt("/routing/aux/06/pos", 10)},
         {auxOuts}},
        {"set routing channel 17 input 5", {}, {channels}},
        {"set routing channel 0 usb 5", {}, {channels}},
        {"set routing channel 16-17 input 5", {OscInt("/ch/16/config/insrc", 4)}, {channels}},
        {"set routing fxreturn 5 3", {}, {fxReturns}},
        {"set routing fx 4-5 3", {OscInt("/rtn/4/config/rtnsrc", 1)}, {fxReturns}},
        {"get routing p16 16-17", {OscQuery("/routing/p16/16/src")}, {p16}},
        {"get routing channel 17 usb", {}, {channels}},
        {"toggle routing usb 19 tap", {}, {usbSends}},
        {"increase routing aux 7", {}, {auxOuts}},
        {"decrease routing fxreturn 0", {}, {fxReturns}},
        {"store routing p16 17 3", {}, {p16}},
    };
    RunRefusedOnXR18(cases);
}

// Without a model word the line names the family.
TEST(XAirRouting, RefusalNamesTheFamilyWithoutAModel) {
    RunCases({{"set routing p16 17 ch01", {}, {"Error: An X-Air has P16 outputs 1 to 16"}}});
}

// While the console's family is not known (a port of neither family, no mixer setting) the X-Air
// form goes out and no index is held to a count.
// While the family is unknown, the output blocks (X-Air addresses) keep the X-Air's counts and the
// strips the larger family's; a range cannot run on past them.
TEST(XAirRouting, WhileTheFamilyIsUnknownTheCountsStillHold) {
    RunCases(
        {
            {"get routing p16 16", {OscQuery("/routing/p16/16/src")}},
            {"get routing p16 17", {}, {"Error: A console has P16 outputs 1 to 16"}},
            {"set routing usb -27827840 1", {}, {"Error: A console has USB sends 1 to 18"}},
            {"set routing channel 17 input 5", {OscInt("/ch/17/config/insrc", 4)}},
            {"set routing channel 33 input 5", {}, {"Error: A console has channels 1 to 32"}},
            {"set routing fxreturn 5 3", {OscInt("/rtn/5/config/rtnsrc", 1)}},
        },
        "");
}

TEST(XAirRouting, UnknownSourceOrTapWords) {
    RunCases({
        // The table holds "CH01", not "CH1".
        {"set routing p16 4 ch1", {}, {"Incorrect value"}},
        {"set routing p16 1-2 xyz", {}, {"Incorrect value"}},
        {"set routing p16 4 tap middle", {}, {"Incorrect value"}},
        // A pair is sent whole or not at all.
        {"set routing p16 4 ch1 tap pre", {}, {"Incorrect value"}},
        {"set routing p16 4 ch01 tap nowhere", {}, {"Incorrect value"}},
        {"set routing p16 1-2 ch01 tap nowhere", {}, {"Incorrect value"}},
    });
}

TEST(XAirRouting, MainAndPhonesSources) {
    RunCases({
        {"set routing main usb 3/4", {OscInt("/routing/main/01/src", 3)}},
        {"set routing main usb 1", {OscInt("/routing/main/01/src", 2)}},
        {"set routing main usb 10", {OscInt("/routing/main/01/src", 6)}},
        {"set routing main usb 17/18", {OscInt("/routing/main/01/src", 10)}},
        {"set routing main usb 3-4", {}, {"Incorrect value"}},
        {"set routing phones mon", {OscInt("/routing/main/02/src", 1)}},
        {"set routing main out lr", {OscInt("/routing/main/01/src", 0)}},
        {"set routing main monitor", {OscInt("/routing/main/01/src", 1)}},
        {"set routing main xyz", {}, {"Incorrect value"}},
        // The console's own names of the sources.
        {"set routing main u0304", {OscInt("/routing/main/01/src", 3)}},
        {"set routing phones U1718", {OscInt("/routing/main/02/src", 10)}},
        {"get routing phones", {OscQuery("/routing/main/02/src")}},
    });
}

TEST(XAirRouting, ChannelSources) {
    RunCases({
        {"set routing channel 1-2 input ch05", {OscInt("/ch/01/config/insrc", 4), OscInt("/ch/02/config/insrc", 4)}},
        // A channel's USB return is one of U01..U18: it has no off.
        {"set routing channel 3 usb off", {}, {"Incorrect value"}},
        {"set routing channel 3 usb 18", {OscInt("/ch/03/config/rtnsrc", 17)}},
        {"set routing channel 3 input 18", {OscInt("/ch/03/config/insrc", 17)}},
        {"set routing channel 3 input off", {OscInt("/ch/03/config/insrc", 18)}},
        {"set routing channel 3 analog 1", {OscInt("/ch/03/config/insrc", 0)}},
        {"set routing channel 3 usb CH12", {OscInt("/ch/03/config/rtnsrc", 11)}},
        {"set routing channel 3 input line", {}, {"Incorrect value"}},
        {"get routing chan 7 usb", {OscQuery("/ch/07/config/rtnsrc")}},
        // 'usbx' is no kind: nothing is built.
        {"set routing channel 3 usbx 5", {}},
        {"set routing channel 3 source 5", {}},
    });
}

TEST(XAirRouting, ReturnSources) {
    RunCases({
        {"set routing fxreturn 2 3", {OscInt("/rtn/2/config/rtnsrc", 1)}},
        {"set routing fxrtn 3 5", {OscInt("/rtn/3/config/rtnsrc", 2)}},
        {"set routing fx 1-2 17", {OscInt("/rtn/1/config/rtnsrc", 8), OscInt("/rtn/2/config/rtnsrc", 8)}},
        // A pair is named by either of its numbers.
        {"set routing fxreturn 1 4", {OscInt("/rtn/1/config/rtnsrc", 1)}},
        {"set routing fxreturn 1 2", {OscInt("/rtn/1/config/rtnsrc", 0)}},
        {"set routing fxreturn 1 18", {OscInt("/rtn/1/config/rtnsrc", 8)}},
        {"set routing aux usb 1", {OscInt("/rtn/aux/config/rtnsrc", 0)}},
        {"set routing fxreturn 1 x", {}, {"Incorrect value"}},
        {"set routing aux usb 17", {OscInt("/rtn/aux/config/rtnsrc", 8)}},
        {"set routing aux usb 5", {OscInt("/rtn/aux/config/rtnsrc", 2)}},
        {"get routing aux usb", {OscQuery("/rtn/aux/config/rtnsrc")}},
    });
}

// A typed number outside a source list names none of its choices: one line with the numbers the
// list takes, nothing sent for any index of the range, and the command counts as refused.
TEST(XAirRouting, NumbersOffTheSourceListAreRefused) {
    const std::string inputs = "Error: An XR18 has channel input sources 1 to 18";
    const std::string usb = "Error: An XR18 has USB return sources 1 to 18";
    const std::vector<Case> cases = {
        {"set routing chan 3 input 40", {}, {inputs}},
        {"set routing chan 3 input 19", {}, {inputs}},
        {"set routing chan 3 input 0", {}, {inputs}},
        {"set routing chan 3 input -1", {}, {inputs}},
        {"set routing chan 3 input ch19", {}, {inputs}},
        {"set routing chan 1-4 input 2147483647", {}, {inputs}},
        {"set routing chan 3 usb 19", {}, {usb}},
        {"set routing chan 3 usb 0", {}, {usb}},
        {"set routing fxreturn 1 40", {}, {usb}},
        {"set routing fx 1-4 0", {}, {usb}},
        {"set routing aux usb 19", {}, {usb}},
        {"set routing aux usb -3", {}, {usb}},
    };
    RunRefusedOnXR18(cases);
}

TEST(XAirRouting, QueriesAndUnknownBlocks) {
    RunCases({
        {"get routing p16 1-3",
         {OscQuery("/routing/p16/01/src"), OscQuery("/routing/p16/02/src"), OscQuery("/routing/p16/03/src")}},
        {"get routing usb 2 tap", {OscQuery("/routing/usb/02/pos")}},
        {"set routing foo 1 ch01", {}, {"Error: An X-Air has no routing foo"}},
        {"store routing foo 1 ch01", {}, {"Error: An X-Air has no routing foo"}},
    });
}

// A step runs within the range of the parameter's own choices, whatever range the command before
// it left behind.
TEST(XAirRouting, StepsWrapWithinTheChoices) {
    TestRig rig("X-Air");
    rig.Mixer.AnswerInt("/routing/p16/01/src", 55);
    rig.Mixer.AnswerInt("/routing/p16/02/pos", 4);
    rig.Mixer.AnswerInt("/ch/01/config/insrc", 0);
    rig.Run("increase routing p16 1");
    rig.Run("toggle routing p16 2 tap");
    rig.Run("decrease routing channel 1 input");
    EXPECT_EQ(rig.SentText(6), (std::vector<std::string>{"/routing/p16/01/src", "/routing/p16/01/src ,i 0",
                                                         "/routing/p16/02/pos", "/routing/p16/02/pos ,i 5",
                                                         "/ch/01/config/insrc", "/ch/01/config/insrc ,i 18"}));
}

// A table without entries gives a step nothing to step through: refused, where a wrap range of
// 0..-1 would write 0.
TEST(XAirRouting, StepWithAnEmptyTableIsRefused) {
    TestRig rig("X-Air");
    rig.State.Names.XAirRoutingTapNames.clear();
    rig.Run("toggle routing p16 2 tap");
    EXPECT_TRUE(rig.Sent().empty());
    EXPECT_EQ(rig.Output(), std::vector<std::string>{"Incorrect value"});
}

TEST(XAirRouting, StoreHandsEachAddressToTheBuffer) {
    TestRig rig("X-Air");
    rig.Mixer.AnswerInt("/routing/main/01/src", 2);
    rig.Mixer.AnswerInt("/routing/p16/01/src", 5);
    rig.Mixer.AnswerInt("/routing/p16/02/src", 6);
    rig.Run("store routing main 5");
    rig.Run("store routing p16 1-2 4");
    EXPECT_EQ(rig.SentText(3),
              (std::vector<std::string>{"/routing/main/01/src ,", "/routing/p16/01/src ,", "/routing/p16/02/src ,"}));
    EXPECT_EQ(rig.State.CaptureBuffers[5], std::vector<std::string>{"/routing/main/01/src ,i 2"});
    EXPECT_EQ(rig.State.CaptureBuffers[4],
              (std::vector<std::string>{"/routing/p16/01/src ,i 5", "/routing/p16/02/src ,i 6"}));
}

}  // namespace
}  // namespace qn::test
