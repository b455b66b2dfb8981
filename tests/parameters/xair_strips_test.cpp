// Each X-Air strip kind's parameters held against the X-Air's parameter list
// (tests/data/xair-parameters.txt): every parameter phrase of the strip commands, on every strip kind,
// reaches its address when the list gives that kind the parameter, and otherwise sends nothing and
// says so on one line. One departure from the list is known from clients tried on real consoles:
// the insert's FX slot answers at <strip>/insert/sel, not at the list's insert/fxslot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/words.h"
#include "parameters/enum_lookups.h"
#include "support/console_facts.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

const XAirFacts& Facts() { return XAirFacts::OfTestData(); }

struct StripObject {
    const char* words;  // the object words of a sentence
    const char* base;   // its address
};
constexpr StripObject kStrips[] = {
    {"chan 1", "/ch/01"}, {"aux", "/rtn/aux"}, {"fxrtn 2", "/rtn/2"},
    {"bus 3", "/bus/3"},  {"fxsend 4", "/fxsend/4"}, {"lr", "/lr"},
};

// A parameter phrase and the address it reaches under the strip's.
struct Phrase {
    const char* words;
    const char* suffix;
};
constexpr Phrase kPhrases[] = {
    {"fader 0", "/mix/fader"},
    {"mute on", "/mix/on"},
    {"pan 0", "/mix/pan"},
    {"main on", "/mix/lr"},
    {"name Vox", "/config/name"},
    {"color red", "/config/color"},
    {"icon 3", "/config/icon"},
    {"sends 1 fade 0", "/mix/01/level"},
    {"sends 10 fade 0", "/mix/10/level"},
    {"sends 10 on on", "/mix/10/grpon"},
    {"sends 7 tap postfader", "/mix/07/tap"},
    {"sends 1 pan 0", "/mix/01/pan"},
    {"sends 5 pan 0", "/mix/05/pan"},
    {"mono on on", "/mix/mono"},
    {"eq on", "/eq/on"},
    {"eq mode geq", "/eq/mode"},
    {"peq 1 gain 0", "/eq/1/g"},
    {"peq 4 type peq", "/eq/4/type"},
    {"peq 6 freq 1000", "/eq/6/f"},
    {"eq lowcut on", "/preamp/hpon"},
    {"eq lowcut freq 100", "/preamp/hpf"},
    {"invert on", "/preamp/invert"},
    {"trim 0", "/preamp/trim"},
    {"return trim 0", "/preamp/rtntrim"},
    {"return switch on", "/preamp/rtnsw"},
    {"get retsource", "/config/rtnsrc"},
    {"insource inp02", "/config/insrc"},
    {"gate on", "/gate/on"},
    {"gate mode duck", "/gate/mode"},
    {"gate thr -40", "/gate/thr"},
    {"get gate key", "/gate/keysrc"},
    {"dyn on", "/dyn/on"},
    {"dyn thr -20", "/dyn/thr"},
    {"dyn mix 50", "/dyn/mix"},
    {"dyn position pre", "/dyn/pos"},
    {"get dyn key", "/dyn/keysrc"},
    {"insert on", "/insert/on"},
    {"insert sel off", "/insert/sel"},
    {"insert position pre", "/insert/pos"},
    {"dca 2 on", "/grp/dca"},
    {"muteg 2 on", "/grp/mute"},
    {"automix group x", "/automix/group"},
    {"automix weight 0", "/automix/weight"},
};

// The address as the parameter list names it.
std::string ListedAddress(const std::string& address) {
    const size_t sel = address.find("/insert/sel");
    return sel == std::string::npos ? address : address.substr(0, sel) + "/insert/fxslot";
}

std::string AddressOf(const std::string& datagram) {
    const std::string text = OscText(datagram);
    return text.substr(0, text.find(' '));
}

