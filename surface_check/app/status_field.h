// The coloured status field: a status-bar widget whose parts are painted by the
// program itself, each from a record of text, colours, text format and font.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vardel {

// Text-drawing flags of a part, with the values the program uses for them.
enum TextFormatFlag : int {
  kFormatLeft = 0,
  kFormatCenter = 1,
  kFormatRight = 2,
  kFormatTop = 0,
  kFormatVCenter = 4,
  kFormatBottom = 8,
  kFormatWordBreak = 16,
  kFormatSingleLine = 32,
};

// Colour value with red in the low byte, then green, then blue; -1 = transparent.
constexpr std::int64_t RgbValue(int red, int green, int blue) {
  return static_cast<std::int64_t>(red) | (static_cast<std::int64_t>(green) << 8) |
         (static_cast<std::int64_t>(blue) << 16);
}
constexpr std::int64_t kTransparent = -1;

// One part of the status bar that has been set.
struct TStatusFieldRec {
  int part = 0;
  QString text;
  int format = 0;
  std::int64_t textColour = 0;
  std::int64_t backColour = 0;
  std::optional<QFont> font;  // empty: the widget's own font
  int blinkState = -1;        // -1 = not blinking; otherwise 0 or 1
  int blinkMode = 0;          // 1 = hide the text in state 1; 2 = swap colours in state 1
};

constexpr int kStatusFieldParts = 16;

QColor ColourFromValue(std::int64_t value);

// The status-bar field. Parts are laid out side by side; by default there is one
// part that spans the whole width.
class TStatusField : public QWidget {
  Q_OBJECT
 public:
  explicit TStatusField(QWidget* parent = nullptr);

  // Right edges of the parts in pixels; -1 stretches a part to the right border.
  void SetParts(std::vector<int> rightEdges);

  // Sets or replaces the text and look of one part and repaints it. A part
  // outside 0 to 15 is refused with false and changes nothing.
  bool SetStatusField(int part, const QString& text, std::int64_t textColour,
                      std::int64_t backColour, int format, const std::optional<QFont>& font);

  // Starts or stops blinking of a part that has been set (mode 1 or 2; 0 stops).
  bool SetBlink(int part, int mode);
  // One blink step: flips every blinking part; stops the timer when none blinks.
  void BlinkTick();

  const TStatusFieldRec* Record(int part) const;
  QRect PartRect(int part) const;
  // Where the text of a part is drawn: the part's rectangle, left edge of part 0
  // one pixel in, right edge three pixels in, then two more pixels on each side.
  QRect TextRect(int part) const;
  bool BlinkTimerActive() const { return blinkTimer_.isActive(); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect FillRect(int part) const;

  std::array<std::optional<TStatusFieldRec>, kStatusFieldParts> fields_;
  std::vector<int> rightEdges_{-1};
  QTimer blinkTimer_;
};

}  // namespace vardel
