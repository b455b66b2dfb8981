#pragma once
// The English verb dispatcher: reads a sentence once and hands the sentence read to the verb's
// handler.
#include <cstdint>
#include <string>
#include <string_view>

#include "helpers/sentence.h"
#include "state/shared_state.h"

namespace qn {

// Runs one English sentence to exactly one outcome: what it asked is done, or it is refused with a
// line (a first word that is no verb: NoVerbLine; a sentence that sent, showed and recorded nothing:
// NothingDoneLine). Blank lines and "#" comments are no command and do nothing. Tabs and runs of
// blanks outside double quotes count as one blank.
void RunEnglishCommand(SharedState& state, const std::string& sentence);

// The refusal of a command that holds a NUL byte.
inline constexpr std::string_view NulByteLine = "Error: A command cannot hold a NUL byte";

// Error: "<word>" is no verb
std::string NoVerbLine(std::string_view word);
// The line of a sentence that left no trace: nothing sent, shown or recorded.
std::string NothingDoneLine(std::string_view sentence);

// How a verb's sentence writes its index range in words: as typed; or joined into one index word,
// 'to' among the joining words ('set chan 1 to 4 mute on'), or without it (for a fade "to" names the
// level: 'fade chan 1 to -10').
enum class IndexWords : uint8_t { AsTyped, JoinedWithTo, JoinedWithoutTo };

// One row of the verb table: the verb's key (its first five letters; shorter keys match only a word
// of exactly their length), the handler that gets the sentence read once, what the verb asks of the
// parameter it names (None for the verbs that name no parameter) and how its index range is written.
using VerbHandler = void (*)(SharedState& state, const ParsedSentence& sentence);
struct VerbEntry {
    std::string_view Key;
    VerbHandler Handler;
    Verb Action = Verb::None;
    IndexWords Index = IndexWords::AsTyped;
};

// The first row of the verb table whose key the word matches; nullptr when none does.
const VerbEntry* FindVerb(std::string_view word);

// The verb a verb word gives (Set, Increase, Decrease, Toggle, Get, Store, Change); None for other words.
Verb VerbFor(std::string_view word);

// The verbs raise and lower as set, increase or decrease (set when the sentence holds " to").
// Only the first word is changed; text between double quotes is not tested.
std::string RewriteRaiseLower(std::string_view sentence);

}  // namespace qn
