#include "helpers/text_lines.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "helpers/errors.h"

namespace qn {

namespace {

// The UTF-8 byte order mark some editors put at the start of a text file: no part of its first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string ShownText(std::string_view line) {
    std::string shown(line);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return shown;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

namespace {

// The bytes read from the file at once.
constexpr size_t kReadChunk = 64 * 1024;

}  // namespace

TextLineReader::TextLineReader(const std::string& path, size_t maxLineBytes) : maxLineBytes_(maxLineBytes) {
    if (!FileExists(path)) return;
    in_.open(path, std::ios::binary);
    open_ = in_.is_open();
}

size_t TextLineReader::LineEnd() {
    // Most lines end with LF: one memchr finds it, and a second looks for a CR only in the bytes
    // before it. The LF found is kept until the lines reach it, so a file of lone CR line ends
    // does not scan the rest of its buffer again for every line.
    if (lineFeedAt_ == std::string::npos || lineFeedAt_ < at_) {
        const void* lineFeed = std::memchr(buffer_.data() + at_, '\n', buffer_.size() - at_);
        lineFeedAt_ =
            lineFeed ? static_cast<size_t>(static_cast<const char*>(lineFeed) - buffer_.data()) : buffer_.size();
    }
    if (const void* carriageReturn = std::memchr(buffer_.data() + at_, '\r', lineFeedAt_ - at_))
        return static_cast<size_t>(static_cast<const char*>(carriageReturn) - buffer_.data());
    return lineFeedAt_ == buffer_.size() ? std::string::npos : lineFeedAt_;
}

bool TextLineReader::Fill() {
    buffer_.resize(kReadChunk);
    in_.read(buffer_.data(), static_cast<std::streamsize>(kReadChunk));
    buffer_.resize(static_cast<size_t>(in_.gcount()));
    at_ = 0;
    lineFeedAt_ = std::string::npos;
    return !buffer_.empty();
}

TextLine TextLineReader::Next(std::string& line) {
    line.clear();
    if (!open_) return TextLine::End;
    if (atStart_) {
        atStart_ = false;
        if (Fill() && std::string_view(buffer_).starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
    }
    bool tooLong = false;
    for (;;) {
        // At the end of the file a last line without a line end still counts, an empty one not.
        if (at_ == buffer_.size() && !Fill()) {
            if (tooLong) return TextLine::TooLong;
            return line.empty() ? TextLine::End : TextLine::Whole;
        }
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (buffer_[at_] == '\n') ++at_;
            continue;
        }
        const size_t found = LineEnd();
        const size_t end = found == std::string::npos ? buffer_.size() : found;
        const size_t length = end - at_;
        if (!tooLong && line.size() + length > maxLineBytes_) {
            // The rest of this line is only read to find its end.
            tooLong = true;
            line.clear();
        }
        if (!tooLong) {
            // A line longer than one read gets room for the longest line kept at once: its growth
            // then never copies it, and the pages it does not fill are never touched.
            const size_t size = line.size() + length;
            if (size > line.capacity() && size > kReadChunk) line.reserve(maxLineBytes_);
            line.append(buffer_, at_, length);
        }
        if (found == std::string::npos) {
            at_ = buffer_.size();
            continue;
        }
        skipLineFeed_ = buffer_[end] == '\r';
        at_ = end + 1;
        return tooLong ? TextLine::TooLong : TextLine::Whole;
    }
}

size_t IncomingLines::StartPastLineFeed() const {
    return skipLineFeed_ && start_ < bytes_.size() && bytes_[start_] == '\n' ? start_ + 1 : start_;
}

TextLine IncomingLines::Next(std::string& line) {
    line.clear();
    if (start_ < bytes_.size()) {
        // The LF of a CR LF that ended the last line belongs to it.
        start_ = StartPastLineFeed();
        scanned_ = std::max(scanned_, start_);
        skipLineFeed_ = false;
    }
    const size_t found = std::string_view(bytes_).find_first_of("\r\n", scanned_);
    size_t end = found != std::string_view::npos ? found : bytes_.size();
    if (found == std::string_view::npos) {
        scanned_ = end;
        // Past the limit the line is only looked through for its end.
        if (end - start_ > maxLineBytes_) {
            dropping_ = true;
            bytes_.clear();
            start_ = scanned_ = end = 0;
        }
        if (!ended_ || (start_ == end && !dropping_)) return TextLine::End;
    }
    const size_t length = end - start_;
    const bool tooLong = dropping_ || length > maxLineBytes_;
    if (!tooLong) line.assign(bytes_, start_, length);
    dropping_ = false;
    if (found != std::string_view::npos) skipLineFeed_ = bytes_[found] == '\r';
    start_ = scanned_ = found != std::string_view::npos ? end + 1 : end;
    // What was handed out is dropped once it is most of the buffer, so each byte is moved at most
    // a few times.
    if (start_ == bytes_.size()) {
        bytes_.clear();
        start_ = scanned_ = 0;
    } else if (start_ > kReadChunk && start_ > bytes_.size() / 2) {
        bytes_.erase(0, start_);
        start_ = scanned_ = 0;
    }
    return tooLong ? TextLine::TooLong : TextLine::Whole;
}

bool IncomingLines::HoldsLine() const {
    if (ended_) return true;
    const size_t from = std::max(scanned_, StartPastLineFeed());
    return std::string_view(bytes_).find_first_of("\r\n", from) != std::string_view::npos;
}

bool IncomingLines::TakeByte() {
    if (start_ >= bytes_.size()) return false;
    ++start_;
    if (scanned_ < start_) scanned_ = start_;
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    if (!FileExists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, text)) return {};
    return SplitTextLines(text);
}

namespace {

// Enough buffered bytes to make each write worth its call, little enough for any export.
constexpr size_t kWriteChunk = 64 * 1024;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FilePartOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The longest name of one folder entry.
constexpr size_t kLongestName = NAME_MAX;

// Makes a name in folder that is new, through make (true when it made it; false with errno set
// otherwise), trying other names while the one tried exists. The name is "." + the file's name + "."
// + 8 letters + ".tmp", the file's name cut so that the whole stays a name the folder takes. 0 when
// a name was made (it is in name), else the errno of the last try (name is left empty).
template <typename Make>
int WithUniqueName(const std::string& folder, const std::string& file, std::string& name, Make&& make) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr size_t kAdded = 1 + 1 + 8 + 4;
    const std::string stem = file.substr(0, kLongestName - kAdded);
    std::random_device source;
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(8, ' ');
        for (char& c : suffix) c = kLetters[pick(source)];
        name = folder + "/." + stem + "." + suffix + ".tmp";
        if (make(name)) return 0;
        if (errno != EEXIST && errno != EINTR) break;
    }
    const int error = errno != 0 ? errno : EEXIST;
    name.clear();
    return error;
}

