// Routing of the X32 family: which 8-channel block feeds the input, playback, AES50 and card blocks,
// the record/play switch, which 4-channel group feeds the XLR outputs, the AUX IN remap and the user
// routing slots. These build one message and leave it ready for the object stage; the settings of
// the outputs themselves go to DoX32OutputSettings, which sends its own messages.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "parameters/object_handlers.h"
#include "parameters/value_encoders.h"
#include "parameters/x32_outputs.h"
#include "parameters/x32_routing.h"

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

// The block source values 0..37 by their four-letter source keys: as a block source, as the
// first half of a block for XLR outputs 1-4 and 9-12, as the last half for 5-8 and 13-16.
struct BlockSourceKeys {
    std::string_view block;
    std::string_view odd;
    std::string_view even;
};
constexpr std::array<BlockSourceKeys, 38> kBlockSources{{
    {"an1-", "an1-", "an5-"}, {"an9-", "an9-", "an13"}, {"an17", "an17", "an21"}, {"an25", "an25", "an29"},
    {"a1-8", "a1-4", "a5-8"}, {"a9-1", "a9-1", "a13-"}, {"a17-", "a17-", "a21-"}, {"a25-", "a25-", "a29-"},
    {"a33-", "a33-", "a37-"}, {"a41-", "a41-", "a45-"}, {"b1-8", "b1-4", "b5-8"}, {"b9-1", "b9-1", "b13-"},
    {"b17-", "b17-", "b21-"}, {"b25-", "b25-", "b29-"}, {"b33-", "b33-", "b37-"}, {"b41-", "b41-", "b45-"},
    {"c1-8", "c1-4", "c5-8"}, {"c9-1", "c9-1", "c13-"}, {"c17-", "c17-", "c21-"}, {"c25-", "c25-", "c29-"},
    {"out1", "out1", "out5"}, {"out9", "out9", "out1"}, {"p161", "p161", "p165"}, {"p169", "p169", "p161"},
    {"auxo", "auxo", "auxo"}, {"auxi", "auxi", "auxi"}, {"uo1-", "uo1-", "uo5-"}, {"uo9-", "uo9-", "uo13"},
    {"uo17", "uo17", "uo21"}, {"uo25", "uo25", "uo29"}, {"uo33", "uo33", "uo37"}, {"uo41", "uo41", "uo45"},
    {"ui1-", "ui1-", "ui5-"}, {"ui9-", "ui9-", "ui13"}, {"ui17", "ui17", "ui21"}, {"ui25", "ui25", "ui29"},
    {"ui33", "ui33", "ui37"}, {"ui41", "ui41", "ui45"},
}};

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

