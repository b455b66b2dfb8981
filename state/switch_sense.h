#pragma once
// How an on/off word reads against a switch's value: plainly (on is 1), or inverted as a mute
// (on is 0, "mute on" writes the channel's on switch as 0).
#include <cstdint>

namespace qn {

enum class SwitchSense : uint8_t { Plain, Inverted };

}  // namespace qn
