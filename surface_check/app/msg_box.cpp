#include "app/msg_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>

namespace vardel {

namespace {

constexpr int kMinWidth = 120;
constexpr int kMaxWidth = 300;
constexpr int kScreenReserve = 300;  // kept free above and below the window, together
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 15;
constexpr int kTopMargin = 15;
constexpr int kSideMargin = 20;
constexpr int kTextButtonGap = 15;
constexpr int kBottomMargin = 15;
constexpr int kLineHeight = 36;
const char* const kTextBackground = "background-color: rgb(247, 247, 247);";

int ButtonCountForSet(int buttons) {
  if (buttons == kMsgBoxOk) return 1;
  if (buttons == kMsgBoxYesNo) return 2;
  return 3;
}

int DefaultIndexForCode(int code, int buttonCount) {
  int index = 0;
  if (code == kMsgBoxNo) index = 1;
  if (code == kMsgBoxCancel) index = 2;
  return index < buttonCount ? index : 0;
}

QString TrimBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
  while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
  return text.mid(begin, end - begin);
}

// Wraps one line at blanks into the width: words are added while the line stays
// within the width; a word wider than the width gets a line of its own.
QStringList WrapLine(const QString& line, int width, const QFontMetrics& metrics) {
  QStringList out;
  const QStringList words = line.split(QLatin1Char(' '));
  QString current;
  bool hasWord = false;
  for (const QString& word : words) {
    const QString candidate = hasWord ? current + QLatin1Char(' ') + word : word;
    if (!hasWord || metrics.horizontalAdvance(candidate) <= width) {
      current = candidate;
      hasWord = true;
    } else {
      out.push_back(current);
      current = word;
    }
  }
  out.push_back(current);
  return out;
}

}  // namespace

QStringList MsgBoxLines(const QString& text) {
  QString trimmed = TrimBlanks(text);
  trimmed.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  trimmed.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return trimmed.split(QLatin1Char('\r'));
}

MsgBoxLayout ComputeMsgBoxLayout(const QString& text, int buttonCount, const QFont& font,
                                 QSize screen) {
  MsgBoxLayout layout;
  const QFontMetrics metrics(font);
  const QStringList lines = MsgBoxLines(text);

  int width = kMinWidth;
  int buttonWidth = std::min(kButtonWidth, kMinWidth - 2 * kSideMargin);
  int gap = kButtonGap;
  if (buttonCount > 1) {
    int needed = buttonWidth * buttonCount + gap * (buttonCount + 1);
    if (needed > width) {
      if (needed > kMaxWidth) {
        while (needed > kMaxWidth && buttonWidth > 1) {
          --buttonWidth;
          if (gap > 0) --gap;
          needed = buttonWidth * buttonCount + gap * (buttonCount + 1);
        }
        width = kMaxWidth;
      } else {
        width = needed;
      }
    }
  }

  int textWidth = 0;
  for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));

  int lineCount = static_cast<int>(lines.size());
  int textArea = width - 2 * kSideMargin;
  int textLeft = kSideMargin;
  QStringList shown = lines;
  if (textWidth + 2 * kSideMargin > width) {
    width = std::min(textWidth + 2 * kSideMargin, kMaxWidth);
    textArea = width - 2 * kSideMargin;
    shown.clear();
    for (const QString& line : lines) shown += WrapLine(line, textArea, metrics);
    lineCount = static_cast<int>(shown.size());
  } else if (textWidth < width - 2 * kSideMargin) {
    textLeft = (width - textWidth) / 2;
    textArea = width - 2 * textLeft;
  }

  int height = kTopMargin + kLineHeight * lineCount + kTextButtonGap + kButtonHeight + kBottomMargin;
  if (height > screen.height() - kScreenReserve) {
    height = std::max(screen.height() - kScreenReserve,
                      kTopMargin + kTextButtonGap + kButtonHeight + kBottomMargin);
    lineCount = (height - (kTopMargin + kTextButtonGap + kButtonHeight + kBottomMargin)) / kLineHeight;
    layout.scrolling = true;
  }

  layout.width = width;
  layout.height = height;
  layout.lines = lineCount;
  layout.textLeft = textLeft;
  layout.textWidth = textArea;
  layout.buttonWidth = buttonWidth;
  layout.buttonGap = gap;
  layout.shownLines = shown;
  layout.buttonY = kTopMargin + kTextButtonGap + kLineHeight * lineCount;

  const int middle = (width - buttonWidth) / 2;
  if (buttonCount == 1) {
    layout.buttonX = {middle};
  } else if (buttonCount == 2) {
    const int shift = buttonWidth / 2 + gap / 2;
    layout.buttonX = {middle - shift, middle + shift};
  } else {
    const int shift = buttonWidth + gap;
    layout.buttonX = {middle - shift, middle, middle + shift};
  }
  return layout;
}

