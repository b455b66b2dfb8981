#pragma once
// Word and text helpers: every command line is taken apart word by word with these.
// Positions count from 1. A word runs up to the next single blank; a word that starts with a double
// quote runs to the next double quote and keeps both quotes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

// Decimal n with "0" put in front until it is width characters long ("/ch/" + ZeroPad(1, 2) = "/ch/01").
std::string ZeroPad(int32_t n, int32_t width);
// The first n characters of s, ASCII lower-cased.
std::string KeyPrefix(std::string_view s, int32_t n);
// True when KeyPrefix(word, n) equals key. A key shorter than n matches only a word of exactly its length.
bool KeyMatches(std::string_view word, int32_t n, std::string_view key);
// What NormalizeSentence does with a unit word (db, hz, khz, k, %, ms, s, seconds ...) that stands
// as a word of its own right after a number: Drop leaves the ones a plain number may carry out (db, hz, %,
// ms, sec, second(s), millisecond(s)), Glue joins any of them to the number in front ("-10 db" is
// "-10db", read by the value words), Keep leaves them.
enum class UnitWords : uint8_t { Drop, Glue, Keep };
// Removes filler words (to, from, with, by, for, of, current, each with a blank on either side) and
// treats unit words as `units` says; returns text unchanged when strip is off. Text between double
// quotes is left untouched, and a unit takes no letters off a longer word ("dbx" stays).
// The two steps, DropFillerWords then TreatUnitWords, are below.
std::string NormalizeSentence(std::string text, bool stripCommandLine, UnitWords units = UnitWords::Drop);
// The filler words out of a sentence (a filler said twice in a row too). What follows the name word
// (after one "to" right behind it) is the user's text and stays as typed.
std::string DropFillerWords(std::string text);
// The unit words of a sentence treated as `units` says, up to the name word; the text after it
// stays as it is.
std::string TreatUnitWords(std::string text, UnitWords units);
// Outside double-quoted text, every tab becomes a blank, a run of blanks one blank, and blanks at the
// front and the end go: "set  chan\t1" is "set chan 1". Quoted text keeps every byte.
std::string CollapseBlanks(std::string_view text);
// CollapseBlanks up to an unquoted name word ("name", or a DP48 group word after "dp48"); the name
// after it (after a "to" right after it) stays as typed from its first word to the line's last word,
// its runs of blanks kept (a tab is a blank): "set chan 1 name  Kick  In " is "set chan 1 name Kick  In". A name is the user's data.
std::string CollapseBlanksKeepingName(std::string_view text);
// The index words of a sentence (its word 3 on) joined into the range text the commands read:
// "1 to 4", "1 thru 4" and "1 through 4" become "1-4" (with "to" only when takeTo is set: after a
// fade's range "to" names the level), "1 and 2" becomes "1,2", as often as they follow each other
// ("1 and 3 and 5" is "1,3,5"). Only whole numbers are joined; any other text is left as it is.
std::string JoinIndexRange(std::string text, bool takeTo);
// Text strictly between the (2n-1)-th and 2n-th double quote of s.
std::string NthQuoted(int32_t n, std::string_view s);
std::string NthWord(int32_t n, std::string_view s);
// True when word is one of the words of list, which are separated by '|' ("mute|mutes"), compared whole.
bool IsListedWord(std::string_view list, std::string_view word);
// The same word as NthWord, as a view into s.
std::string_view NthWordView(int32_t n, std::string_view s);
// The text of s from its n-th word to its end, as it stands (blanks and quotes kept); empty when s
// has fewer words.
std::string_view WordsFrom(int32_t n, std::string_view s);
// The first words.size() words of s in one walk: words[i] is NthWordView(i + 1, s).
void FirstWords(std::string_view s, std::span<std::string_view> words);
std::string LastWord(std::string_view s);
// The rest of the line after its second blank (everything behind an OSC line's type word); empty
// when it has fewer than two blanks.
std::string_view RestAfterSecondBlank(std::string_view line);
std::string StripQuotes(std::string_view s);
// Clears rangeList and fills it with the comma-separated items of s (not trimmed; empty items kept).
void SplitList(std::string_view s, std::vector<std::string>& rangeList);
// One end (which = 1 or 2) of an index range word such as "1-8"; 0 where there is none.
int32_t RangeBound(std::string_view word, int32_t which);

// A word of the user's as a refusal line names it: in double quotes, and cut after `most` bytes
// with "..." so that a line of a megabyte does not come back whole ("\"fadr\"").
std::string QuotedWord(std::string_view word, size_t most = 40);

// Small text tools shared by the command layers.
char LowerAscii(char c);
std::string ToLowerAscii(std::string_view s);
std::string ToUpperAscii(std::string_view s);
bool ContainsNoCase(std::string_view haystack, std::string_view needle);
bool StartsWith(std::string_view s, std::string_view prefix);
// Every occurrence of find (ASCII case ignored) replaced by replace.
std::string ReplaceAllNoCase(std::string_view s, std::string_view find, std::string_view replace);
std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view replace);
// One row of a short word table: the key that the first letters of a word must match, and its value.
struct WordValue {
    std::string_view Key;
    int32_t Value;
};
// The value of the first row whose key the word matches on its first `letters` letters (KeyMatches);
// nothing when no row does.
std::optional<int32_t> ValueOfWord(std::span<const WordValue> table, std::string_view word, int32_t letters);
// One row of a rewrite table: every occurrence of find (ASCII case ignored) becomes replace.
struct Rewrite {
    std::string_view find;
    std::string_view replace;
};
// The rows applied to text one after the other, in table order.
std::string ApplyRewrites(std::string text, std::span<const Rewrite> rewrites);
// The rows applied only to the text after the first `words` words, so that those words (a block or
// index word in front of a source) stay as typed; text with fewer words is returned as it is.
std::string RewriteAfterWord(const std::string& text, int32_t words, std::span<const Rewrite> rewrites);
// The next double-quoted part of s at or after pos: open is the position of its opening quote
// (npos when there is none), close that of the quote that ends it (npos when it is never closed).
struct QuotedPart {
    size_t open = std::string_view::npos;
    size_t close = std::string_view::npos;
};
QuotedPart FindQuoted(std::string_view s, size_t pos = 0);
// The same as ReplaceAllNoCase and ContainsNoCase, but text between a pair of double quotes is left
// alone (an opening quote without a partner does not start quoted text).
std::string ReplaceOutsideQuotes(std::string_view s, std::string_view find, std::string_view replace);
// ReplaceOutsideQuotes on text itself; a text that does not hold find is left as it is, uncopied.
void ReplaceOutsideQuotesIn(std::string& text, std::string_view find, std::string_view replace);
bool ContainsOutsideQuotes(std::string_view s, std::string_view needle);

}  // namespace qn
