// The small windows of the surface check: the "Mixer IP..." dialog with its
// four-part address entry, and the information windows (About, Report Bug).
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QPushButton;
class QPlainTextEdit;

namespace vardel {

// A four-part IPv4 entry: four fields of 0 to 255 with dots between them. A dot
// or a third digit moves on to the next field.
class TIpAddressEdit : public QWidget {
  Q_OBJECT
 public:
  explicit TIpAddressEdit(QWidget* parent = nullptr);

  // Dotted decimal text; an empty field counts as 0.
  QString Text() const;
  // Sets the four fields from dotted decimal text; false (and nothing changed)
  // when the text is not four numbers of 0 to 255.
  bool SetText(const QString& text);
  QLineEdit* Field(int index) const { return fields_[static_cast<std::size_t>(index)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QLineEdit*, 4> fields_{};
};

// The "Mixer IP..." dialog. Save hands the entry's text to `onSave`; the dialog
// closes when that returns true and stays open when it returns false. Cancel
// closes it.
class TIpDialog : public QDialog {
  Q_OBJECT
 public:
  TIpDialog(std::function<bool(const QString&)> onSave, const QString& preset,
            QWidget* parent = nullptr);

  TIpAddressEdit* Entry() const { return entry_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<bool(const QString&)> onSave_;
  TIpAddressEdit* entry_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// An information window: a read-only text (CR-separated lines) and an OK button.
class TInfoWindow : public QDialog {
  Q_OBJECT
 public:
  TInfoWindow(const QString& title, const QString& text, QWidget* parent = nullptr);

  QPlainTextEdit* TextField() const { return text_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPlainTextEdit* text_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Places a window of the given size in the middle of the primary screen.
void CentreOnScreen(QWidget* window);

}  // namespace vardel
