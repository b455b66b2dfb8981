#include "app/main_window.h"

#include "app/fonts.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QShortcut>
#include <QStatusBar>

#include <cmath>

namespace vardel {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor ToColour(Rgb rgb) { return QColor(rgb.Red, rgb.Green, rgb.Blue); }

// A menu bar title as drawn: its Alt letter marked, so that Alt and the letter open the menu.
QString TitleWithMnemonic(std::string_view title) {
    QString text = Text(title);
    const char key = MenuTitleKey(title);
    const qsizetype at = key != 0 ? text.indexOf(QLatin1Char(key)) : -1;
    if (at >= 0) text.insert(at, QLatin1Char('&'));
    return text;
}

// The width of a checklist row: 185 pixels, or as much more as its text needs in the
// checklist font, up to the window's right edge. Every row keeps the checklist font's size;
// a text that is wider still is cut at the edge.
int ChecklistRowWidth(const QFont& font, const QString& text) {
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    return std::clamp(needed, kChecklistWidth, kWindowWidth - kChecklistX);
}

}  // namespace

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) { setFixedSize(kPictureWidth, kPictureHeight); }

void PictureArea::ShowImage(const QImage& image) {
    image_ = image;
    // Painted at once, so that the picture is up while a check pauses.
    repaint();
}

void PictureArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!image_.isNull()) painter.drawImage(QPoint(0, 0), image_);
}

int GetWindowFontSize(const QWidget* widget) {
    if (widget == nullptr) return 0;
    const int pixels = std::abs(QFontInfo(widget->font()).pixelSize());
    const int dpi = widget->logicalDpiY();
    if (pixels == 0 || dpi <= 0) return 0;
    return static_cast<int>(std::lround(pixels * 72.0 / dpi));
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // A title bar only: no system menu, no close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetBackground(this, ToColour(kWindowBackground));

    checklistFont_ = ArialFont(kChecklistFontPoints);

    status_ = new StatusField(statusBar());
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(status_, 1);
    statusFont_ = ArialFont(GetWindowFontSize(statusBar()) + kStatusFontExtraPoints);
    status_->setFont(statusFont_);
    status_->SetParts({-1});

    central_ = new QWidget(this);
    SetBackground(central_, ToColour(kWindowBackground));
    picture_ = new PictureArea(central_);
    picture_->move(0, 0);
    // The picture area and the checklist scroll when the screen is too small for the window; the
    // menu bar and the status field stay in view.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setWidget(central_);
    SetBackground(scroll_->viewport(), ToColour(kWindowBackground));
    setCentralWidget(scroll_);

    // The inner size (picture area, checklist and status bar) is 900 x 540.
    const int statusHeight = status_->sizeHint().height() + 4;
    statusBar()->setFixedHeight(statusHeight);
    central_->setFixedSize(kWindowWidth, kWindowHeight - statusHeight);

    // F10 opens the menu bar at its first menu, from where the arrows reach every item.
    auto* openMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
    openMenuBar->setContext(Qt::WindowShortcut);
    connect(openMenuBar, &QShortcut::activated, this, &MainWindow::OpenMenuBar);
}

void MainWindow::BuildMenus(std::span<const MenuEntry> entries, const QIcon& icon) {
    std::map<QString, std::map<QString, QMenu*>> submenus;
    for (const MenuEntry& entry : entries) {
        const QString title = Text(entry.Title);
        QMenu*& menu = titles_[title];
        if (menu == nullptr) menu = menuBar()->addMenu(TitleWithMnemonic(entry.Title));
        QMenu* target = menu;
        if (!entry.Submenu.empty()) {
            const QString name = Text(entry.Submenu);
            QMenu*& sub = submenus[title][name];
            if (sub == nullptr) {
                sub = menu->addMenu(icon, name);
            }
            target = sub;
        }
        if (entry.Action == MenuAction::kSeparator) {
            target->addSeparator();
            continue;
        }
        QAction* action = target->addAction(icon, Text(entry.Caption));
        action->setIconVisibleInMenu(true);
        actions_[entry.Id] = action;
        const int id = entry.Id;
        connect(action, &QAction::triggered, this, [this, id] { emit MenuItemChosen(id); });
    }
    // The menu bar adds to the height; the inner size stays 900 x 540.
    FitToScreen();
}

