// The recall verb against the loopback fake console: the datagrams a resend or a replace sends, and
// the exact bytes of the tidbit and snippet files it writes into a temporary folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <sys/stat.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <limits>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "helpers/errors.h"
#include "helpers/words.h"
#include "language/tidbit_runner.h"
#include "language/recall_buffers.h"
#include "osc/engine.h"
#include "osc/packet.h"
#include "support/test_rig.h"
#include "support/scratch_folder.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// For tests in which the console answers nothing: no wait for an answer that cannot come.
void Silent(TestRig& rig) { rig.Link.ReplyTimeoutMs = 0; }

TEST(RecallBuffer, ResendSendsEveryStoredLineAsStored) {
    TestRig rig;
    rig.State.CaptureBuffers[1] = {"/ch/01/mix/fader ,f 0.75", "Delay 5",
                                   "/ch/01/mix/on ,i 1",       "/ch/01/config/name ,s Kick Drum",
                                   "/ch/02/mix/fader ,f x",    "/ch/02/mix/fader , "};
    const Lines before = rig.State.CaptureBuffers[1];
    Silent(rig);
    rig.Run("recall 1");
    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscFloat("/ch/01/mix/fader", 0.75f)));
    EXPECT_EQ(Hex(sent[1]), Hex(OscInt("/ch/01/mix/on", 1)));
    EXPECT_EQ(Hex(sent[2]), Hex(OscStr("/ch/01/config/name", "Kick Drum")));
    // A line without a value (a capture keeps none such, a file may hold one) goes out as a query,
    // whose wait for the answer covers its pause.
    EXPECT_EQ(Hex(sent[3]), Hex(OscQuery("/ch/02/mix/fader")));
    EXPECT_EQ(rig.Fake.Sleep.Pauses, (std::vector<uint32_t>{5, 5, 5}));
    EXPECT_EQ(rig.State.CaptureBuffers[1], before);
    EXPECT_TRUE(rig.Output().empty());
}

TEST(RecallBuffer, EmptyOrUnnamedBuffersSendNothing) {
    for (const char* command : {"recall 1", "recall 10", "recall 01", "recall x", "recall 10 /ch/##/mix/fader 1-4",
                                "recall 1 /ch/##/mix/fader 1-4"}) {
        TestRig rig;
        Silent(rig);
        rig.State.CaptureBuffers[0] = {"/ch/01/mix/fader ,f 0.75"};
        rig.Run(command);
        EXPECT_TRUE(rig.SentText().empty()) << command;
    }
}

