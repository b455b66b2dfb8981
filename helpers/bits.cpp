/*
 * Reads and changes single bits of a 64-bit parameter through one shared mask. It also turns a
 * text of binary digits into a 32-bit value.
 */
#include "helpers/bits.h"

namespace qn {

namespace {
// Bit numbers wrap modulo 64, so bit 65 addresses bit 1 and the shift never reaches 64.
uint64_t Mask(uint8_t bit) { return uint64_t{1} << (bit % 64); }
}  // namespace

bool BitTest(int64_t value, uint8_t bit) { return (static_cast<uint64_t>(value) & Mask(bit)) != 0; }

void BitClear(int64_t& value, uint8_t bit) { value = static_cast<int64_t>(static_cast<uint64_t>(value) & ~Mask(bit)); }

void BitSet(int64_t& value, uint8_t bit) { value = static_cast<int64_t>(static_cast<uint64_t>(value) | Mask(bit)); }

bool BitStringToInt(std::string_view text, int32_t& value) {
    value = 0;
    if (text.empty()) return false;
    uint32_t mask = 0;
    for (char c : text) {
        if (c != '0' && c != '1') return false;
        // Most significant digit first; digits beyond 32 push the earliest ones out.
        mask = (mask << 1) | static_cast<uint32_t>(c - '0');
    }
    // A mask with bit 31 set comes out negative, so 32 ones read as -1.
    value = static_cast<int32_t>(mask);
    return true;
}

}  // namespace qn
