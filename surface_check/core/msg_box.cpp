/*
 * Works out the timed message box's buttons, default, answer, caption and layout without drawing
 * anything. MsgBoxButtons gives the labels of a button set, and MsgBoxDefaultButton and
 * MsgBoxResult translate between answers and 1-based button positions. The caption helpers build
 * the title and its countdown suffix. LayOutMsgBox sizes the box from the button count and the
 * text, measuring text only through the caller's `measure` function. It wraps with
 * CountWrappedLines when the text is wider than the box can grow, and switches to a scrolling text
 * field when the box would not fit on the screen.
 */
#include "core/msg_box.h"

namespace vardel {

// YesNoCancel falls out of the switch to the shared three-label return, as does any value outside
// the enum.
std::vector<std::string> MsgBoxButtons(MsgBoxButtonSet buttons) {
    switch (buttons) {
        case MsgBoxButtonSet::Ok:
            return {"OK"};
        case MsgBoxButtonSet::YesNo:
            return {"Yes", "No"};
        case MsgBoxButtonSet::YesNoCancel:
            break;
    }
    return {"Yes", "No", "Cancel"};
}

// Positions are 1-based, and a default the set has no button for falls back to the first: Cancel
// with a Yes/No set (count 2) gives 3, which is over 2, so 1; Yes and None always give 1.
int MsgBoxDefaultButton(MsgBoxAnswer defaultAnswer, int count) {
    int button = 1;
    if (defaultAnswer == MsgBoxAnswer::No) button = 2;
    if (defaultAnswer == MsgBoxAnswer::Cancel) button = 3;
    return button > count ? 1 : button;
}

// Position 1 maps to Yes even for a single OK button; any position outside 1..3 gives None.
MsgBoxAnswer MsgBoxResult(int focusedButton) {
    switch (focusedButton) {
        case 1:
            return MsgBoxAnswer::Yes;
        case 2:
            return MsgBoxAnswer::No;
        case 3:
            return MsgBoxAnswer::Cancel;
        default:
            return MsgBoxAnswer::None;
    }
}

std::string MsgBoxCaption(std::string_view caption) {
    return caption.empty() ? std::string("MsgBox:") : std::string(caption);
}

// Integer division truncates the seconds left: 5 seconds with 1200 ms elapsed gives 3800 / 1000 =
// 3, shown as "(3)"; once the time is over it stays at 0.
std::string MsgBoxCountdownCaption(std::string_view caption, int seconds, int elapsedMs) {
    int remaining = (seconds * 1000 - elapsedMs) / 1000;
    if (remaining < 0) remaining = 0;
    return std::string(caption) + " (" + std::to_string(remaining) + ")";
}

namespace {

// Only spaces are trimmed; CR line breaks and tabs at the ends are kept.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Greedy wrap of one paragraph: each candidate runs from the current line start to the end of the
// next word, and the line breaks after the last word that fitted. Counting starts at 1, so an
// empty paragraph is one line.
int CountParagraphLines(std::string_view text, int width, const std::function<int(std::string_view)>& measure) {
    int lines = 1;
    std::size_t lineStart = 0;
    std::size_t lastFit = std::string_view::npos;  // end of the last word that fitted
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t blank = text.find(' ', pos);
        const std::size_t wordEnd = blank == std::string_view::npos ? text.size() : blank;
        const std::string_view candidate = text.substr(lineStart, wordEnd - lineStart);
        // With width 50 and "aaa bbb" where the whole measures 60, "aaa" fitted (lastFit 3), so a
        // second line starts at "bbb" and the same word is measured again from there.
        if (measure(candidate) > width && lastFit != std::string_view::npos) {
            // Start a new line after the last blank that fitted.
            ++lines;
            lineStart = lastFit + 1;
            lastFit = std::string_view::npos;
            continue;
        }
        // A word that does not fit even alone, with nothing before it on the line, still takes a
        // line; a new line is started after it only when more text follows.
        if (measure(candidate) > width) {
            // A single word wider than the area: a line of its own.
            if (wordEnd < text.size()) {
                ++lines;
                lineStart = wordEnd + 1;
            }
            pos = wordEnd + 1;
            continue;
        }
        lastFit = wordEnd;
        pos = wordEnd + 1;
        if (wordEnd >= text.size()) break;
    }
    return lines;
}

}  // namespace

// Each CR-separated paragraph is wrapped on its own and the counts are summed: "a\r\rb" gives 3
// lines even when everything fits.
int CountWrappedLines(std::string_view text, int width, const std::function<int(std::string_view)>& measure) {
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t cr = text.find('\r', start);
        const std::string_view paragraph = text.substr(start, cr == std::string_view::npos ? cr : cr - start);
        lines += CountParagraphLines(paragraph, width, measure);
        if (cr == std::string_view::npos) break;
        start = cr + 1;
    }
    return lines;
}

