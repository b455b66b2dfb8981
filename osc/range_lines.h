#pragma once
// The "#" ranges of OSC text lines: a line whose address holds "#", "##" or "###" stands for one line
// per number of a range list ("1-4,7"), the number written in that many digits.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/words.h"

namespace qn {

// Whether a line stands for a range: its address holds "#"; the range list is its last word.
inline bool IsRangeLine(std::string_view line) { return NthWordView(1, line).find('#') != std::string_view::npos; }

// The line of one number: "###" as three digits, else "##" as two digits, else "#" in plain
// decimal, wherever they stand in the line; a line without "#" as it stands.
std::string NumberedLine(std::string_view line, int32_t number);

// Calls each(numberedLine) for every number of the range items ("1-4", "7"), in order: each item
// from its first bound to its last (an item that runs backwards gives none), shift taken off every
// number first (head amplifiers count from 0 on X32).
template <typename Each>
void ForEachNumberedLine(std::string_view line, const std::vector<std::string>& items, int32_t shift, Each&& each) {
    for (const std::string& item : items) {
        const int32_t from = RangeBound(item, 1);
        const int32_t to = RangeBound(item, 2);
        for (int64_t j = from; j <= to; ++j) each(NumberedLine(line, static_cast<int32_t>(j - shift)));
    }
}

}  // namespace qn