TEST(RecallBuffer, ReplaceSendsUnderTheTemplate) {
    struct Case {
        const char* name;
        Lines stored;
        std::string command;
        Lines sent;
    } cases[] = {
        {"numbered passes",
         {"/ch/01/mix/fader ,f 0.75"},
         "recall 1 /ch/##/mix/fader 2-4",
         {"/ch/02/mix/fader ,f 0.75", "/ch/03/mix/fader ,f 0.75", "/ch/04/mix/fader ,f 0.75"}},
        {"plain number",
         {"/ch/1/mix/on ,i 0"},
         "recall 1 /ch/#/mix/on 9-10",
         {"/ch/9/mix/on ,i 0", "/ch/10/mix/on ,i 0"}},
        {"every line of each pass",
         {"/ch/01/mix/fader ,f 0.5", "/ch/01/mix/on ,i 1"},
         "recall 1 /ch/## 5-6",
         {"/ch/05/mix/fader ,f 0.5", "/ch/05/mix/on ,i 1", "/ch/06/mix/fader ,f 0.5", "/ch/06/mix/on ,i 1"}},
        {"stars keep the stored characters",
         {"/ch/01/mix/fader ,f 0.1", "/ch/02/mix/fader ,f 0.2", "/ch/08/mix/fader ,f 0.8"},
         "recall 1 /ch/1*/mix/fader",
         {"/ch/11/mix/fader ,f 0.1", "/ch/12/mix/fader ,f 0.2", "/ch/18/mix/fader ,f 0.8"}},
        {"stars with numbers", {"/ch/03/eq/2/g ,f 0.5"}, "recall 1 /ch/##/eq/* 7", {"/ch/07/eq/2/g ,f 0.5"}},
        // The head is the line's first characters; it is replaced wherever it stands, in any case.
        {"every occurrence of the head",
         {"/ch/01/config/name ,s /CH/01"},
         "recall 1 /ch/02",
         {"/ch/02/config/name ,s /ch/02"}},
        {"a shorter template replaces the start",
         {"/bus/01/mix/fader ,f 0.5"},
         "recall 1 /dca",
         {"/dca/01/mix/fader ,f 0.5"}},
        // Longer than the address, the template eats the blank: the line does not parse.
        {"template longer than the address", {"/ch/01/mix/on ,i 1"}, "recall 1 /ch/02/mix/onx", {}},
        // A range word that does not begin with a digit is no range.
        {"word that is no range",
         {"/ch/05/mix/fader ,f 0.5"},
         "recall 1 /ch/07/mix/fader x1-3",
         {"/ch/07/mix/fader ,f 0.5"}},
        {"range below its start", {"/ch/05/mix/fader ,f 0.5"}, "recall 1 /ch/##/mix/fader 4-2", {}},
        // A "*" past the end of the stored line has nothing to keep and is dropped: left in, it
        // would be an address pattern matching many parameters.
        {"star past the end", {"/a ,i 1"}, "recall 1 /b ,i 1**", {"/b ,i 1"}},
        // Only OSC lines are re-addressed: "Delay 5" would otherwise turn into "/ch/025".
        {"lines that do not parse", {"Delay 5", "/ch/01/mix/on ,i x", ""}, "recall 1 /ch/02", {}},
        // The head is as long as the template, so a shorter address keeps what lies beyond it.
        {"head as long as the template", {"/ch/01/mix/on ,i 0"}, "recall 1 /ch/#/mix/on 9", {"/ch/9/mix/onn ,i 0"}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        Silent(rig);
        rig.State.CaptureBuffers[1] = c.stored;
        rig.Run(c.command);
        EXPECT_EQ(rig.SentText(), c.sent) << c.name;
        EXPECT_EQ(rig.State.CaptureBuffers[1], c.stored) << c.name;
    }
}

// A "#" of the template needs a number from the range: without one nothing is sent to a strip that
// nobody named, and the error line says why.
TEST(RecallBuffer, ANumberedTemplateWithoutARangeSendsNothing) {
    struct Case {
        std::string command;
        std::string error;
    } cases[] = {
        {"recall 3 /headamp/0##/gain", "Error: No range for the \"#\" of /headamp/0##/gain"},
        {"recall 3 /ch/#/mix/on", "Error: No range for the \"#\" of /ch/#/mix/on"},
        {"recall 3 /ch/##/mix/on x1-3", "Error: No range for the \"#\" of /ch/##/mix/on"},
    };
    for (const auto& c : cases) {
        TestRig rig;
        Silent(rig);
        rig.State.CaptureBuffers[3] = {"/headamp/005/gain ,f 0.5", "/ch/05/mix/on ,i 1"};
        rig.Run(c.command);
        EXPECT_TRUE(rig.SentText().empty()) << c.command;
        EXPECT_EQ(rig.Output(), Lines{c.error}) << c.command;
    }
}

class RecallExport : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return scratch_.File(name); }
    std::string Bytes(const std::string& path) const { return scratch_.Read(path); }
    // The files in the folder, by name.
    Lines Files() const { return scratch_.Names(); }

    ScratchFolder scratch_{"recall"};
};

