/*
 * Reads the tail of a fade sentence into the text of its seconds and its level. ReadNumber turns
 * one word into a number's text plus the slot its unit names, resolving level words and glued
 * units first. ReadFadeWords walks the words from `from`: a mark claims the next number, a unit
 * apart or glued names it, and numbers nothing named fill seconds, then level, once every word is
 * read. CountFadeNumbers, FadeLevelOf and FadeSecondsOf reuse ReadNumber for counting and for
 * single words. Refusals go through Refuse on the shared state.
 */
#include "language/fade_words.h"

#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "helpers/conversions.h"
#include "helpers/words.h"

namespace qn {

namespace {

// None means no mark or unit named the number, so its place comes from the order of the numbers.
enum class Slot { None, Seconds, Level };

struct FadeWord {
    std::string_view Word;  // lower case
    Slot Names;
};

// Words in front of a number that say what it is.
constexpr std::array<FadeWord, 4> Marks{{
    {"over", Slot::Seconds},
    {"in", Slot::Seconds},
    {"during", Slot::Seconds},
    {"to", Slot::Level},
}};

// Units behind a number, apart or glued to it.
constexpr std::array<FadeWord, 7> Units{{
    {"seconds", Slot::Seconds},
    {"second", Slot::Seconds},
    {"secs", Slot::Seconds},
    {"sec", Slot::Seconds},
    {"s", Slot::Seconds},
    {"db", Slot::Level},
    {"dbfs", Slot::Level},
}};

// Level words that are no number: the fader's bottom and its 0 dB mark.
struct LevelWord {
    std::string_view Word;
    std::string_view Db;
};
constexpr std::array<LevelWord, 4> LevelWords{{{"-oo", "-90"}, {"-inf", "-90"}, {"off", "-90"}, {"unity", "0"}}};

Slot SlotOf(std::span<const FadeWord> table, std::string_view lowerWord) {
    for (const FadeWord& entry : table) {
        if (entry.Word == lowerWord) return entry.Names;
    }
    return Slot::None;
}

// A number word as the fade reads it: a finite number, a level word, or a number with a unit glued
// behind it ("10s", "-20db"). Sets the number's text and the slot its unit names (None without one).
bool ReadNumber(std::string_view word, std::string& number, Slot& unit) {
    const std::string lower = ToLowerAscii(word);
    unit = Slot::None;
    // Level words are checked before any parsing, so "-inf" gives "-90" instead of reaching the
    // finite test.
    for (const LevelWord& level : LevelWords) {
        if (lower != level.Word) continue;
        number = std::string(level.Db);
        unit = Slot::Level;
        return true;
    }
    // A parse failure, an infinity or a NaN all count as no number.
    const auto finite = [](std::string_view text) {
        const auto value = ParseNumber(text);
        return value && std::isfinite(*value);
    };
    if (finite(lower)) {
        number = lower;
        return true;
    }
    // The word must be longer than the unit, so a bare "s" or "db" is never a number. "-20dbfs"
    // ends in "s", but its head "-20dbf" is not finite, so the search goes on until "dbfs" leaves
    // "-20" as a level.
    for (const FadeWord& entry : Units) {
        if (lower.size() <= entry.Word.size() || !lower.ends_with(entry.Word)) continue;
        const std::string_view head = std::string_view(lower).substr(0, lower.size() - entry.Word.size());
        if (!finite(head)) continue;
        number = std::string(head);
        unit = entry.Names;
        return true;
    }
    return false;
}

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

}  // namespace

int32_t CountFadeNumbers(const std::string& sentence, int32_t from) {
    int32_t count = 0;
    std::string number;
    Slot unit = Slot::None;
    // A separate mark or unit is not counted: "over 10 seconds" counts one number.
    for (int32_t n = from;; ++n) {
        const std::string word = NthWord(n, sentence);
        if (word.empty()) return count;
        if (ReadNumber(word, number, unit)) ++count;
    }
}

std::optional<FadeWords> ReadFadeWords(SharedState& state, const std::string& sentence, int32_t from) {
    FadeWords words;
    bool secondsSet = false, levelSet = false;
    std::vector<std::string> inOrder;  // numbers that nothing named: seconds first, then the level
    Slot pending = Slot::None;
    std::string pendingMark;

    // Fills one slot and refuses a second value for it; false means the refusal is already made.
    const auto put = [&](Slot slot, const std::string& number, const std::string& word) {
        bool& set = slot == Slot::Seconds ? secondsSet : levelSet;
        if (set) {
            Refuse(state, "Error: " + Quoted(word) + " gives the fade's " +
                              (slot == Slot::Seconds ? "seconds" : "level") + " a second time");
            return false;
        }
        set = true;
        (slot == Slot::Seconds ? words.Seconds : words.Level) = number;
        return true;
    };

    for (int32_t n = from;; ++n) {
        const std::string word = NthWord(n, sentence);
        if (word.empty()) break;
        const std::string lower = ToLowerAscii(word);
        // A mark is taken only while none is pending: in "to over" the second mark is read as a
        // number and refused.
        if (pending == Slot::None) {
            if (const Slot mark = SlotOf(Marks, lower); mark != Slot::None) {
                pending = mark;
                pendingMark = word;
                continue;
            }
        }
        std::string number;
        Slot unit = Slot::None;
        if (!ReadNumber(word, number, unit)) {
            Refuse(state, "Error: " + Quoted(word) + " is no number of seconds or dB for the fade");
            return std::nullopt;
        }
        // A unit apart from the number follows it.
        if (unit == Slot::None) {
            // A separate unit after the number is consumed with it, so "-20 db" skips "db". A unit
            // word with no number before it is refused as no number.
            const Slot apart = SlotOf(Units, ToLowerAscii(NthWord(n + 1, sentence)));
            if (apart != Slot::None) {
                unit = apart;
                ++n;
            }
        }
        // A mark and a unit must agree: "over -20db" is refused.
        if (pending != Slot::None && unit != Slot::None && unit != pending) {
            Refuse(state, "Error: " + Quoted(pendingMark + " " + word) + " names no seconds or dB for the fade");
            return std::nullopt;
        }
        const Slot slot = pending != Slot::None ? pending : unit;
        pending = Slot::None;
        if (slot == Slot::None) {
            inOrder.push_back(number);
        } else if (!put(slot, number, word)) {
            return std::nullopt;
        }
    }
    if (pending != Slot::None) {
        Refuse(state, "Error: " + Quoted(pendingMark) + " has no number after it");
        return std::nullopt;
    }
    // Unnamed numbers take the free slots in order: "10 -20" gives 10 seconds and -20 dB, while
    // "to -20 10" leaves 10 as the seconds. By this point a third number has nowhere to go.
    for (const std::string& number : inOrder) {
        if (!secondsSet) {
            put(Slot::Seconds, number, number);
        } else if (!levelSet) {
            put(Slot::Level, number, number);
        } else {
            Refuse(state, "Error: " + Quoted(number) + " is one number more than the fade takes (seconds and dB)");
            return std::nullopt;
        }
    }
    // Seconds always come from a finite number, so the dereference holds; a negative value is
    // refused only here, once every slot is settled.
    if (secondsSet && *ParseNumber(words.Seconds) < 0.0) {
        Refuse(state, "Error: " + Quoted(words.Seconds) + " is no number of seconds for the fade");
        return std::nullopt;
    }
    return words;
}

std::optional<std::string> FadeLevelOf(const std::string& word) {
    std::string number;
    Slot unit = Slot::None;
    // Bare numbers and level words pass; a glued seconds unit is refused.
    if (!ReadNumber(word, number, unit) || unit == Slot::Seconds) return std::nullopt;
    return number;
}

std::optional<std::string> FadeSecondsOf(const std::string& word) {
    std::string number;
    Slot unit = Slot::None;
    // Level words and a glued dB unit are refused, as is any value below 0.
    if (!ReadNumber(word, number, unit) || unit == Slot::Level || *ParseNumber(number) < 0.0) return std::nullopt;
    return number;
}

}  // namespace qn
