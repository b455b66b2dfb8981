// The examples of README.md, run: each command line or sentence the README shows, with what it
// says goes out (as the README writes it, in OSC text) and the lines it says are shown. Every row's
// command and OSC texts must stand in the README as written, so the README and the program cannot
// drift apart. A new example is one more row of a table.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/errors.h"
#include "language/triggers.h"
#include "shell/application.h"
#include "support/sentence_cases.h"
#include "support/test_rig.h"
#include "support/scratch_folder.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;

const std::string& Readme() {
    static const std::string text = [] {
        std::ifstream in(std::string(QN_SOURCE_DIR) + "/README.md", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return text;
}

// The text with every run of blanks and line ends as one blank: the README wraps its lines anywhere.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!out.empty() && out.back() != ' ')) out += blank ? ' ' : c;
    }
    return out;
}

void ExpectInReadme(const std::string& text) {
    static const std::string flowing = OneLine(Readme());
    const bool found = Readme().find(text) != std::string::npos || flowing.find(OneLine(text)) != std::string::npos;
    EXPECT_TRUE(found) << "not in README.md: " << text;
}

// A datagram as the README writes it: its OSC text, a query as its address alone (with or without
// an empty type-tag string).
std::string ReadmeForm(const std::string& datagram) {
    std::string text = OscText(datagram);
    if (text.ends_with(" ,")) text.resize(text.size() - 2);
    return text;
}

// The README form of an OSC text line of the README: the line sent as it stands.
std::string ReadmeFormOf(const std::string& oscText) {
    TestRig rig;
    rig.Run(oscText);
    const auto sent = rig.Sent();
    EXPECT_EQ(sent.size(), 1u) << oscText;
    return sent.empty() ? std::string() : ReadmeForm(sent.front());
}

// What went out, held against the README's OSC texts (each of which stands in the README when
// written is set; an example the README gives without its datagrams sets it false).
void ExpectSentAsWritten(const std::vector<std::string>& sent, const std::vector<std::string>& texts,
                         bool written = true) {
    std::vector<std::string> expected, actual;
    for (const std::string& text : texts) {
        if (written) ExpectInReadme(text);
        expected.push_back(ReadmeFormOf(text));
    }
    for (const std::string& d : sent) actual.push_back(ReadmeForm(d));
    EXPECT_EQ(actual, expected);
}

// A temporary folder that is the current folder while the test runs: tidbit files, templates, logs
// and scene files are read and written there, as from the folder a user starts the program in.
class ReadmeExamples : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) { folder_.Write(name, text); }
    std::string Read(const std::string& name) { return folder_.Read(name); }

    ScratchCurrentFolder folder_{"readme"};
};

// The refusal of a sentence that sends, shows and records nothing.
std::string NothingDone(const std::string& sentence) {
    return "Error: Nothing done for \"" + sentence + "\": a word is missing or names nothing";
}

// What of an example stands in the README as the test has it.
enum class Written {
    All,       // the sentence, what goes out and the lines shown
    Sentence,  // the sentence alone (the README does not say what it sends)
    Lines,     // the lines shown alone (the README shows the line, not the sentence)
};

// A sentence of the README (typed, in a tidbit file or after -o), the queries the console answers,
// what goes out and the lines shown; before: sentences run first on the same console, whose
// datagrams and lines are not counted.
struct SentenceExample {
    std::string readme;
    std::vector<Answer> answers = {};
    std::vector<std::string> sent = {};
    std::vector<std::string> shown = {};
    std::string family = "X32";
    Written written = Written::All;
    std::vector<std::string> before = {};
};

