#pragma once
// Text files as lists of lines. Reading splits at CR LF, LF and lone CR alike and passes over a UTF-8
// byte order mark at the start; the CR LF writer is for files whose every line ends with CR LF, and
// replaces the old file only once the new one is completely written, with the old file's
// permission bits.
#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

std::vector<std::string> SplitTextLines(std::string_view text);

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
    bool skipLineFeed_ = false;  // the last line ended with CR: a LF right after it belongs to it
    bool atStart_ = true;        // nothing read yet: a byte order mark may lead the file
};
// The lines of a file; empty when it cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path);
bool ReadWholeFile(const std::string& path, std::string& out);
// Writes a file whose every line ends with CR LF, line by line, and replaces the old file only once
// the new one is complete. The lines go to a temporary file of a unique name in the target's folder,
// created exclusively and never through a symlink, which Commit renames over the target. On any
// failure, or when the writer is dropped without Commit, the temporary file is removed and the old
// file stays as it was. Failures throw FileError "Cannot write the file \"<path>\"".
class CrLfFileWriter {
public:
    explicit CrLfFileWriter(std::string path);
    ~CrLfFileWriter();
    CrLfFileWriter(const CrLfFileWriter&) = delete;
    CrLfFileWriter& operator=(const CrLfFileWriter&) = delete;

    void WriteLine(std::string_view line);
    void Commit();

private:
    void Flush();
    [[noreturn]] void Fail();

    std::string path_;
    std::string temporary_;
    std::string pending_;  // bytes not yet handed to the file
    int fd_ = -1;
};

// Writes every line followed by CR LF through CrLfFileWriter.
void WriteCrLfLines(const std::string& path, const std::vector<std::string>& lines);
// "A file exists" means a regular file.
bool FileExists(const std::string& path);

}  // namespace qn