// Opens a new file of a unique name in folder: O_EXCL fails on any existing name, a symlink among
// them, so nothing of the user's is opened, truncated or written through. Mode 0666 less the umask,
// as any new file of the program gets. -1 (errno set) when no file can be made.
int CreateUniqueFile(const std::string& folder, const std::string& file, std::string& name) {
    int fd = -1;
    const int error = WithUniqueName(folder, file, name, [&fd](const std::string& tried) {
        fd = ::open(tried.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return fd >= 0;
    });
    errno = error;
    return error == 0 ? fd : -1;
}

// Where a name leads: through every symlink (a relative one read from the link's folder) to what
// is no link. info is that file's; exists is false when nothing is there (a new file, or a link to
// a name not made yet). 0, or the errno of what could not be looked at.
int FollowLinks(std::string path, std::string& target, struct stat& info, bool& exists) {
    for (int hop = 0; hop < 40; ++hop) {
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) return errno;
            exists = false;
            target = path;
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            exists = true;
            target = path;
            return 0;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        if (static_cast<size_t>(n) >= link.size()) return ENAMETOOLONG;
        link.resize(static_cast<size_t>(n));
        path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
    }
    return ELOOP;
}

}  // namespace

CrLfFileWriter::CrLfFileWriter(std::string path, std::function<void()> betweenWrites)
    : path_(std::move(path)), betweenWrites_(std::move(betweenWrites)) {
    if (path_.empty() || path_.find('\0') != std::string::npos) Fail(ENOENT);
    struct stat info {};
    bool exists = false;
    if (const int error = FollowLinks(path_, target_, info, exists); error != 0) Fail(error);
    if (exists && !S_ISREG(info.st_mode)) Fail("not a regular file");
    if (exists) {
        // A file the user may not write (read-only, another user's) is not replaced behind their
        // back, as the shell's "echo > file" would not write it either.
        if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);
        // A file that replaces another keeps its permission bits (one only its owner may read stays
        // so), and its owner and group where the system lets them be given; a new one keeps the
        // usual mode and owner it was created with.
        targetMode_ = static_cast<int>(info.st_mode & 0777);
        targetOwner_ = info.st_uid;
        targetGroup_ = info.st_gid;
    }
    const std::string folder = FolderOf(target_);
    // Unnamed until it is complete, where the file system allows it: an export killed on the way
    // leaves nothing behind.
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        fd_ = CreateUniqueFile(folder, FilePartOf(target_), temporary_);
        if (fd_ < 0) Fail(errno);
    }
}

