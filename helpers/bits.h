#pragma once
// Single bits of an integer parameter. Bit numbers count from 0 at the least significant bit.
#include <cstdint>
#include <string_view>

namespace qn {

bool BitTest(int64_t value, uint8_t bit);
void BitClear(int64_t& value, uint8_t bit);
void BitSet(int64_t& value, uint8_t bit);
// value := the mask the binary digits spell, most significant digit first ("101" is 5).
// False (value 0) when the text is empty or holds anything but 0 and 1.
bool BitStringToInt(std::string_view text, int32_t& value);

}  // namespace qn
