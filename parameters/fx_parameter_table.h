#pragma once
// The FX parameter table: for every effect type, which parameter words of an English FX command reach
// which parameter number of '/fx/<slot>/par/NN', and how the value word becomes the argument. A number
// takes the scale and bounds of the parameter the console has (parameters/fx_effect_model.h); a
// switch or list sends the index of one of its choices. The table is plain data; DoFxCommand applies it.
//
// Effect types are numbered by their position in Fx1to4TypeNames (0..60), the common numbering of
// parameters/fx_numbering.h. A row lists the types it
// applies to as a bit mask, so parameters that several effects share are written once.
//
// A form is the parameter keyword followed by the words that must follow it, blank-separated:
//   "cut"   compared with the word's key (first four letters, lower-cased; a shorter text must be
//           the whole word; a text of five letters, "slope", is compared on five letters)
//   "l*"    compared on as many first letters as written, lower-cased
//   "a" "b" "a*" "b*"   a side word of a dual effect (same comparisons)
//   "()"    the side position must be empty
// A keyword of five letters ("feedb") is compared with the first five letters of the parameter word.
// Where one parameter has several forms, each form is its own row; rows of one keyword are ordered
// so that a longer form comes before a shorter one that it extends, and the first matching row wins.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "tables/name_tables.h"

namespace qn {

enum class FxCodingKind : uint8_t {
    Number,          // a number on the parameter's own scale and bounds (FxEffectParameterOf): linear or
                     // logarithmic, as the console has it (SetLinearValue / SetLogValue)
    Switch,          // SetSwitchValue, plain sense, first three letters of the value word
    SwitchInverted,  // the same with the inverted sense
    KeywordSwitch,   // SetSwitchValue, plain sense, with the keyword itself ("on" / "off") as word
    Values,          // first `letters` letters of the value word, lower-cased, against the list
    ExactValues,     // the whole value word as typed, case-sensitive, against the list
    Word5Values,     // word 5 against the list ("fr*" compares two first letters, "1/2" the key)
};

struct FxCoding {
    FxCodingKind Kind = FxCodingKind::Number;
    int8_t Letters = 0;
    // Blank-separated entries "word=n" or "w1|w2=n"; a word ending in * compares its letters only.
    // Under S a word the list does not hold is refused ("Incorrect value"); T, I and D step through
    // the parameter's own choices.
    std::string_view List;
};

struct FxParameterRow {
    uint64_t Types;         // bit t set: applies to effect type t
    std::string_view Form;  // keyword and following words
    int8_t Parameter;       // NN of '/fx/<slot>/par/NN'
    FxCoding Coding;
};

inline constexpr int FxTypeCount = 61;

constexpr uint64_t FxTypes(std::initializer_list<int> types) {
    uint64_t mask = 0;
    for (int t : types) mask |= uint64_t{1} << t;
    return mask;
}
constexpr uint64_t FxTypeRange(int first, int last) {
    uint64_t mask = 0;
    for (int t = first; t <= last; ++t) mask |= uint64_t{1} << t;
    return mask;
}

// Every row, in matching order.
std::span<const FxParameterRow> FxParameterRows();

// The keywords whose side position counts as empty under the verb S when its key equals the value
// word (the keywords that have a form with "()").
std::span<const std::string_view> FxSideClearingKeywords();

// The key of the parameter word with the two-spelling keywords folded together ("lo" -> "low",
// "hi" -> "high", "env" -> "envi", "pre" -> "pred", "x-ov" -> "xove", "att" -> "atte").
std::string_view FxKeywordAlias(std::string_view key);

}  // namespace qn
