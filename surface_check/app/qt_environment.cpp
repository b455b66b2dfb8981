#include "app/qt_environment.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>

#include "app/msg_box.h"
#include "app/picture_source.h"
#include "app/small_windows.h"
#include "core/disk_files.h"

namespace vardel {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string Bytes(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

TQtEnvironment::TQtEnvironment(TSystemServices& services, int msgBoxTickMs)
    : services_(services), msgBoxTickMs_(msgBoxTickMs), consoleClaim_(services.ConsoleClaimPrefix()) {}

TQtEnvironment::~TQtEnvironment() {
    if (window_) window_->AllowClose();
}

void TQtEnvironment::RunDialogHook(QDialog* dialog) {
    if (dialogHook_) dialogHook_(dialog);
}

void TQtEnvironment::ReturnFocusToWindow() {
    // Without a window manager nobody else gives the focus back once a box has gone: the keys
    // would reach the window only while the pointer is over it.
    if (window_ && window_->isVisible()) window_->activateWindow();
}

// ---- Processes -------------------------------------------------------------------------------

void TQtEnvironment::EndStaleCommandProcesses() { services_.EndStaleCommandProcesses(); }

int TQtEnvironment::Launch(const std::string& program, const std::vector<std::string>& args, std::string& failure) {
    return services_.Launch(program, args, CurrentFolder(), failure);
}

std::vector<EndedLaunch> TQtEnvironment::TakeEndedLaunches() { return services_.TakeEndedLaunches(); }

void TQtEnvironment::EndLaunch(int launch) { services_.EndLaunch(launch); }

void TQtEnvironment::OpenWebPage(const std::string& address) { services_.OpenWebPage(address); }

// ---- Folders and files -----------------------------------------------------------------------

bool TQtEnvironment::ClaimCurrentFolder() {
    // Only another Vardel holding the folder stops this one; a folder that takes no lock (one
    // that does not open for reading, a file system without locks) does not.
    return folderClaim_.Claim(CurrentFolder()) != ClaimResult::kHeldByAnother;
}

bool TQtEnvironment::ClaimConsole(const std::string& address) {
    return consoleClaim_.Claim(address) != ClaimResult::kHeldByAnother;
}

std::string TQtEnvironment::CurrentFolder() { return Bytes(QDir::currentPath()); }

bool TQtEnvironment::FileOpensForReading(const std::string& path) { return DiskFileOpensForReading(path); }

std::optional<std::string> TQtEnvironment::ReadFile(const std::string& path) { return DiskReadFile(path); }

bool TQtEnvironment::ReplaceFile(const std::string& path, const std::string& bytes) {
    // Written to a temporary file and renamed, so a failed write keeps the old file.
    return DiskReplaceFile(path, bytes);
}

// ---- Window ----------------------------------------------------------------------------------

void TQtEnvironment::LoadPictures() {
    pictures_ = LoadReferencePictures();
    menuIcon_ = LoadMenuIcon();
}

void TQtEnvironment::CreateMainWindow(const std::string& title) {
    window_ = std::make_unique<TMainWindow>();
    window_->setWindowTitle(Text(title));
    connect(window_.get(), &TMainWindow::MenuItemChosen, this, &TQtEnvironment::MenuItemChosen);
    connect(window_.get(), &TMainWindow::Moved, this, &TQtEnvironment::WindowMoved);
}

void TQtEnvironment::BuildMenus(std::span<const MenuEntry> entries) {
    if (!window_) return;
    const QIcon icon(QPixmap::fromImage(menuIcon_));
    window_->BuildMenus(entries, icon);
}

void TQtEnvironment::BuildChecklist(std::span<const std::string_view> rows) {
    if (window_) window_->BuildChecklist(rows);
}

void TQtEnvironment::ShowMainWindow() {
    if (window_) window_->ShowCentred();
}

void TQtEnvironment::DrawPicture(int image) {
    if (!window_ || image < 0 || image >= static_cast<int>(pictures_.size())) return;
    window_->PictureArea()->ShowImage(pictures_[static_cast<std::size_t>(image)]);
}

bool TQtEnvironment::SetStatusField(int part, const std::string& text, Rgb textColour, Rgb backColour, int format) {
    if (!window_) return false;
    return window_->StatusField()->SetStatusField(part, Text(text), ColourValue(textColour), ColourValue(backColour),
                                                  format, &window_->StatusFont());
}

void TQtEnvironment::SetChecklistRowColour(int number, Rgb colour) {
    if (window_) window_->SetChecklistRowColour(number, QColor(colour.Red, colour.Green, colour.Blue));
}

void TQtEnvironment::SetMenuEnabled(int id, bool enabled) {
    if (window_) window_->SetMenuEnabled(id, enabled);
}

void TQtEnvironment::DrainEvents() {
    // Every pending event is handled; menu selections reach the core, which ignores
    // them while it is busy, all but "Stop Batch".
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- Dialogs ---------------------------------------------------------------------------------

void TQtEnvironment::ShowErrorBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, Text(caption), Text(text), QMessageBox::Ok, window_ ? window_.get() : nullptr);
    RunDialogHook(&box);
    box.exec();
    box.hide();
    ReturnFocusToWindow();
}

int TQtEnvironment::ShowMsgBox(const std::string& text, const std::string& caption, int buttons, int seconds,
                               int defaultCode) {
    TMsgBox box(Text(text), Text(caption), buttons, seconds, defaultCode, window_ ? window_.get() : nullptr,
                msgBoxTickMs_);
    RunDialogHook(&box);
    const int result = box.Run();
    box.hide();
    ReturnFocusToWindow();
    return result;
}

void TQtEnvironment::RunIpDialog(const std::function<std::string(const std::string& entered)>& onSave) {
    TIpDialog dialog([&onSave](const QString& entered) { return Text(onSave(Bytes(entered))); }, Text(kIpDialogPreset),
                     window_ ? window_.get() : nullptr);
    RunDialogHook(&dialog);
    dialog.exec();
    ReturnFocusToWindow();
}

void TQtEnvironment::ShowInfoWindow(const std::string& title, const std::string& text) {
    TInfoWindow window(Text(title), Text(text), window_ ? window_.get() : nullptr);
    RunDialogHook(&window);
    window.exec();
    ReturnFocusToWindow();
}

// ---- Time ------------------------------------------------------------------------------------

LocalDateTime TQtEnvironment::Now() { return services_.Now(); }

void TQtEnvironment::SleepMs(int ms) { services_.WaitMs(ms); }

long long TQtEnvironment::ElapsedMs() { return services_.ElapsedMs(); }

}  // namespace vardel