QSize MainWindow::NaturalSize() const {
    return {kWindowWidth, menuBar()->sizeHint().height() + central_->height() + statusBar()->height()};
}

QMargins MainWindow::FrameMargins() const {
    // Before the window is shown its frame is not known: a usual title bar and border are assumed.
    if (!isVisible()) return kAssumedFrame;
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

void MainWindow::FitToScreen() {
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shownOn == nullptr) return;
    const QMargins frame = FrameMargins();
    const QRect placed = FitWindowToArea(NaturalSize(), frame, shownOn->availableGeometry());
    fitting_ = true;
    setFixedSize(placed.size());
    setGeometry(placed);
    fitting_ = false;
    fittedFrame_ = frame;
}

void MainWindow::OpenMenuBar() {
    const QList<QAction*> titles = menuBar()->actions();
    if (titles.isEmpty()) return;
    menuBar()->setFocus(Qt::ShortcutFocusReason);
    menuBar()->setActiveAction(titles.front());
}

void MainWindow::BuildChecklist(std::span<const std::string_view> rows) {
    for (QLabel* row : rows_) delete row;
    rows_.clear();
    int k = 0;
    for (std::string_view text : rows) {
        auto* row = new QLabel(central_);
        row->setTextFormat(Qt::PlainText);
        row->setText(Text(text));
        row->setFont(checklistFont_);
        row->setGeometry(kChecklistX, ChecklistRowY(k), ChecklistRowWidth(checklistFont_, row->text()),
                         kChecklistRowHeight);
        row->setContentsMargins(0, 0, 0, 0);
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetBackground(row, ToColour(kChecklistWhite));
        row->show();
        rows_.push_back(row);
        ++k;
    }
}

void MainWindow::SetChecklistRowColour(int number, const QColor& colour) {
    if (number < 1 || number > static_cast<int>(rows_.size())) return;
    QLabel* row = rows_[static_cast<std::size_t>(number - 1)];
    SetBackground(row, colour);
    row->repaint();
}

bool MainWindow::SetMenuEnabled(int id, bool enabled) {
    const auto it = actions_.find(id);
    if (it == actions_.end()) return false;
    it->second->setEnabled(enabled);
    return true;
}

QAction* MainWindow::MenuAction(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::TitleMenu(const QString& title) const {
    const auto it = titles_.find(title);
    return it == titles_.end() ? nullptr : it->second;
}

QRect FitWindowToArea(QSize natural, QMargins frame, QRect available) {
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize size = natural.boundedTo(QSize(std::max(1, available.width() - frameWidth),
                                               std::max(1, available.height() - frameHeight)));
    // Centred, but never with the frame's top left (the title bar) outside the area.
    const int x = std::max(available.left(), available.left() + (available.width() - size.width() - frameWidth) / 2);
    const int y = std::max(available.top(), available.top() + (available.height() - size.height() - frameHeight) / 2);
    return {QPoint(x + frame.left(), y + frame.top()), size};
}

void MainWindow::ShowCentred() {
    FitToScreen();
    show();
    // Shown, the frame is known (or known to be none, without a window manager): placed again by
    // it. A window manager may add its frame a moment later, without moving the inside: looked at
    // again then, and whenever the window becomes active.
    QTimer::singleShot(0, this, &MainWindow::FitToScreen);
    QTimer::singleShot(kFrameSettleMs, this, &MainWindow::FitToNewFrame);
}

void MainWindow::FitToNewFrame() {
    if (isVisible() && !fitting_ && FrameMargins() != fittedFrame_) FitToScreen();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) QTimer::singleShot(0, this, &MainWindow::FitToNewFrame);
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close request (a keyboard shortcut, the window manager) does nothing;
    // only File > Exit ends the program.
    if (allowClose_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager that puts its frame round the window after it is shown: fitted again, so
    // that the title bar stays on the screen.
    QTimer::singleShot(0, this, &MainWindow::FitToNewFrame);
    if (isVisible() && event->spontaneous()) emit Moved();
}

}  // namespace vardel
