// The program's own message window: a text sized to fit, one to three buttons,
// keyboard shortcuts, a warning sound and an optional countdown shown in the
// caption of the default button. The core decides layout, captions and result
// codes (core/msg_box.h); this window measures text, draws and takes input.
#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <string>
#include <vector>

#include "core/msg_box.h"

class QPushButton;
class QEventLoop;

namespace vardel {

// The box's font: Arial 8 point.
QFont MsgBoxFont();

// The lines of a box's text as shown: CR-separated lines, each wrapped at blanks
// into `width` pixels when `wrap` is set.
QStringList MsgBoxShownLines(const QString& text, int width, bool wrap, const QFont& font);

class MsgBox : public QDialog {
    Q_OBJECT
public:
    // tickMs is the step of the window timer; every tick counts as 1,000 ms of the
    // countdown, whatever the step (tests make it short).
    MsgBox(const QString& text, const QString& caption, MsgBoxButtonSet buttons, int seconds, MsgBoxAnswer defaultAnswer,
            QWidget* parent = nullptr, int tickMs = 1000);

    // Shows the box, runs its event loop until it ends and returns the answer of the
    // button that has the focus then. The window is left open.
    MsgBoxAnswer Run();

    // One timer tick: adds 1,000 ms to the elapsed time and updates the caption of
    // the default button; ends the box when the countdown is over.
    void Tick();

    const MsgBoxLayout& Layout() const { return layout_; }
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    QPushButton* Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    // 0-based index of the button that has the focus.
    int FocusIndex() const { return focusIndex_; }
    int DefaultIndex() const { return defaultIndex_; }
    bool Finished() const { return finished_; }
    MsgBoxAnswer Answer() const { return MsgBoxResult(focusIndex_ + 1); }
    QTimer& CountdownTimer() { return timer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void End();
    void SetFocusIndex(int index);

    MsgBoxLayout layout_;
    std::vector<QPushButton*> buttons_;
    int defaultIndex_ = 0;
    int focusIndex_ = 0;
    int seconds_ = 0;
    int elapsedMs_ = 0;
    std::string defaultCaption_;
    QTimer timer_;
    bool finished_ = false;
    QEventLoop* loop_ = nullptr;
};

}  // namespace vardel
