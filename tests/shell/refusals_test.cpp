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

TEST(Refusals, EachIsSaidAndEndsAOneShotRunWithItsCode) {
    const fs::path folder = fs::temp_directory_path() / ("qn-refusals-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string missing = (folder / "none.tid").string();
    const std::string bad = (folder / "bad.tid").string();
    std::ofstream(bad) << "/ch/01/mix/on ,i x\n";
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
    for (const Case& c : cases) {
        TestRig rig("X32");
        for (const auto& [address, datagram] : c.answers) rig.Mixer.AnswerRaw(address, datagram);
        std::vector<std::string> options{"-i", "127.0.0.1", "-p", std::to_string(rig.Mixer.Port())};
        options.insert(options.end(), c.options.begin(), c.options.end());
        options.push_back("-e");
        EXPECT_EQ(ProgramMain(rig.Shell, options), c.code) << c.name;
        EXPECT_EQ(ScreenLines(rig.Fake.Con.Text), c.lines) << c.name;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace qn::test
