#pragma once
// The console family the program speaks to: it picks the addresses, the shapes and the words of
// every family-dependent command. Set from the port (10023, 10024) and the mixer setting; its text
// appears only where a line is printed.
#include <string_view>

namespace qn {

enum class Family { Unknown, X32, XAir };

// "X32", "X-Air", or empty while no family is known.
constexpr std::string_view FamilyText(Family family) {
    switch (family) {
        case Family::X32:
            return "X32";
        case Family::XAir:
            return "X-Air";
        case Family::Unknown:
            break;
    }
    return {};
}

// The family a text names ("X32", "X-Air"); Unknown for any other text.
constexpr Family FamilyFromText(std::string_view text) {
    if (text == "X32") return Family::X32;
    if (text == "X-Air") return Family::XAir;
    return Family::Unknown;
}

}  // namespace qn
