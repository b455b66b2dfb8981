/*
 * Implements the core's environment on Qt: process, clock and web calls pass to SystemServices,
 * disk calls to the disk file helpers, and window calls to a MainWindow made by CreateMainWindow.
 * The window methods check that the window exists, so before CreateMainWindow they do nothing and
 * SetStatusField returns false. Each dialog is built on the stack with the main window as parent
 * when there is one, handed to the dialog hook, run modally, and then the main window is made
 * active again. Menu selections and window moves are passed on as this object's own signals.
 */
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

// The view's length is passed, so a view that is not zero-terminated converts correctly.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string Bytes(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

QtEnvironment::QtEnvironment(SystemServices& services, int msgBoxTickMs)
    : services_(services), msgBoxTickMs_(msgBoxTickMs), consoleClaim_(services.ConsoleClaimPrefix()) {}

QtEnvironment::~QtEnvironment() {
    // Lets the window close before window_ is destroyed together with this object.
    if (window_) window_->AllowClose();
}

void QtEnvironment::RunDialogHook(QDialog* dialog) {
    if (dialogHook_) dialogHook_(dialog);
}

void QtEnvironment::ReturnFocusToWindow() {
    // Without a window manager nobody else gives the focus back once a box has gone: the keys
    // would reach the window only while the pointer is over it.
    if (window_ && window_->isVisible()) window_->activateWindow();
}

// ---- Processes -------------------------------------------------------------------------------

void QtEnvironment::EndStaleCommandProcesses() { services_.EndStaleCommandProcesses(); }

int QtEnvironment::Launch(const std::string& program, const std::vector<std::string>& args, std::string& failure) {
    // The command program starts in the process's current folder.
    return services_.Launch(program, args, CurrentFolder(), failure);
}

std::vector<EndedLaunch> QtEnvironment::TakeEndedLaunches() { return services_.TakeEndedLaunches(); }

void QtEnvironment::EndLaunch(int launch) { services_.EndLaunch(launch); }

void QtEnvironment::OpenWebPage(const std::string& address) { services_.OpenWebPage(address); }

// ---- Folders and files -----------------------------------------------------------------------

bool QtEnvironment::ClaimCurrentFolder() {
    // Only another Vardel holding the folder stops this one; a folder that takes no lock (one
    // that does not open for reading, a file system without locks) does not.
    return folderClaim_.Claim(CurrentFolder()) != ClaimResult::kHeldByAnother;
}

bool QtEnvironment::ClaimConsole(const std::string& address) {
    // The same rule as for the folder: only a claim held by another instance refuses.
    return consoleClaim_.Claim(address) != ClaimResult::kHeldByAnother;
}

std::string QtEnvironment::CurrentFolder() { return Bytes(QDir::currentPath()); }

bool QtEnvironment::FileOpensForReading(const std::string& path) { return DiskFileOpensForReading(path); }

std::optional<std::string> QtEnvironment::ReadFile(const std::string& path) { return DiskReadFile(path); }

bool QtEnvironment::ReplaceFile(const std::string& path, const std::string& bytes) {
    // Written to a temporary file and renamed, so a failed write keeps the old file.
    return DiskReplaceFile(path, bytes);
}

// ---- Window ----------------------------------------------------------------------------------

void QtEnvironment::LoadPictures() {
    // Drawn once; DrawPicture takes its images from pictures_ by index.
    pictures_ = LoadReferencePictures();
    menuIcon_ = LoadMenuIcon();
}

void QtEnvironment::CreateMainWindow(const std::string& title) {
    // Owned by window_, with no Qt parent.
    window_ = std::make_unique<MainWindow>();
    window_->setWindowTitle(Text(title));
    // Signal to signal: the window's events pass straight on to this object's listeners.
    connect(window_.get(), &MainWindow::MenuItemChosen, this, &QtEnvironment::MenuItemChosen);
    connect(window_.get(), &MainWindow::Moved, this, &QtEnvironment::WindowMoved);
}

