// Fades, crossfades and waves: blocking loops on the command thread that move console faders over
// time, pausing between messages through the program's sleeper.
#include "language/fades.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "helpers/conversions.h"
#include "helpers/scales.h"
#include "helpers/words.h"
#include "language/fade_words.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "parameters/object_dispatcher.h"
#include "parameters/strip_addresses.h"

namespace qn {

namespace {

// One row of the fader group table: the group keys it answers to and the strip kind it moves,
// whose addresses, count and sends the group is held to (on an X-Air the aux group is the aux
// return).
struct FaderGroupRow {
    std::array<std::string_view, 3> Keys;  // empty keys are unused
    StripKind Kind;
};

constexpr std::array<FaderGroupRow, 9> FaderGroups{{
    {{"chan", "ch", ""}, StripKind::Channel},
    {{"bus", "buse", "mixb"}, StripKind::Bus},
    {{"mtx", "matr", ""}, StripKind::Matrix},
    {{"main", "lr", ""}, StripKind::Main},
    {{"mono", "", ""}, StripKind::Mono},
    {{"fxse", "", ""}, StripKind::FxSend},
    {{"fxrt", "fxre", ""}, StripKind::FxReturn},
    {{"dca", "", ""}, StripKind::Dca},
    {{"auxr", "auxi", "aux"}, StripKind::AuxIn},
}};

// The strip kind a fader group moves; a key of no group builds channel addresses.
StripKind FaderGroupKind(const SharedState& state, std::string_view groupKey) {
    for (const FaderGroupRow& row : FaderGroups) {
        for (std::string_view key : row.Keys) {
            if (key.empty() || key != groupKey) continue;
            if (row.Kind == StripKind::AuxIn && state.MixerFamily == Family::XAir) return StripKind::AuxReturn;
            return row.Kind;
        }
    }
    return StripKind::Channel;
}

// The console has the group's strips first..last (and their sends, for a fade of sends); otherwise
// the line says what it has, and the fade moves nothing.
bool ConsoleHoldsFaders(SharedState& state, std::string_view groupKey, int32_t first, int32_t last,
                        const int32_t* sendFirst = nullptr, const int32_t* sendLast = nullptr) {
    const StripKind kind = FaderGroupKind(state, groupKey);
    if (!HoldsStripRange(state, kind, std::min(first, last), std::max(first, last))) return false;
    if (sendFirst == nullptr) return HoldsStripPart(state, kind, StripPart::Fader);
    return HoldsSends(state, kind, std::min(*sendFirst, *sendLast), std::max(*sendFirst, *sendLast));
}

constexpr std::string_view DefaultFaderSuffix = "/mix/fader";
constexpr int32_t UnknownGroupDigits = 2;
constexpr int32_t GroupKeyLength = 4;

// Fader law limits: levels outside them are brought to the nearest end before the conversion, so
// that a fade never aims beyond the top or bottom of the fader.
constexpr float LowestDb = -90.0f;
constexpr float HighestDb = 10.0f;
// Crossfade targets when a level word is not a number: 0 dB for the first group, the bottom for
// the second; a fade without a level number goes to the bottom.
constexpr float ZeroDbPosition = 0.75f;
constexpr float BottomPosition = 0.0f;
constexpr float TopPosition = 1.0f;

// Wave: value = (sin(angle) + 1) x 0.5 x 0.9, so the faders move between 0.0 and 0.9.
constexpr double DegreesToRadians = 0.017453292519943295;  // the double nearest to pi / 180
constexpr double WaveHalf = 0.5;
constexpr double WaveTop = 0.9;
constexpr double DegreesPerCycle = 360.0;
// The longest single sleep of a wave over no channels while it waits out its time.
constexpr int64_t LongestIdleSleepMs = 60000;

// One fader of a fade: its address, its target, its current position and its step, in fader units.
struct FadeFader {
    std::string Address;
    float Target = 0.0f;
    float Position = 0.0f;
    float Step = 0.0f;
    bool Read = false;  // the start position came from the console; a fader not read does not move
};

// Fader position of a level word; fallback when the word is not a number.
float TargetPosition(const std::string& levelWord, float fallback) {
    float db = 0.0f;
    if (!TryFloat(levelWord, db)) return fallback;
    return DbToFader(std::clamp(db, LowestDb, HighestDb));
}

// One step towards the target. A position above the target goes down by the step, any other goes
// up by it; a step that would carry the position past the target stops on it, so float rounding
// can neither bounce a fader back by a whole step nor leave it beyond its target. The last step
// puts the fader on the target itself, so no rounding residue is left.
float StepTowards(float position, float target, float step, bool lastStep) {
    if (lastStep) return target;
    if (position > target) return std::max(position - step, target);
    return std::min(position + step, target);
}

float StepOf(float start, float target, int64_t steps) { return std::fabs(target - start) / static_cast<float>(steps); }

// Reads the start position of a fader: the console's answer within the fader's travel. Without an
// answer the fader is not read (the read-back reports it) and the fade leaves it alone.
void ReadStart(SharedState& state, FadeFader& fader) {
    const auto answer = ReadBackFloat(state, fader.Address);
    fader.Read = answer.has_value();
    fader.Position = answer ? std::clamp(*answer, BottomPosition, TopPosition) : BottomPosition;
}

void SendPosition(SharedState& state, const std::string& address, float position) {
    PendingMessage message;
    message.Address = address;
    message.Types = "f";
    message.Float = position;
    SendOscMessage(state, message);
}

void PauseAfterMessage(SharedState& state, int32_t pauseMs) {
    if (pauseMs >= 1) state.Env.Sleep.SleepMs(static_cast<uint32_t>(pauseMs) & 0xFFFFu);
}

// The steps of a fade keep their rate: the pause after each message spreads a step's messages over
// its time, and whatever of the step's time is left (the sends took less than that estimate) is
// waited out, so each step starts one step time after the one before. The times are counted from
// when the previous step was due, so a late wake-up is not added to every step; a step whose
// messages took longer is followed at once by the next, and one that ran more than a whole step
// late starts the count again instead of hurrying the steps after it.
constexpr int64_t StepTimeUs = 1000000 / FadeStepsPerSecond;

void WaitOutStep(SharedState& state, int64_t& stepDueUs) {
    stepDueUs += StepTimeUs;
    const int64_t now = state.Env.Mono.NowUs();
    if (now < stepDueUs)
        state.Env.Sleep.SleepUs(stepDueUs - now);
    else if (now - stepDueUs > StepTimeUs)
        stepDueUs = now;
}

// The fade time in steps: the seconds word (a fraction allowed: 1.5 s is 15 steps) x 10, rounded
// to whole steps, 5 seconds when the word is not a number. The seconds are held to the 32-bit
// range the whole numbers had, so the step count cannot overflow.
int64_t FadeSteps(const std::string& secondsWord) {
    constexpr double LongestSeconds = 2147483647.0;
    const double seconds = ParseNumber(secondsWord).value_or(DefaultFadeSeconds);
    return std::llround(std::clamp(seconds, -LongestSeconds, LongestSeconds) * FadeStepsPerSecond);
}

// The rounds of a fade: one per step, and one for a fade of no steps (0 seconds), which sets its
// target at once.
int64_t RoundsOf(int64_t steps) { return steps == 0 ? 1 : steps; }

// The groups' names as a refusal line lists them.
constexpr std::string_view FaderGroupNames = "chan, bus, mtx, main, mono, fxsend, fxrtn, dca, aux";

bool IsFaderGroup(std::string_view groupKey) {
    return std::any_of(FaderGroups.begin(), FaderGroups.end(), [&](const FaderGroupRow& row) {
        return std::any_of(row.Keys.begin(), row.Keys.end(),
                           [&](std::string_view key) { return !key.empty() && key == groupKey; });
    });
}

// Both ends of a fade's range word: one number from 1 or one ascending range of them ("1-8"). A
// word left out, a list, a backward range or a word that is no range is refused with its line.
bool ReadFaderRange(SharedState& state, const std::string& word, int32_t& first, int32_t& last) {
    if (word.empty()) {
        Refuse(state, "Error: Missing fade value(s)");
        return false;
    }
    const size_t dash = word.find('-');
    const auto lo = ParseInt(word.substr(0, dash));
    const auto hi = dash == std::string::npos ? lo : ParseInt(word.substr(dash + 1));
    if (!lo || !hi || *lo < 1 || *hi < 1) {
        Refuse(state, "Error: \"" + word + "\" is no range of faders such as 1 or 1-8");
        return false;
    }
    if (!RangesRunForward(state, {word})) return false;
    first = *lo;
    last = *hi;
    return true;
}

// Send numbers are written with two digits.
constexpr int32_t SendDigits = 2;

// True when every number of first..last fits the index digits of its address ("/ch/100" cannot
// exist); a group without index digits (main) has its one fader whatever the range.
bool FitsDigits(int32_t last, int32_t digits) {
    int64_t limit = 1;
    for (int32_t i = 0; i < digits; ++i) limit *= 10;
    return digits == 0 || last < limit;
}

std::string NoSuchFader(const std::string& address) { return "Error: No such fader: " + address; }

// One group of a crossfade as read from the sentence.
struct CrossGroup {
    std::string Key;
    int32_t First = 0;
    int32_t Last = 0;
    float Target = 0.0f;
    std::string Prefix = "/ch/";
    std::string Suffix;
    int32_t Digits = 0;

