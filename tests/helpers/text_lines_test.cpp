// Reading files as lines: the line-by-line reader gives exactly the lines of the whole-text
// splitter, across the edges of its read buffer too, and leaves out a line over its limit.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "helpers/errors.h"
#include "helpers/text_lines.h"
#include "support/scratch_folder.h"

namespace qn::test {
namespace {

// The lines read, a line over the limit as "<too long>".
std::vector<std::string> ReadByLine(const std::string& path, size_t maxLineBytes = kMaxTextLineBytes) {
    TextLineReader reader(path, maxLineBytes);
    std::vector<std::string> lines;
    std::string line;
    for (TextLine read; (read = reader.Next(line)) != TextLine::End;)
        lines.push_back(read == TextLine::TooLong ? "<too long>" : line);
    return lines;
}

TEST(TextLineReader, SameLinesAsTheSplitter) {
    const ScratchFolder folder("text-lines");
    const std::string path = folder.File("lines.txt");
    constexpr size_t chunk = 64 * 1024;
    const std::string fill(chunk - 1, 'x');
    const std::vector<std::string> texts = {
        "",
        "a",
        "a\r\nb\nc\rd",
        "a\n",
        "a\n\n",
        "\r\n\r\n",
        "\r\r\n\n",
        "last line without end\r\n",
        // A CR as the last byte of one buffer and its LF as the first of the next.
        fill + "\r\nnext",
        // A line end exactly on the buffer's edge, and a line longer than the buffer.
        fill + "\n" + fill + "yy\rz",
        std::string(3 * chunk + 5, 'q') + "\n",
        // Lone CRs ahead of a LF, and a CR LF after them.
        "a\rb\rc\nd\re\n",
        "a\rb\r\nc",
    };
    for (const std::string& text : texts) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        EXPECT_EQ(ReadByLine(path), SplitTextLines(text)) << text.size();
    }
    // Texts of random letters and line ends, short ones and ones across several buffers.
    std::mt19937 random(11);
    for (int i = 0; i < 110; ++i) {
        std::string text(i < 100 ? random() % 40 : 2 * chunk + random() % chunk, ' ');
        for (char& c : text) c = "ab\r\n"[random() % 4];
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        ASSERT_EQ(ReadByLine(path), SplitTextLines(text)) << i;
    }
}

// A UTF-8 byte order mark at the start of a file (as Windows editors write it) is no part of its
// first line, for the splitter and the reader alike; the same bytes anywhere else are kept.
TEST(TextLineReader, AByteOrderMarkAtTheStartIsPassedOver) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {bom + "/ch/01/mix/on ,i 1\r\nnext", {"/ch/01/mix/on ,i 1", "next"}},
        {bom, {}},
        {bom + "\r\n", {""}},
        {bom + bom + "x", {bom + "x"}},
        {"a\n" + bom + "b", {"a", bom + "b"}},
        {"\xEF\xBBx", {"\xEF\xBBx"}},
        {bom + std::string(70000, 'q') + "\nz", {std::string(70000, 'q'), "z"}},
    };
    const ScratchFolder folder("text-lines");
    const std::string path = folder.File("lines.txt");
    for (const auto& c : cases) {
        EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text.substr(0, 20);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        EXPECT_EQ(ReadByLine(path), c.lines) << c.text.substr(0, 20);
    }
}

// A line longer than the limit is read to its end and left out, whatever ends it, and the line
// after it comes whole; a line of exactly the limit is kept.
TEST(TextLineReader, LeavesOutALineOverTheLimit) {
    const ScratchFolder folder("text-lines");
    const std::string path = folder.File("lines.txt");
    constexpr size_t chunk = 64 * 1024;
    struct Case {
        size_t limit;
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string limitLine(chunk + 10, 'k');
    const std::vector<Case> cases = {
        {4, "abcd\nabcde\nnext", {"abcd", "<too long>", "next"}},
        {4, "abcde\r\nnext\r\n", {"<too long>", "next"}},
        {4, "abcde\rnext\r", {"<too long>", "next"}},
        // The LF of the cut line's CR LF belongs to it; the LF after that is an empty line.
        {4, "abcdef\r\n\nab", {"<too long>", "", "ab"}},
        {4, "abcdefgh", {"<too long>"}},
        {4, "ab\nabcdefgh\r", {"ab", "<too long>"}},
        // Lines longer than one read buffer: one of exactly the limit, one a byte over it; the CR of
        // a cut line's CR LF as the last byte of a buffer; a cut line over several buffers.
        {chunk + 10, limitLine + "\n" + limitLine + "x\r\nnext", {limitLine, "<too long>", "next"}},
        {100, std::string(chunk - 1, 'z') + "\r\nnext\n", {"<too long>", "next"}},
        {100, std::string(3 * chunk, 'z') + "\rnext", {"<too long>", "next"}},
    };
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        EXPECT_EQ(ReadByLine(path, c.limit), c.lines) << c.limit << " " << c.text.substr(0, 20);
    }
}