// Runs the test's commands with the temporary folder as the current folder, and goes back after.
class InFolder {
public:
    explicit InFolder(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(saved_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path saved_;
};

TEST_F(RecallExport, TidbitFileHoldsTheHeaderAndEveryLineUnchanged) {
    for (const char* family : {"X32", "X-Air", ""}) {
        TestRig rig(family);
        rig.State.CaptureBuffers[2] = {"/ch/01/mix/fader ,f 0.75", "Delay 5", "/ch/01/config/name ,s Kick Drum",
                                       "/ch/02/mix/fader , "};
        const std::string path = Path(std::string("out") + family + ".tid");
        rig.Run("recall 2 tidbit " + path);
        const std::string header = std::string(family) == "X32" ? "#2.1# \"X32 Config\"" : "#1.1# \"X-Air Config\"";
        EXPECT_EQ(Bytes(path), header +
                                   "\r\n/ch/01/mix/fader ,f 0.75\r\nDelay 5\r\n/ch/01/config/name ,s Kick Drum\r\n"
                                   "/ch/02/mix/fader , \r\n")
            << family;
        EXPECT_TRUE(rig.SentText().empty());
        EXPECT_TRUE(rig.Output().empty());
    }
}

TEST_F(RecallExport, FileNamesAndRangesFromTheSameWord) {
    const Lines stored{"/ch/01/mix/on ,i 1", "/ch/02/mix/on ,i 0"};
    struct Case {
        const char* command;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"recall 1 t", "Config.tid", "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n/ch/02/mix/on ,i 0\r\n"},
        {"recall 1 TID", "Config.tid", "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n/ch/02/mix/on ,i 0\r\n"},
        {"recall 1 tid \"My Setup.tid\"", "My Setup.tid",
         "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n/ch/02/mix/on ,i 0\r\n"},
        // The word that names the file is also the range: three passes into the file "2-4".
        {"recall 1 t 2-4", "2-4",
         "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n/ch/02/mix/on ,i 0\r\n/ch/01/mix/on ,i 1\r\n"
         "/ch/02/mix/on ,i 0\r\n/ch/01/mix/on ,i 1\r\n/ch/02/mix/on ,i 0\r\n"},
        // A word with a dot and an extension is a file name alone: one pass, whatever digits and
        // dashes it begins with.
        {"recall 1 t 1-3.tid", "1-3.tid", "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n/ch/02/mix/on ,i 0\r\n"},
        {"recall 1 tid 2024-05-01.tid", "2024-05-01.tid",
         "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n/ch/02/mix/on ,i 0\r\n"},
        {"recall 1 tid 01-intro.tid", "01-intro.tid",
         "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n/ch/02/mix/on ,i 0\r\n"},
        {"recall 1 snp 3-band.snp", "3-band.snp",
         "#2.1# \"X32 Config\" 0 0 0 0 1\r\n/ch/01/mix/on ON\r\n/ch/02/mix/on OFF\r\n"},
        {"recall 1 std", "Config.snp", "#2.1# \"X32 Config\" 0 0 0 0 1\r\n/ch/01/mix/on ON\r\n/ch/02/mix/on OFF\r\n"},
        {"recall 1 s setup.snp", "setup.snp",
         "#2.1# \"X32 Config\" 0 0 0 0 1\r\n/ch/01/mix/on ON\r\n/ch/02/mix/on OFF\r\n"},
        {"recall 5 t", "Config.tid", "#2.1# \"X32 Config\"\r\n"},
        {"recall 2 snip", "Config.snp", "#2.1# \"X32 Config\" 0 0 0 0 1\r\n"},
    };
    for (const auto& c : cases) {
        fs::remove_all(scratch_.Path());
        fs::create_directories(scratch_.Path());
        TestRig rig;
        rig.State.CaptureBuffers[1] = stored;
        {
            InFolder here(scratch_.Path());
            rig.Run(c.command);
        }
        EXPECT_EQ(Files(), Lines{c.file}) << c.command;
        EXPECT_EQ(Bytes(Path(c.file)), c.bytes) << c.command;
        EXPECT_TRUE(rig.SentText().empty()) << c.command;
    }
}

// Where the word is a range as well as the file's name, the line says what was written; a range that
// gives no pass (backwards, or an empty buffer) leaves a file of that name as it is, with its line.
TEST_F(RecallExport, ARangeThatNamesTheFileSaysWhatItWroteAndEmptiesNoFile) {
    struct Case {
        const char* command;
        std::string bytes;  // the file "4-1", "2-4" or "7" afterwards
        std::vector<std::string> output;
    } cases[] = {
        {"recall 1 t 2-4", "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n/ch/01/mix/on ,i 1\r\n/ch/01/mix/on ,i 1\r\n",
         {"Buffer 1 written to 2-4: 3 passes, 3 lines after the header"}},
        {"recall 1 t 7", "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n",
         {"Buffer 1 written to 7: 1 pass, 1 line after the header"}},
        {"recall 1 t 4-1", "old\r\n", {"Error: The range 4-1 gives no pass over buffer 1; the file 4-1 is left as it is"}},
        {"recall 3 t 2-4", "old\r\n", {"Error: The range 2-4 gives no pass over buffer 3; the file 2-4 is left as it is"}},
    };
    for (const auto& c : cases) {
        fs::remove_all(scratch_.Path());
        fs::create_directories(scratch_.Path());
        const std::string file = NthWord(4, c.command);
        std::ofstream(Path(file), std::ios::binary) << "old\r\n";
        TestRig rig;
        rig.State.CaptureBuffers[1] = {"/ch/01/mix/on ,i 1"};
        {
            InFolder here(scratch_.Path());
            rig.Run(c.command);
        }
        EXPECT_EQ(Bytes(Path(file)), c.bytes) << c.command;
        EXPECT_EQ(rig.Output(), c.output) << c.command;
        EXPECT_EQ(Files(), Lines{file}) << c.command;
    }
}

TEST_F(RecallExport, AnExportReplacesTheOldFile) {
    const std::string path = Path("Config.tid");
    std::ofstream(path, std::ios::binary) << "old contents that are longer than the new ones\r\n\r\n\r\n";
    TestRig rig("X-Air");
    RecallBuffer(rig.State, "3", "t", path);
    EXPECT_EQ(Bytes(path), "#1.1# \"X-Air Config\"\r\n");
    EXPECT_EQ(Files(), Lines{"Config.tid"});
}

// The file size limit makes the writes fail part-way, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// A write that fails says why (the system's reason), keeps the old file and leaves no temporary
// file behind; the command outputs nothing of its own.
TEST_F(RecallExport, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    std::ofstream(Path("Config.tid"), std::ios::binary) << "old\r\n";
    fs::create_directories(Path("folder.tid/inside"));
    fs::create_directories(Path("locked"));
    fs::permissions(Path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        std::string Name, Mode, Reason;
        rlim_t SizeLimit = RLIM_INFINITY;
        bool NeedsPermissions = false;  // a folder's permissions do not hold for the superuser
    };
    const std::vector<Case> cases = {
        {"Config.tid", "t", "File too large", 4096},
        {"folder.tid", "t", "not a regular file"},
        {"no/such/folder/Config.snp", "snip", "No such file or directory"},
        {"locked/Config.tid", "t", "Permission denied", RLIM_INFINITY, true},
    };
    TestRig rig;
    rig.State.CaptureBuffers[1] = {"/ch/01/config/name ,s " + std::string(10000, 'x')};
    for (const Case& c : cases) {
        if (c.NeedsPermissions && ::geteuid() == 0) continue;
        try {
            std::optional<FileSizeLimit> limit;
            if (c.SizeLimit != RLIM_INFINITY) limit.emplace(c.SizeLimit);
            RecallBuffer(rig.State, "1", c.Mode, Path(c.Name));
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Error: Cannot write the file \"" + Path(c.Name) + "\": " + c.Reason);
        }
        EXPECT_EQ(Bytes(Path("Config.tid")), "old\r\n") << c.Name;
        EXPECT_EQ(Files(), (Lines{"Config.tid", "folder.tid", "locked"})) << c.Name;
        EXPECT_TRUE(fs::is_empty(Path("locked"))) << c.Name;
    }
    EXPECT_TRUE(rig.Output().empty());
    fs::permissions(Path("locked"), fs::perms::owner_all);
}

