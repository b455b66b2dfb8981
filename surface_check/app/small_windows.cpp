#include "app/small_windows.h"

#include "app/fonts.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <optional>
#include <utility>

namespace vardel {

namespace {

// The keys that edit the address entry besides typed characters.
constexpr std::pair<int, IpKey> kEditKeys[] = {
    {Qt::Key_Backspace, IpKey::kBackspace}, {Qt::Key_Delete, IpKey::kDelete},
    {Qt::Key_Home, IpKey::kHome},           {Qt::Key_End, IpKey::kEnd},
    {Qt::Key_Left, IpKey::kLeft},           {Qt::Key_Right, IpKey::kRight},
};

constexpr Qt::WindowFlags kTitleOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Four numbers of 0 to 255 without leading zeros.
QRegularExpression OctetPattern() {
    return QRegularExpression(QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$"));
}

std::string Bytes(const QString& text) { return text.toStdString(); }

QString FromBytes(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window->move(area.x() + (area.width() - window->width()) / 2,
                     area.y() + (area.height() - window->height()) / 2);
    }
}

IpAddressEdit::IpAddressEdit(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // Four fields of equal width with a dot label between two fields.
    constexpr int kFieldWidth = 34;
    constexpr int kDotWidth = 8;
    for (int i = 0; i < 4; ++i) {
        auto* field = new QLineEdit(this);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(kIpPartDigits);
        // The entry's own menu (its Paste follows the entry's rules) takes the field's place.
        field->setContextMenuPolicy(Qt::DefaultContextMenu);
        field->setGeometry(2 + i * (kFieldWidth + kDotWidth), 1, kFieldWidth, 18);
        field->installEventFilter(this);
        fields_[static_cast<std::size_t>(i)] = field;
        if (i < 3) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            dot->setAlignment(Qt::AlignCenter);
            dot->setGeometry(2 + i * (kFieldWidth + kDotWidth) + kFieldWidth, 1, kDotWidth, 18);
        }
    }
}

int IpAddressEdit::FieldIndex(const QObject* object) const {
    for (int i = 0; i < kIpParts; ++i) {
        if (fields_[static_cast<std::size_t>(i)] == object) return i;
    }
    return -1;
}

QString IpAddressEdit::Text() const {
    IpEntryState state = state_;
    for (int i = 0; i < kIpParts; ++i) state.Parts[static_cast<std::size_t>(i)] = Bytes(Field(i)->text());
    return FromBytes(IpEntryText(state));
}

QString IpAddressEdit::Message() const { return FromBytes(state_.Message); }

QString IpAddressEdit::PendingRefusal() const { return state_.Refused ? Message() : QString(); }

bool IpAddressEdit::SetText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != kIpParts) return false;
    const QRegularExpression pattern = OctetPattern();
    for (const QString& part : parts) {
        if (!pattern.match(part).hasMatch()) return false;
    }
    state_ = IpEntryFrom(Bytes(text));
    ShowState();
    return true;
}

void IpAddressEdit::TakeFields() {
    for (int i = 0; i < kIpParts; ++i) state_.Parts[static_cast<std::size_t>(i)] = Bytes(Field(i)->text());
    int current = state_.Current;
    for (int i = 0; i < kIpParts; ++i) {
        if (Field(i)->hasFocus()) current = i;
    }
    // The caret and selection as the field has them (a select-all or a test may have moved them).
    const QLineEdit* field = Field(current);
    const int caret = field->cursorPosition();
    int anchor = caret;
    if (field->hasSelectedText()) {
        const int start = field->selectionStart();
        const int end = start + static_cast<int>(field->selectedText().size());
        anchor = caret == start ? end : start;
    }
    PlaceIpCaret(state_, current, anchor, caret);
}

void IpAddressEdit::ShowState() {
    for (int i = 0; i < kIpParts; ++i) {
        const QString text = FromBytes(state_.Parts[static_cast<std::size_t>(i)]);
        if (Field(i)->text() != text) Field(i)->setText(text);
    }
    QLineEdit* current = Field(state_.Current);
    if (!current->hasFocus() && window()->isVisible()) {
        moving_ = true;
        current->setFocus(Qt::OtherFocusReason);
        moving_ = false;
    }
    for (int i = 0; i < kIpParts; ++i) {
        if (i != state_.Current) Field(i)->deselect();
    }
    if (IpSelectionActive(state_)) {
        // The caret ends at the second place given.
        current->setSelection(state_.Anchor, state_.Caret - state_.Anchor);
    } else {
        current->deselect();
        current->setCursorPosition(state_.Caret);
    }
    emit MessageChanged(Message());
}

void IpAddressEdit::Paste(const QString& text) {
    TakeFields();
    PasteIntoIpEntry(state_, Bytes(text));
    ShowState();
}

QMenu* IpAddressEdit::CreateContextMenu(int index) {
    auto* menu = new QMenu(this);
    QLineEdit* field = Field(index);
    QAction* copy = menu->addAction(QStringLiteral("Copy"), field, &QLineEdit::copy);
    copy->setEnabled(field->hasSelectedText());
    QAction* paste = menu->addAction(QStringLiteral("Paste"), this, [this, index] {
        if (!Field(index)->hasFocus()) {
            TakeFields();
            EnterIpPart(state_, index);
            ShowState();
        }
        Paste(QGuiApplication::clipboard()->text());
    });
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    return menu;
}

