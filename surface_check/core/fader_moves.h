// Which console faders a command of the checks moves, so that a command that moves faders is not
// started while an earlier command program still moves any of the same ones (a fade runs for its
// seconds inside its own command program, and two programs moving one fader leave it wherever the
// one that ends last put it).
#pragma once

#include <cstdint>
#include <string_view>

namespace vardel {

// A set of faders: bits 0 to 15 are channels 1 to 16, bit 16 the main fader.
using FaderSet = std::uint32_t;
inline constexpr int kFaderChannels = 16;
inline constexpr FaderSet kMainFader = FaderSet{1} << kFaderChannels;
inline constexpr FaderSet kEveryFader = (kMainFader << 1) - 1;

// The faders `command` moves: a fade ("fade chan 1-16 10 1", "fade mainlr fader 1 -90") the
// faders of its group and range, unless its time is 0 seconds or less (such a fade only reads the
// faders); an initialise command ("/-action/initall ,i 1" and the like) every fader; any other
// command none. A fade of a group other than channels or main counts as moving every fader.
FaderSet FadersMovedBy(std::string_view command);

// The longest time a fade of `command` runs, in milliseconds (its seconds, or the default 5 s
// when its time word is not an integer); 0 for a command that is not a fade.
int FadeRunMs(std::string_view command);

}  // namespace vardel
