// The small windows of the surface check: the "Mixer IP..." dialog with its
// four-part address entry, and the information windows (About, Report Bug).
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

#include "core/ip_entry.h"

class QLabel;
class QMenu;
class QPushButton;
class QPlainTextEdit;

namespace vardel {

// A four-part IPv4 entry: four fields with dots between them, edited by the rules of
// core/ip_entry.h. Entering a field (a click, Tab, or the move after a third digit) selects
// its text, so typing replaces it; digits go in at the caret, Home, End and the arrows move it
// (across into the neighbour fields); a dot moves on to the next field; a paste (Ctrl+V,
// Shift+Insert, the context menu) fills the fields from a whole address or types its text; a
// field over 255 stays as typed and is named in MessageChanged.
class IpAddressEdit : public QWidget {
    Q_OBJECT
public:
    explicit IpAddressEdit(QWidget* parent = nullptr);

    // Dotted decimal text; an empty field stays empty ("192..1.16").
    QString Text() const;
    // Sets the four fields from dotted decimal text and enters the first; false (and
    // nothing changed) when the text is not four numbers of 0 to 255.
    bool SetText(const QString& text);
    QLineEdit* Field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
    // What the entry says about its address now ("" = nothing).
    QString Message() const;
    // The field that has the caret (0..3).
    int CurrentField() const { return state_.Current; }
    // The message of a digit refused since the last edit ("" when none): Save waits until the
    // entry shows what was typed.
    QString PendingRefusal() const;
    // Pastes `text` at the caret by the entry's rules.
    void Paste(const QString& text);
    // The context menu of field `index` (Copy, Paste), owned by the entry.
    QMenu* CreateContextMenu(int index);

signals:
    void MessageChanged(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FieldIndex(const QObject* object) const;
    // Takes the fields' texts and selection into the entry state (a test or the field
    // itself may have changed them), then shows the state the rules produced.
    void TakeFields();
    void ShowState();

    std::array<QLineEdit*, 4> fields_{};
    IpEntryState state_;
    bool moving_ = false;  // the entry itself moves the focus: no "entered" from that
};

// The "Mixer IP..." dialog. Save hands the entry's text to `onSave`; the dialog
// closes when that returns an empty text and otherwise stays open and shows the
// returned reason in its message line. Cancel and Escape close it.
class IpDialog : public QDialog {
    Q_OBJECT
public:
    IpDialog(std::function<QString(const QString&)> onSave, const QString& preset, QWidget* parent = nullptr);

    IpAddressEdit* Entry() const { return entry_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* CancelButton() const { return cancel_; }
    QLabel* MessageLine() const { return message_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<QString(const QString&)> onSave_;
    IpAddressEdit* entry_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* message_ = nullptr;
};

// An information window: a read-only text (CR-separated lines) and an OK button, which has
// the focus when it opens; OK, Space, Return and Escape close it.
class InfoWindow : public QDialog {
    Q_OBJECT
public:
    InfoWindow(const QString& title, const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* TextField() const { return text_; }
    QPushButton* OkButton() const { return ok_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Places a window of the given size in the middle of the primary screen.
void CentreOnScreen(QWidget* window);

}  // namespace vardel
