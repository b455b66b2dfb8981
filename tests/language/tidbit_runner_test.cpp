// Tidbit files written to a temporary folder and run as the launch verb runs them: the datagrams the
// console receives, the lines added for the user, where a file is looked for, and the nesting limit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "helpers/errors.h"
#include "helpers/words.h"
#include "language/tidbit_runner.h"
#include "osc/engine.h"
#include "support/test_rig.h"
#include "support/timed_rig.h"
#include "support/scratch_folder.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;

class TidbitFiles : public ::testing::Test {
protected:
    std::string Write(const std::string& relative, const std::string& bytes) { return scratch_.Write(relative, bytes); }
    std::string Dir() const { return scratch_.Path().string() + "/"; }

    ScratchFolder scratch_{"tidbit"};
};

TEST_F(TidbitFiles, OscAndEnglishLinesRunInOrder) {
    const std::string path = Write("show.tid", "#2.1# header line\r\n/ch/01/mix/on ,i 0\r\nSet chan 2 mute on\r\n");
    TestRig rig;
    rig.Run("Launch tidbit " + path);
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0"}));
    EXPECT_EQ(rig.Output(), std::vector<std::string>{"Sent: /ch/01/mix/on ,i 0"});
}

TEST_F(TidbitFiles, EveryKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"crlf", "/a ,i 1\r\n/b ,i 2\r\n/c ,i 3"},
        {"lf", "/a ,i 1\n/b ,i 2\n/c ,i 3\n"},
        {"cr", "/a ,i 1\r/b ,i 2\r/c ,i 3\r"},
        {"mixed", "/a ,i 1\r\n/b ,i 2\r/c ,i 3\n"},
        // A byte order mark at the start (as Windows editors write it) is no part of the first line.
        {"byte order mark", "\xEF\xBB\xBF/a ,i 1\r\n/b ,i 2\r\n/c ,i 3\r\n"},
        // Empty lines and comments do nothing, whatever ends them.
        {"blank lines", "\r\n/a ,i 1\n\n# note\r/b ,i 2\r\n\r\n/c ,i 3"},
    };
    for (const auto& c : cases) {
        const std::string path = Write(std::string(c.name) + ".tid", c.bytes);
        TestRig rig;
        rig.Run("launch tidbit \"" + path + "\"");
        EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/a ,i 1", "/b ,i 2", "/c ,i 3"})) << c.name;
        EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Sent: /a ,i 1", "Sent: /b ,i 2", "Sent: /c ,i 3"}))
            << c.name;
    }
}

TEST_F(TidbitFiles, OscLinesAreSentOnceAndBadOnesReported) {
    const std::string path = Write("lines.tid",
                                   "/ch/##/mix/on ,i 0 1-4\n"
                                   "/ch/01/mix/fader ,f x\n"
                                   " /ch/01/mix/on ,i 1\n"  // a leading blank: not an OSC line
                                   "/ch/01/mix/fader ,f 0.5\n");
    TestRig rig;
    rig.Run("launch tidbit " + path);
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/ch/##/mix/on ,i 0", "/ch/01/mix/fader ,f 0.5"}));
    EXPECT_EQ(rig.Output(),
              (std::vector<std::string>{"Sent: /ch/##/mix/on ,i 0 1-4", "Error: Value does not match the type",
                                        "Error: \"/ch/01/mix/on\" is no verb", "Sent: /ch/01/mix/fader ,f 0.5"}));
}

TEST_F(TidbitFiles, QuotedNamesMayHoldBlanks) {
    const std::string path = Write("My Shows/Test 2.tid", "/a ,i 1\n");
    for (const std::string& sentence : {"Launch tidbit \"" + path + "\"", "launch tidbit " + path}) {
        TestRig rig;
        rig.Run(sentence);
        EXPECT_EQ(rig.Output(), std::vector<std::string>{"Sent: /a ,i 1"}) << sentence;
    }
}

TEST_F(TidbitFiles, LookedForAsGivenThenInTheExecutableFolderThenTheSecondFolder) {
    Write("exe/only-exe.tid", "/from/exe\n");
    Write("second/only-second.tid", "/from/second\n");
    Write("exe/both.tid", "/from/exe\n");
    Write("second/both.tid", "/from/second\n");
    const std::string given = Write("given/both.tid", "/from/given\n");

    struct Case {
        std::string name;
        const char* sent;
    } cases[] = {
        {given, "/from/given ,"},
        {"/no/such/folder/only-exe.tid", "/from/exe ,"},
        {"only-second.tid", "/from/second ,"},
        {"somewhere/both.tid", "/from/exe ,"},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.State.ExeFolder = Dir() + "exe/";
        rig.State.SecondTidbitFolder = Dir() + "second/";
        rig.Run("launch tidbit " + c.name);
        EXPECT_EQ(rig.SentText(), std::vector<std::string>{c.sent}) << c.name;
    }
}

