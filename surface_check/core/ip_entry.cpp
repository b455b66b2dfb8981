// Editing rules of the four-part address entry.
#include "core/ip_entry.h"

#include <vector>

namespace vardel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a part's digits (at most three, so no overflow).
int PartValue(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

std::string PartName(int index) { return "Part " + std::to_string(index + 1); }

std::string OverMaxMessage(int index, std::string_view digits) {
    return PartName(index) + " is " + std::string(digits) + ", over " + std::to_string(kIpPartMax);
}

// The first part over 255, named, or "".
std::string EntryMessage(const IpEntryState& entry) {
    for (int i = 0; i < kIpParts; ++i) {
        const std::string& part = entry.Parts[static_cast<std::size_t>(i)];
        if (!part.empty() && PartValue(part) > kIpPartMax) return OverMaxMessage(i, part);
    }
    return {};
}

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

bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

}  // namespace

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
    entry.Selected = !entry.Parts[static_cast<std::size_t>(part)].empty();
    entry.JustJumped = false;
}

void TypeIntoIpEntry(IpEntryState& entry, char key) {
    const bool jumped = entry.JustJumped;
    entry.JustJumped = false;
    std::string& part = entry.Parts[static_cast<std::size_t>(entry.Current)];
    if (IsDigit(key)) {
        if (entry.Selected) {
            part.clear();
            entry.Selected = false;
        } else if (part.size() >= kIpPartDigits) {
            // A full part: the digit begins the next one, as if the part had been ended.
            if (entry.Current + 1 >= kIpParts || PartValue(part) > kIpPartMax) {
                entry.Message = EntryMessage(entry);
                return;
            }
            EnterIpPart(entry, entry.Current + 1);
            TypeIntoIpEntry(entry, key);
            return;
        }
        part.push_back(key);
        if (part.size() == kIpPartDigits && PartValue(part) <= kIpPartMax && entry.Current + 1 < kIpParts) {
            EnterIpPart(entry, entry.Current + 1);
            entry.JustJumped = true;
        }
    } else if (key == '.' || key == ',') {
        // The dot that follows three digits ends the part the entry has already left.
        if (!jumped && entry.Current + 1 < kIpParts) EnterIpPart(entry, entry.Current + 1);
    } else if (key == kIpBackspace) {
        if (entry.Selected) {
            part.clear();
            entry.Selected = false;
        } else if (!part.empty()) {
            part.pop_back();
        } else if (entry.Current > 0) {
            entry.Current -= 1;
            entry.Selected = false;
        }
    }
    entry.Message = EntryMessage(entry);
}

std::string IpEntryText(const IpEntryState& entry) {
    std::string text;
    for (int i = 0; i < kIpParts; ++i) {
        if (i > 0) text.push_back('.');
        const std::string& part = entry.Parts[static_cast<std::size_t>(i)];
        if (!part.empty()) text += std::to_string(PartValue(part));
    }
    return text;
}

std::string IpAddressProblem(std::string_view dotted) {
    const std::vector<std::string_view> parts = SplitDots(dotted);
    if (parts.size() != kIpParts) return "The address needs four parts";
    for (int i = 0; i < kIpParts; ++i) {
        const std::string_view part = parts[static_cast<std::size_t>(i)];
        if (part.empty()) return PartName(i) + " is empty";
        if (!AllDigits(part)) return PartName(i) + " is not a number";
        if (part.size() > kIpPartDigits || PartValue(part.substr(0, kIpPartDigits + 1)) > kIpPartMax) {
            return OverMaxMessage(i, part);
        }
        if (part.size() > 1 && part[0] == '0') return PartName(i) + " has a leading zero";
    }
    return {};
}

}  // namespace vardel
