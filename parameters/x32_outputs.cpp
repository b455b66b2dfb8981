#include "parameters/x32_outputs.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/scales.h"
#include "helpers/unit_values.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "parameters/enum_lookups.h"
#include "parameters/message_hand_on.h"
#include "parameters/value_encoders.h"
#include "state/outcome.h"

namespace qn {

namespace {

// Source words joined into the keys of the source table: 'main left' -> 'l', 'monitor right' ->
// 'monr', 'matrix 2' -> 'mtx 2', 'direct channel 5' -> 'dch 5', 'direct fx 2r' -> 'dfx2r'.
constexpr std::array<Rewrite, 24> kSourceRewrites{{
    {" insert", " ins"},     {" left", " l"},       {" main l", " l"},       {" mainl", " l"},
    {" right", " r"},        {" main r", " r"},     {" mainr", " r"},        {" mono", " mc"},
    {" m/c", " mc"},         {" mixbus ", " bus "}, {" bus ", " bus "},      {" matrix ", " mtx "},
    {" channel ", " ch "},   {" chan ", " ch "},    {" fx ", " fx"},         {" effects ", " fx"},
    {" direct ", " d"},      {" dirout ", " d"},    {" monitor l", " monl"}, {" mon l", " monl"},
    {" monitor r", " monr"}, {" mon r", " monr"},   {" talkback", " tb"},    {" in ", " "},
}};

// Output source values by the five-letter source key. A numbered source adds word 7, a number
// 1..count within its kind, to its base.
struct SourceKey {
    std::string_view key;
    int32_t value;
    int32_t count;          // 0: a source of its own, without a number
    std::string_view name;  // of a numbered kind, in refusal lines
};
constexpr std::array<SourceKey, 20> kSources{{
    {"tb", 76, 0, {}},
    {"r", 2, 0, {}},
    {"off", 0, 0, {}},
    {"mtx", 19, 6, "matrix"},
    {"monr", 75, 0, {}},
    {"monl", 74, 0, {}},
    {"mc", 3, 0, {}},
    {"l", 1, 0, {}},
    {"ins", 0, 0, {}},
    {"dfx4r", 73, 0, {}},
    {"dfx4l", 72, 0, {}},
    {"dfx3r", 71, 0, {}},
    {"dfx3l", 70, 0, {}},
    {"dfx2r", 69, 0, {}},
    {"dfx2l", 68, 0, {}},
    {"dfx1r", 67, 0, {}},
    {"dfx1l", 66, 0, {}},
    {"dch", 25, 32, "direct channel"},
    {"daux", 57, 8, "direct aux"},
    {"bus", 3, 16, "bus"},
}};

enum class Param { Tap, Speaker, Source, Model, Invert, Group, Eq, Delay, None };

struct ParamKey {
    std::string_view key;
    Param param;
};
// 'src' is the short word for the source that the typical commands use ('src mc').
constexpr std::array<ParamKey, 13> kParams{{
    {"tap", Param::Tap},
    {"spk", Param::Speaker},
    {"spe", Param::Speaker},
    {"sou", Param::Source},
    {"src", Param::Source},
    {"pos", Param::Tap},
    {"mod", Param::Model},
    {"inv", Param::Invert},
    {"grp", Param::Group},
    {"gro", Param::Group},
    {"eq", Param::Eq},
    {"del", Param::Delay},
    {"", Param::Source},  // no parameter word: the source
}};

// The outputs of each kind: how many the console has and which settings they have besides the
// source and tap point.
struct OutputKind {
    std::string_view prefix;
    std::string_view things;  // in refusal lines: "has <things> 1 to <count>"
    std::string_view noun;    // in refusal lines: "<noun> has no <setting>"
    int32_t count;
    bool delay;
    bool invert;
    bool iq;  // the iQ speaker settings of the P16 outputs
};
constexpr std::array<OutputKind, 5> kOutputKinds{{
    {"/outputs/main/", "outputs", "output", 16, true, true, false},
    {"/outputs/aux/", "aux outputs", "aux output", 6, false, true, false},
    {"/outputs/p16/", "P16 outputs", "P16 output", 16, false, true, true},
    {"/outputs/aes/", "AES outputs", "AES output", 2, false, true, false},
    {"/outputs/rec/", "record outputs", "record output", 2, false, false, false},
}};

const OutputKind& KindOf(std::string_view prefix) {
    for (const OutputKind& kind : kOutputKinds) {
        if (kind.prefix == prefix) return kind;
    }
    return kOutputKinds.front();
}

// The setting a kind of output lacks, by its name; empty when the kind has it.
std::string_view MissingParameter(const OutputKind& kind, Param param) {
    switch (param) {
        case Param::Delay:
            return kind.delay ? "" : "delay";
        case Param::Invert:
            return kind.invert ? "" : "phase invert";
        case Param::Speaker:
            return kind.iq ? "" : "iQ speaker";
        case Param::Model:
            return kind.iq ? "" : "iQ model";
        case Param::Group:
            return kind.iq ? "" : "iQ group";
        case Param::Eq:
            return kind.iq ? "" : "iQ EQ";
        default:
            return "";
    }
}

// Phase invert: "on" 1, "off" and no word 0. The iQ group: "off" 0, "a" 1, "b" 2.
constexpr std::array<WordValue, 3> kInvertWords{{{"on", 1}, {"off", 0}, {"", 0}}};
constexpr std::array<WordValue, 3> kGroupWords{{{"off", 0}, {"a", 1}, {"b", 2}}};

// The iQ model table of each speaker type 1..6.
constexpr std::array<std::string_view, 6> kModelKeywords{"iQ8", "iQ10", "iQ12", "iQ15", "iQ15B", "iQ18B"};

constexpr int32_t kSourceCount = 77;  // output sources 0..76
constexpr float kDelayLow = 0.3f;     // ms
constexpr float kDelayHigh = 500.0f;  // ms

// The value word as a table name: its first eight letters, upper-cased.
std::string NameWord(const std::string& word) { return ToUpperAscii(KeyPrefix(word, 8)); }

struct OutputCall {
    SharedState& state;
    PendingMessage& message;     // the message under construction
    const MessageOwner& handOn;  // the owner each finished message goes to
    const std::string& text;
    const std::string& slot;
    std::string base;  // prefix + two-digit output number
    // A source set with its tap: the source's value, sent before the tap's message.
    std::optional<int32_t> sourceFirst;
    std::string Word(int32_t n) const { return NthWord(n, text); }
};

const SourceKey* FindSource(const std::string& word) {
    for (const SourceKey& row : kSources) {
        if (KeyMatches(word, 5, row.key)) return &row;
    }
    return nullptr;
}

// A numbered source whose number (word 7) lies outside its kind would name another kind's source
// ('bus 17' is matrix 1): refused with the kind's numbers. A number word that is no integer ends the
// command with the conversion error.
bool SourceNumberRefused(SharedState& state, const std::string& text) {
    const SourceKey* row = FindSource(NthWord(6, text));
    if (row == nullptr || row->count == 0) return false;
    const int32_t number = StrictInt(NthWord(7, text));
    if (number >= 1 && number <= row->count) return false;
    RefuseIndex(state, "output sources " + std::string(row->name), 1, row->count);
    return true;
}

// The output source value that word 6 (and, for a numbered source, word 7) names.
std::optional<int32_t> SourceValue(const OutputCall& call) {
    const SourceKey* row = FindSource(call.Word(6));
    if (row == nullptr) return std::nullopt;
    if (row->count == 0) return row->value;
    const int32_t number = StrictInt(call.Word(7));
    if (number < 1 || number > row->count) return std::nullopt;
    return row->value + number;
}

bool IsTapWord(std::string_view word) { return KeyMatches(word, 4, "tap") || KeyMatches(word, 4, "pos"); }

// The word a source set's tap word may stand at: right after the source's words (word 6, and
// word 7 for a numbered source).
int32_t TapWordAt(const std::string& text) {
    const SourceKey* row = FindSource(NthWord(6, text));
    return row != nullptr && row->count > 0 ? 8 : 7;
}

// The output source (under "S") and, after 'tap' or 'pos' right after the source, its tap point.
void SetSource(OutputCall& call) {
    SharedState& state = call.state;
    SetChoiceValue(state, call.message, kSourceCount, [&] { return SourceValue(call); });
    if (call.message.Action != Verb::Set || !call.message.MessageReady) return;
    const int32_t tapAt = TapWordAt(call.text);
    if (IsTapWord(call.Word(tapAt))) {
        // The tap is judged before the source goes out: a tap word that names none sends nothing.
        const int32_t source = call.message.Int;
        call.message.Int = LookupEnumValue(state, call.message, "routt", NameWord(call.Word(tapAt + 1)));
        if (!call.message.MessageReady) return;
        call.sourceFirst = source;
        call.message.Address = call.base + "/pos";
    }
}

// The wire position of a delay time in milliseconds, kept within the console's 0.3 to 500 ms.
float DelayPosition(float ms) { return LinToUnit(KeepInRange(ms, kDelayLow, kDelayHigh), kDelayLow, kDelayHigh); }

// A distance word after a plain number, by its first two letters, and the sound's travel per
// millisecond it converts with. Sound at 343 m/s goes 0.343 m and 1.1253 ft in a millisecond; a set
// in feet divides by 1.126, a step by 1.127.
struct Distance {
    std::array<std::string_view, 2> Keys;
    float PerMsSet;
    float PerMsStep;
};
constexpr std::array<Distance, 2> kDistances{{
    {{"me", "m"}, 0.343f, 0.343f},
    {{"ft", "fe"}, 1.126f, 1.127f},
}};

// The distance word 7 names; nothing when the number is in ms.
const Distance* DistanceOf(const std::string& word) {
    for (const Distance& distance : kDistances) {
        for (std::string_view key : distance.Keys) {
            if (KeyMatches(word, 2, key)) return &distance;
        }
    }
    return nullptr;
}

// Whether a time word is converted for a set or for a step.
enum class DelayUse { Set, Step };

enum class DelayWord { NotANumber, Refused, Time };

// The delay time that word 6 (and a distance in word 7) gives, in ms: a number in ms, one with its
// unit ("10ms", "1s", "0.5 seconds"), or a plain number of metres or feet (the sound's travel time
// over that distance). A unit that is no time is refused with its line, a number no float holds
// with "Incorrect value".
DelayWord DelayTime(OutputCall& call, DelayUse use, float& ms) {
    const std::string value = call.Word(6);
    const UnitValue read = ReadUnitValue(value, Unit::Ms);
    if (read.Read == UnitRead::NotANumber) return DelayWord::NotANumber;
    if (read.Read == UnitRead::WrongUnit) {
        RefuseValue(call.state, call.message, WrongUnitLine(value, Unit::Ms));
        return DelayWord::Refused;
    }
    const auto v = static_cast<float>(read.Value);
    if (!AcceptFloat(call.state, call.message, v)) return DelayWord::Refused;
    ms = v;
    if (ParseNumber(value)) {
        if (const Distance* distance = DistanceOf(call.Word(7))) {
            ms = v / (use == DelayUse::Set ? distance->PerMsSet : distance->PerMsStep);
        }
    }
    return DelayWord::Time;
}

// The last word a delay command takes: the setting's word (5), a set's or step's time (6) with
// its distance word (7), a get's unit word (6).
int32_t DelayLastWord(const std::string& text, Verb verb) {
    const std::string value = NthWord(6, text);
    if (value.empty()) return 5;
    if (verb == Verb::Get) return 6;
    if (verb != Verb::Set && verb != Verb::Increase && verb != Verb::Decrease) return 5;
    return ParseNumber(value) && DistanceOf(NthWord(7, text)) != nullptr ? 7 : 6;
}

// Each verb's part of the delay finds the address at the delay ("/outputs/main/01/delay") and ends
// it with the parameter's own word.

// A toggle of the delay's on/off switch.
void ToggleDelay(OutputCall& call) {
    call.message.Address += "/on";
    StepWithinChoices(call.state, call.message, 2);
}

// A set: "on" or "off" sets the switch, a time sets the time.
void SetDelay(OutputCall& call) {
    SharedState& state = call.state;
    const std::string lower = ToLowerAscii(call.Word(6));
    if (lower == "on" || lower == "off") {
        call.message.Address += "/on";
        call.message.Int = lower == "on" ? 1 : 0;
        return;
    }
    float ms = 0.0f;
    const DelayWord read = DelayTime(call, DelayUse::Set, ms);
    // Neither on/off nor a time: the word names no delay setting.
    if (read == DelayWord::NotANumber) return RefuseValue(state, call.message);
    if (read == DelayWord::Refused) return;
    call.message.Address += "/time";
    call.message.Types = "f";
    call.message.Float = DelayPosition(ms);
}

// An increase or decrease: a time steps the time from the console's; no amount steps the switch.
void StepDelay(OutputCall& call) {
    SharedState& state = call.state;
    float v = 0.0f;
    const DelayWord read = DelayTime(call, DelayUse::Step, v);
    if (read == DelayWord::Refused) return;
    if (read == DelayWord::NotANumber) {
        // A word that is no amount names no step.
        if (!call.Word(6).empty()) return RefuseValue(state, call.message);
        // No amount: a step of the delay's on/off switch, as a toggle is.
        return ToggleDelay(call);
    }
    call.message.Address += "/time";
    const auto time = ReadBackFloat(state, call.message.Address);
    if (!time) {
        // No time read: a step from nothing would write a time nobody chose.
        call.message.MessageReady = false;
        call.message.Address.clear();
        return;
    }
    const float current = LinFromUnit(*time, kDelayLow, kDelayHigh);
    call.message.Types = "f";
    call.message.Float = DelayPosition(call.message.Action == Verb::Increase ? current + v : current - v);
}

// The units a get of the delay time may name, by their first three letters, and the reply's unit.
struct DelayUnitWord {
    std::array<std::string_view, 2> Keys;
    std::string_view Unit;
};
constexpr std::array<DelayUnitWord, 3> kDelayUnitWords{{
    {{"ms", "mil"}, "ms"},
    {{"met", "m"}, "m"},
    {{"ft", "fee"}, "ft"},
}};

// A query (or a store) of the switch, or of the time in the unit named. A store's last word is its
// buffer, no unit.
void QueryDelay(OutputCall& call) {
    SharedState& state = call.state;
    const bool slotWord = call.message.Action == Verb::Store && call.Word(7).empty();
    const std::string key = slotWord ? std::string() : KeyPrefix(call.Word(6), 3);
    if (key == "on" || key.empty()) {
        call.message.Address += "/on";
        return;
    }
    for (const DelayUnitWord& unit : kDelayUnitWords) {
        if (key != unit.Keys[0] && key != unit.Keys[1]) continue;
        call.message.Address += "/time";
        state.Context.DelayUnit = std::string(unit.Unit);
        return;
    }
    // '/delay' itself is no parameter of the console.
    RefuseValue(state, call.message);
}

// Delay on/off and time; the time in milliseconds (or with its unit), metres or feet.
void Delay(OutputCall& call) {
    call.message.Address = call.base + "/delay";
    switch (call.message.Action) {
        case Verb::Toggle:
            return ToggleDelay(call);
        case Verb::Set:
            return SetDelay(call);
        case Verb::Increase:
        case Verb::Decrease:
            return StepDelay(call);
        case Verb::Get:
        case Verb::Store:
            return QueryDelay(call);
        default:
            return RefuseValue(call.state, call.message);
    }
}

// The iQ model: the speaker type is read back first, and chooses the model table.
void Model(OutputCall& call) {
    SharedState& state = call.state;
    // Speaker types 0 (none) to 6: an answer past them names no model table.
    const auto speaker =
        ReadBackIntWithin(state, call.base + "/iQ/speaker", IntRange{0, static_cast<int32_t>(kModelKeywords.size())});
    state.Context.IqSpeakerType = speaker.value_or(0);
    // As a query leaves it: the answer stands in the reply slot's integer.
    if (speaker) call.message.Int = *speaker;
    call.message.Address = call.base + "/iQ/model";
    if (call.message.Action == Verb::Get) return;
    if (!speaker && call.message.Action != Verb::Store) {
        // The model numbers belong to the speaker type: without it a number would name no model,
        // and a step would work within no list (the read-back has said why).
        call.message.MessageReady = false;
        call.message.Address.clear();
        return;
    }
    const int32_t type = state.Context.IqSpeakerType;
    if (type >= 1 && type <= static_cast<int32_t>(kModelKeywords.size())) {
        call.message.Int = LookupEnumValue(
            state, call.message, std::string(kModelKeywords[static_cast<size_t>(type - 1)]), NameWord(call.Word(6)));
    } else {
        // A speaker type without a model table: no model to set or step through.
        RefuseValue(state, call.message);
    }
}

Param FindParam(const std::string& word) {
    for (const ParamKey& row : kParams) {
        if (KeyMatches(word, 3, row.key)) return row.param;
    }
    return Param::None;
}

// The last word the command takes for a parameter: the parameter word (5; 4 when the source is
// meant without one), and under a set the value after it, for a source its number and its tap.
int32_t LastWordTaken(const std::string& text, Param param, Verb verb) {
    if (NthWord(5, text).empty()) return 4;
    if (param == Param::Delay) return DelayLastWord(text, verb);
    if (verb != Verb::Set) return 5;
    if (param != Param::Source) return 6;
    const int32_t tapAt = TapWordAt(text);
    return IsTapWord(NthWord(tapAt, text)) ? tapAt + 1 : tapAt - 1;
}

// "an output", "a P16 output".
std::string WithArticle(std::string_view noun) {
    const bool vowel = !noun.empty() && std::string_view("aeiouAEIOU").find(noun.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(noun);
}

// One output: builds its message (a source set with its tap: the tap's, the source held in
// sourceFirst), judging every value word, and sends nothing.
void BuildOutput(OutputCall& call, Param param) {
    SharedState& state = call.state;
    const bool set = call.message.Action == Verb::Set;
    const std::string word6 = call.Word(6);
    const EnumNameTables& names = state.Names;
    RunHandlerPrologue(call.message);
    switch (param) {
        case Param::Tap:
            call.message.Address = call.base + "/pos";
            StepWithinChoices(state, call.message, names.X32OutputTapNames.size());
            if (set) call.message.Int = LookupEnumValue(state, call.message, "routt", NameWord(word6));
            break;
        case Param::Speaker:
            call.message.Address = call.base + "/iQ/speaker";
            StepWithinChoices(state, call.message, names.IqSpeakerNames.size());
            if (set) call.message.Int = LookupEnumValue(state, call.message, "iQspk", NameWord(word6));
            break;
        case Param::Source:
            call.message.Address = call.base + "/src";
            SetSource(call);
            break;
        case Param::Model:
            Model(call);
            break;
        case Param::Invert:
            call.message.Address = call.base + "/invert";
            SetWordChoice(state, call.message, kInvertWords, 3, word6);
            break;
        case Param::Group:
            call.message.Address = call.base + "/iQ/group";
            SetWordChoice(state, call.message, kGroupWords, 3, word6);
            break;
        case Param::Eq:
            call.message.Address = call.base + "/iQ/eq";
            StepWithinChoices(state, call.message, names.IqEqNames.size());
            if (set) call.message.Int = LookupEnumValue(state, call.message, "iQeq", NameWord(word6));
            break;
        case Param::Delay:
            Delay(call);
            break;
        case Param::None:
            // Refused before the first output.
            return;
    }
}

// One output: builds its message (or messages) and hands each on.
void OneOutput(OutputCall& call, Param param) {
    BuildOutput(call, param);
    if (call.sourceFirst && call.message.MessageReady) {
        const int32_t tap = call.message.Int;
        const std::string tapAddress = call.message.Address;
        call.message.Int = *call.sourceFirst;
        call.message.Address = call.base + "/src";
        call.handOn(call.message, call.slot);
        call.message.Int = tap;
        call.message.Address = tapAddress;
    }
    call.handOn(call.message, call.slot);
}

}  // namespace

void DoX32OutputSettings(SharedState& state, PendingMessage& message, const MessageOwner& handOn,
                         const std::string& sentence, const std::string& prefix) {
    message.MessageReady = false;
    // The source words are joined only after the index word, so the index stays as typed.
    const std::string text = RewriteAfterWord(sentence, 4, kSourceRewrites);
    const OutputKind& kind = KindOf(prefix);
    const Param param = FindParam(NthWord(5, text));
    // What the words name is the same for every output of the range: refused once, before the first.
    if (param == Param::None) {
        // A word that names no setting of the output.
        RefuseParameterWord(state, NthWord(5, text), NthWord(4, text), WithArticle(kind.noun));
        return;
    }
    if (const std::string_view missing = MissingParameter(kind, param); !missing.empty()) {
        RefuseShape(state, std::string(kind.noun) + " has no " + std::string(missing));
        return;
    }
    if (param == Param::Source && message.Action == Verb::Set && SourceNumberRefused(state, text)) return;
    const std::string range = NthWord(4, text);
    const int32_t lo = RangeBound(range, 1);
    const int32_t hi = RangeBound(range, 2);
    const std::string slot = message.Action == Verb::Store ? StoreBufferOf(text) : std::string();
    const int32_t last = LastWordTaken(text, param, message.Action);
    // A set's value words are judged before a word after them, so that the line names the first
    // word that cannot be used ('invert maybe now' names "maybe"). The iQ model's value needs the
    // speaker type read first: its extra word is refused before that query.
    if (message.Action == Verb::Set && param != Param::Model && !NthWord(last + 1, text).empty() && lo >= 1 &&
        lo <= kind.count) {
        OutputCall first{state, message, handOn, text, slot, prefix + ZeroPad(lo, 2), std::nullopt};
        BuildOutput(first, param);
        if (!message.MessageReady) return;
    }
    if (RefuseWordAfterLast(state, message, text, last)) return;
    // A range is done whole or not at all: an output the console does not have refuses all of it.
    if (lo <= hi && (lo < 1 || hi > kind.count)) {
        RefuseIndex(state, kind.things, 1, kind.count);
        return;
    }
    for (int64_t n = lo; n <= hi; ++n) {
        OutputCall call{state, message, handOn, text, slot, prefix + ZeroPad(static_cast<int32_t>(n), 2), std::nullopt};
        const int refusedBefore = state.Outcomes.Count(Outcome::Refused);
        OneOutput(call, param);
        // Words the first output refuses are said once, for the range, and the rest is not asked.
        if (n == lo && state.Outcomes.Count(Outcome::Refused) > refusedBefore) break;
    }
    message.MessageReady = false;
}

}  // namespace qn
