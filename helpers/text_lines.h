#pragma once
// Text files as lists of lines. Reading splits at CR LF, LF and lone CR alike and passes over a UTF-8
// byte order mark at the start; the CR LF writer is for files whose every line ends with CR LF, and
// replaces the old file only once the new one is completely written, with the old file's
// permission bits.
#include <sys/types.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

std::vector<std::string> SplitTextLines(std::string_view text);

// A line as the screen and the log show it: every control byte (below 0x20, and 0x7F) becomes a
// blank, so text a console answered can neither move the cursor, change colours nor add lines.
// Other bytes stay as they are.
std::string ShownText(std::string_view line);

// The most bytes of one line that a TextLineReader keeps: far beyond any line the program can send
// (a datagram holds at most 65,507 bytes), small enough that a file of one huge line cannot fill
// the memory.
inline constexpr size_t kMaxTextLineBytes = 4 * 1024 * 1024;

// What TextLineReader::Next found.
enum class TextLine {
    End,      // no more lines
    Whole,    // a line, whole
    TooLong,  // a line longer than the reader keeps: it was read to its line end and dropped
};

// Reads a file one line at a time by the same rules as SplitTextLines, so a long file costs the
// memory of its longest line and one buffer, not of the whole file; a line longer than maxLineBytes
// costs no more than maxLineBytes. Only a regular file opens.
class TextLineReader {
public:
    explicit TextLineReader(const std::string& path, size_t maxLineBytes = kMaxTextLineBytes);
    bool IsOpen() const { return open_; }
    // The next line without its line end. For a line over the limit, line is left empty and the
    // reader goes on after its line end.
    TextLine Next(std::string& line);

private:
    bool Fill();
    // The position in buffer_ of the first CR or LF at or after at_; npos when there is none.
    size_t LineEnd();

    std::ifstream in_;
    bool open_ = false;
    size_t maxLineBytes_;
    std::string buffer_;
    size_t at_ = 0;
    size_t lineFeedAt_ = std::string::npos;  // the next LF at or after at_ (buffer_.size(): none); npos: not looked for
    bool skipLineFeed_ = false;              // the last line ended with CR: a LF right after it belongs to it
    bool atStart_ = true;                    // nothing read yet: a byte order mark may lead the file
};
// Splits bytes that arrive piece by piece (the terminal's input) into lines by the rules of a file:
// CR LF, LF and a lone CR each end a line (the LF of a CR LF may arrive later). Every byte is searched once however the line arrives, so
// a line costs time linear in its length, and a line longer than maxLineBytes is dropped as it comes
// in: no more than about maxLineBytes of it is ever kept.
class IncomingLines {
public:
    explicit IncomingLines(size_t maxLineBytes = kMaxTextLineBytes) : maxLineBytes_(maxLineBytes) {}
    void Append(std::string_view bytes) { bytes_.append(bytes); }
    // No more bytes will come: the last line counts without its line end.
    void EndInput() { ended_ = true; }
    bool InputEnded() const { return ended_; }
    // The next complete line (Whole), or TooLong for one over the limit (line is left empty);
    // End while no complete line is held.
    TextLine Next(std::string& line);
    // True when Next has more than End to give: a line end is held, or the input ended.
    bool HoldsLine() const;
    // Drops the first byte not yet handed out (a key pressed ahead); false when there is none.
    bool TakeByte();

private:
    size_t maxLineBytes_;
    std::string bytes_;
    size_t start_ = 0;       // the first byte not yet handed out
    size_t scanned_ = 0;     // bytes before this hold no LF after start_
    bool dropping_ = false;  // the line at start_ is over the limit; its bytes are thrown away
    bool ended_ = false;
    bool skipLineFeed_ = false;  // the last line ended with CR: a LF right after it belongs to it

    // start_, passed over the LF that ends a CR LF line end.
    size_t StartPastLineFeed() const;
};

// The lines of a file; empty when it cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path);
bool ReadWholeFile(const std::string& path, std::string& out);
// Writes a file whose every line ends with CR LF, line by line, and replaces the old file only once
// the new one is complete. The name leads where it points: through symlinks (the links stay) to the
// file they name, which must be a regular file the user may write, or not exist yet; anything else
// (a FIFO, a device, a socket, a folder) is refused and nothing is written. The lines go to an
// unnamed file in the folder of that file (O_TMPFILE) where the file system allows it, else to a
// temporary file of a unique name (within the length a name may have), created exclusively and never
// through a symlink. Commit gives it the old file's permission bits, owner and group (as far as the
// system allows), syncs it, gives an unnamed one a unique name, renames it over the old file and
// syncs the folder. On any failure, or when the writer is dropped without Commit (a stop signal
// thrown by betweenWrites), the temporary file is removed (an unnamed one vanishes, even when the
// process is killed) and the old file stays as it was. Failures throw FileError
// "Error: Cannot write the file "<path>": <reason>" (the system's reason, or "not a regular file").
class CrLfFileWriter {
public:
    // betweenWrites is called before each write to the file (a look for a stop signal, which it
    // throws); none: nothing is called.
    explicit CrLfFileWriter(std::string path, std::function<void()> betweenWrites = nullptr);
    ~CrLfFileWriter();
    CrLfFileWriter(const CrLfFileWriter&) = delete;
    CrLfFileWriter& operator=(const CrLfFileWriter&) = delete;

    void WriteLine(std::string_view line);
    void Commit();

private:
    void Flush();
    // Gives the complete unnamed file a temporary name in folder.
    void LinkUnnamedFile(const std::string& folder);
    [[noreturn]] void Fail(int error);
    [[noreturn]] void Fail(const std::string& reason);

    std::string path_;    // the name as given, for the messages
    std::string target_;  // the file the name leads to
    std::string temporary_;
    std::string pending_;  // bytes not yet handed to the file
    std::function<void()> betweenWrites_;
    int targetMode_ = -1;  // the permission bits of the file replaced; -1: a new file
    uid_t targetOwner_ = 0;
    gid_t targetGroup_ = 0;
    int fd_ = -1;
};

// Writes every line followed by CR LF through CrLfFileWriter.
void WriteCrLfLines(const std::string& path, const std::vector<std::string>& lines,
                    std::function<void()> betweenWrites = nullptr);
// "A file exists" means a regular file.
bool FileExists(const std::string& path);
// What the name leads to (through symlinks) when it is there but no regular file: "a folder", "a
// FIFO" (a pipe too, as "<(...)" gives one), "a device", "a socket"; empty when it is a regular
// file or nothing is there.
std::string KindOfNonRegularFile(const std::string& path);

}  // namespace qn