TEST(TextLineReader, OnlyARegularFileOpens) {
    for (const char* path : {"/tmp", "/dev/null", "/nonexistent/qn-file"}) {
        TextLineReader reader(path);
        EXPECT_FALSE(reader.IsOpen()) << path;
        std::string line = "left";
        EXPECT_EQ(reader.Next(line), TextLine::End) << path;
    }
}

// What the terminal's reader hands out of bytes as they arrive: a line once its LF came, its CR
// dropped, the last line at the end of the input, and a line over the limit left out as TooLong
// however it was cut into pieces.
TEST(IncomingLines, LinesAsTheBytesArrive) {
    struct Result {
        TextLine Kind;
        std::string Line;
    };
    struct Case {
        const char* label;
        std::vector<std::string> pieces;  // arriving one by one; each is followed by a look
        std::vector<Result> expected;     // every line handed out, the input's end included
    } cases[] = {
        {"one piece", {"a\nb\r\n\n"}, {{TextLine::Whole, "a"}, {TextLine::Whole, "b"}, {TextLine::Whole, ""}}},
        {"cut inside lines", {"ab", "c\r", "\nd", "e"}, {{TextLine::Whole, "abc"}, {TextLine::Whole, "de"}}},
        // As in a file: a lone CR ends a line, CR LF one line however it arrives.
        {"lone CR ends a line", {"a\rb\r"}, {{TextLine::Whole, "a"}, {TextLine::Whole, "b"}}},
        {"CR, CR LF", {"a\r\r\nb"}, {{TextLine::Whole, "a"}, {TextLine::Whole, ""}, {TextLine::Whole, "b"}}},
        {"CR LF cut between", {"a\r", "\n", "\nb"}, {{TextLine::Whole, "a"}, {TextLine::Whole, ""}, {TextLine::Whole, "b"}}},
        {"last line without LF, its CR dropped", {"x\r"}, {{TextLine::Whole, "x"}}},
        {"at the limit", {"12345678\r\n", "12345678"}, {{TextLine::Whole, "12345678"}, {TextLine::Whole, "12345678"}}},
        {"over the limit", {"123456789\nok\n"}, {{TextLine::TooLong, ""}, {TextLine::Whole, "ok"}}},
        {"over the limit in pieces",
         {"1234", "5678", "9abc", "def\r", "\nok"},
         {{TextLine::TooLong, ""}, {TextLine::Whole, "ok"}}},
        {"over the limit at the end", {"123456789", "0"}, {{TextLine::TooLong, ""}}},
    };
    for (const auto& c : cases) {
        IncomingLines lines(8);
        std::vector<Result> got;
        std::string line;
        auto take = [&] {
            for (TextLine kind; (kind = lines.Next(line)) != TextLine::End;) got.push_back({kind, line});
        };
        for (const std::string& piece : c.pieces) {
            lines.Append(piece);
            take();
        }
        lines.EndInput();
        take();
        ASSERT_EQ(got.size(), c.expected.size()) << c.label;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Kind, c.expected[i].Kind) << c.label << " " << i;
            EXPECT_EQ(got[i].Line, c.expected[i].Line) << c.label << " " << i;
        }
        EXPECT_EQ(lines.Next(line), TextLine::End) << c.label;
    }
}

// A key pressed ahead is taken from what was not handed out.
TEST(IncomingLines, TakeByteDropsOneByteAhead) {
    IncomingLines lines;
    std::string line;
    EXPECT_FALSE(lines.TakeByte());
    lines.Append("kline\n");
    EXPECT_TRUE(lines.TakeByte());
    EXPECT_EQ(lines.Next(line), TextLine::Whole);
    EXPECT_EQ(line, "line");
}

// A 32 MiB line arriving 4 KiB at a time with no line end: each byte is searched once, so it is
// read in linear time (a reader that searched from the line's start for every piece would take
// hours here), left out whole, and the line after it comes through.
TEST(IncomingLines, AThirtyTwoMebibyteLineIsReadInLinearTimeAndLeftOut) {
    IncomingLines lines;
    const std::string piece(4096, 'x');
    std::string line;
    size_t looks = 0;
    for (size_t sent = 0; sent < (32u << 20); sent += piece.size()) {
        lines.Append(piece);
        ASSERT_EQ(lines.Next(line), TextLine::End);
        ++looks;
    }
    lines.Append("\nversion\n");
    EXPECT_EQ(lines.Next(line), TextLine::TooLong);
    EXPECT_EQ(lines.Next(line), TextLine::Whole);
    EXPECT_EQ(line, "version");
    EXPECT_EQ(looks, 8192u);
}