TEST_F(ReadmeExamples, EverySentenceSendsWhatTheReadmeSays) {
    const SentenceExample examples[] = {
        // First steps.
        {"set chan 1 fader to -10 db", {}, {"/ch/01/mix/fader ,f 0.5"}},
        {"mute chan 1", {}, {"/ch/01/mix/on ,i 0"}},
        {"load scene 5", {}, {"/load ,si \"scene\" 5"}},
        {"set chan 1 sends 1 fade -10", {}, {"/ch/01/mix/01/level ,f 0.5"}},
        {"set chan 1 sends 1 tap prefader", {}, {"/ch/01/mix/01/type ,i 3"}},
        // Commands.
        {"set global sync aes50a", {}, {"/-prefs/clocksource ,i 1"}},
        {"get fx 4 predelay",
         {Int("/fx/4/type", 0), Float("/fx/4/par/01", 0.5f)},
         {"/fx/4/type", "/fx/4/par/01"},
         {"/fx/4/par/01 ,f 0.5"},
         "X32",
         Written::Sentence},
        // The verb reference.
        {"get chan 1 fader", {Float("/ch/01/mix/fader", 0.75f)}, {"/ch/01/mix/fader"}, {"/ch/01/mix/fader ,f 0.75"}},
        {"toggle chan 1 mute", {Int("/ch/01/mix/on", 1)}, {"/ch/01/mix/on", "/ch/01/mix/on ,i 0"}},
        {"increase chan 2 pan 10", {Float("/ch/02/mix/pan", 0.5f)}, {"/ch/02/mix/pan", "/ch/02/mix/pan ,f 0.55"}},
        {"lower chan 1 fader to -10", {}, {"/ch/01/mix/fader ,f 0.5"}},
        {"unmute chan 1-2",
         {Int("/config/chlink/1-2", 0)},
         {"/config/chlink/1-2", "/ch/01/mix/on ,i 1", "/ch/02/mix/on ,i 1"}},
        {"change chan 1 fader", {}, {}, {"Error: \"change\" sets nothing: use set, increase or decrease"}},
        {"launch cue 12", {}, {"/-action/gocue ,i 12"}},
        {"load fx 3 5", {}, {"/load ,sii \"libfx\" 4 2"}},
        {"delete scene 5", {}, {"/delete ,si \"scene\" 4"}},
        {"delete marker 3", {}, {"/-action/delmarker ,i 3"}},
        {"delete snapshot 5", {}, {"/-snap/delete ,i 5"}, {}, "X-Air"},
        {"add marker", {}, {"/-action/addmarker ,i 1"}},
        {"show chan eq", {}, {"/-stat/screen/CHAN/page ,i 3"}},
        {"show meters", {}, {"/-stat/screen/screen ,i 1"}},
        {"clear solo", {}, {"/-action/clearsolo ,i 1"}},
        {"usb play", {}, {"/-stat/tape/state ,i 2"}},
        {"usb play next", {}, {"/-action/playtrack ,i 1"}},
        {"xlive record", {}, {"/-stat/urec/state ,i 3"}},
        // The family unknown (a console on another port).
        {"set main fader 0", {}, {"/lr/mix/fader ,f 0.75"}, {}, "", Written::Sentence},
        {"set mono fader 0", {}, {"/main/m/mix/fader ,f 0.75"}, {}, "", Written::Sentence},
        {"set matrix 2 fader 0", {}, {"/mtx/02/mix/fader ,f 0.75"}, {}, "", Written::Sentence},
        {"set bus 1 fader 0", {}, {"/bus/1/mix/fader ,f 0.75"}, {}, "", Written::Sentence},
        {"set aux fader 0", {}, {"/rtn/aux/mix/fader ,f 0.75"}, {}, "", Written::Sentence},
        {"set fxrtn 1 fader 0", {}, {"/rtn/1/mix/fader ,f 0.75"}, {}, "", Written::Sentence},
        {"set chan 1 fader 0", {}, {"/ch/01/mix/fader ,f 0.75"}, {}, "", Written::Sentence},
        {"set routing output 1 src mc", {}, {}, {NothingDone("set routing output 1 src mc")}, ""},
        {"set fxsend 1 fader 0", {}, {}, {NothingDone("set fxsend 1 fader 0")}, "", Written::Sentence},
        {"set global sync aes50a", {}, {}, {NothingDone("set global sync aes50a")}, "", Written::Sentence},
        {"set chan 1 sends 1 tap prefader", {}, {}, {NothingDone("set chan 1 sends 1 tap prefader")}, "", Written::Sentence},
        {"get mixer", {}, {}, {"Mixer is currently unknown"}, ""},
        // Commands.
        {"toggle bus 3 mute", {Int("/bus/03/mix/on", 1)}, {"/bus/03/mix/on", "/bus/03/mix/on ,i 0"}, {}, "X32", Written::Sentence},
        {"set chan 1 color to red", {}, {"/ch/01/config/color ,i 1"}, {}, "X32", Written::Sentence},
        {"set chan 1 peq 1-4 gain 3", {}, {"/ch/01/eq/1/g ,f 0.6", "/ch/01/eq/2/g ,f 0.6", "/ch/01/eq/3/g ,f 0.6", "/ch/01/eq/4/g ,f 0.6"}, {}, "X32", Written::Sentence},
        {"set fx 1 style hall", {}, {"/fx/1/type ,i 0"}, {}, "X32", Written::Sentence},
        {"set fx 1 type hall", {Int("/fx/1/type", 0)}, {"/fx/1/type"}, {"Error: An X32 Hall has no parameter \"type\""}, "X32", Written::Lines},
        {"set global sync elsewhere", {}, {}, {"Incorrect value"}},
        {"set chan 1 mute maybe", {}, {}, {"Incorrect value"}},
        {"toggle fx 1 decay", {Int("/fx/1/type", 0)}, {"/fx/1/type"}, {"Incorrect value"}},
        {"set chan 33 fader 0", {}, {}, {"Error: An X32 has channels 1 to 32"}, "X32", Written::Lines},
        {"set bus 1 gate on", {}, {}, {"Error: An X32 bus has no gate"}, "X32", Written::Lines},
        {"set chan 1 sends 2 pan 0", {}, {}, {"Error: On an X32 send 2 takes its pan from send 1"}, "X32", Written::Lines},
        {"set routing xlrout 1-4 5", {}, {"/config/routing/OUT/1-4 ,i 4"}, {}, "X32", Written::Sentence},
        // The verb reference.
        {"decrease chan 2 fader 3", {Float("/ch/02/mix/fader", 0.75f)}, {"/ch/02/mix/fader", "/ch/02/mix/fader ,f 0.675"}, {}, "X32", Written::Sentence},
        {"raise chan 1 fader 3", {Float("/ch/01/mix/fader", 0.5f)}, {"/ch/01/mix/fader", "/ch/01/mix/fader ,f 0.575"}, {}, "X32", Written::Sentence},
        {"store 1 /ch/##/mix/fader 1-2",
         {Float("/ch/01/mix/fader", 0.5f), Float("/ch/02/mix/fader", 0.5f)},
         {"/ch/01/mix/fader", "/ch/02/mix/fader"},
         {"Buffer 1 keeps 2 lines more (2 lines in all)"},
         "X32",
         Written::Sentence},
        {"recall 1",
         {Float("/ch/01/mix/fader", 0.5f), Float("/ch/02/mix/fader", 0.5f)},
         {"/ch/01/mix/fader ,f 0.5", "/ch/02/mix/fader ,f 0.5"},
         {},
         "X32",
         Written::All,
         {"store 1 /ch/##/mix/fader 1-2"}},
        {"recall 2 /ch/##/mix/fader 5-6",
         {Float("/ch/01/mix/fader", 0.25f)},
         {"/ch/05/mix/fader ,f 0.25", "/ch/06/mix/fader ,f 0.25"},
         {},
         "X32",
         Written::Sentence,
         {"store chan 1 fader 2"}},
        {"recall 2 /ch/## 5-6",
         {Float("/ch/01/mix/fader", 0.25f)},
         {"/ch/05/mix/fader ,f 0.25", "/ch/06/mix/fader ,f 0.25"},
         {},
         "X32",
         Written::Sentence,
         {"store chan 1 fader 2"}},
        {"store chan 2 fader 1",
         {Int("/ch/02/mix/fader", 1)},
         {"/ch/02/mix/fader"},
         {"Error: No answer from the console for /ch/02/mix/fader"},
         "X32",
         Written::Sentence},
        {"store chan 2 fader 1",
         {Float("/ch/02/mix/fader", 1.5f)},
         {"/ch/02/mix/fader"},
         {"Error: The console's value 1.5 for /ch/02/mix/fader is outside 0..1"},
         "X32",
         Written::Lines},
        {"save scene 12 Intro", {}, {"/save ,sis \"scene\" 12 \"Intro\""}},
        {"xlive play pause", {Int("/-stat/urec/state", 2)}, {"/-stat/urec/state", "/-stat/urec/state ,i 1"}, {}, "X32", Written::Sentence},
        {"get delay", {}, {}, {"Delay is set to 20 ms"}, "X32", Written::All, {"delay 20"}},
        // OSC text.
        {"/ch/01/mix/on ,t", {Int("/ch/01/mix/on", 0)}, {"/ch/01/mix/on", "/ch/01/mix/on ,i 1"}, {}, "X32", Written::Sentence},
        {"/ch/01/mix/fader ,p 10", {Float("/ch/01/mix/fader", 0.5f)}, {"/ch/01/mix/fader", "/ch/01/mix/fader ,f 0.55"}, {}, "X32", Written::Sentence},
        {"/ch/##/mix/on ,i 0 1-3,8",
         {},
         {"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0", "/ch/03/mix/on ,i 0", "/ch/08/mix/on ,i 0"},
         {},
         "X32",
         Written::Sentence},
        // The verb reference: a 3 Tap Delay (type 11) takes 500 ms on its Time of 1..3000 ms.
        {"taptempo 1 120", {Int("/fx/1/type", 11)}, {"/fx/1/type", "/fx/1/par/01 ,f 0.1663888"}},
        // Capture buffers.
        {"clear store 4", {}, {}, {"Buffer 4 is emptied"}},
        {"clear store", {}, {}, {"Buffers 0 to 9 are emptied"}},
        // What an X32's routing lacks.
        {"set routing user in 33 off", {}, {}, {"Error: An X32 has user inputs 1 to 32"}, "X32", Written::Lines},
        {"set routing aux 1 delay 10", {}, {}, {"Error: An X32 aux output has no delay"}, "X32", Written::Lines},
        {"set routing input 1-8 out1-8", {}, {}, {"Error: An X32 input block has no OUT1-8 source"}, "X32", Written::Lines},
        // What an X-Air's routing lacks.
        {"set routing usb 1 u05", {}, {}, {"Incorrect value"}, "X-Air", Written::All, {"set mixer XR18"}},
        {"set routing usb 3 u05", {}, {}, {"Error: An XR12 has USB sends 1 to 2"}, "X-Air", Written::Lines, {"set mixer XR12"}},
        {"set routing p16 1 ch01", {}, {}, {"Error: An XR12 has no P16 outputs"}, "X-Air", Written::Lines, {"set mixer XR12"}},
        // The X-Air's own choice words, and the effects by their names.
        {"set routing fxrtn 2 3", {}, {"/rtn/2/config/rtnsrc ,i 1"}, {}, "X-Air", Written::All, {"set mixer XR18"}},
        {"set routing aux 1 send1", {}, {"/routing/aux/01/src ,i 32"}, {}, "X-Air", Written::Sentence, {"set mixer XR18"}},
        {"set routing main u0304", {}, {"/routing/main/01/src ,i 3"}, {}, "X-Air", Written::Sentence, {"set mixer XR18"}},
        {"set routing chan 3 usb off", {}, {}, {"Incorrect value"}, "X-Air", Written::All, {"set mixer XR18"}},
        {"set routing chan 3 input 40", {}, {}, {"Error: An XR18 has channel input sources 1 to 18"}, "X-Air", Written::All, {"set mixer XR18"}},
        {"set routing fxrtn 2 19", {}, {}, {"Error: An XR18 has USB return sources 1 to 18"}, "X-Air", Written::All, {"set mixer XR18"}},
        {"set chan 1 sends 1 tap postfader", {}, {"/ch/01/mix/01/tap ,i 4"}, {}, "X-Air", Written::Sentence, {"set mixer XR18"}},
        {"set chan 1 sends 1 tap post", {}, {"/ch/01/mix/01/tap ,i 4"}, {}, "X-Air", Written::Sentence, {"set mixer XR18"}},
        {"set fx 1 style rotary speaker", {}, {"/fx/1/type ,i 28"}, {}, "X-Air", Written::Sentence, {"set mixer XR18"}},
        {"set fx 1 style rotary speaker", {}, {"/fx/1/type ,i 18"}, {}, "X32", Written::Sentence},
        {"set chan 1 gate keysrc in05", {}, {"/ch/01/gate/keysrc ,i 5"}, {}, "X32", Written::Sentence},
        {"set chan 1 gate key in05", {}, {"/ch/01/gate/keysrc ,i 5"}, {}, "X32", Written::Sentence},
    };
    for (const SentenceExample& e : examples) {
        SCOPED_TRACE(e.readme);
        if (e.written != Written::Lines) ExpectInReadme(e.readme);
        TestRig rig(e.family);
        for (const Answer& a : e.answers) rig.Mixer.AnswerRaw(a.address, a.bytes);
        for (const std::string& sentence : e.before) rig.Run(sentence);
        rig.ClearSent();
        rig.State.OutputList.clear();
        rig.Run(e.readme);
        ExpectSentAsWritten(rig.Sent(), e.sent, e.written == Written::All);
        if (e.written != Written::Sentence)
            for (const std::string& line : e.shown) ExpectInReadme(line);
        EXPECT_EQ(rig.Output(), e.shown);
    }
}

