// Faders moved by a command of the checks.
#include "core/fader_moves.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace vardel {

namespace {

constexpr std::string_view kInitialisePrefix = "/-action/init";
constexpr int kDefaultFadeSeconds = 5;  // the command program's time of a fade without a number

// Word `n` (1-based) of `text`, words separated by blanks.
std::string_view Word(std::string_view text, int n) {
    std::size_t pos = 0;
    for (int i = 1;; ++i) {
        pos = text.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos) return {};
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        if (i == n) return text.substr(pos, end - pos);
        pos = end;
    }
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsFade(std::string_view command) {
    const std::string verb = Lower(Word(command, 1));
    return verb == "fade" || verb == "fader";
}

// The channels of a range word "n" or "a-b", as far as they are channels 1 to 16.
FaderSet Channels(std::string_view range) {
    const std::size_t dash = range.find('-', 1);
    const std::optional<int> first = Integer(range.substr(0, dash));
    const std::optional<int> last = dash == std::string_view::npos ? first : Integer(range.substr(dash + 1));
    // A range the checks do not write moves whatever it names: count it as every channel.
    if (!first || !last) return kMainFader - 1;
    FaderSet set = 0;
    for (int n = std::max(*first, 1); n <= std::min(*last, kFaderChannels); ++n) set |= FaderSet{1} << (n - 1);
    return set;
}

}  // namespace

int FadeRunMs(std::string_view command) {
    if (!IsFade(command)) return 0;
    const std::optional<int> seconds = Integer(Word(command, 4));
    const int s = seconds ? *seconds : kDefaultFadeSeconds;
    return s > 0 ? s * 1000 : 0;
}

FaderSet FadersMovedBy(std::string_view command) {
    if (command.substr(0, kInitialisePrefix.size()) == kInitialisePrefix) return kEveryFader;
    if (!IsFade(command)) return 0;
    if (FadeRunMs(command) == 0) return 0;
    const std::string group = Lower(Word(command, 2)).substr(0, 4);
    if (group == "chan" || group == "ch") return Channels(Word(command, 3));
    if (group == "main" || group == "lr") return kMainFader;
    return kEveryFader;
}

}  // namespace vardel
