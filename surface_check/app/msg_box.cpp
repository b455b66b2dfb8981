/*
 * Builds and runs the program's own message box. The constructor turns every line end into CR,
 * lets the core's LayOutMsgBox size the box against the primary screen with a callback that
 * measures text in the box font, and places a text field and the buttons where that layout says.
 * Run shows the box and spins a local event loop until End is called by a click, a key, a close
 * request or the countdown in Tick. The answer is always read from focusIndex_, so every way out
 * first settles which button has the focus; focusNextPrevChild and the event filter keep that
 * index in step with the widgets.
 */
#include "app/msg_box.h"

#include "app/fonts.h"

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

QString TextBackgroundStyle() {
    // The stylesheet paints the text field with the three components of kMsgBoxTextBackground,
    // taken as red, green and blue in that order.
    return QStringLiteral("background-color: rgb(%1, %2, %3);")
        .arg(kMsgBoxTextBackground[0])
        .arg(kMsgBoxTextBackground[1])
        .arg(kMsgBoxTextBackground[2]);
}

// Wraps one line at blanks into the width: words are added while the line stays
// within the width; a word wider than the width gets a line of its own.
QStringList WrapLine(const QString& line, int width, const QFontMetrics& metrics) {
    QStringList out;
    QString current;
    bool hasWord = false;
    for (const QString& word : line.split(QLatin1Char(' '))) {
        const QString candidate = hasWord ? current + QLatin1Char(' ') + word : word;
        // The first word of a line is always taken, even when it alone is wider than the width; a
        // later word joins only while the whole candidate still fits. Consecutive blanks give
        // empty words, which are kept as extra blanks.
        if (!hasWord || metrics.horizontalAdvance(candidate) <= width) {
            current = candidate;
            hasWord = true;
        } else {
            out.push_back(current);
            current = word;
        }
    }
    // The last line is pushed even when empty, so an empty input line still gives one shown line
    // and blank lines of the text survive.
    out.push_back(current);
    return out;
}

}  // namespace

QFont MsgBoxFont() { return ArialFont(kMsgBoxFontPoints); }

QStringList MsgBoxShownLines(const QString& text, int width, bool wrap, const QFont& font) {
    const QFontMetrics metrics(font);
    QStringList shown;
    // Splits at CR only: callers must turn CRLF and LF into CR first, as the constructor does.
    for (const QString& line : text.split(QLatin1Char('\r'))) {
        if (wrap) {
            shown += WrapLine(line, width, metrics);
        } else {
            shown.push_back(line);
        }
    }
    return shown;
}

