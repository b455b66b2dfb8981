#pragma once
// How a trigger moves on once its command has run. The mode word of "set trigger" is read once, by
// its first two letters; the word itself is kept as it was typed (lower-cased), since "get trigger"
// shows it back.
#include <array>
#include <string>
#include <string_view>

#include "helpers/words.h"

namespace qn {

enum class RepeatMode {
    Once,      // the slot is freed
    Yearly,    // the same day and time a calendar year later
    Monthly,   // a calendar month later
    Weekly,    // seven days later
    Daily,     // a day later
    Hourly,    // an hour later
    Minutely,  // a minute later
    Repeat,    // the countdown's interval after the run
    Other,     // a word that names no mode: 'set trigger' refuses it, so no slot is set with it
};

struct RepeatModeWord {
    std::string_view Key;  // first two letters of the mode word, lower-cased
    RepeatMode Mode;
};

inline constexpr std::array<RepeatModeWord, 8> RepeatModeWords{{
    {"ye", RepeatMode::Yearly},
    {"mo", RepeatMode::Monthly},
    {"we", RepeatMode::Weekly},
    {"da", RepeatMode::Daily},
    {"ho", RepeatMode::Hourly},
    {"mi", RepeatMode::Minutely},
    {"re", RepeatMode::Repeat},
    {"on", RepeatMode::Once},
}};

// The words of the modes as the program lists them in a refusal.
inline constexpr std::array<std::string_view, 8> RepeatModeNames{"once",   "minutely", "hourly", "daily",
                                                                 "weekly", "monthly",  "yearly", "repeat"};

// The mode a lower-cased word names by its first two letters; Other for every other word (the empty
// one too).
constexpr RepeatMode RepeatModeOf(std::string_view lowerWord) {
    const std::string_view key = lowerWord.substr(0, 2);
    for (const RepeatModeWord& word : RepeatModeWords) {
        if (word.Key == key) return word.Mode;
    }
    return RepeatMode::Other;
}

// A trigger's repeat: the mode it moves on by and the word it was set with.
struct TriggerRepeat {
    RepeatMode Mode = RepeatMode::Once;
    std::string Word = "once";  // lower-cased, as "get trigger" shows it

    TriggerRepeat() = default;
    explicit TriggerRepeat(std::string_view word) : Word(ToLowerAscii(word)) { Mode = RepeatModeOf(Word); }
};

}  // namespace qn
