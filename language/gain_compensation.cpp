// Gain compensation ('reset 1 gate', 'reset 1 ifad', 'reset 1 fx 1-4'): compares the values held in a
// capture buffer with the console's current ones and moves one related parameter of the same
// channel by the difference in dB (the words beginning with "i" move it the opposite way).
#include "language/gain_compensation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "helpers/conversions.h"
#include "helpers/scales.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/message_hand_on.h"

namespace qn {

namespace {

// Head-amplifier gains of the captured lines and of the gain target, in dB: the console's own
// scale, the one 'set headamp N gain' writes on.
constexpr float HeadLow = -12.0f;
constexpr float HeadHigh = 60.0f;

enum class Target { Gate, Gain, Comp, Fader, Bus, Fx };

struct TargetWord {
    std::string_view Key;
    Target Kind;
    bool Inverted;
};

// First match wins; four letters are compared, so "fx", "ifx" and "bus" match only the whole word.
constexpr std::array<TargetWord, 12> TargetWords{{
    {"igat", Target::Gate, true},
    {"igai", Target::Gain, true},
    {"ifx", Target::Fx, true},
    {"ifad", Target::Fader, true},
    {"icom", Target::Comp, true},
    {"ibus", Target::Bus, true},
    {"gate", Target::Gate, false},
    {"gain", Target::Gain, false},
    {"fx", Target::Fx, false},
    {"fade", Target::Fader, false},
    {"comp", Target::Comp, false},
    {"bus", Target::Bus, false},
}};

constexpr int TargetKeyLetters = 4;

// How a target's value maps to dB: a linear range from Low to High dB, or the fader law (-90 to
// +10 dB) when Linear is false.
struct Law {
    bool Linear;
    float Low = -90.0f;
    float High = 10.0f;
};

constexpr Law FaderLaw{false};

bool IsHeadLine(const std::string& line) { return StartsWith(line, "/head"); }

// Characters of the line from position `from` (counted from 1) as a number; 0 when the line is
// shorter than that position or the characters are no number.
int32_t NumberAt(const std::string& line, size_t from, size_t count) {
    if (line.size() < from) return 0;
    return LenientInt(std::string_view(line).substr(from - 1, count));
}

// The channel a buffer line belongs to: "/headamp/000/gain" is input 1 on X32 (head amplifiers
// count from 0 there), "/headamp/01/gain" input 1 elsewhere, "/ch/07/..." channel 7.
int32_t ChannelOfLine(const SharedState& state, const std::string& line) {
    if (IsHeadLine(line)) {
        if (state.MixerFamily == Family::X32) return NumberAt(line, 10, 3) + 1;
        return NumberAt(line, 10, 2);
    }
    return NumberAt(line, 5, 2);
}

float ToDb(const Law& law, float value) {
    return law.Linear ? LinFromUnit(value, law.Low, law.High) : FaderToDb(value);
}

float FromDb(const Law& law, float db) { return law.Linear ? LinToUnit(db, law.Low, law.High) : DbToFader(db); }

// Reads the address back; the console's value, or nothing when it did not answer (reported).
std::optional<float> QueryFloat(SharedState& state, const std::string& address) {
    PendingMessage query;
    if (!ParseOscText(query, address)) return std::nullopt;
    return ReadBackFloat(state, query.Address);
}

// Moves one target by diff dB: reads its value, sets it to the moved one.
void MoveTarget(SharedState& state, const std::string& address, const Law& law, float diff) {
    const std::optional<float> value = QueryFloat(state, address);
    if (!value) return;
    // The moved level stays within the parameter's range: past its ends the linear law would mirror
    // back into range (a gain lowered below -12 dB would rise) and the fader law would hand back the
    // dB figure itself as the value.
    const float moved = FromDb(law, std::clamp(ToDb(law, *value) + diff, law.Low, law.High));
    const std::string line = address + " ,f " + FloatText(moved);
    if (PendingMessage message; ParseOscText(message, line)) SendOscMessage(state, message);
}

struct SendRange {
    int64_t From = 0;
    int64_t To = -1;  // no range: no numbers
};

SendRange ReadRange(const std::string& word) {
    if (word.empty() || word.front() < '0' || word.front() > '9') return {};
    return {RangeBound(word, 1), RangeBound(word, 2)};
}

void MoveTargets(SharedState& state, const TargetWord& target, int32_t channel, const SendRange& range, float diff) {
    const std::string strip = "/ch/" + ZeroPad(channel, 2);
    switch (target.Kind) {
        case Target::Gate:
            MoveTarget(state, strip + "/gate/thr", Law{true, -80.0f, 0.0f}, diff);
            break;
        case Target::Comp:
            MoveTarget(state, strip + "/dyn/thr", Law{true, -60.0f, 0.0f}, diff);
            break;
        case Target::Fader:
            MoveTarget(state, strip + "/mix/fader", FaderLaw, diff);
            break;
        case Target::Gain: {
            const std::string head = state.MixerFamily == Family::X32 ? ZeroPad(channel - 1, 3) : ZeroPad(channel, 2);
            MoveTarget(state, "/headamp/" + head + "/gain", Law{true, HeadLow, HeadHigh}, diff);
            break;
        }
        case Target::Bus:
        case Target::Fx: {
            // Effect sends are the buses after the mix buses: 13 to 16 on X32, 7 to 10 elsewhere.
            const int64_t offset = target.Kind == Target::Bus ? 0 : (state.MixerFamily == Family::X32 ? 12 : 6);
            for (int64_t b = range.From; b <= range.To; ++b) {
                const std::string send = ZeroPad(static_cast<int32_t>(b + offset), 2);
                MoveTarget(state, strip + "/mix/" + send + "/level", FaderLaw, diff);
            }
            break;
        }
    }
}

const TargetWord* FindTarget(const std::string& word) {
    for (const TargetWord& entry : TargetWords) {
        if (KeyMatches(word, TargetKeyLetters, entry.Key)) return &entry;
    }
    return nullptr;
}

}  // namespace

void CompensateGain(SharedState& state, const std::string& buffer, const std::string& target,
                    const std::string& range) {
    const int index = CaptureBufferIndex(buffer);
    if (index < 0) return;
    const TargetWord* targetWord = FindTarget(target);
    const SendRange sends = ReadRange(range);
    // A copy: the queries below must not be disturbed by anything that refills the buffer.
    const std::vector<std::string> lines = state.CaptureBuffers[static_cast<size_t>(index)];
    for (const std::string& line : lines) {
        // A line without a stored number (a capture nobody answered) has nothing to compare.
        const std::optional<double> storedValue = ParseNumber(NthWord(3, line));
        if (!storedValue) continue;
        const Law lineLaw = IsHeadLine(line) ? Law{true, HeadLow, HeadHigh} : FaderLaw;
        const int32_t channel = ChannelOfLine(state, line);
        const float stored = ToDb(lineLaw, static_cast<float>(*storedValue));
        // Without the console's present value there is no difference to apply.
        const std::optional<float> currentValue = QueryFloat(state, NthWord(1, line));
        if (!currentValue) continue;
        const float current = ToDb(lineLaw, *currentValue);
        const float diff = current - stored;
        if (targetWord == nullptr) continue;
        MoveTargets(state, *targetWord, channel, sends, targetWord->Inverted ? -diff : diff);
    }
}

}  // namespace qn