// A stop signal between two writes of a long export ends it: the temporary file is removed and the
// old file stays.
TEST_F(RecallExport, AStopBetweenTwoWritesRemovesTheTemporaryFile) {
    const InFolder here(scratch_.Path());
    // The range word is the file's name as well.
    std::ofstream("1-2147483647", std::ios::binary) << "old\r\n";
    TestRig rig;
    rig.State.CaptureBuffers[1] = {"/ch/01/mix/fader ,f 0.75"};
    int looks = 0;
    rig.Fake.Sleep.OnLook = [&] {
        if (++looks == 3) throw StopRequest{SIGTERM};
    };
    EXPECT_THROW(RecallBuffer(rig.State, "1", "t", "1-2147483647"), StopRequest);
    EXPECT_EQ(looks, 3);
    EXPECT_EQ(Bytes(Path("1-2147483647")), "old\r\n");
    EXPECT_EQ(Files(), Lines{"1-2147483647"});
}

// The temporary file has a name of its own: a user's file named like "<target>.tmp" is neither
// truncated nor renamed away, and a symlink of that name is not written through.
TEST_F(RecallExport, AnExportLeavesTheUsersOtherFilesAlone) {
    std::ofstream(Path("Config.tid.tmp"), std::ios::binary) << "mine";
    std::ofstream(Path("victim"), std::ios::binary) << "victim";
    fs::create_symlink(Path("victim"), Path("Config.snp.tmp"));
    TestRig rig("X-Air");
    rig.State.CaptureBuffers[1] = {"/ch/01/mix/on ,i 1"};
    RecallBuffer(rig.State, "1", "t", Path("Config.tid"));
    RecallBuffer(rig.State, "1", "snip", Path("Config.snp"));
    EXPECT_EQ(Bytes(Path("Config.tid")), "#1.1# \"X-Air Config\"\r\n/ch/01/mix/on ,i 1\r\n");
    EXPECT_EQ(Bytes(Path("Config.snp")), "#1.1# \"X-Air Config\" 0 0 0 0 1\r\n/ch/01/mix/on ON\r\n");
    EXPECT_EQ(Bytes(Path("Config.tid.tmp")), "mine");
    EXPECT_EQ(Bytes(Path("victim")), "victim");
    EXPECT_TRUE(fs::is_symlink(Path("Config.snp.tmp")));
    EXPECT_EQ(Files(), (Lines{"Config.snp", "Config.snp.tmp", "Config.tid", "Config.tid.tmp", "victim"}));
}

