#pragma once
// Settings of the program itself reached through the object stage: scheduled triggers and countdowns,
// the strip switch, the real-world-values switch, a pause, the mixer model, the send delay and the
// buffer delay. None of them is ever sent to the mixer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace qn {

// When objectKey (the object word cut to four lower-case letters) names a tool setting, applies it
// for message.Action and returns true; otherwise returns false and changes nothing.
// workingText is the normalised sentence; indexWord is its word 3 as typed.
// Throws ConversionError for a trigger slot word that is not an integer.
bool RunToolSetting(SharedState& state, PendingMessage& message, std::string_view objectKey,
                    const std::string& workingText, const std::string& indexWord);

// The milliseconds a word gives when a pause can hold them: a whole number from 0 to 65535 (the
// sleep takes 16 bits). Any other word is refused with its line, 'Error: "70000" is no number of
// milliseconds from 0 to 65535', and nothing is returned.
std::optional<int32_t> HeldMilliseconds(SharedState& state, const std::string& word);

}  // namespace qn
