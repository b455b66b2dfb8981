#include "app/small_windows.h"

#include "app/fonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace vardel {

namespace {

constexpr Qt::WindowFlags kTitleOnly =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// One field of an address: 0 to 255 without leading zeros, or empty while typing.
QRegularExpression OctetPattern() {
  return QRegularExpression(
      QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])?$"));
}

}  // namespace

void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
  }
}

TIpAddressEdit::TIpAddressEdit(QWidget* parent) : QWidget(parent) {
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
    field->setMaxLength(3);
    field->setValidator(new QRegularExpressionValidator(OctetPattern(), field));
    field->setGeometry(2 + i * (kFieldWidth + kDotWidth), 1, kFieldWidth, 18);
    field->installEventFilter(this);
    fields_[static_cast<std::size_t>(i)] = field;
    if (i < 3) {
      auto* dot = new QLabel(QStringLiteral("."), this);
      dot->setAlignment(Qt::AlignCenter);
      dot->setGeometry(2 + i * (kFieldWidth + kDotWidth) + kFieldWidth, 1, kDotWidth, 18);
    }
    connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      if (text.size() == 3 && i < 3) {
        QLineEdit* next = fields_[static_cast<std::size_t>(i + 1)];
        next->setFocus();
        next->selectAll();
      }
    });
  }
}

QString TIpAddressEdit::Text() const {
  QStringList parts;
  for (const QLineEdit* field : fields_) {
    // The field's validator only lets 0 to 255 in. An empty field stays empty, so the address it
    // gives is refused on Save instead of being taken for 0.
    parts.push_back(field->text());
  }
  return parts.join(QLatin1Char('.'));
}

bool TIpAddressEdit::SetText(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('.'));
  if (parts.size() != 4) return false;
  const QRegularExpression pattern = OctetPattern();
  for (const QString& part : parts) {
    if (part.isEmpty() || !pattern.match(part).hasMatch()) return false;
  }
  for (int i = 0; i < 4; ++i) fields_[static_cast<std::size_t>(i)]->setText(parts[i]);
  return true;
}

bool TIpAddressEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    for (int i = 0; i < 4; ++i) {
      QLineEdit* field = fields_[static_cast<std::size_t>(i)];
      if (watched != field) continue;
      if ((key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma) && i < 3) {
        QLineEdit* next = fields_[static_cast<std::size_t>(i + 1)];
        next->setFocus();
        next->selectAll();
        return true;
      }
      if (key->key() == Qt::Key_Backspace && field->text().isEmpty() && i > 0) {
        fields_[static_cast<std::size_t>(i - 1)]->setFocus();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

TIpDialog::TIpDialog(std::function<bool(const QString&)> onSave, const QString& preset,
                     QWidget* parent)
    : QDialog(parent), onSave_(std::move(onSave)) {
  setWindowFlags(kTitleOnly);
  setWindowTitle(QStringLiteral("Mixer IP..."));
  setModal(true);
  setFixedSize(180, 90);

  entry_ = new TIpAddressEdit(this);
  entry_->setGeometry(10, 15, 160, 20);
  entry_->SetText(preset);

  save_ = new QPushButton(QStringLiteral("Save"), this);
  save_->setGeometry(14, 50, 75, 22);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setGeometry(94, 50, 75, 22);

  connect(save_, &QPushButton::clicked, this, [this] {
    // The dialog stays open when the address cannot be saved.
    if (onSave_(entry_->Text())) accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  CentreOnScreen(this);
}

void TIpDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

void TIpDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

TInfoWindow::TInfoWindow(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent) {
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
  CentreOnScreen(this);
}

void TInfoWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void TInfoWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vardel
