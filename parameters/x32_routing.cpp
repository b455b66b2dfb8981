// Routing of the X32 family: which 8-channel block feeds the input, playback, AES50 and card blocks,
// the record/play switch, which 4-channel group feeds the XLR outputs, the AUX IN remap and the user
// routing slots. These build one message and leave it ready for the object stage; the settings of
// the outputs themselves go to DoX32OutputSettings, which sends its own messages.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "parameters/console_shape.h"
#include "parameters/value_encoders.h"
#include "parameters/x32_outputs.h"
#include "parameters/x32_routing.h"
#include "state/outcome.h"

namespace qn {

namespace {

// Source words of a block, joined into one word: 'analog 9-16' -> 'an9-16', 'aes50 b1-8' -> 'b1-8',
// 'user out 9-16' -> 'uo9-16'.
constexpr std::array<Rewrite, 18> kBlockSourceRewrites{{
    {" analog ", " an"},
    {" analog", " an"},
    {" local ", " an"},
    {" local", " an"},
    {" aes50 ", " "},
    {" aes50", ""},
    {" card ", " c"},
    {" card", " c"},
    {" user out ", " uo"},
    {" out ", " out"},
    {" ultranet ", " p16"},
    {" p16 ", " p16"},
    {" aux in", " auxin"},
    {" aux out", " auxout"},
    {" user input ", " ui"},
    {" user in ", " ui"},
    {" userin ", " ui"},
    {" userout ", " uo"},
}};

constexpr std::array<Rewrite, 14> kXlrOddRewrites{{
    {" analog ", " an"},
    {" analog", " an"},
    {" local ", " an"},
    {" local", " an"},
    {" aes50 ", " "},
    {" aes50", ""},
    {" card ", " c"},
    {" card", " c"},
    {" user out ", " uo"},
    {" out ", " out"},
    {" p16 ", " p16"},
    {" user input ", " ui"},
    {" user in ", " ui"},
    {" userin ", " ui"},
}};

constexpr std::array<Rewrite, 17> kXlrEvenRewrites{{
    {" analog ", " an"},
    {" analog", " an"},
    {" local ", " an"},
    {" local", " an"},
    {" aes50 ", " "},
    {" aes50", ""},
    {" card ", " c"},
    {" card", " c"},
    {" aux out", " auxout"},
    {" aux in ", " auxin"},
    {" user out ", " uo"},
    {" out ", " out"},
    {" p16 ", " p16"},
    {" user input ", " ui"},
    {" user in ", " ui"},
    {" userin ", " ui"},
    {" userout ", " uo"},
}};

constexpr std::array<Rewrite, 11> kAuxInRemapRewrites{{
    {" user in ", " u"},
    {" in ", " "},
    {" remap ", " "},
    {" local ", " l"},
    {" local", " l"},
    {" aes50 ", " "},
    {" aes50", ""},
    {" card ", " c"},
    {" card", " c"},
    {" user input ", " u"},
    {" userin ", " u"},
}};

// Record and AES output sides: 'left' is output 1, 'right' output 2.
constexpr std::array<Rewrite, 6> kSideRewrites{{
    {" left-right", " 1-2"},
    {" left", " 1"},
    {" right", " 2"},
    {" l-r", " 1-2"},
    {" l", " 1"},
    {" r", " 2"},
}};

// Kind words of a user routing source, replaced inside the word.
constexpr std::array<Rewrite, 17> kUserKindRewrites{{
    {"local", "l"},
    {"auxin", "ai"},
    {"in", "l"},
    {"card", "c"},
    {"auxout", "ao"},
    {"aux", "ao"},
    {"out", "o"},
    {"ultranet", "p"},
    {"ultra", "p"},
    {"p16", "p"},
    {"monitor", "m"},
    {"mon", "m"},
    {"talkback", "t"},
    {"talk", "t"},
    {"tb", "t"},
    {"aes50-a", "aa"},
    {"aes50-b", "ab"},
}};

// The 8-channel blocks a routing block can take, by their four-letter source keys: as a block
// source, as the first half of a block for XLR outputs 1-4 and 9-12, as the last half for 5-8 and
// 13-16. Each has its place in the console's two lists: the input and playback blocks take 24
// choices (the user inputs at 20-23), the AES50, card and XLR output blocks 36. There are 32 user
// inputs: 'user in 33-40' and '41-48' name no block.
constexpr int32_t kNotInList = -1;
constexpr int32_t kPastUserInputs = -2;
struct BlockSourceKeys {
    std::string_view block;
    std::string_view odd;
    std::string_view even;
    int32_t inputList;   // place in the 24 choices of the input and playback blocks
    int32_t outputList;  // place in the 36 choices of the output blocks
};
constexpr std::array<BlockSourceKeys, 38> kBlockSources{{
    {"an1-", "an1-", "an5-", 0, 0},
    {"an9-", "an9-", "an13", 1, 1},
    {"an17", "an17", "an21", 2, 2},
    {"an25", "an25", "an29", 3, 3},
    {"a1-8", "a1-4", "a5-8", 4, 4},
    {"a9-1", "a9-1", "a13-", 5, 5},
    {"a17-", "a17-", "a21-", 6, 6},
    {"a25-", "a25-", "a29-", 7, 7},
    {"a33-", "a33-", "a37-", 8, 8},
    {"a41-", "a41-", "a45-", 9, 9},
    {"b1-8", "b1-4", "b5-8", 10, 10},
    {"b9-1", "b9-1", "b13-", 11, 11},
    {"b17-", "b17-", "b21-", 12, 12},
    {"b25-", "b25-", "b29-", 13, 13},
    {"b33-", "b33-", "b37-", 14, 14},
    {"b41-", "b41-", "b45-", 15, 15},
    {"c1-8", "c1-4", "c5-8", 16, 16},
    {"c9-1", "c9-1", "c13-", 17, 17},
    {"c17-", "c17-", "c21-", 18, 18},
    {"c25-", "c25-", "c29-", 19, 19},
    {"out1", "out1-", "out5", kNotInList, 20},
    {"out9", "out9", "out13", kNotInList, 21},
    {"p161", "p161-", "p165", kNotInList, 22},
    {"p169", "p169", "p1613", kNotInList, 23},
    {"auxo", "auxo", "auxo", kNotInList, 24},
    {"auxi", "auxi", "auxi", kNotInList, 25},
    {"uo1-", "uo1-", "uo5-", kNotInList, 26},
    {"uo9-", "uo9-", "uo13", kNotInList, 27},
    {"uo17", "uo17", "uo21", kNotInList, 28},
    {"uo25", "uo25", "uo29", kNotInList, 29},
    {"uo33", "uo33", "uo37", kNotInList, 30},
    {"uo41", "uo41", "uo45", kNotInList, 31},
    {"ui1-", "ui1-", "ui5-", 20, 32},
    {"ui9-", "ui9-", "ui13", 21, 33},
    {"ui17", "ui17", "ui21", 22, 34},
    {"ui25", "ui25", "ui29", 23, 35},
    {"ui33", "ui33", "ui37", kPastUserInputs, kPastUserInputs},
    {"ui41", "ui41", "ui45", kPastUserInputs, kPastUserInputs},
}};

constexpr int32_t kUserInputs = 32;
constexpr int32_t kUserOutputs = 48;

struct KeyAddress {
    std::string_view key;
    std::string_view suffix;
};

// Number keys of the input, playback and card blocks (the address suffix after the block name).
constexpr std::array<KeyAddress, 8> kBlockNumbers{{
    {"1-", "1-8"},
    {"1", "1-8"},
    {"9-", "9-16"},
    {"2", "9-16"},
    {"17", "17-24"},
    {"3", "17-24"},
    {"25", "25-32"},
    {"4", "25-32"},
}};

// The AES50 output blocks: six of eight channels on each port.
constexpr std::array<KeyAddress, 24> kAes50Sides{{
    {"a1-", "AES50A/1-8"},   {"a1", "AES50A/1-8"},   {"a9-", "AES50A/9-16"},  {"a2", "AES50A/9-16"},
    {"a17", "AES50A/17-24"}, {"a3", "AES50A/17-24"}, {"a25", "AES50A/25-32"}, {"a4", "AES50A/25-32"},
    {"a33", "AES50A/33-40"}, {"a5", "AES50A/33-40"}, {"a41", "AES50A/41-48"}, {"a6", "AES50A/41-48"},
    {"b1-", "AES50B/1-8"},   {"b1", "AES50B/1-8"},   {"b9-", "AES50B/9-16"},  {"b2", "AES50B/9-16"},
    {"b17", "AES50B/17-24"}, {"b3", "AES50B/17-24"}, {"b25", "AES50B/25-32"}, {"b4", "AES50B/25-32"},
    {"b33", "AES50B/33-40"}, {"b5", "AES50B/33-40"}, {"b41", "AES50B/41-48"}, {"b6", "AES50B/41-48"},
}};

struct XlrGroup {
    std::string_view key;
    std::string_view suffix;
    bool odd;  // outputs 1-4 and 9-12 take the first half of a block
};
constexpr std::array<XlrGroup, 8> kXlrGroups{{
    {"x1", "1-4", true},
    {"1-", "1-4", true},
    {"x2", "5-8", false},
    {"5-", "5-8", false},
    {"x3", "9-12", true},
    {"9-", "9-12", true},
    {"x4", "13-16", false},
    {"13", "13-16", false},
}};

constexpr std::array<std::string_view, 16> kAuxInRemapKeys{
    "aux",  "l1-2", "l1-4", "l1-6", "a1-2", "a1-4", "a1-6", "b1-2",
    "b1-4", "b1-6", "c1-2", "c1-4", "c1-6", "u1-2", "u1-4", "u1-6",
};

// A user routing source is its kind's offset plus its number 1..count within the kind. The user
// inputs take the first 169 sources (off to talkback); the outputs, P16, aux outs and monitor are
// sources of the user outputs only (209 in all). Name: the kind in refusal lines.
struct UserKind {
    std::string_view kind;
    int32_t offset;
    int32_t count;
    std::string_view name;
};
constexpr std::array<UserKind, 10> kUserKinds{{
    {"l", 0, 32, "Local In"},
    {"aa", 32, 48, "AES50-A"},
    {"ab", 80, 48, "AES50-B"},
    {"c", 128, 32, "Card In"},
    {"ai", 160, 6, "Aux In"},
    {"t", 166, 2, "TB"},
    {"o", 168, 16, "Outputs"},
    {"p", 184, 16, "P16"},
    {"ao", 200, 6, "AUX"},
    {"m", 206, 2, "Monitor"},
}};

// The choices of each kind of message, for the wrap range of a step.
constexpr int32_t kInputBlockChoices = 24;
constexpr int32_t kOutputBlockChoices = 36;
constexpr int32_t kRoutSwitchChoices = 2;
constexpr int32_t kAuxInRemapCount = 16;
constexpr int32_t kUserInputSources = 169;
constexpr int32_t kUserOutputSources = 209;

// The sentence with word n replaced by word (n >= 2; unchanged when the sentence has no word n).
std::string ReplaceWord(const std::string& text, int32_t n, const std::string& word) {
    std::string head;
    for (int32_t i = 1; i < n; ++i) head += NthWord(i, text) + " ";
    if (text.size() <= head.size() || text.compare(0, head.size(), head) != 0) return text;
    const std::string old = NthWord(n, text);
    return head + word + text.substr(head.size() + old.size());
}

// Nothing goes out for this command: its refusal has been said.
void DropMessage(PendingMessage& message) {
    message.MessageReady = false;
    message.Address.clear();
    ClearTypes(message);
}

// A refusal line of what the console does not have, and nothing sent.
void RefuseShapeAndDrop(SharedState& state, PendingMessage& message, const std::string& what) {
    RefuseShape(state, what);
    DropMessage(message);
}

// The last word a block command takes: the block's word (4), and under a set its source word
// (5, once the source's words are joined). A word after it is refused.
bool RefuseWordAfterSource(SharedState& state, PendingMessage& message, const std::string& joined, int32_t sourceAt) {
    return RefuseWordAfterLast(state, message, joined, message.Action == Verb::Set ? sourceAt : sourceAt - 1);
}

// SetChoiceValue for a lookup that says itself why it names nothing: under S the value found is
// the "i" argument, and without one nothing is sent.
template <typename Lookup>
void SetCheckedChoice(SharedState& state, PendingMessage& message, size_t choices, Lookup&& lookup) {
    if (message.Address.empty()) return;
    StepWithinChoices(state, message, choices);
    if (message.Action != Verb::Set) return;
    if (const std::optional<int32_t> value = lookup()) {
        message.Types = "i";
        message.Int = *value;
    } else {
        DropMessage(message);
    }
}

// A key of more than four letters tells apart blocks whose first four letters are the same
// ('out1-4' and 'out13-16').
bool SourceKeyMatches(std::string_view word, std::string_view key) {
    return KeyMatches(word, std::max<int32_t>(4, static_cast<int32_t>(key.size())), key);
}

enum class BlockColumn { Block, Odd, Even };

struct BlockShape {
    std::string_view noun;  // in refusal lines
    BlockColumn column;
    bool inputList;  // the 24 choices of the input and playback blocks, else the 36 of the outputs
};

BlockShape ShapeOf(BlockList list) {
    switch (list) {
        case BlockList::Input:
            return {"input block", BlockColumn::Block, true};
        case BlockList::Playback:
            return {"playback block", BlockColumn::Block, true};
        case BlockList::Aes50:
            return {"AES50 block", BlockColumn::Block, false};
        case BlockList::Card:
            return {"card block", BlockColumn::Block, false};
        case BlockList::XlrOdd:
            return {"XLR output block", BlockColumn::Odd, false};
        case BlockList::XlrEven:
            break;
    }
    return {"XLR output block", BlockColumn::Even, false};
}

// The value that word 5 (after the rewrites) names in the list of the block: a source word of the
// key column, or a number word 1..choices for the choice of that number. A word that names a block
// the list does not hold, or a number past it, is refused with its line; any other word with
// "Incorrect value".
std::optional<int32_t> BlockValue(SharedState& state, PendingMessage& message, const std::string& text,
                                  BlockList list) {
    const BlockShape shape = ShapeOf(list);
    const int32_t choices = shape.inputList ? kInputBlockChoices : kOutputBlockChoices;
    const std::string word = NthWord(5, text);
    for (const BlockSourceKeys& keys : kBlockSources) {
        const std::string_view key = shape.column == BlockColumn::Block ? keys.block
                                     : shape.column == BlockColumn::Odd ? keys.odd
                                                                        : keys.even;
        if (!SourceKeyMatches(word, key)) continue;
        const int32_t value = shape.inputList ? keys.inputList : keys.outputList;
        if (value == kPastUserInputs) {
            RefuseIndex(state, "user inputs", 1, kUserInputs);
            return std::nullopt;
        }
        if (value == kNotInList) {
            const NameTable& names = state.Names.X32OutputBlockNames;
            const auto at = static_cast<size_t>(keys.outputList);
            const std::string name = at < names.size() ? std::string(names[at]) : word;
            RefuseShape(state, std::string(shape.noun) + " has no " + name + " source");
            return std::nullopt;
        }
        return value;
    }
    if (const std::optional<int32_t> n = ParseInt(word)) {
        if (*n >= 1 && *n <= choices) return *n - 1;
        RefuseIndex(state, std::string(shape.noun) + " sources", 1, choices);
        return std::nullopt;
    }
    RefuseValue(state, message);
    return std::nullopt;
}

// The record/play switch: 'rec' or 'record' 0, 'play' 1, or the number words 1 and 2.
std::optional<int32_t> RoutSwitchValue(SharedState& state, PendingMessage& message, const std::string& text) {
    const std::string word = NthWord(5, text);
    if (KeyMatches(word, 4, "reco") || KeyMatches(word, 4, "rec") || word == "1") return 0;
    if (KeyMatches(word, 4, "play") || word == "2") return 1;
    RefuseValue(state, message);
    return std::nullopt;
}

// The address of the input, playback or card block named by word 4 ("" when none).
std::string BlockNumberAddress(const std::string& word4, std::string_view block) {
    for (const KeyAddress& row : kBlockNumbers) {
        if (KeyMatches(word4, 2, row.key))
            return "/config/routing/" + std::string(block) + "/" + std::string(row.suffix);
    }
    return {};
}

void InputOrPlayBlocks(SharedState& state, PendingMessage& message, const std::string& text, bool input) {
    const std::string word4 = NthWord(4, text);
    if (input && (KeyMatches(word4, 2, "rs") || KeyMatches(word4, 2, "ro"))) {
        if (RefuseWordAfterSource(state, message, text, 5)) return;
        message.Address = "/config/routing/routswitch";
        SetCheckedChoice(state, message, kRoutSwitchChoices, [&] { return RoutSwitchValue(state, message, text); });
        return;
    }
    message.Address = BlockNumberAddress(word4, input ? "IN" : "PLAY");
    if (message.Address.empty()) {
        RefuseShapeAndDrop(state, message, std::string("has no ") + (input ? "input" : "playback") + " block " + word4);
        return;
    }
    if (RefuseWordAfterSource(state, message, RewriteAfterWord(text, 4, kBlockSourceRewrites), 5)) return;
    const BlockList list = input ? BlockList::Input : BlockList::Playback;
    SetCheckedChoice(state, message, kInputBlockChoices,
                     [&] { return ParseRoutingBlockSource(state, message, text, list); });
}

void CardBlocks(SharedState& state, PendingMessage& message, const std::string& sentence) {
    const std::string text = ReplaceAllNoCase(sentence, " card out ", " card ");
    const std::string word4 = NthWord(4, text);
    message.Address = BlockNumberAddress(word4, "CARD");
    if (message.Address.empty()) {
        RefuseShapeAndDrop(state, message, "has no card block " + word4);
        return;
    }
    if (RefuseWordAfterSource(state, message, RewriteAfterWord(text, 4, kBlockSourceRewrites), 5)) return;
    SetCheckedChoice(state, message, kOutputBlockChoices,
                     [&] { return ParseRoutingBlockSource(state, message, text, BlockList::Card); });
}

void Aes50Blocks(SharedState& state, PendingMessage& message, const std::string& text) {
    const std::string word4 = NthWord(4, text);
    for (const KeyAddress& row : kAes50Sides) {
        if (KeyMatches(word4, 3, row.key)) {
            message.Address = "/config/routing/" + std::string(row.suffix);
            break;
        }
    }
    if (message.Address.empty()) {
        RefuseShapeAndDrop(state, message, "has no AES50 block " + word4);
        return;
    }
    if (RefuseWordAfterSource(state, message, RewriteAfterWord(text, 4, kBlockSourceRewrites), 5)) return;
    SetCheckedChoice(state, message, kOutputBlockChoices,
                     [&] { return ParseRoutingBlockSource(state, message, text, BlockList::Aes50); });
}

void XlrOutputs(SharedState& state, PendingMessage& message, const std::string& text) {
    const std::string word4 = NthWord(4, text);
    for (const XlrGroup& row : kXlrGroups) {
        if (!KeyMatches(word4, 2, row.key)) continue;
        const std::span<const Rewrite> joins =
            row.odd ? std::span<const Rewrite>(kXlrOddRewrites) : std::span<const Rewrite>(kXlrEvenRewrites);
        if (RefuseWordAfterSource(state, message, RewriteAfterWord(text, 4, joins), 5)) return;
        message.Address = "/config/routing/OUT/" + std::string(row.suffix);
        SetCheckedChoice(state, message, kOutputBlockChoices, [&] {
            return row.odd ? ParseXlrOutSourceOdd(state, message, text) : ParseXlrOutSourceEven(state, message, text);
        });
        return;
    }
    RefuseShapeAndDrop(state, message, "has no XLR output block " + word4);
}

void UserRouting(SharedState& state, PendingMessage& message, const std::string& text) {
    const int32_t slot = StrictInt(NthWord(5, text));
    const std::string direction = NthWord(4, text);
    bool output = false;
    if (KeyMatches(direction, 3, "out")) {
        output = true;
    } else if (!KeyMatches(direction, 3, "inp") && !KeyMatches(direction, 3, "in")) {
        RefuseShapeAndDrop(state, message, "has no user routing " + direction);
        return;
    }
    const int32_t slots = output ? kUserOutputs : kUserInputs;
    if (slot < 1 || slot > slots) {
        RefuseIndex(state, output ? "user outputs" : "user inputs", 1, slots);
        DropMessage(message);
        return;
    }
    // The source is a kind word and its number (word 7), or "off" alone.
    const int32_t last = message.Action != Verb::Set ? 5 : NthWord(6, text) == "off" ? 6 : 7;
    if (RefuseWordAfterLast(state, message, text, last)) return;
    message.Address = std::string("/config/userrout/") + (output ? "out/" : "in/") + ZeroPad(slot, 2);
    SetCheckedChoice(state, message, output ? kUserOutputSources : kUserInputSources,
                     [&] { return ParseUserRoutingSource(state, message, text, output); });
}

void AuxInRemap(SharedState& state, PendingMessage& message, const std::string& text) {
    if (RefuseWordAfterSource(state, message, RewriteAfterWord(text, 3, kAuxInRemapRewrites), 4)) return;
    message.Address = "/config/routing/IN/AUX";
    SetChoiceValue(state, message, kAuxInRemapCount, [&] { return ParseAuxInRemap(text); });
}

// Record and AES outputs: 'left' and 'right' in word 4 name outputs 1 and 2.
void SideOutputs(SharedState& state, PendingMessage& message, const MessageOwner& handOn, const std::string& text,
                 const std::string& prefix) {
    const std::string side = ApplyRewrites(" " + NthWord(4, text), kSideRewrites).substr(1);
    DoX32OutputSettings(state, message, handOn, ReplaceWord(text, 4, side), prefix);
}

}  // namespace

// The source words are rewritten only after the block and index words, which stay as typed: the
// block word 'aes50' must not vanish with the source's 'aes50', nor 'card' be joined with its block
// number.
std::optional<int32_t> ParseRoutingBlockSource(SharedState& state, PendingMessage& message, const std::string& sentence,
                                               BlockList list) {
    return BlockValue(state, message, RewriteAfterWord(sentence, 4, kBlockSourceRewrites), list);
}

std::optional<int32_t> ParseXlrOutSourceOdd(SharedState& state, PendingMessage& message, const std::string& sentence) {
    return BlockValue(state, message, RewriteAfterWord(sentence, 4, kXlrOddRewrites), BlockList::XlrOdd);
}

std::optional<int32_t> ParseXlrOutSourceEven(SharedState& state, PendingMessage& message, const std::string& sentence) {
    return BlockValue(state, message, RewriteAfterWord(sentence, 4, kXlrEvenRewrites), BlockList::XlrEven);
}

std::optional<int32_t> ParseAuxInRemap(const std::string& sentence) {
    const std::string text = RewriteAfterWord(sentence, 3, kAuxInRemapRewrites);
    const std::string word = NthWord(4, text);
    if (KeyMatches(word, 4, "auxi")) return 0;
    for (size_t v = 0; v < kAuxInRemapKeys.size(); ++v) {
        if (KeyMatches(word, 4, kAuxInRemapKeys[v])) return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

std::optional<int32_t> ParseUserRoutingSource(SharedState& state, PendingMessage& message, const std::string& sentence,
                                              bool userOutput) {
    std::string kind = NthWord(6, sentence);
    std::string number = NthWord(7, sentence);
    // Off is the first source of both lists (value 0), a word with no number after it.
    if (kind == "off") {
        if (number.empty()) return 0;
        RefuseValue(state, message);
        return std::nullopt;
    }
    kind = ApplyRewrites(kind, kUserKindRewrites);
    if (kind == "aes50") {
        kind = "a";
        if (!number.empty()) {
            kind += number.front();
            number.erase(0, 1);
        }
    }
    if (kind == "t") {
        if (number == "b") number = "2";
        if (number == "a") number = "1";
    } else if (kind == "m" && !number.empty()) {
        const char first = number.front();
        if (first == 'r' || first == 'R') number = "2";
        if (first == 'l' || first == 'L') number = "1";
    }
    const UserKind* row = nullptr;
    for (const UserKind& candidate : kUserKinds) {
        if (kind == candidate.kind) row = &candidate;
    }
    const std::optional<int32_t> n = ParseInt(number);
    if (row == nullptr || !n) {
        RefuseValue(state, message);
        return std::nullopt;
    }
    // A source past the user inputs' list, or a number past its kind's count (which would land on
    // another kind's source), names none of the slot's sources.
    if (!userOutput && row->offset + 1 >= kUserInputSources) {
        RefuseShape(state, "user input has no " + std::string(row->name) + " source");
        return std::nullopt;
    }
    if (*n < 1 || *n > row->count) {
        RefuseIndex(state, "user routing sources " + std::string(row->name), 1, row->count);
        return std::nullopt;
    }
    return row->offset + *n;
}

void DoX32Routing(SharedState& state, PendingMessage& message, const MessageOwner& handOn,
                  const std::string& sentence) {
    RunHandlerPrologue(message);
    std::string text = ToLowerAscii(sentence);
    text = ReplaceAll(text, " remap ", " ");
    text = ReplaceAll(text, " bank ", " ");
    text = ReplaceAll(text, " bank", " ");
    const std::string block = NthWord(3, text);
    const std::string word4 = NthWord(4, text);
    auto is = [&block](std::string_view key) { return KeyMatches(block, 4, key); };

    if (is("xlro") || is("xlr")) {
        XlrOutputs(state, message, text);
    } else if (is("user")) {
        UserRouting(state, message, text);
    } else if (is("usb")) {
        SideOutputs(state, message, handOn, text, "/outputs/rec/");
    } else if (is("ultr") || is("p16") || is("iq")) {
        DoX32OutputSettings(state, message, handOn, text, "/outputs/p16/");
    } else if (is("reco") || is("rec")) {
        InputOrPlayBlocks(state, message, text, true);
    } else if (is("play")) {
        InputOrPlayBlocks(state, message, text, false);
    } else if (is("outp")) {
        DoX32OutputSettings(state, message, handOn, text, "/outputs/main/");
    } else if (is("inpu")) {
        InputOrPlayBlocks(state, message, text, true);
    } else if (is("card")) {
        CardBlocks(state, message, text);
    } else if (is("auxo") || is("aux")) {
        if (KeyMatches(word4, 2, "in")) {
            AuxInRemap(state, message, ReplaceAll(text, " " + word4 + " ", " "));
        } else {
            DoX32OutputSettings(state, message, handOn, ReplaceAll(text, " aux out ", " aux "), "/outputs/aux/");
        }
    } else if (is("auxi")) {
        AuxInRemap(state, message, text);
    } else if (is("aes5")) {
        Aes50Blocks(state, message, text);
    } else if (is("aes/") || is("aes")) {
        SideOutputs(state, message, handOn, text, "/outputs/aes/");
    } else if (block.empty()) {
        RefuseWordAfter(state, NthWord(2, text), block);
        DropMessage(message);
    } else {
        RefuseShapeAndDrop(state, message, "has no routing " + block);
    }
}

}  // namespace qn
