// The coloured status field: one record per status-bar part (text, drawing format, colours,
// font, blink), and the paint plan a part is drawn from. The shell keeps one table and paints
// from PlanStatusPaint; nothing here draws.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/environment.h"

namespace vardel {

// Colour value with red in the low byte, then green, then blue.
constexpr std::int64_t ColourValue(Rgb c) { return c.Red | (c.Green << 8) | (c.Blue << 16); }
constexpr Rgb ColourFromValue(std::int64_t v) {
    return Rgb{static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF)};
}
inline constexpr std::int64_t kTransparent = -1;

// Drawing format flags.
inline constexpr int kFormatCentre = 1;
inline constexpr int kFormatVerticalCentre = 4;
inline constexpr int kFormatSingleLine = 32;

struct StatusFieldRec {
    std::int64_t Part = 0;
    std::string Text;
    std::int64_t Format = 0;
    std::int64_t TextColour = 0;
    std::int64_t BackColour = 0;   // kTransparent: the bar's own background shows
    std::int64_t Font = 0;         // 0: the current font
    std::int64_t BlinkState = -1;  // -1 not blinking, else 0 or 1
    std::int64_t BlinkMode = 0;    // 1 hide text while state is 1, 2 swap colours while state is 1
};

struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct StatusPaint {
    Rect Area;          // the part's rectangle after the edge adjustments
    bool Fill = false;  // false: transparent background
    std::int64_t TextColour = 0;
    std::int64_t BackColour = 0;
    bool DrawText = true;
    Rect TextArea;  // area shrunk by 2 pixels left and right
    std::int64_t Format = 0;
    std::int64_t Font = 0;
};

class StatusFieldTable {
public:
    static constexpr int kParts = 16;

    // Sets (or replaces) the text and look of a part; false for a part outside 0..15.
    bool Set(int part, const std::string& text, std::int64_t textColour, std::int64_t backColour, int format,
             std::int64_t font = 0);
    const StatusFieldRec* Get(int part) const;
    // Starts blinking a part in mode 1 or 2 (false for an unset part or a bad mode).
    bool SetBlink(int part, int mode);
    // One blink timer tick: flips every blinking record; false when no record blinks any more
    // (the timer is then stopped).
    bool TickBlink();

private:
    std::array<std::unique_ptr<StatusFieldRec>, kParts> slots_;
};

// How part `rec` is painted into `item`.
StatusPaint PlanStatusPaint(const StatusFieldRec& rec, Rect item);

}  // namespace vardel
