#pragma once
// The English verb dispatcher: normalises a sentence, sets Pending.Action and runs the verb's handler.
#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace qn {

// Runs one English sentence to exactly one outcome: what it asked is done, or it is refused with a
// line (a first word that is no verb: NoVerbLine; a sentence that sent, showed and recorded nothing:
// NothingDoneLine). Blank lines and "#" comments are no command and do nothing. Tabs and runs of
// blanks outside double quotes count as one blank.
void RunEnglishCommand(SharedState& state, const std::string& sentence);

// Error: "<word>" is no verb
std::string NoVerbLine(std::string_view word);
// The line of a sentence that left no trace: nothing sent, shown or recorded.
std::string NothingDoneLine(std::string_view sentence);

// One row of the verb table: the verb's key (its first five letters; shorter keys match only a word
// of exactly their length) and the handler that gets the normalised sentence.
using VerbHandler = void (*)(SharedState& state, const std::string& sentence);
struct VerbEntry {
    std::string_view Key;
    VerbHandler Handler;
    // The verb's values are read with their units by the object stage: the sentence keeps its
    // unit words. Other verbs read plain numbers: the unit words a number carries are dropped.
    bool ValueWords = false;
};

// The first row of the verb table whose key the word matches; nullptr when none does.
const VerbEntry* FindVerb(std::string_view word);

// The verb a verb word gives (Set, Increase, Decrease, Toggle, Get, Store, Change); None for other words.
Verb VerbFor(std::string_view word);

// The verbs raise and lower as set, increase or decrease (set when the sentence holds " to").
// Only the first word is changed; text between double quotes is not tested.
std::string RewriteRaiseLower(std::string_view sentence);

}  // namespace qn
