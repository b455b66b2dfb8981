#include "parameters/query_helpers.h"

#include "command/words.h"
#include "osc/engine.h"

namespace qn {

namespace {

// Sends PendingAddress as a plain query with the display off and returns the integer answer.
// The reply slot is cleared first, so a value left by an earlier message is never taken for the
// answer; answered tells whether the mixer replied at all.
int32_t AskInt(SharedState& state, bool& answered) {
    state.PendingTypes.clear();
    state.PendingInt = 0;
    state.ReplyAnswered = false;
    state.ShowOutput = false;
    SendOscMessage(state);
    const int32_t value = state.PendingInt;
    answered = state.ReplyAnswered;
    state.ShowOutput = true;
    return value;
}

// The routing address of the block of eight local input slots that holds slot s (1..32).
std::string InputBlockAddress(int32_t s) {
    const int32_t first = ((s - 1) / 8) * 8 + 1;
    return "/config/routing/IN/" + std::to_string(first) + "-" + std::to_string(first + 7);
}

int32_t HeadampFromAnswers(SharedState& state, int32_t channel) {
    const bool x32 = state.MixerFamily == "X32";
    state.PendingAddress = "/ch/" + ZeroPad(channel, 2) + (x32 ? "/config/source" : "/config/insrc");
    bool answered = false;
    const int32_t s = AskInt(state, answered);

    if (state.MixerFamily == "X-Air") {
        if (!answered) return -1;
        return (s >= 0 && s <= 15) ? s + 1 : -1;
    }
    if (!x32) {
        // No family known yet: nothing to interpret, the channel is taken as its own headamp.
        return channel;
    }
    if (!answered || s < 1 || s > 32) return -1;

    state.PendingAddress = InputBlockAddress(s);
    const int32_t k = AskInt(state, answered);
    // Blocks 16 and up (card and others) have no headamps; negative answers are no block at all.
    if (!answered || k < 0 || k >= 16) return -1;
    return 8 * k + ((s - 1) % 8);
}

}  // namespace

int32_t QueryHeadampIndex(SharedState& state, int32_t channel) {
    const std::string savedTypes = state.PendingTypes;
    const int32_t result = HeadampFromAnswers(state, channel);
    state.PendingTypes = savedTypes;
    return result;
}

int32_t QueryFxType(SharedState& state, const std::string& slot) {
    const std::string savedAddress = state.PendingAddress;
    const std::string savedTypes = state.PendingTypes;
    const std::string savedValue = state.PendingValue;
    const int32_t savedInt = state.PendingInt;
    const float savedFloat = state.PendingFloat;
    const bool savedShow = state.ShowOutput;

    state.PendingAddress = "/fx/" + slot + "/type";
    state.PendingTypes.clear();
    state.PendingInt = 0;
    state.ShowOutput = false;
    SendOscMessage(state);
    const int32_t type = state.PendingInt;

    state.PendingAddress = savedAddress;
    state.PendingTypes = savedTypes;
    state.PendingValue = savedValue;
    state.PendingInt = savedInt;
    state.PendingFloat = savedFloat;
    state.ShowOutput = savedShow;
    return type;
}

}  // namespace qn
