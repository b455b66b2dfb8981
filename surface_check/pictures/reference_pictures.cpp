/*
 * Draws the reference pictures of the control surface, and a small menu icon, into images.
 * DrawReferencePicture looks up the picture's spec and its marked controls, then paints in layers:
 * header, console body, every surface control (marked ones in red), the strip numbers and the
 * arrows, so each layer covers the one before it. DrawControl picks the drawing function for each
 * control kind, and each function works only from the control's rectangle and label. All painting
 * goes to a 32-bit canvas, and Stored turns the finished canvas into a 24-bit image with a fixed
 * resolution.
 */
#include "pictures/reference_pictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vardel {
namespace {

// Pictures are kept as the program stores its bitmaps: 24 bits per pixel, 2,834 pixels per metre.
constexpr int kDotsPerMetre = 2834;

// Drawing colours. Nothing but a marked control, its arrow and a check's caption is red.
struct Rgb {
    // Colour channels 0..255, handed unchanged to QColor.
    int R, G, B;
};
constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kInk{32, 34, 38};
constexpr Rgb kSubtleInk{96, 102, 110};
constexpr Rgb kBodyFill{224, 227, 231};
constexpr Rgb kBodyLine{64, 68, 74};
constexpr Rgb kSectionFill{242, 243, 245};
constexpr Rgb kSectionLine{132, 138, 146};
constexpr Rgb kButtonFill{253, 253, 253};
constexpr Rgb kKeyFill{232, 234, 237};
constexpr Rgb kControlLine{58, 62, 68};
constexpr Rgb kKnobFill{208, 212, 217};
constexpr Rgb kSlot{70, 74, 80};
constexpr Rgb kCapFill{246, 247, 248};
constexpr Rgb kScribbleFill{212, 229, 242};
constexpr Rgb kScreenFill{34, 48, 62};
constexpr Rgb kScreenDetail{88, 112, 136};
constexpr Rgb kScreenText{196, 214, 230};
constexpr Rgb kStartGreen{36, 168, 84};
constexpr Rgb kMark{224, 0, 0};
constexpr Rgb kMarkDark{150, 0, 0};
constexpr Rgb kMarkPale{255, 226, 226};

QColor Colour(Rgb c) { return QColor(c.R, c.G, c.B); }

QRectF ToRectF(const ControlRect& r) { return QRectF(r.X, r.Y, r.W, r.H); }

// Sized in pixels rather than points, so text size follows the picture's pixel geometry and not
// the screen's resolution.
QFont PixelFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Draws text centred in `box`, shrinking the font (down to 5 pixels) until it fits.
void DrawFittedText(QPainter& p, const QRectF& box, const QString& text, int pixels, bool bold, Rgb colour,
                    int align = Qt::AlignCenter) {
    // An empty text draws nothing and leaves the painter's font and pen as they were.
    if (text.isEmpty()) return;
    QFont font = PixelFont(pixels, bold);
    // Tries each size from `pixels` down to 5 and keeps the first that fits, allowing 2 pixels of
    // extra height. If none fits, the 5-pixel font is used and the text may overflow. For a
    // `pixels` below 5 the loop never runs and that size is used. Example: text needing 46 px at
    // size 8 and 38 px at size 7 in a 40 px box is drawn at 7.
    for (int size = pixels; size >= 5; --size) {
        font = PixelFont(size, bold);
        const QRectF needed = QFontMetricsF(font).boundingRect(box, align, text);
        if (needed.width() <= box.width() && needed.height() <= box.height() + 2) break;
    }
    p.setFont(font);
    p.setPen(Colour(colour));
    p.drawText(box, align, text);
}

void DrawSection(QPainter& p, const SurfaceControl& c) {
    // The half-pixel inset puts the 1-pixel outline on pixel centres, inside the control's
    // rectangle.
    const QRectF r = ToRectF(c.Rect).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(Colour(kSectionLine), 1));
    p.setBrush(Colour(kSectionFill));
    p.drawRoundedRect(r, 4, 4);
    const QString title = QString::fromUtf8(c.Label);
    if (title.isEmpty()) return;
    // One 10-pixel title line per '\n' plus one, at the top of the section. Example: a label with
    // one '\n' gets a 20-pixel title box.
    const int lines = static_cast<int>(title.count(QLatin1Char('\n'))) + 1;
    DrawFittedText(p, QRectF(r.x() + 2, r.y() + 2, r.width() - 4, 10.0 * lines), title, 8, true, kInk,
                   Qt::AlignHCenter | Qt::AlignTop);
}

