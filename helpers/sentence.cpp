/*
 * Builds a sentence's three views once, at construction: the text itself, the text with unit words
 * dropped, and the text with unit words glued, both through TreatUnitWords. Read drops filler
 * words first, while OfWords joins words as given.
 */
#include "helpers/sentence.h"

#include "helpers/words.h"

namespace qn {

ParsedSentence::ParsedSentence(std::string text, bool stripCommandLine)
    : text_(std::move(text)),
      plain_(stripCommandLine ? TreatUnitWords(text_, UnitWords::Drop) : text_),
      glued_(stripCommandLine ? TreatUnitWords(text_, UnitWords::Glue) : text_) {}

ParsedSentence ParsedSentence::Read(std::string text, bool stripCommandLine) {
    if (!stripCommandLine) return ParsedSentence(std::move(text), false);
    return ParsedSentence(DropFillerWords(std::move(text)), true);
}

ParsedSentence ParsedSentence::OfWords(std::span<const std::string_view> words, bool stripCommandLine) {
    std::string text;
    for (std::string_view word : words) {
        // Skipping empty words keeps the joined text free of doubled or leading blanks.
        if (word.empty()) continue;
        if (!text.empty()) text += ' ';
        text.append(word);
    }
    return ParsedSentence(std::move(text), stripCommandLine);
}

std::string_view ParsedSentence::Word(int32_t n) const { return NthWordView(n, text_); }

}  // namespace qn
