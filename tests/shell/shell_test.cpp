// The program shell run in-process: settings file, options, terminal transcripts and the log file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "helpers/clock_text.h"
#include "osc/engine.h"
#include "shell/application.h"
#include "support/test_rig.h"
#include "support/scratch_folder.h"
#include "shell/version.h"

namespace qn::test {
namespace {

// The version as the program prints it.
const std::string kVersion(kVersionText);

namespace fs = std::filesystem;

class Shell : public ::testing::Test {
protected:
    void SetUp() override { rig_.Fake.Dirs.Exe = folder_.File("QN_Command"); }

    void WriteIni(const std::string& body) { folder_.Write("QN_Command.ini", "[Details]\r\n" + body); }
    std::string File(const std::string& name) { return folder_.File(name); }
    std::string Read(const std::string& path) { return folder_.Read(path); }
    int Run(std::vector<std::string> parameters) {
        ::testing::internal::CaptureStderr();
        int code = ProgramMain(rig_.Shell, parameters);
        errors_ = ::testing::internal::GetCapturedStderr();
        return code;
    }
    std::string Port() { return std::to_string(rig_.Mixer.Port()); }
    const std::string& Screen() { return rig_.Fake.Con.Text; }

    ScratchFolder folder_{"shell"};
    TestRig rig_;
    std::string errors_;
};

TEST_F(Shell, OneCommandFromTheCommandLineShowsNothingAndEndsWithZero) {
    int code = Run({"-c", "-i", "127.0.0.1", "-p", Port(), "-o", "/ch/01/mix/on ,i 1", "-e", "-n"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Screen(), "");
    // -c connects (the start-up's own connect to the same address asks nothing more), then the command.
    EXPECT_EQ(rig_.SentText(2), (std::vector<std::string>{"/info ,", "/ch/01/mix/on ,i 1"}));
    EXPECT_TRUE(rig_.Shell.EndRequested);
    EXPECT_EQ(rig_.State.MixerFamily, Family::X32);
}

TEST_F(Shell, PortChoosesTheFamily) {
    rig_.State.MixerFamily = Family::Unknown;
    Run({"-c", "-i", "127.0.0.1", "-p", "10024", "-e", "-n"});
    EXPECT_EQ(rig_.State.MixerFamily, Family::XAir);
}

TEST_F(Shell, WrongOptionsEndTheProgramWithTheCheckersMessage) {
    struct Case {
        std::vector<std::string> parameters;
        const char* message;
    } cases[] = {
        {{"-x"}, "Invalid option at position 1: \"x\""},
        {{"-e", "--bogus"}, "Invalid option at position 2: \"bogus\""},
        {{"-e", "-o"}, "Option at position 2 needs an argument : o"},
        {{"-i", "-e"}, "Option at position 1 needs an argument : i"},
        {{"--exit=1"}, "Option at position 1 does not allow an argument: exit"},
        // A long option takes its value only after "=": the next word is not it.
        {{"-c", "--ip", "127.0.0.1", "-e"}, "Option at position 2 needs an argument : ip"},
        {{"--osc"}, "Option at position 1 needs an argument : osc"},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
        ::testing::internal::CaptureStderr();
        int code = ProgramMain(rig.Shell, c.parameters);
        std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1) << c.message;
        EXPECT_EQ(errors, std::string(c.message) + "\n");
        EXPECT_TRUE(rig.Sent().empty());
    }
}

TEST_F(Shell, ConnectWithoutAnAddressSaysSoAndGoesOn) {
    Run({"-c", "-e"});
    EXPECT_EQ(Screen(), "Error: No IP address provided\n>> ");
}

TEST_F(Shell, AnAddressThatIsNotIPv4IsReportedOnceAndConnectsNothing) {
    const std::string line = "Error: \"not.an.ip\" is not an IPv4 address\n>> ";
    // From -i: -c and the start-up's own connect would both use it; the line comes once.
    rig_.Link.Disconnect();
    // The command then has no console to go to, which it says; the run ends with 2.
    EXPECT_EQ(Run({"-c", "-i", "not.an.ip", "-p", Port(), "-o", "/ch/01/mix/on ,i 1", "-e"}), 2);
    EXPECT_EQ(Screen(), line + NotConnectedLine() + "\n>> ");
    EXPECT_FALSE(rig_.Link.HasSocket());

    // From the settings file.
    TestRig rig;
    rig.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
    rig.Link.Disconnect();
    WriteIni("IP=not.an.ip\r\nPort=" + Port() + "\r\n");
    ProgramMain(rig.Shell, {"-e"});
    EXPECT_EQ(rig.Fake.Con.Text, line);

    // Typed in the terminal; a later good address still connects.
    TestRig typed;
    typed.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
    typed.Link.Disconnect();
    fs::remove(File("QN_Command.ini"));
    typed.Fake.Con.Input = {"connect not.an.ip " + std::to_string(typed.Mixer.Port()),
                            "connect 127.0.0.1 " + std::to_string(typed.Mixer.Port()), "exit"};
    ProgramMain(typed.Shell, {"-h"});
    EXPECT_NE(typed.Fake.Con.Text.find(">> >> " + line + ">> "), std::string::npos) << typed.Fake.Con.Text;
    EXPECT_EQ(typed.SentText(1), (std::vector<std::string>{"/info ,"}));
    EXPECT_TRUE(rig_.Sent().empty());
    EXPECT_TRUE(rig.Sent().empty());
}

// Each -o command runs, in the order given, after the one connect; -s before -i still ends aimed at
// the address given.
TEST_F(Shell, EveryCommandOptionRunsInTheOrderGiven) {
    EXPECT_EQ(Run({"-c", "-i", "127.0.0.1", "-p", Port(), "-o", "/a ,i 1", "--osc=/b ,i 2", "-o", "/a ,i 3", "-e",
                   "-n"}),
              0);
    EXPECT_EQ(rig_.SentText(4), (std::vector<std::string>{"/info ,", "/a ,i 1", "/b ,i 2", "/a ,i 3"}));
}

// A port outside 1..65535 would wrap (99999 to 34463): it is refused once, nothing is sent, and a
// one-shot run ends with 2. The terminal's connect refuses it the same way and keeps the link.
TEST_F(Shell, APortOutsideItsRangeIsRefusedOnceAndConnectsNothing) {
    for (const char* port : {"99999", "65536", "0", "-1"}) {
        TestRig rig;
        rig.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
        rig.Link.Disconnect();
        rig.ClearSent();
        EXPECT_EQ(ProgramMain(rig.Shell, {"-c", "-i", "127.0.0.1", "--port=" + std::string(port), "-o", "/a ,i 1", "-e"}),
                  2)
            << port;
        EXPECT_EQ(rig.Fake.Con.Text, "Error: Port " + std::string(port) + " is not between 1 and 65535\n>> " +
                                         NotConnectedLine() + "\n>> ")
            << port;
        EXPECT_FALSE(rig.Link.HasSocket()) << port;
    }
    rig_.Fake.Con.Input = {"connect 127.0.0.1 70000", "/a ,i 1", "exit"};
    Run({"-i", "127.0.0.1", "-p", Port()});
    EXPECT_NE(Screen().find("Error: Port 70000 is not between 1 and 65535\n"), std::string::npos) << Screen();
    EXPECT_EQ(rig_.SentText(2), (std::vector<std::string>{"/info ,", "/a ,i 1"}));
}

// Input from a pipe can press no key: the second help screen follows the first without the key line,
// and the first input line is a whole command.
TEST_F(Shell, HelpInAPipeWaitsForNoKey) {
    rig_.Fake.Con.KeysPressable = false;
    rig_.Fake.Con.Input = {"version", "exit"};
    Run({"-h"});
    EXPECT_EQ(rig_.Fake.Con.KeyWaits, 0);
    EXPECT_EQ(Screen().find("Press a key"), std::string::npos);
    EXPECT_NE(Screen().find("    QN_Command -s -o \"Toggle chan 1 mute\" -e -n\n\n"), std::string::npos);
    EXPECT_NE(Screen().find("Terminal commands:\n"), std::string::npos);
    EXPECT_NE(Screen().find(">> QN_Command (ver " + kVersion + ")\n"), std::string::npos);
}

TEST_F(Shell, OptionValues) {
    Run({"-p", "", "-e", "-n"});
    EXPECT_EQ(rig_.Shell.Port, "10023");
    Run({"--ip=127.0.0.1", "--port=" + Port(), "--exit", "--nodisplay", "--osc=/a ,i 2"});
    EXPECT_EQ(rig_.Shell.IP, "127.0.0.1");
    EXPECT_EQ(rig_.SentText(2), (std::vector<std::string>{"/info ,", "/a ,i 2"}));
}

TEST_F(Shell, NoParametersShowTheHelpScreensBeforeTheTerminal) {
    Run({});
    EXPECT_EQ(rig_.Fake.Con.Clears, 2);
    EXPECT_EQ(rig_.Fake.Con.KeyWaits, 1);
    EXPECT_NE(Screen().find("\n        QN_Command (version " + kVersion + ")\n\nCommandline:\n    -h   (this screen)\n"),
              std::string::npos);
    EXPECT_NE(Screen().find("\n*** Press a key to continue ***\n"), std::string::npos);
    EXPECT_NE(Screen().find("      Launch tidbit \"c:\\Utils\\Tidbits\\Test 2.tid\"\n"), std::string::npos);
    // The closed input ends the terminal like "exit".
    EXPECT_NE(Screen().find("** Bye Bye **"), std::string::npos);
}

TEST_F(Shell, DisplayOffInTheSettingsFileShowsNoHelp) {
    WriteIni("DisplayIt=0\r\nAllDone=1\r\n");
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(rig_.Fake.Con.Clears, 0);
    EXPECT_EQ(Screen(), "");
}

// A get that could not look up what to ask (the input source that feeds the channel's head amp)
// asked the console nothing: the one-shot run ends with 2, as for an unanswered query.
TEST_F(Shell, AGetWhoseLookUpIsUnansweredEndsWithTwo) {
    EXPECT_EQ(Run({"-c", "-i", "127.0.0.1", "-p", Port(), "-o", "get chan 3 gain", "-e", "-n"}), 2);
    EXPECT_EQ(rig_.Output(), std::vector<std::string>{});
    EXPECT_EQ(rig_.SentText(3).back(), "/ch/03/config/source ,");
}

// A settings file that begins with a byte order mark keeps its first line, the section name.
TEST_F(Shell, ASettingsFileWithAByteOrderMarkIsRead) {
    folder_.Write("QN_Command.ini", "\xEF\xBB\xBF[Details]\r\nDisplayIt=0\r\nAllDone=1\r\n");
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(rig_.Fake.Con.Clears, 0);
    EXPECT_EQ(Screen(), "");
}

TEST_F(Shell, TerminalKeywords) {
    TestRig rig;
    rig.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
    rig.Fake.Con.Input = {"version", "ver", "conn", "close", "never read"};
    ProgramMain(rig.Shell, {"-h"});
    const std::string& screen = rig.Fake.Con.Text;
    const std::string terminal = screen.substr(screen.rfind("Exit     (exit from QN_Command)\n\n>> "));
    EXPECT_EQ(terminal,
              "Exit     (exit from QN_Command)\n\n>> "
              ">> QN_Command (ver " + kVersion + ")\n>> "
              ">> QN_Command (ver " + kVersion + ")\n>> "
              ">> Error: No IP address provided\n>> "
              ">> ** Bye Bye **\n>> Disconnected\n>> ");
    EXPECT_EQ(rig.Shell.IP, "");
    EXPECT_EQ(rig.Fake.Con.Input.size(), 1u);
}

TEST_F(Shell, TypedLinesGoToTheEngine) {
    rig_.Fake.Con.Input = {"/ch/01/mix/fader ,f x", "/ch/01/mix/on ,i 0", "exit"};
    Run({"-i", "127.0.0.1", "-p", Port()});
    EXPECT_NE(Screen().find(">> Value does not match the type\n>> "), std::string::npos);
    EXPECT_EQ(rig_.SentText(2), (std::vector<std::string>{"/info ,", "/ch/01/mix/on ,i 0"}));
}

TEST_F(Shell, TheAnswersToTheUsersQueriesAreShownAndLogged) {
    rig_.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    rig_.Mixer.AnswerString("/ch/01/config/name", "Kick In");
    rig_.Mixer.AnswerInt("/ch/01/mix/on", 1);
    const std::string tidbit = File("ask.tid");
    std::ofstream(tidbit) << "/ch/01/config/name\n";
    const std::string log = File("answers.log");
    rig_.Fake.Con.Input = {
        "/ch/01/mix/fader",
        "get chan 1 fader",
        "get chan 1 name",
        "/ch/01/mix/on ,t",  // a toggle reads the value and shows nothing
        "toggle chan 1 mute",
        "/ch/01/mix/fader ,d 3",     // so does a step
        "store 1 /ch/01/mix/fader",  // and a capture, which says what it kept
        "launch tidbit \"" + tidbit + "\"",
        "/ch/02/mix/fader",
        "exit",
    };
    Run({"-i", "127.0.0.1", "-p", Port(), "-l", log});
    const std::string screen = Screen();
    const std::string stamp = "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days);
    EXPECT_EQ(screen, stamp +
                          "\n>> "
                          ">> /ch/01/mix/fader ,f 0.75\n>> "
                          ">> /ch/01/mix/fader ,f 0.75\n>> "
                          ">> /ch/01/config/name ,s \"Kick In\"\n>> "
                          ">> >> >> >> "
                          "Buffer 1 keeps /ch/01/mix/fader ,f 0.75 (1 line in all)\n>> "
                          ">> Sent: /ch/01/config/name\n>> /ch/01/config/name ,s \"Kick In\"\n>> "
                          ">> Error: No answer from the console for /ch/02/mix/fader\n>> "
                          ">> ** Bye Bye **\n>> Disconnected\n>> ");
    EXPECT_EQ(Read(log), stamp +
                             "\n/ch/01/mix/fader ,f 0.75\n/ch/01/mix/fader ,f 0.75\n/ch/01/config/name ,s \"Kick In\"\n"
                             "Buffer 1 keeps /ch/01/mix/fader ,f 0.75 (1 line in all)\n"
                             "Sent: /ch/01/config/name\n/ch/01/config/name ,s \"Kick In\"\n"
                             "Error: No answer from the console for /ch/02/mix/fader\n** Bye Bye **\nDisconnected\n");
}

TEST_F(Shell, LogFileGetsEveryOutputLineEvenWithoutDisplay) {
    const std::string log = File("run.log");
    Run({"-l", log, "-i", "127.0.0.1", "-p", Port(), "-o", "/a ,ii 1", "-e", "-n"});
    const std::string stamp = "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days);
    EXPECT_EQ(Read(log), stamp + "\nError: One of the values seems to be missing\n");
    EXPECT_EQ(Screen(), "");
}

// The lines the start-up wrote before -l opened the log are in it, after its first line.
TEST_F(Shell, TheLogHoldsTheLinesWrittenBeforeItOpened) {
    const std::string log = File("early.log");
    EXPECT_EQ(Run({"-l", log, "-c", "-p", "99999", "-e"}), 2);
    EXPECT_EQ(Read(log), "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days) +
                             "\nError: No IP address provided\nError: Port 99999 is not between 1 and 65535\n");
    EXPECT_EQ(Screen(), "Error: No IP address provided\n>> **Logged at " + FormatLogTime(rig_.Fake.Clock.Days) +
                            "\n>> Error: Port 99999 is not between 1 and 65535\n>> ");
}

TEST_F(Shell, LogFileTypedInTheTerminalAppends) {
    const std::string log = File("typed.log");
    std::ofstream(log) << "old\n";
    rig_.Fake.Con.Input = {"logfile " + log, "logf", "version", "exit"};
    Run({"-h"});
    EXPECT_EQ(Read(log), "old\n**Logged at " + FormatLogTime(rig_.Fake.Clock.Days) +
                             "\nLog filename is required\nQN_Command (ver " + kVersion + ")\n** Bye Bye **\nDisconnected\n");
}

// A log that cannot take its lines (a full device): the screen keeps every line, the log's error
// is said once on the error output, and a one-shot run ends with 1; the terminal goes on.
TEST_F(Shell, ALogThatCannotBeWrittenIsSaidOnceAndTheScreenKeepsEveryLine) {
    rig_.Fake.Con.Input = {"version", "version", "exit"};
    EXPECT_EQ(Run({"-l", "/dev/full", "-i", "127.0.0.1", "-p", Port(), "-o", "/a ,ii 1", "-e"}), 1);
    const std::string stamp = "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days);
    EXPECT_EQ(Screen(), stamp + "\n>> Error: One of the values seems to be missing\n>> ");
    EXPECT_EQ(errors_, "Error: Cannot write to the log file /dev/full: No space left on device\n");

    TestRig typed;
    typed.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
    typed.Fake.Con.Input = {"logfile /dev/full", "version", "exit"};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ProgramMain(typed.Shell, {"-h"}), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Error: Cannot write to the log file /dev/full: No space left on device\n");
    EXPECT_NE(typed.Fake.Con.Text.find(">> QN_Command (ver " + kVersion + ")\n>> >> ** Bye Bye **\n"), std::string::npos)
        << typed.Fake.Con.Text;
}

// A log name that cannot be opened (no folder, a folder, a FIFO nobody reads, which must not make
// the open wait for a reader) or holds a NUL byte keeps the log that was open, and says so.
TEST_F(Shell, ALogThatCannotBeOpenedKeepsTheOldOne) {
    const std::string log = File("kept.log");
    const std::string fifo = File("nobody.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    rig_.Fake.Con.Input = {"logfile " + File("no/such/folder.log"),
                           std::string("logfile a\0b", 11),
                           "logfile " + fifo,
                           "logfile " + File(""),
                           "version",
                           "exit"};
    EXPECT_EQ(Run({"-l", log}), 0);
    const std::string stamp = "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days);
    const std::string kept = "; the log stays " + log + "\n";
    EXPECT_EQ(Read(log),
              stamp + "\nError: Cannot open the log \"" + File("no/such/folder.log") + "\": No such file or directory" +
                  kept + "Error: Cannot open the log: its name holds a NUL byte" + kept +
                  "Error: Cannot open the log \"" + fifo + "\": no reader" + kept + "Error: Cannot open the log \"" +
                  File("") + "\": Is a directory" + kept + "QN_Command (ver " + kVersion + ")\n** Bye Bye **\nDisconnected\n");
    EXPECT_FALSE(fs::exists("a"));

    // From the settings file the name with a NUL ends the start-up like any log that cannot be opened.
    TestRig rig;
    rig.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
    WriteIni(std::string("LogOK=1\r\nLogFn=") + File("a") + std::string("\0b\r\n", 5));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ProgramMain(rig.Shell, {"-e"}), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Cannot open the log: its name holds a NUL byte\n");
    EXPECT_FALSE(fs::exists(File("a")));
}

// An output that could not be written ends the run with 1 once everything is logged.
TEST_F(Shell, AnOutputThatCouldNotBeWrittenEndsWithOneAfterTheLog) {
    const std::string log = File("out.log");
    rig_.Fake.Con.Failure = "Broken pipe";
    EXPECT_EQ(Run({"-l", log, "-i", "127.0.0.1", "-p", Port(), "-o", "/a ,ii 1", "-e"}), 1);
    EXPECT_EQ(errors_, "Error: Cannot write to the standard output: Broken pipe\n");
    EXPECT_EQ(Read(log), "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days) +
                             "\nError: One of the values seems to be missing\nError: Cannot write to the standard "
                             "output: Broken pipe\n");
}

// A terminal line over 4 MiB is left out with one error line; the next line runs.
TEST_F(Shell, ATerminalLineOverFourMebibytesIsLeftOut) {
    const std::string log = File("long.log");
    rig_.Fake.Con.Input = {"/ch/01/mix/on ,i 1" + std::string(kMaxTextLineBytes, ' '), "version", "exit"};
    EXPECT_EQ(Run({"-l", log, "-i", "127.0.0.1", "-p", Port()}), 0);
    EXPECT_EQ(Read(log), "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days) +
                             "\nError: A terminal line is longer than 4194304 bytes and is left out\n"
                             "QN_Command (ver " + kVersion + ")\n** Bye Bye **\nDisconnected\n");
    EXPECT_EQ(rig_.SentText(1), (std::vector<std::string>{"/info ,"}));
}

TEST_F(Shell, SettingsFileBooleansReadOnlyALeadingOne) {
    const std::string log = File("ini.log");
    WriteIni("LogOK=true\r\nLogFn=" + log + "\r\nAllDone=1\r\nDisplayIt=0\r\n");
    Run({});
    EXPECT_FALSE(fs::exists(log));

    TestRig rig;
    rig.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
    WriteIni("LogOK=1\r\nLogFn=" + log + "\r\nAllDone=1\r\nDisplayIt=0\r\n");
    ProgramMain(rig.Shell, {});
    EXPECT_EQ(Read(log), "**Logged at " + FormatLogTime(rig.Fake.Clock.Days) + "\n");
}

// The tidbit file of -t and of the settings file is the name as given: its blanks and words such as
// "to" are the file's, and a name in double quotes is the text between them.
TEST_F(Shell, ATidbitFileIsRunByItsNameAsGiven) {
    const std::string tidbit = File("set  to go.tid");
    std::ofstream(tidbit, std::ios::binary) << "/ch/01/mix/on ,i 1\n";
    for (const std::string& name : {tidbit, "\"" + tidbit + "\""}) {
        TestRig rig;
        rig.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
        EXPECT_EQ(ProgramMain(rig.Shell, {"-c", "-i", "127.0.0.1", "-p", std::to_string(rig.Mixer.Port()), "-t", name,
                                          "-e", "-n"}),
                  0)
            << name;
        EXPECT_EQ(rig.SentText(2), (std::vector<std::string>{"/info ,", "/ch/01/mix/on ,i 1"})) << name;
    }
    WriteIni("TidbitFn=" + tidbit + "\r\nAllDone=1\r\nDisplayIt=0\r\n");
    EXPECT_EQ(Run({"-c", "-i", "127.0.0.1", "-p", Port()}), 0);
    // The settings file's tidbit file connects again before it runs.
    EXPECT_EQ(rig_.SentText(3), (std::vector<std::string>{"/info ,", "/info ,", "/ch/01/mix/on ,i 1"}));
}

// The -l option after the settings file opened a log: said as what happened, the rest of the
// start-up is skipped, and a run that was to end when the start-up is done ends with 1 at once,
// without waiting for a terminal line.
TEST_F(Shell, LogOptionAfterTheSettingsFileOpenedALogSkipsTheRestOfTheStartUp) {
    const std::string log = File("ini.log");
    const std::string clash =
        "Error: A log is already open from the settings file (" + log + "); -l " + File("other.log") + " is not used";
    WriteIni("LogOK=1\r\nLogFn=" + log + "\r\nDisplayIt=0\r\nAllDone=1\r\n");
    EXPECT_EQ(Run({"-l", File("other.log"), "-i", "127.0.0.1", "-p", Port(), "-o", "/a ,i 1"}), 1);
    EXPECT_EQ(Read(log), "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days) + "\n" + clash + "\n");
    EXPECT_TRUE(rig_.Sent().empty());
    EXPECT_FALSE(fs::exists(File("other.log")));

    // With the display on and -e: no terminal line is read.
    TestRig shown;
    shown.Fake.Dirs.Exe = rig_.Fake.Dirs.Exe;
    WriteIni("LogOK=1\r\nLogFn=" + log + "\r\n");
    shown.Fake.Con.Input = {"/b ,i 1", "exit"};
    EXPECT_EQ(ProgramMain(shown.Shell,
                          {"-l", File("other.log"), "-i", "127.0.0.1", "-p", std::to_string(shown.Mixer.Port()), "-e"}),
              1);
    EXPECT_TRUE(shown.Sent().empty());
    EXPECT_EQ(shown.Fake.Con.Input.size(), 2u);
}

TEST_F(Shell, AConversionErrorInsideACommandEndsTheProgramWithOne) {
    EXPECT_EQ(Run({"-i", "127.0.0.1", "-p", "port", "-e", "-n"}), 1);
    EXPECT_EQ(errors_, "\"port\" is an invalid integer\n");
}

// The interactive terminal survives its own mistakes: the failing command's message is shown and
// logged, the prompt comes back, and the capture buffers and triggers are still there.
TEST_F(Shell, AnErrorInTheTerminalEndsOnlyTheCommand) {
    const std::string log = File("terminal.log");
    const std::string tidbit = File("bad.tid");
    std::ofstream(tidbit, std::ios::binary) << "/a ,i 1\npause soon\n/b ,i 2\n";
    rig_.State.CaptureBuffers[3] = {"/kept ,i 7"};
    rig_.Fake.Con.Input = {"delay x", "launch tidbit " + tidbit, "recall 3", "exit"};
    EXPECT_EQ(Run({"-l", log, "-i", "127.0.0.1", "-p", Port()}), 0);
    EXPECT_EQ(errors_, "");
    const std::string lines = "\"x\" is an invalid integer\nSent: /a ,i 1\n\"soon\" is an invalid integer\n";
    EXPECT_NE(
        Screen().find(">> \"x\" is an invalid integer\n>> >> Sent: /a ,i 1\n>> \"soon\" is an invalid integer\n>> "),
        std::string::npos)
        << Screen();
    EXPECT_EQ(Read(log),
              "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days) + "\n" + lines + "** Bye Bye **\nDisconnected\n");
    // The tidbit file stopped at its failing line; the next typed command still ran.
    EXPECT_EQ(rig_.SentText(3), (std::vector<std::string>{"/info ,", "/a ,i 1", "/kept ,i 7"}));
}

// A trigger whose command fails in the terminal reports once and is moved on like any other.
TEST_F(Shell, AFailingTriggerInTheTerminalReportsOnceAndIsMovedOn) {
    rig_.Mixer.AnswerString("/info", "V2.07");  // the answer marks the link connected: triggers run
    rig_.State.TriggerTable[0].Command = "pause soon";
    rig_.State.TriggerTable[0].DueTime = 1.0;  // long past
    rig_.Fake.Con.Input = {"version", "version", "exit"};
    EXPECT_EQ(Run({"-i", "127.0.0.1", "-p", Port()}), 0);
    const std::string error = "\"soon\" is an invalid integer\n";
    const size_t first = Screen().find(error);
    ASSERT_NE(first, std::string::npos) << Screen();
    EXPECT_EQ(Screen().find(error, first + 1), std::string::npos) << Screen();
    EXPECT_TRUE(rig_.State.TriggerTable[0].Command.empty());  // a "once" slot is free again
}

// A one-shot run still ends with 1, and the lines its commands output before the error are not lost.
TEST_F(Shell, AnErrorInAOneShotRunEndsWithOneAfterTheLinesAlreadyOutput) {
    const std::string log = File("oneshot.log");
    const std::string tidbit = File("bad.tid");
    std::ofstream(tidbit, std::ios::binary) << "/a ,i 1\npause soon\n/b ,i 2\n";
    EXPECT_EQ(Run({"-l", log, "-i", "127.0.0.1", "-p", Port(), "-t", tidbit, "-e"}), 1);
    EXPECT_EQ(errors_, "\"soon\" is an invalid integer\n");
    EXPECT_NE(Screen().find(">> Sent: /a ,i 1\n>> "), std::string::npos) << Screen();
    EXPECT_EQ(Read(log), "**Logged at " + FormatLogTime(rig_.Fake.Clock.Days) +
                             "\nSent: /a ,i 1\n\"soon\" is an invalid integer\n");
    EXPECT_EQ(rig_.SentText(2), (std::vector<std::string>{"/info ,", "/a ,i 1"}));
}

// A trigger runs at its time while the prompt waits for a line: the countdown set by the first line
// fires one second later, long before the next line comes; with no trigger left the terminal waits
// for the line with no time-out (no wake-up of its own).
TEST_F(Shell, ACountdownFiresWhileThePromptWaits) {
    rig_.Mixer.AnswerString("/info", "V2.07");  // the answer marks the link connected: triggers run
    rig_.Fake.Con.Input = {"set countdown 1 1 once \"mute chan 5\"", "exit"};
    rig_.Fake.Con.LineDelaysUs = {0, 3'000'000};  // the user types "exit" three seconds later
    std::vector<double> triggerPauses;            // the wall-clock time at each pause of the trigger's command
    rig_.Fake.Sleep.OnSleep = [&] {
        if (!rig_.State.TriggerTable[0].Command.empty()) triggerPauses.push_back(rig_.Fake.Clock.Days);
    };
    const double start = rig_.Fake.Clock.Days;
    EXPECT_EQ(Run({"-i", "127.0.0.1", "-p", Port()}), 0);
    rig_.Fake.Sleep.OnSleep = nullptr;
    const std::vector<std::string> sent = rig_.SentText(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], "/ch/05/mix/on ,i 0");
    // The connect's pause (5 ms), then the countdown was set; one second later the message went out
    // and the pause after it (5 ms) began.
    ASSERT_EQ(triggerPauses.size(), 1u);
    EXPECT_NEAR((triggerPauses[0] - start) * 86400e3, 1010, 1);
    const std::vector<int64_t>& waits = rig_.Fake.Con.Waits;
    ASSERT_EQ(waits.size(), 3u) << ::testing::PrintToString(waits);
    EXPECT_EQ(waits[0], -1);
    EXPECT_NEAR(static_cast<double>(waits[1]), 1e6, 1e3);
    EXPECT_EQ(waits[2], -1);
    EXPECT_TRUE(rig_.State.TriggerTable[0].Command.empty());
    EXPECT_NE(Screen().find("** Bye Bye **"), std::string::npos);
}

// A long tidbit file keeps none of its lines until it ends: each goes out (screen and log) as it is
// produced, in order, and one that neither the screen nor a log shows is not kept at all.
class LongTidbitFile : public Shell, public ::testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(LongTidbitFile, WritesItsLinesAsTheyAreProduced) {
    const auto [display, logged] = GetParam();
    constexpr int kLines = 3000;
    const std::string tidbit = File("long.tid");
    {
        std::ofstream out(tidbit, std::ios::binary);
        for (int i = 0; i < kLines; ++i) out << "/ch/01/mix/fader ,f 0." << i % 10 << "\n";
    }
    std::string sent;
    for (int i = 0; i < kLines; ++i) sent += "Sent: /ch/01/mix/fader ,f 0." + std::to_string(i % 10) + "\n";
    size_t mostKept = 0;
    size_t screenAtMiddle = 0;
    int pauses = 0;
    rig_.Fake.Sleep.OnSleep = [&] {  // every message sent pauses
        mostKept = std::max(mostKept, rig_.State.OutputList.size());
        if (++pauses == kLines / 2) screenAtMiddle = Screen().size();
    };
    const std::string log = File("long.log");
    std::vector<std::string> parameters{"-c", "-i", "127.0.0.1", "-p", Port(), "-t", tidbit, "-e"};
    if (!display) parameters.push_back("-n");
    if (logged) parameters.insert(parameters.end(), {"-l", log});
    EXPECT_EQ(Run(parameters), 0);
    rig_.Fake.Sleep.OnSleep = nullptr;
    EXPECT_LE(mostKept, 1u);
    EXPECT_TRUE(rig_.State.OutputList.empty());
    if (display) {
        EXPECT_GT(screenAtMiddle, sent.size() / 3);  // shown while the file ran
        std::string shown;
        for (size_t at = 0; (at = Screen().find("Sent: ", at)) != std::string::npos;) {
            const size_t end = Screen().find('\n', at);
            shown += Screen().substr(at, end + 1 - at);
            at = end;
        }
        EXPECT_EQ(shown, sent);
    } else {
        EXPECT_EQ(Screen(), "");
    }
    if (logged) {
        EXPECT_EQ(Read(log), "**Logged at " + FormatLogTime(rig_.Shell.StartTime) + "\n" + sent);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenLogOrNeither, LongTidbitFile,
                         ::testing::Values(std::pair{true, false}, std::pair{false, true}, std::pair{false, false}));

}  // namespace
}  // namespace qn::test
