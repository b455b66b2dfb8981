// The built QN_Command against hostile input that needs a whole process: a loopback console that
// answers read-modify-write queries with broken, oversized, foreign or non-finite datagrams, and
// tidbit paths that are no regular file or hold lines of 1 MB or over 4 MiB. Each run is bounded
// in time; a program that blocks is killed and the case fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/bounded_wait.h"
#include "support/fake_mixer.h"
#include "support/scratch_folder.h"

extern char** environ;

namespace qn::test {
namespace {

struct Outcome {
    int Code = -1;  // -1: ended by a signal, -2: still running after the time allowed (killed)
    std::string Out, Err;
};

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the executable with standard input from /dev/null and its output in files, and waits at
// most `limit` for it to end.
Outcome RunBounded(const std::vector<std::string>& parameters, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const ScratchFolder folder("hostile-run");
    const std::string out = folder.File("out"), err = folder.File("err");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv{const_cast<char*>(QN_COMMAND_PATH)};
    for (const auto& p : parameters) argv.push_back(const_cast<char*>(p.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, QN_COMMAND_PATH, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    Outcome o;
    if (spawned != 0) return o;
    int status = 0;
    if (WaitBounded(child, std::chrono::steady_clock::now() + limit, status,
                    [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }))
        o.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    else
        o.Code = -2;
    o.Out = Slurp(out);
    o.Err = Slurp(err);
    return o;
}

std::string BigEndianFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
            static_cast<char>(bits)};
}

const std::string kOn = "/ch/01/mix/on";
const std::string kFader = "/ch/01/mix/fader";

// A toggle and a relative fader move each read the value first: an answer that is not a whole,
// finite value of the asked address from the console's own port must leave the console untouched,
// and the run ends with 2: the change asked did not happen.
TEST(HostileProcess, AReadModifyWriteTakesOnlyAWholeFiniteAnswerFromTheConsole) {
    const std::string nan = BigEndianFloat(std::numeric_limits<float>::quiet_NaN());
    const std::string infinity = BigEndianFloat(std::numeric_limits<float>::infinity());
    struct Case {
        const char* label;
        std::string command, address, answer;
        bool fromAnotherPort;
        std::vector<std::string> written;  // what follows the query; empty: nothing is written
    } cases[] = {
        {"toggle, well-formed", kOn + " ,t", kOn, OscInt(kOn, 1), false, {OscInt(kOn, 0)}},
        {"toggle, type tag without its value", kOn + " ,t", kOn, OscString(kOn) + OscString(",i"), false, {}},
        {"toggle, half a value", kOn + " ,t", kOn, OscString(kOn) + OscString(",i") + std::string(2, '\0'), false, {}},
        {"toggle, cut inside the address", kOn + " ,t", kOn, "/ch/01/mi", false, {}},
        {"toggle, address alone", kOn + " ,t", kOn, OscString(kOn), false, {}},
        {"toggle, 60 KB string answer", kOn + " ,t", kOn, OscStr(kOn, std::string(60000, 'x')), false, {}},
        {"toggle, 60 KB unterminated address", kOn + " ,t", kOn, kOn + std::string(60000, 'x'), false, {}},
        {"toggle, from another port", kOn + " ,t", kOn, OscInt(kOn, 1), true, {}},
        {"fader, well-formed", kFader + " ,d 3", kFader, OscFloat(kFader, 0.5f), false, {OscFloat(kFader, 0.575f)}},
        {"fader, NaN", kFader + " ,d 3", kFader, OscString(kFader) + OscString(",f") + nan, false, {}},
        {"fader, infinity", kFader + " ,d 3", kFader, OscString(kFader) + OscString(",f") + infinity, false, {}},
        {"fader, half a value",
         kFader + " ,d 3",
         kFader,
         OscString(kFader) + OscString(",f") + std::string(2, '\0'),
         false,
         {}},
        {"fader, from another port", kFader + " ,d 3", kFader, OscFloat(kFader, 0.5f), true, {}},
    };
    for (const auto& c : cases) {
        FakeMixer mixer;
        mixer.AnswerRaw(c.address, c.answer);
        mixer.AnswerFromAnotherPort(c.fromAnotherPort);
        const Outcome o =
            RunBounded({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-o", c.command, "-e"});
        std::vector<std::string> expected{OscBareQuery(c.address)};
        expected.insert(expected.end(), c.written.begin(), c.written.end());
        ExpectDatagrams(SentAfterConnecting(mixer), expected, c.label);
        EXPECT_EQ(o.Out, c.written.empty() ? "Error: No answer from the console for " + c.address + "\n>> " : "")
            << c.label;
        EXPECT_EQ(o.Err, "") << c.label;
        EXPECT_EQ(o.Code, c.written.empty() ? 2 : 0) << c.label;
    }
}

// A tidbit path that is no regular file is refused at once, saying what it is: nothing opens a FIFO
// (which would wait for a writer forever), reads a device without end, or takes a folder for a file.
TEST(HostileProcess, ATidbitPathThatIsNoRegularFileIsRefusedWithoutWaiting) {
    const ScratchFolder temp("hostile-tidbit");
    const std::string folder = temp.File("folder.tid");
    const std::string fifo = temp.File("fifo.tid");
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* kind;
    } cases[] = {{folder, "a folder"}, {fifo, "a FIFO"}, {"/dev/zero", "a device"}, {"/dev/null", "a device"}};
    for (const auto& [path, kind] : cases) {
        FakeMixer mixer;
        const Outcome o = RunBounded({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-t", path, "-e"},
                                     std::chrono::seconds(20));
        EXPECT_EQ(o.Code, 2) << path;  // refused: the run did not do what it was asked
        EXPECT_EQ(o.Out, "Error: Tidbit file " + path + " is " + kind + ", not a regular file\n>> ") << path;
        EXPECT_EQ(o.Err, "") << path;
        ExpectDatagrams(SentAfterConnecting(mixer), {}, path);
    }
}

// Lines of 1 MB are read whole and dealt with one by one; the normal line after them is still sent.
TEST(HostileProcess, TidbitLinesOfOneMegabyteDoNotStopTheLinesAfterThem) {
    const ScratchFolder temp("hostile-tidbit");
    const std::string path = temp.File("long.tid");
    const std::string megabyte(1 << 20, 'y');
    std::ofstream(path, std::ios::binary) << "/ch/01/mix/name ,s " << megabyte << "\n"  // too long for a datagram
                                          << megabyte << "\n"                           // no English word
                                          << "/ch/02/mix/on ,i 1\n";
    FakeMixer mixer;
    const Outcome o = RunBounded({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-t", path, "-e"});
    ExpectDatagrams(SentAfterConnecting(mixer), {OscInt("/ch/02/mix/on", 1)}, "1 MB lines");
    // The line that is no command is refused, shown by its first 40 bytes.
    EXPECT_EQ(o.Out, "Error: Cannot send /ch/01/mix/name: Message too long\n>> Error: \"" + std::string(40, 'y') +
                         "...\" is no verb\n>> Sent: /ch/02/mix/on ,i 1\n>> ");
    EXPECT_EQ(o.Err, "");
    EXPECT_EQ(o.Code, 2);  // a message that could not be sent
}

// A line over 4 MiB is left out with one error line, whatever it starts with and whatever ends it,
// and the lines after it still run; its error comes after the lines of the messages before it.
TEST(HostileProcess, TidbitLinesOverFourMegabytesAreLeftOut) {
    const ScratchFolder temp("hostile-tidbit");
    const std::string path = temp.File("huge.tid");
    const std::string over((4 << 20) + 1, 'y');
    std::ofstream(path, std::ios::binary) << "delay 0\n/ch/03/mix/on ,i 1\n"
                                          << "/ch/01/mix/name ,s " << over << "\r\n"
                                          << "#" << over << "\r"
                                          << "/ch/02/mix/on ,i 1\n"
                                          << "set " << over;
    FakeMixer mixer;
    const Outcome o = RunBounded({"-c", "-i", "127.0.0.1", "-p", std::to_string(mixer.Port()), "-t", path, "-e"});
    ExpectDatagrams(SentAfterConnecting(mixer), {OscInt("/ch/03/mix/on", 1), OscInt("/ch/02/mix/on", 1)},
                    "4 MiB lines");
    const std::string error =
        "Error: A line of tidbit file " + path + " is longer than 4194304 bytes and is left out\n";
    EXPECT_EQ(o.Out, "Sent: /ch/03/mix/on ,i 1\n>> " + error + ">> " + error + ">> Sent: /ch/02/mix/on ,i 1\n>> " +
                         error + ">> ");
    EXPECT_EQ(o.Err, "");
    EXPECT_EQ(o.Code, 2);  // lines were left out
}

}  // namespace
}  // namespace qn::test