    std::string Address(int32_t strip) const { return Prefix + ZeroPad(strip, Digits) + Suffix; }
};

// Both ends of a crossfade range word; false when either is missing (0).
bool ReadCrossRange(const std::string& word, CrossGroup& group) {
    group.First = RangeBound(word, 1);
    group.Last = RangeBound(word, 2);
    return group.First != 0 && group.Last != 0;
}

int64_t CountOf(int32_t first, int32_t last) { return static_cast<int64_t>(last) - first + 1; }

// Reads where every fader starts, then moves them, in the order given, to their targets in `steps`
// steps of a tenth of a second (a fade of no steps sets the targets at once), pauseMs after each
// message. A fade whose starts were all unread moves nothing: it ends now, not after its time.
void RunFade(SharedState& state, std::vector<FadeFader>& faders, int64_t steps, int32_t pauseMs) {
    for (FadeFader& fader : faders) {
        ReadStart(state, fader);
        if (steps > 0) fader.Step = StepOf(fader.Position, fader.Target, steps);
    }
    if (std::none_of(faders.begin(), faders.end(), [](const FadeFader& f) { return f.Read; })) return;

    int64_t stepDueUs = state.Env.Mono.NowUs();
    const int64_t rounds = RoundsOf(steps);
    for (int64_t step = 0; step < rounds; ++step) {
        const bool lastStep = step + 1 == rounds;
        for (FadeFader& fader : faders) {
            if (!fader.Read) continue;
            fader.Position = StepTowards(fader.Position, fader.Target, fader.Step, lastStep);
            SendPosition(state, fader.Address, fader.Position);
            PauseAfterMessage(state, steps > 0 ? pauseMs : 0);
        }
        if (steps > 0) WaitOutStep(state, stepDueUs);
    }
}

}  // namespace

int32_t FaderAddress(SharedState& state, const std::string& groupKey, std::string& prefix, std::string& suffix) {
    suffix = DefaultFaderSuffix;
    if (!IsFaderGroup(groupKey)) return UnknownGroupDigits;
    // While no family is known a group has the X32's addresses (the X-Air's where only it has the
    // strips: /fxsend/1).
    const StripKind kind = FaderGroupKind(state, groupKey);
    const StripAddress& address = StripAddressFor(kind, state.MixerFamily, Family::X32);
    prefix = address.Base;
    suffix = FaderSuffix(kind);
    // No fader group is counted from 0 (the headamps have no fader).
    if (address.Index == IndexForm::None) return 0;
    return address.Index == IndexForm::Plain ? 1 : 2;
}

int32_t FadePauseMs(int64_t faders) {
    if (faders < 1) return 0;
    return static_cast<int32_t>(std::lround(100.0 / static_cast<double>(faders) - 7.0));
}

void FadeCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    const std::string groupWord = NthWord(2, sentence);
    const std::string key = KeyPrefix(groupWord, GroupKeyLength);
    if (key.empty()) {
        Refuse(state, "Error: Missing fade value(s)");
        return;
    }
    if (!IsFaderGroup(key)) {
        Refuse(state, "Error: \"" + groupWord + "\" is no fader group: " + std::string(FaderGroupNames));
        return;
    }
    std::string prefix = "/ch/";
    std::string suffix;
    const int32_t digits = FaderAddress(state, key, prefix, suffix);

