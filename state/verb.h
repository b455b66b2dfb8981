#pragma once
// What the verb of an English sentence asks of the parameter it names: set by the verb dispatcher
// once per sentence, read by every handler that builds the message.
#include <string_view>

namespace qn {

enum class Verb { None, Set, Increase, Decrease, Toggle, Get, Store, Change };

// The verb's own word ("set", "toggle"), as refusal lines name it; "set" for None.
constexpr std::string_view VerbWord(Verb verb) {
    constexpr std::string_view words[] = {"set", "set", "increase", "decrease", "toggle", "get", "store", "change"};
    return words[static_cast<size_t>(verb)];
}

}  // namespace qn