// "get retsource" reads as 'get chan 1 retsource'; every other phrase follows 'set <strip>'.
std::string Sentence(const StripObject& strip, const Phrase& phrase) {
    const std::string words = phrase.words;
    if (StartsWith(words, "get ")) return "get " + std::string(strip.words) + words.substr(3);
    return "set " + std::string(strip.words) + " " + words;
}

TEST(XAirStrips, EachKindHasTheParametersItsListGivesIt) {
    size_t listedCount = 0;
    for (const StripObject& strip : kStrips) {
        for (const Phrase& phrase : kPhrases) {
            const std::string address = std::string(strip.base) + phrase.suffix;
            const std::string sentence = Sentence(strip, phrase);
            const XAirParameter* listed = Facts().Find("XR18", ListedAddress(address));
            TestRig rig;
            rig.UseModel("XR18");
            if (listed != nullptr) {
                ++listedCount;
                // The console answers the read of a membership mask or a get.
                if (listed->type == 'i') rig.Mixer.AnswerInt(address, 0);
                if (listed->type == 'f') rig.Mixer.AnswerFloat(address, 0.5f);
            }
            rig.Run(sentence);
            const auto sent = rig.Sent();
            if (listed != nullptr) {
                EXPECT_FALSE(sent.empty()) << sentence;
                for (const std::string& datagram : sent) EXPECT_EQ(AddressOf(datagram), address) << sentence;
                for (const std::string& line : rig.Output()) {
                    EXPECT_NE(line.rfind("Error", 0), 0u) << sentence << ": " << line;
                    EXPECT_NE(line, "Incorrect value") << sentence;
                }
            } else {
                EXPECT_TRUE(sent.empty()) << sentence << " sent " << (sent.empty() ? "" : OscText(sent[0]));
                ASSERT_EQ(rig.Output().size(), 1u) << sentence;
                EXPECT_EQ(rig.Output()[0].rfind("Error: An XR18 ", 0), 0u) << sentence << ": " << rig.Output()[0];
            }
        }
    }
    // The list gives most phrases to some kind: the loop above checked both ways.
    EXPECT_GT(listedCount, 100u);
}

// The lines of the reports, word for word.
TEST(XAirStrips, TheLinesNameTheKindAndWhatItLacks) {
    struct Case {
        const char* sentence;
        std::vector<std::string> sent;
        std::vector<std::string> output;
    };
    const Case cases[] = {
        {"set chan 1 sends 1 on off", {"/ch/01/mix/01/grpon ,i 0"}, {}},
        {"set chan 1 sends 7 tap postfader", {"/ch/01/mix/07/tap ,i 4"}, {}},
        {"set chan 1 sends 2 pan 0", {}, {"Error: On an XR18 send 2 takes its pan from send 1"}},
        {"set chan 1 sends 7 pan 0", {}, {"Error: An XR18 channel has pans on sends 1, 3 and 5"}},
        {"set fxrtn 1 sends 4 pan 0", {}, {"Error: On an XR18 send 4 takes its pan from send 3"}},
        {"set chan 1 sends 1-6 pan 0", {"/ch/01/mix/01/pan ,f 0.5", "/ch/01/mix/03/pan ,f 0.5", "/ch/01/mix/05/pan ,f 0.5"}, {}},
        {"set fxsend 1 peq 1 gain 0", {}, {"Error: An XR18 FX send has no EQ"}},
        {"set fxsend 1 pan 0", {}, {"Error: An XR18 FX send has no pan"}},
        {"set fxsend 1 main on", {}, {"Error: An XR18 FX send has no main switch"}},
        {"set fxsend 1 insert on", {}, {"Error: An XR18 FX send has no insert"}},
        {"set aux insert on", {}, {"Error: An XR18 aux return has no insert"}},
        {"set fxrtn 1 insert on", {}, {"Error: An XR18 FX return has no insert"}},
        {"set aux automix weight 0", {}, {"Error: An XR18 aux return has no automix"}},
        {"set chan 1 eq mode geq", {}, {"Error: An XR18 channel has no EQ mode"}},
        {"set bus 1 eq mode geq", {"/bus/1/eq/mode ,i 1"}, {}},
        {"set lr dca 1 on", {}, {"Error: An XR18 main strip has no DCA groups"}},
        {"set lr dyn key self", {}, {"Error: An XR18 main strip has no dynamics key source"}},
        {"set bus 1 insource inp01", {}, {"Error: An XR18 bus has no input source"}},
        {"set chan 1 icon 3", {}, {"Error: An XR18 channel has no icon"}},
        {"set chan 1 insert position pre", {}, {"Error: An XR18 channel has no insert position"}},
        {"set chan 1 insert sel fx1l", {"/ch/01/insert/sel ,i 1"}, {}},
        {"set aux return trim 0", {"/rtn/aux/preamp/rtntrim ,f 0.5"}, {}},
        {"set fxrtn 3 source u0304", {"/rtn/3/config/rtnsrc ,i 1"}, {}},
        // A USB send takes no USB return as its source; the aux and P16 outputs do.
        {"set routing usb 1 u05", {}, {"Incorrect value"}},
        {"set routing usb 2 r", {"/routing/usb/02/src ,i 37"}, {}},
        {"set routing aux 1 u05", {"/routing/aux/01/src ,i 42"}, {}},
    };
    for (const Case& c : cases) {
        TestRig rig;
        rig.UseModel("XR18");
        ExpectSentenceText(rig, {c.sentence}, c.sent, c.output);
    }
}

}  // namespace
}  // namespace qn::test