bool IpAddressEdit::eventFilter(QObject* watched, QEvent* event) {
    const int index = FieldIndex(watched);
    if (index < 0) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            if (!moving_) {
                TakeFields();
                EnterIpPart(state_, index);
                // The field's own focus handling (which may place the caret) comes first; the
                // selection is made once it is done.
                moving_ = true;
                QCoreApplication::sendEvent(watched, event);
                moving_ = false;
                ShowState();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A click enters the field with its text selected; it does not place the caret.
            auto* field = static_cast<QLineEdit*>(watched);
            TakeFields();
            EnterIpPart(state_, index);
            if (!field->hasFocus()) {
                moving_ = true;
                field->setFocus(Qt::MouseFocusReason);
                moving_ = false;
            }
            ShowState();
            return true;
        }
        case QEvent::MouseMove:
            return true;  // no selection by dragging
        case QEvent::ContextMenu: {
            // The menu's Paste goes through the entry's rules like a typed paste.
            const auto* request = static_cast<QContextMenuEvent*>(event);
            QMenu* menu = CreateContextMenu(index);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(request->globalPos());
            return true;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                // Ctrl+V and Shift+Insert.
                Paste(QGuiApplication::clipboard()->text());
                return true;
            }
            if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo) ||
                key->matches(QKeySequence::Redo)) {
                return true;  // edits that bypass the rules
            }
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            const bool shift = modifiers == Qt::ShiftModifier;
            std::optional<IpKey> editKey;
            if (modifiers == Qt::NoModifier || shift) {
                for (const auto& [qtKey, ipKey] : kEditKeys) {
                    if (key->key() == qtKey) editKey = ipKey;
                }
            }
            const QString text = key->text();
            const bool typed = !editKey && text.size() == 1 && text[0].unicode() < 128 && text[0].isPrint() &&
                               (modifiers & ~Qt::ShiftModifier) == 0;
            // Tab, Return, Escape, Ctrl+A ... as the field and the dialog handle them.
            if (!editKey && !typed) break;
            TakeFields();
            state_.Current = index;
            if (editKey) {
                PressIpKey(state_, *editKey, shift);
            } else {
                TypeIntoIpEntry(state_, static_cast<char>(text[0].unicode()));
            }
            ShowState();
            return true;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

IpDialog::IpDialog(std::function<QString(const QString&)> onSave, const QString& preset, QWidget* parent)
    : QDialog(parent), onSave_(std::move(onSave)) {
    setWindowFlags(kTitleOnly);
    setWindowTitle(QStringLiteral("Mixer IP..."));
    setModal(true);
    setFixedSize(180, 90);

    entry_ = new IpAddressEdit(this);
    entry_->setGeometry(10, 15, 160, 20);

    save_ = new QPushButton(QStringLiteral("Save"), this);
    save_->setGeometry(14, 50, 75, 22);
    save_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(94, 50, 75, 22);
    cancel_->setAutoDefault(false);

    // Why the address cannot be saved, in the dialog itself.
    message_ = new QLabel(this);
    message_->setGeometry(4, 73, 172, 15);
    message_->setAlignment(Qt::AlignCenter);
    message_->setFont(ArialFont(7));
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    message_->setPalette(palette);
    connect(entry_, &IpAddressEdit::MessageChanged, message_, &QLabel::setText);
    entry_->SetText(preset);

    connect(save_, &QPushButton::clicked, this, [this] {
        // The dialog stays open, saying why, when the address cannot be saved, and also while a
        // digit typed last was refused: what the entry shows is then not what was typed.
        if (const QString refused = entry_->PendingRefusal(); !refused.isEmpty()) {
            message_->setText(refused);
            return;
        }
        const QString problem = onSave_(entry_->Text());
        if (problem.isEmpty()) {
            accept();
        } else {
            message_->setText(problem);
        }
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    CentreOnScreen(this);
}

// The title bar has no close box; Escape (QDialog's own handling) cancels like Cancel.
void IpDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

InfoWindow::InfoWindow(const QString& title, const QString& text, QWidget* parent) : QDialog(parent) {
    setWindowFlags(kTitleOnly);
    setWindowTitle(title);
    setModal(true);
    setFixedSize(350, 165);

    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::StyledPanel);
    text_->setFrameShadow(QFrame::Sunken);
    text_->setGeometry(20, 8, 310, 100);
    // The lines stand as written, in the program's small text font.
    text_->setFont(ArialFont(8));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text_->setPlainText(lines);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(150, 120, 60, 40);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The window opens with OK focused: Space, Return and Escape close it; Tab reaches the text,
    // which can then be selected and copied.
    setTabOrder(ok_, text_);
    ok_->setFocus(Qt::OtherFocusReason);
    CentreOnScreen(this);
}

// The title bar has no close box; Escape (QDialog's own handling) closes the window like OK.
void InfoWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace vardel
