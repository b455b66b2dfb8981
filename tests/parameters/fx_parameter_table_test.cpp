// The FX parameter table as data: every row is well formed, and the keywords reach exactly the
// effect types that list them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "parameters/fx_parameter_table.h"
#include "tables/name_tables.h"

namespace qn::test {
namespace {

// Returns the text before the first space, or the whole form when there is none, since find gives
// npos and substr then takes everything: "echo feed right" gives "echo", "on" gives "on".
std::string FirstToken(std::string_view form) { return std::string(form.substr(0, form.find(' '))); }

// Each set bit t of the mask becomes type t, so 0b101 gives {0, 2}. All 64 bits are read, so a
// stray high bit still shows up as a type.
std::set<int> TypesOf(uint64_t mask) {
    std::set<int> types;
    for (int t = 0; t < 64; ++t) {
        if ((mask >> t) & 1) types.insert(t);
    }
    return types;
}

// Inclusive on both ends: Span(2, 4) is {2, 3, 4}. When first is greater than last, the set is
// empty.
std::set<int> Span(int first, int last) {
    std::set<int> s;
    for (int t = first; t <= last; ++t) s.insert(t);
    return s;
}
// Union, with the left set taken by value so that literals and spans can be chained. Duplicates
// collapse, so overlapping pieces are harmless.
std::set<int> operator+(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(FxParameterTable, RowsAreWellFormed) {
    for (const FxParameterRow& row : FxParameterRows()) {
        const std::string label(row.Form);
        // Every row must reach at least one type, and no bit may sit at or above FxTypeCount.
        EXPECT_NE(row.Types, 0u) << label;
        EXPECT_EQ(row.Types >> FxTypeCount, 0u) << label;
        // Parameter numbers are checked within 1..64.
        EXPECT_GE(row.Parameter, 1) << label;
        EXPECT_LE(row.Parameter, 64) << label;
        // No rows for the graphic EQs: their bands go their own way.
        for (int t : TypesOf(row.Types)) {
            // Types 27 to 30 and 48 to 60, except 53 and 54, must appear in no row's mask.
            EXPECT_TRUE(t < 27 || t > 30) << label;
            EXPECT_TRUE(t < 48 || t > 60 || t == 53 || t == 54) << label;
        }
        // A row carries a non-empty choice list exactly when its coding kind is one of these
        // three. Any other kind must leave the list empty.
        const bool listed = row.Coding.Kind == FxCodingKind::Values || row.Coding.Kind == FxCodingKind::ExactValues ||
                            row.Coding.Kind == FxCodingKind::Word5Values;
        EXPECT_EQ(listed, !row.Coding.List.empty()) << label;
        if (row.Coding.Kind == FxCodingKind::Values) {
            // Values rows also need a positive Letters count.
            EXPECT_GT(row.Coding.Letters, 0) << label;
        }
    }
}

TEST(FxParameterTable, KeywordsReachTheTypesThatListThem) {
    // Maps each keyword to the union of the types of every row whose form begins with it, so one
    // keyword spread over several rows is compared as one set.
    std::map<std::string, std::set<int>> found;
    for (const FxParameterRow& row : FxParameterRows()) {
        std::string keyword = FirstToken(row.Form);
        // "feedb" rows are merged under "feed", so both spellings are checked against the same
        // expected entry.
        if (keyword == "feedb") keyword = "feed";
        const auto types = TypesOf(row.Types);
        found[keyword].insert(types.begin(), types.end());
    }
    const std::map<std::string, std::set<int>> expected{
        {"acce", {18}},
        {"acti", std::set<int>{16, 20} + Span(33, 36) + Span(39, 47) + std::set<int>{53, 54}},
        {"atta", std::set<int>{2, 8, 15, 17, 19} + Span(37, 40) + std::set<int>{46, 47}},
        {"atte", {33, 34}},
        {"auto", Span(38, 40)},
        {"bala", std::set<int>{18} + Span(21, 26) + std::set<int>{41}},
        {"base", {15, 17}},
        {"bass", std::set<int>{0} + Span(2, 5)},
        {"cros", {5, 11, 12, 21, 24, 25, 39, 40}},
        {"damp", Span(0, 5) + Span(21, 23) + std::set<int>{26}},
        {"deca", Span(0, 9) + Span(21, 23) + std::set<int>{26}},
        {"dela", std::set<int>{7, 13, 14} + Span(22, 26)},
        {"dens", {7, 8}},
        {"dept", Span(13, 15) + std::set<int>{17, 19} + Span(22, 26)},
        {"diff", Span(0, 5) + std::set<int>{8, 9}},
        {"dire", {20}},
        {"dist", {18}},
        {"driv", {17}},
        {"dry", {11, 12, 16, 20}},
        {"echo", {2, 3}},
        {"envi", {15, 17, 19}},
        {"er", {7}},
        {"fact", Span(10, 12)},
        {"fast", {18}},
        {"feed", Span(10, 12) + std::set<int>{14, 21} + Span(23, 26)},
        {"free", {7}},
        {"gain", std::set<int>{11, 12} + Span(33, 37) + Span(39, 45)},
        {"high", Span(0, 14) + std::set<int>{18, 26} + Span(31, 36)},
        {"hold", {15, 19}},
        {"inpu", {38}},
        {"knee", {38}},
        {"leve", Span(0, 9)},
        {"low", Span(0, 14) + std::set<int>{18} + Span(21, 23) + std::set<int>{26} + Span(31, 36)},
        {"mid", {35, 36}},
        {"mix", std::set<int>{10} + Span(13, 15) + std::set<int>{17, 18} + Span(21, 26) + std::set<int>{39, 40}},
        {"mod", {0, 5}},
        {"mode", {10, 16, 17, 32, 44, 45}},
        {"modu", {1, 6}},
        {"mono", {11, 12}},
        {"offs", {10}},
        {"on", {16, 33, 35, 39, 41, 44, 46, 53, 54}},
        {"off", {16, 33, 35, 39, 41, 44, 46, 53, 54}},
        {"oct1", {20}},
        {"oct2", {20}},
        {"outp", {38}},
        {"pan", {11}},
        {"patt", {21, 24, 25}},
        {"phas", Span(13, 15) + std::set<int>{17, 19} + Span(22, 25)},
        {"posi", {6}},
        {"pred", Span(0, 6) + std::set<int>{8, 9} + Span(21, 23)},
        {"rang", {20}},
        {"rate", {26}},
        {"rati", {39, 40}},
        {"refl", {4}},
        {"rele", std::set<int>{15, 17, 19} + Span(38, 40)},
        {"reso", {15, 17}},
        {"reve", {7}},
        {"rise", {9}},
        {"setu", {26}},
        {"shap", {0, 3, 4}},
        {"side", {17}},
        {"size", Span(0, 5) + std::set<int>{7} + Span(21, 23)},
        {"slow", {18}},
        {"spee", Span(13, 15) + std::set<int>{17, 19} + Span(22, 25)},
        {"spin", Span(2, 4)},
        {"spre", std::set<int>{0} + Span(2, 4) + std::set<int>{8, 9, 12, 13}},
        {"sque", {38}},
        {"stag", {15}},
        {"ster", {16, 38}},
        {"stop", {18}},
        {"sust", {37}},
        {"tail", {1}},
        {"thre", Span(39, 43)},
        {"time", Span(10, 12) + std::set<int>{21} + Span(24, 26)},
        {"tran", Span(33, 36)},
        {"type", {26}},
        {"vint", {6}},
        {"voic", {31, 32}},
        {"wave", {13, 15, 17, 19, 22, 24}},
        {"widt", {13, 14}},
        {"xfee", {21, 24, 25}},
        {"xove", {5, 39, 40}},
        {"4", {17}},
    };
    // Whole-map equality fails on a missing keyword, an extra keyword, or any type too many or too
    // few for a keyword.
    EXPECT_EQ(found, expected);
}

TEST(FxParameterTable, KeywordSpellings) {
    // Each pair is an input word and the key FxKeywordAlias must return. Words that are already
    // keys or are unknown, such as "low", "atta" and "a", come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"lo", "low"},   {"hi", "high"}, {"env", "envi"},  {"pre", "pred"}, {"x-ov", "xove"},
        {"att", "atte"}, {"low", "low"}, {"atta", "atta"}, {"a", "a"},
    };
    // The input word labels each failure, so a wrong fold names the spelling that caused it.
    for (const auto& [key, folded] : cases) EXPECT_EQ(FxKeywordAlias(key), folded) << key;
}

}  // namespace
}  // namespace qn::test