// A name that leads to nothing is missing; one that leads to what is no regular file says what it
// is. Both by the name asked for, and nothing is sent.
TEST_F(TidbitFiles, AMissingFileIsReportedByTheNameAskedFor) {
    fs::create_directories(scratch_.Path() / "folder.tid");
    ASSERT_EQ(::mkfifo((scratch_.Path() / "fifo.tid").c_str(), 0600), 0);
    const struct {
        std::string name, line;
    } cases[] = {
        {"nofile.tid", "does not exist"},
        {Dir() + "x/none.tid", "does not exist"},
        {Dir() + "folder.tid", "is a folder, not a regular file"},
        {Dir() + "fifo.tid", "is a FIFO, not a regular file"},
        {"/dev/null", "is a device, not a regular file"},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.State.ExeFolder = Dir();
        rig.Run("launch tidbit " + c.name);
        EXPECT_EQ(rig.Output(), std::vector<std::string>{"Error: Tidbit file " + c.name + " " + c.line});
        EXPECT_TRUE(rig.SentText().empty()) << c.name;
        EXPECT_FALSE(rig.State.Outcomes.AllDone()) << c.name;
    }
}

TEST_F(TidbitFiles, NestedFilesRunToTheirEndBeforeTheNextLine) {
    const std::string inner = Write("inner.tid", "/inner/1\n/inner/2\n");
    const std::string outer = Write("outer.tid", "/outer/1\nlaunch tidbit " + inner + "\n/outer/2\n");
    TestRig rig;
    rig.Run("launch tidbit " + outer);
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/outer/1 ,", "/inner/1 ,", "/inner/2 ,", "/outer/2 ,"}));
    EXPECT_EQ(rig.State.TidbitDepth, 0);
}

TEST_F(TidbitFiles, AFileThatLaunchesItselfSkipsOnlyTheLaunchAtTheNestingLimit) {
    const std::string self = Dir() + "self.tid";
    Write("self.tid", "/level\nlaunch tidbit " + self + "\n/after\n");
    const std::string outer = Write("outer.tid", "/outer/1\nlaunch tidbit " + self + "\n/outer/2\n");
    TestRig rig;
    rig.Run("launch tidbit " + outer);
    // outer.tid is depth 1, so 15 copies of self.tid run and the 16th launch of it is refused. Each
    // line is a query, which shows that the console did not answer it.
    const size_t copies = MaxTidbitDepth - 1;
    std::vector<std::string> expectedOutput;
    auto asked = [&](const std::string& address, size_t times) {
        for (size_t i = 0; i < times; ++i) {
            expectedOutput.push_back("Sent: " + address);
            expectedOutput.push_back("Error: No answer from the console for " + address);
        }
    };
    asked("/outer/1", 1);
    asked("/level", copies);
    expectedOutput.push_back("Error: Tidbit file " + self + " not run: tidbit files nested more than 16 deep");
    asked("/after", copies);
    asked("/outer/2", 1);
    EXPECT_EQ(rig.Output(), expectedOutput);
    // Every enclosing file runs on to its end, the user's own outer file included.
    std::vector<std::string> expectedSent{"/outer/1 ,"};
    expectedSent.insert(expectedSent.end(), copies, "/level ,");
    expectedSent.insert(expectedSent.end(), copies, "/after ,");
    expectedSent.push_back("/outer/2 ,");
    EXPECT_EQ(rig.SentText(), expectedSent);
    EXPECT_EQ(rig.State.TidbitDepth, 0);

    // The program goes on, and the next launch starts from depth 0 again.
    rig.State.OutputList.clear();
    const std::string plain = Write("plain.tid", "/ok\n");
    rig.Run("launch tidbit " + plain);
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{"Sent: /ok", "Error: No answer from the console for /ok"}));
}