// The faders of a strip kind, each answering at the same level.
std::vector<Answer> Faders(const std::string& base, int first, int last, float level,
                           const std::string& suffix = "/mix/fader") {
    std::vector<Answer> out;
    for (int n = first; n <= last; ++n) {
        const std::string address = base + (n < 10 ? "0" : "") + std::to_string(n) + suffix;
        out.push_back(Float(address, level));
    }
    return out;
}

// The fades of the README: every fader is read first (a wave reads none), then moved ten steps a
// second, and the last step of each is the level asked for.
TEST_F(ReadmeExamples, EachFadeEndsAtItsLevelAfterItsSeconds) {
    const struct {
        const char* readme;
        std::vector<Answer> answers;
        double seconds;  // the fade's steps are ten a second of these
        size_t faders;
        size_t reads;
        std::vector<std::string> last;  // the last datagrams, as the README would write them
        double takes = 0;               // how long the fade takes, when not its seconds
        const char* before = "";        // a setting given first
    } fades[] = {
        {"fade chan 1 5 -10", Faders("/ch/", 1, 1, 0.75f), 5, 1, 1, {"/ch/01/mix/fader ,f 0.5"}},
        {"fade mainlr fader 10 0", {Float("/main/st/mix/fader", 0.5f)}, 10, 1, 1, {"/main/st/mix/fader ,f 0.75"}},
        {"fade chan 1-16 10 1", Faders("/ch/", 1, 16, 0.5f), 10, 16, 16, {"/ch/16/mix/fader ,f 0.775"}},
        // 24 sends a step with the 5 ms pause after each: every step takes 120 ms, not 100.
        {"fade bus 1-4 sends 1-6 5 -20", {}, 5, 24, 24, {"/bus/04/mix/06/level ,f 0.375"}, 6.12},
        {"fade bus 1-4 sends 1-6 5 -20", {}, 5, 24, 24, {"/bus/04/mix/06/level ,f 0.375"}, 0, "delay 4"},
        {"xfade chan 1-8 0 chan 9-16 -90 10", Faders("/ch/", 1, 16, 0.5f), 10, 16, 16, {"/ch/16/mix/fader ,f 0"}},
    };
    for (const auto& f : fades) {
        SCOPED_TRACE(std::string(f.before) + " " + f.readme);
        ExpectInReadme(f.readme);
        TestRig rig;
        for (const Answer& a : f.answers) rig.Mixer.AnswerRaw(a.address, a.bytes);
        if (std::string(f.readme).starts_with("fade bus"))
            for (int bus = 1; bus <= 4; ++bus)
                for (const Answer& a : Faders("/bus/0" + std::to_string(bus) + "/mix/", 1, 6, 0.75f, "/level"))
                    rig.Mixer.AnswerRaw(a.address, a.bytes);
        if (*f.before) rig.Run(f.before);
        rig.State.OutputList.clear();
        const double start = rig.Fake.Clock.Days;
        rig.Run(f.readme);
        const auto sent = rig.Sent();
        ASSERT_EQ(sent.size(), f.reads + static_cast<size_t>(f.seconds * 10) * f.faders);
        for (size_t i = 0; i < f.last.size(); ++i)
            EXPECT_EQ(ReadmeForm(sent[sent.size() - f.last.size() + i]), f.last[i]);
        EXPECT_NEAR((rig.Fake.Clock.Days - start) * 86400.0, f.takes > 0 ? f.takes : f.seconds, 0.2);
        EXPECT_TRUE(rig.Output().empty());
    }
    ExpectInReadme("these 24 sends with the 5 ms pause after each make every step 120 ms, so this fade takes about 6 s");
}