    // A one-fader group takes any word as its range; when the words after the group are no more
    // than its seconds and level ('fade main 1 0'), there is none.
    const std::string rangeWord = NthWord(3, sentence);
    const bool noRange = digits == 0 && ParseNumber(rangeWord).has_value() && CountFadeNumbers(sentence, 3) <= 2;
    int32_t first = 1, last = 1;
    if (digits != 0 && !ReadFaderRange(state, rangeWord, first, last)) return;

    int32_t sendFirst = 1, sendLast = 1;
    const int32_t sendsWord = noRange ? 3 : 4;
    const bool useSends = KeyPrefix(NthWord(sendsWord, sentence), GroupKeyLength) == "send";
    if (useSends && !ReadFaderRange(state, NthWord(sendsWord + 1, sentence), sendFirst, sendLast)) return;
    const auto values = ReadFadeWords(state, sentence, useSends ? sendsWord + 2 : sendsWord);
    if (!values) return;

    // The pause of a one-fader group is counted from its range word as written ('fade main 1-4').
    int32_t pauseFirst = first, pauseLast = last;
    if (digits == 0 && !noRange) {
        pauseFirst = std::max(1, RangeBound(rangeWord, 1));
        pauseLast = std::max(1, RangeBound(rangeWord, 2));
    }
    const int32_t pauseMs = FadePauseMs(CountOf(pauseFirst, pauseLast) * CountOf(sendFirst, sendLast));
    const int64_t steps = FadeSteps(values->Seconds);
    const float target = TargetPosition(values->Level, BottomPosition);