// A large range is written as the passes make it; the file holds every pass in order.
TEST_F(RecallExport, ALargeRangeWritesEveryPass) {
    TestRig rig;
    rig.State.CaptureBuffers[1] = {"/ch/01/mix/on ,i 1", "/ch/02/mix/on ,i 0"};
    // The range word is also the file name, written in the current folder.
    const fs::path before = fs::current_path();
    fs::current_path(scratch_.Path());
    rig.Run("recall 1 t 1-100000");
    fs::current_path(before);
    const std::string bytes = Bytes(Path("1-100000"));
    const std::string header = "#2.1# \"X32 Config\"\r\n";
    const std::string pass = "/ch/01/mix/on ,i 1\r\n/ch/02/mix/on ,i 0\r\n";
    ASSERT_EQ(bytes.size(), header.size() + 100000 * pass.size());
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    for (size_t at = header.size(); at < bytes.size(); at += pass.size()) {
        if (bytes.compare(at, pass.size(), pass) != 0) {
            ADD_FAILURE() << "pass at byte " << at;
            break;
        }
    }
}

TEST_F(RecallExport, SnippetLinesHoldReadableValues) {
    TestRig rig("X-Air");
    rig.State.CaptureBuffers[1] = {
        "/ch/01/config/name ,s Vox",
        "/ch/02/config/name ,s Kick Drum",
        "/ch/01/mix/on ,i 0",
        "/ch/01/mix/fader ,f 0.75",
        "/ch/01/mix/pan ,f 0.5",
        "not OSC text",
        "/ch/01/mix/fader ,f x",
        // An empty string value parses as a query: its line goes through the formatter.
        "/ch/03/config/name ,s ",
    };
    const std::string path = Path("show.snp");
    rig.Run("recall 1 snippet " + path);
    EXPECT_EQ(Bytes(path),
              "#1.1# \"X-Air Config\" 0 0 0 0 1\r\n"
              "/ch/01/config/name \"Vox\"\r\n"
              "/ch/02/config/name \"Kick Drum\"\r\n"
              "/ch/01/mix/on OFF\r\n"
              "/ch/01/mix/fader 0\r\n"
              "/ch/01/mix/pan 0\r\n"
              "/ch/03/config/name \r\n");
    EXPECT_TRUE(rig.SentText().empty());
}

