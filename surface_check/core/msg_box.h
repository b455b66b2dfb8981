// The timed message box without a toolkit: buttons, default button, answers, countdown
// captions and the window layout. The shell measures text and draws; this decides.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vardel {

inline constexpr int kMsgBoxMinWidth = 120;
inline constexpr int kMsgBoxMaxWidth = 300;
inline constexpr int kMsgBoxScreenReserve = 300;
inline constexpr int kMsgBoxButtonWidth = 80;
inline constexpr int kMsgBoxButtonHeight = 25;
inline constexpr int kMsgBoxButtonGap = 15;
inline constexpr int kMsgBoxTopMargin = 15;
inline constexpr int kMsgBoxSideMargin = 20;
inline constexpr int kMsgBoxTextGap = 15;
inline constexpr int kMsgBoxBottomMargin = 15;
inline constexpr int kMsgBoxLineHeight = 36;
inline constexpr int kMsgBoxFontPoints = 8;  // Arial
inline constexpr int kMsgBoxTextBackground[3] = {247, 247, 247};

// The buttons a box offers.
enum class MsgBoxButtonSet { Ok, YesNo, YesNoCancel };
// What a box ends with: the button that has the focus then (OK counts as Yes), or none.
enum class MsgBoxAnswer { None, Yes, No, Cancel };

// Button captions: "OK"; "Yes", "No"; "Yes", "No", "Cancel".
std::vector<std::string> MsgBoxButtons(MsgBoxButtonSet buttons);

// The button (1-based) that the default answer selects among `count` buttons: Yes 1, No 2,
// Cancel 3, None 1; a button beyond the ones present becomes 1.
int MsgBoxDefaultButton(MsgBoxAnswer defaultAnswer, int count);

// The answer of the button that has the focus at the end (1-based; 0 = none): Yes, No, Cancel or None.
MsgBoxAnswer MsgBoxResult(int focusedButton);

// The caption shown: an empty caption becomes "MsgBox:".
std::string MsgBoxCaption(std::string_view caption);

// The default button's caption after `elapsedMs` of a countdown of `seconds`:
// caption + " (" + remaining whole seconds + ")".
std::string MsgBoxCountdownCaption(std::string_view caption, int seconds, int elapsedMs);

struct MsgBoxButtonPlace {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

struct MsgBoxLayout {
    std::string Text;  // text with leading and trailing blanks removed
    int Width = 0;     // window inner width W
    int Height = 0;    // window inner height H
    int X = 0;         // window position on the screen
    int Y = 0;
    int Lines = 0;      // L
    int TextLeft = 0;   // left margin of the text field
    int TextWidth = 0;  // text area width
    bool Scrolling = false;
    int ButtonWidth = 0;
    int ButtonGap = 0;
    std::vector<MsgBoxButtonPlace> Buttons;
};

// Lays out a box. `measure` gives the width in pixels of a text set on one line in the box's
// font. A text that fits on one line gets one line (not the ten line heights of the start value).
MsgBoxLayout LayOutMsgBox(std::string_view text, MsgBoxButtonSet buttons, int screenWidth, int screenHeight,
                          const std::function<int(std::string_view)>& measure);

// Number of lines `text` takes when wrapped at blanks into `width` pixels; a word wider than the
// width gets a line of its own. CR-separated lines each start a new line.
int CountWrappedLines(std::string_view text, int width, const std::function<int(std::string_view)>& measure);

}  // namespace vardel