constexpr std::array<KeyAddress, 16> kAes50Sides{{
    {"a1-", "AES50A/1-8"},
    {"a1", "AES50A/1-8"},
    {"a9-", "AES50A/9-16"},
    {"a2", "AES50A/9-16"},
    {"a17", "AES50A/17-24"},
    {"a3", "AES50A/17-24"},
    {"a25", "AES50A/25-32"},
    {"a4", "AES50A/25-32"},
    {"b1-", "AES50B/1-8"},
    {"b1", "AES50B/1-8"},
    {"b9-", "AES50B/9-16"},
    {"b2", "AES50B/9-16"},
    {"b17", "AES50B/17-24"},
    {"b3", "AES50B/17-24"},
    {"b25", "AES50B/25-32"},
    {"b4", "AES50B/25-32"},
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

// A user routing source is its kind's offset plus its number 1..count within the kind.
struct UserKind {
    std::string_view kind;
    int32_t offset;
    int32_t count;
};
constexpr std::array<UserKind, 10> kUserKinds{{
    {"l", 0, 32},
    {"aa", 32, 48},
    {"ab", 80, 48},
    {"c", 128, 32},
    {"ai", 160, 6},
    {"t", 166, 2},
    {"o", 168, 16},
    {"p", 184, 16},
    {"ao", 200, 6},
    {"m", 206, 2},
}};

// The choices of each kind of message, for the wrap range of a step.
constexpr int32_t kBlockSourceCount = 38;
constexpr int32_t kAuxInRemapCount = 16;
constexpr int32_t kUserSourceCount = 209;

// The sentence with word n replaced by word (n >= 2; unchanged when the sentence has no word n).
std::string ReplaceWord(const std::string& text, int32_t n, const std::string& word) {
    std::string head;
    for (int32_t i = 1; i < n; ++i) head += NthWord(i, text) + " ";
    if (text.size() <= head.size() || text.compare(0, head.size(), head) != 0) return text;
    const std::string old = NthWord(n, text);
    return head + word + text.substr(head.size() + old.size());
}

enum class BlockColumn { Block, Odd, Even };

// The block source value of word 5 (after the rewrites) in one of the three key columns.
std::optional<int32_t> BlockValue(const std::string& text, BlockColumn column) {
    const std::string word = NthWord(5, text);
    if (column == BlockColumn::Block) {
        if (KeyMatches(word, 4, "reco") || KeyMatches(word, 4, "rec")) return 0;
        if (KeyMatches(word, 4, "play")) return 1;
    }
    for (size_t v = 0; v < kBlockSources.size(); ++v) {
        const BlockSourceKeys& keys = kBlockSources[v];
        const std::string_view key = column == BlockColumn::Block ? keys.block
                                     : column == BlockColumn::Odd ? keys.odd
                                                                  : keys.even;
        if (KeyMatches(word, 4, key)) return static_cast<int32_t>(v);
    }
    if (column == BlockColumn::Block) {
        for (int32_t k = 1; k <= kBlockSourceCount; ++k) {
            if (KeyMatches(word, 4, std::to_string(k))) return k - 1;
        }
    }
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

void InputOrPlayBlocks(SharedState& state, const std::string& text, bool input) {
    const std::string word4 = NthWord(4, text);
    const bool routSwitch = input && (KeyMatches(word4, 2, "rs") || KeyMatches(word4, 2, "ro"));
    state.Pending.PendingAddress =
        routSwitch ? "/config/routing/routswitch" : BlockNumberAddress(word4, input ? "IN" : "PLAY");
    SetChoiceValue(state, routSwitch ? 2 : kBlockSourceCount, [&] { return ParseRoutingBlockSource(text); });
}

void CardBlocks(SharedState& state, const std::string& sentence) {
    const std::string text = ReplaceAllNoCase(sentence, " card out ", " card ");
    state.Pending.PendingAddress = BlockNumberAddress(NthWord(4, text), "CARD");
    SetChoiceValue(state, kBlockSourceCount, [&] { return ParseRoutingBlockSource(text); });
}

void Aes50Blocks(SharedState& state, const std::string& text) {
    const std::string word4 = NthWord(4, text);
    for (const KeyAddress& row : kAes50Sides) {
        if (KeyMatches(word4, 3, row.key)) {
            state.Pending.PendingAddress = "/config/routing/" + std::string(row.suffix);
            break;
        }
    }
    SetChoiceValue(state, kBlockSourceCount, [&] { return ParseRoutingBlockSource(text); });
}

void XlrOutputs(SharedState& state, const std::string& text) {
    const std::string word4 = NthWord(4, text);
    for (const XlrGroup& row : kXlrGroups) {
        if (!KeyMatches(word4, 2, row.key)) continue;
        state.Pending.PendingAddress = "/config/routing/OUT/" + std::string(row.suffix);
        SetChoiceValue(state, kBlockSourceCount,
                       [&] { return row.odd ? ParseXlrOutSourceOdd(text) : ParseXlrOutSourceEven(text); });
        return;
    }
}

void UserRouting(SharedState& state, const std::string& text) {
    const int32_t slot = StrictInt(NthWord(5, text));
    const std::string direction = NthWord(4, text);
    if (KeyMatches(direction, 3, "out")) {
        state.Pending.PendingAddress = "/config/userrout/out/" + ZeroPad(slot, 2);
    } else if (KeyMatches(direction, 3, "inp") || KeyMatches(direction, 3, "in")) {
        state.Pending.PendingAddress = "/config/userrout/in/" + ZeroPad(slot, 2);
    }
    SetChoiceValue(state, kUserSourceCount, [&] { return ParseUserRoutingSource(text); });
}

void AuxInRemap(SharedState& state, const std::string& text) {
    state.Pending.PendingAddress = "/config/routing/IN/AUX";
    SetChoiceValue(state, kAuxInRemapCount, [&] { return ParseAuxInRemap(text); });
}

// Record and AES outputs: 'left' and 'right' in word 4 name outputs 1 and 2.
void SideOutputs(SharedState& state, const std::string& text, const std::string& prefix) {
    const std::string side = ApplyRewrites(" " + NthWord(4, text), kSideRewrites).substr(1);
    DoX32OutputSettings(state, ReplaceWord(text, 4, side), prefix);
}

}  // namespace

// The source words are rewritten only after the block and index words, which stay as typed: the
// block word 'aes50' must not vanish with the source's 'aes50', nor 'card' be joined with its block
// number.
std::optional<int32_t> ParseRoutingBlockSource(const std::string& sentence) {
    return BlockValue(RewriteAfterWord(sentence, 4, kBlockSourceRewrites), BlockColumn::Block);
}

std::optional<int32_t> ParseXlrOutSourceOdd(const std::string& sentence) {
    return BlockValue(RewriteAfterWord(sentence, 4, kXlrOddRewrites), BlockColumn::Odd);
}

std::optional<int32_t> ParseXlrOutSourceEven(const std::string& sentence) {
    return BlockValue(RewriteAfterWord(sentence, 4, kXlrEvenRewrites), BlockColumn::Even);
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

std::optional<int32_t> ParseUserRoutingSource(const std::string& sentence) {
    std::string kind = NthWord(6, sentence);
    std::string number = NthWord(7, sentence);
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
    // The number must name one of its kind's sources: a word that is no number, or a number past
    // the kind's count (which would land on another kind's source), names none.
    const auto n = ParseInt(number);
    if (!n) return std::nullopt;
    for (const UserKind& row : kUserKinds) {
        if (kind == row.kind) {
            if (*n < 1 || *n > row.count) return std::nullopt;
            return row.offset + *n;
        }
    }
    return std::nullopt;
}

void DoX32Routing(SharedState& state, const std::string& sentence) {
    RunHandlerPrologue(state);
    std::string text = ToLowerAscii(sentence);
    text = ReplaceAll(text, " remap ", " ");
    text = ReplaceAll(text, " bank ", " ");
    text = ReplaceAll(text, " bank", " ");
    const std::string block = NthWord(3, text);
    const std::string word4 = NthWord(4, text);
    auto is = [&block](std::string_view key) { return KeyMatches(block, 4, key); };

    if (is("xlro") || is("xlr")) {
        XlrOutputs(state, text);
    } else if (is("user")) {
        UserRouting(state, text);
    } else if (is("usb")) {
        SideOutputs(state, text, "/outputs/rec/");
    } else if (is("ultr") || is("p16") || is("iq")) {
        DoX32OutputSettings(state, text, "/outputs/p16/");
    } else if (is("reco") || is("rec")) {
        InputOrPlayBlocks(state, text, true);
    } else if (is("play")) {
        InputOrPlayBlocks(state, text, false);
    } else if (is("outp")) {
        DoX32OutputSettings(state, text, "/outputs/main/");
    } else if (is("inpu")) {
        InputOrPlayBlocks(state, text, true);
    } else if (is("card")) {
        CardBlocks(state, text);
    } else if (is("auxo") || is("aux")) {
        if (KeyMatches(word4, 2, "in")) {
            AuxInRemap(state, ReplaceAll(text, " " + word4 + " ", " "));
        } else {
            DoX32OutputSettings(state, ReplaceAll(text, " aux out ", " aux "), "/outputs/aux/");
        }
    } else if (is("auxi")) {
        AuxInRemap(state, text);
    } else if (is("aes5")) {
        Aes50Blocks(state, text);
    } else if (is("aes/") || is("aes")) {
        SideOutputs(state, text, "/outputs/aes/");
    }
}

}  // namespace qn
