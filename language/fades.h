#pragma once
// Fades, crossfades and waves: the three verbs, the fader address of a strip group, and the working
// limits and timing of the verbs.
#include <cstdint>
#include <string>

#include "helpers/sentence.h"
#include "state/shared_state.h"

namespace qn {

// 'fade chan 1-4 to -10 3', 'xfade chan 1 0 chan 2 -90 3', 'wave 8 36 10'.
void FadeCommand(SharedState& state, const ParsedSentence& sentence);
void CrossFadeCommand(SharedState& state, const ParsedSentence& sentence);
void WaveCommand(SharedState& state, const ParsedSentence& sentence);

// Steps per second of fade time, and the fade time when the seconds word is not an integer.
inline constexpr int32_t FadeStepsPerSecond = 10;
inline constexpr int32_t DefaultFadeSeconds = 5;

// Looks the group key (first four letters of the group word, lower-cased) up in the fader group
// table. Sets suffix to "/mix/fader" ("/fader" for "dca"), sets prefix for a known group (an unknown
// key leaves the caller's prefix, "/ch/") and returns the number of index digits (0: one fader, the
// number is left out of the address).
int32_t FaderAddress(SharedState& state, const std::string& groupKey, std::string& prefix, std::string& suffix);

// Pause after each message of a fade step that moves `faders` faders: 100 / faders - 7 ms, rounded
// to the nearest integer; 0 when faders is below 1 (no pause).
int32_t FadePauseMs(int64_t faders);

}  // namespace qn
