// What a one-shot run says and how it ends when it cannot do what it was asked: one table of
// commands, each with what the console answers, the lines on the screen and the exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/application.h"
#include "support/fake_console.h"
#include "support/test_rig.h"
#include "support/scratch_folder.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct Case {
    const char* name;
    std::vector<std::string> options;                          // after -i and -p; "-e" is added
    std::vector<std::pair<std::string, std::string>> answers;  // address, answer datagram
    Lines lines;                                               // on the screen, in order
    int code;
};

// The screen's lines without the prompts that follow each.
Lines ScreenLines(const std::string& screen) {
    Lines lines;
    std::string rest = screen;
    for (size_t end; (end = rest.find('\n')) != std::string::npos; rest.erase(0, end + 1)) {
        std::string line = rest.substr(0, end);
        while (line.rfind(">> ", 0) == 0) line.erase(0, 3);
        lines.push_back(line);
    }
    return lines;
}

// Runs the case's options (after -i and -p of the rig's console when rigAddress) and "-e" against a
// console of the family given.
void ExpectOneShot(const Case& c, bool rigAddress, const std::string& family = "X32") {
    TestRig rig(family);
    for (const auto& [address, datagram] : c.answers) rig.Mixer.AnswerRaw(address, datagram);
    std::vector<std::string> options;
    if (rigAddress) options = {"-i", "127.0.0.1", "-p", std::to_string(rig.Mixer.Port())};
    options.insert(options.end(), c.options.begin(), c.options.end());
    options.push_back("-e");
    EXPECT_EQ(ProgramMain(rig.Shell, options), c.code) << c.name;
    EXPECT_EQ(ScreenLines(rig.Fake.Con.Text), c.lines) << c.name;
}

TEST(Refusals, EachIsSaidAndEndsAOneShotRunWithItsCode) {
    const ScratchFolder folder("refusals");
    const std::string missing = folder.File("none.tid");
    const std::string bad = folder.Write("bad.tid", "/ch/01/mix/on ,i x\n");
    const std::string fader = "/ch/01/mix/fader";
    const std::string name = "/ch/01/config/name";
    const Case cases[] = {
        {"a word no switch takes", {"-o", "set chan 1 mute maybe"}, {}, {"Incorrect value"}, 2},
        {"a position no integer holds", {"-o", "set xlive position 99999999999"}, {}, {"Incorrect value"}, 2},
        {"a switch answered 5",
         {"-o", "toggle global hard mutes"},
         {{"/-prefs/hardmute", OscInt("/-prefs/hardmute", 5)}},
         {"Error: The console's value 5 for /-prefs/hardmute is outside 0..1"},
         2},
        {"a fader answered below 0",
         {"-o", "decrease chan 1 fader 3"},
         {{fader, OscFloat(fader, -1.0f)}},
         {"Error: The console's value -1 for /ch/01/mix/fader is outside 0..1"},
         2},
        {"a fade from a fader answered 9",
         {"-o", "fade chan 1 1 0"},
         {{fader, OscFloat(fader, 9.0f)}},
         {"Error: The console's value 9 for /ch/01/mix/fader is outside 0..1"},
         2},
        {"a fader captured from an integer answer",
         {"-o", "store chan 1 fader 1"},
         {{fader, OscInt(fader, 1)}},
         {"Error: No answer from the console for /ch/01/mix/fader"},
         2},
        {"a name captured with a double quote",
         {"-o", "store 1 /ch/01/config/name"},
         {{name, OscStr(name, "Say \"hi\"")}},
         {"Error: The answer for /ch/01/config/name holds a double quote; the line is left out"},
         2},
        {"a missing tidbit file", {"-t", missing}, {}, {"Error: Tidbit file " + missing + " does not exist"}, 2},
        {"a tidbit line whose value does not match", {"-t", bad}, {}, {"Error: Value does not match the type"}, 2},
        // The query was answered: shown, with the word that the line does not send it back.
        {"a shown answer with a double quote",
         {"-o", "/ch/01/config/name"},
         {{name, OscStr(name, "Say \"hi\"")}},
         {"/ch/01/config/name ,s \"Say \"hi\"\"",
          "The answer for /ch/01/config/name holds a double quote: it cannot be sent back as written"},
         0},
        // Control bytes reach the screen as blanks.
        {"a shown answer with control bytes",
         {"-o", "/ch/01/config/name"},
         {{name, OscStr(name, "Kick\t\x1b[2JIn")}},
         {"/ch/01/config/name ,s Kick  [2JIn"},
         0},
        {"a fader answered inside",
         {"-o", "get chan 1 fader"},
         {{fader, OscFloat(fader, 0.75f)}},
         {"/ch/01/mix/fader ,f 0.75"},
         0},
    };
    for (const Case& c : cases) ExpectOneShot(c, true);
}

