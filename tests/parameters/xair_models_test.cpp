// Each X-Air model's own parts held against the X-Air's parameter list (tests/data/xair-parameters.txt,
// its "[not on ...]" marks): a command sends its address on every model the list gives it, and on
// every other model sends nothing and says so on one line that names the model. The MR12 is an XR12,
// the X18 and MR18 are XR18s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/scales.h"
#include "helpers/words.h"
#include "support/console_facts.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

const XAirFacts& Facts() { return XAirFacts::OfTestData(); }

struct ModelName {
    const char* model;  // the mixer setting
    const char* facts;  // the model of the parameter list
};
constexpr ModelName kModels[] = {
    {"XR12", "XR12"}, {"MR12", "XR12"}, {"XR16", "XR16"}, {"XR18", "XR18"}, {"X18", "XR18"}, {"MR18", "XR18"},
};

// A sentence and the address it sends its value to.
struct Reach {
    std::string sentence;
    std::string address;
};

std::vector<Reach> Reaches() {
    std::vector<Reach> reaches;
    for (int n = 1; n <= 24; ++n) {
        const std::string headamp = ZeroPad(n, 2);
        reaches.push_back({"set headamp " + std::to_string(n) + " gain 0", "/headamp/" + headamp + "/gain"});
        reaches.push_back({"set headamp " + std::to_string(n) + " phantom on", "/headamp/" + headamp + "/phantom"});
    }
    for (int n = 1; n <= 18; ++n) {
        reaches.push_back({"set routing usb " + std::to_string(n) + " ch01", "/routing/usb/" + ZeroPad(n, 2) + "/src"});
    }
    for (int n = 1; n <= 16; ++n) {
        reaches.push_back({"set routing p16 " + std::to_string(n) + " ch01", "/routing/p16/" + ZeroPad(n, 2) + "/src"});
    }
    for (int n = 1; n <= 6; ++n) {
        reaches.push_back({"set routing aux " + std::to_string(n) + " ch01", "/routing/aux/" + ZeroPad(n, 2) + "/src"});
    }
    const Reach others[] = {
        {"set chan 1 return trim 6", "/ch/01/preamp/rtntrim"},
        {"set chan 16 return switch on", "/ch/16/preamp/rtnsw"},
        {"set chan 1 retsource usb01", "/ch/01/config/rtnsrc"},
        {"set routing chan 2 usb 3", "/ch/02/config/rtnsrc"},
        {"set routing fxreturn 1 3", "/rtn/1/config/rtnsrc"},
        {"set routing aux usb 3", "/rtn/aux/config/rtnsrc"},
        {"usb play", "/-stat/tape/state"},
        {"usb stop", "/-stat/tape/state"},
        {"set usb file", "/-stat/tape/file"},
        {"set usb auto on", "/-prefs/playnext"},
        {"set config usb single", "/-prefs/playnext"},
        {"set usb mode 2", "/-prefs/usbifcmode"},
        {"set global usb 2", "/-prefs/usbifcmode"},
    };
    reaches.insert(reaches.end(), std::begin(others), std::end(others));
    return reaches;
}

std::string AddressOf(const std::string& datagram) {
    const std::string text = OscText(datagram);
    return text.substr(0, text.find(' '));
}

TEST(XAirModels, EachModelHasThePartsItsListGivesIt) {
    for (const ModelName& m : kModels) {
        for (const Reach& r : Reaches()) {
            const std::string label = std::string(m.model) + ": " + r.sentence;
            const bool listed = Facts().Find(m.facts, r.address) != nullptr;
            // Every address is one some model has, but the trims' phantom power, which none has.
            if (r.address.find("phantom") == std::string::npos) {
                ASSERT_NE(Facts().FindAny(r.address), nullptr) << label << ": no such address in the list";
            }
            TestRig rig;
            rig.UseModel(m.model);
            rig.Run(r.sentence);
            const auto sent = rig.Sent();
            if (listed) {
                ASSERT_EQ(sent.size(), 1u) << label;
                EXPECT_EQ(AddressOf(sent[0]), r.address) << label;
                EXPECT_TRUE(rig.Output().empty() || rig.Output()[0].rfind("Error", 0) != 0) << label;
            } else {
                EXPECT_TRUE(sent.empty()) << label << " sent " << (sent.empty() ? "" : OscText(sent[0]));
                ASSERT_EQ(rig.Output().size(), 1u) << label;
                EXPECT_EQ(rig.Output()[0].rfind("Error: An " + std::string(m.model) + " ", 0), 0u)
                    << label << ": " << rig.Output()[0];
                EXPECT_FALSE(rig.State.Outcomes.AllDone()) << label;
            }
        }
    }
}

