// Fixed data of the Vardel main window: title, geometry, colours, the checklist rows, the menu
// table with identifiers, actions and enable classes, and the texts of the small windows.
// All texts are UTF-8 byte strings.
#pragma once

#include <array>
#include <string_view>

#include "core/environment.h"
#include "core/picture_numbers.h"
#include "core/status_field.h"

namespace vardel {

// ---- Window ----------------------------------------------------------------------------------
inline constexpr std::string_view kWindowTitle = " Vardel 2022";
inline constexpr int kWindowWidth = 900;  // inner size
inline constexpr int kWindowHeight = 540;
inline constexpr Rgb kWindowBackground{255, 255, 255};

// ---- Checklist column ------------------------------------------------------------------------
inline constexpr int kChecklistTop = 5;
inline constexpr int kChecklistRowStep = 13;
inline constexpr int kChecklistX = 685;
inline constexpr int kChecklistWidth = 185;
inline constexpr int kChecklistRowHeight = 12;
inline constexpr int kChecklistFontPoints = 8;  // Arial
inline constexpr Rgb kChecklistWhite{255, 255, 255};
inline constexpr Rgb kChecklistOrange{255, 164, 64};

// Top of checklist row k (0..36).
constexpr int ChecklistRowY(int k) { return kChecklistTop + kChecklistRowStep * k; }

inline constexpr std::array<std::string_view, 37> kChecklistRows = {
    "01  TALKBACK -> TALK A - PASS",
    "02  TALKBACK -> TALK B - PASS",
    "03  MONITOR -> DIM - PASS",
    "04  CONFIG / PREAMP -> 48V",
    "05  CONFIG / PREAMP -> \xC3\x98",
    "06  CONFIG / PREAMP -> LOW CUT",
    "07  BUS MIXES -> MONO BUS",
    "08  GATE -> GATE",
    "09  DYNAMICS -> COMPRESSOR",
    "10  EQUALIZER -> EQ",
    "11  EQUALIZER -> LOW2 -> LOW",
    "12  EQUALIZER -> LOW2 -> LOW MID",
    "13  EQUALIZER -> HIGH 2 -> HIGH MID",
    "14  EQUALIZER -> HIGH 2 -> HIGH",
    "15  BUS MIXES -> MAIN LR BUS",
    "16  SELECT -> 17 SELECT",
    "17  DAW REMOTE -> DAW REMOTE",
    "18  SOLO -> SOLO",
    "19  BUSES / GROUPS -> SEND OF FADER",
    "20  MUTE -> MUTE",
    "21  INPUTS -> INPUTS",
    "22  BUSES GROUPS -> BUSES GROUPS",
    "23  MUTES GROUPS -> MUTES GROUPS",
    "24  LCD COLOR -> LCD COLOR",
    "25  LCD SCREEN -> LCD SCREEN",
    "26  LCD TEXT -> LCD TEXT",
    "27  FADER -> 17 FADER",
    "28  VIEW BUTTONS -> VIEW BUTTONS",
    "29  CONFIG / PREAMP -> GAIN",
    "30  CONFIG / PREAMP -> FREQUENCY",
    "31  GATE -> THRESHOLD",
    "32  DYNAMICS -> THRESHOLD",
    "33  EQUALIZER -> GAIN",
    "34  EQUALIZER -> FREQUENCY",
    "35  EQUALIZER -> Q",
    "36  BUS / MIXES -> PAN / BAL",
    "37  BUS MIXES -> LEVEL",
};

// ---- Status field ----------------------------------------------------------------------------
inline constexpr int kStatusPart = 0;
inline constexpr Rgb kStatusTextColour{255, 255, 0};
inline constexpr Rgb kStatusBackColour{15, 192, 208};
inline constexpr int kStatusFormat = kFormatCentre | kFormatVerticalCentre | kFormatSingleLine;  // 37
inline constexpr int kStatusFontExtraPoints = 4;  // Arial, status bar font size + 4
inline constexpr std::string_view kCreditsLine = "Vardel 2022 - thanks to everyone who helped to test it";

// ---- Menus -----------------------------------------------------------------------------------
enum class MenuAction {
    kCreateConfig,  // "Create new config.ini"
    kLoadConfig,    // "Load config.ini"
    kDonate,        // the three "Donate" items
    kExit,          // File > Exit: end the program at once
    kModelCompact,  // "Behringer X32 Compact": drain, nothing else
    kNone,          // the model items that are never enabled
    kStartScript,   // Batch > Start Script
    kCheck,         // run check `Check` (1..37)
    kMixerReset,    // Single Check > Mixer reset
    kAbout,
    kStopBatch,  // bound as a callback: acts even while a check or batch runs
    kReportBug,
    kSeparator,  // a separator line (id 0, no caption)
};

// When an item is enabled: always, only once a mixer address is known, or never.
enum class MenuEnable { kAlways, kWithAddress, kNever };

struct MenuEntry {
    std::string_view Title;    // menu bar title
    std::string_view Submenu;  // empty, "Encoder" or "Equalizer" (inside "Single Check")
    int Id;                    // menu item identifier (0 for a separator)
    std::string_view Caption;
    MenuAction Action;
    int Check;  // check number for kCheck, else 0
    MenuEnable Enable;
};

// The eight menu bar titles, left to right, each with the letter that opens it with Alt (the
// first of its letters that is that letter, marked in the title as drawn); no two share a letter.
struct MenuTitle {
    std::string_view Text;
    char Key;
};
inline constexpr std::array<MenuTitle, 8> kMenuTitles = {{{"File", 'F'},
                                                          {"Mixer Model", 'M'},
                                                          {"Batch", 'B'},
                                                          {"Single Check", 'S'},
                                                          {"Donate", 'D'},
                                                          {"About", 'A'},
                                                          {"Stop Batch", 't'},
                                                          {"Report Bug", 'R'}}};

// The letter that opens the menu `title` with Alt; 0 for a title not in kMenuTitles.
constexpr char MenuTitleKey(std::string_view title) {
    for (const MenuTitle& entry : kMenuTitles) {
        if (entry.Text == title) return entry.Key;
    }
    return 0;
}

inline constexpr MenuEntry kMenuTable[] = {
    {"File", "", 62, "Create new config.ini", MenuAction::kCreateConfig, 0, MenuEnable::kAlways},
    {"File", "", 44, "Load config.ini", MenuAction::kLoadConfig, 0, MenuEnable::kAlways},
    {"File", "", 29, "Donate", MenuAction::kDonate, 0, MenuEnable::kAlways},
    {"File", "", 71, "Exit", MenuAction::kExit, 0, MenuEnable::kAlways},
    {"Mixer Model", "", 115, "Behringer X32 Compact", MenuAction::kModelCompact, 0, MenuEnable::kWithAddress},
    {"Mixer Model", "", 116, "Behringer X32 Producer", MenuAction::kNone, 0, MenuEnable::kNever},
    {"Mixer Model", "", 117, "Behringer X32", MenuAction::kNone, 0, MenuEnable::kNever},
    {"Mixer Model", "", 118, "Behringer Wing", MenuAction::kNone, 0, MenuEnable::kNever},
    {"Mixer Model", "", 119, "Midas M32", MenuAction::kNone, 0, MenuEnable::kNever},
    {"Mixer Model", "", 120, "Midas M32R", MenuAction::kNone, 0, MenuEnable::kNever},
    {"Mixer Model", "", 121, "Midas M32 Live", MenuAction::kNone, 0, MenuEnable::kNever},
    {"Mixer Model", "", 122, "Midas M32R Live", MenuAction::kNone, 0, MenuEnable::kNever},
    {"Batch", "", 10, "Start Script", MenuAction::kStartScript, 0, MenuEnable::kWithAddress},
    {"Batch", "", 31, "Donate", MenuAction::kDonate, 0, MenuEnable::kAlways},
    {"Single Check", "Encoder", 52, "Preamp Gain", MenuAction::kCheck, 29, MenuEnable::kWithAddress},
    {"Single Check", "Encoder", 53, "Low Cut Frequency", MenuAction::kCheck, 30, MenuEnable::kWithAddress},
    {"Single Check", "Encoder", 54, "Gate", MenuAction::kCheck, 31, MenuEnable::kWithAddress},
    {"Single Check", "Encoder", 55, "Compressor", MenuAction::kCheck, 32, MenuEnable::kWithAddress},
    {"Single Check", "Encoder", 56, "EQ Gain", MenuAction::kCheck, 33, MenuEnable::kWithAddress},
    {"Single Check", "Encoder", 57, "EQ Frequency", MenuAction::kCheck, 34, MenuEnable::kWithAddress},
    {"Single Check", "Encoder", 58, "EQ Q", MenuAction::kCheck, 35, MenuEnable::kWithAddress},
    {"Single Check", "Encoder", 59, "Pan/Bal", MenuAction::kCheck, 36, MenuEnable::kWithAddress},
    {"Single Check", "Encoder", 61, "Mono Bus", MenuAction::kCheck, 37, MenuEnable::kWithAddress},
    {"Single Check", "", 11, "Talk A", MenuAction::kCheck, 1, MenuEnable::kWithAddress},
    {"Single Check", "", 12, "Talk B", MenuAction::kCheck, 2, MenuEnable::kWithAddress},
    {"Single Check", "", 39, "Monitor DIM", MenuAction::kCheck, 3, MenuEnable::kWithAddress},
    {"Single Check", "", 36, "Phantom 48V", MenuAction::kCheck, 4, MenuEnable::kWithAddress},
    {"Single Check", "", 41, "Invert/Phase \xC3\x98", MenuAction::kCheck, 5, MenuEnable::kWithAddress},
    {"Single Check", "", 13, "Low Cut", MenuAction::kCheck, 6, MenuEnable::kWithAddress},
    {"Single Check", "", 40, "Mono Bus", MenuAction::kCheck, 7, MenuEnable::kWithAddress},
    {"Single Check", "", 14, "Gate", MenuAction::kCheck, 8, MenuEnable::kWithAddress},
    {"Single Check", "", 15, "Compressor", MenuAction::kCheck, 9, MenuEnable::kWithAddress},
    {"Single Check", "Equalizer", 16, "EQ", MenuAction::kCheck, 10, MenuEnable::kWithAddress},
    {"Single Check", "Equalizer", 17, "EQ Low", MenuAction::kCheck, 11, MenuEnable::kWithAddress},
    {"Single Check", "Equalizer", 18, "EQ Low Mid", MenuAction::kCheck, 12, MenuEnable::kWithAddress},
    {"Single Check", "Equalizer", 19, "EQ High Mid", MenuAction::kCheck, 13, MenuEnable::kWithAddress},
    {"Single Check", "Equalizer", 20, "EQ High", MenuAction::kCheck, 14, MenuEnable::kWithAddress},
    {"Single Check", "", 38, "Main LR Bus", MenuAction::kCheck, 15, MenuEnable::kWithAddress},
    {"Single Check", "", 21, "Select", MenuAction::kCheck, 16, MenuEnable::kWithAddress},
    {"Single Check", "", 43, "DAW Remote", MenuAction::kCheck, 17, MenuEnable::kWithAddress},
    {"Single Check", "", 22, "Solo", MenuAction::kCheck, 18, MenuEnable::kWithAddress},
    {"Single Check", "", 23, "Sends On Fader", MenuAction::kCheck, 19, MenuEnable::kWithAddress},
    {"Single Check", "", 34, "LCD Color", MenuAction::kCheck, 24, MenuEnable::kWithAddress},
    {"Single Check", "", 35, "LCD Text", MenuAction::kCheck, 26, MenuEnable::kWithAddress},
    {"Single Check", "", 33, "LCD Screen", MenuAction::kCheck, 25, MenuEnable::kWithAddress},
    {"Single Check", "", 24, "Mute", MenuAction::kCheck, 20, MenuEnable::kWithAddress},
    {"Single Check", "", 25, "Inputs", MenuAction::kCheck, 21, MenuEnable::kWithAddress},
    {"Single Check", "", 26, "Buses/Groups", MenuAction::kCheck, 22, MenuEnable::kWithAddress},
    {"Single Check", "", 27, "Mute Groups", MenuAction::kCheck, 23, MenuEnable::kWithAddress},
    {"Single Check", "", 28, "Fader", MenuAction::kCheck, 27, MenuEnable::kWithAddress},
    {"Single Check", "", 37, "View", MenuAction::kCheck, 28, MenuEnable::kWithAddress},
    {"Single Check", "", 0, "", MenuAction::kSeparator, 0, MenuEnable::kAlways},
    {"Single Check", "", 51, "Mixer reset", MenuAction::kMixerReset, 0, MenuEnable::kAlways},
    {"Donate", "", 30, "Donate", MenuAction::kDonate, 0, MenuEnable::kAlways},
    {"About", "", 47, "About", MenuAction::kAbout, 0, MenuEnable::kAlways},
    {"Stop Batch", "", 123, "Stop Batch", MenuAction::kStopBatch, 0, MenuEnable::kAlways},
    {"Report Bug", "", 125, "Report Bug", MenuAction::kReportBug, 0, MenuEnable::kAlways},
};

inline constexpr int kStopBatchItem = 123;

// ---- Texts of the boxes and small windows ----------------------------------------------------
inline constexpr std::string_view kErrorCaption = "Vardel Error...";
inline constexpr std::string_view kConfigErrorCaption = "Config Error";
inline constexpr std::string_view kExeMissingText = "Couldn't open the EXE file.";
// Shown, before anything else happens, by a Vardel started in a folder where another runs.
inline constexpr std::string_view kAlreadyRunningText = "Another Vardel is already running in this folder.";
// Shown, before anything is sent, when another Vardel talks to the console of config.ini (the
// address follows, then a full stop), and in the IP dialog for such an address (the address
// follows).
inline constexpr std::string_view kConsoleTakenPrefix = "Another Vardel is already talking to the console at ";
inline constexpr std::string_view kConsoleTakenShortPrefix = "Another Vardel uses ";
inline constexpr std::string_view kCreateConfigText = "Please, first create your 'config.ini' configuration file.";
inline constexpr std::string_view kConfigOpenFailedText = "Couldn't open config.ini";
inline constexpr std::string_view kConfigNoDataText = "Couldn't find data";
// Shown when the first line of "config.ini" is not a dotted IPv4 address; such a text never
// reaches a command line.
inline constexpr std::string_view kConfigBadAddressText = "The address in config.ini is not a valid IPv4 address";
// Shown in the IP dialog when Save cannot write the file.
inline constexpr std::string_view kConfigWriteFailedText = "Couldn't write config.ini";
inline constexpr std::string_view kModelBoxCaption = "Mixer Model Selected";
inline constexpr int kModelBoxSeconds = 5;
inline constexpr std::string_view kAddressStatusPrefix = "The IP of the X32 Mixer is: ";
inline constexpr std::string_view kConfigFileName = "config.ini";
inline constexpr std::string_view kCommandToolName = "qnk.exe";
inline constexpr std::string_view kIpDialogPreset = "192.168.1.16";

inline constexpr std::string_view kAboutTitle = "About...";
inline constexpr std::string_view kAboutText =
    "  Vardel 2022\r"
    "\r"
    "  Vardel through the LAN network check the\r"
    "  status of all the button, fader, display and encoder on\r"
    "  the Behringer/Midas digital mixer.\r";
inline constexpr std::string_view kBugReportTitle = "Send Bug Report";
inline constexpr std::string_view kBugReportText =
    "  Vardel 2022\r"
    "\r"
    "  To report any bug or malfunction\r"
    "  of this application send an email to:\r"
    "  vardel-bugs@example.org\r"
    "  Thank You.\r";

// The two donation pages, opened one after the other 100 ms apart.
inline constexpr std::array<std::string_view, 2> kDonationPages = {"https://example.org/vardel/donate",
                                                                   "https://example.org/vardel/donate-card"};
inline constexpr int kDonationPauseMs = 100;

}  // namespace vardel
