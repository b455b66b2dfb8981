#pragma once
// The source parsers of the X32 routing handler. Each reads its words from its own rewritten copy
// of the lower-cased routing sentence and gives the value they name; nothing when no entry matches
// (the handler then refuses the value rather than send one nobody named).
#include <cstdint>
#include <optional>
#include <string>

namespace qn {

// Word 5: the 8-channel block that feeds an input, playback, AES50 or card block (0..37), or the
// record/play switch ('rec' 0, 'play' 1).
std::optional<int32_t> ParseRoutingBlockSource(const std::string& sentence);
// Word 5: the first four channels of a block, for XLR outputs 1-4 and 9-12 (0..37).
std::optional<int32_t> ParseXlrOutSourceOdd(const std::string& sentence);
// Word 5: the last four channels of a block, for XLR outputs 5-8 and 13-16 (0..37).
std::optional<int32_t> ParseXlrOutSourceEven(const std::string& sentence);
// Word 4: the AUX IN remap (0..15).
std::optional<int32_t> ParseAuxInRemap(const std::string& sentence);
// Words 6 and 7: the source kind and number of a user routing slot (0..208).
std::optional<int32_t> ParseUserRoutingSource(const std::string& sentence);

}  // namespace qn