TMsgBox::TMsgBox(const QString& text, const QString& caption, int buttons, int seconds,
                 int defaultCode, QWidget* parent, int tickMs)
    : QDialog(parent), seconds_(seconds) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(caption.isEmpty() ? QStringLiteral("MsgBox:") : caption);

  QFont msgFont(QStringLiteral("Arial"));
  msgFont.setPointSize(8);
  setFont(msgFont);

  const int buttonCount = ButtonCountForSet(buttons);
  QSize screenSize(1024, 768);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) screenSize = screen->size();
  layout_ = ComputeMsgBoxLayout(text, buttonCount, msgFont, screenSize);

  const QStringList lines = MsgBoxLines(text);
  if (layout_.scrolling) {
    auto* edit = new QTextEdit(this);
    edit->setReadOnly(true);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setStyleSheet(QString::fromLatin1(kTextBackground));
    edit->setPlainText(lines.join(QLatin1Char('\n')));
    edit->setGeometry(2, 10, layout_.width - 5, kLineHeight * layout_.lines + 10);
  } else {
    auto* back = new QFrame(this);
    back->setFrameShape(QFrame::Box);
    back->setStyleSheet(QString::fromLatin1(kTextBackground));
    back->setGeometry(2, 10, layout_.width - 5, kLineHeight * layout_.lines + 10);
    auto* label = new QLabel(layout_.shownLines.join(QLatin1Char('\n')), this);
    label->setObjectName(QStringLiteral("MsgBoxText"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QString::fromLatin1(kTextBackground));
    label->setGeometry(layout_.textLeft, kTopMargin, layout_.textWidth, kLineHeight * layout_.lines);
  }

  QStringList captions;
  if (buttonCount == 1) {
    captions = {QStringLiteral("OK")};
  } else if (buttonCount == 2) {
    captions = {QStringLiteral("Yes"), QStringLiteral("No")};
  } else {
    captions = {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")};
  }
  for (int i = 0; i < buttonCount; ++i) {
    auto* button = new QPushButton(captions[i], this);
    button->setAutoDefault(false);
    button->setGeometry(layout_.buttonX[static_cast<std::size_t>(i)], layout_.buttonY,
                        layout_.buttonWidth, kButtonHeight);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, i] {
      SetFocusIndex(i);
      End();
    });
    buttons_.push_back(button);
  }

  defaultIndex_ = DefaultIndexForCode(defaultCode, buttonCount);
  defaultCaption_ = buttons_[static_cast<std::size_t>(defaultIndex_)]->text();
  SetFocusIndex(defaultIndex_);

  setFixedSize(layout_.width, layout_.height);
  move((screenSize.width() - layout_.width) / 2, (screenSize.height() - layout_.height) / 2);

  timer_.setInterval(tickMs);
  connect(&timer_, &QTimer::timeout, this, &TMsgBox::Tick);
}

int TMsgBox::Run() {
  show();
  raise();
  activateWindow();
  SetFocusIndex(focusIndex_);
  QApplication::beep();
  if (seconds_ > 0 && !finished_) timer_.start();
  if (!finished_) {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
  }
  return ResultCode();
}

void TMsgBox::Tick() {
  if (finished_ || seconds_ <= 0) return;
  elapsedMs_ += 1000;
  const int remaining = (seconds_ * 1000 - elapsedMs_) / 1000;
  buttons_[static_cast<std::size_t>(defaultIndex_)]->setText(
      defaultCaption_ + QStringLiteral(" (") + QString::number(remaining) + QStringLiteral(")"));
  if (elapsedMs_ >= seconds_ * 1000) {
    timer_.stop();
    SetFocusIndex(defaultIndex_);
    End();
  }
}

void TMsgBox::End() {
  finished_ = true;
  timer_.stop();
  if (loop_) loop_->quit();
}

void TMsgBox::SetFocusIndex(int index) {
  focusIndex_ = index;
  buttons_[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
}

int TMsgBox::ResultCode() const {
  switch (focusIndex_) {
    case 0:
      return kMsgBoxYes;
    case 1:
      return kMsgBoxNo;
    case 2:
      return kMsgBoxCancel;
    default:
      return kMsgBoxNone;
  }
}

bool TMsgBox::focusNextPrevChild(bool next) {
  const int count = ButtonCount();
  SetFocusIndex(next ? (focusIndex_ + 1) % count : (focusIndex_ + count - 1) % count);
  return true;
}

bool TMsgBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (int i = 0; i < ButtonCount(); ++i) {
      if (watched == buttons_[static_cast<std::size_t>(i)]) focusIndex_ = i;
    }
  } else if (event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TMsgBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
      // Escape is not Cancel: the box ends with the code of the focused button.
      End();
      break;
    case Qt::Key_Tab:
      focusNextPrevChild(true);
      break;
    case Qt::Key_Backtab:
      focusNextPrevChild(false);
      break;
    default:
      break;
  }
  event->accept();
}

void TMsgBox::closeEvent(QCloseEvent* event) {
  event->ignore();
  End();
}

int ShowMsgBox(const QString& text, const QString& caption, int buttons, int seconds,
               int defaultCode, QWidget* parent) {
  TMsgBox box(text, caption, buttons, seconds, defaultCode, parent);
  const int result = box.Run();
  box.hide();
  return result;
}

}  // namespace vardel