MsgBoxLayout LayOutMsgBox(std::string_view text, MsgBoxButtonSet buttons, int screenWidth, int screenHeight,
                          const std::function<int(std::string_view)>& measure) {
    MsgBoxLayout layout;
    layout.Text = std::string(TrimBlanks(text));
    // The width starts at the minimum and grows to fit the buttons. When the buttons would pass
    // the maximum width, button width and gap both shrink by one pixel at a time until they fit.
    const int count = static_cast<int>(MsgBoxButtons(buttons).size());
    int w = kMsgBoxMinWidth;
    int bw = kMsgBoxButtonWidth;
    int gap = kMsgBoxButtonGap;
    if (count > 1) {
        const int needed = bw * count + gap * (count + 1);
        if (needed > w) {
            if (needed > kMsgBoxMaxWidth) {
                while (bw * count + gap * (count + 1) > kMsgBoxMaxWidth) {
                    --bw;
                    --gap;
                }
                w = kMsgBoxMaxWidth;
            } else {
                w = needed;
            }
        }
    }
    // The widest of the CR-separated lines, each measured as one line.
    int measured = 0;
    int textLines = 0;
    // Each CR line is measured unwrapped, and the widest one decides whether the box must widen or
    // the text can be centred.
    for (std::size_t start = 0;;) {
        const std::size_t cr = layout.Text.find('\r', start);
        const std::string_view line =
            std::string_view(layout.Text).substr(start, cr == std::string::npos ? cr : cr - start);
        measured = std::max(measured, measure(line));
        ++textLines;
        if (cr == std::string::npos) break;
        start = cr + 1;
    }
    int lines = textLines;
    int left = kMsgBoxSideMargin;
    // Text wider than the box widens it up to the maximum, and the text is wrapped only at that
    // final width. Narrower text keeps the width and is centred by moving its left edge in.
    if (measured + 2 * kMsgBoxSideMargin > w) {
        w = std::min(measured + 2 * kMsgBoxSideMargin, kMsgBoxMaxWidth);
        lines = CountWrappedLines(layout.Text, w - 2 * kMsgBoxSideMargin, measure);
    } else if (measured < w - 2 * kMsgBoxSideMargin) {
        left = (w - measured) / 2;
    }
    const int textWidth = w - 2 * left;
    int h = kMsgBoxTopMargin + kMsgBoxLineHeight * lines + kMsgBoxTextGap + kMsgBoxButtonHeight + kMsgBoxBottomMargin;
    // A box taller than the screen leaves room above and below and scrolls its text. On a small
    // screen (a scaled one) the room is at most half the screen, and the text keeps a field of at
    // least one line, so that it stays readable.
    const int reserve = std::min(kMsgBoxScreenReserve, screenHeight / 2);
    if (h > screenHeight - reserve) {
        constexpr int kFixedHeight = kMsgBoxTopMargin + kMsgBoxTextGap + kMsgBoxButtonHeight + kMsgBoxBottomMargin;
        lines = std::max(1, (screenHeight - reserve - kFixedHeight) / kMsgBoxLineHeight);
        h = std::max(screenHeight - reserve, kFixedHeight + kMsgBoxLineHeight * lines);
        layout.Scrolling = true;
    }
    layout.Width = w;
    layout.Height = h;
    // The box is centred on the screen. The buttons sit below the text lines at the same y,
    // centred on `middle`, the x that centres one button in the box.
    layout.X = (screenWidth - w) / 2;
    layout.Y = (screenHeight - h) / 2;
    layout.Lines = lines;
    layout.TextLeft = left;
    layout.TextWidth = textWidth;
    layout.ButtonWidth = bw;
    layout.ButtonGap = gap;
    const int y = kMsgBoxTopMargin + kMsgBoxTextGap + kMsgBoxLineHeight * lines;
    const int middle = (w - bw) / 2;
    if (count == 1) {
        layout.Buttons.push_back({middle, y, bw, kMsgBoxButtonHeight});
    } else if (count == 2) {
        // Two buttons are each pushed half a button plus half a gap away from the centre, leaving
        // about one gap between them.
        const int shift = bw / 2 + gap / 2;
        layout.Buttons.push_back({middle - shift, y, bw, kMsgBoxButtonHeight});
        layout.Buttons.push_back({middle + shift, y, bw, kMsgBoxButtonHeight});
    } else {
        // Three buttons put the middle one at the centre and the other two one button plus one gap
        // to either side.
        layout.Buttons.push_back({middle - bw - gap, y, bw, kMsgBoxButtonHeight});
        layout.Buttons.push_back({middle, y, bw, kMsgBoxButtonHeight});
        layout.Buttons.push_back({middle + bw + gap, y, bw, kMsgBoxButtonHeight});
    }
    return layout;
}

}  // namespace vardel
