#include "helpers/words.h"

#include <algorithm>
#include <array>

#include "helpers/conversions.h"

namespace qn {

QuotedPart FindQuoted(std::string_view s, size_t pos) {
    QuotedPart part;
    part.open = s.find('"', pos);
    if (part.open != std::string_view::npos) part.close = s.find('"', part.open + 1);
    return part;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Position of the first occurrence of needle in haystack at or after from, ASCII case ignored.
size_t FindNoCase(std::string_view haystack, std::string_view needle, size_t from) {
    if (needle.size() > haystack.size()) return std::string_view::npos;
    for (size_t i = from; i + needle.size() <= haystack.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() && LowerAscii(haystack[i + k]) == LowerAscii(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

// The finder of AppendReplaced that ignores ASCII case.
auto NoCaseFinder(std::string_view find) {
    return [find](std::string_view text, size_t from) { return FindNoCase(text, find, from); };
}

// Appends s to out with every occurrence found by find(s, from) replaced; the finder decides
// whether case counts.
template <typename Finder>
void AppendReplaced(std::string& out, std::string_view s, size_t findLength, std::string_view replace, Finder find) {
    if (findLength == 0) {
        out.append(s);
        return;
    }
    size_t pos = 0;
    for (size_t hit; (hit = find(s, pos)) != std::string_view::npos; pos = hit + findLength) {
        out.append(s.substr(pos, hit - pos));
        out.append(replace);
    }
    out.append(s.substr(pos));
}

// Walks a sentence word by word: a word ends before the next blank; a word that starts with a
// double quote runs to the next double quote, keeps both quotes and swallows the character after it.
class WordWalker {
public:
    explicit WordWalker(std::string_view s) : rest_(s) {}

    bool AtEnd() const { return rest_.empty(); }
    // What is left of the sentence, from the word at the front on.
    std::string_view Rest() const { return rest_; }

    // The word at the front of the rest; empty for an unclosed quoted word.
    std::string_view Current() const { return WordWalker(*this).Take(); }

    // Drops the word at the front and its separator.
    void Skip() { Take(); }

    // The word at the front of the rest, which is dropped with its separator. Without a closing
    // quote only the opening quote goes.
    std::string_view Take() {
        if (rest_.front() == '"') {
            const size_t close = FindQuoted(rest_).close;
            if (close == std::string_view::npos) {
                rest_.remove_prefix(1);
                return {};
            }
            const std::string_view word = rest_.substr(0, close + 1);
            rest_.remove_prefix(std::min(close + 2, rest_.size()));
            return word;
        }
        const size_t blank = rest_.find(' ');
        const std::string_view word = rest_.substr(0, blank);
        rest_.remove_prefix(blank == std::string_view::npos ? rest_.size() : blank + 1);
        return word;
    }

private:
    std::string_view rest_;
};

// Filler words dropped from English sentences, each with a blank on either side.
constexpr std::array<std::string_view, 7> kFillers{" to ", " from ", " with ", " by ", " for ", " of ", " current "};

struct UnitWord {
    std::string_view word;
    bool dropped;           // dropped from a sentence whose values are plain numbers
    bool isMillisecondUnit;  // kept when the sentence speaks of an output delay
};

// The unit words a sentence may put after a number, compared whole.
constexpr std::array<UnitWord, 15> kUnitWords{{
    {"db", true, false},
    {"hz", true, false},
    {"khz", false, false},
    {"k", false, false},
    {"%", true, false},
    {"ms", true, true},
    {"msec", false, true},
    {"milliseconds", true, true},
    {"millisecond", true, true},
    {"s", false, false},
    {"sec", true, false},
    {"secs", false, false},
    {"second", true, false},
    {"seconds", true, false},
    {"percent", false, false},
}};

const UnitWord* FindUnitWord(std::string_view word) {
    for (const UnitWord& unit : kUnitWords) {
        if (word.size() == unit.word.size() && ToLowerAscii(word) == unit.word) return &unit;
    }
    return nullptr;
}

bool EndsInDigit(std::string_view text) {
    return !text.empty() && text.back() >= '0' && text.back() <= '9';
}

// One plain (unquoted) part of a sentence with its unit words dropped or glued to the number in
// front of them; a unit word is a whole word right after a number ("Second" of a name stays).
void TreatUnits(std::string& out, std::string_view part, UnitWords units, bool outputDelay) {
    size_t pos = 0;
    while (pos < part.size()) {
        const size_t blank = part.find(' ', pos);
        if (blank == std::string_view::npos) {
            out.append(part.substr(pos));
            return;
        }
        out.append(part.substr(pos, blank - pos));
        const size_t next = part.find(' ', blank + 1);
        const std::string_view word = part.substr(blank + 1, next == std::string_view::npos ? std::string_view::npos
                                                                                               : next - blank - 1);
        const UnitWord* unit = word.empty() ? nullptr : FindUnitWord(word);
        if (unit != nullptr && units == UnitWords::Glue && EndsInDigit(out)) {
            out.append(word);  // "-10 db" becomes "-10db"
            pos = blank + 1 + word.size();
        } else if (unit != nullptr && units == UnitWords::Drop && unit->dropped && EndsInDigit(out) &&
                   !(unit->isMillisecondUnit && outputDelay)) {
            pos = blank + 1 + word.size();
        } else {
            out += ' ';
            pos = blank + 1;
        }
    }
}


}  // namespace

namespace {

// Calls plain(text) for each part of s outside a pair of double quotes and quoted(text) for each
// quoted part, both quotes included, in order; a quote without a partner starts no quoted part.
// A visitor that returns false ends the walk.
template <typename Plain, typename Quoted>
void WalkQuotedParts(std::string_view s, Plain plain, Quoted quoted) {
    size_t pos = 0;
    while (pos < s.size()) {
        const QuotedPart part = FindQuoted(s, pos);
        if (part.close == std::string_view::npos) {
            plain(s.substr(pos));
            return;
        }
        if (!plain(s.substr(pos, part.open - pos))) return;
        if (!quoted(s.substr(part.open, part.close - part.open + 1))) return;
        pos = part.close + 1;
    }
}

}  // namespace

// Replaces every occurrence of find outside double-quoted text (a quote pair and what it encloses
// is copied as it is; an opening quote without a partner does not start quoted text).
std::string ReplaceOutsideQuotes(std::string_view s, std::string_view find, std::string_view replace) {
    std::string out;
    out.reserve(s.size());
    WalkQuotedParts(
        s,
        [&](std::string_view text) {
            AppendReplaced(out, text, find.size(), replace, NoCaseFinder(find));
            return true;
        },
        [&](std::string_view text) {
            out.append(text);
            return true;
        });
    return out;
}

void ReplaceOutsideQuotesIn(std::string& text, std::string_view find, std::string_view replace) {
    // Only a text that holds the word costs a new copy.
    if (ContainsNoCase(text, find)) text = ReplaceOutsideQuotes(text, find, replace);
}

bool ContainsOutsideQuotes(std::string_view s, std::string_view needle) {
    bool found = false;
    WalkQuotedParts(
        s,
        [&](std::string_view text) {
            found = ContainsNoCase(text, needle);
            return !found;
        },
        [](std::string_view) { return true; });
    return found;
}

std::string CollapseBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blankDue = false;  // a blank goes in before the next character that is kept
    const auto plain = [&](std::string_view part) {
        for (char c : part) {
            if (c == ' ' || c == '\t') {
                blankDue = !out.empty();
                continue;
            }
            if (blankDue) out += ' ';
            blankDue = false;
            out += c;
        }
        return true;
    };
    WalkQuotedParts(text, plain, [&](std::string_view quoted) {
        if (blankDue) out += ' ';
        blankDue = false;
        out.append(quoted);
        return true;
    });
    return out;
}

bool IsListedWord(std::string_view list, std::string_view word) {
    while (!list.empty()) {
        const size_t bar = list.find('|');
        if (list.substr(0, bar) == word) return true;
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return false;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words after which the rest of a sentence is the user's text, kept as typed: the whole word
// "name", and a DP48 group word (its first four letters "grou") right after the object word "dp48":
// the group's number and its name follow it.
struct NameWordRow {
    std::string_view Key;
    bool WholeWord;              // the word is the key; otherwise its first letters are
    std::string_view WordBefore;  // the word right before it, when one is needed
};
constexpr std::array<NameWordRow, 2> kNameWords{{
    {"name", true, ""},
    {"grou", false, "dp48"},
}};

// The end of the name word that starts at `at` (right after a blank); npos when the word there is
// none.
size_t NameWordEndAt(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::string_view word = text.substr(at, end - at);
    size_t before = at;
    while (before > 0 && IsBlank(text[before - 1])) --before;
    size_t start = before;
    while (start > 0 && !IsBlank(text[start - 1])) --start;
    const std::string previous = ToLowerAscii(text.substr(start, before - start));
    for (const NameWordRow& row : kNameWords) {
        const auto letters = static_cast<int32_t>(row.Key.size());
        if (row.WholeWord && word.size() != row.Key.size()) continue;
        if (!KeyMatches(word, letters, row.Key)) continue;
        if (row.WordBefore.empty() || previous == row.WordBefore) return end;
    }
    return std::string_view::npos;
}

// Where the unquoted name word of a line ends (npos: none): a word after a blank or a tab outside
// double quotes, in a raw line or in a sentence whose blanks are collapsed.
size_t NameWordEnd(std::string_view text) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (quoted || !IsBlank(text[i])) continue;
        if (const size_t end = NameWordEndAt(text, i + 1); end != std::string_view::npos) return end;
    }
    return std::string_view::npos;
}

size_t SkipBlanks(std::string_view text, size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at;
}

}  // namespace

std::string CollapseBlanksKeepingName(std::string_view text) {
    const size_t end = NameWordEnd(text);
    if (end == std::string_view::npos) return CollapseBlanks(text);
    std::string out = CollapseBlanks(text.substr(0, end));
    size_t start = SkipBlanks(text, end);
    // A "to" right after the word name is no part of the name.
    if (start + 2 < text.size() && ToLowerAscii(text.substr(start, 2)) == "to" && IsBlank(text[start + 2])) {
        out += " to";
        start = SkipBlanks(text, start + 2);
    }
    size_t last = text.size();
    while (last > start && IsBlank(text[last - 1])) --last;
    if (start >= last) return out;
    std::string name(text.substr(start, last - start));
    for (char& c : name) {
        if (c == '\t') c = ' ';
    }
    return out + " " + name;
}

std::string ZeroPad(int32_t n, int32_t width) {
    if (width < 1) return {};
    std::string digits = std::to_string(n);
    if (static_cast<int64_t>(digits.size()) >= width) return digits;
    return std::string(static_cast<size_t>(width) - digits.size(), '0') + digits;
}

std::string KeyPrefix(std::string_view s, int32_t n) {
    if (n <= 0) return {};
    return ToLowerAscii(s.substr(0, static_cast<size_t>(n)));
}

bool KeyMatches(std::string_view word, int32_t n, std::string_view key) {
    // A word shorter than n yields all of itself, so a short key only matches a word of its own length.
    const std::string_view prefix = n <= 0 ? std::string_view() : word.substr(0, static_cast<size_t>(n));
    if (prefix.size() != key.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(prefix[i]) != key[i]) return false;
    return true;
}

namespace {

// The name word outside double quotes: where it ends and where the name's text begins (after a
// filler "to" right after it); npos when the sentence names no name.
struct NameAt {
    size_t WordEnd = std::string_view::npos;
    size_t TextStart = std::string_view::npos;
};
NameAt FindNameWord(std::string_view text) {
    const size_t end = NameWordEnd(text);
    if (end == std::string_view::npos) return {};
    size_t start = std::min(end + 1, text.size());
    if (ToLowerAscii(text.substr(start, 3)) == "to ") start += 3;
    return {end, start};
}

// Every filler word outside quotes goes, a filler said twice in a row too ("fader to to -10"):
// a pass that drops one leaves the blank of the next one shared, so passes repeat until none is
// left.
void DropFillers(std::string& text) {
    for (size_t before = text.size() + 1; text.size() < before;) {
        before = text.size();
        for (std::string_view filler : kFillers) ReplaceOutsideQuotesIn(text, filler, " ");
    }
}

std::string TreatUnitsOutsideQuotes(std::string_view text, UnitWords units) {
    // An output delay command keeps its millisecond word; the output settings read it themselves.
    const bool outputDelay = ContainsNoCase(text, "outp") && ContainsNoCase(text, "delay");
    std::string out;
    out.reserve(text.size());
    WalkQuotedParts(
        text,
        [&](std::string_view part) {
            TreatUnits(out, part, units, outputDelay);
            return true;
        },
        [&](std::string_view quoted) {
            out.append(quoted);
            return true;
        });
    return out;
}

}  // namespace

std::string DropFillerWords(std::string text) {
    // A name is the user's text: what follows the word "name" stays as typed.
    const NameAt name = FindNameWord(text);
    if (name.WordEnd == std::string_view::npos) {
        DropFillers(text);
        return text;
    }
    std::string head = text.substr(0, name.WordEnd);
    DropFillers(head);
    if (name.TextStart < text.size()) head.append(" ").append(text, name.TextStart, std::string::npos);
    return head;
}

std::string TreatUnitWords(std::string text, UnitWords units) {
    if (units == UnitWords::Keep) return text;
    // The words up to "name" are treated; the name's text after it stays as it is.
    const NameAt name = FindNameWord(text);
    if (name.WordEnd == std::string_view::npos) return TreatUnitsOutsideQuotes(text, units);
    std::string head = TreatUnitsOutsideQuotes(std::string_view(text).substr(0, name.WordEnd), units);
    head.append(text, name.WordEnd, std::string::npos);
    return head;
}

std::string NormalizeSentence(std::string text, bool stripCommandLine, UnitWords units) {
    if (!stripCommandLine) return text;
    return TreatUnitWords(DropFillerWords(std::move(text)), units);
}

namespace {

struct RangeJoiner {
    std::string_view Word;  // lower case
    char Mark;
    bool IsTo;
};

constexpr std::array<RangeJoiner, 4> kRangeJoiners{{
    {"thru", '-', false},
    {"through", '-', false},
    {"to", '-', true},
    {"and", ',', false},
}};

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The last item of an index word ("3" of "1,3", "3-5" of "1,3-5"), which a joiner continues.
std::string_view LastItem(std::string_view word) {
    const size_t comma = word.rfind(',');
    return comma == std::string_view::npos ? word : word.substr(comma + 1);
}

}  // namespace

std::string JoinIndexRange(std::string text, bool takeTo) {
    for (;;) {
        const std::string_view index = NthWordView(3, text);
        const std::string_view joiner = NthWordView(4, text);
        const std::string_view next = NthWordView(5, text);
        if (index.empty() || joiner.empty() || !AllDigits(next)) return text;
        const std::string lower = ToLowerAscii(joiner);
        const auto entry = std::find_if(kRangeJoiners.begin(), kRangeJoiners.end(),
                                        [&](const RangeJoiner& j) { return j.Word == lower; });
        if (entry == kRangeJoiners.end() || (entry->IsTo && !takeTo)) return text;
        // A range continues a plain number; a list continues a number or a range.
        const std::string_view last = LastItem(index);
        const size_t dash = last.find('-');
        const bool plain = AllDigits(last);
        const bool range = dash != std::string_view::npos && AllDigits(last.substr(0, dash)) &&
                           AllDigits(last.substr(dash + 1));
        if (!(plain || (entry->Mark == ',' && range))) return text;
        const std::string_view head = index.substr(0, index.size() - last.size());
        if (!std::all_of(head.begin(), head.end(), [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == '-'; }))
            return text;
        const size_t from = static_cast<size_t>(index.data() - text.data());
        const size_t to = static_cast<size_t>(next.data() - text.data()) + next.size();
        const std::string joined = std::string(index) + entry->Mark + std::string(next);
        text.replace(from, to - from, joined);
    }
}

std::string NthQuoted(int32_t n, std::string_view s) {
    if (n < 1) return {};
    QuotedPart part;
    for (int32_t i = 1; i <= n; ++i) {
        part = FindQuoted(s, i == 1 ? 0 : part.close + 1);
        if (part.close == std::string_view::npos) return {};
    }
    return std::string(s.substr(part.open + 1, part.close - part.open - 1));
}

std::string_view NthWordView(int32_t n, std::string_view s) {
    if (n < 1) return {};
    WordWalker walker(s);
    for (int32_t i = 1; !walker.AtEnd(); ++i) {
        if (i == n) return walker.Current();
        walker.Skip();
    }
    return {};
}

std::string NthWord(int32_t n, std::string_view s) { return std::string(NthWordView(n, s)); }

std::string_view WordsFrom(int32_t n, std::string_view s) {
    if (n < 1) return {};
    WordWalker walker(s);
    for (int32_t i = 1; i < n && !walker.AtEnd(); ++i) walker.Skip();
    return walker.Rest();
}

void FirstWords(std::string_view s, std::span<std::string_view> words) {
    WordWalker walker(s);
    for (std::string_view& word : words) word = walker.AtEnd() ? std::string_view() : walker.Take();
}

std::string_view RestAfterSecondBlank(std::string_view line) {
    const size_t first = line.find(' ');
    if (first == std::string_view::npos) return {};
    const size_t second = line.find(' ', first + 1);
    if (second == std::string_view::npos) return {};
    return line.substr(second + 1);
}

std::string LastWord(std::string_view s) {
    constexpr int kMaxWords = 199;
    WordWalker walker(s);
    std::string_view last;
    for (int i = 1; i <= kMaxWords && !walker.AtEnd(); ++i) {
        std::string_view word = walker.Current();
        if (word.empty()) break;
        last = word;
        walker.Skip();
    }
    return std::string(last);
}

std::string StripQuotes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '"') out += c;
    return out;
}

