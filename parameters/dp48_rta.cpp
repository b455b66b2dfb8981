// DP48 personal mixer settings and the real-time analyser.
#include "parameters/dp48_rta.h"

#include <array>
#include <optional>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "parameters/console_shape.h"
#include "parameters/value_encoders.h"
#include "state/outcome.h"

namespace qn {

namespace {

constexpr std::string_view kScopeAddress = "/config/dp48/scope";
constexpr int32_t kKeyLength = 4;

// The scope mask's bits as SetMaskBitValue counts them (1 = lowest bit).
constexpr std::string_view kGroupNamesBit = "1";
constexpr std::string_view kAssignmentsBit = "2";
constexpr std::string_view kLevelsBit = "3";
constexpr std::string_view kPansBit = "4";
constexpr int32_t kWholeScope = 15;

enum class Dp48Key { Scope, Pan, Name, Level, Broadcast, Assign };

struct Dp48Row {
    std::string_view Key;
    Dp48Key Kind;
};

// Compared in this order on the first four letters of word 3; the first equal key wins.
constexpr std::array<Dp48Row, 7> kDp48Keys{{
    {"scop", Dp48Key::Scope},
    {"pan", Dp48Key::Pan},
    {"name", Dp48Key::Name},
    {"leve", Dp48Key::Level},
    {"grou", Dp48Key::Name},
    {"broa", Dp48Key::Broadcast},
    {"assi", Dp48Key::Assign},
}};

const Dp48Row* FindDp48Key(std::string_view word) {
    for (const Dp48Row& row : kDp48Keys) {
        if (KeyMatches(word, kKeyLength, row.Key)) return &row;
    }
    return nullptr;
}

// Word 4 switches a scope bit when it is "on", "off" or missing; any other word is an index.
bool IsScopeSwitchWord(const std::string& word) {
    const std::string letters = KeyPrefix(word, 3);
    return letters == "on" || letters == "off" || letters.empty();
}

// The scope has four bits; the word says on or off (none is on), any other word is refused.
constexpr int32_t kScopeBits = 4;

void SetScopeBit(SharedState& state, PendingMessage& message, const std::string& word, std::string_view bit) {
    SetMaskBitValue(state, message, word, std::string(bit), std::string(kScopeAddress), kScopeBits);
}

// The whole scope: "all" of it or "none"; no word is none.
constexpr std::array<WordValue, 3> kScopeWords{{{"all", kWholeScope}, {"non", 0}, {"", 0}}};
// The AES50 port the DP48s listen on, by its first letter: a 0, b 1. The console keeps it at
// "/config/dp48/aesAB"; its "/config/dp48/broadcast" always answers 0 and holds no choice.
constexpr std::string_view kAesAbAddress = "/config/dp48/aesAB";
constexpr std::array<WordValue, 2> kPortWords{{{"a", 0}, {"b", 1}}};

// What an X32 has: 48 DP48 channels, each assigned to one of 12 groups or to none (0).
constexpr int32_t kChannels = 48;
constexpr int32_t kGroups = 12;
constexpr int32_t kAssignChoices = kGroups + 1;

bool IsX32(const SharedState& state) { return state.MixerFamily == Family::X32; }

// An index past the X32's count: its refusal line, and nothing sent.
bool IndexRefused(SharedState& state, PendingMessage& message, int32_t n, std::string_view things, int32_t count) {
    if (!IsX32(state) || (n >= 1 && n <= count)) return false;
    RefuseIndex(state, things, 1, count);
    message.MessageReady = false;
    message.Address.clear();
    return true;
}

// A set takes the value word at valueAt, the other verbs end at the word before it; a word after
// them is refused: true.
bool RefuseWordAfterValue(SharedState& state, PendingMessage& message, const std::string& text, int32_t valueAt) {
    return RefuseWordAfterLast(state, message, text, message.Action == Verb::Set ? valueAt : valueAt - 1);
}

}  // namespace

// The analyser has no parameters the program reaches: every word after it names nothing, and
// nothing is sent.
void DoRtaCommand(SharedState& state, PendingMessage& message, const std::string& sentence) {
    const std::string word = NthWord(3, sentence);
    if (word.empty()) {
        Refuse(state, "Error: The analyser has no parameters to " + std::string(VerbWord(message.Action)));
    } else {
        RefuseParameterWord(state, word, NthWord(2, sentence), "the analyser");
    }
    message.MessageReady = false;
}

void DoDp48Command(SharedState& state, PendingMessage& message, const std::string& sentence) {
    RunHandlerPrologue(message);
    message.Address = std::string(kScopeAddress);

    const std::string key = NthWord(3, sentence);
    const std::string word4 = NthWord(4, sentence);
    const std::string word5 = NthWord(5, sentence);
    const bool set = message.Action == Verb::Set;

    const Dp48Row* row = FindDp48Key(key);
    if (row == nullptr) {
        // No word: a get asks for the scope, and so does a store (its last word names its buffer).
        // A word that names no DP48 setting is refused, and nothing is set or stepped (a set would
        // clear the whole scope).
        if ((key.empty() && message.Action == Verb::Get) || message.Action == Verb::Store) return;
        RefuseParameterWord(state, key, NthWord(2, sentence), "the DP48 settings");
        message.MessageReady = false;
        message.Address.clear();
        return;
    }
    // A scope bit's set takes its on/off word (word 4); a toggle and a get none.
    const auto refuseAfterScopeBit = [&] { return RefuseWordAfterValue(state, message, sentence, 4); };

    switch (row->Kind) {
        case Dp48Key::Scope:
            if (refuseAfterScopeBit()) return;
            SetWordChoice(state, message, kScopeWords, 3, word4);
            return;
        case Dp48Key::Pan:
            if (refuseAfterScopeBit()) return;
            SetScopeBit(state, message, word4, kPansBit);
            return;
        case Dp48Key::Level:
            if (refuseAfterScopeBit()) return;
            SetScopeBit(state, message, word4, kLevelsBit);
            return;
        case Dp48Key::Name: {
            if (IsScopeSwitchWord(word4)) {
                if (refuseAfterScopeBit()) return;
                SetScopeBit(state, message, word4, kGroupNamesBit);
                return;
            }
            // A get takes the group number; a set's name is the rest of the sentence as typed, or
            // one quoted word.
            const std::string name(WordsFrom(5, sentence));
            const bool quoted = !name.empty() && name.front() == '"';
            if ((!set || quoted) && RefuseWordAfterValue(state, message, sentence, 5)) return;
            const int32_t group = StrictInt(word4);
            if (IndexRefused(state, message, group, "DP48 groups", kGroups)) return;
            message.Address = "/config/dp48/grpname/" + ZeroPad(group, 2);
            if (set) {
                message.Types = "s";
                message.Value = quoted ? StripQuotes(word5) : name;
            }
            return;
        }
        case Dp48Key::Assign: {
            if (IsScopeSwitchWord(word4)) {
                if (refuseAfterScopeBit()) return;
                SetScopeBit(state, message, word4, kAssignmentsBit);
                return;
            }
            if (RefuseWordAfterValue(state, message, sentence, 5)) return;
            const int32_t input = StrictInt(word4);
            if (IndexRefused(state, message, input, "DP48 channels", kChannels)) return;
            message.Address = "/config/dp48/assign/" + ZeroPad(input, 2);
            if (!IsX32(state)) {
                if (set) message.Int = StrictInt(word5);
                return;
            }
            // A group 1..12, or 0 for none.
            SetChoiceValue(state, message, kAssignChoices, [&]() -> std::optional<int32_t> {
                const int32_t group = StrictInt(word5);
                if (group < 0 || group >= kAssignChoices) return std::nullopt;
                return group;
            });
            return;
        }
        case Dp48Key::Broadcast: {
            // 'set dp48 broadcast a' or, with the word port between, 'set dp48 broadcast port b'.
            const int32_t portAt = KeyMatches(word4, 4, "port") ? 5 : 4;
            if (RefuseWordAfterValue(state, message, sentence, portAt)) return;
            message.Address = std::string(kAesAbAddress);
            SetWordChoice(state, message, kPortWords, 1, NthWord(portAt, sentence));
            return;
        }
    }
}

}  // namespace qn