// The lines of the reports, word for word; a range stops at the first part the model lacks.
TEST(XAirModels, TheLinesNameTheModelAndThePart) {
    struct Case {
        const char* model;
        const char* sentence;
        std::vector<std::string> sent;
        std::vector<std::string> output;
    };
    const Case cases[] = {
        {"XR12", "set headamp 5 gain 0", {}, {"Error: An XR12 has headamps 1 to 4 and 17 to 24"}},
        {"XR16", "set headamp 9 gain 0", {}, {"Error: An XR16 has headamps 1 to 8 and 17 to 24"}},
        {"XR18", "set headamp 18 gain 0", {}, {"Error: An XR18 has headamps 1 to 17"}},
        {"XR16",
         "set headamp 7-10 phantom on",
         {},
         {"Error: An XR16 has headamps 1 to 8 and 17 to 24"}},
        {"XR18", "set headamp 17 phantom on", {}, {"Error: An XR18 has phantom power on headamps 1 to 16"}},
        {"XR12", "set chan 1 return trim 6", {}, {"Error: An XR12 channel has no return trim or switch"}},
        {"XR16", "set chan 1 return switch on", {}, {"Error: An XR16 channel has no return trim or switch"}},
        {"XR16", "set chan 1 retsource usb01", {}, {"Error: An XR16 channel has no return source"}},
        {"XR12", "set routing usb 3 ch01", {}, {"Error: An XR12 has USB sends 1 to 2"}},
        {"XR12", "set routing p16 1 ch01", {}, {"Error: An XR12 has no P16 outputs"}},
        {"XR16", "set routing aux 2-3 ch01", {"/routing/aux/02/src ,i 0"}, {"Error: An XR16 has aux outputs 1 to 2"}},
        {"XR12", "set routing aux 5 ch01", {}, {"Error: An XR12 has aux outputs 1 to 4"}},
        {"XR18", "usb play", {}, {"Error: An XR18 has no USB recorder"}},
        {"MR18", "set config usb single", {}, {"Error: An MR18 has no USB recorder"}},
        {"XR12", "set usb mode 2", {}, {"Error: An XR12 has no USB interface mode"}},
        {"MR12", "set global usb 2", {}, {"Error: An MR12 has no USB interface mode"}},
    };
    for (const Case& c : cases) {
        TestRig rig;
        rig.UseModel(c.model);
        ExpectSentenceText(rig, {c.sentence}, c.sent, c.output);
    }
}

// Headamps 17 to 24 are the aux and line trims, on -12..20 dB; the mic preamps on -12..60 dB. An X-Air
// whose model is not named has what one model or another has.
TEST(XAirModels, TrimsTakeTheirOwnScale) {
    struct Case {
        const char* model;
        const char* sentence;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"XR18", "set headamp 17 gain 20", {OscFloat("/headamp/17/gain", 1.0f)}},
        {"XR18", "set headamp 17 gain 4", {OscFloat("/headamp/17/gain", LinToUnit(4.0f, -12.0f, 20.0f))}},
        {"XR12", "set headamp 24 gain -12", {OscFloat("/headamp/24/gain", 0.0f)}},
        {"XR12", "set headamp 4 gain 24", {OscFloat("/headamp/04/gain", LinToUnit(24.0f, -12.0f, 60.0f))}},
        {"X-Air", "set headamp 20 gain 4", {OscFloat("/headamp/20/gain", LinToUnit(4.0f, -12.0f, 20.0f))}},
        {"X-Air", "set chan 1 return trim 6", {OscFloat("/ch/01/preamp/rtntrim", LinToUnit(6.0f, -18.0f, 18.0f))}},
        {"X-Air", "usb play", {OscInt("/-stat/tape/state", 2)}},
    };
    for (const Case& c : cases) {
        TestRig rig("X-Air");
        if (std::string(c.model) != "X-Air") rig.UseModel(c.model);
        ExpectSentence(rig, {c.sentence}, c.sent);
    }
}

}  // namespace
}  // namespace qn::test
