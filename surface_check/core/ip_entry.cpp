// Editing rules of the four-part address entry.
#include "core/ip_entry.h"

#include <algorithm>
#include <vector>

namespace vardel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a part's digits (at most three, so no overflow).
int PartValue(std::string_view digits) {
    // Empty digits give 0, so callers that must not treat an empty part as 0 test for emptiness
    // first.
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

std::string PartName(int index) { return "Part " + std::to_string(index + 1); }

// Names the part by its digits as typed, not by their value: index 1 with "300" gives "Part 2 is
// 300, over 255".
std::string OverMaxMessage(int index, std::string_view digits) {
    return PartName(index) + " is " + std::string(digits) + ", over " + std::to_string(kIpPartMax);
}

// The first part over 255, named, or "".
std::string EntryMessage(const IpEntryState& entry) {
    // Empty parts are skipped, and only the leftmost part over 255 is named.
    for (int i = 0; i < kIpParts; ++i) {
        const std::string& part = entry.Parts[static_cast<std::size_t>(i)];
        if (!part.empty() && PartValue(part) > kIpPartMax) return OverMaxMessage(i, part);
    }
    return {};
}

// Always gives at least one element: "" gives one empty part, "1..2" gives "1", "", "2", and a
// trailing dot adds a final empty part, so the count is the number of dots plus one.
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Empty text counts as all digits; callers that need a non-empty part test that on their own.
bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

constexpr std::string_view kBlanks = " \t\r\n";

// Current must lie in 0..3; EnterIpPart and PlaceIpCaret ignore any other part, which keeps it
// there.
std::string& CurrentPart(IpEntryState& entry) { return entry.Parts[static_cast<std::size_t>(entry.Current)]; }

int PartSize(const IpEntryState& entry) {
    return static_cast<int>(entry.Parts[static_cast<std::size_t>(entry.Current)].size());
}

int SelectionStart(const IpEntryState& entry) { return std::min(entry.Anchor, entry.Caret); }
int SelectionEnd(const IpEntryState& entry) { return std::max(entry.Anchor, entry.Caret); }

// The caret at `pos` with nothing selected.
void SetCaret(IpEntryState& entry, int pos) {
    entry.Caret = pos;
    entry.Anchor = pos;
}

// Erases the selected span and leaves the caret where the span began: "192" with Anchor 3 and
// Caret 1 becomes "1" with the caret at 1.
void RemoveSelection(IpEntryState& entry) {
    const int from = SelectionStart(entry);
    CurrentPart(entry).erase(static_cast<std::size_t>(from), static_cast<std::size_t>(SelectionEnd(entry) - from));
    SetCaret(entry, from);
}

}  // namespace

// Empty parts pass here, unlike in a paste, but any part longer than three characters or not all
// digits leaves all four parts empty. Either way the first part is entered.
IpEntryState IpEntryFrom(std::string_view dotted) {
    IpEntryState entry;
    const std::vector<std::string_view> parts = SplitDots(dotted);
    bool fits = parts.size() == kIpParts;
    for (std::string_view part : parts) fits = fits && part.size() <= kIpPartDigits && AllDigits(part);
    if (fits) {
        for (int i = 0; i < kIpParts; ++i)
            entry.Parts[static_cast<std::size_t>(i)] = std::string(parts[static_cast<std::size_t>(i)]);
    }
    EnterIpPart(entry, 0);
    entry.Message = EntryMessage(entry);
    return entry;
}

void EnterIpPart(IpEntryState& entry, int part) {
    if (part < 0 || part >= kIpParts) return;
    entry.Current = part;
    entry.Anchor = 0;
    // The whole part ends up selected, so the next digit typed replaces it.
    entry.Caret = PartSize(entry);
    entry.JustJumped = false;
}

// Only the caret and the selection change; JustJumped, Refused and Message are left as they were.
void PlaceIpCaret(IpEntryState& entry, int part, int anchor, int caret) {
    if (part < 0 || part >= kIpParts) return;
    entry.Current = part;
    const int size = PartSize(entry);
    entry.Anchor = std::clamp(anchor, 0, size);
    entry.Caret = std::clamp(caret, 0, size);
}

