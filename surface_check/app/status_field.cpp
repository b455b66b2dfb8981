/*
 * Paints a status bar of parts whose records live in the core table: each part's rectangle comes
 * from the right edges, PlanStatusPaint turns its record into fill and text areas, and this widget
 * fills, picks a font and draws. SetStatusField stores each distinct font once and passes its
 * handle to the table. SetBlink starts a 500 ms timer whose ticks advance the table's blink state
 * until it reports no blinking part, which stops the timer.
 */
#include "app/status_field.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace vardel {

QColor QColourFromValue(std::int64_t value) {
    const Rgb rgb = ColourFromValue(value);
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

namespace {

constexpr int kFormatRight = 2;
constexpr int kFormatBottom = 8;
constexpr int kFormatWordBreak = 16;

// Centre wins over right when both bits are set, so a format with both aligns to the middle; with
// neither, text aligns left.
int QtTextFlags(std::int64_t format) {
    int flags = 0;
    if (format & kFormatCentre) {
        flags |= Qt::AlignHCenter;
    } else if (format & kFormatRight) {
        flags |= Qt::AlignRight;
    } else {
        flags |= Qt::AlignLeft;
    }
    // Vertical placement applies to single-line text only; other text starts at the top.
    if ((format & kFormatSingleLine) && (format & kFormatVerticalCentre)) {
        flags |= Qt::AlignVCenter;
    } else if ((format & kFormatSingleLine) && (format & kFormatBottom)) {
        flags |= Qt::AlignBottom;
    } else {
        flags |= Qt::AlignTop;
    }
    // Word wrap applies only to text that is not single-line.
    if (format & kFormatSingleLine) {
        flags |= Qt::TextSingleLine;
    } else if (format & kFormatWordBreak) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

// Rect's Right and Bottom lie outside it while QRect's corner constructor includes them, hence the
// minus one: Rect{0,0,10,5} becomes a 10 by 5 QRect.
QRect ToQRect(const Rect& rect) { return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)); }

}  // namespace

StatusField::StatusField(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    blinkTimer_.setInterval(500);
    connect(&blinkTimer_, &QTimer::timeout, this, &StatusField::BlinkTick);
}

void StatusField::SetParts(std::vector<int> rightEdges) {
    // An empty list falls back to one part spanning the whole width; edges beyond kParts are
    // dropped.
    if (rightEdges.empty()) rightEdges.push_back(-1);
    if (rightEdges.size() > static_cast<std::size_t>(StatusFieldTable::kParts)) {
        rightEdges.resize(StatusFieldTable::kParts);
    }
    rightEdges_ = std::move(rightEdges);
    update();
}

bool StatusField::SetStatusField(int part, const QString& text, std::int64_t textColour, std::int64_t backColour,
                                  int format, const QFont* font) {
    // Handle is the font's index plus one, 0 meaning the widget's font; an equal font already
    // stored reuses its handle, so repeated calls do not grow fonts_.
    std::int64_t handle = 0;
    if (font != nullptr) {
        const auto it = std::find(fonts_.begin(), fonts_.end(), *font);
        if (it == fonts_.end()) {
            fonts_.push_back(*font);
            handle = static_cast<std::int64_t>(fonts_.size());
        } else {
            handle = static_cast<std::int64_t>(it - fonts_.begin()) + 1;
        }
    }
    if (!table_.Set(part, text.toStdString(), textColour, backColour, format, handle)) return false;
    // A new font may raise sizeHint's height, so the geometry is renewed; repaint draws at once
    // rather than waiting for the event loop.
    updateGeometry();
    repaint();
    return true;
}

bool StatusField::SetBlink(int part, int mode) {
    if (!table_.SetBlink(part, mode)) return false;
    // One timer serves all parts; BlinkTick stops it once TickBlink returns false.
    if (!blinkTimer_.isActive()) blinkTimer_.start();
    update();
    return true;
}

void StatusField::BlinkTick() {
    if (!table_.TickBlink()) blinkTimer_.stop();
    update();
}

QRect StatusField::PartRect(int part) const {
    if (part < 0 || part >= static_cast<int>(rightEdges_.size())) return {};
    // A part starts at the previous edge, clamped at 0: edges {100, -1} at width 300 give part 1
    // the span 100 to 300.
    const int left = part == 0 ? 0 : std::max(0, rightEdges_[static_cast<std::size_t>(part - 1)]);
    int right = rightEdges_[static_cast<std::size_t>(part)];
    if (right < 0 || right > width()) right = width();
    return QRect(left, 0, std::max(0, right - left), height());
}

QSize StatusField::sizeHint() const {
    int lineHeight = QFontMetrics(font()).height();
    for (const QFont& f : fonts_) lineHeight = std::max(lineHeight, QFontMetrics(f).height());
    // Tall enough for the highest of the widget's and stored fonts plus 6 pixels.
    return {200, lineHeight + 6};
}

void StatusField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int part = 0; part < static_cast<int>(rightEdges_.size()); ++part) {
        const StatusFieldRec* rec = table_.Get(part);
        if (rec == nullptr) continue;
        const QRect item = PartRect(part);
        const StatusPaint paint = PlanStatusPaint(
            *rec, Rect{item.left(), item.top(), item.left() + item.width(), item.top() + item.height()});
        // A transparent record leaves the bar's own background behind the text.
        if (paint.Fill) painter.fillRect(ToQRect(paint.Area), QColourFromValue(paint.BackColour));
        if (!paint.DrawText) continue;
        // A negative text colour is drawn as value 0.
        painter.setPen(QColourFromValue(paint.TextColour < 0 ? 0 : paint.TextColour));
        // A handle outside fonts_ falls back to the widget's font.
        const bool ownFont = paint.Font > 0 && paint.Font <= static_cast<std::int64_t>(fonts_.size());
        QFont drawFont = ownFont ? fonts_[static_cast<std::size_t>(paint.Font - 1)] : font();
        const QString text = QString::fromStdString(rec->Text);
        const QRect area = ToQRect(paint.TextArea);
        // A single line wider than its part is drawn smaller, so that neither end is cut off.
        const int width = QFontMetrics(drawFont).horizontalAdvance(text);
        if ((paint.Format & kFormatSingleLine) && width > area.width() && area.width() > 0 &&
            drawFont.pointSizeF() > 0) {
            // Scales by area width over text width, at least 6 points: 10 pt text 200 px wide in
            // 150 px becomes 7.5 pt. A font sized in pixels reports no point size and is left as
            // is.
            drawFont.setPointSizeF(std::max(6.0, drawFont.pointSizeF() * area.width() / width));
        }
        painter.setFont(drawFont);
        painter.drawText(area, QtTextFlags(paint.Format), text);
    }
}

}  // namespace vardel
