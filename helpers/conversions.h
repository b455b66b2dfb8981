#pragma once
// Number conversions. Integers are an optional sign and decimal digits in the 32-bit range; decimal
// numbers are read and written with "." whatever the locale. Every call site names which of the
// three integer forms it wants:
//   LenientInt  - 0 when the text is not an integer
//   TryInt      - leaves the target unchanged and returns false when the text is not an integer
//   StrictInt   - throws ConversionError("\"<word>\" is an invalid integer")
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qn {

std::optional<int32_t> ParseInt(std::string_view text);
int32_t LenientInt(std::string_view text);
bool TryInt(std::string_view text, int32_t& target);
int32_t StrictInt(std::string_view text);

// A decimal number: optional sign, digits with an optional "." fraction and optional exponent.
// Leading and trailing blanks are not accepted, as with the integer forms.
std::optional<double> ParseNumber(std::string_view text);
float LenientFloat(std::string_view text);
bool TryFloat(std::string_view text, float& target);
float StrictFloat(std::string_view text);  // throws ConversionError("\"<word>\" is an invalid float")

// The shortest text that reads back to the same float ("0.5", "-10", "1E-5").
std::string FloatText(float value);
std::string FloatText(double value);

}  // namespace qn