CrLfFileWriter::~CrLfFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void CrLfFileWriter::WriteLine(std::string_view line) {
    pending_.append(line);
    pending_.append("\r\n");
    if (pending_.size() >= kWriteChunk) Flush();
}

void CrLfFileWriter::Flush() {
    // A stop signal between two writes ends the export here: the destructor removes the
    // temporary file.
    if (betweenWrites_) betweenWrites_();
    size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(n < 0 ? errno : EIO);
        done += static_cast<size_t>(n);
    }
    pending_.clear();
}

void CrLfFileWriter::Commit() {
    Flush();
    if (targetMode_ >= 0) {
        // Owner and group first (a change of owner may clear mode bits), then the mode. A user
        // may give the file only a group they belong to, and no other owner: what cannot be kept
        // is left as the system made it.
        if (::fchown(fd_, targetOwner_, targetGroup_) != 0 &&
            ::fchown(fd_, static_cast<uid_t>(-1), targetGroup_) != 0) {
            // Neither: the file stays the user's own, in their group.
        }
        if (::fchmod(fd_, static_cast<mode_t>(targetMode_)) != 0) Fail(errno);
    }
    // On disk before the rename, so a crash leaves the old file or the whole new one.
    if (::fsync(fd_) != 0) Fail(errno);
    const std::string folder = FolderOf(target_);
    if (temporary_.empty()) LinkUnnamedFile(folder);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
    temporary_.clear();
    // The rename itself on disk too.
    if (const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

void CrLfFileWriter::LinkUnnamedFile(const std::string& folder) {
    // The complete file gets a unique name beside the old one, which the rename then puts in its
    // place in one step (a link cannot replace a name).
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    const int error = WithUniqueName(folder, FilePartOf(target_), temporary_, [&](const std::string& name) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        // Without /proc, a link straight from the descriptor (allowed to some users only).
        return errno == ENOENT && ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
    });
    if (error != 0) Fail(error);
}

void CrLfFileWriter::Fail(int error) { Fail(std::string(std::strerror(error != 0 ? error : EIO))); }

void CrLfFileWriter::Fail(const std::string& reason) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    throw FileError("Error: Cannot write the file \"" + path_ + "\": " + reason);
}

void WriteCrLfLines(const std::string& path, const std::vector<std::string>& lines,
                    std::function<void()> betweenWrites) {
    CrLfFileWriter writer(path, std::move(betweenWrites));
    for (const std::string& line : lines) writer.WriteLine(line);
    writer.Commit();
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string KindOfNonRegularFile(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISFIFO(info.st_mode)) return "a FIFO";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    return "a special file";
}

}  // namespace qn
