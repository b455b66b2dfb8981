#pragma once
// The lines a command produces for the user. The program shell gives the list a writer while it runs
// commands whose lines it would write right after them anyway: the lines then go out (screen and log)
// as they are produced, so a long tidbit file costs no memory per line. Without a writer (tests, and
// the shell's own stretches that must keep their order) the lines stay until the shell flushes them.
#include <cstddef>
#include <string>
#include <vector>

namespace qn {

class OutputLines {
public:
    // Where lines go as they are produced; implemented by the program shell.
    class Writer {
    public:
        virtual ~Writer() = default;
        virtual void Write(const std::string& line) = 0;
    };

    // Keeps lines back until Release (or its end), so that a line can still be put in front of the
    // ones it holds (InsertAt). Release writes them out; without it they go out with the next line
    // added or the next flush.
    class Hold {
    public:
        explicit Hold(OutputLines& lines) : lines_(lines) { ++lines_.holds_; }
        ~Hold() {
            if (held_) --lines_.holds_;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void Release() {
            if (!held_) return;
            held_ = false;
            --lines_.holds_;
            lines_.WriteOut();
        }

    private:
        OutputLines& lines_;
        bool held_ = true;
    };

    // A line that belongs in front of the lines a send adds, once its datagram has left: while it
    // lives, lines are kept back as under a Hold; PlaceNote (the engine, right after the datagram
    // left and before the pause that follows it) puts the line at the place the Note was made and
    // writes everything out. A Note never placed adds nothing: Release writes out what it kept.
    class Note {
    public:
        Note(OutputLines& lines, std::string line)
            : lines_(lines), line_(std::move(line)), at_(lines.lines_.size()), outer_(lines.note_) {
            ++lines_.holds_;
            lines_.note_ = this;
        }
        ~Note() {
            lines_.note_ = outer_;
            if (!placed_) --lines_.holds_;
        }
        Note(const Note&) = delete;
        Note& operator=(const Note&) = delete;
        void Release() {
            if (placed_) return;
            placed_ = true;
            --lines_.holds_;
            lines_.WriteOut();
        }

    private:
        friend class OutputLines;
        OutputLines& lines_;
        std::string line_;
        size_t at_;
        Note* outer_;
        bool placed_ = false;
    };
    // Places the line of the innermost Note not yet placed (see Note); nothing without one.
    void PlaceNote();

    void push_back(const std::string& line);
    void push_back(std::string&& line);
    template <typename... Args>
    void emplace_back(Args&&... args) {
        push_back(std::string(std::forward<Args>(args)...));
    }
    // Puts line at position at of the lines kept (a position taken under a Hold).
    void InsertAt(size_t at, std::string line);

    // Sets (or, with nullptr, takes away) the writer; what is kept goes out at the next line added.
    void SetWriter(Writer* writer) { writer_ = writer; }
    // Writes what is kept through the writer when one is set, no Hold is alive and it is ready.
    void WriteOut();
    // Takes every kept line out of the list (the list is empty afterwards).
    std::vector<std::string> TakeAll();

    size_t size() const { return lines_.size(); }
    // How many lines were ever added, written out or still kept.
    size_t Added() const { return added_; }
    bool empty() const { return lines_.empty(); }
    void clear() { lines_.clear(); }
    const std::string& operator[](size_t i) const { return lines_[i]; }
    std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string>::const_iterator end() const { return lines_.end(); }
    const std::vector<std::string>& Kept() const { return lines_; }
    operator const std::vector<std::string>&() const { return lines_; }
    friend bool operator==(const OutputLines& a, const std::vector<std::string>& b) { return a.lines_ == b; }

private:
    bool CanWrite();

    std::vector<std::string> lines_;
    Writer* writer_ = nullptr;
    int holds_ = 0;
    Note* note_ = nullptr;
    size_t added_ = 0;
    bool writing_ = false;  // a writer that adds a line while it writes gets it kept, in order
};

}  // namespace qn