// The words of a command line as a shell splits them (double and single quotes).
std::vector<std::string> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (char c : line) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            inWord = true;
        } else if (c == ' ') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

// A command line of the README, run in-process with the console's address replaced by the fake
// console's: the files it needs, what the console answers, what goes out after the connect's
// "/info", the lines shown and the exit code.
struct CommandLineExample {
    std::string readme;
    std::vector<std::pair<std::string, std::string>> files = {};
    std::vector<Answer> answers = {};
    std::vector<std::string> sent = {};
    std::vector<std::string> shown = {};
    int code = 0;
};

// The output lines on the screen, without the prompts.
std::vector<std::string> ShownLines(const std::string& screen) {
    std::vector<std::string> lines;
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);) {
        while (line.starts_with(">> ")) line.erase(0, 3);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

int RunCommandLine(TestRig& rig, const std::string& line) {
    std::vector<std::string> words = ShellWords(line);
    EXPECT_EQ(words.front(), "build/QN_Command");
    words.erase(words.begin());
    bool portGiven = false;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "192.168.0.100") words[i] = MemoryMixer::Address;
        if (words[i] == "-p" && i + 1 < words.size()) {
            words[i + 1] = std::to_string(rig.Mixer.Port());
            portGiven = true;
        }
    }
    if (!portGiven) words.insert(words.end(), {"-p", std::to_string(rig.Mixer.Port())});
    rig.Fake.Dirs.Exe = (fs::current_path() / "QN_Command").string();  // no settings file there
    return ProgramMain(rig.Shell, words);
}

