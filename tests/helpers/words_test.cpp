/*
 * Tests that pin the word helpers used to read command sentences. Most tests run a table of inputs
 * through one helper and put the input into the failure message, so a failing row names itself.
 * Several tests check two helpers against each other on the same input: NthWord against
 * FirstWords, ParsedSentence's forms against NormalizeSentence, and ReplaceOutsideQuotes against
 * ContainsOutsideQuotes. None of the tests shares state with another.
 */
#include "helpers/sentence.h"
#include "helpers/words.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace qn {
namespace {

using namespace std::string_literals;

// A width of zero or less gives an empty string even for a nonzero number. A number wider than its
// width comes back whole, so 123 at width 2 gives "123". A negative number gets its zeros in front
// of the sign, so -5 at width 3 gives "0-5".
TEST(WordsZeroPad, PadsToWidth) {
    struct Case {
        int32_t n, width;
        const char* expected;
    };
    const Case cases[] = {
        {1, 2, "01"}, {7, 2, "07"},   {123, 2, "123"}, {12, 2, "12"}, {5, 0, ""},
        {5, -1, ""},  {-5, 3, "0-5"}, {7, 3, "007"},   {0, 1, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZeroPad(c.n, c.width), c.expected) << c.n << " width " << c.width;
}

// Outside quotes, each tab or run of blanks becomes one blank, and leading and trailing blanks go.
// Inside a closed pair of quotes the blanks stay as typed. Quotes side by side ("b""c") close one
// pair and open the next. An unclosed quote protects nothing, so the blanks after it still
// collapse.
TEST(WordsCollapseBlanks, TabsAndRunsOfBlanksOutsideQuotesAreOneBlank) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"set  chan 1", "set chan 1"},
        {"\tset chan\t\t1 ", "set chan 1"},
        {"   ", ""},
        {"", ""},
        {"name \"Kick  \tIn\"  x", "name \"Kick  \tIn\" x"},
        {"a \"b\"\"c\" d", "a \"b\"\"c\" d"},
        {"name \"open  quote", "name \"open quote"},
    };
    for (const Case& c : cases) EXPECT_EQ(CollapseBlanks(c.in), c.out) << c.in;
}

// The name after the word "name" keeps its runs of blanks (a tab a blank); the line before it, a
// "to" right after it and the blanks around the name are collapsed as every line's are.
TEST(WordsCollapseBlanks, ANameKeepsItsBlanks) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Each tab in a name becomes one blank, so two tabs give two blanks. Trailing blanks after
    // "name" still go. Only the whole word "name", in any case, starts the kept text: "names" does
    // not, nor does a "name" inside quotes. After a chan line's "group" nothing is kept.
    const Case cases[] = {
        {"set  chan 1 name  Kick  In  ", "set chan 1 name Kick  In"},
        {"set chan 1 name\tKick\t\tIn", "set chan 1 name Kick  In"},
        {"set chan 1 NAME to  Back  to", "set chan 1 NAME to Back  to"},
        {"set chan 1 name to", "set chan 1 name to"},
        {"set chan 1 name   ", "set chan 1 name"},
        {"set chan 1 names  a  b", "set chan 1 names a b"},
        {"set \"x name\"  name  a  b", "set \"x name\" name a  b"},
        {"set  chan 1  fader -10", "set chan 1 fader -10"},
        // A DP48 group's number and name follow its group word.
        {"set dp48  group 2  Kick  In", "set dp48 group 2  Kick  In"},
        {"set chan 1  group  2  a", "set chan 1 group 2 a"},
    };
    for (const Case& c : cases) EXPECT_EQ(CollapseBlanksKeepingName(c.in), c.out) << c.in;
}

// A count past the end of the word takes the whole word, so "MUTE" at 5 gives "mute". A count of
// zero or less, or an empty word, gives "".
TEST(WordsKeyPrefix, LowerCasesTheFirstLetters) {
    EXPECT_EQ(KeyPrefix("MUTE", 5), "mute");
    EXPECT_EQ(KeyPrefix("Channel", 4), "chan");
    EXPECT_EQ(KeyPrefix("Channel", 0), "");
    EXPECT_EQ(KeyPrefix("Channel", -2), "");
    EXPECT_EQ(KeyPrefix("", 3), "");
}

