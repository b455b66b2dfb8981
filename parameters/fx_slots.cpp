// FX slot commands.
#include "parameters/fx_slots.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "helpers/conversions.h"
#include "parameters/fx_reply_formatter.h"
#include "helpers/scales.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "parameters/fx_effect_model.h"
#include "parameters/fx_numbering.h"
#include "parameters/fx_parameter_names.h"
#include "parameters/fx_type_lookup.h"
#include "parameters/value_encoders.h"

namespace qn {

namespace {

// Effect names reached by "style": the keys of words 5, 6 and 7 (an empty key is not looked at),
// first matching row wins.
struct StyleRow {
    std::string_view Key5;
    std::string_view Key6;
    std::string_view Key7;
    std::string_view Effect;
};

constexpr std::array kStyles = std::to_array<StyleRow>({
    {"hall", "", "", "Hall"},
    {"ambi", "", "", "Ambience"},
    {"rich", "", "", "Rich Plate Reverb"},
    {"room", "", "", "Room Reverb"},
    {"cham", "", "", "Chamber Reverb"},
    {"plat", "", "", "Plate Reverb"},
    {"vint", "reve", "", "Vintage Reverb"},
    {"vint", "room", "", "Vintage Room"},
    {"gate", "", "", "Gated Reverb"},
    {"reve", "", "", "Reverse Reverb"},
    {"ster", "dela", "", "Stereo Delay"},
    {"3", "", "", "3 Tap Delay"},
    {"3tap", "", "", "3 Tap Delay"},
    {"thre", "", "", "3 Tap Delay"},
    {"rhyt", "", "", "Rhythm Delay"},
    {"ster", "chor", "", "Stereo Chorus"},
    {"ster", "flan", "", "Stereo Flanger"},
    {"ster", "phas", "", "Stereo Phaser"},
    {"dime", "", "", "Dimensional Chorus"},
    {"mood", "", "", "Mood Filter"},
    {"rota", "", "", "Rotary Speaker"},
    {"roto", "", "", "Rotary Speaker"},
    {"trem", "", "", "Tremola/Panner"},
    {"subo", "", "", "Suboctaver"},
    {"dela", "cham", "", "Delay + Chamber"},
    {"dela", "chor", "", "Delay + Chorus"},
    {"dela", "flan", "", "Delay + Flanger"},
    {"chor", "", "", "Chorus + Chamber"},
    {"flan", "", "", "Flanger + Chamber"},
    {"modu", "", "", "Modulation Delay"},
    {"dual", "grap", "", "Dual Graphics EQ"},
    {"ster", "grap", "", "Stereo Graphics EQ"},
    {"dual", "true", "", "Dual TruEQ"},
    {"ster", "true", "", "Stereo TruEQ"},
    {"dual", "dees", "", "Dual DeEsser"},
    {"ster", "dees", "", "Stereo DeEsser"},
    {"dual", "eq1", "", "Dual XTec EQ1"},
    {"dual", "xtec", "eq1", "Dual XTec EQ1"},
    {"ster", "eq1", "", "Stereo XTec EQ1"},
    {"ster", "xtec", "eq1", "Stereo XTec EQ1"},
    {"dual", "eq5", "", "Dual XTec EQ5"},
    {"dual", "xtec", "eq5", "Dual XTec EQ5"},
    {"ster", "eq5", "", "Stereo XTec EQ5"},
    {"ster", "xtec", "eq5", "Stereo XTec EQ5"},
    {"wave", "", "", "Wave Designer"},
    {"prec", "", "", "Precision Limiter"},
    {"dual", "comb", "", "Dual Combinator"},
    {"ster", "comb", "", "Stereo Combinator"},
    {"ster", "fair", "", "Stereo Fair Compressor"},
    {"dual", "fair", "", "Dual Fair Compressor"},
    {"ms", "", "", "M/S Fair Compressor"},
    {"m/s", "", "", "M/S Fair Compressor"},
    {"dual", "leis", "", "Dual Leisure Compressor"},
    {"ster", "leis", "", "Stereo Leisure Compressor"},
    {"dual", "ulti", "", "Dual Ultimo Compressor"},
    {"ster", "ulti", "", "Stereo Ultimo Compressor"},
    {"dual", "enha", "", "Dual Enhancer"},
    {"ster", "enha", "", "Stereo Enhancer"},
    {"dual", "exci", "", "Dual Exciter"},
    {"ster", "exci", "", "Stereo Exciter"},
    {"dual", "guit", "", "Dual Guitar Amp"},
    {"ster", "guit", "", "Stereo Guitar Amp"},
    {"dual", "tube", "", "Dual Tube Stage"},
    {"ster", "tube", "", "Stereo Tube Stage"},
    {"dual", "pitc", "", "Dual Pitch Shifter"},
    {"ster", "pitc", "", "Stereo Pitch Shifter"},
    {"ster", "imag", "", "Stereo Imager"},
    {"edis", "", "", "Edison EX1"},
    {"soun", "", "", "Sound Maxer"},
});

// Graphic EQ band words (compared exactly with the first five letters of the word, lower-cased).
struct BandRow {
    std::string_view Word;
    int8_t Band;
};

constexpr std::array kBands = std::to_array<BandRow>({
    {"20", 1},     {"25", 2},   {"31.5", 3},   {"40", 4},    {"50", 5},     {"63", 6},    {"80", 7},     {"100", 8},
    {"125", 9},    {"160", 10}, {"200", 11},   {"250", 12},  {"315", 13},   {"400", 14},  {"500", 15},   {"630", 16},
    {"800", 17},   {"1k", 18},  {"1000", 18},  {"1k25", 19}, {"1250", 19},  {"1k6", 20},  {"1600", 20},  {"2k", 21},
    {"2000", 21},  {"2k5", 22}, {"2500", 22},  {"3k15", 23}, {"3150", 23},  {"4k", 24},   {"4000", 24},  {"5k", 25},
    {"5000", 25},  {"6k3", 26}, {"6300", 26},  {"8k", 27},   {"8000", 27},  {"10k", 28},  {"10000", 28}, {"12k5", 29},
    {"12500", 29}, {"16k", 30}, {"16000", 30}, {"20k", 31},  {"20000", 31}, {"mast", 32}, {"maste", 32},
});

constexpr int32_t kFirstGeqType = 27;  // Dual Graphics EQ
constexpr int32_t kLastGeqType = 30;   // Stereo TruEQ

// The next blank-separated token of s from pos on (pos moves past it).
std::string_view NextToken(std::string_view s, size_t& pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
    const size_t start = pos;
    while (pos < s.size() && s[pos] != ' ') ++pos;
    return s.substr(start, pos - start);
}

bool IsSideToken(std::string_view token) {
    return token == "()" || token == "a" || token == "b" || token == "a*" || token == "b*";
}

// One word test of a form against a word.
bool TokenMatches(std::string_view token, const std::string& word) {
    if (token == "()") return word.empty();
    if (!token.empty() && token.back() == '*') {
        const std::string_view letters = token.substr(0, token.size() - 1);
        return !word.empty() && KeyPrefix(word, static_cast<int32_t>(letters.size())) == letters;
    }
    const auto n = static_cast<int32_t>(std::max<size_t>(4, token.size()));
    return KeyMatches(word, n, token);
}

bool IsSideClearing(std::string_view key) {
    const auto keys = FxSideClearingKeywords();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool KeywordMatches(std::string_view keyword, const FxCommandWords& words) {
    if (keyword.size() > 4) return KeyPrefix(words.Parameter, static_cast<int32_t>(keyword.size())) == keyword;
    return FxKeywordAlias(KeyPrefix(words.Parameter, 4)) == keyword;
}

bool FormMatches(std::string_view form, const FxCommandWords& words, bool clearSide) {
    size_t pos = 0;
    if (!KeywordMatches(NextToken(form, pos), words)) return false;
    const std::array<const std::string*, 3> following{&words.Word5, &words.Word6, &words.Word7};
    for (const std::string* word : following) {
        const std::string_view token = NextToken(form, pos);
        if (token.empty()) return true;
        std::string seen = *word;
        // Under S, a side position holding the value word itself is no side word at all.
        if (clearSide && IsSideToken(token) && KeyPrefix(seen, 4) == words.Value) seen.clear();
        if (!TokenMatches(token, seen)) return false;
    }
    return NextToken(form, pos).empty();
}

// Looks the candidate up in a value list of "w1|w2=n" entries. Words ending in * are compared on
// their letters with prefixCandidate's first letters; other words exactly with candidate.
std::optional<int32_t> ListValue(std::string_view list, const std::string& candidate, const std::string& prefixSource) {
    size_t pos = 0;
    for (std::string_view entry = NextToken(list, pos); !entry.empty(); entry = NextToken(list, pos)) {
        const size_t equals = entry.rfind('=');
        if (equals == std::string_view::npos) continue;
        const int32_t value = LenientInt(entry.substr(equals + 1));
        std::string_view words = entry.substr(0, equals);
        while (!words.empty()) {
            const size_t bar = words.find('|');
            const std::string_view word = words.substr(0, bar);
            words = bar == std::string_view::npos ? std::string_view() : words.substr(bar + 1);
            if (!word.empty() && word.back() == '*') {
                const std::string_view letters = word.substr(0, word.size() - 1);
                if (KeyPrefix(prefixSource, static_cast<int32_t>(letters.size())) == letters) return value;
            } else if (word == candidate) {
                return value;
            }
        }
    }
    return std::nullopt;
}

std::optional<int32_t> ListedInteger(const FxCoding& coding, const FxCommandWords& words) {
    std::optional<int32_t> found;
    switch (coding.Kind) {
        case FxCodingKind::Values:
            found = ListValue(coding.List, KeyPrefix(words.Value, coding.Letters), words.Value);
            break;
        case FxCodingKind::ExactValues:
            found = ListValue(coding.List, words.Value, words.Value);
            break;
        case FxCodingKind::Word5Values:
            found = ListValue(coding.List, KeyPrefix(words.Word5, 4), words.Word5);
            break;
        default:
            break;
    }
    return found;
}

// The listed integer of the value word as the message's value, one of the console's `choices`. A
// word that matches no listed word names no value: "Incorrect value", and nothing is sent (a 0 would
// load the list's first choice). A toggle or step goes through the parameter's own choices, from the
// console's value.
void ApplyValueList(SharedState& state, PendingMessage& message, const FxCoding& coding, size_t choices,
                    const FxCommandWords& words) {
    SetChoiceValue(state, message, choices, [&] { return ListedInteger(coding, words); });
}

// A number on the parameter's own scale and bounds: a set writes it, an increase or decrease steps
// the console's float value in the parameter's units, both kept within its bounds and sent as the
// float the parameter is. A number has no on and off: a toggle of it is refused.
// The number may carry its unit, the one the console shows the parameter in ("2s", "300 ms").
void ApplyNumber(SharedState& state, PendingMessage& message, const FxEffectParameter& console,
                 const std::string& value) {
    const std::string address = message.Address;
    // "/fx/<slot>/par/<nn>": the slot's effect in the common numbering, and the parameter.
    const int32_t slotNumber = LenientInt(NthWord(1, ReplaceAll(address.substr(std::min<size_t>(4, address.size())), "/", " ")));
    const int32_t parameter = address.size() >= 2 ? LenientInt(std::string_view(address).substr(address.size() - 2)) : 0;
    const Unit unit = FxParameterUnit(CommonFxType(state, slotNumber, state.Context.CurrentFxType), parameter);
    if (message.Action == Verb::Toggle || console.Scale == FxScale::Choices) {
        RefuseValue(state, message);
    } else if (console.Scale == FxScale::Logarithmic) {
        SetLogValue(state, message, console.Lo, console.Hi, value, address, unit);
    } else {
        SetLinearValue(state, message, console.Lo, console.Hi, value, address, unit);
    }
}

// The value of the parameter at message.Address by the row's coding; `keyword` is the row's keyword.
void ApplyCoding(SharedState& state, PendingMessage& message, const FxCoding& coding, std::string_view keyword,
                 const FxEffectParameter& console, const FxCommandWords& words) {
    const std::string address = message.Address;
    switch (coding.Kind) {
        case FxCodingKind::Number:
            ApplyNumber(state, message, console, words.Value);
            return;
        case FxCodingKind::Switch:
            SetSwitchValue(state, message, SwitchSense::Plain, KeyPrefix(words.Value, 3), address);
            return;
        case FxCodingKind::SwitchInverted:
            SetSwitchValue(state, message, SwitchSense::Inverted, KeyPrefix(words.Value, 3), address);
            return;
        case FxCodingKind::KeywordSwitch:
            SetSwitchValue(state, message, SwitchSense::Plain, std::string(keyword), address);
            return;
        case FxCodingKind::Values:
        case FxCodingKind::ExactValues:
        case FxCodingKind::Word5Values:
            ApplyValueList(state, message, coding, FxChoiceCount(console), words);
            return;
    }
}

// "Error: An X32 Hall has no parameter "tail"": the effect loaded has no parameter that the words
// after the slot name (the value word left out where the verb takes one). Nothing is sent.
void RefuseParameter(SharedState& state, PendingMessage& message, int32_t type, const std::string& text) {
    const Verb verb = message.Action;
    const bool valued = verb == Verb::Set || verb == Verb::Increase || verb == Verb::Decrease;
    std::string named;
    std::string word;
    for (int32_t n = 4; !(word = NthWord(n, text)).empty(); ++n) {
        if (valued && n > 4 && NthWord(n + 1, text).empty()) break;
        named += (named.empty() ? "" : " ") + word;
    }
    const auto& names = state.Names.Fx1to4TypeNames;
    const std::string effect = type >= 0 && static_cast<size_t>(type) < names.size()
                                   ? std::string(names[static_cast<size_t>(type)])
                                   : "effect " + std::to_string(type);
    RefuseShape(state, effect + " has no parameter \"" + named + "\"");
    message.MessageReady = false;
    message.Address.clear();
    ClearTypes(message);
}

void SelectEffect(SharedState& state, PendingMessage& message, const std::string& slot, int32_t slotNumber,
                  const FxCommandWords& words) {
    message.Address = "/fx/" + slot + "/type";
    // The effect is found by its name in the slot's own list, which numbers it as the slot does.
    const NameTable& list = SlotFxTypeNames(state, slotNumber);
    // A toggle or step goes through the slot's own list of effects.
    StepWithinChoices(state, message, list.size());
    if (message.Action != Verb::Set) return;
    message.Types = "i";
    const std::string k5 = KeyPrefix(words.Word5, 4);
    const std::string k6 = KeyPrefix(words.Word6, 4);
    const std::string k7 = KeyPrefix(words.Word7, 4);
    for (const StyleRow& row : kStyles) {
        if (row.Key5 != k5) continue;
        if (!row.Key6.empty() && row.Key6 != k6) continue;
        if (!row.Key7.empty() && row.Key7 != k7) continue;
        const int32_t position = NamePosition(list, row.Effect);
        if (position < 0) break;  // an effect the slot's own list does not hold
        message.Int = position;
        return;
    }
    // Words that name no effect of this slot: loading the list's first effect instead would replace
    // the slot's effect with one nobody asked for.
    RefuseValue(state, message);
}

// The band number of a graphic EQ command ('/fx/5/par/18' for "a 1k"), 0 when the words name no band.
// Side b adds 32, also on the stereo EQs, which have 32 parameters: their caller refuses that number.
int32_t GeqBandNumber(const FxCommandWords& words) {
    const std::string key = KeyPrefix(words.Parameter, 4);
    std::string side = "a";
    std::string band;
    if (key == "a" || key == "b") {
        side = key;
        band = KeyPrefix(words.Word5, 5);
    } else if (key == "eq") {
        const std::string first = KeyPrefix(words.Word5, 1);
        if (first == "b") side = "b";
        band = KeyPrefix(first == "a" || first == "b" || first.empty() ? words.Word6 : words.Word5, 5);
    } else if (key == "ster" && KeyPrefix(words.Word5, 4) == "eq") {
        band = KeyPrefix(words.Word6, 5);
    } else {
        return 0;
    }
    const auto found = std::find_if(kBands.begin(), kBands.end(), [&](const BandRow& row) { return row.Word == band; });
    if (found == kBands.end()) return 0;
    return found->Band + (side == "b" ? 32 : 0);
}

// A text as a parameter name is compared: lower-cased, without blanks.
std::string NameKey(std::string_view text) {
    std::string key;
    for (const char c : ToLowerAscii(text)) {
        if (c != ' ') key += c;
    }
    return key;
}

// A parameter of the loaded effect named by its own name, and the value word after it.
struct NamedParameter {
    int32_t Parameter = 0;
    std::string Value;
};

// The words after the slot name a parameter of the effect by the name the console gives it, with or
// without its blanks, in any letter case ("mix", "semitone 1", "predelay"): the name goes through
// the same filter as the sentence (so "20.0 Hz A" loses its unit word as typed words do). After the
// name comes the value word: exactly one under set, at most one under increase, decrease and store
// (a step or a buffer), none under the other verbs. The longest name that fits wins.
std::optional<NamedParameter> FindNamedParameter(const SharedState& state, const PendingMessage& message, int32_t type,
                                                 const std::string& text) {
    std::vector<std::string> words;
    for (int32_t n = 4; !NthWordView(n, text).empty(); ++n) words.push_back(NthWord(n, text));
    const Verb verb = message.Action;
    const size_t fewestAfter = verb == Verb::Set ? 1 : 0;
    const size_t mostAfter = verb == Verb::Set || verb == Verb::Increase || verb == Verb::Decrease || verb == Verb::Store ? 1 : 0;
    const size_t count = FxEffectParameters(type).size();
    for (size_t taken = words.size(); taken >= 1; --taken) {
        const size_t after = words.size() - taken;
        if (after < fewestAfter || after > mostAfter) continue;
        std::string typed;
        for (size_t i = 0; i < taken; ++i) typed += words[i];
        typed = NameKey(typed);
        for (size_t p = 1; p <= count; ++p) {
            const std::string name = " " + std::string(FxParameterName(type, static_cast<int32_t>(p))) + " ";
            if (NameKey(name) != typed && NameKey(NormalizeSentence(name, state.StripCommandLine)) != typed) continue;
            return NamedParameter{static_cast<int32_t>(p), after == 1 ? words.back() : std::string()};
        }
    }
    return std::nullopt;
}

// The choice of a list parameter that the console names as the word is (any letter case).
std::optional<int32_t> NamedChoice(const FxEffectParameter& console, const std::string& word) {
    const std::string lower = ToLowerAscii(word);
    for (size_t i = 0; i < FxChoiceCount(console); ++i) {
        if (ToLowerAscii(FxChoiceName(console, static_cast<int32_t>(i))) == lower) return static_cast<int32_t>(i);
    }
    return std::nullopt;
}

// Whether the console's name decides for the program's words: the words are the parameter's name,
// and the program's words name no parameter, another one, or the same list parameter with a value
// that is one of its choices as the console names them (the program's value words may be other
// spellings, or none for that choice).
bool NameDecides(int32_t type, int32_t parameter, const NamedParameter& named) {
    if (parameter != named.Parameter) return true;
    const FxEffectParameter* console = FxEffectParameterOf(type, parameter);
    return console != nullptr && console->Scale == FxScale::Choices && NamedChoice(*console, named.Value);
}

// The value of a parameter reached by its name: a number on its scale, or a choice as the console
// names it.
void ApplyNamedValue(SharedState& state, PendingMessage& message, const FxEffectParameter& console,
                     const std::string& value) {
    if (console.Scale != FxScale::Choices) return ApplyNumber(state, message, console, value);
    SetChoiceValue(state, message, FxChoiceCount(console), [&] { return NamedChoice(console, value); });
}

}  // namespace

const FxParameterRow* FindFxParameter(int32_t type, const FxCommandWords& words, bool isSet) {
    if (type < 0 || type >= FxTypeCount) return nullptr;
    const bool clearSide = isSet && IsSideClearing(FxKeywordAlias(KeyPrefix(words.Parameter, 4)));
    const uint64_t bit = uint64_t{1} << type;
    for (const FxParameterRow& row : FxParameterRows()) {
        if ((row.Types & bit) == 0) continue;
        if (FormMatches(row.Form, words, clearSide)) return &row;
    }
    return nullptr;
}

namespace {

// "delay + chamber" reads as 'delay chamber'.
std::string FxText(const std::string& sentence) { return ReplaceAll(sentence, " + ", " "); }

FxCommandWords FxWordsOf(const std::string& text) {
    FxCommandWords words;
    words.Parameter = NthWord(4, text);
    words.Word5 = NthWord(5, text);
    words.Word6 = NthWord(6, text);
    words.Word7 = NthWord(7, text);
    words.Value = LastWord(text);
    return words;
}

// The words a parameter form takes: its keyword and each word test but "()" (no word there).
int32_t FormWordCount(std::string_view form) {
    int32_t count = 0;
    size_t pos = 0;
    for (std::string_view token = NextToken(form, pos); !token.empty(); token = NextToken(form, pos)) {
        if (token != "()") ++count;
    }
    return count;
}

}  // namespace

bool RefuseFxWordAfterLast(SharedState& state, PendingMessage& message, const std::string& sentence) {
    const Verb verb = message.Action;
    if (verb == Verb::Store) return false;
    const std::string text = FxText(sentence);
    const FxCommandWords words = FxWordsOf(text);
    // A style's words are read by the effect's selection.
    if (KeyPrefix(words.Parameter, 4) == "styl") return false;
    const int32_t valueWords = verb == Verb::Set || verb == Verb::Increase || verb == Verb::Decrease ? 1 : 0;
    int32_t most = -1;
    for (int32_t type = 0; type < FxTypeCount; ++type) {
        // A graphic EQ's band words, and a parameter named as the console names it, take every word.
        if (type >= kFirstGeqType && type <= kLastGeqType && GeqBandNumber(words) != 0) return false;
        if (FindNamedParameter(state, message, type, text)) return false;
        if (const FxParameterRow* row = FindFxParameter(type, words, verb == Verb::Set)) {
            most = std::max(most, FormWordCount(row->Form) + valueWords);
        }
    }
    // Words no effect's form takes are refused by the slot's own effect, once its type is known.
    if (most < 0) return false;
    // The form's words stand from word 4 on.
    const std::string_view extra = NthWordView(3 + most + 1, text);
    if (extra.empty()) return false;
    RefuseValue(state, message, ExtraWordLine(extra));
    return true;
}

void DoFxCommand(SharedState& state, PendingMessage& message, const std::string& sentence, const std::string& slot) {
    RunHandlerPrologue(message, "f");
    const int32_t slotNumber = LenientInt(slot);

    const std::string text = FxText(sentence);
    const FxCommandWords words = FxWordsOf(text);

    // A slot reports its type in the numbering of its own list (an X32's slots 5 to 8, every slot of
    // an X-Air); the table works in the common one. CurrentFxType keeps the number as the slot
    // reported it, as an FX line sent as OSC text does, because the reply texts convert the slot's
    // number themselves: storing the converted number would have it converted twice there (own 27
    // is another effect than 27).
    // A set or step of the style changes the effect: it needs no type read first (a step reads the
    // type it steps from itself).
    const bool style = KeyPrefix(words.Parameter, 4) == "styl";
    const Verb verb = message.Action;
    if (style && (verb == Verb::Set || verb == Verb::Toggle || verb == Verb::Increase || verb == Verb::Decrease)) {
        SelectEffect(state, message, slot, slotNumber, words);
        return;
    }
    // Which parameter a word names depends on the effect in the slot, and the reply texts (and an
    // export of what a get left) label its values by it: every other command reads the type first,
    // and a type not read builds nothing.
    const std::optional<int32_t> answered = QueryFxType(state, slot);
    if (!answered) return;
    const int32_t reported = *answered;
    const int32_t type = CommonFxType(state, slotNumber, reported);
    state.Context.CurrentFxType = reported;
    state.Context.CurrentFxSlot = slot;
    if (style) {
        SelectEffect(state, message, slot, slotNumber, words);
        return;
    }

    // The graphic EQs take a band and its gain in dB; every other effect its parameter words.
    const bool graphic = type >= kFirstGeqType && type <= kLastGeqType;
    const FxParameterRow* row = graphic ? nullptr : FindFxParameter(type, words, message.Action == Verb::Set);
    int32_t parameter = graphic ? GeqBandNumber(words) : row == nullptr ? 0 : row->Parameter;
    // Beside the program's own words, every parameter answers to the name the console gives it.
    std::optional<NamedParameter> named = FindNamedParameter(state, message, type, text);
    if (named && !NameDecides(type, parameter, *named)) named.reset();
    if (named) parameter = named->Parameter;
    const FxEffectParameter* console = FxEffectParameterOf(type, parameter);
    if (console == nullptr) {
        RefuseParameter(state, message, type, text);
        return;
    }
    message.Address = "/fx/" + slot + "/par/" + ZeroPad(parameter, 2);
    if (message.Action == Verb::Get) return;
    if (named) return ApplyNamedValue(state, message, *console, named->Value);
    if (graphic) {
        ApplyNumber(state, message, *console, words.Value);
        return;
    }
    size_t pos = 0;
    ApplyCoding(state, message, row->Coding, NextToken(row->Form, pos), *console, words);
}

}  // namespace qn