// A snippet export labels an FX slot's parameters by its effect: it reads the slot's type first,
// whether or not a command before it did. Without the type, and for a value no label table names,
// the line holds the value as the console gave it, never an empty one.
TEST_F(RecallExport, AGetOfTheFxStyleLabelsALaterSnippetOfTheSlot) {
    const std::string stored = "/fx/1/par/02 ,f 0.5";  // Stereo Delay (10): time 1..3000 ms
    struct Case {
        const char* name;
        bool getFirst;
        bool typeAnswered;
        const char* line;
        Lines output;
    } cases[] = {
        {"after get fx 1 style", true, true, "/fx/1/par/02 1500 ms", {}},
        {"no get first", false, true, "/fx/1/par/02 1500 ms", {}},
        {"no type answered", false, false, "/fx/1/par/02 0.5", {"Error: No answer from the console for /fx/1/type"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRig rig("X32");
        if (c.typeAnswered) rig.Mixer.AnswerInt("/fx/1/type", 10);
        rig.State.CaptureBuffers[1] = {stored, "/ch/01/config/icon ,i 4"};
        if (c.getFirst) {
            rig.Run("get fx 1 style");
            EXPECT_EQ(rig.SentText(), (Lines{"/fx/1/type ,", "/fx/1/type ,"}));
        }
        rig.State.OutputList.clear();
        const std::string path = Path("fx.snp");
        rig.Run("recall 1 snippet " + path);
        EXPECT_EQ(Bytes(path),
                  std::string("#2.1# \"X32 Config\" 0 0 0 0 1\r\n") + c.line + "\r\n/ch/01/config/icon 4\r\n");
        EXPECT_EQ(rig.Output(), c.output);
    }
}

TEST_F(RecallExport, SnippetOfTheSingleXAirName) {
    TestRig rig("X-Air");
    rig.State.CaptureBuffers[1] = {"/ch/01/config/name ,s Vox"};
    {
        InFolder here(scratch_.Path());
        rig.Run("recall 1 snip");
    }
    EXPECT_EQ(Bytes(Path("Config.snp")), "#1.1# \"X-Air Config\" 0 0 0 0 1\r\n/ch/01/config/name \"Vox\"\r\n");
}

// Store and export in one go, the console answering: the file holds what the console said.
TEST_F(RecallExport, StoredAnswersGoIntoTheFiles) {
    TestRig rig;
    rig.Mixer.AnswerFloat("/ch/01/mix/fader", 0.75f);
    rig.Mixer.AnswerInt("/ch/01/mix/on", 1);
    rig.Mixer.AnswerString("/ch/01/config/name", "Lead Vox");
    rig.Run("store 4 /ch/01/config/name");
    rig.Run("store 4 /ch/01/mix/fader");
    rig.Run("store 4 /ch/01/mix/on");
    rig.Run("recall 4 t " + Path("a.tid"));
    rig.Run("recall 4 s " + Path("a.snp"));
    EXPECT_EQ(Bytes(Path("a.tid")),
              "#2.1# \"X32 Config\"\r\n/ch/01/config/name ,s \"Lead Vox\"\r\n/ch/01/mix/fader ,f 0.75\r\n"
              "/ch/01/mix/on ,i 1\r\n");
    EXPECT_EQ(Bytes(Path("a.snp")),
              "#2.1# \"X32 Config\" 0 0 0 0 1\r\n/ch/01/config/name \"Lead Vox\"\r\n/ch/01/mix/fader 0\r\n"
              "/ch/01/mix/on ON\r\n");
    // Recalled into channel 2: the stored values go out under the new addresses.
    rig.ClearSent();
    rig.Run("recall 4 /ch/02");
    EXPECT_EQ(rig.SentText(),
              (Lines{"/ch/02/config/name ,s \"Lead Vox\"", "/ch/02/mix/fader ,f 0.75", "/ch/02/mix/on ,i 1"}));
}

// An answer holding line ends would be several lines of the exported file, and one holding a
// double quote would read back as another string: neither is stored, each is said, and nothing
// inside them ever goes out as a command of its own.
TEST_F(RecallExport, AnAnswerWithLineEndsStaysOneLineThatReadsBack) {
    TestRig rig;
    rig.Mixer.AnswerString("/ch/01/config/name", "0.5\r\n/ch/05/mix/on ,i 0\r\n/-action/setscene ,i 99");
    rig.Mixer.AnswerString("/ch/02/config/name", "Say \"hi\"");
    rig.Run("store 4 /ch/01/config/name");
    rig.Run("store 4 /ch/02/config/name");
    rig.Run("recall 4 t " + Path("a.tid"));
    EXPECT_EQ(Bytes(Path("a.tid")), "#2.1# \"X32 Config\"\r\n");
    EXPECT_EQ(rig.Output(),
              (Lines{"Error: The answer for /ch/01/config/name holds a line feed; the line is left out",
                     "Error: The answer for /ch/02/config/name holds a double quote; the line is left out"}));

    TestRig replay;
    RunTidbitFile(replay.State, Path("a.tid"));
    EXPECT_EQ(replay.SentText(), Lines{});
}

}  // namespace
}  // namespace qn::test