// A word matches when its first n letters, lower-cased, equal the key. A key shorter than n must
// be met by the whole word, so "fxab" fails against "fx" at 4. A word longer than n matches on its
// first n letters, as "faders" does at 5. A word shorter than the key fails, as "cha" does.
TEST(WordsKeyMatches, ShortKeyMatchesOnlyItsOwnLength) {
    struct Case {
        const char* word;
        int32_t n;
        const char* key;
        bool expected;
    };
    const Case cases[] = {
        {"fx", 4, "fx", true},     {"fxab", 4, "fx", false},  {"FX", 4, "fx", true},       {"CHANNEL", 4, "chan", true},
        {"chan", 4, "chan", true}, {"cha", 4, "chan", false}, {"Fader", 5, "fader", true}, {"faders", 5, "fader", true},
        {"", 4, "", true},         {"", 4, "chan", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyMatches(c.word, c.n, c.key), c.expected) << c.word << " " << c.n << " " << c.key;
}

// Words are counted from 1, and 0 or a negative count gives "". Each single blank separates two
// words, so "a  b" has an empty second word and "b" third. A leading blank makes the first word
// empty. A quoted word keeps its quotes and its blanks.
TEST(WordsNthWord, WalksWordsAndQuotedNames) {
    const std::string launch = R"(Launch tidbit "c:\Utils\Tidbits\Test 2.tid")";
    struct Case {
        int32_t n;
        std::string s;
        std::string expected;
    };
    const Case cases[] = {
        {1, "a b c", "a"},
        {3, "a b c", "c"},
        {4, "a b c", ""},
        {0, "a b c", ""},
        {-1, "a b c", ""},
        {2, launch, "tidbit"},
        {3, launch, R"("c:\Utils\Tidbits\Test 2.tid")"},
        {4, launch, ""},
        {2, "a  b", ""},
        {3, "a  b", "b"},
        {1, " a", ""},
        {2, " a", "a"},
        {1, "", ""},
        // the character after a closing quote is dropped as the separator, whatever it is
        {2, R"("x y"z w)", ""},
        {3, R"("x y"z w)", "w"},
        {2, R"("x y" z)", "z"},
        // an unclosed quoted word is empty; only its opening quote is dropped to reach the next word
        {1, R"("abc def)", ""},
        {2, R"("abc def)", "abc"},
        {3, R"("abc def)", "def"},
        {2, R"(set "" x)", R"("")"},
        {3, R"(set "" x)", "x"},
        {2, "trailing ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NthWord(c.n, c.s), c.expected) << c.n << " of '" << c.s << "'";
        // The walk that takes the first words at once finds the same words.
        std::array<std::string_view, 4> words;
        // FirstWords fills a fixed array of four views, so only rows asking for words 1 to 4 are
        // compared with it.
        FirstWords(c.s, words);
        if (c.n >= 1 && c.n <= 4) {
            EXPECT_EQ(words[static_cast<size_t>(c.n - 1)], c.expected) << c.n << " of '" << c.s << "'";
        }
    }
}

// The text between the nth pair of quotes comes back without the quotes. An empty pair, an
// unclosed quote, a count of 0, and a count as large as the biggest int32 each give "".
TEST(WordsNthQuoted, TakesTextBetweenQuotePairs) {
    const std::string launch = R"(Launch tidbit "c:\Utils\Tidbits\Test 2.tid")";
    EXPECT_EQ(NthQuoted(1, launch), R"(c:\Utils\Tidbits\Test 2.tid)");
    EXPECT_EQ(NthQuoted(2, launch), "");
    EXPECT_EQ(NthQuoted(1, "no quotes"), "");
    EXPECT_EQ(NthQuoted(0, launch), "");
    EXPECT_EQ(NthQuoted(2, R"(copy "a b" to "c d")"), "c d");
    EXPECT_EQ(NthQuoted(1, R"(x "" y)"), "");
    EXPECT_EQ(NthQuoted(1, R"(open "never closed)"), "");
    EXPECT_EQ(NthQuoted(2147483647, R"("a")"), "");
}

// The result is the word before the first empty word. "a  b" gives "a" because the double blank
// makes word 2 empty. " a" gives "" because word 1 is already empty. A trailing blank leaves the
// last real word, and a quoted word keeps its quotes.
TEST(WordsLastWord, StopsAtTheFirstEmptyWord) {
    struct Case {
        std::string s;
        std::string expected;
    };
    const Case cases[] = {
        {"a b c", "c"},
        {"a b ", "b"},
        {"a  b", "a"},
        {"", ""},
        {" a", ""},
        {"single", "single"},
        {R"(load "my file.tid")", R"("my file.tid")"},
    };
    for (const Case& c : cases) EXPECT_EQ(LastWord(c.s), c.expected) << "'" << c.s << "'";

    // At most 199 words are read.
    std::string many;
    // This builds "w1 w2 … w205" with single blanks, so the 199-word limit falls inside the line.
    for (int i = 1; i <= 205; ++i) many += (i > 1 ? " w" : "w") + std::to_string(i);
    EXPECT_EQ(LastWord(many), "w199");
}

// Every double quote goes, paired or not, so a"b"c" gives "abc".
TEST(WordsStripQuotes, RemovesEveryQuote) {
    EXPECT_EQ(StripQuotes(R"("my to do.tid")"), "my to do.tid");
    EXPECT_EQ(StripQuotes(R"(a"b"c")"), "abc");
    EXPECT_EQ(StripQuotes(""), "");
}

// With the flag on, filler words (to, by, for, of, current, from, with) go in any case, as do unit
// words after a number. An output's delay keeps "ms" or "milliseconds", while a channel's delay
// and an output's gain drop it.
TEST(WordsNormalizeSentence, DropsFillerWordsAndUnits) {
    struct Case {
        std::string in;
        std::string expected;
    };
    const Case cases[] = {
        {"Set chan 1 fader to -10 db", "Set chan 1 fader -10"},
        {"fade mainlr fader by 10 seconds", "fade mainlr fader 10"},
        {"set chan 1 delay to 10 ms", "set chan 1 delay 10"},
        {"set outp 1 delay to 10 ms", "set outp 1 delay 10 ms"},
        {"set OUTPUT 1 DELAY to 10 milliseconds", "set OUTPUT 1 DELAY 10 milliseconds"},
        {"set outp 1 gain to 10 ms", "set outp 1 gain 10"},
        {"set chan 1 delay 10 millisecond", "set chan 1 delay 10"},
        {"SET CHAN 1 FADER TO -10 DB", "SET CHAN 1 FADER -10"},
        {"set eq freq to 1000 Hz", "set eq freq 1000"},
        {"set pan to 50 %", "set pan 50"},
        {"wait for 2 sec", "wait 2"},
        {"set fader of current chan", "set fader chan"},
        {"copy from 1 with 2", "copy 1 2"},
        // a unit is a whole word: it takes nothing off longer words, and one written without a blank stays
        {"set chan 1 dbx section", "set chan 1 dbx section"},
        {"set chan 1 name Second Set", "set chan 1 name Second Set"},
        {"set fader 10db", "set fader 10db"},
        // filler words need a blank on each side
        {"to be or not", "to be or not"},
        {"set tone to 5", "set tone 5"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeSentence(c.in, true), c.expected) << "'" << c.in << "'";
}

// Glued, a unit word joins the number in front of it, for the value words to read; after a word
// that is no number it stays a word of its own. Kept, the unit words stay where they are.
TEST(WordsNormalizeSentence, GluesOrKeepsUnitWords) {
    struct Case {
        std::string in;
        std::string glued;
        std::string kept;
    };
    // Glue writes the unit straight after its number, so "1.5 kHz" becomes "1.5kHz" and "50 %"
    // becomes "50%". Text after "name", quoted or not, stays the same in both forms.
    const Case cases[] = {
        {"set chan 1 fader to -10 db", "set chan 1 fader -10db", "set chan 1 fader -10 db"},
        {"set chan 1 peq 2 freq 1.5 kHz", "set chan 1 peq 2 freq 1.5kHz", "set chan 1 peq 2 freq 1.5 kHz"},
        {"set chan 1 dyn release 1 second", "set chan 1 dyn release 1second", "set chan 1 dyn release 1 second"},
        {"set chan 1 gate release 0.2 s", "set chan 1 gate release 0.2s", "set chan 1 gate release 0.2 s"},
        {"set chan 1 dyn mix 50 %", "set chan 1 dyn mix 50%", "set chan 1 dyn mix 50 %"},
        {"set chan 1 name dbx", "set chan 1 name dbx", "set chan 1 name dbx"},
        {"set chan 1 name \"10 db\"", "set chan 1 name \"10 db\"", "set chan 1 name \"10 db\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeSentence(c.in, true, UnitWords::Glue), c.glued) << c.in;
        EXPECT_EQ(NormalizeSentence(c.in, true, UnitWords::Keep), c.kept) << c.in;
    }
}

TEST(WordsNormalizeSentence, LeavesQuotedTextUntouched) {
    struct Case {
        std::string in;
        std::string expected;
    };
    // Filler and unit words inside a closed quote pair survive, while a "to" between pairs still
    // goes. After "name" only one "to" right after it is dropped, so "Back to Front 10 db"
    // survives whole. A "to" before "name" is an ordinary filler.
    const Case cases[] = {
        {R"(load tidbit "my to do.tid")", R"(load tidbit "my to do.tid")"},
        {R"(set chan 1 name to "Kick to Sub")", R"(set chan 1 name "Kick to Sub")"},
        {R"(load "a with b" to "c by 10 db")", R"(load "a with b" "c by 10 db")"},
        // a quote without a partner does not protect the rest
        {R"(set note "Kick to Sub)", R"(set note "Kick Sub)"},
        // what follows the word "name" is the user's text, as typed, but for a "to" right after it
        {R"(set name "10 ms" to x)", R"(set name "10 ms" to x)"},
        {"set chan 1 name to Back to Front 10 db", "set chan 1 name Back to Front 10 db"},
        {"set chan 1 to name", "set chan 1 name"},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeSentence(c.in, true), c.expected) << c.in;
}

TEST(WordsOutsideQuotes, SparesOnlyTextBetweenAQuotePair) {
    struct Case {
        std::string in;
        std::string replaced;
        bool contains;
    };
    // Matching ignores case, since "TO" finds "to". In the row that ends with an unpaired quote,
    // the "to" in front of that quote is outside any pair and is replaced.
    const Case cases[] = {
        {R"(set to "a to b" to c)", R"(set _ "a to b" _ c)", true},
        {R"("to" and "to")", R"("to" and "to")", false},
        {R"(x "to)", R"(x "_)", true},  // a quote without a partner spares nothing
        {R"("a" "to" to")", R"("a" "to" _")", true},
        {R"("")", R"("")", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceOutsideQuotes(c.in, "TO", "_"), c.replaced) << c.in;
        EXPECT_EQ(ContainsOutsideQuotes(c.in, "TO"), c.contains) << c.in;
    }
}

TEST(WordsRewrites, ApplyInTableOrderAndSpareTheLeadingWords) {
    // Rows apply in table order, and a later row sees what earlier rows wrote. Tracing "set x Ch 5
    // Main Left": row one gives "ch5". Row two turns " Main Left" into " left", and row three then
    // turns that into " l". The replacement's case is what the row gives.
    constexpr Rewrite rows[] = {{" ch ", " ch"}, {" main l", " l"}, {" left", " l"}};
    EXPECT_EQ(ApplyRewrites("set x Ch 5 Main Left", rows), "set x ch5 l");
    struct Case {
        std::string in;
        std::string expected;
    };
    const Case cases[] = {
        {"set out ch 1 ch 5", "set out ch 1 ch5"},  // the words in front stay as typed
        {"set out ch 1", "set out ch 1"},           // nothing after them
        {"set out ch", "set out ch"},               // fewer words than that
    };
    // With 4, the words "set out ch 1" stay as typed and the rows apply only to the text after
    // them. A line with four words or fewer is returned unchanged.
    for (const Case& c : cases) EXPECT_EQ(RewriteAfterWord(c.in, 4, rows), c.expected) << c.in;
}

// A sentence is read once: its filler words dropped, every one, also when said twice; its three
// forms (units kept, dropped, glued) come from that one reading.
TEST(WordsParsedSentence, ReadsOnceAndGivesEveryForm) {
    struct Case {
        std::string in;
        std::string text;
        std::string plain;
        std::string glued;
    };
    // Repeated fillers are each dropped, as with "of of of" and "for to". An output's delay keeps
    // "ms" in both Text and Plain, while Glued still joins it to its number.
    const Case cases[] = {
        {"set chan 1 fader to -10 db", "set chan 1 fader -10 db", "set chan 1 fader -10", "set chan 1 fader -10db"},
        {"set chan 1 fader to to -10", "set chan 1 fader -10", "set chan 1 fader -10", "set chan 1 fader -10"},
        {"set chan 1 of of of fader", "set chan 1 fader", "set chan 1 fader", "set chan 1 fader"},
        {"pause for to 5 ms", "pause 5 ms", "pause 5", "pause 5ms"},
        // after "name" one "to" goes; the rest is the user's text, units and fillers too
        {"set chan 1 name to To Do 5 db", "set chan 1 name To Do 5 db", "set chan 1 name To Do 5 db",
         "set chan 1 name To Do 5 db"},
        {"set chan 1 to 2 name 5 db", "set chan 1 2 name 5 db", "set chan 1 2 name 5 db", "set chan 1 2 name 5 db"},
        {"set outp 1 delay to 10 ms", "set outp 1 delay 10 ms", "set outp 1 delay 10 ms", "set outp 1 delay 10ms"},
    };
    for (const Case& c : cases) {
        const ParsedSentence sentence = ParsedSentence::Read(c.in, true);
        EXPECT_EQ(sentence.Text(), c.text) << c.in;
        EXPECT_EQ(sentence.Plain(), c.plain) << c.in;
        EXPECT_EQ(sentence.Glued(), c.glued) << c.in;
        // NormalizeSentence with its default unit handling gives the same result as Plain.
        EXPECT_EQ(NormalizeSentence(c.in, true), c.plain) << c.in;
    }
    // Reading with the flag off keeps fillers and units as typed. Word counts from 1, so word 4 is
    // "fader".
    const ParsedSentence asTyped = ParsedSentence::Read("set chan 1 fader to -10 db", false);
    EXPECT_EQ(asTyped.Plain(), "set chan 1 fader to -10 db");
    EXPECT_EQ(asTyped.Glued(), "set chan 1 fader to -10 db");
    EXPECT_EQ(asTyped.Word(4), "fader");
}

// Words read already are joined as they stand: nothing is dropped from them but empty words.
TEST(WordsParsedSentence, OfWordsKeepsTheWordsItIsGiven) {
    const std::string_view words[] = {"set", "chan", "", "to", "fader", "-10", "db"};
    // The empty word is dropped, so "to" becomes word 3 and the six remaining words leave word 7
    // empty. Units are still handled: Plain drops "db" and Glued joins it to "-10".
    const ParsedSentence sentence = ParsedSentence::OfWords(words, true);
    EXPECT_EQ(sentence.Text(), "set chan to fader -10 db");
    EXPECT_EQ(sentence.Plain(), "set chan to fader -10");
    EXPECT_EQ(sentence.Glued(), "set chan to fader -10db");
    EXPECT_EQ(sentence.Word(3), "to");
    EXPECT_EQ(sentence.Word(7), "");
}

TEST(WordsNormalizeSentence, StripOffReturnsInput) {
    EXPECT_EQ(NormalizeSentence("Set chan 1 fader to -10 db", false), "Set chan 1 fader to -10 db");
}

// Splitting on commas keeps empty items and untrimmed blanks. An empty input gives one empty item,
// and a trailing comma gives a trailing empty item.
TEST(WordsSplitList, KeepsEmptyAndUntrimmedItems) {
    struct Case {
        std::string in;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"1,2,5-8", {"1", "2", "5-8"}},
        {"1,,3", {"1", "", "3"}},
        {"4,", {"4", ""}},
        {"", {""}},
        {"7", {"7"}},
        {",", {"", ""}},
        {" 1, 2", {" 1", " 2"}},
    };
    for (const Case& c : cases) {
        // The list starts filled, so each row also checks that SplitList replaces earlier contents
        // rather than appending to them.
        std::vector<std::string> list{"old", "items"};
        SplitList(c.in, list);
        EXPECT_EQ(list, c.expected) << "'" << c.in << "'";
    }
}

// End 1 or 2 of "a-b" is read as a number. A single number is both ends. A missing or non-number
// end gives 0, and "2-4-6" gives 2 then 0. Any end other than 1 or 2 gives 0.
TEST(WordsRangeBound, ReadsEachEnd) {
    struct Case {
        const char* word;
        int32_t first, second;
    };
    const Case cases[] = {
        {"1-8", 1, 8}, {"5", 5, 5}, {"1-", 1, 0},    {"-3", 0, 3},
        {"x", 0, 0},   {"", 0, 0},  {"2-4-6", 2, 0}, {"10-x", 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RangeBound(c.word, 1), c.first) << c.word;
        EXPECT_EQ(RangeBound(c.word, 2), c.second) << c.word;
    }
    EXPECT_EQ(RangeBound("1-8", 0), 0);
    EXPECT_EQ(RangeBound("1-8", 3), 0);
}

// Case folding changes only ASCII letters; a byte above 127 stays as it is. ReplaceAllNoCase scans
// left to right without overlap, so "aaa" with "aa" becomes "ba". An empty pattern changes
// nothing, and ReplaceAll matches case exactly.
TEST(WordsTextTools, CaseFoldingAndReplacing) {
    EXPECT_EQ(ToLowerAscii("MiXeR \xC4"), "mixer \xC4");
    EXPECT_EQ(ToUpperAscii("exit\xE4"), "EXIT\xE4");
    EXPECT_TRUE(ContainsNoCase("Set OUTPUT", "outp"));
    EXPECT_FALSE(ContainsNoCase("out", "outp"));
    EXPECT_TRUE(StartsWith("/ch/01", "/ch"));
    EXPECT_FALSE(StartsWith("/c", "/ch"));
    EXPECT_EQ(ReplaceAllNoCase("Mute MUTE mute", "mute", "on"), "on on on");
    EXPECT_EQ(ReplaceAllNoCase("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAllNoCase("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("Mute mute", "mute", "on"), "Mute on");
}

}  // namespace
}  // namespace qn
