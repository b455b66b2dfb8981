// The main window of the surface check: the picture area, the checklist column,
// the status bar with its one coloured field, and the menu bar built from the menu
// table. It only shows things and reports menu selections and moves; what they do
// is the core's business.
#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMargins>
#include <QMainWindow>
#include <QWidget>

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "app/status_field.h"
#include "core/window_data.h"

class QAction;
class QMenu;
class QScrollArea;

namespace vardel {

// The rectangle (0, 0) to (676, 500) at the top left that shows a reference picture.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);
    void ShowImage(const QImage& image);
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

// Where a window goes whose inside is `natural` large, with `frame` round it (title bar and
// border), on a screen whose free area is `available`: the inside rectangle, as large as it is
// when the frame fits into the area, else no larger than the area leaves; centred in the area,
// but with the frame's top left never outside it, so that the title bar, the menu bar and the
// status field stay on the screen.
QRect FitWindowToArea(QSize natural, QMargins frame, QRect available);

// The frame assumed round a window that has not been shown yet.
inline constexpr QMargins kAssumedFrame{4, 28, 4, 4};
// How long after it is shown the window looks once more at the frame round it.
inline constexpr int kFrameSettleMs = 300;

// Point size of the font a widget uses: its pixel height times 72 divided by the
// screen's vertical dots per inch, rounded; 0 when the widget reports no font.
int GetWindowFontSize(const QWidget* widget);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    void BuildMenus(std::span<const MenuEntry> entries, const QIcon& icon);
    void BuildChecklist(std::span<const std::string_view> rows);
    void SetChecklistRowColour(int number, const QColor& colour);
    // False for an unknown identifier.
    bool SetMenuEnabled(int id, bool enabled);
    // Fits the window to its screen (FitWindowToArea) and shows it; once shown, it is fitted again
    // with its real frame.
    void ShowCentred();
    // Sizes and places the window by FitWindowToArea on the screen it is on.
    void FitToScreen();
    // FitToScreen, when the frame round the shown window is not the one it was last fitted with.
    void FitToNewFrame();
    // The size of the window's inside with the whole picture area and checklist in view.
    QSize NaturalSize() const;
    // Opens the first menu of the menu bar, as F10 does.
    void OpenMenuBar();

    // Lets the window close: only the end of the program does this.
    void AllowClose() { allowClose_ = true; }

    PictureArea* Picture() const { return picture_; }
    // The 900-pixel-wide panel of the picture area and the checklist, inside the scroll area.
    QWidget* Content() const { return central_; }
    QScrollArea* ContentScroller() const { return scroll_; }
    StatusField* Status() const { return status_; }
    const QFont& StatusFont() const { return statusFont_; }
    QAction* MenuAction(int id) const;
    QMenu* TitleMenu(const QString& title) const;
    const std::vector<QLabel*>& ChecklistRows() const { return rows_; }

signals:
    void MenuItemChosen(int id);
    void Moved();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The frame round the window as it is now (kAssumedFrame before it is shown).
    QMargins FrameMargins() const;

    QWidget* central_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    bool fitting_ = false;
    QMargins fittedFrame_;
    PictureArea* picture_ = nullptr;
    StatusField* status_ = nullptr;
    QFont statusFont_;
    QFont checklistFont_;
    std::vector<QLabel*> rows_;
    std::map<int, QAction*> actions_;
    std::map<QString, QMenu*> titles_;
    bool allowClose_ = false;
};

}  // namespace vardel