bool IpSelectionActive(const IpEntryState& entry) { return entry.Anchor != entry.Caret; }

bool TypeIntoIpEntry(IpEntryState& entry, char key) {
    if (key == '.' || key == ',') {
        entry.Refused = false;
        // The dot that follows three digits ends the part the entry has already left.
        const bool jumped = entry.JustJumped;
        entry.JustJumped = false;
        // In the last part a dot moves nowhere and only clears the flags.
        if (!jumped && entry.Current + 1 < kIpParts) EnterIpPart(entry, entry.Current + 1);
        entry.Message = EntryMessage(entry);
        return true;
    }
    // Blanks, letters and the like change nothing, the jump after a third digit included.
    if (!IsDigit(key)) return true;
    entry.JustJumped = false;
    std::string& part = CurrentPart(entry);
    const int from = SelectionStart(entry);
    const int to = SelectionEnd(entry);
    // The length the part would have after the edit is its size, minus the selection, plus one.
    // "25" with nothing selected gives 3 and fits; "255" gives 4 and overflows; "255" wholly
    // selected gives 1.
    if (static_cast<int>(part.size()) - (to - from) + 1 > kIpPartDigits) {
        // The digit does not fit: it begins the next part, as if this one had been ended. A part
        // over 255 keeps the caret until it is put right; the last part has no next one.
        if (PartValue(part) > kIpPartMax) {
            entry.Message = EntryMessage(entry);
            entry.Refused = true;
            return false;
        }
        if (entry.Current + 1 >= kIpParts) {
            entry.Message = PartName(entry.Current) + " would have four digits";
            entry.Refused = true;
            return false;
        }
        // The next part is entered with its whole text selected, so the retried digit always fits
        // and the recursion goes one level deep.
        EnterIpPart(entry, entry.Current + 1);
        return TypeIntoIpEntry(entry, key);
    }
    part.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), 1, key);
    entry.Refused = false;
    SetCaret(entry, from + 1);
    // A third digit typed at the end of a part moves on by itself.
    if (part.size() == kIpPartDigits && entry.Caret == kIpPartDigits && PartValue(part) <= kIpPartMax &&
        entry.Current + 1 < kIpParts) {
        EnterIpPart(entry, entry.Current + 1);
        // Set after EnterIpPart, because that call clears the flag.
        entry.JustJumped = true;
    }
    // The message is worked out again after each accepted digit, so a part brought back to 255 or
    // less loses its message.
    entry.Message = EntryMessage(entry);
    return true;
}

// Every editing key clears JustJumped, so a dot typed after it moves on again.
void PressIpKey(IpEntryState& entry, IpKey key, bool shift) {
    entry.JustJumped = false;
    entry.Refused = false;
    const int size = PartSize(entry);
    const bool selected = IpSelectionActive(entry);
    switch (key) {
        case IpKey::kBackspace:
        case IpKey::kDelete:
            if (selected) {
                RemoveSelection(entry);
            } else if (key == IpKey::kDelete) {
                // Delete at the end of a part removes nothing and never crosses into the next
                // part.
                if (entry.Caret < size) CurrentPart(entry).erase(static_cast<std::size_t>(entry.Caret), 1);
            } else if (entry.Caret > 0) {
                CurrentPart(entry).erase(static_cast<std::size_t>(entry.Caret - 1), 1);
                SetCaret(entry, entry.Caret - 1);
            } else if (entry.Current > 0) {
                // Backspace at the start of a part deletes nothing: it only puts the caret at the
                // end of the part before.
                entry.Current -= 1;
                SetCaret(entry, PartSize(entry));
            }
            break;
        case IpKey::kHome:
        case IpKey::kEnd: {
            const int to = key == IpKey::kHome ? 0 : size;
            // With Shift only the caret moves and the anchor stays, extending or shrinking the
            // selection.
            if (shift) {
                entry.Caret = to;
            } else {
                SetCaret(entry, to);
            }
            break;
        }
        case IpKey::kLeft:
        case IpKey::kRight: {
            const bool left = key == IpKey::kLeft;
            if (shift) {
                // Shift moves are clamped to the part and never cross into a neighbour.
                entry.Caret = std::clamp(entry.Caret + (left ? -1 : 1), 0, size);
            } else if (selected) {
                // A selection collapses to the end the caret moves towards.
                SetCaret(entry, left ? SelectionStart(entry) : SelectionEnd(entry));
            } else if (left && entry.Caret > 0) {
                SetCaret(entry, entry.Caret - 1);
            } else if (!left && entry.Caret < size) {
                SetCaret(entry, entry.Caret + 1);
            } else if (left && entry.Current > 0) {
                // Crossing into a neighbour happens only without Shift and without a selection, at
                // the part's first or last position.
                entry.Current -= 1;
                SetCaret(entry, PartSize(entry));
            } else if (!left && entry.Current + 1 < kIpParts) {
                entry.Current += 1;
                SetCaret(entry, 0);
            }
            break;
        }
    }
    entry.Message = EntryMessage(entry);
}