void SplitList(std::string_view s, std::vector<std::string>& rangeList) {
    rangeList.clear();
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        if (comma == std::string_view::npos) {
            rangeList.emplace_back(s.substr(start));
            return;
        }
        rangeList.emplace_back(s.substr(start, comma - start));
        start = comma + 1;
    }
}

int32_t RangeBound(std::string_view word, int32_t which) {
    if (word.empty() || (which != 1 && which != 2)) return 0;
    size_t dash = word.find('-');
    std::string_view part = word;
    if (dash != std::string_view::npos) part = (which == 1) ? word.substr(0, dash) : word.substr(dash + 1);
    return LenientInt(part);
}

std::string QuotedWord(std::string_view word, size_t most) {
    if (word.size() <= most) return "\"" + std::string(word) + "\"";
    return "\"" + std::string(word.substr(0, most)) + "...\"";
}

std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

std::string ToUpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
    return FindNoCase(haystack, needle, 0) != std::string_view::npos;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

namespace {

// Every occurrence found by find(s, from) replaced; the finder decides whether case counts.
template <typename Finder>
std::string ReplaceEvery(std::string_view s, size_t findLength, std::string_view replace, Finder find) {
    std::string out;
    out.reserve(s.size());
    AppendReplaced(out, s, findLength, replace, find);
    return out;
}

}  // namespace

std::string ReplaceAllNoCase(std::string_view s, std::string_view find, std::string_view replace) {
    return ReplaceEvery(s, find.size(), replace, NoCaseFinder(find));
}

std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view replace) {
    return ReplaceEvery(s, find.size(), replace,
                        [&](std::string_view text, size_t from) { return text.find(find, from); });
}

std::optional<int32_t> ValueOfWord(std::span<const WordValue> table, std::string_view word, int32_t letters) {
    for (const WordValue& row : table) {
        if (KeyMatches(word, letters, row.Key)) return row.Value;
    }
    return std::nullopt;
}

std::string ApplyRewrites(std::string text, std::span<const Rewrite> rewrites) {
    for (const Rewrite& r : rewrites) text = ReplaceAllNoCase(text, r.find, r.replace);
    return text;
}

std::string RewriteAfterWord(const std::string& text, int32_t words, std::span<const Rewrite> rewrites) {
    std::string head;
    for (int32_t i = 1; i <= words; ++i) head += (i > 1 ? " " : "") + NthWord(i, text);
    if (text.size() <= head.size() || text.compare(0, head.size(), head) != 0) return text;
    return head + ApplyRewrites(text.substr(head.size()), rewrites);
}

}  // namespace qn