namespace qn::test {
namespace {

// Every choice list of the X-Air's parameters that the program names: as many choices as the
// parameter list gives, the first and last by the list's names where the program spells them alike.
TEST(XAirStrips, ChoiceListsHaveTheListsChoices) {
    const char* addresses[] = {
        "/ch/01/gate/mode",      "/ch/01/gate/keysrc",     "/bus/1/dyn/keysrc",      "/ch/01/gate/filter/type",
        "/lr/dyn/filter/type",   "/ch/01/config/insrc",    "/ch/01/config/rtnsrc",   "/rtn/aux/config/rtnsrc",
        "/rtn/3/config/rtnsrc",  "/ch/01/mix/07/tap",      "/ch/01/insert/sel",
        "/routing/main/01/src",  "/routing/aux/01/src",    "/routing/aux/01/pos",    "/routing/p16/01/src",
        "/routing/usb/01/pos",   "/ch/01/config/color",    "/ch/01/dyn/ratio",
    };
    // The program's own words for the taps and ratios (INPUT, GROUP; 100.0) stand for the list's.
    const auto ownWords = [](const std::string& address) {
        return address.find("/tap") != std::string::npos || address.find("/ratio") != std::string::npos;
    };
    TestRig rig;
    rig.UseModel("XR18");
    // The main strip's insert takes a whole effect: OFF, Fx1 .. Fx4.
    EXPECT_EQ(FormatEnumValue(rig.State, 4, "/lr/insert/sel"), "FX4");
    EXPECT_EQ(FormatEnumValue(rig.State, 5, "/lr/insert/sel"), "");
    for (const char* address : addresses) {
        const XAirParameter* p = Facts().Find("XR18", ListedAddress(address));
        ASSERT_NE(p, nullptr) << address;
        ASSERT_EQ(p->type, 'i') << address;
        EXPECT_NE(FormatEnumValue(rig.State, static_cast<int32_t>(p->hi), address), "") << address;
        EXPECT_EQ(FormatEnumValue(rig.State, static_cast<int32_t>(p->hi) + 1, address), "") << address;
        if (p->choices.size() == static_cast<size_t>(p->hi - p->lo + 1) && !ownWords(address)) {
            for (size_t i : {size_t{0}, p->choices.size() - 1}) {
                EXPECT_EQ(ToLowerAscii(FormatEnumValue(rig.State, static_cast<int32_t>(i), address)),
                          ToLowerAscii(p->choices[i]))
                    << address << " choice " << i;
            }
        }
    }
}

}  // namespace
}  // namespace qn::test