const char* const kSoundcheck =
    "# channel 1 ready for the sound check\n"
    "set chan 1 fader to -10 db\n"
    "unmute chan 1\n"
    "pause 500\n"
    "/ch/01/mix/pan ,f 0.5\n";

TEST_F(ReadmeExamples, EveryCommandLineSendsWhatTheReadmeSays) {
    ExpectInReadme(std::string("```\n") + kSoundcheck + "```");
    const CommandLineExample examples[] = {
        {"build/QN_Command -c -i 192.168.0.100 -p 10023 -o \"set chan 1 fader to -10 db\" -e -n",
         {},
         {},
         {"/ch/01/mix/fader ,f 0.5"}},
        {"build/QN_Command -c -i 192.168.0.100 -o \"/ch/01/mix/fader\" -e",
         {},
         {Float("/ch/01/mix/fader", 0.75f)},
         {"/ch/01/mix/fader"},
         {"/ch/01/mix/fader ,f 0.75"}},
        // First steps.
        {"build/QN_Command -c -i 192.168.0.100 -o \"get chan 1 fader\" -e",
         {},
         {Float("/ch/01/mix/fader", 0.75f)},
         {"/ch/01/mix/fader"},
         {"/ch/01/mix/fader ,f 0.75"}},
        {"build/QN_Command -c -i 192.168.0.100 -o \"get chan 1 fader\" -e",
         {},
         {},
         {"/ch/01/mix/fader"},
         {"Error: No answer from the console for /ch/01/mix/fader"},
         2},
        // The tidbit file of the Tidbit files section.
        {"build/QN_Command -c -i 192.168.0.100 -t soundcheck.tid -e",
         {{"soundcheck.tid", kSoundcheck}},
         {},
         {"/ch/01/mix/fader ,f 0.5", "/ch/01/mix/on ,i 1", "/ch/01/mix/pan ,f 0.5"},
         {"Sent: /ch/01/mix/pan ,f 0.5"}},
        // Scene templates: the X32's template from this folder.
        {"build/QN_Command -c -i 192.168.0.100 -o 'export scene show.scn \"Main Show\" \"Act 1\"' -e",
         {{"X32Cmd.scn", "# a trimmed template\r\n/ch/01/config\r\n/ch/01/mix\r\n"}},
         {},
         {"/node ,s ch/01/config", "/node ,s ch/01/mix"}},
    };
    for (const CommandLineExample& e : examples) {
        SCOPED_TRACE(e.readme);
        ExpectInReadme(e.readme);
        for (const auto& [name, text] : e.files) Write(name, text);
        TestRig rig;
        rig.Mixer.AnswerEveryNode();
        for (const Answer& a : e.answers) rig.Mixer.AnswerRaw(a.address, a.bytes);
        EXPECT_EQ(RunCommandLine(rig, e.readme), e.code);
        std::vector<std::string> sent;
        for (const std::string& d : rig.Sent())
            if (d != OscQuery("/info")) sent.push_back(d);
        ExpectSentAsWritten(sent, e.sent);
        EXPECT_EQ(ShownLines(rig.Fake.Con.Text), e.shown);
    }
}

