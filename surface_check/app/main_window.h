// The main window of the surface check: the picture area, the checklist column,
// the status bar with its one coloured field, and the menu bar built from the menu
// table. It only shows things and reports menu selections and moves; what they do
// is the core's business.
#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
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

namespace vardel {

// The rectangle (0, 0) to (676, 500) at the top left that shows a reference picture.
class TPictureArea : public QWidget {
    Q_OBJECT
public:
    explicit TPictureArea(QWidget* parent = nullptr);
    void ShowImage(const QImage& image);
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

// Point size of the font a widget uses: its pixel height times 72 divided by the
// screen's vertical dots per inch, rounded; 0 when the widget reports no font.
int GetWindowFontSize(const QWidget* widget);

class TMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainWindow(QWidget* parent = nullptr);

    void BuildMenus(std::span<const MenuEntry> entries, const QIcon& icon);
    void BuildChecklist(std::span<const std::string_view> rows);
    void SetChecklistRowColour(int number, const QColor& colour);
    // False for an unknown identifier.
    bool SetMenuEnabled(int id, bool enabled);
    void ShowCentred();
    // Opens the first menu of the menu bar, as F10 does.
    void OpenMenuBar();

    // Lets the window close: only the end of the program does this.
    void AllowClose() { allowClose_ = true; }

    TPictureArea* PictureArea() const { return picture_; }
    TStatusField* StatusField() const { return status_; }
    const QFont& StatusFont() const { return statusFont_; }
    QAction* MenuAction(int id) const;
    QMenu* TitleMenu(const QString& title) const;
    const std::vector<QLabel*>& ChecklistRows() const { return rows_; }

signals:
    void MenuItemChosen(int id);
    void Moved();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QWidget* central_ = nullptr;
    TPictureArea* picture_ = nullptr;
    TStatusField* status_ = nullptr;
    QFont statusFont_;
    QFont checklistFont_;
    std::vector<QLabel*> rows_;
    std::map<int, QAction*> actions_;
    std::map<QString, QMenu*> titles_;
    bool allowClose_ = false;
};

}  // namespace vardel
