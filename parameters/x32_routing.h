#pragma once
// The source parsers of the X32 routing handler. Each reads its words from its own rewritten copy
// of the lower-cased routing sentence and sets PendingInt; a word that no entry matches leaves
// PendingInt as it was.
#include <string>

#include "tables/shared_state.h"

namespace qn {

// Word 5: the 8-channel block that feeds an input, playback, AES50 or card block (0..37), or the
// record/play switch ('rec' 0, 'play' 1).
void ParseRoutingBlockSource(SharedState& state, const std::string& sentence);
// Word 5: the first four channels of a block, for XLR outputs 1-4 and 9-12 (0..37).
void ParseXlrOutSourceOdd(SharedState& state, const std::string& sentence);
// Word 5: the last four channels of a block, for XLR outputs 5-8 and 13-16 (0..37).
void ParseXlrOutSourceEven(SharedState& state, const std::string& sentence);
// Word 4: the AUX IN remap (0..15).
void ParseAuxInRemap(SharedState& state, const std::string& sentence);
// Words 6 and 7: the source kind and number of a user routing slot (0..208).
void ParseUserRoutingSource(SharedState& state, const std::string& sentence);

}  // namespace qn
