#include "app/status_field.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace vardel {

QColor ColourFromValue(std::int64_t value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

namespace {

Qt::Alignment AlignmentFromFormat(int format) {
  Qt::Alignment align;
  if (format & kFormatCenter) {
    align |= Qt::AlignHCenter;
  } else if (format & kFormatRight) {
    align |= Qt::AlignRight;
  } else {
    align |= Qt::AlignLeft;
  }
  // Vertical placement only applies to single-line text, as with the system's own
  // text drawing; wrapped text starts at the top.
  if ((format & kFormatSingleLine) && (format & kFormatVCenter)) {
    align |= Qt::AlignVCenter;
  } else if ((format & kFormatSingleLine) && (format & kFormatBottom)) {
    align |= Qt::AlignBottom;
  } else {
    align |= Qt::AlignTop;
  }
  return align;
}

}  // namespace

TStatusField::TStatusField(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  blinkTimer_.setInterval(500);
  connect(&blinkTimer_, &QTimer::timeout, this, &TStatusField::BlinkTick);
}

void TStatusField::SetParts(std::vector<int> rightEdges) {
  if (rightEdges.empty()) rightEdges.push_back(-1);
  if (rightEdges.size() > static_cast<std::size_t>(kStatusFieldParts)) {
    rightEdges.resize(kStatusFieldParts);
  }
  rightEdges_ = std::move(rightEdges);
  update();
}

bool TStatusField::SetStatusField(int part, const QString& text, std::int64_t textColour,
                                  std::int64_t backColour, int format,
                                  const std::optional<QFont>& font) {
  if (part < 0 || part >= kStatusFieldParts) return false;
  auto& slot = fields_[static_cast<std::size_t>(part)];
  if (!slot) {
    slot.emplace();
    slot->part = part;
    slot->blinkState = -1;
  }
  slot->text = text;
  slot->format = format;
  slot->textColour = textColour;
  slot->backColour = backColour;
  slot->font = font;
  updateGeometry();
  update(PartRect(part));
  return true;
}

bool TStatusField::SetBlink(int part, int mode) {
  if (part < 0 || part >= kStatusFieldParts) return false;
  auto& slot = fields_[static_cast<std::size_t>(part)];
  if (!slot) return false;
  if (mode == 0) {
    slot->blinkState = -1;
    slot->blinkMode = 0;
  } else {
    slot->blinkMode = mode;
    if (slot->blinkState == -1) slot->blinkState = 0;
    if (!blinkTimer_.isActive()) blinkTimer_.start();
  }
  update(PartRect(part));
  return true;
}

void TStatusField::BlinkTick() {
  bool anyBlinking = false;
  for (auto& slot : fields_) {
    if (slot && slot->blinkState != -1) {
      slot->blinkState = slot->blinkState == 0 ? 1 : 0;
      anyBlinking = true;
    }
  }
  if (!anyBlinking) blinkTimer_.stop();
  update();
}

const TStatusFieldRec* TStatusField::Record(int part) const {
  if (part < 0 || part >= kStatusFieldParts) return nullptr;
  const auto& slot = fields_[static_cast<std::size_t>(part)];
  return slot ? &*slot : nullptr;
}

QRect TStatusField::PartRect(int part) const {
  if (part < 0 || part >= static_cast<int>(rightEdges_.size())) return {};
  const int left = part == 0 ? 0 : std::max(0, rightEdges_[static_cast<std::size_t>(part - 1)]);
  int right = rightEdges_[static_cast<std::size_t>(part)];
  if (right < 0 || right > width()) right = width();
  if (right < left) right = left;
  return QRect(QPoint(left, 0), QPoint(right - 1, height() - 1));
}

QRect TStatusField::FillRect(int part) const {
  QRect rect = PartRect(part);
  if (rect.isNull()) return rect;
  if (part == 0) rect.setLeft(rect.left() + 1);
  rect.setRight(rect.right() - 3);
  return rect;
}

QRect TStatusField::TextRect(int part) const {
  QRect rect = FillRect(part);
  if (rect.isNull()) return rect;
  return rect.adjusted(2, 0, -2, 0);
}

QSize TStatusField::sizeHint() const {
  int lineHeight = QFontMetrics(font()).height();
  for (const auto& slot : fields_) {
    if (slot && slot->font) lineHeight = std::max(lineHeight, QFontMetrics(*slot->font).height());
  }
  return {200, lineHeight + 6};
}

void TStatusField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int part = 0; part < static_cast<int>(rightEdges_.size()); ++part) {
    const auto& slot = fields_[static_cast<std::size_t>(part)];
    if (!slot) continue;
    const TStatusFieldRec& rec = *slot;
    std::int64_t textColour = rec.textColour;
    std::int64_t backColour = rec.backColour;
    bool hidden = false;
    if (rec.blinkState == 1) {
      if (rec.blinkMode == 2) std::swap(textColour, backColour);
      if (rec.blinkMode == 1) hidden = true;
    }
    const QRect fill = FillRect(part);
    if (fill.isEmpty()) continue;
    // A back colour of -1 leaves the bar's own background behind the text.
    if (backColour != kTransparent) painter.fillRect(fill, ColourFromValue(backColour));
    if (hidden) continue;
    painter.setPen(ColourFromValue(textColour < 0 ? 0 : textColour));
    painter.setFont(rec.font ? *rec.font : font());
    const int flags = static_cast<int>(AlignmentFromFormat(rec.format)) |
                      ((rec.format & kFormatWordBreak) && !(rec.format & kFormatSingleLine)
                           ? Qt::TextWordWrap
                           : Qt::TextSingleLine);
    painter.drawText(TextRect(part), flags, rec.text);
  }
}

}  // namespace vardel
