#include "state/output_list.h"

#include <utility>

namespace qn {

namespace {

// Marks the list as writing while one stretch of lines goes to the writer, an exception included: a
// line the writer adds meanwhile is kept, in order, rather than written inside the write.
class WritingMark {
public:
    explicit WritingMark(bool& writing) : writing_(writing) { writing_ = true; }
    ~WritingMark() { writing_ = false; }
    WritingMark(const WritingMark&) = delete;
    WritingMark& operator=(const WritingMark&) = delete;

private:
    bool& writing_;
};

}  // namespace

bool OutputLines::CanWrite() { return writer_ != nullptr && holds_ == 0 && !writing_; }

void OutputLines::WriteOut() {
    if (lines_.empty() || !CanWrite()) return;
    // Lines are taken out before they are written: a write that fails (the log) ends the command,
    // and no line may then be written twice.
    std::vector<std::string> lines;
    lines.swap(lines_);
    {
        const WritingMark mark(writing_);
        for (const std::string& line : lines) writer_->Write(line);
    }
    if (lines_.empty()) {  // the storage is kept for the next stretch of kept lines
        lines.clear();
        lines_.swap(lines);
    }
}

void OutputLines::push_back(const std::string& line) {
    ++added_;
    if (CanWrite()) {
        WriteOut();
        const WritingMark mark(writing_);
        writer_->Write(line);
        return;
    }
    lines_.push_back(line);
}

void OutputLines::push_back(std::string&& line) {
    if (CanWrite()) {
        push_back(static_cast<const std::string&>(line));
        return;
    }
    ++added_;
    lines_.push_back(std::move(line));
}

void OutputLines::InsertAt(size_t at, std::string line) {
    if (at > lines_.size()) at = lines_.size();
    ++added_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    WriteOut();
}

void OutputLines::PlaceNote() {
    if (note_ == nullptr || note_->placed_) return;
    note_->placed_ = true;
    --holds_;
    InsertAt(note_->at_, std::move(note_->line_));
}

std::vector<std::string> OutputLines::TakeAll() {
    std::vector<std::string> lines;
    lines.swap(lines_);
    return lines;
}

}  // namespace qn
