#pragma once
// The words of a fade after its group and ranges: its seconds and its level, in the order the verb
// takes them ('fade chan 1-8 10 -20') or named by a word in front ('over 10', 'in 10' for the
// seconds; 'to -20' for the level) or by a unit behind ('10 seconds', '10s', '-20 db', '-20db').
#include <cstdint>
#include <optional>
#include <string>

#include "state/shared_state.h"

namespace qn {

struct FadeWords {
    std::string Seconds;  // a number, or empty when left out (the verb's default)
    std::string Level;    // a number of dB, or empty when left out (the bottom)
};

// The number words of the sentence from word `from` on: the numbers a fade's tail holds, whatever
// marks or units go with them.
int32_t CountFadeNumbers(const std::string& sentence, int32_t from);

// Reads the seconds and the level from word `from` to the end. A word that is neither a number nor
// one of the marks or units, a third number, a number given twice, a mark with no number after it,
// seconds below 0 and a level that is no number are refused with their line (nothing is returned).
// The level words "-oo", "-inf" and "off" are the bottom of the fader, "unity" is 0 dB.
std::optional<FadeWords> ReadFadeWords(SharedState& state, const std::string& sentence, int32_t from);

// One word in a place that holds a level (an xfade's 'xfade chan 1-8 -oo chan 9-16 0 10'): its
// number of dB as text (a number, a level word, or a number with "db" glued behind it); nothing
// for any other word.
std::optional<std::string> FadeLevelOf(const std::string& word);
// One word in a place that holds the seconds: its number of seconds as text (a number or one with a
// seconds unit glued behind it, not below 0); nothing for any other word.
std::optional<std::string> FadeSecondsOf(const std::string& word);

}  // namespace qn