TEST_F(TidbitFiles, FilesThatLaunchEachOtherStopAtTheNestingLimit) {
    const std::string a = Dir() + "a.tid";
    const std::string b = Dir() + "b.tid";
    Write("a.tid", "launch tidbit " + b + "\n");
    Write("b.tid", "launch tidbit " + a + "\n");
    TestRig rig;
    rig.Run("launch tidbit " + a);
    // a, b, a, ... : 16 files run, the 17th (a again) is refused.
    EXPECT_EQ(rig.Output(),
              std::vector<std::string>{"Error: Tidbit file " + a + " not run: tidbit files nested more than 16 deep"});
    EXPECT_EQ(rig.State.TidbitDepth, 0);
}

// "Sent: " says the datagram left: a message too large for one datagram is reported as not sent,
// and a link with no socket sends nothing, claims nothing and says once that it is not connected.
TEST_F(TidbitFiles, SentIsWrittenOnlyForADatagramThatLeft) {
    const std::string big(70000, 'x');
    const std::string path = Write("big.tid", "/big ,s " + big + "\n/small ,i 1\n");
    TestRig rig;
    rig.Run("launch tidbit " + path);
    EXPECT_EQ(rig.Output(),
              (std::vector<std::string>{"Error: Cannot send /big: Message too long", "Sent: /small ,i 1"}));
    EXPECT_EQ(rig.SentText(), std::vector<std::string>{"/small ,i 1"});

    rig.State.OutputList.clear();
    rig.Link.Disconnect();
    rig.Run("launch tidbit " + path);
    EXPECT_EQ(rig.Output(), std::vector<std::string>({NotConnectedLine()}));
    EXPECT_GT(rig.State.Outcomes.Count(Outcome::NotSent), 0);
}

// The several-argument error of a line stays after its "Sent: " line.
TEST_F(TidbitFiles, SentComesAheadOfTheLinesTheSendAdds) {
    const std::string path = Write("two.tid", "/a ,ii 1\n");
    TestRig rig;
    rig.Run("launch tidbit " + path);
    EXPECT_EQ(rig.Output(),
              (std::vector<std::string>{"Sent: /a ,ii 1", "Error: One of the values seems to be missing"}));
}

// After 'delay 0' runs of plain messages go out in batches. The console gets the same datagrams, and
// the user the same lines in the same order, as when every message is sent and paused after on its
// own: runs longer than a batch, and each kind of line that sends what is batched first (a bad
// value, a datagram the socket refuses, a query and a step that wait for answers, a value no float
// holds, an English sentence, the end of the file).
TEST_F(TidbitFiles, BatchedMessagesKeepTheOrderOfDatagramsAndLines) {
    std::string body;
    for (int i = 0; i < 150; ++i)
        body += "/ch/" + ZeroPad(i % 32 + 1, 2) + "/mix/fader ,f 0." + std::to_string(i) + "\n";
    body +=
        "/ch/01/mix/fader ,f x\n"
        "/ch/01/config/name ,s Kick\n"
        "/big ,s " +
        std::string(70000, 'x') +
        "\n"
        "/ch/02/mix/on ,i 1\n"
        "/ch/02/mix/fader\n"
        "/ch/03/mix/on ,t\n"
        "/ch/04/mix/on ,i 0\n"
        "/ch/05/mix/fader ,f 1e40\n"
        "/ch/06/mix/on ,i 1\n"
        "set chan 7 mute on\n"
        "/ch/08/mix/on ,i 1";
    struct Run {
        std::vector<std::string> Sent, Output;
    };
    auto run = [&](const std::string& delay) {
        const std::string path = Write("delay" + delay + ".tid", "delay " + delay + "\n" + body);
        TestRig rig;
        rig.Mixer.AnswerFloat("/ch/02/mix/fader", 0.25f);
        rig.Mixer.AnswerInt("/ch/03/mix/on", 0);
        rig.Run("launch tidbit " + path);
        return Run{rig.SentText(), rig.Output()};
    };
    const Run paced = run("1");
    const Run batched = run("0");
    EXPECT_EQ(batched.Sent, paced.Sent);
    EXPECT_EQ(batched.Output, paced.Output);

    ASSERT_EQ(batched.Sent.size(), 159u);
    EXPECT_EQ(batched.Sent[149], "/ch/22/mix/fader ,f 0.149");
    EXPECT_EQ(std::vector<std::string>(batched.Sent.begin() + 150, batched.Sent.end()),
              (std::vector<std::string>{"/ch/01/config/name ,s Kick", "/ch/02/mix/on ,i 1", "/ch/02/mix/fader ,",
                                        "/ch/03/mix/on", "/ch/03/mix/on ,i 1", "/ch/04/mix/on ,i 0",
                                        "/ch/06/mix/on ,i 1", "/ch/07/mix/on ,i 0", "/ch/08/mix/on ,i 1"}));
    ASSERT_EQ(batched.Output.size(), 161u);
    EXPECT_EQ(
        std::vector<std::string>(batched.Output.begin() + 149, batched.Output.end()),
        (std::vector<std::string>{"Sent: /ch/22/mix/fader ,f 0.149", "Error: Value does not match the type",
                                  "Sent: /ch/01/config/name ,s Kick", "Error: Cannot send /big: Message too long",
                                  "Sent: /ch/02/mix/on ,i 1", "Sent: /ch/02/mix/fader", "/ch/02/mix/fader ,f 0.25",
                                  "Sent: /ch/03/mix/on ,t", "Sent: /ch/04/mix/on ,i 0", "Incorrect value",
                                  "Sent: /ch/06/mix/on ,i 1", "Sent: /ch/08/mix/on ,i 1"}));
}

