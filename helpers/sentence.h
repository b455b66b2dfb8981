#pragma once
// An English sentence read once: its filler words dropped, its words ready for every stage that
// reads them, so no stage reads the text again.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qn {

class ParsedSentence {
public:
    // The sentence read from text: its filler words dropped when stripCommandLine is set (the unit
    // words are kept), the text as it stands otherwise.
    static ParsedSentence Read(std::string text, bool stripCommandLine);
    // A sentence of words that were read already, joined with blanks: nothing is dropped from them.
    static ParsedSentence OfWords(std::span<const std::string_view> words, bool stripCommandLine);

    // The text with its unit words ("-10 db").
    const std::string& Text() const { return text_; }
    // The text with the unit words that a plain number may carry dropped ("-10").
    const std::string& Plain() const { return plain_; }
    // The text with every unit word joined to its number ("-10db"), for the handlers that read a
    // value with its unit.
    const std::string& Glued() const { return glued_; }
    // The n-th word of Text() (1 is the verb); empty past the last one.
    std::string_view Word(int32_t n) const;

private:
    ParsedSentence(std::string text, bool stripCommandLine);

    std::string text_;
    std::string plain_;
    std::string glued_;
};

}  // namespace qn