// The import of First steps: every line of the scene file goes to "/" as one string, as it stands.
TEST_F(ReadmeExamples, TheImportSendsEveryLineOfTheSceneFile) {
    const std::string line = "build/QN_Command -c -i 192.168.0.100 -o \"import show.scn\" -e";
    ExpectInReadme(line);
    Write("show.scn", "#2.7# \"Main Show\" \"\" %000000000 1\r\n/ch/01/mix ON -10 0 ON\r\n");
    TestRig rig;
    EXPECT_EQ(RunCommandLine(rig, line), 0);
    ExpectInReadme("`/ ,s \"/ch/01/mix ON -10 0 ON\"`");
    ExpectDatagrams(rig.Sent(),
                    {OscQuery("/info"), OscStr("/", "#2.7# \"Main Show\" \"\" %000000000 1"), OscStr("/", "/ch/01/mix ON -10 0 ON")},
                    line);
}

// The help screens hold what the README says they show, and none of what it says they leave out.
TEST_F(ReadmeExamples, TheHelpScreensShowWhatTheReadmeSaysAndLeaveOutTheRest) {
    ExpectInReadme("They leave out `-r`, every long form (`--ip=...`), and the terminal words `search` and `close`");
    TestRig rig;
    rig.Fake.Con.Input = {"exit"};
    EXPECT_EQ(RunCommandLine(rig, "build/QN_Command -h"), 0);
    const std::string& screen = rig.Fake.Con.Text;
    for (const char* shown : {"-h   (this screen)", "-e   (exit when done)", "-n   (do not display results)",
                              "-l logfilename", "-c  -i ip <-p port>", "-s <-p port>", "-o OscCommand",
                              "-t tidbitFile", "Connect 192.168.0.25 10023", "Set chan 1 fader to -10 db",
                              "Launch tidbit", "Disconnect", "LogFile", "Version", "Help", "Exit"})
        EXPECT_NE(screen.find(shown), std::string::npos) << shown;
    for (const char* left : {"-r", "--", "Search", "search", "Close", "close"})
        EXPECT_EQ(screen.find(left), std::string::npos) << left;
}

// The export of the Scene templates section writes the header and one line per answered node.
TEST_F(ReadmeExamples, TheSceneExportWritesTheHeaderAndTheAnswers) {
    ExpectInReadme("#2.7# \"Main Show\" \"Act 1\" %000000000 1");
    Write("X32Cmd.scn", "/ch/01/config\r\n/ch/01/mix\r\n");
    TestRig rig;
    rig.Mixer.AnswerEveryNode();
    EXPECT_EQ(RunCommandLine(rig, "build/QN_Command -c -i 192.168.0.100 -o 'export scene show.scn \"Main Show\" \"Act 1\"' -e"), 0);
    EXPECT_EQ(Read("show.scn"), "#2.7# \"Main Show\" \"Act 1\" %000000000 1\r\n/ch/01/config 1\r\n/ch/01/mix 1\r\n");
}

// A terminal session with a log: every output line is also in the log.
TEST_F(ReadmeExamples, ALoggedSessionKeepsEveryLine) {
    const std::string line = "build/QN_Command -c -i 192.168.0.100 -l show.log";
    ExpectInReadme(line);
    TestRig rig;
    rig.Fake.Con.Input = {"mute chan 1", "get mixer", "exit"};
    EXPECT_EQ(RunCommandLine(rig, line), 0);
    const std::string log = Read("show.log");
    EXPECT_TRUE(log.starts_with("**Logged at ")) << log;
    EXPECT_TRUE(log.ends_with("\nMixer is currently X32\n** Bye Bye **\nDisconnected\n")) << log;
}

// The show of First steps: the program shows nothing and runs the two triggers at their times
// until it is stopped (here by a terminate signal at 22:00).
TEST_F(ReadmeExamples, TheShowRunsItsTwoTriggersUntilItIsStopped) {
    const std::string show =
        "# show.tid: the doors open with scene 1, the main mix is muted at the end\n"
        "set trigger 1 19:30:00 once \"load scene 1\"\n"
        "set trigger 2 21:45:00 once \"mute main\"\n";
    ExpectInReadme(show);
    Write("show.tid", show);
    const std::string line = "build/QN_Command -c -i 192.168.0.100 -t show.tid -n";
    ExpectInReadme(line);
    TestRig rig;  // the fake clock stands at 12:00
    rig.Mixer.AnswerString("/info", "V2.05");  // triggers run once the console answered
    const double day = std::floor(rig.Fake.Clock.Days);
    rig.Fake.Sleep.OnSleep = [&] {
        if (rig.Fake.Clock.Days >= day + 22.0 / 24) throw StopRequest{SIGTERM};
    };
    EXPECT_EQ(RunCommandLine(rig, line), 128 + SIGTERM);
    std::vector<std::string> sent;
    for (const std::string& d : rig.Sent())
        if (d != OscQuery("/info")) sent.push_back(d);
    ExpectSentAsWritten(sent, {"/load ,si \"scene\" 1", "/main/st/mix/on ,i 0"}, false);
    EXPECT_EQ(rig.Fake.Con.Text, "");
}