// A file of 1,000 messages at the default 5 ms, the process stalled for 40 ms in the pause after the
// 300th: the console sees that one gap of 45 ms, the next 80 gaps shortened by 0.5 ms each, and every
// message from the 381st on where the schedule had it, so the run still takes 5 s.
TEST_F(TidbitFiles, APacedRunMakesUpAStall) {
    std::string lines;
    for (int i = 0; i < 1000; ++i) lines += "/ch/01/mix/fader ,f 0.5\n";
    const std::string path = Write("paced.tid", lines);
    ScriptedRig rig;
    rig.Memory.Mixer.KeepReceived = false;
    rig.Fake.Sleep.LateByUs.assign(299, 0);
    rig.Fake.Sleep.LateByUs.push_back(40000);
    RunTidbitFile(rig.State, path);

    const std::vector<int64_t>& sent = rig.Link.SentAtUs;
    ASSERT_EQ(sent.size(), 1000u);
    const std::vector<int64_t> gaps = rig.Gaps();
    EXPECT_EQ(gaps[299], 45000);
    for (size_t i = 0; i < gaps.size(); ++i) {
        if (i == 299) continue;
        EXPECT_GE(gaps[i], 4500) << i;
        EXPECT_LE(gaps[i], 5000) << i;
    }
    EXPECT_EQ(std::count(gaps.begin() + 300, gaps.end(), 4500), 80);
    for (size_t i = 0; i < sent.size(); ++i) {
        const int64_t due = sent[0] + static_cast<int64_t>(i) * 5000;
        if (i < 300 || i >= 380)
            EXPECT_EQ(sent[i], due) << i;
        else
            EXPECT_GT(sent[i], due) << i;
    }
    EXPECT_EQ(rig.Fake.Mono.Us - sent[0], 5'000'000);
}

// After a wake-up 3 ms late, the lines in a file that set the delay or pause start a new schedule
// from the next message (gaps of 5 ms), while others leave the messages to make up the time (gaps
// of 4.5 ms).
TEST_F(TidbitFiles, DelayAndPauseLinesStartANewSchedule) {
    const struct {
        const char* line;
        bool kept;
    } cases[] = {
        {"# a comment", true}, {"get delay", true},    {"delay 5", false},
        {"pause 0", false},    {"set delay 5", false}, {"set pause 0", false},
    };
    for (const auto& c : cases) {
        const std::string path =
            Write("between.tid", std::string("/a ,i 1\n") + c.line + "\n/a ,i 2\n/a ,i 3\n/a ,i 4\n");
        ScriptedRig rig;
        rig.Fake.Sleep.LateByUs = {3000};
        RunTidbitFile(rig.State, path);
        const std::vector<int64_t> gaps = rig.Gaps();
        ASSERT_EQ(gaps.size(), 3u) << c.line;
        const int64_t expected = c.kept ? 4500 : 5000;
        EXPECT_EQ(std::vector<int64_t>(gaps.begin() + 1, gaps.end()), std::vector<int64_t>(2, expected)) << c.line;
    }
}

TEST_F(TidbitFiles, AnErrorThatEndsTheProgramLeavesTheDepthRight) {
    const std::string path = Write("bad.tid", "/a ,i 1\npause soon\n/b ,i 2\n");
    TestRig rig;
    EXPECT_THROW(rig.Run("launch tidbit " + path), ConversionError);
    EXPECT_EQ(rig.State.TidbitDepth, 0);
    EXPECT_EQ(rig.Output(), std::vector<std::string>{"Sent: /a ,i 1"});
}

}  // namespace
}  // namespace qn::test
