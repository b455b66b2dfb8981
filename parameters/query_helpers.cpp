#include "parameters/query_helpers.h"

#include "helpers/words.h"
#include "osc/engine.h"

namespace qn {

namespace {

// The routing address of the block of eight local input slots that holds slot s (1..32).
std::string InputBlockAddress(int32_t s) {
    const int32_t first = ((s - 1) / 8) * 8 + 1;
    return "/config/routing/IN/" + std::to_string(first) + "-" + std::to_string(first + 7);
}

}  // namespace

int32_t QueryHeadampIndex(SharedState& state, int32_t channel) {
    const bool x32 = state.MixerFamily == Family::X32;
    const std::string sourceAddress = "/ch/" + ZeroPad(channel, 2) + (x32 ? "/config/source" : "/config/insrc");
    if (!x32 && state.MixerFamily != Family::XAir) {
        // No family known yet: the answer would mean nothing, the channel is taken as its own headamp.
        SendLookUp(state, sourceAddress);
        return channel;
    }
    // The answers are checked against the parameters' own lists: a source or block past them is no
    // state of the console, said as such, and gives no headamp.
    const NameTable& sources = x32 ? state.Names.X32InputSourceNames : state.Names.XAirInputSourceNames;
    const auto source = ReadBackIntWithin(state, sourceAddress, IntRange{0, static_cast<int32_t>(sources.size()) - 1});
    if (!source) return -1;
    const int32_t s = *source;
    if (!x32) return (s >= 0 && s <= 15) ? s + 1 : -1;
    if (s < 1 || s > 32) return -1;

    const auto block = ReadBackIntWithin(state, InputBlockAddress(s),
                                         IntRange{0, static_cast<int32_t>(state.Names.X32InputBlockNames.size()) - 1});
    if (!block) return -1;
    const int32_t k = *block;
    // Blocks 16 and up (card and others) have no headamps; negative answers are no block at all.
    if (k < 0 || k >= 16) return -1;
    return 8 * k + ((s - 1) % 8);
}

}  // namespace qn