// The trigger table: a free slot, then a trigger set for today (the setting prints its line) and
// listed back.
TEST_F(ReadmeExamples, TriggersAreListedAsTheReadmeShows) {
    TestRig rig;
    rig.Fake.Clock.Days = 46372.5;  // 2026-12-16 12:00
    ExpectInReadme("set trigger 3 18:30:00 daily \"mute chan 1\"");
    for (const char* line : {"get trigger 3", "set trigger 3 18:30:00 daily \"mute chan 1\"", "get trigger 3"})
        rig.Run(line);
    const std::string listed = "Trigger 3 at 18:30:0:0-2026:12:16 daily, do mute chan 1";
    ExpectInReadme(listed);
    ExpectInReadme("Trigger 3 is free");
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Trigger 3 is free", listed, listed}));
    EXPECT_TRUE(rig.Sent().empty());
}

// "pause 500" waits half a second, sending and showing nothing.
TEST_F(ReadmeExamples, APauseWaitsItsMilliseconds) {
    ExpectInReadme("`pause 500` waits 0.5 s");
    TestRig rig;
    const double start = rig.Fake.Clock.Days;
    rig.Run("pause 500");
    EXPECT_NEAR((rig.Fake.Clock.Days - start) * 86400.0, 0.5, 0.001);
    EXPECT_TRUE(rig.Sent().empty());
    EXPECT_TRUE(rig.Output().empty());
}

// The exports of the Capture buffers section: a tidbit file under the quoted name, and a snippet
// with a name as a quoted string and the icon as its stored value, both with CR LF line ends.
TEST_F(ReadmeExamples, TheBufferExportsWriteWhatTheConsoleAnswered) {
    ExpectInReadme("recall 1 tid \"My Setup.tid\"");
    ExpectInReadme("(`/ch/01/config/name \"Kick Drum\"`)");
    ExpectInReadme("(`/ch/01/config/icon 4`)");
    TestRig rig;
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    rig.Mixer.AnswerString("/ch/01/config/name", "Kick Drum");
    rig.Mixer.AnswerInt("/ch/01/config/icon", 4);
    for (const char* line : {"store 1 /ch/01/mix/fader", "recall 1 tid \"My Setup.tid\"", "store 2 /ch/01/config/name",
                             "store 2 /ch/01/config/icon", "recall 2 snp"})
        rig.Run(line);
    EXPECT_EQ(Read("My Setup.tid"), "#2.1# \"X32 Config\"\r\n/ch/01/mix/fader ,f 0.75\r\n");
    EXPECT_EQ(Read("Config.snp"),
              "#2.1# \"X32 Config\" 0 0 0 0 1\r\n/ch/01/config/name \"Kick Drum\"\r\n/ch/01/config/icon 4\r\n");
}

// "reset 1 gate": the gain stored in buffer 1 was 6 dB and is now 24 dB, so the gate's threshold
// moves up 18 dB, from -40 dB to -22 dB, taking both values from the console's answers.
TEST_F(ReadmeExamples, AGateResetFollowsTheGainSinceItWasStored) {
    ExpectInReadme("`reset 1 gate` with `/headamp/000/gain` in buffer 1");
    TestRig rig;
    rig.Mixer.AnswerFloat("/headamp/000/gain", 0.25f);
    rig.Mixer.AnswerFloat("/ch/01/gate/thr", 0.5f);
    rig.Run("store 1 /headamp/000/gain");
    rig.ClearSent();
    rig.State.OutputList.clear();
    rig.Mixer.AnswerFloat("/headamp/000/gain", 0.5f);
    rig.Run("reset 1 gate");
    ExpectDatagrams(rig.Sent(),
                    {OscQuery("/headamp/000/gain"), OscQuery("/ch/01/gate/thr"), OscFloat("/ch/01/gate/thr", 0.725f)},
                    "reset 1 gate");
    EXPECT_TRUE(rig.Output().empty());
}

// "go scene next" on scene 5 asks the scene names from 6 on and goes to the first named one.
TEST_F(ReadmeExamples, GoSceneNextGoesToTheNextNamedScene) {
    ExpectInReadme("`go scene next` on scene 5: `/-prefs/show_control ,i 1`, query `/-show/prepos/current`");
    ExpectInReadme("then `/-action/goscene` with it (`,i 6` when scene 6 has a name, `,i 7` when only 7 has)");
    for (const int named : {6, 7}) {
        SCOPED_TRACE(named);
        TestRig rig;
        rig.Mixer.AnswerInt("/-show/prepos/current", 5);
        for (int scene = 6; scene <= named; ++scene)
            rig.Mixer.AnswerString("/-show/showfile/scene/00" + std::to_string(scene) + "/name", scene == named ? "Act 2" : "");
        rig.Run("go scene next");
        std::vector<std::string> expected = {OscInt("/-prefs/show_control", 1), OscQuery("/-show/prepos/current")};
        for (int scene = 6; scene <= named; ++scene)
            expected.push_back(OscQuery("/-show/showfile/scene/00" + std::to_string(scene) + "/name"));
        expected.push_back(OscInt("/-action/goscene", named));
        ExpectDatagrams(rig.Sent(), expected, "go scene next");
        EXPECT_TRUE(rig.Output().empty());
    }
}