void PasteIntoIpEntry(IpEntryState& entry, std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    // When the text is all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // text stays empty.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    const std::vector<std::string_view> parts = SplitDots(text);
    bool whole = parts.size() == kIpParts;
    for (std::string_view part : parts) {
        // A whole address here needs every part non-empty, unlike IpEntryFrom.
        whole = whole && !part.empty() && part.size() <= kIpPartDigits && AllDigits(part);
    }
    if (whole) {
        for (int i = 0; i < kIpParts; ++i)
            entry.Parts[static_cast<std::size_t>(i)] = std::string(parts[static_cast<std::size_t>(i)]);
        entry.Current = kIpParts - 1;
        SetCaret(entry, PartSize(entry));
        entry.JustJumped = false;
        entry.Refused = false;
        entry.Message = EntryMessage(entry);
        return;
    }
    // Typed as keys; the first digit that did not fit stays named after the rest is typed.
    std::string refused;
    // Typing starts at the current caret, so the pasted text merges with what the entry already
    // holds; non-digits other than '.' and ',' are dropped.
    for (char c : text) {
        // Later characters overwrite the message, so the first refusal is saved and restored
        // afterwards.
        if (!TypeIntoIpEntry(entry, c) && refused.empty()) refused = entry.Message;
    }
    if (!refused.empty()) {
        entry.Message = refused;
        entry.Refused = true;
    }
}

std::string IpEntryText(const IpEntryState& entry) {
    std::string text;
    for (int i = 0; i < kIpParts; ++i) {
        if (i > 0) text.push_back('.');
        const std::string& part = entry.Parts[static_cast<std::size_t>(i)];
        // Leading zeros go and empty parts stay empty: parts "007", "", "1", "" give "7..1.".
        if (!part.empty()) text += std::to_string(PartValue(part));
    }
    return text;
}

// Parts are checked left to right, and within a part in the order empty, non-digit, over 255,
// leading zero; the first fault found is the one reported.
std::string IpAddressProblem(std::string_view dotted) {
    const std::vector<std::string_view> parts = SplitDots(dotted);
    if (parts.size() != kIpParts) return "The address needs four parts";
    for (int i = 0; i < kIpParts; ++i) {
        const std::string_view part = parts[static_cast<std::size_t>(i)];
        if (part.empty()) return PartName(i) + " is empty";
        if (!AllDigits(part)) return PartName(i) + " is not a number";
        // Any part longer than three digits counts as over 255 by its length alone, so "0255" is
        // reported as over 255.
        if (part.size() > kIpPartDigits || PartValue(part.substr(0, kIpPartDigits + 1)) > kIpPartMax) {
            return OverMaxMessage(i, part);
        }
        // Checked after the range, so "0" passes while "01" is refused.
        if (part.size() > 1 && part[0] == '0') return PartName(i) + " has a leading zero";
    }
    return {};
}

}  // namespace vardel
