/*
 * Parses decimal integers and numbers by explicit character rules, the numbers through
 * std::from_chars. Each parser has three failure policies on top of it: zero, false with the
 * target unchanged, or a thrown ConversionError. FloatText writes numbers back with std::to_chars.
 */
#include "helpers/conversions.h"

#include <charconv>
#include <cmath>

#include "helpers/errors.h"

namespace qn {

std::optional<int32_t> ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    bool negative = false;
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping above 2147483648 keeps the 64-bit sum from overflowing on long digit runs, yet
        // still lets "-2147483648" through. "2147483648" without a minus is refused by the range
        // check.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t LenientInt(std::string_view text) { return ParseInt(text).value_or(0); }

bool TryInt(std::string_view text, int32_t& target) {
    auto v = ParseInt(text);
    if (!v) return false;
    target = *v;
    return true;
}

int32_t StrictInt(std::string_view text) {
    auto v = ParseInt(text);
    if (!v) throw ConversionError("\"" + std::string(text) + "\" is an invalid integer");
    return *v;
}

std::optional<double> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view body = text;
    if (body.front() == '+') body.remove_prefix(1);
    // One leading '+' is removed because from_chars accepts only '-'; a second '+', as in "++1",
    // is refused.
    if (body.empty() || body.front() == '+') return std::nullopt;
    // Only plain decimal forms: no "inf", "nan" or hexadecimal.
    for (char c : body) {
        // The allowed characters may come in any order. The full-consumption check afterwards
        // rejects forms such as "1e" or "1-2", where from_chars stops after "1".
        bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
        if (!ok) return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return value;
}

float LenientFloat(std::string_view text) {
    auto v = ParseNumber(text);
    // The double is narrowed to float here and in the other float forms.
    return v ? static_cast<float>(*v) : 0.0f;
}

bool TryFloat(std::string_view text, float& target) {
    auto v = ParseNumber(text);
    if (!v) return false;
    target = static_cast<float>(*v);
    return true;
}

float StrictFloat(std::string_view text) {
    auto v = ParseNumber(text);
    if (!v) throw ConversionError("\"" + std::string(text) + "\" is an invalid float");
    return static_cast<float>(*v);
}

std::string FloatText(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::string FloatText(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

}  // namespace qn