MsgBox::MsgBox(const QString& text, const QString& caption, MsgBoxButtonSet buttons, int seconds, MsgBoxAnswer defaultAnswer,
                 QWidget* parent, int tickMs)
    : QDialog(parent), seconds_(seconds) {
    // A title bar without system menu; above all other windows while shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString::fromStdString(MsgBoxCaption(caption.toStdString())));

    const QFont font = MsgBoxFont();
    setFont(font);
    const QFontMetrics metrics(font);
    // Used only when there is no primary screen.
    QSize screenSize(1024, 768);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) screenSize = screen->size();

    QString normalised = text;
    // CRLF is replaced before lone LF, so that a pair becomes one break and not two; "a\r\nb\nc"
    // becomes "a\rb\rc".
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    normalised.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    layout_ = LayOutMsgBox(
        normalised.toStdString(), buttons, screenSize.width(), screenSize.height(), [&metrics](std::string_view piece) {
            return metrics.horizontalAdvance(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
        });
    const QString shownText = QString::fromStdString(layout_.Text);
    const int fieldHeight = kMsgBoxLineHeight * layout_.Lines;

    // Text too long for the box goes into a read-only editor that scrolls and wraps at its own
    // width.
    if (layout_.Scrolling) {
        auto* edit = new QTextEdit(this);
        edit->setObjectName(QStringLiteral("MsgBoxText"));
        edit->setReadOnly(true);
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
        edit->setStyleSheet(TextBackgroundStyle());
        // Width 0 with wrap off only splits at CR; joining with LF gives the editor its line
        // breaks.
        edit->setPlainText(MsgBoxShownLines(shownText, 0, false, font).join(QLatin1Char('\n')));
        edit->setGeometry(2, 10, layout_.Width - 5, fieldHeight + 10);
    } else {
        auto* back = new QFrame(this);
        back->setFrameShape(QFrame::Box);
        back->setStyleSheet(TextBackgroundStyle());
        back->setGeometry(2, 10, layout_.Width - 5, fieldHeight + 10);
        // Wrapped here with the same rule that counted the lines.
        const bool wrap = layout_.TextLeft == kMsgBoxSideMargin;
        auto* label =
            new QLabel(MsgBoxShownLines(shownText, layout_.TextWidth, wrap, font).join(QLatin1Char('\n')), this);
        label->setObjectName(QStringLiteral("MsgBoxText"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(TextBackgroundStyle());
        label->setGeometry(layout_.TextLeft, kMsgBoxTopMargin, layout_.TextWidth, fieldHeight);
    }

    const std::vector<std::string> captions = MsgBoxButtons(buttons);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(QString::fromStdString(captions[i]), this);
        // Return, Enter and Space are handled by the box's own keyPressEvent, which ends with the
        // focused button, not by a QDialog default button.
        button->setAutoDefault(false);
        const MsgBoxButtonPlace& place = layout_.Buttons[i];
        button->setGeometry(place.X, place.Y, place.Width, place.Height);
        // The filter sees each button's focus and key events before the button does.
        button->installEventFilter(this);
        const int index = static_cast<int>(i);
        connect(button, &QPushButton::clicked, this, [this, index] {
            // The clicked button takes the focus index first, because Answer reads focusIndex_.
            SetFocusIndex(index);
            End();
        });
        buttons_.push_back(button);
    }

    // MsgBoxDefaultButton counts from 1; with the second of three buttons as default it returns 2,
    // giving index 1.
    defaultIndex_ = MsgBoxDefaultButton(defaultAnswer, ButtonCount()) - 1;
    // The plain caption is kept because Tick rewrites the button's text with the countdown.
    defaultCaption_ = captions[static_cast<std::size_t>(defaultIndex_)];
    SetFocusIndex(defaultIndex_);

    setFixedSize(layout_.Width, layout_.Height);
    move(layout_.X, layout_.Y);

    timer_.setInterval(tickMs);
    connect(&timer_, &QTimer::timeout, this, &MsgBox::Tick);
}

MsgBoxAnswer MsgBox::Run() {
    show();
    raise();
    activateWindow();
    // The focus is set again now that the window is shown.
    SetFocusIndex(focusIndex_);
    QApplication::beep();
    // The countdown runs only for a positive number of seconds.
    if (seconds_ > 0 && !finished_) timer_.start();
    // When the box has already ended before Run, no loop runs and the answer is returned at once.
    if (!finished_) {
        QEventLoop loop;
        // Stored so End can quit the loop; cleared afterwards so a later End touches no finished
        // loop.
        loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        loop_ = nullptr;
    }
    return Answer();
}

void MsgBox::Tick() {
    if (finished_ || seconds_ <= 0) return;
    // Each tick counts as one second whatever tickMs is: with 3 seconds the third tick reaches
    // 3,000 ms and ends the box.
    elapsedMs_ += 1000;
    buttons_[static_cast<std::size_t>(defaultIndex_)]->setText(
        QString::fromStdString(MsgBoxCountdownCaption(defaultCaption_, seconds_, elapsedMs_)));
    if (elapsedMs_ >= seconds_ * 1000) {
        timer_.stop();
        // At the end of the countdown the focus goes back to the default button, so the answer is
        // the default even if another button was focused.
        SetFocusIndex(defaultIndex_);
        End();
    }
}

void MsgBox::End() {
    // Before Run this only marks the box finished; during Run it also quits the loop.
    finished_ = true;
    timer_.stop();
    if (loop_) loop_->quit();
}

void MsgBox::SetFocusIndex(int index) {
    focusIndex_ = index;
    // The index must lie between 0 and ButtonCount() - 1.
    buttons_[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
}

bool MsgBox::focusNextPrevChild(bool next) {
    // Tab goes round the buttons: from the last back to the first.
    const int count = ButtonCount();
    // With three buttons, next from index 2 gives 0 and previous from index 0 gives (0 + 3 - 1) %
    // 3 = 2.
    SetFocusIndex(next ? (focusIndex_ + 1) % count : (focusIndex_ + count - 1) % count);
    return true;
}

bool MsgBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < ButtonCount(); ++i) {
            // Focus reached by the mouse or by Qt itself updates the index too.
            if (watched == buttons_[static_cast<std::size_t>(i)]) focusIndex_ = i;
        }
    } else if (event->type() == QEvent::KeyPress) {
        // The box's shortcuts come before the buttons' own key handling.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        // Returning true keeps the key from the button, so Space does not click it a second time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MsgBox::keyPressEvent(QKeyEvent* event) {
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
    // Every key is accepted and QDialog's handling never runs, so its Escape never rejects the
    // box.
    event->accept();
}

void MsgBox::closeEvent(QCloseEvent* event) {
    // The close request ends the box; the window stays for the caller to close.
    event->ignore();
    End();
}

}  // namespace vardel
