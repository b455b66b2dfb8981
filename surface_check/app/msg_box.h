// The program's own message window: a text sized to fit, one to three buttons,
// keyboard shortcuts, a warning sound and an optional countdown shown in the
// caption of the default button.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

class QPushButton;
class QLabel;
class QFrame;
class QTextEdit;
class QEventLoop;

namespace vardel {

// Result codes (the system's codes for yes, no and cancel).
constexpr int kMsgBoxNone = 0;
constexpr int kMsgBoxYes = 6;  // button 1: "OK" or "Yes"
constexpr int kMsgBoxNo = 7;
constexpr int kMsgBoxCancel = 2;

// Button sets.
constexpr int kMsgBoxOk = 0;
constexpr int kMsgBoxYesNo = 4;

struct MsgBoxLayout {
  int width = 0;
  int height = 0;
  int lines = 0;
  int textLeft = 0;      // left edge of the text field
  int textWidth = 0;     // width of the text area
  bool scrolling = false;
  int buttonWidth = 0;
  int buttonGap = 0;
  int buttonY = 0;
  std::vector<int> buttonX;  // left edge of each button, left to right
  QStringList shownLines;    // the text's lines as shown, wrapped where needed
};

// The text without leading and trailing blanks, split at CR (and LF) into its lines.
QStringList MsgBoxLines(const QString& text);

// Computes the box from its text, the number of buttons, the font and the screen size.
MsgBoxLayout ComputeMsgBoxLayout(const QString& text, int buttonCount, const QFont& font,
                                 QSize screen);

class TMsgBox : public QDialog {
  Q_OBJECT
 public:
  // tickMs is the countdown step of the window timer; the countdown itself always
  // counts whole seconds of 1,000 ms each, whatever the step.
  TMsgBox(const QString& text, const QString& caption, int buttons, int seconds, int defaultCode,
          QWidget* parent = nullptr, int tickMs = 1000);

  // Shows the box, runs its event loop until it ends and returns the result code.
  // The window is left open; the caller closes it.
  int Run();

  // One timer tick: adds 1,000 ms to the elapsed time and updates the caption of
  // the default button; ends the box when the countdown is over.
  void Tick();

  const MsgBoxLayout& Layout() const { return layout_; }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  QPushButton* Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
  int FocusIndex() const { return focusIndex_; }
  int DefaultIndex() const { return defaultIndex_; }
  bool Finished() const { return finished_; }
  QTimer& CountdownTimer() { return timer_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void End();
  void SetFocusIndex(int index);
  int ResultCode() const;

  MsgBoxLayout layout_;
  std::vector<QPushButton*> buttons_;
  int defaultIndex_ = 0;
  int focusIndex_ = 0;
  int seconds_ = 0;
  int elapsedMs_ = 0;
  QString defaultCaption_;
  QTimer timer_;
  bool finished_ = false;
  QEventLoop* loop_ = nullptr;
};

// Shows a message box (see TMsgBox), closes it when it has ended and returns its
// result code.
int ShowMsgBox(const QString& text, const QString& caption, int buttons, int seconds,
               int defaultCode, QWidget* parent = nullptr);

}  // namespace vardel
