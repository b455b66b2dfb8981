#include "core/msg_box.h"

namespace vardel {

std::vector<std::string> MsgBoxButtons(int button_set) {
  if (button_set == 0) return {"OK"};
  if (button_set == 4) return {"Yes", "No"};
  return {"Yes", "No", "Cancel"};
}

int MsgBoxDefaultButton(int default_code, int count) {
  int button = 1;
  if (default_code == 7) button = 2;
  if (default_code == 2) button = 3;
  return button > count ? 1 : button;
}

int MsgBoxResult(int focused_button) {
  switch (focused_button) {
    case 1: return 6;
    case 2: return 7;
    case 3: return 2;
    default: return 0;
  }
}

std::string MsgBoxCaption(std::string_view caption) {
  return caption.empty() ? std::string("MsgBox:") : std::string(caption);
}

std::string MsgBoxCountdownCaption(std::string_view caption, int seconds, int elapsed_ms) {
  int remaining = (seconds * 1000 - elapsed_ms) / 1000;
  if (remaining < 0) remaining = 0;
  return std::string(caption) + " (" + std::to_string(remaining) + ")";
}

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

int CountParagraphLines(std::string_view text, int width, const std::function<int(std::string_view)>& measure) {
  int lines = 1;
  std::size_t line_start = 0;
  std::size_t last_fit = std::string_view::npos;  // end of the last word that fitted
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t blank = text.find(' ', pos);
    const std::size_t word_end = blank == std::string_view::npos ? text.size() : blank;
    const std::string_view candidate = text.substr(line_start, word_end - line_start);
    if (measure(candidate) > width && last_fit != std::string_view::npos) {
      // Start a new line after the last blank that fitted.
      ++lines;
      line_start = last_fit + 1;
      last_fit = std::string_view::npos;
      continue;
    }
    if (measure(candidate) > width) {
      // A single word wider than the area: a line of its own.
      if (word_end < text.size()) {
        ++lines;
        line_start = word_end + 1;
      }
      pos = word_end + 1;
      continue;
    }
    last_fit = word_end;
    pos = word_end + 1;
    if (word_end >= text.size()) break;
  }
  return lines;
}

}  // namespace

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

MsgBoxLayout LayOutMsgBox(std::string_view text, int button_set, int screen_width, int screen_height,
                          const std::function<int(std::string_view)>& measure) {
  MsgBoxLayout layout;
  layout.text = std::string(TrimBlanks(text));
  const int count = static_cast<int>(MsgBoxButtons(button_set).size());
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
  int text_lines = 0;
  for (std::size_t start = 0;;) {
    const std::size_t cr = layout.text.find('\r', start);
    const std::string_view line =
        std::string_view(layout.text).substr(start, cr == std::string::npos ? cr : cr - start);
    measured = std::max(measured, measure(line));
    ++text_lines;
    if (cr == std::string::npos) break;
    start = cr + 1;
  }
  int lines = text_lines;
  int left = kMsgBoxSideMargin;
  if (measured + 2 * kMsgBoxSideMargin > w) {
    w = std::min(measured + 2 * kMsgBoxSideMargin, kMsgBoxMaxWidth);
    lines = CountWrappedLines(layout.text, w - 2 * kMsgBoxSideMargin, measure);
  } else if (measured < w - 2 * kMsgBoxSideMargin) {
    left = (w - measured) / 2;
  }
  const int text_width = w - 2 * left;
  int h = kMsgBoxTopMargin + kMsgBoxLineHeight * lines + kMsgBoxTextGap + kMsgBoxButtonHeight + kMsgBoxBottomMargin;
  if (h > screen_height - kMsgBoxScreenReserve) {
    h = screen_height - kMsgBoxScreenReserve;
    lines = (h - 70) / kMsgBoxLineHeight;
    layout.scrolling = true;
  }
  layout.width = w;
  layout.height = h;
  layout.x = (screen_width - w) / 2;
  layout.y = (screen_height - h) / 2;
  layout.lines = lines;
  layout.text_left = left;
  layout.text_width = text_width;
  layout.button_width = bw;
  layout.button_gap = gap;
  const int y = kMsgBoxTopMargin + kMsgBoxTextGap + kMsgBoxLineHeight * lines;
  const int middle = (w - bw) / 2;
  if (count == 1) {
    layout.buttons.push_back({middle, y, bw, kMsgBoxButtonHeight});
  } else if (count == 2) {
    const int shift = bw / 2 + gap / 2;
    layout.buttons.push_back({middle - shift, y, bw, kMsgBoxButtonHeight});
    layout.buttons.push_back({middle + shift, y, bw, kMsgBoxButtonHeight});
  } else {
    layout.buttons.push_back({middle - bw - gap, y, bw, kMsgBoxButtonHeight});
    layout.buttons.push_back({middle, y, bw, kMsgBoxButtonHeight});
    layout.buttons.push_back({middle + bw + gap, y, bw, kMsgBoxButtonHeight});
  }
  return layout;
}

}  // namespace vardel
