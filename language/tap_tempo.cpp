// Tap tempo: the delay time of a delay effect, from taps sent in time with the music or from a tempo
// in beats per minute. The tap series lives in the shared state from one command to the next.
#include "language/tap_tempo.h"

#include <algorithm>
#include <cmath>

#include "helpers/conversions.h"
#include "language/show_control.h"
#include "osc/engine.h"
#include "parameters/fx_effect_model.h"
#include "parameters/fx_numbering.h"
#include "parameters/fx_type_lookup.h"

namespace qn {

namespace {

constexpr double MsPerDay = 86400000.0;
// Taps count in one series for this long after its first tap.
constexpr double SeriesWindowMs = 6000.0;
// A delay effect's time runs up to this many milliseconds.
constexpr double FullDelayMs = 3000.0;

// Effect types (the common numbering of parameters/fx_numbering.h) whose delay time lives elsewhere or needs more taps.
constexpr int32_t StereoDelayType = 10;
constexpr int32_t RhythmDelayType = 12;

// Reads the slot's effect type and sets how many taps a series needs and which parameter holds
// the delay time. False when the console did not answer: which parameter to write is not known.
bool ReadEffectType(SharedState& state, const std::string& slot) {
    const auto reported = QueryFxType(state, slot);
    if (!reported) return false;
    // The slot reports the effect in its own numbering (an X-Air's differs from the X32's).
    const int32_t type = CommonFxType(state, LenientInt(slot), *reported);
    state.Tap.TapsNeeded = type == RhythmDelayType ? 3 : 2;
    state.Tap.FxTempoParam = type == StereoDelayType ? "02" : "01";
    state.Tap.FxTempoType = type;
    return true;
}

// The delay time in ms on the scale of the parameter that holds it, as the console has it (a delay's
// Time runs 1..3000 ms), kept within 0..1: a tempo below 20 bpm, or taps further apart than the
// longest time, ask for more delay than the effect has. A parameter that is not a linear number
// (an effect whose first parameters are lists or log scales) takes the time as a fraction of
// 3000 ms.
void SendDelayTime(SharedState& state, const std::string& slot, double ms) {
    double fraction = ms / FullDelayMs;
    const FxEffectParameter* parameter = FxEffectParameterOf(state.Tap.FxTempoType, LenientInt(state.Tap.FxTempoParam));
    if (parameter != nullptr && parameter->Scale == FxScale::Linear && parameter->Hi > parameter->Lo)
        fraction = (ms - parameter->Lo) / (parameter->Hi - parameter->Lo);
    PendingMessage message;
    message.Address = "/fx/" + slot + "/par/" + state.Tap.FxTempoParam;
    message.Types = "f";
    message.Float = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    SendOscMessage(state, message);
}

}  // namespace

void TapTempoCommand(SharedState& state, const std::string& slot, const std::string& value) {
    // The slot is a bare number of an effect slot the console has; a tempo must be a number above 0.
    const auto slotNumber = ParseInt(slot);
    if (!slotNumber) {
        Refuse(state, "Error: \"" + slot + "\" is no effect slot: write the slot as a number, taptempo 1 120");
        return;
    }
    if (!HasFxSlot(state, *slotNumber)) return;
    if (!value.empty()) {
        const auto tempo = ParseNumber(value);
        if (!tempo || !std::isfinite(*tempo) || *tempo <= 0.0) {
            Refuse(state, "Error: \"" + value + "\" is no tempo in beats per minute");
            return;
        }
    }
    state.Tap.TapTime = state.Env.Clock.Now();
    // At present-day dates a count of days in a double resolves about a microsecond: the interval
    // is taken in whole microseconds, so that a tap exactly at the end of the window stays in it.
    const double elapsed =
        std::round(std::fabs(state.Tap.TapTime - state.Tap.FirstTapTime) * MsPerDay * 1000.0) / 1000.0;

    // A tap with no series begun (the first after start-up) starts one: the program's start is no tap.
    const bool newSeries = elapsed > SeriesWindowMs || state.Tap.TapCount == 0;
    if (newSeries || !value.empty()) {
        if (!ReadEffectType(state, slot)) {
            // No series begins, and nothing is sent: the next tap asks again.
            state.Tap.TapCount = 0;
            return;
        }
        if (value.empty()) {
            state.Tap.TapCount = 1;
            state.Tap.FirstTapTime = state.Tap.TapTime;
            RecordDone(state);  // the first tap of a series, counted
            return;
        }
        // A beat lasts 60000 / bpm ms. A tempo of zero or below names no delay time and sends nothing.
        const auto bpm = ParseNumber(value);
        if (!bpm || !std::isfinite(*bpm) || *bpm <= 0.0) return;
        SendDelayTime(state, slot, 60000.0 / *bpm);
        return;
    }

    ++state.Tap.TapCount;
    if (state.Tap.TapCount >= state.Tap.TapsNeeded && state.Tap.TapCount > 1) {
        SendDelayTime(state, slot, elapsed / (state.Tap.TapCount - 1));
    } else {
        RecordDone(state);  // a tap of the series, counted
    }
}

}  // namespace qn