    auto address = [&](int32_t strip, int32_t send) {
        std::string text = prefix + ZeroPad(strip, digits);
        if (useSends) return text + "/mix/" + ZeroPad(send, 2) + "/level";
        return text + suffix;
    };

    // Nothing is clipped: a range that names an address which cannot exist moves nothing.
    if (!ConsoleHoldsFaders(state, key, first, last, useSends ? &sendFirst : nullptr, useSends ? &sendLast : nullptr))
        return;
    if (!FitsDigits(last, digits) || (useSends && !FitsDigits(sendLast, SendDigits))) {
        Refuse(state, NoSuchFader(address(std::max(first, last), std::max(sendFirst, sendLast))));
        return;
    }
    std::vector<FadeFader> faders;
    for (int32_t strip = first; strip <= last; ++strip) {
        for (int32_t send = sendFirst; send <= sendLast; ++send) faders.push_back({address(strip, send), target});
    }
    RunFade(state, faders, steps, pauseMs);
}

void CrossFadeCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& original = parsed.Plain();
    const std::string sentence = ReplaceAllNoCase(original, " fade ", " ");
    bool incomplete = false;

    CrossGroup a, b;
    a.Key = KeyPrefix(NthWord(2, sentence), GroupKeyLength);
    if (a.Key.empty()) incomplete = true;
    if (!ReadCrossRange(NthWord(3, sentence), a)) incomplete = true;
    const std::string levelA = NthWord(4, sentence);

    // A range where the second group word belongs means a group is missing.
    b.Key = KeyPrefix(NthWord(5, sentence), GroupKeyLength);
    if (b.Key.empty() || b.Key.find('-') != std::string::npos) incomplete = true;
    if (!ReadCrossRange(NthWord(6, sentence), b)) incomplete = true;

    const int32_t pauseMs = FadePauseMs(CountOf(a.First, a.Last) + CountOf(b.First, b.Last));
    const std::string levelB = NthWord(7, sentence);
    const std::string secondsWord = NthWord(8, sentence);

    if (incomplete) {
        Refuse(state, "Error: Missing xfade value(s)");
        return;
    }
    // Each level and the seconds are what their place holds, or refused: a word that is no number
    // is not read as the default. The second level and the seconds may be left out (the bottom,
    // 5 seconds).
    const std::optional<std::string> dbA = FadeLevelOf(levelA);
    const std::optional<std::string> dbB = levelB.empty() ? std::optional<std::string>("") : FadeLevelOf(levelB);
    for (const auto& [word, db] : {std::pair{&levelA, &dbA}, std::pair{&levelB, &dbB}}) {
        if (db->has_value()) continue;
        Refuse(state, "Error: \"" + *word + "\" is no number of dB for the xfade");
        return;
    }
    const std::optional<std::string> seconds = secondsWord.empty() ? std::optional<std::string>("") : FadeSecondsOf(secondsWord);
    if (!seconds) {
        Refuse(state, "Error: \"" + secondsWord + "\" is no number of seconds for the xfade");
        return;
    }
    if (const std::string extra = NthWord(9, sentence); !extra.empty()) {
        Refuse(state, "Error: \"" + extra + "\" comes after the seconds: an xfade takes no more words");
        return;
    }
    a.Target = TargetPosition(*dbA, ZeroDbPosition);
    b.Target = TargetPosition(*dbB, BottomPosition);
    for (const CrossGroup* group : {&a, &b}) {
        if (IsFaderGroup(group->Key)) continue;
        Refuse(state, "Error: \"" + group->Key + "\" is no fader group: " + std::string(FaderGroupNames));
        return;
    }
    for (const CrossGroup* group : {&a, &b}) {
        if (!RangesRunForward(state, {std::to_string(group->First) + "-" + std::to_string(group->Last)})) return;
    }

    const int64_t steps = FadeSteps(*seconds);

    for (CrossGroup* group : {&a, &b}) {
        group->Digits = FaderAddress(state, group->Key, group->Prefix, group->Suffix);
        if (group->Digits == 0) group->First = group->Last = 1;
    }
    for (const CrossGroup* group : {&a, &b}) {
        if (!ConsoleHoldsFaders(state, group->Key, group->First, group->Last)) return;
        if (!FitsDigits(group->Last, group->Digits)) {
            Refuse(state, NoSuchFader(group->Address(std::max(group->First, group->Last))));
            return;
        }
    }

    std::vector<FadeFader> faders;
    for (const CrossGroup* group : {&a, &b}) {
        for (int32_t strip = group->First; strip <= group->Last; ++strip)
            faders.push_back({group->Address(strip), group->Target});
    }
    RunFade(state, faders, steps, pauseMs);
}

void WaveCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    const int32_t channels = StrictInt(NthWord(2, sentence));
    const int32_t stepsPerCycle = StrictInt(NthWord(3, sentence));
    const int32_t seconds = StrictInt(NthWord(4, sentence));
    if (stepsPerCycle == 0) {
        Refuse(state, "Error: Wave needs a number of steps per cycle other than 0");
        return;
    }
    // The wave moves channels 1..channels: all of them must be the console's.
    if (channels >= 1 && !HoldsStripRange(state, StripKind::Channel, 1, channels)) return;

    const float angleStep = static_cast<float>(DegreesPerCycle / stepsPerCycle);
    float phase = -angleStep;
    MonotonicClock& clock = state.Env.Mono;
    const int64_t startMs = clock.NowMs();
    const int64_t lengthMs = static_cast<int64_t>(seconds) * 1000;

    for (;;) {
        float angle = phase;
        for (int32_t channel = 1; channel <= channels; ++channel) {
            const double wave = (std::sin(static_cast<double>(angle) * DegreesToRadians) + 1.0) * WaveHalf * WaveTop;
            SendPosition(state, "/ch/" + ZeroPad(channel, 2) + "/mix/fader", static_cast<float>(wave));
            PauseAfterMessage(state, state.BufferDelay);
            angle = angle + angleStep;
        }
        phase = phase + angleStep;
        const int64_t elapsedMs = clock.NowMs() - startMs;
        if (elapsedMs > lengthMs) break;
        // A wave over no channels sends nothing: wait out its time instead of spinning on the clock.
        if (channels < 1)
            state.Env.Sleep.SleepMs(static_cast<uint32_t>(std::min(lengthMs - elapsedMs + 1, LongestIdleSleepMs)));
    }
}

}  // namespace qn