std::string Bytes(const std::string& path) {
    std::string text;
    ReadWholeFile(path, text);
    return text;
}

// What the export of lines to name threw ("" when nothing).
std::string ExportError(const std::string& name, const std::vector<std::string>& lines = {"new"}) {
    try {
        WriteCrLfLines(name, lines);
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

// Onto a symlink (absolute, relative, a chain, one to a name not made yet) the export replaces the
// file the links lead to, in that file's folder and with its mode, and the links stay links.
TEST(CrLfFileWriter, WritesWhereTheSymlinksLead) {
    const ScratchFolder f("crlf");
    std::filesystem::create_directories(f / "real");
    std::ofstream(f / "real/show.tid") << "old";
    ::chmod((f / "real/show.tid").c_str(), 0640);
    std::filesystem::create_symlink(f / "real/show.tid", f / "absolute.tid");
    std::filesystem::create_symlink("real/show.tid", f / "relative.tid");
    std::filesystem::create_symlink("relative.tid", f / "chain.tid");
    std::filesystem::create_symlink("real/later.tid", f / "dangling.tid");
    for (const char* link : {"absolute.tid", "relative.tid", "chain.tid"}) {
        EXPECT_EQ(ExportError(f / link, {std::string("through ") + link}), "") << link;
        EXPECT_EQ(Bytes(f / "real/show.tid"), std::string("through ") + link + "\r\n") << link;
        EXPECT_TRUE(std::filesystem::is_symlink(f / link)) << link;
        struct stat info {};
        ASSERT_EQ(::stat((f / "real/show.tid").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u) << link;
    }
    EXPECT_EQ(ExportError(f / "dangling.tid"), "");
    EXPECT_EQ(Bytes(f / "real/later.tid"), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(f / "dangling.tid"));
    EXPECT_EQ(f.Names(),
              (std::vector<std::string>{"absolute.tid", "chain.tid", "dangling.tid", "real", "relative.tid"}));
    EXPECT_EQ(f.Names("real"), (std::vector<std::string>{"later.tid", "show.tid"}));
}

// Onto what is no regular file (reached by its name or through a link) nothing is written and
// nothing is replaced; a link that loops says so.
TEST(CrLfFileWriter, RefusesWhatIsNoRegularFile) {
    const ScratchFolder f("crlf");
    ASSERT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directories(f / "folder");
    const int unixSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = f / "socket";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(unixSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::filesystem::create_symlink("/dev/null", f / "device");
    std::filesystem::create_symlink("fifo", f / "to-fifo");
    std::filesystem::create_symlink("loop", f / "loop");
    const std::vector<std::string> before = f.Names();
    for (const char* name : {"fifo", "folder", "socket", "device", "to-fifo"})
        EXPECT_EQ(ExportError(f / name), "Error: Cannot write the file \"" + (f / name) + "\": not a regular file")
            << name;
    EXPECT_EQ(ExportError(f / "loop"),
              "Error: Cannot write the file \"" + (f / "loop") + "\": Too many levels of symbolic links");
    EXPECT_EQ(f.Names(), before);
    EXPECT_TRUE(f.Names("folder").empty());
    EXPECT_TRUE(std::filesystem::is_fifo(f / "fifo"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    ::close(unixSocket);
}

// Every name a folder takes can be exported to, a new one and one replaced: the temporary name
// beside it is kept within the same limit.
TEST(CrLfFileWriter, ANameOfUpTo255BytesWorks) {
    const ScratchFolder f("crlf");
    for (size_t length : {1u, 240u, 241u, 242u, 250u, 255u}) {
        const std::string name(length, 'n');
        EXPECT_EQ(ExportError(f / name, {"first"}), "") << length;
        EXPECT_EQ(ExportError(f / name, {"second"}), "") << length;
        EXPECT_EQ(Bytes(f / name), "second\r\n") << length;
        std::filesystem::remove(f / name);
        EXPECT_TRUE(f.Names().empty()) << length;
    }
    EXPECT_EQ(ExportError(f / std::string(256, 'n')),
              "Error: Cannot write the file \"" + (f / std::string(256, 'n')) + "\": File name too long");
}

// A throw from between two writes (a stop signal) leaves the old file and no temporary file.
TEST(CrLfFileWriter, AThrowBetweenTwoWritesKeepsTheOldFile) {
    const ScratchFolder f("crlf");
    std::ofstream(f / "long.tid") << "old";
    int writes = 0;
    try {
        CrLfFileWriter writer(f / "long.tid", [&] {
            if (++writes == 2) throw StopRequest{15};
        });
        for (int i = 0; i < 100000; ++i) writer.WriteLine("/ch/01/mix/fader ,f 0.75");
        writer.Commit();
        ADD_FAILURE() << "no stop";
    } catch (const StopRequest& stop) {
        EXPECT_EQ(stop.Signal, 15);
    }
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(Bytes(f / "long.tid"), "old");
    EXPECT_EQ(f.Names(), std::vector<std::string>{"long.tid"});
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

// Runs work in a child process as the user uid in the groups given (the first one the user's own);
// its result is what work returned. Only root can become another user.
bool AsUser(uid_t uid, const std::vector<gid_t>& groups, const std::function<bool()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(groups.front()) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The file replaced keeps its owner and group where the system allows it: root keeps both; a user
// of the file's group keeps the group (and so the group's write access), though the owner becomes
// the user.
TEST(CrLfFileWriter, AReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files as others";
    const ScratchFolder f("crlf");
    const std::string byRoot = f / "root.tid";
    std::ofstream(byRoot) << "old";
    ASSERT_EQ(::chown(byRoot.c_str(), 1234, 4242), 0);
    ASSERT_EQ(::chmod(byRoot.c_str(), 0664), 0);
    EXPECT_EQ(ExportError(byRoot), "");
    EXPECT_EQ(Bytes(byRoot), "new\r\n");
    EXPECT_EQ(StatOf(byRoot).st_uid, 1234u);
    EXPECT_EQ(StatOf(byRoot).st_gid, 4242u);
    EXPECT_EQ(StatOf(byRoot).st_mode & 0777, 0664u);

    const std::string shared = f / "shared.tid";
    std::ofstream(shared) << "old";
    ASSERT_EQ(::chown(shared.c_str(), 1234, 4242), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0664), 0);
    ASSERT_EQ(::chown(f.Path().c_str(), 1000, 1000), 0);
    EXPECT_TRUE(AsUser(1000, {1000, 4242}, [&] { return ExportError(shared).empty(); }));
    EXPECT_EQ(Bytes(shared), "new\r\n");
    EXPECT_EQ(StatOf(shared).st_uid, 1000u);
    EXPECT_EQ(StatOf(shared).st_gid, 4242u);
    EXPECT_EQ(StatOf(shared).st_mode & 0777, 0664u);
}

// A file the user may not write (read-only, though their own) is refused with the system's reason,
// as the shell's "echo > file" refuses it, and stays as it was.
TEST(CrLfFileWriter, RefusesAFileTheUserMayNotWrite) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
    const ScratchFolder f("crlf");
    const std::string readOnly = f / "read-only.tid";
    std::ofstream(readOnly) << "old";
    ASSERT_EQ(::chown(readOnly.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    ASSERT_EQ(::chown(f.Path().c_str(), 1234, 1234), 0);
    EXPECT_TRUE(AsUser(1234, {1234}, [&] {
        return ExportError(readOnly) == "Error: Cannot write the file \"" + readOnly + "\": Permission denied";
    }));
    EXPECT_EQ(Bytes(readOnly), "old");
    EXPECT_EQ(f.Names(), std::vector<std::string>{"read-only.tid"});
}

// Where the file system makes unnamed files, nothing but the old file is in the folder while the
// new one is written: a process killed on the way leaves nothing.
TEST(CrLfFileWriter, TheNewFileHasNoNameUntilItIsComplete) {
    const ScratchFolder f("crlf");
    const int probe = ::open(f.Path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) GTEST_SKIP() << "the file system makes no unnamed files";
    ::close(probe);
    std::ofstream(f / "show.tid") << "old";
    std::vector<std::vector<std::string>> seen;
    CrLfFileWriter writer(f / "show.tid", [&] { seen.push_back(f.Names()); });
    for (int i = 0; i < 10000; ++i) writer.WriteLine("/ch/01/mix/fader ,f 0.75");
    writer.Commit();
    ASSERT_GE(seen.size(), 2u);
    for (const auto& names : seen) EXPECT_EQ(names, std::vector<std::string>{"show.tid"});
    EXPECT_EQ(f.Names(), std::vector<std::string>{"show.tid"});
    EXPECT_EQ(Bytes(f / "show.tid").size(), 10000u * 26);
}

}  // namespace
}  // namespace qn::test