// "wave 8 16 30": channels 1-8 follow one sine between the bottom and 0.9, each a step behind the
// one before, 16 steps a cycle, for 30 s, and nothing is read first.
TEST_F(ReadmeExamples, AWaveMovesItsFadersWithoutReadingThem) {
    ExpectInReadme("`wave 8 16 30` runs a sine wave across the faders of channels 1-8 (between the bottom and 0.9, 16 steps a cycle) for 30 s, without reading them first");
    TestRig rig;
    const double start = rig.Fake.Clock.Days;
    rig.Run("wave 8 16 30");
    const auto sent = rig.SentText();
    ASSERT_GE(sent.size(), 8u * 32);
    ASSERT_EQ(sent.size() % 8, 0u);
    std::vector<std::vector<float>> levels(8);  // each channel's levels, step by step
    for (size_t i = 0; i < sent.size(); ++i) {
        const std::string address = "/ch/0" + std::to_string(i % 8 + 1) + "/mix/fader ,f ";
        ASSERT_TRUE(sent[i].starts_with(address)) << i << ": " << sent[i];
        levels[i % 8].push_back(std::stof(sent[i].substr(address.size())));
    }
    float low = 1, high = 0;
    for (size_t ch = 0; ch < 8; ++ch)
        for (size_t step = 0; step < levels[ch].size(); ++step) {
            low = std::min(low, levels[ch][step]);
            high = std::max(high, levels[ch][step]);
            if (step + 16 < levels[ch].size()) {
                EXPECT_FLOAT_EQ(levels[ch][step + 16], levels[ch][step]) << ch << " " << step;
            }
            if (ch > 0 && step + 1 < levels[ch].size()) {
                EXPECT_FLOAT_EQ(levels[ch][step], levels[ch - 1][step + 1]) << ch << " " << step;
            }
        }
    EXPECT_NEAR(low, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(high, 0.9f);
    EXPECT_NEAR((rig.Fake.Clock.Days - start) * 86400.0, 30.0, 0.1);
    EXPECT_TRUE(rig.Output().empty());
}

// "launch tidbit fix.tid" runs the file's lines.
TEST_F(ReadmeExamples, ALaunchedTidbitFileRunsItsLines) {
    ExpectInReadme("`launch tidbit fix.tid` runs the file");
    Write("fix.tid", "mute chan 1\n/ch/01/mix/pan ,f 0.5\n");
    TestRig rig;
    rig.Run("launch tidbit fix.tid");
    ExpectDatagrams(rig.Sent(), {OscInt("/ch/01/mix/on", 0), OscFloat("/ch/01/mix/pan", 0.5f)}, "launch tidbit fix.tid");
}

// "update 2 tidbit fix.tid": the scene's safes cleared, the scene loaded, the file run 7 s later,
// the safes put back 3 s after it and the scene saved under its own name and note, each value
// taken from the console's answer; a missing file is said and nothing is sent.
TEST_F(ReadmeExamples, AnUpdateRunsTheFileOnTheLoadedSceneAndSavesIt) {
    ExpectInReadme("`update 2 tidbit fix.tid`: clears scene 2's safes, loads the scene, waits 7 s, runs `fix.tid`, waits 3 s, puts the safes back and saves the scene under its own name and note");
    ExpectInReadme("(`Error: Tidbit file fix.tid does not exist`) with nothing sent");
    {
        TestRig rig;
        rig.Run("update 2 tidbit fix.tid");
        EXPECT_TRUE(rig.Sent().empty());
        EXPECT_EQ(rig.Output(), std::vector<std::string>{"Error: Tidbit file fix.tid does not exist"});
    }
    Write("fix.tid", "mute chan 1\n");
    TestRig rig;
    const std::string scene = "/-show/showfile/scene/002/";
    rig.Mixer.AnswerInt(scene + "safes", 5);
    rig.Mixer.AnswerString(scene + "name", "Act 1");
    rig.Mixer.AnswerString(scene + "notes", "loud");
    const double start = rig.Fake.Clock.Days;
    rig.Run("update 2 tidbit fix.tid");
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{scene + "safes ,", scene + "safes ,i 0", "/load ,si scene 2",
                                                        "/ch/01/mix/on ,i 0", scene + "safes ,i 5", scene + "name ,",
                                                        scene + "notes ,", "/save ,siss scene 2 \"Act 1\" loud"}));
    EXPECT_NEAR((rig.Fake.Clock.Days - start) * 86400.0, 10.0, 0.2);
    EXPECT_TRUE(rig.Output().empty());
}

}  // namespace
}  // namespace qn::test
