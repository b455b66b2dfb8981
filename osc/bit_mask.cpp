/*
 * Reads a bit-mask parameter's current value, checked against the range its width allows, and
 * returns it with one bit flipped, cleared or set by the verb; any other verb returns the value
 * unchanged.
 */
#include "osc/bit_mask.h"

#include <algorithm>
#include <limits>

#include "helpers/bits.h"
#include "osc/read_back.h"

namespace qn {

IntRange MaskRange(int32_t bits) {
    if (bits >= 31) return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    // A width of 8 gives 0..255; a negative width counts as 0 and gives 0..0.
    return {0, static_cast<int32_t>((uint32_t{1} << std::max(bits, 0)) - 1)};
}

std::optional<int32_t> SetParameterBit(SharedState& s, const std::string& address, Verb action, uint8_t bit,
                                       int32_t mode, int32_t bits) {
    const auto current = ReadBackIntWithin(s, address, MaskRange(bits));
    if (!current) return std::nullopt;
    int64_t value = *current;
    const bool wasSet = BitTest(value, bit);
    if (action == Verb::Toggle || action == Verb::Increase || action == Verb::Decrease) {
        if (wasSet)
            BitClear(value, bit);
        else
            BitSet(value, bit);
    } else if (action == Verb::Set) {
        // Set with a mode other than 0 or 1 leaves the bit as read.
        if (mode == 0) BitClear(value, bit);
        if (mode == 1) BitSet(value, bit);
    }
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value) & 0xFFFFFFFFu));
}

}  // namespace qn
