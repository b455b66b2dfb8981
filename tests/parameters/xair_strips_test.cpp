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
#include "parameters/reply_formatter.h"
#include "tables/name_tables.h"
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

// A choice list of the X-Air's parameters that the program names, the sentence that sets it ("{}"
// stands for the word) and the model it is held on.
struct ChoiceList {
    const char* model;
    const char* address;
    const char* sentence;
};
constexpr ChoiceList kChoiceLists[] = {
    {"XR18", "/ch/01/gate/mode", "set chan 1 gate mode {}"},
    {"XR18", "/ch/01/gate/keysrc", "set chan 1 gate key {}"},
    {"XR18", "/ch/01/dyn/keysrc", "set chan 1 dyn key {}"},
    {"XR18", "/bus/1/dyn/keysrc", "set bus 1 dyn key {}"},
    {"XR18", "/ch/01/gate/filter/type", "set chan 1 gate type {}"},
    {"XR18", "/lr/dyn/filter/type", "set lr dyn type {}"},
    {"XR18", "/ch/01/dyn/ratio", "set chan 1 dyn ratio {}"},
    {"XR18", "/bus/2/dyn/mode", "set bus 2 dyn mode {}"},
    {"XR18", "/ch/01/dyn/det", "set chan 1 dyn det {}"},
    {"XR18", "/lr/dyn/env", "set lr dyn env {}"},
    {"XR18", "/ch/01/eq/1/type", "set chan 1 peq 1 type {}"},
    {"XR18", "/rtn/aux/eq/4/type", "set aux peq 4 type {}"},
    {"XR18", "/lr/eq/6/type", "set lr peq 6 type {}"},
    {"XR18", "/bus/1/eq/mode", "set bus 1 eq mode {}"},
    {"XR18", "/ch/01/automix/group", "set chan 1 automix group {}"},
    {"XR12", "/ch/01/config/insrc", "set chan 1 source {}"},
    {"XR16", "/ch/01/config/insrc", "set chan 1 source {}"},
    {"XR18", "/ch/01/config/insrc", "set chan 1 source {}"},
    {"XR18", "/ch/01/config/rtnsrc", "set chan 1 retsource {}"},
    {"XR18", "/rtn/aux/config/rtnsrc", "set aux source {}"},
    {"XR18", "/rtn/3/config/rtnsrc", "set fxrtn 3 source {}"},
    {"XR18", "/ch/01/mix/07/tap", "set chan 1 sends 7 tap {}"},
    {"XR18", "/rtn/aux/mix/02/tap", "set aux sends 2 tap {}"},
    {"XR18", "/rtn/4/mix/10/tap", "set fxrtn 4 sends 10 tap {}"},
    {"XR18", "/ch/01/insert/sel", "set chan 1 insert sel {}"},
    {"XR18", "/bus/6/insert/sel", "set bus 6 insert sel {}"},
    {"XR18", "/lr/insert/sel", "set lr insert sel {}"},
    {"XR18", "/routing/main/01/src", "set routing main {}"},
    {"XR18", "/routing/aux/01/src", "set routing aux 1 {}"},
    {"XR12", "/routing/aux/04/src", "set routing aux 4 {}"},
    {"XR18", "/routing/p16/16/src", "set routing p16 16 {}"},
    {"XR18", "/routing/usb/18/src", "set routing usb 18 {}"},
    {"XR18", "/routing/aux/01/pos", "set routing aux 1 tap {}"},
    {"XR16", "/routing/usb/02/pos", "set routing usb 2 tap {}"},
};

// The line of the list for the model. The list gives a channel's input three times, each line
// marked with one model: the mark names the model the line is for (read as "not on", each model would
// have two lines that disagree). The XR12's and XR16's inputs 17 and 18 are then the playback of
// their USB recorder, the XR18's its aux input, as the list's other parts have it (the USB recorder
// is the XR12's and XR16's, the XR18 has an aux input beside its 16 mic inputs).
const XAirParameter* ListedLine(const ChoiceList& list) {
    const std::string address = ListedAddress(list.address);
    if (address != "/ch/01/config/insrc") return Facts().Find(list.model, address);
    for (const XAirParameter* line : Facts().FindAll(address)) {
        if (line->notOn == std::vector<std::string>{list.model}) return line;
    }
    return nullptr;
}

// The choices the list gives the address: the main strip's insert has a list of its own, after the
// ';' ("OFF, Fx1, .., Fx4 on lr").
std::vector<std::string> ListedChoices(const ChoiceList& list, const XAirParameter& listed) {
    if (!StartsWith(list.address, "/lr/insert/")) return listed.choices;
    const std::string main = listed.meaning.substr(listed.meaning.find(';') + 1);
    return ExpandChoiceList(main.substr(0, main.find(" on lr")));
}

std::string WithWord(const char* sentence, const std::string& word) {
    std::string text = sentence;
    return text.replace(text.find("{}"), 2, word);
}

// The label an answer of the address gets, as a snippet export writes it.
std::string LabelOf(TestRig& rig, const std::string& address, int32_t value) {
    rig.Message.Address = address;
    rig.Message.Types = "i";
    rig.Message.Int = value;
    FormatReplyValue(rig.State, rig.Message);
    return rig.State.Reply.ValueText;
}

