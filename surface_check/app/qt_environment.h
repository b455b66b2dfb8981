// The core's environment built with Qt: the main window, its dialogs, the disk,
// and (through SystemServices) processes, web pages, the clock and pauses.
#pragma once

#include <QIcon>
#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "app/claims.h"
#include "app/main_window.h"
#include "app/system_services.h"
#include "core/environment.h"

class QDialog;

namespace vardel {

class QtEnvironment : public QObject, public VardelEnvironment {
    Q_OBJECT
public:
    // msgBoxTickMs is the step of the message box's countdown timer (1,000 ms in
    // the program; tests make it short).
    explicit QtEnvironment(SystemServices& services, int msgBoxTickMs = 1000);
    ~QtEnvironment() override;

    // Called with every dialog right before it runs (error boxes, the message box,
    // the IP dialog and the information windows); tests answer dialogs from here.
    void SetDialogHook(std::function<void(QDialog*)> hook) { dialogHook_ = std::move(hook); }

    MainWindow* Window() const { return window_.get(); }
    const std::vector<QImage>& Pictures() const { return pictures_; }
    const QImage& MenuIconImage() const { return menuIcon_; }

    // Processes
    void EndStaleCommandProcesses() override;
    int Launch(const std::string& program, const std::vector<std::string>& args, std::string& failure) override;
    std::vector<EndedLaunch> TakeEndedLaunches() override;
    void EndLaunch(int launch) override;
    void OpenWebPage(const std::string& address) override;

    // Folders and files
    bool ClaimCurrentFolder() override;
    bool ClaimConsole(const std::string& address) override;
    std::string CurrentFolder() override;
    bool FileOpensForReading(const std::string& path) override;
    std::optional<std::string> ReadFile(const std::string& path) override;
    bool ReplaceFile(const std::string& path, const std::string& bytes) override;

    // Window
    void LoadPictures() override;
    void CreateMainWindow(const std::string& title) override;
    void BuildMenus(std::span<const MenuEntry> entries) override;
    void BuildChecklist(std::span<const std::string_view> rows) override;
    void ShowMainWindow() override;
    void DrawPicture(int image) override;
    bool SetStatusField(int part, const std::string& text, Rgb textColour, Rgb backColour, int format) override;
    void SetChecklistRowColour(int number, Rgb colour) override;
    void SetMenuEnabled(int id, bool enabled) override;
    void DrainEvents() override;

    // Dialogs
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    MsgBoxAnswer ShowMsgBox(const std::string& text, const std::string& caption, MsgBoxButtonSet buttons,
                            int seconds, MsgBoxAnswer defaultAnswer) override;
    void RunIpDialog(const std::function<std::string(const std::string& entered)>& onSave) override;
    void ShowInfoWindow(const std::string& title, const std::string& text) override;

    // Time
    LocalDateTime Now() override;
    void SleepMs(int ms) override;
    long long ElapsedMs() override;

signals:
    void MenuItemChosen(int id);
    void WindowMoved();

private:
    void RunDialogHook(QDialog* dialog);
    // Makes the main window, when it is shown, the active window again after a box has closed.
    void ReturnFocusToWindow();

    SystemServices& services_;
    int msgBoxTickMs_;
    std::unique_ptr<MainWindow> window_;
    std::vector<QImage> pictures_;
    QImage menuIcon_;
    std::function<void(QDialog*)> dialogHook_;
    FolderClaim folderClaim_;
    ConsoleClaim consoleClaim_;
};

}  // namespace vardel
