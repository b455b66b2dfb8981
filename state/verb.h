#pragma once
// What the verb of an English sentence asks of the parameter it names: set by the verb dispatcher
// once per sentence, read by every handler that builds the message.
#include <string_view>

namespace qn {

enum class Verb { None, Set, Increase, Decrease, Toggle, Get, Store, Change };

// The verb a one-letter code names (S, I, D, T, G, O, C); None for any other text.
constexpr Verb VerbFromLetter(std::string_view letter) {
    constexpr std::string_view letters = "SIDTGOC";
    if (letter.size() != 1) return Verb::None;
    const auto at = letters.find(letter.front());
    return at == std::string_view::npos ? Verb::None : static_cast<Verb>(at + 1);
}

// The verb's own word ("set", "toggle"), as refusal lines name it; "set" for None.
constexpr std::string_view VerbWord(Verb verb) {
    constexpr std::string_view words[] = {"set", "set", "increase", "decrease", "toggle", "get", "store", "change"};
    return words[static_cast<size_t>(verb)];
}

// The one-letter code of a verb; empty for None.
constexpr std::string_view VerbLetter(Verb verb) {
    constexpr std::string_view letters = "SIDTGOC";
    if (verb == Verb::None) return {};
    return letters.substr(static_cast<size_t>(verb) - 1, 1);
}

}  // namespace qn