namespace qn::test {
namespace {

using namespace std::string_literals;
using Arguments = std::vector<OscArgument>;

// The bytes of an answer with several arguments.
std::string Message(const std::string& address, const std::string& types, const Arguments& arguments) {
    return Encode(OscMessage{address, "," + types, arguments});
}

// Store, tidbit export, replay: the file holds each answer in the one text form of its values, and
// run as a tidbit file (paced, and in batches after 'delay 0') or resent it sends the very bytes
// the console answered.
TEST_F(RecallExport, StoreExportAndReplaySendTheBytesTheConsoleAnswered) {
    struct Case {
        std::string address;
        std::string answer;
        std::string stored;
    } cases[] = {
        {"/s/01", OscStr("/s/01", ""), "/s/01 ,s \"\""},
        {"/s/02", OscStr("/s/02", " "), "/s/02 ,s \" \""},
        {"/s/03", OscStr("/s/03", "   "), "/s/03 ,s \"   \""},
        {"/s/04", OscStr("/s/04", "  lead"), "/s/04 ,s \"  lead\""},
        {"/s/05", OscStr("/s/05", "lead  "), "/s/05 ,s \"lead  \""},
        {"/s/06", OscStr("/s/06", "Kick Drum"), "/s/06 ,s \"Kick Drum\""},
        {"/s/07", OscStr("/s/07", "a  b"), "/s/07 ,s \"a  b\""},
        {"/s/08",
         OscStr("/s/08",
                "Gr\xC3\xBC\xC3\x9F"
                "e\xE2\x9C\x93"),
         "/s/08 ,s Gr\xC3\xBC\xC3\x9F"
         "e\xE2\x9C\x93"},
        {"/s/09", OscStr("/s/09", "\xE9t\xE9 \xFF"), "/s/09 ,s \"\xE9t\xE9 \xFF\""},
        {"/s/10", OscStr("/s/10", "#1"), "/s/10 ,s #1"},
        {"/s/11", OscStr("/s/11", "/ch/01"), "/s/11 ,s /ch/01"},
        {"/m/01", Message("/m/01", "si", {""s, 5}), "/m/01 ,si \"\" 5"},
        {"/m/02", Message("/m/02", "ss", {" a"s, "b "s}), "/m/02 ,ss \" a\" \"b \""},
        {"/m/03", Message("/m/03", "sif", {"  lead"s, -3, 0.25f}), "/m/03 ,sif \"  lead\" -3 0.25"},
        {"/m/04", Message("/m/04", "iss", {7, ""s, "x y"s}), "/m/04 ,iss 7 \"\" \"x y\""},
        {"/f/01", OscFloat("/f/01", 0.75f), "/f/01 ,f 0.75"},
        {"/f/02", OscFloat("/f/02", -0.0f), "/f/02 ,f -0"},
        {"/f/03", OscFloat("/f/03", 0.1f), "/f/03 ,f 0.1"},
        {"/f/04", OscFloat("/f/04", 1e-45f), "/f/04 ,f 1e-45"},
        {"/f/05", OscFloat("/f/05", 3.4028235e38f), "/f/05 ,f 3.4028235e+38"},
        {"/f/06", OscFloat("/f/06", -1.17549435e-38f), "/f/06 ,f -1.1754944e-38"},
        {"/i/01", OscInt("/i/01", -2147483647 - 1), "/i/01 ,i -2147483648"},
        {"/i/02", OscInt("/i/02", 2147483647), "/i/02 ,i 2147483647"},
    };
    TestRig rig;
    Lines stored;
    std::vector<std::string> answers;
    for (const auto& c : cases) {
        rig.Mixer.AnswerRaw(c.address, c.answer);
        rig.Run("store 4 " + c.address);
        stored.push_back(c.stored);
        answers.push_back(c.answer);
    }
    EXPECT_EQ(rig.State.CaptureBuffers[4], stored);
    for (const std::string& line : rig.Output()) EXPECT_TRUE(line.starts_with("Buffer 4 keeps ")) << line;
    rig.State.OutputList.clear();
    rig.Run("recall 4 t " + Path("all.tid"));
    std::string file = "#2.1# \"X32 Config\"\r\n";
    for (const auto& line : stored) file += line + "\r\n";
    EXPECT_EQ(Bytes(Path("all.tid")), file);

    for (int delay : {5, 0}) {
        TestRig replay;
        replay.State.SendDelay = delay;
        RunTidbitFile(replay.State, Path("all.tid"));
        ExpectDatagrams(replay.Sent(answers.size()), answers, "replay with delay " + std::to_string(delay));
    }
    rig.ClearSent();
    rig.Run("recall 4");
    ExpectDatagrams(rig.Sent(answers.size()), answers, "resend");

    // The snippet keeps its readable form: a string in double quotes, as it stands.
    rig.State.CaptureBuffers[5] = {stored[0], stored[3], stored[5]};
    rig.Run("recall 5 snp " + Path("s.snp"));
    EXPECT_EQ(Bytes(Path("s.snp")),
              "#2.1# \"X32 Config\" 0 0 0 0 1\r\n/s/01 \"\"\r\n/s/04 \"  lead\"\r\n"
              "/s/06 \"Kick Drum\"\r\n");
}

// A capture keeps a line only for an answer it can keep as it was: none at all, a late one, one
// for another address, one holding NaN or infinity or values of another kind say so and keep
// nothing, so recall and both exports never hold a value that was not read. A string with a double
// quote, which the text form cannot hold, is refused with its own line.
TEST_F(RecallExport, ACaptureWithoutAnAnswerKeepsNoLine) {
    struct Case {
        const char* label;
        std::string answer;  // empty: none
        int delayMs;
        std::string line;
    } cases[] = {
        {"silent", "", 0, NoAnswerLine("/ch/01/mix/fader")},
        {"late", OscFloat("/ch/01/mix/fader", 0.5f), 250, NoAnswerLine("/ch/01/mix/fader")},
        {"another address", OscFloat("/ch/02/mix/fader", 0.5f), 0, NoAnswerLine("/ch/01/mix/fader")},
        {"NaN", OscFloat("/ch/01/mix/fader", std::numeric_limits<float>::quiet_NaN()), 0,
         NoAnswerLine("/ch/01/mix/fader")},
        {"infinity", OscFloat("/ch/01/mix/fader", -std::numeric_limits<float>::infinity()), 0,
         NoAnswerLine("/ch/01/mix/fader")},
        {"NaN beside a value", Message("/ch/01/mix/fader", "ff", {0.5f, std::nanf("")}), 0,
         NoAnswerLine("/ch/01/mix/fader")},
        {"no value", OscQuery("/ch/01/mix/fader"), 0, NoAnswerLine("/ch/01/mix/fader")},
        {"a blob", Message("/ch/01/mix/fader", "b", {OscBlob{"x"}}), 0, NoAnswerLine("/ch/01/mix/fader")},
        {"a true", Message("/ch/01/mix/fader", "T", {}), 0, NoAnswerLine("/ch/01/mix/fader")},
        {"a quote", OscStr("/ch/01/mix/fader", "Say \"hi\""), 0,
         "Error: The answer for /ch/01/mix/fader holds a double quote; the line is left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestRig rig;
        if (!c.answer.empty()) rig.Mixer.AnswerRaw("/ch/01/mix/fader", c.answer);
        rig.Mixer.DelayAnswers(c.delayMs);
        rig.Run("store 4 /ch/01/mix/fader");
        EXPECT_TRUE(rig.State.CaptureBuffers[4].empty());
        EXPECT_EQ(rig.Output(), Lines{c.line});
        rig.ClearSent();
        rig.Run("recall 4");
        rig.Run("recall 4 t " + Path("c.tid"));
        rig.Run("recall 4 s " + Path("c.snp"));
        EXPECT_TRUE(rig.SentText().empty());
        EXPECT_EQ(Bytes(Path("c.tid")), "#2.1# \"X32 Config\"\r\n");
        EXPECT_EQ(Bytes(Path("c.snp")), "#2.1# \"X32 Config\" 0 0 0 0 1\r\n");
    }
}

// An export over a file takes on that file's permission bits; a new file gets the usual mode.
TEST_F(RecallExport, AnExportKeepsTheModeOfTheFileItReplaces) {
    TestRig rig;
    rig.State.CaptureBuffers[1] = {"/ch/01/mix/on ,i 1"};
    for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                           fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
        const std::string path = Path("kept.tid");
        std::ofstream(path, std::ios::binary) << "old\r\n";
        fs::permissions(path, mode);
        rig.Run("recall 1 t " + path);
        EXPECT_EQ(Bytes(path), "#2.1# \"X32 Config\"\r\n/ch/01/mix/on ,i 1\r\n");
        EXPECT_EQ(fs::status(path).permissions(), mode);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    rig.Run("recall 1 t " + Path("new.tid"));
    EXPECT_EQ(static_cast<mode_t>(fs::status(Path("new.tid")).permissions()), 0666 & ~mask);
}

}  // namespace
}  // namespace qn::test

namespace qn::test {
namespace {

// Every byte a text line carries goes through a capture, a tidbit export run again and a snippet
// export as it came: tabs, ESC, DEL and bytes over 0x7F included.
TEST_F(RecallExport, EveryByteALineCarriesComesBackTheSame) {
    const std::string name = EveryCarriedByte();
    TestRig rig;
    rig.Mixer.AnswerString("/ch/01/config/name", name);
    rig.Run("store 1 /ch/01/config/name");
    ASSERT_EQ(rig.State.CaptureBuffers[1], Lines{"/ch/01/config/name ,s \"" + name + "\""});
    rig.State.OutputList.clear();
    rig.Run("recall 1 t " + Path("all.tid"));
    rig.Run("recall 1 s " + Path("all.snp"));
    EXPECT_EQ(Bytes(Path("all.tid")), "#2.1# \"X32 Config\"\r\n/ch/01/config/name ,s \"" + name + "\"\r\n");
    EXPECT_EQ(Bytes(Path("all.snp")), "#2.1# \"X32 Config\" 0 0 0 0 1\r\n/ch/01/config/name \"" + name + "\"\r\n");
    EXPECT_TRUE(rig.Output().empty());

    TestRig replay;
    RunTidbitFile(replay.State, Path("all.tid"));
    EXPECT_EQ(Hex(replay.Sent().at(0)), Hex(OscStr("/ch/01/config/name", name)));
}

// The three bytes no text line carries inside its quotes: the capture is left out and says why.
TEST_F(RecallExport, ABytesNoLineCarriesLeavesTheCaptureOut) {
    const struct {
        char byte;
        const char* what;
    } cases[] = {{'\n', "a line feed"}, {'\r', "a carriage return"}, {'"', "a double quote"}};
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerString("/ch/01/config/name", std::string("Kick") + c.byte + "In");
        rig.Run("store 1 /ch/01/config/name");
        EXPECT_EQ(rig.State.CaptureBuffers[1], Lines{}) << c.what;
        EXPECT_EQ(rig.Output(), Lines{"Error: The answer for /ch/01/config/name holds " + std::string(c.what) +
                                      "; the line is left out"});
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1) << c.what;
    }
}

}  // namespace
}  // namespace qn::test
