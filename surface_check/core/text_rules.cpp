/*
 * Text helpers with no shared state: the command program's argument vector, the time stamp, the
 * first line of the config content, address trimming and checking, the config bytes, folder
 * joining and font point size. Each function builds its result only from its arguments.
 */
#include "core/text_rules.h"

#include <cmath>
#include <cstdlib>

namespace vardel {

std::vector<std::string> CommandToolArguments(std::string_view address, std::string_view command) {
    return {"-c", "-i", std::string(address), "-p", "10023", "-o", std::string(command), "-e", "-n"};
}

namespace {

void AppendTwoDigits(std::string& out, int value) {
    // Negative values print as "00"; values of 100 or more keep only their last two digits, so 123
    // gives "23".
    if (value < 0) value = 0;
    value %= 100;
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string FormatTimeStampText(const LocalDateTime& now) {
    std::string out = "Time: ";
    AppendTwoDigits(out, now.Hour);
    out.push_back(':');
    AppendTwoDigits(out, now.Minute);
    out.push_back(' ');
    return out;
}

std::string FirstLine(std::string_view content) {
    // With no CR or LF, find_first_of gives npos and substr takes the whole rest.
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    const auto end = content.find_first_of("\r\n");
    return std::string(content.substr(0, end));
}

std::string TrimAddress(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool IsDottedIpv4(std::string_view text) {
    int parts = 0;
    std::size_t pos = 0;
    while (true) {
        std::size_t digits = 0;
        int value = 0;
        // A fourth digit in one part returns false at once, before the value can grow.
        while (pos + digits < text.size() && text[pos + digits] >= '0' && text[pos + digits] <= '9') {
            if (digits == 3) return false;
            value = value * 10 + (text[pos + digits] - '0');
            ++digits;
        }
        if (digits == 0 || value > 255) return false;
        if (digits > 1 && text[pos] == '0') return false;
        ++parts;
        pos += digits;
        // After the fourth part nothing may follow, so "1.2.3.4." fails.
        if (parts == 4) return pos == text.size();
        // "1.2.3" ends after the third part and fails here.
        if (pos >= text.size() || text[pos] != '.') return false;
        ++pos;
    }
}

std::string ConfigFileBytes(std::string_view address) {
    std::string out(address);
    out += "\r\n";
    return out;
}

std::string JoinFolder(std::string_view folder, std::string_view name) {
    // An empty folder means the current one; "./" keeps a program name from being looked up
    // on the search path.
    std::string out = folder.empty() ? std::string("./") : std::string(folder);
    // A folder already ending in "/" or "\" gets no second separator.
    if (!out.empty() && out.back() != '/' && out.back() != '\\') out.push_back('/');
    out += name;
    return out;
}

int PointSizeFromHeight(int height, int pixelsPerInch) {
    if (height == 0 || pixelsPerInch <= 0) return 0;
    // Example: height -16 at 96 pixels per inch gives 16 x 72 / 96 = 12; under the default
    // rounding mode 12.5 would become 12.
    const double points = std::abs(static_cast<double>(height)) * 72.0 / pixelsPerInch;
    return static_cast<int>(std::nearbyint(points));
}

}  // namespace vardel