void QtEnvironment::BuildMenus(std::span<const MenuEntry> entries) {
    if (!window_) return;
    // Built from menuIcon_, so without LoadPictures first the icon comes from an empty image.
    const QIcon icon(QPixmap::fromImage(menuIcon_));
    window_->BuildMenus(entries, icon);
}

void QtEnvironment::BuildChecklist(std::span<const std::string_view> rows) {
    if (window_) window_->BuildChecklist(rows);
}

void QtEnvironment::ShowMainWindow() {
    if (window_) window_->ShowCentred();
}

void QtEnvironment::DrawPicture(int image) {
    // An index out of range draws nothing: with 39 pictures, -1 and 39 are both ignored.
    if (!window_ || image < 0 || image >= static_cast<int>(pictures_.size())) return;
    window_->Picture()->ShowImage(pictures_[static_cast<std::size_t>(image)]);
}

bool QtEnvironment::SetStatusField(int part, const std::string& text, Rgb textColour, Rgb backColour, int format) {
    if (!window_) return false;
    // The window's status font is passed so the field measures and draws its text in it.
    return window_->Status()->SetStatusField(part, Text(text), ColourValue(textColour), ColourValue(backColour),
                                                  format, &window_->StatusFont());
}

void QtEnvironment::SetChecklistRowColour(int number, Rgb colour) {
    if (window_) window_->SetChecklistRowColour(number, QColor(colour.Red, colour.Green, colour.Blue));
}

void QtEnvironment::SetMenuEnabled(int id, bool enabled) {
    if (window_) window_->SetMenuEnabled(id, enabled);
}

void QtEnvironment::DrainEvents() {
    // Every pending event is handled; menu selections reach the core, which ignores
    // them while it is busy, all but "Stop Batch".
    QCoreApplication::sendPostedEvents();
    // Posted events are delivered first, then all pending events are handled once, without waiting
    // for new ones.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- Dialogs ---------------------------------------------------------------------------------

void QtEnvironment::ShowErrorBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, Text(caption), Text(text), QMessageBox::Ok, window_ ? window_.get() : nullptr);
    RunDialogHook(&box);
    box.exec();
    // Hidden before the main window is activated, so the box is gone when the focus returns.
    box.hide();
    ReturnFocusToWindow();
}

MsgBoxAnswer QtEnvironment::ShowMsgBox(const std::string& text, const std::string& caption,
                                       MsgBoxButtonSet buttons, int seconds, MsgBoxAnswer defaultAnswer) {
    // The countdown step set for this environment is passed on.
    MsgBox box(Text(text), Text(caption), buttons, seconds, defaultAnswer, window_ ? window_.get() : nullptr,
                msgBoxTickMs_);
    RunDialogHook(&box);
    // Run leaves the box open; it is hidden here and destroyed at the end of this method.
    const MsgBoxAnswer result = box.Run();
    box.hide();
    ReturnFocusToWindow();
    return result;
}

void QtEnvironment::RunIpDialog(const std::function<std::string(const std::string& entered)>& onSave) {
    // The core's check gets and returns UTF-8; the text it returns is shown as the reason the
    // address is not saved, empty meaning saved.
    IpDialog dialog([&onSave](const QString& entered) { return Text(onSave(Bytes(entered))); }, Text(kIpDialogPreset),
                     window_ ? window_.get() : nullptr);
    RunDialogHook(&dialog);
    dialog.exec();
    ReturnFocusToWindow();
}

void QtEnvironment::ShowInfoWindow(const std::string& title, const std::string& text) {
    InfoWindow window(Text(title), Text(text), window_ ? window_.get() : nullptr);
    RunDialogHook(&window);
    window.exec();
    ReturnFocusToWindow();
}

// ---- Time ------------------------------------------------------------------------------------

LocalDateTime QtEnvironment::Now() { return services_.Now(); }

// A pause maps onto the services' WaitMs.
void QtEnvironment::SleepMs(int ms) { services_.WaitMs(ms); }

long long QtEnvironment::ElapsedMs() { return services_.ElapsedMs(); }

}  // namespace vardel
