// The coloured status field: a status-bar widget whose parts are painted by the
// program itself. The records and the paint plan of each part come from the core's
// status field table; this widget keeps the fonts and draws.
#pragma once

#include <QFont>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "core/status_field.h"

namespace vardel {

QColor QColourFromValue(std::int64_t value);

class StatusField : public QWidget {
    Q_OBJECT
public:
    explicit StatusField(QWidget* parent = nullptr);

    // Right edges of the parts in pixels; -1 stretches a part to the right border.
    // By default there is one part that spans the whole width.
    void SetParts(std::vector<int> rightEdges);

    // Sets or replaces the text and look of one part and repaints it. A part
    // outside 0 to 15 is refused with false and changes nothing. A null font draws
    // with the widget's own font.
    bool SetStatusField(int part, const QString& text, std::int64_t textColour, std::int64_t backColour, int format,
                        const QFont* font);

    // Starts blinking a part that has been set (mode 1 hides the text, mode 2 swaps
    // the colours every other step).
    bool SetBlink(int part, int mode);
    // One blink step; stops the timer when no part blinks any more.
    void BlinkTick();

    const StatusFieldRec* Record(int part) const { return table_.Get(part); }
    // The part's rectangle as the status bar gives it.
    QRect PartRect(int part) const;
    bool BlinkTimerActive() const { return blinkTimer_.isActive(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusFieldTable table_;
    std::vector<QFont> fonts_;  // font handle n is fonts_[n - 1]; 0 = the widget's font
    std::vector<int> rightEdges_{-1};
    QTimer blinkTimer_;
};

}  // namespace vardel