// Every choice of every list both ways, by the list's own names: the name (as written and in lower
// case) sets the choice's number, and the number's label is the name. One past the last choice has
// no label.
TEST(XAirStrips, EveryChoiceByTheListsNameBothWays) {
    for (const ChoiceList& list : kChoiceLists) {
        const XAirParameter* listed = ListedLine(list);
        ASSERT_NE(listed, nullptr) << list.address;
        ASSERT_EQ(listed->type, 'i') << list.address;
        const std::vector<std::string> choices = ListedChoices(list, *listed);
        ASSERT_FALSE(choices.empty()) << list.model << " " << list.address << ": " << listed->meaning;
        for (size_t i = 0; i < choices.size(); ++i) {
            const std::string sent = std::string(list.address) + " ,i " + std::to_string(i);
            for (const std::string& word : {choices[i], ToLowerAscii(choices[i])}) {
                TestRig rig;
                rig.UseModel(list.model);
                ExpectSentenceText(rig, {WithWord(list.sentence, word)}, {sent});
            }
            TestRig rig;
            rig.UseModel(list.model);
            EXPECT_EQ(LabelOf(rig, list.address, static_cast<int32_t>(i)), choices[i]) << list.model << " " << list.address;
        }
        TestRig rig;
        rig.UseModel(list.model);
        EXPECT_EQ(LabelOf(rig, list.address, static_cast<int32_t>(choices.size())), "") << list.address;
    }
}

// The words taken before for these lists (and the X32's words for the same choices) still set the
// same choices on an X-Air.
TEST(XAirStrips, TheFormerWordsOfAListStillSetItsChoices) {
    const SentCase cases[] = {
        {"set chan 1 gate key bus01", {"/ch/01/gate/keysrc ,i 17"}},
        {"set chan 1 dyn key ch16", {"/ch/01/dyn/keysrc ,i 16"}},
        {"set chan 1 source inp02", {"/ch/01/config/insrc ,i 1"}},
        {"set chan 1 insource line17", {"/ch/01/config/insrc ,i 16"}},
        {"set chan 1 source line18", {"/ch/01/config/insrc ,i 17"}},
        {"set chan 1 retsource usb18", {"/ch/01/config/rtnsrc ,i 17"}},
        {"set chan 1 insert sel fx1l", {"/ch/01/insert/sel ,i 1"}},
        {"set bus 1 insert sel fx4r", {"/bus/1/insert/sel ,i 8"}},
        {"set chan 1 sends 1 tap input", {"/ch/01/mix/01/tap ,i 0"}},
        {"set chan 1 sends 1 prefader", {"/ch/01/mix/01/tap ,i 3"}},
        {"set chan 1 sends 3 postfader", {"/ch/01/mix/03/tap ,i 4"}},
        {"set chan 1 sends 2 tap group", {"/ch/01/mix/02/tap ,i 5"}},
        {"set chan 1 dyn ratio 100.0", {"/ch/01/dyn/ratio ,i 11"}},
        {"set chan 1 dyn ratio 20.0", {"/ch/01/dyn/ratio ,i 10"}},
        {"set routing aux 1 u05", {"/routing/aux/01/src ,i 42"}},
        {"set routing p16 1 u18", {"/routing/p16/01/src ,i 55"}},
        {"set routing aux 1 auxleft", {"/routing/aux/01/src ,i 16"}},
        {"set routing aux 1 usb 5", {"/routing/aux/01/src ,i 42"}},
        {"set routing main usb 3", {"/routing/main/01/src ,i 3"}},
        // A word of the other models' inputs is none of this one's.
        {"set chan 1 source l(usb)", {}, {"Incorrect value"}},
    };
    const auto expectOn = [](const char* model, const SentCase& c) {
        TestRig rig;
        rig.UseModel(model);
        ExpectSentenceText(rig, {c.sentence}, c.sent, c.output);
    };
    for (const SentCase& c : cases) expectOn("XR18", c);
    // The XR12's inputs 17 and 18 are its USB playback; the words taken before hold there too.
    expectOn("XR12", {"set chan 1 source line17", {"/ch/01/config/insrc ,i 16"}});
    expectOn("XR12", {"set chan 1 source l(aux)", {}, {"Incorrect value"}});
}

// The spellings taken beside a list's own name the same choice as the list at that position, or
// none of its names: no word can mean two choices.
TEST(XAirStrips, TheFormerWordsNameNoOtherChoice) {
    const EnumNameTables n = MakeEnumNameTables();
    const struct {
        const NameTable& names;
        const NameTable& aliases;
        size_t from;  // the list's position of the first alias
    } pairs[] = {
        {n.XAirInputSourceNames, n.XAirInputSourceAliases, 0},
        {n.XAirAuxInputSourceNames, n.XAirInputSourceAliases, 0},
        {n.XAirUsbReturnNames, n.XAirUsbReturnAliases, 0},
        {n.XAirInsertNames, n.XAirInsertAliases, 0},
        {n.XAirKeySourceNames, n.XAirKeySourceAliases, 0},
        {n.XAirRoutingSourceNames, n.XAirUsbReturnNames, 38},
        {n.XAirSendTapNames, n.SendTapNames, 0},
        {n.XAirDynRatioNames, n.DynRatioNames, 0},
    };
    for (const auto& pair : pairs) {
        ASSERT_EQ(pair.names.size(), pair.from + pair.aliases.size());
        for (size_t i = 0; i < pair.aliases.size(); ++i) {
            const int at = NamePosition(pair.names, pair.aliases[i]);
            EXPECT_TRUE(at < 0 || at == static_cast<int>(pair.from + i)) << pair.aliases[i];
        }
    }
}

}  // namespace
}  // namespace qn::test