// Words, values and commands refused before anything goes out (or with only the bare query of the
// address going out): each says its own line, and the run ends with 2.
TEST(Refusals, CommandsMissingOrMisnamingAValueEndAOneShotRunWith2) {
    const Case cases[] = {
        {"an OSC line short of a value",
         {"-o", "/ch/01/mix/fader ,ff 0.5"},
         {},
         {"Error: One of the values seems to be missing"},
         2},
        {"an OSC line with a value of another type",
         {"-o", "/ch/01/mix/fader ,fi 0.5 x"},
         {},
         {"Error: One of the values do not match one of the types"},
         2},
        {"an OSC line whose one value does not match",
         {"-o", "/ch/01/mix/on ,i x"},
         {},
         {"Value does not match the type"},
         2},
        {"load without its kind", {"-o", "load"}, {}, {"Error: Something is missing. Try again"}, 2},
        {"load of an effect without its slot", {"-o", "load fx 1"}, {}, {"Error: Missing 3rd value. Try again"}, 2},
        {"load of a channel preset short of a value",
         {"-o", "load chan 1 2"},
         {},
         {"Error: Missing one of the values. Try again"},
         2},
        {"go without a direction", {"-o", "go scene"}, {}, {"Error: Something is missing. Try again"}, 2},
        {"save without its kind", {"-o", "save"}, {}, {"Error: Something is missing. Try again"}, 2},
        {"fade without a fader kind", {"-o", "fade"}, {}, {"Error: Missing fade value(s)"}, 2},
        {"xfade short of its second group", {"-o", "xfade chan 1 0"}, {}, {"Error: Missing xfade value(s)"}, 2},
        {"wave of 0 steps per cycle",
         {"-o", "wave 4 0 2"},
         {},
         {"Error: Wave needs a number of steps per cycle other than 0"},
         2},
        {"recall of a numbered template without a range",
         {"-o", "recall 3 /ch/##/mix/on"},
         {},
         {"Error: No range for the \"#\" of /ch/##/mix/on"},
         2},
        {"a trigger slot outside the table",
         {"-o", "get trigger 0"},
         {},
         {"Error: Trigger slot 0 is not between 1 and 20"},
         2},
        {"a mixer model no console has",
         {"-o", "set mixer X99"},
         {},
         {"Mixer can only be XR12, XR16, XR18, X18, MR12, MR18, X32, M32", "Mixer is set to "},
         2},
        {"a connect to no IPv4 address",
         {"-o", "connect 300.1.1.1"},
         {},
         {"Error: \"300.1.1.1\" is not an IPv4 address"},
         2},
    };
    for (const Case& c : cases) ExpectOneShot(c, true);
}

// Before the console's family is known, a fader number past the larger family's count.
TEST(Refusals, AFadeOfFadersNoConsoleHasEndsAOneShotRunWith2) {
    const Case c{"a fade past the channels of any console",
                 {"-o", "fade chan 1-99999999 1 0"},
                 {},
                 {"Error: A console has channels 1 to 32"},
                 2};
    ExpectOneShot(c, true, "");
}

// A sentence is done in full or refused: a word refused after a pair's first value sends nothing of
// the pair, and the line names the first word that cannot be used, the value before a word after it.
TEST(Refusals, ASentenceWithARefusedLaterWordSendsNothing) {
    struct Whole {
        const char* family;
        const char* command;
        Lines sent;  // OSC text of the datagrams after the start-up's /info
        Lines lines;
        int code;
    };
    const Whole cases[] = {
        {"X32", "set routing output 3 src mc tap nowhere", {}, {"Incorrect value"}, 2},
        {"X32", "set routing output 1-2 src bus 5 tap nowhere", {}, {"Incorrect value"}, 2},
        {"X32", "set routing output 1 invert maybe now", {}, {"Incorrect value"}, 2},
        {"X32", "set routing p16 1 group c now", {}, {"Incorrect value"}, 2},
        {"X32", "set routing output 1 invert on now", {}, {"Error: \"now\" comes after the value: a parameter takes no more words"}, 2},
        {"X32", "set routing output 3 src mc tap pre", {"/outputs/main/03/src ,i 3", "/outputs/main/03/pos ,i 6"}, {}, 0},
        {"X-Air", "set routing p16 4 ch01 tap nowhere", {}, {"Incorrect value"}, 2},
        {"X-Air", "set routing p16 4 ch1 tap pre", {}, {"Incorrect value"}, 2},
        {"X-Air", "set routing p16 4 ch01 tap pre", {"/routing/p16/04/src ,i 0", "/routing/p16/04/pos ,i 8"}, {}, 0},
        {"X32", "set fx 1-2 decay 2 extra", {}, {"Error: \"extra\" comes after the value: a parameter takes no more words"}, 2},
        {"X32", "set dp48 group 2 Second  Set", {"/config/dp48/grpname/02 ,s \"Second  Set\""}, {}, 0},
    };
    for (const Whole& c : cases) {
        TestRig rig(c.family);
        const std::vector<std::string> options{"-i", "127.0.0.1", "-p", std::to_string(rig.Mixer.Port()),
                                               "-o", c.command, "-e"};
        EXPECT_EQ(ProgramMain(rig.Shell, options), c.code) << c.command;
        EXPECT_EQ(ScreenLines(rig.Fake.Con.Text), c.lines) << c.command;
        Lines sent = rig.SentText();
        std::erase_if(sent, [](const std::string& d) { return d.rfind("/info", 0) == 0; });
        EXPECT_EQ(sent, c.sent) << c.command;
    }
}

