// The FX commands and reply texts held against the console's own effect table
// (tests/data/x32-fx-parameters.txt): every parameter word of every effect lands on a parameter the
// effect has, of the console's type, on its scale and within its bounds; every answer is labelled
// on the same scale or with the choice the console names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/fx_effect_model.h"
#include "parameters/fx_parameter_table.h"
#include "parameters/fx_reply_formatter.h"
#include "support/console_facts.h"
#include "support/sentence_cases.h"
#include "tables/name_tables.h"

namespace qn::test {
namespace {

// One parameter line of the file.
struct FileParameter {
    std::string Name;
    std::string Kind;  // "lin", "log" or "list"
    double Lo = 0;
    double Hi = 0;
    std::vector<std::string> Choices;
    int StepDecimals = 0;  // the decimals of a linear parameter's step ("step 0.25": 2)
};

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Effect type -> its parameters, parameter 01 first.
const std::map<int, std::vector<FileParameter>>& ConsoleTable() {
    static const std::map<int, std::vector<FileParameter>> table = [] {
        std::map<int, std::vector<FileParameter>> effects;
        std::ifstream in(TestDataPath("x32-fx-parameters.txt"));
        EXPECT_TRUE(in.good());
        std::string line;
        int type = -1;
        while (std::getline(in, line)) {
            if (line.rfind("## Slots", 0) == 0) break;
            int t = 0;
            if (std::sscanf(line.c_str(), "## %d ", &t) == 1) {
                type = t;
                effects[type];
                continue;
            }
            if (type < 0 || line.size() < 4 || line[0] == '#') continue;
            const size_t colon = line.find(": ");
            if (colon == std::string::npos) continue;
            FileParameter p;
            p.Name = line.substr(3, colon - 3);
            std::istringstream value(line.substr(colon + 2));
            value >> p.Kind;
            if (p.Kind == "list") {
                std::string rest;
                std::getline(value, rest);
                std::istringstream choices(rest);
                std::string choice;
                while (std::getline(choices, choice, '|')) p.Choices.push_back(Trim(choice));
            } else {
                std::string bounds;
                value >> bounds;
                std::string word, step;
                if (value >> word >> step && word == "step" && step.find('.') != std::string::npos) {
                    p.StepDecimals = static_cast<int>(step.size() - step.find('.') - 1);
                }
                const size_t dots = bounds.find("..");
                p.Lo = std::stod(bounds.substr(0, dots));
                p.Hi = std::stod(bounds.substr(dots + 2));
            }
            effects[type].push_back(p);
        }
        return effects;
    }();
    return table;
}

double ToUnit(const FileParameter& p, double v) {
    v = std::min(std::max(v, std::min(p.Lo, p.Hi)), std::max(p.Lo, p.Hi));
    if (p.Kind == "log") return std::log(v / p.Lo) / std::log(p.Hi / p.Lo);
    return (v - p.Lo) / (p.Hi - p.Lo);
}

double FromUnit(const FileParameter& p, double f) {
    if (p.Kind == "log") return p.Lo * std::pow(p.Hi / p.Lo, f);
    return p.Lo + f * (p.Hi - p.Lo);
}

// A number as a user types it, in at most `width` characters where it can be (a form that takes
// its side position empty only when the value word is its own four-letter key).
std::string Typed(double v, size_t width) {
    char buffer[32];
    for (int precision = 6; precision >= 1; --precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, v);
        if (std::string(buffer).size() <= width) break;
    }
    return buffer;
}

std::vector<std::string> Tokens(std::string_view s) {
    std::vector<std::string> tokens;
    std::istringstream in{std::string(s)};
    std::string t;
    while (in >> t) tokens.push_back(t);
    return tokens;
}

// The words after the slot that select a row: its form as a user types it.
std::string FormWords(std::string_view form) {
    std::string words;
    for (std::string token : Tokens(form)) {
        if (token == "()") continue;
        if (token == "feedb") token = "feedback";
        if (token.back() == '*') token.pop_back();
        words += (words.empty() ? "" : " ") + token;
    }
    return words;
}

bool TakesSideAlone(std::string_view form) { return form.find("()") != std::string_view::npos; }

// The listed words of a value list and their integers ("w1|w2=n" entries, '*' dropped).
std::vector<std::pair<std::string, int>> ListedWords(std::string_view list) {
    std::vector<std::pair<std::string, int>> words;
    for (const std::string& entry : Tokens(list)) {
        const size_t equals = entry.rfind('=');
        const int value = std::stoi(entry.substr(equals + 1));
        std::istringstream alternatives(entry.substr(0, equals));
        std::string word;
        while (std::getline(alternatives, word, '|')) {
            if (word.back() == '*') word.pop_back();
            words.emplace_back(word, value);
        }
    }
    return words;
}

// The keyword of a row names the console's parameter: a word of its name begins with the keyword or
// with another spelling of it.
const std::multimap<std::string, std::string> kSpellings{
    {"pred", "pre"},      {"low", "lo"},        {"high", "hi"},    {"envi", "env"},    {"widt", "depth"},
    {"cros", "xover"},    {"cros", "x-over"},   {"xove", "xover"}, {"xove", "x-over"}, {"xfee", "cross"},
    {"on", "active"},     {"off", "active"},    {"fast", "speed"}, {"slow", "speed"},  {"dire", "dry"},
    {"oct1", "octave-1"}, {"oct2", "octave-2"}, {"4", "pole"},     {"atte", "att"},    {"ster", "mode"},
};

bool KeywordNamesParameter(std::string keyword, const std::string& name) {
    if (keyword == "feedb") keyword = "feed";
    std::vector<std::string> prefixes{keyword};
    const auto [first, last] = kSpellings.equal_range(keyword);
    for (auto it = first; it != last; ++it) prefixes.push_back(it->second);
    for (const std::string& word : Tokens(ToLowerAscii(name))) {
        for (const std::string& prefix : prefixes) {
            if (word.rfind(prefix, 0) == 0) return true;
        }
    }
    return false;
}

// The side word of a row agrees with the side its parameter's name ends in (A or M for "a", B or S
// for "b"); a name without a side letter says nothing.
bool SideAgrees(std::string_view form, const std::string& name) {
    const auto words = Tokens(name);
    const std::string last = words.back();
    if (last.size() != 1 || std::string("ABMS").find(last) == std::string::npos) return true;
    for (const std::string& token : Tokens(form)) {
        if (token == "a" || token == "a*") return last == "A" || last == "M";
        if (token == "b" || token == "b*") return last == "B" || last == "S";
    }
    return true;
}

std::vector<int> TypesOf(uint64_t mask) {
    std::vector<int> types;
    for (int t = 0; t < FxTypeCount; ++t) {
        if ((mask >> t) & 1) types.push_back(t);
    }
    return types;
}

struct Said {
    std::vector<std::string> sent;  // after the type query
    std::vector<std::string> output;
};

Said Say(int type, const std::string& sentence, float answer = 0.5f) {
    TestRig rig("X32");
    rig.Mixer.AnswerInt("/fx/1/type", type);
    for (int p = 1; p <= 64; ++p) rig.Mixer.AnswerFloat("/fx/1/par/" + ZeroPad(p, 2), answer);
    SayToObjectStage(rig, sentence);
    Said run;
    const auto sent = rig.Sent();
    EXPECT_FALSE(sent.empty()) << sentence;
    if (!sent.empty()) {
        EXPECT_EQ(sent.front(), OscQuery("/fx/1/type")) << sentence;
    }
    for (size_t i = 1; i < sent.size(); ++i) run.sent.push_back(sent[i]);
    run.output = rig.Output();
    return run;
}

DecodedMessage Decoded(const std::string& datagram) {
    DecodedMessage m;
    EXPECT_TRUE(DecodeOscMessage(datagram, m));
    return m;
}

std::string EffectName(int type) {
    return std::string(MakeEnumNameTables().Fx1to4TypeNames[static_cast<size_t>(type)]);
}

TEST(FxConsoleTable, TheProgramsEffectTableIsTheConsoles) {
    const auto& table = ConsoleTable();
    ASSERT_EQ(table.size(), static_cast<size_t>(FxTypeCount));
    for (const auto& [type, parameters] : table) {
        const auto model = FxEffectParameters(type);
        ASSERT_EQ(model.size(), parameters.size()) << "effect " << type;
        for (size_t n = 0; n < parameters.size(); ++n) {
            const FileParameter& p = parameters[n];
            const FxEffectParameter& m = model[n];
            const std::string label = "effect " + std::to_string(type) + " parameter " + std::to_string(n + 1);
            if (p.Kind == "list") {
                ASSERT_EQ(m.Scale, FxScale::Choices) << label;
                ASSERT_EQ(FxChoiceCount(m), p.Choices.size()) << label;
                for (size_t i = 0; i < p.Choices.size(); ++i) {
                    EXPECT_EQ(FxChoiceName(m, static_cast<int32_t>(i)), p.Choices[i]) << label;
                }
                EXPECT_EQ(FxChoiceName(m, static_cast<int32_t>(p.Choices.size())), "") << label;
            } else {
                EXPECT_EQ(m.Scale, p.Kind == "log" ? FxScale::Logarithmic : FxScale::Linear) << label;
                EXPECT_FLOAT_EQ(m.Lo, static_cast<float>(p.Lo)) << label;
                EXPECT_FLOAT_EQ(m.Hi, static_cast<float>(p.Hi)) << label;
            }
        }
        EXPECT_EQ(FxEffectParameterOf(type, 0), nullptr);
        EXPECT_EQ(FxEffectParameterOf(type, static_cast<int32_t>(parameters.size()) + 1), nullptr);
    }
    EXPECT_TRUE(FxEffectParameters(-1).empty());
    EXPECT_TRUE(FxEffectParameters(FxTypeCount).empty());
}

// Every row of the parameter table, for every effect it names: the words reach the parameter the
// console has (its name agrees with the keyword and side word), a number is a float on the
// console's scale at both bounds and in the middle, a switch or list word sends one of the console's
// choices as an int; a row past the effect's last parameter is refused with a line.
TEST(FxConsoleTable, EveryParameterWordLandsOnTheConsolesParameter) {
    const auto& table = ConsoleTable();
    for (const FxParameterRow& row : FxParameterRows()) {
        for (int type : TypesOf(row.Types)) {
            const auto& parameters = table.at(type);
            const std::string words = FormWords(row.Form);
            const std::string label = "effect " + std::to_string(type) + " '" + std::string(row.Form) + "'";
            const std::string address = "/fx/1/par/" + ZeroPad(row.Parameter, 2);

            if (static_cast<size_t>(row.Parameter) > parameters.size()) {
                const std::string value = row.Coding.Kind == FxCodingKind::Number ? " 5" : " on";
                const Said run = Say(type, "set fx 1 " + words + value);
                EXPECT_TRUE(run.sent.empty()) << label;
                EXPECT_EQ(run.output, std::vector<std::string>{"Error: An X32 " + EffectName(type) +
                                                               " has no parameter \"" + words + "\""})
                    << label;
                continue;
            }
            const FileParameter& p = parameters[static_cast<size_t>(row.Parameter - 1)];
            const std::string named = label + " -> " + p.Name;
            const bool exception = type == 26 && row.Form == "high damp";  // 11 Damping: "high damp" or "damp"
            EXPECT_TRUE(exception || KeywordNamesParameter(Tokens(row.Form).front(), p.Name)) << named;
            EXPECT_TRUE(SideAgrees(row.Form, p.Name)) << named;

            switch (row.Coding.Kind) {
                case FxCodingKind::Number: {
                    ASSERT_NE(p.Kind, "list") << named;
                    const double mid = p.Kind == "log" ? std::sqrt(p.Lo * p.Hi) : (p.Lo + p.Hi) / 2;
                    for (double v : {p.Lo, mid, p.Hi}) {
                        const std::string typed = Typed(v, TakesSideAlone(row.Form) ? 4 : 8);
                        const Said run = Say(type, "set fx 1 " + words + " " + typed);
                        ASSERT_EQ(run.sent.size(), 1u) << named << " " << typed;
                        const DecodedMessage m = Decoded(run.sent[0]);
                        EXPECT_EQ(m.Address, address) << named;
                        EXPECT_EQ(m.Types, "f") << named;
                        EXPECT_NEAR(m.FirstFloat, ToUnit(p, std::stod(typed)), 1e-5) << named << " " << typed;
                    }
                    break;
                }
                case FxCodingKind::Switch:
                case FxCodingKind::SwitchInverted:
                case FxCodingKind::KeywordSwitch: {
                    ASSERT_EQ(p.Choices.size(), 2u) << named;
                    const bool inverted = row.Coding.Kind == FxCodingKind::SwitchInverted;
                    for (const auto& [word, on] : {std::pair{"on", 1}, std::pair{"off", 0}}) {
                        const bool keyword = row.Coding.Kind == FxCodingKind::KeywordSwitch;
                        if (keyword && words != word) continue;
                        const Said run = Say(type, "set fx 1 " + words + (keyword ? "" : std::string(" ") + word));
                        EXPECT_EQ(run.sent, std::vector<std::string>{OscInt(address, inverted ? 1 - on : on)}) << named;
                    }
                    break;
                }
                case FxCodingKind::Values:
                case FxCodingKind::ExactValues:
                case FxCodingKind::Word5Values: {
                    ASSERT_EQ(p.Kind, "list") << named;
                    std::set<int> reached;
                    for (const auto& [word, value] : ListedWords(row.Coding.List)) {
                        const Said run = Say(type, "set fx 1 " + words + " " + word);
                        EXPECT_EQ(run.sent, std::vector<std::string>{OscInt(address, value)}) << named << " " << word;
                        reached.insert(value);
                    }
                    // The words reach every choice the console has, and no other.
                    EXPECT_EQ(reached.size(), p.Choices.size()) << named;
                    EXPECT_EQ(*reached.rbegin(), static_cast<int>(p.Choices.size()) - 1) << named;
                    break;
                }
            }
        }
    }
}

// Every parameter of every effect is reached by the name the console gives it, in lower case, with
// its blanks and without them: a number on its scale, a choice by the console's name for it. The
// program's own words come first, so a name is only checked to land where the console has it.
TEST(FxConsoleTable, EveryParameterAnswersToItsOwnName) {
    for (const auto& [type, parameters] : ConsoleTable()) {
        for (size_t n = 0; n < parameters.size(); ++n) {
            const FileParameter& p = parameters[n];
            // A name the effect gives two parameters (the Chamber's two "Reflection L") reaches the first.
            size_t first = 0;
            while (parameters[first].Name != p.Name) ++first;
            const std::string address = "/fx/1/par/" + ZeroPad(static_cast<int32_t>(first + 1), 2);
            const std::string spaced = ToLowerAscii(p.Name);
            std::string joined;
            for (char c : spaced) {
                if (c != ' ') joined += c;
            }
            for (const std::string& name : {spaced, joined}) {
                const std::string named = "effect " + std::to_string(type) + " '" + name + "'";
                if (p.Kind == "list") {
                    const size_t last = p.Choices.size() - 1;
                    const Said run = Say(type, "set fx 1 " + name + " " + ToLowerAscii(p.Choices[last]));
                    EXPECT_EQ(run.sent, std::vector<std::string>{OscInt(address, static_cast<int32_t>(last))}) << named;
                    continue;
                }
                const std::string typed = Typed(p.Hi, 8);
                const Said run = Say(type, "set fx 1 " + name + " " + typed);
                ASSERT_EQ(run.sent.size(), 1u) << named << ": " << (run.output.empty() ? "" : run.output[0]);
                const DecodedMessage m = Decoded(run.sent[0]);
                EXPECT_EQ(m.Address, address) << named;
                EXPECT_EQ(m.Types, "f") << named;
                EXPECT_NEAR(m.FirstFloat, ToUnit(p, std::stod(typed)), 1e-5) << named;
            }
        }
    }
    // A word no parameter of the loaded effect has is still refused; a get of a name asks for it.
    EXPECT_EQ(Say(59, "set fx 1 mixer 50").output,
              std::vector<std::string>{"Error: An X32 Dual Pitch Shifter has no parameter \"mixer\""});
    EXPECT_EQ(Say(59, "get fx 1 semitone 2").sent, std::vector<std::string>{OscQuery("/fx/1/par/07")});
    EXPECT_EQ(Say(56, "set fx 1 cabinet maybe").output, std::vector<std::string>{"Incorrect value"});
}

// The number in a label ("1,000.00 Hz" -> 1000 with 2 decimals).
bool LabelNumber(const std::string& label, double& value, int& decimals) {
    std::string number = label.substr(0, label.find(' '));
    std::string plain;
    for (char c : number) {
        if (c != ',') plain += c;
    }
    if (plain.empty()) return false;
    char* end = nullptr;
    value = std::strtod(plain.c_str(), &end);
    if (*end != '\0') return false;
    const size_t point = plain.find('.');
    decimals = point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
    return true;
}

// The label of a choice names the console's choice: the same word in any letter case, or one of
// these longer spellings of it.
const std::set<std::pair<std::string, std::string>> kLongerNames{
    {"crossover", "x"},
    {"stereo", "st"},
    {"mono", "m"},
    {"notch", "no"},
    {"limiter", "lim"},
    {"female", "fem"},
    {"mid/side", "m/s"},
    {"mid/side", "ms"},
    {"gain reduction", "gr"},
    {"auto spectrum balance", "sbc"},
    {"parallel", "par"},
    {"serial", "ser"},
    {"compressor", "comp"},
    {"ambience", "amb"},
};

bool NamesChoice(const std::string& label, const std::string& choice) {
    const std::string a = ToLowerAscii(label);
    const std::string b = ToLowerAscii(choice);
    return a == b || kLongerNames.count({a, b}) == 1;
}

std::string Label(int type, int parameter, float f, int32_t i) {
    TestRig rig("X32");
    rig.Message.Address = "/fx/1/par/" + ZeroPad(parameter, 2);
    rig.State.Context.CurrentFxType = type;
    rig.State.Context.CurrentFxSlot = "1";
    rig.Message.Float = f;
    rig.Message.Int = i;
    std::string text;
    FormatFxValue(rig.State, rig.Message, text);
    return text;
}

// Every parameter of every effect is labelled: a float on the console's scale, with as many
// decimals as its bounds need; a choice with the console's choice. A value the parameter cannot hold
// has no label.
TEST(FxConsoleTable, EveryAnswerIsLabelledOnTheConsolesScale) {
    for (const auto& [type, parameters] : ConsoleTable()) {
        for (size_t n = 0; n < parameters.size(); ++n) {
            const FileParameter& p = parameters[n];
            const int parameter = static_cast<int>(n + 1);
            const std::string named =
                "effect " + std::to_string(type) + " parameter " + std::to_string(parameter) + " " + p.Name;
            if (p.Kind == "list") {
                for (size_t i = 0; i < p.Choices.size(); ++i) {
                    const std::string text = Label(type, parameter, 0.0f, static_cast<int32_t>(i));
                    EXPECT_TRUE(NamesChoice(text, p.Choices[i])) << named << " " << i << ": '" << text << "'";
                }
                EXPECT_EQ(Label(type, parameter, 0.0f, static_cast<int32_t>(p.Choices.size())), "") << named;
                EXPECT_EQ(Label(type, parameter, 0.0f, -1), "") << named;
                continue;
            }
            for (float f : {0.0f, 0.5f, 1.0f}) {
                const std::string text = Label(type, parameter, f, 0);
                double shown = 0;
                int decimals = 0;
                if (!LabelNumber(text, shown, decimals)) {
                    ADD_FAILURE() << named << " F " << f << ": '" << text << "' is no number";
                    continue;
                }
                const double expected = FromUnit(p, f);
                const double bound = f == 0.0f ? p.Lo : f == 1.0f ? p.Hi : expected;
                // The bounds come out as they are; the middle within the last decimal shown.
                const double slack = f == 0.5f ? 0.5 * std::pow(10.0, -decimals) + 1e-4 * std::fabs(expected)
                                               : 1e-6 * std::max(1.0, std::fabs(bound));
                EXPECT_NEAR(shown, expected, slack) << named << " F " << f << ": '" << text << "'";
                EXPECT_GE(decimals, p.StepDecimals) << named << ": '" << text << "' is coarser than the console's step";
            }
            EXPECT_EQ(Label(type, parameter, 1.5f, 0), "") << named;
            EXPECT_EQ(Label(type, parameter, -0.25f, 0), "") << named;
        }
    }
}

}  // namespace
}  // namespace qn::test