void DrawButton(QPainter& p, const SurfaceControl& c, bool marked, bool key) {
    const QRectF r = ToRectF(c.Rect).adjusted(0.5, 0.5, -0.5, -0.5);
    // A marked button is red with a dark red edge and a bold white label. A screen key (`key`) has
    // a grey fill and a 7-pixel label.
    p.setPen(QPen(Colour(marked ? kMarkDark : kControlLine), 1));
    p.setBrush(Colour(marked ? kMark : (key ? kKeyFill : kButtonFill)));
    p.drawRoundedRect(r, 2, 2);
    DrawFittedText(p, r.adjusted(1, 0, -1, 0), QString::fromUtf8(c.Label), key ? 7 : 8, marked, marked ? kPaper : kInk);
}

void DrawKnob(QPainter& p, const QRectF& r, bool marked) {
    const QPointF centre = r.center();
    // One pixel is kept free between the knob and its rectangle's edge.
    const double radius = r.width() / 2.0 - 1.0;
    // Scale dots around the knob, 7 o'clock to 5 o'clock.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(marked ? kMark : kSubtleInk));
    // Eleven dots 27 degrees apart, from 225 degrees down to -45, a 270-degree sweep. Angles count
    // anticlockwise from 3 o'clock, so the sine is subtracted because image y grows downward. The
    // dots sit 2.5 px outside the radius.
    for (int i = 0; i <= 10; ++i) {
        const double angle = (225.0 - 27.0 * i) * M_PI / 180.0;
        const QPointF dot(centre.x() + (radius + 2.5) * std::cos(angle), centre.y() - (radius + 2.5) * std::sin(angle));
        p.drawEllipse(dot, 0.7, 0.7);
    }
    p.setPen(QPen(Colour(marked ? kMarkDark : kControlLine), 1.2));
    p.setBrush(Colour(marked ? kMark : kKnobFill));
    // The body is 1.5 px smaller than the radius, which keeps it clear of the scale dots.
    p.drawEllipse(centre, radius - 1.5, radius - 1.5);
    // Pointer at 11 o'clock.
    const double angle = 110.0 * M_PI / 180.0;
    p.setPen(QPen(Colour(marked ? kPaper : kInk), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre,
               QPointF(centre.x() + (radius - 3) * std::cos(angle), centre.y() - (radius - 3) * std::sin(angle)));
}

void DrawEncoder(QPainter& p, const SurfaceControl& c, bool marked) {
    const QRectF r = ToRectF(c.Rect);
    DrawKnob(p, r, marked);
    // The label box reaches 16 px past the knob on each side, so captions wider than the knob
    // still fit before the font is shrunk.
    const QRectF label(r.x() - 16, r.bottom() + 2, r.width() + 32, 9);
    DrawFittedText(p, label, QString::fromUtf8(c.Label), 7, marked, marked ? kMark : kInk);
}

// The `marked` state is not used here: a screen encoder is always drawn plain, with its pointer
// straight up.
void DrawScreenEncoder(QPainter& p, const SurfaceControl& c) {
    const QRectF r = ToRectF(c.Rect);
    p.setPen(QPen(Colour(kControlLine), 1));
    p.setBrush(Colour(kKnobFill));
    p.drawEllipse(r.center(), r.width() / 2 - 1, r.height() / 2 - 1);
    p.setPen(QPen(Colour(kInk), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.center(), QPointF(r.center().x(), r.top() + 3));
}

void DrawFader(QPainter& p, const SurfaceControl& c, bool marked) {
    const QRectF r = ToRectF(c.Rect);
    const double cx = r.center().x();
    const double top = r.top() + 4;
    const double bottom = r.bottom() - 4;
    // Scale ticks left and right of the slot.
    p.setPen(QPen(Colour(marked ? kMark : kSectionLine), 1));
    // Nine ticks evenly spaced from top to bottom, with a 4 px gap each side of the slot centre.
    // Tick 2 (the 0 dB mark) spans the full half-width and the others are 3 px shorter.
    for (int i = 0; i <= 8; ++i) {
        const double y = top + (bottom - top) * i / 8.0;
        const double half = (i == 2) ? r.width() / 2 : r.width() / 2 - 3;
        p.drawLine(QPointF(cx - half, y), QPointF(cx - 4, y));
        p.drawLine(QPointF(cx + 4, y), QPointF(cx + half, y));
    }
    // Slot.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(marked ? kMark : kSlot));
    p.drawRoundedRect(QRectF(cx - 1.5, top - 2, 3, bottom - top + 4), 1.5, 1.5);
    // Cap at 0 dB (a quarter of the way down).
    const double capHeight = 14;
    // The cap is centred on tick 2. Example: a rectangle from y 0 to 100 gives top 4 and bottom
    // 96, so the tick is at y 27 and the cap starts at 20.
    const double capY = top + (bottom - top) * 2 / 8.0 - capHeight / 2;
    const QRectF cap(r.left() + 0.5, capY, r.width() - 1, capHeight);
    p.setPen(QPen(Colour(marked ? kMarkDark : kControlLine), 1));
    p.setBrush(Colour(marked ? kMark : kCapFill));
    p.drawRoundedRect(cap, 2, 2);
    p.setPen(QPen(Colour(marked ? kPaper : kControlLine), 1));
    p.drawLine(QPointF(cap.left() + 2, cap.center().y()), QPointF(cap.right() - 2, cap.center().y()));
}

void DrawScribbleStrip(QPainter& p, const SurfaceControl& c, bool marked) {
    const QRectF r = ToRectF(c.Rect);
    p.setPen(QPen(Colour(kControlLine), 1));
    p.setBrush(Colour(marked ? kMarkPale : kScribbleFill));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    if (marked) {
        p.setPen(QPen(Colour(kMark), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    const QString number = QString::fromUtf8(c.Label);
    // A label of "MAIN" shows "LR" above "MAIN". Any other label shows "CH" above the label text
    // itself.
    const bool main = number == QLatin1String("MAIN");
    DrawFittedText(p, QRectF(r.x() + 2, r.y() + 3, r.width() - 4, 9),
                   main ? QStringLiteral("LR") : QStringLiteral("CH"), 7, false, marked ? kMark : kSubtleInk);
    DrawFittedText(p, QRectF(r.x() + 2, r.y() + 13, r.width() - 4, 13), main ? QStringLiteral("MAIN") : number, 10,
                   true, marked ? kMark : kInk);
}

// The main display: a schematic home page, or the start sign of a batch.
void DrawScreen(QPainter& p, const SurfaceControl& c, bool marked, bool startSign) {
    const QRectF r = ToRectF(c.Rect);
    p.setPen(QPen(Colour(kControlLine), 1));
    p.setBrush(Colour(kScreenFill));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF inner = r.adjusted(6, 6, -6, -6);
    // The start sign is a green circle with a white play triangle, "START" and a caption. Without
    // it, a schematic home page is drawn.
    if (startSign) {
        const QPointF centre(inner.center().x(), inner.top() + 40);
        p.setPen(QPen(Colour(kPaper), 2));
        p.setBrush(Colour(kStartGreen));
        p.drawEllipse(centre, 28, 28);
        QPolygonF triangle;
        triangle << QPointF(centre.x() - 9, centre.y() - 15) << QPointF(centre.x() + 16, centre.y())
                 << QPointF(centre.x() - 9, centre.y() + 15);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(kPaper));
        p.drawPolygon(triangle);
        DrawFittedText(p, QRectF(inner.left(), inner.top() + 72, inner.width(), 16), QStringLiteral("START"), 13, true,
                       kPaper);
        DrawFittedText(p, QRectF(inner.left(), inner.top() + 88, inner.width(), 10),
                       QStringLiteral("batch of 37 checks"), 8, false, kScreenText);
    } else {
        // Title bar, channel name and a row of level meters.
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(kScreenDetail));
        p.drawRect(QRectF(inner.left(), inner.top(), inner.width(), 12));
        DrawFittedText(p, QRectF(inner.left() + 3, inner.top(), inner.width() - 6, 12), QStringLiteral("HOME   Ch01"),
                       8, true, kScreenText, Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(QPen(Colour(kScreenDetail), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(inner.left() + 0.5, inner.top() + 18.5, 60, 52));
        DrawFittedText(p, QRectF(inner.left(), inner.top() + 19, 61, 52), QStringLiteral("Ch01\nconfig"), 8, false,
                       kScreenText);
        for (int i = 0; i < 16; ++i) {
            const double x = inner.left() + 70 + i * 5.6;
            // Fixed meter heights of 10 + (i*37 mod 29), so between 10 and 38 px. Example: i = 1
            // gives 18. Each meter rises from a 52 px dark background whose bottom is 70 px below
            // the inner top.
            const double level = 10 + ((i * 37) % 29);
            p.setPen(Qt::NoPen);
            p.setBrush(Colour(kScreenDetail));
            p.drawRect(QRectF(x, inner.top() + 70 - 52, 3.5, 52));
            p.setBrush(Colour(kScreenText));
            p.drawRect(QRectF(x, inner.top() + 70 - level, 3.5, level));
        }
        p.setPen(QPen(Colour(kScreenDetail), 1));
        // Six equal boxes, 18 px tall, along the bottom of the screen, with 1.5 px between
        // neighbours.
        for (int i = 0; i < 6; ++i) {
            const double x = inner.left() + i * inner.width() / 6.0;
            p.drawRect(QRectF(x + 1.5, inner.bottom() - 18.5, inner.width() / 6.0 - 3, 18));
        }
    }
    // The red frame is drawn after either content, so a marked screen shows it over the start sign
    // too.
    if (marked) {
        p.setPen(QPen(Colour(kMark), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

// A kind not listed here draws nothing. Sections are filled rectangles drawn in the same pass, so
// in kSurfaceControls a section must come before the controls it holds or it covers them.
void DrawControl(QPainter& p, const SurfaceControl& c, bool marked, bool startSign) {
    switch (c.Kind) {
        case ControlKind::kSection:
            DrawSection(p, c);
            break;
        case ControlKind::kButton:
            DrawButton(p, c, marked, false);
            break;
        case ControlKind::kScreenKey:
            DrawButton(p, c, marked, true);
            break;
        case ControlKind::kEncoder:
            DrawEncoder(p, c, marked);
            break;
        case ControlKind::kScreenEncoder:
            DrawScreenEncoder(p, c);
            break;
        case ControlKind::kFader:
            DrawFader(p, c, marked);
            break;
        case ControlKind::kScribbleStrip:
            DrawScribbleStrip(p, c, marked);
            break;
        case ControlKind::kScreen:
            DrawScreen(p, c, marked, startSign);
            break;
    }
}

// Labels under the faders: the channel number, "MAIN" under the main fader.
void DrawStripNumbers(QPainter& p) {
    // Runs kStripCount + 1 times. The last pass is the main strip, with its own left edge and
    // width, so kStripNumbers needs kStripCount + 1 entries. Channel numbers are bold and "MAIN"
    // is not. All sit at the fixed row y 479.
    for (int s = 0; s <= kStripCount; ++s) {
        const bool main = s == kStripCount;
        const int left = main ? kMainStripLeft : kStripLeft + kStripPitch * s;
        const int width = main ? kMainStripWidth : kStripWidth;
        DrawFittedText(p, QRectF(left, 479, width, 10), QString::fromUtf8(layout_detail::kStripNumbers[s]), 8, !main,
                       kInk);
    }
}

void DrawHeader(QPainter& p, const PictureSpec& spec) {
    const QRectF header = ToRectF(kHeaderRect);
    DrawFittedText(p, QRectF(header.left() + 8, header.top() + 3, 140, 24), QStringLiteral("Vardel 2022"), 18, true,
                   kInk, Qt::AlignLeft | Qt::AlignVCenter);
    QRectF right(header.left() + 150, header.top() + 3, header.width() - 158, 24);
    // Check 0 gives a grey caption followed by " · control surface". Any other check gives red
    // bold text such as "CHECK 07   caption", with the number zero-padded to two digits.
    if (spec.Check == 0) {
        DrawFittedText(p, right, QString::fromUtf8(spec.Caption) + QStringLiteral("  \u00B7  control surface"), 12,
                       false, kSubtleInk, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        const QString number = QStringLiteral("%1").arg(spec.Check, 2, 10, QLatin1Char('0'));
        DrawFittedText(p, right,
                       QStringLiteral("CHECK ") + number + QStringLiteral("   ") + QString::fromUtf8(spec.Caption), 13,
                       true, kMark, Qt::AlignRight | Qt::AlignVCenter);
    }
    p.setPen(QPen(Colour(kSectionLine), 1));
    p.drawLine(QPointF(header.left() + 4, header.bottom() - 0.5), QPointF(header.right() - 4, header.bottom() - 0.5));
}

// Tip of an arrow that comes from `from` to the rectangle, and the unit vector from the tip
// towards the tail.
struct ArrowPlacement {
    QPointF Tip;
    QPointF Away;
};

ArrowPlacement PlaceArrow(const QRectF& target, ArrowFrom from, int shift) {
    constexpr double gap = 3;
    constexpr double diagonal = 0.70710678118654752;
    // Side arrows meet the target 16 px below its top, or at its middle when it is shorter than 32
    // px. `shift` moves every tip along the target's edge.
    const double sideY = target.top() + std::min(target.height() / 2, 16.0) + shift;
    const double centreX = target.center().x() + shift;
    // Diagonal arrows meet the target near its corner, away from the labels beside it.
    const double inset = std::min(target.width() / 4, 6.0);
    const double nearLeft = target.left() + inset + shift;
    const double nearRight = target.right() - inset + shift;
    // `diagonal` is 1/sqrt(2), so diagonal Away vectors stay unit length and `length` means the
    // same distance in every direction.
    switch (from) {
        case ArrowFrom::kLeft:
            return {{target.left() - gap, sideY}, {-1, 0}};
        case ArrowFrom::kRight:
            return {{target.right() + gap, sideY}, {1, 0}};
        case ArrowFrom::kAbove:
            return {{centreX, target.top() - gap}, {0, -1}};
        case ArrowFrom::kBelow:
            return {{centreX, target.bottom() + gap}, {0, 1}};
        case ArrowFrom::kAboveLeft:
            return {{nearLeft, target.top() - gap}, {-diagonal, -diagonal}};
        case ArrowFrom::kAboveRight:
            return {{nearRight, target.top() - gap}, {diagonal, -diagonal}};
        case ArrowFrom::kBelowLeft:
            return {{nearLeft, target.bottom() + gap}, {-diagonal, diagonal}};
        case ArrowFrom::kBelowRight:
            return {{nearRight, target.bottom() + gap}, {diagonal, diagonal}};
    }
    // For a value not listed above, the tip goes to the target's centre with the tail to its left.
    return {target.center(), {-1, 0}};
}

// A red arrow with a thin white outline, so that it reads over any part of the drawing.
void DrawArrow(QPainter& p, const QRectF& target, ArrowFrom from, int length, int shift) {
    const ArrowPlacement place = PlaceArrow(target, from, shift);
    // The tail lies `length` px from the tip along Away. `side` is Away turned 90 degrees and
    // spreads the head's base corners.
    const QPointF tail = place.Tip + place.Away * length;
    const QPointF side(-place.Away.y(), place.Away.x());
    constexpr double headLength = 12;
    constexpr double headHalfWidth = 6.5;
    const QPointF headBase = place.Tip + place.Away * headLength;
    QPolygonF head;
    head << place.Tip << headBase + side * headHalfWidth << headBase - side * headHalfWidth;

    // Layers: a wide white line and a white-stroked head form the outline, then the red shaft and
    // red head go on top. The shaft ends 1 px inside the head's base so no gap shows between them.
    p.setPen(QPen(Colour(kPaper), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Colour(kPaper));
    p.drawLine(tail, headBase);
    p.setPen(QPen(Colour(kPaper), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(head);
    p.setPen(QPen(Colour(kMark), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, headBase + place.Away * -1.0);
    p.setPen(QPen(Colour(kMark), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Colour(kMark));
    p.drawPolygon(head);
}

void DrawArrows(QPainter& p, const PictureSpec& spec, const std::vector<ControlRect>& marked) {
    if (marked.empty()) return;
    // With one marked control, or ArrowEach set, each control gets its own arrow, using the side
    // and length from its surface entry and no shift. A name that FindControl does not know gets
    // no arrow. Otherwise one arrow points at the box that encloses all marked controls, using the
    // spec's side, length and shift.
    if (marked.size() == 1 || spec.ArrowEach) {
        for (const ControlRect& r : marked) {
            const SurfaceControl* c = FindControl(r.Name);
            if (c != nullptr) DrawArrow(p, ToRectF(r), c->Callout, c->CalloutLength, 0);
        }
        return;
    }
    QRectF all = ToRectF(marked.front());
    for (const ControlRect& r : marked) all = all.united(ToRectF(r));
    DrawArrow(p, all, spec.ArrowSide, spec.ArrowLength, spec.ArrowShift);
}

// Drawing goes to a 32-bit canvas, the painter's native format (painting straight into a
// 24-bit image is several times slower); the finished picture is stored at 24 bits.
QImage BlankCanvas(int width, int height) {
    // The canvas starts as white paper, so nothing needs to draw a background.
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Colour(kPaper));
    return canvas;
}

QImage Stored(const QImage& canvas) {
    // Converts to 24 bits per pixel and sets the same resolution on both axes.
    QImage image = canvas.convertToFormat(QImage::Format_RGB888);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    return image;
}

}  // namespace

int ReferencePictureCount() { return kReferencePictureCount; }

QImage DrawReferencePicture(int index) {
    // An index with no spec gives a null QImage.
    const PictureSpec* spec = FindPictureSpec(index);
    if (spec == nullptr) return QImage();
    const std::vector<ControlRect> marked = MarkedControls(index);
    // A control is marked when its rectangle's name equals the name of any rectangle from
    // MarkedControls.
    auto isMarked = [&](const SurfaceControl& c) {
        return std::any_of(marked.begin(), marked.end(),
                           [&](const ControlRect& r) { return std::string_view(r.Name) == c.Rect.Name; });
    };

    QImage canvas = BlankCanvas(kPictureWidth, kPictureHeight);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    DrawHeader(p, *spec);
    p.setPen(QPen(Colour(kBodyLine), 2));
    p.setBrush(Colour(kBodyFill));
    p.drawRoundedRect(ToRectF(kConsoleRect).adjusted(1, 1, -1, -1), 8, 8);

    // Only the batch picture shows the start sign on the main display.
    const bool startSign = index == kBatchPicture;
    for (const SurfaceControl& c : kSurfaceControls) DrawControl(p, c, isMarked(c), startSign);
    DrawStripNumbers(p);
    DrawArrows(p, *spec, marked);
    // The painter is ended before conversion so all its drawing is in the canvas.
    p.end();
    return Stored(canvas);
}

QImage DrawMenuIcon() {
    QImage canvas = BlankCanvas(kMenuIconSize, kMenuIconSize);
    QPainter p(&canvas);
    // Antialiasing is off so the 1-pixel slots and small rectangles land on whole pixels. The
    // coordinates are fixed pixels reaching up to 15.
    p.setRenderHint(QPainter::Antialiasing, false);
    // A small console: a dark frame with three fader slots and their caps.
    p.setPen(Colour(kBodyLine));
    p.setBrush(Colour(kBodyFill));
    p.drawRect(0, 1, 15, 13);
    p.setPen(Qt::NoPen);
    constexpr int slotX[3] = {4, 8, 12};
    constexpr int caps[3] = {5, 9, 4};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(Colour(kSlot));
        p.drawRect(slotX[i], 3, 1, 10);
        // The middle cap is red, and the other two are dark.
        p.setBrush(Colour(i == 1 ? kMark : kInk));
        p.drawRect(slotX[i] - 2, caps[i], 5, 3);
    }
    p.end();
    return Stored(canvas);
}

}  // namespace vardel