// Runs the sentence as a one-shot command against the rig's console and gives the exit code.
int RunSentence(TestRig& rig, const std::string& sentence) {
    return ProgramMain(rig.Shell, {"-i", "127.0.0.1", "-p", std::to_string(rig.Mixer.Port()), "-o", sentence, "-e"});
}

// A range whose words are refused says so once, as its first index would alone, and sends nothing
// after the connect: no pair-link look-up, no later index.
TEST(Refusals, ARangeOfRefusedWordsSaysOneLineAndSendsNothing) {
    const struct RangeCase {
        const char* family;
        const char* sentence;
        std::string line;
    } cases[] = {
        {"X32", "set chan 1-3 fader abc", "Incorrect value"},
        {"X32", "set bus 1-4 mute maybe", "Incorrect value"},
        {"X32", "set chan 1-4 send 1 fader abc", "Incorrect value"},
        {"X32", "set chan 1-4 mutegroup 9 on", "Error: An X32 has mute groups 1 to 6"},
        {"X32", "increase chan 1-4 fader abc", "Incorrect value"},
        {"X32", "set mute 1-3 maybe", "Incorrect value"},
        {"X32", "set bus 1-16 gate on", "Error: An X32 bus has no gate"},
        {"XR18", "set chan 1-4 fader abc", "Incorrect value"},
        {"X32", "set chan 1 sends 1-4 fade abc", "Incorrect value"},
        {"X32", "set chan 1-2 sends 1-4 fade abc", "Incorrect value"},
        {"X32", "set chan 1 peq 1-4 gain abc", "Incorrect value"},
        {"X32", "set routing output 1-4 invert maybe", "Incorrect value"},
        {"X32", "set routing p16 1-4 tap nowhere", "Incorrect value"},
        {"XR18", "set routing p16 1-4 nowhere", "Incorrect value"},
        {"XR18", "set routing p16 1-4 ch01 tap nowhere", "Incorrect value"},
        {"",
         "set chan 1-3 gate mode gate",
         "Error: \"gate\" is another choice on an X32 than on an X-Air: name the console first (set mixer X32, set "
         "mixer XR18, ...)"},
    };
    for (const RangeCase& c : cases) {
        TestRig rig(c.family);
        EXPECT_EQ(RunSentence(rig, c.sentence), 2) << c.sentence;
        EXPECT_EQ(ScreenLines(rig.Fake.Con.Text), Lines{c.line}) << c.sentence;
        // The connect's own query is all that leaves.
        EXPECT_EQ(rig.SentText(), Lines{"/info ,"}) << c.sentence;
    }
}

// An effect's words are judged by its type: a range asks the first slot's type, and no more once
// the words are refused for it.
TEST(Refusals, AnEffectRangeOfRefusedWordsAsksOnlyTheFirstSlot) {
    TestRig rig("X32");
    rig.Mixer.AnswerInt("/fx/1/type", 0);
    rig.Mixer.AnswerInt("/fx/2/type", 0);
    EXPECT_EQ(RunSentence(rig, "set fx 1-2 decay abc"), 2);
    EXPECT_EQ(ScreenLines(rig.Fake.Con.Text), Lines{"Incorrect value"});
    EXPECT_EQ(rig.SentText(), (Lines{"/info ,", "/fx/1/type ,"}));
}

// The start-up's own refusals: the options give no usable address.
TEST(Refusals, AStartUpConnectWithoutAUsableAddressEndsAOneShotRunWith2) {
    const Case cases[] = {
        {"-c without an address", {"-c"}, {}, {"Error: No IP address provided"}, 2},
        {"-i of no IPv4 address", {"-i", "not.an.ip"}, {}, {"Error: \"not.an.ip\" is not an IPv4 address"}, 2},
    };
    for (const Case& c : cases) ExpectOneShot(c, false);
}

}  // namespace
}  // namespace qn::test
