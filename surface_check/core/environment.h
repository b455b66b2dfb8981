// The one interface through which the Vardel core reaches everything outside itself.
//
// The core (check logic, procedures, program state, file and text rules) never touches a
// window, a process, a clock or the disk directly: it calls the members below. The Qt shell
// implements them for real; the tests implement them with a recording fake, so a whole batch
// runs in milliseconds and no test ever starts a program or ends a process.
//
// What each call means:
//   Processes
//     EndStaleCommandProcesses  end every running process named exactly "QN_Command" that
//                               belongs to the same user and that a Vardel started (its
//                               environment carries the launch mark) which has ended since,
//                               without a shell; result ignored. A command program the user
//                               started elsewhere, and one a running Vardel started, run on.
//     Launch                    start `program` with the argument vector `args` (one element
//                               per argument, never joined into a shell line), with Vardel's
//                               environment plus the launch mark and Vardel's current folder,
//                               not waited for, output not read. Returns a launch number (> 0)
//                               by which TakeEndedLaunches later names it; 0 when the process
//                               could not be created, with the reason in `failure`.
//     TakeEndedLaunches         the launches that have ended since the last call, with their
//                               exit codes, or the signal that ended them. Never waits: the
//                               window's event loop goes on while the programs run.
//     EndLaunch                 end the started program `launch` by its own process id (never by
//                               name, never anything else); TakeEndedLaunches then reports it
//                               like any program that ended. A launch that has already ended
//                               or is unknown is left alone.
//     OpenWebPage               open an address in the default browser; result ignored.
//   Folders and files
//     ClaimCurrentFolder        claims the current folder for this Vardel until it ends: false
//                               when another Vardel running now holds it (its config.ini and
//                               its command programs are that one's). A folder that cannot be
//                               claimed for another reason counts as claimed.
//     ClaimConsole              claims the console at `address` for this Vardel, in place of the
//                               one it held: false (the one held stays) when another Vardel
//                               running now holds it. An empty address claims nothing and
//                               gives up the claim held; one that cannot be claimed for another
//                               reason counts as claimed.
//     CurrentFolder             the folder Vardel was started in (absolute path, no trailing
//                               separator needed). "qnk.exe" and "config.ini" are looked up here.
//     FileOpensForReading       true when the file at `path` exists and can be opened to read.
//     ReadFile                  the whole content of the file at `path`, byte for byte;
//                               std::nullopt when it does not open.
//     ReplaceFile               create (or replace) the file at `path` with exactly `bytes`;
//                               false when it cannot be created. A failed write must not
//                               destroy the old file (write a temporary file, then rename;
//                               DiskReplaceFile in disk_files.h does exactly that).
//   Window
//     LoadPictures              load the 40 reference pictures (images 0..38 and the menu icon).
//     CreateMainWindow          create the main window hidden: white background, picture area,
//                               status bar with one full-width field, the given title.
//     BuildMenus                build the menu bar from the menu table (in table order;
//                               separators included); every item carries the menu icon and
//                               starts enabled: the core sets the enable states right after.
//     BuildChecklist            create the 37 checklist rows with these texts (white background).
//     ShowMainWindow            show the main window (centred on the screen).
//     DrawPicture               draw picture `image` (0..38) at (0, 0), full size 676 x 500.
//     SetStatusField            show `text` in status-bar part `part` with the given text and
//                               back colour and drawing format (1 = centred horizontally,
//                               4 = centred vertically, 32 = single line); false for a part
//                               outside 0..15.
//     SetChecklistRowColour     set the background of checklist row `number` (1..37).
//     SetMenuEnabled            enable or disable the menu item with identifier `id`.
//     DrainEvents               fetch and discard pending window events until none is left.
//                               While doing so the shell delivers a click on "Stop Batch" to
//                               VardelCore::StopBatch; every other menu selection that arrives
//                               while the core is busy is ignored by the core.
//   Dialogs
//     ShowErrorBox              the system's standard message window (one OK button), modal.
//     ShowMsgBox                the program's own timed message box (OK, Yes/No or
//                               Yes/No/Cancel; seconds 0 = no countdown; the default answer
//                               picks the default button) -> the answer of the button that has
//                               the focus at its end. The box is closed when the call returns.
//     RunIpDialog               the "Mixer IP..." dialog, entry preset to 192.168.1.16. On each
//                               Save it calls `onSave(enteredText)`; when that returns an
//                               empty text the dialog closes, otherwise it stays open and shows
//                               the returned reason. Cancel and Escape close it.
//     ShowInfoWindow            an information window (About, Report Bug) with a read-only text
//                               (lines separated by CR) and an OK button; returns on OK.
//   Time
//     Now                       the local date and time.
//     SleepMs                   a blocking pause of `ms` milliseconds (no events handled).
//     ElapsedMs                 milliseconds on a steady clock that never goes back (its zero is
//                               arbitrary); the time limits of the started programs run on it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/msg_box.h"

namespace vardel {

// A colour as red, green and blue bytes.
struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Local date and time as the wall clock gives it.
struct LocalDateTime {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

struct MenuEntry;  // menu_table.h

// A started program that has ended, and how.
struct EndedLaunch {
    int Launch = 0;    // the number Launch gave it
    int ExitCode = 0;  // 0 done, 1 an error ended it, 2 something asked did not happen
    int Signal = 0;    // the signal that ended it (ExitCode is then meaningless); 0 when it exited
};

class VardelEnvironment {
public:
    virtual ~VardelEnvironment() = default;

    // Processes
    virtual void EndStaleCommandProcesses() = 0;
    virtual int Launch(const std::string& program, const std::vector<std::string>& args, std::string& failure) = 0;
    virtual std::vector<EndedLaunch> TakeEndedLaunches() = 0;
    virtual void EndLaunch(int launch) = 0;
    virtual void OpenWebPage(const std::string& address) = 0;

    // Folders and files
    virtual bool ClaimCurrentFolder() = 0;
    virtual bool ClaimConsole(const std::string& address) = 0;
    virtual std::string CurrentFolder() = 0;
    virtual bool FileOpensForReading(const std::string& path) = 0;
    virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
    virtual bool ReplaceFile(const std::string& path, const std::string& bytes) = 0;

    // Window
    virtual void LoadPictures() = 0;
    virtual void CreateMainWindow(const std::string& title) = 0;
    virtual void BuildMenus(std::span<const MenuEntry> entries) = 0;
    virtual void BuildChecklist(std::span<const std::string_view> rows) = 0;
    virtual void ShowMainWindow() = 0;
    virtual void DrawPicture(int image) = 0;
    virtual bool SetStatusField(int part, const std::string& text, Rgb textColour, Rgb backColour, int format) = 0;
    virtual void SetChecklistRowColour(int number, Rgb colour) = 0;
    virtual void SetMenuEnabled(int id, bool enabled) = 0;
    virtual void DrainEvents() = 0;

    // Dialogs
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
    virtual MsgBoxAnswer ShowMsgBox(const std::string& text, const std::string& caption, MsgBoxButtonSet buttons,
                                    int seconds, MsgBoxAnswer defaultAnswer) = 0;
    virtual void RunIpDialog(const std::function<std::string(const std::string& entered)>& onSave) = 0;
    virtual void ShowInfoWindow(const std::string& title, const std::string& text) = 0;

    // Time
    virtual LocalDateTime Now() = 0;
    virtual void SleepMs(int ms) = 0;
    virtual long long ElapsedMs() = 0;
};

}  // namespace vardel
