// The 37 surface checks as data: the step table (label, checklist row, picture, menu item,
// batch position, family) and the tables of each family of like checks.
#pragma once

#include <array>
#include <string_view>

namespace vardel {

enum class CheckFamily {
    kToggle,       // on/off command pairs, five times
    kSweep,        // an encoder value up and down in steps of 5
    kEqBand,       // one EQ band select and a long look
    kSelect,       // check 16
    kSolo,         // check 18
    kMute,         // check 20
    kInputs,       // check 21
    kBusesGroups,  // check 22
    kMuteGroups,   // check 23
    kLcdColor,     // check 24
    kLcdScreen,    // check 25
    kLcdText,      // check 26
    kFaders,       // check 27
    kViewButtons,  // check 28
};

struct CheckStep {
    int Number;                  // check number and checklist row, 1..37
    std::string_view Procedure;  // name of the check
    int MenuItem;
    int Picture;
    int BatchPosition;       // 1..37
    std::string_view Label;  // status text, followed by the time stamp
    CheckFamily Family;
};

inline constexpr std::array<CheckStep, 37> kTestStepTable = {{
    {1, "TestTalkA", 11, 1, 1, "LAST: TALKBACK -> TALK A - ", CheckFamily::kToggle},
    {2, "TestTalkB", 12, 2, 2, "LAST: TALKBACK -> TALK B - ", CheckFamily::kToggle},
    {3, "TestMonitorDim", 39, 3, 3, "LAST: MONITOR -> DIM - ", CheckFamily::kToggle},
    {4, "TestPhantom48V", 36, 4, 4, "LAST: CONFIG / PREAMP -> 48V - ", CheckFamily::kToggle},
    {5, "TestInvert", 41, 5, 5, "LAST: CONFIG / PREAMP -> \xC3\x98 - ", CheckFamily::kToggle},
    {6, "TestLowCut", 13, 6, 6, "LAST: CONFIG / PREAMP -> LOW CUT - ", CheckFamily::kToggle},
    {7, "TestMonoBus", 40, 7, 7, "LAST: BUS MIXES -> MONO BUS - ", CheckFamily::kToggle},
    {8, "TestGate", 14, 8, 8, "LAST: GATE -> GATE - ", CheckFamily::kToggle},
    {9, "TestCompressor", 15, 9, 9, "LAST: DYNAMICS -> COMPRESSOR - ", CheckFamily::kToggle},
    {10, "TestEqOnOff", 16, 10, 10, "LAST: EQUALIZER -> EQ - ", CheckFamily::kToggle},
    {11, "TestEqLow", 17, 11, 11, "LAST: EQUALIZER -> LOW2 -> LOW - ", CheckFamily::kEqBand},
    {12, "TestEqLowMid", 18, 12, 12, "LAST: EQUALIZER -> LOW2 -> LOW MID - ", CheckFamily::kEqBand},
    {13, "TestEqHighMid", 19, 13, 13, "LAST: EQUALIZER -> HIGH 2 -> HIGH MID - ", CheckFamily::kEqBand},
    {14, "TestEqHigh", 20, 14, 14, "LAST: EQUALIZER -> HIGH 2 -> HIGH - ", CheckFamily::kEqBand},
    {15, "TestMainLrBus", 38, 15, 15, "LAST: BUS MIXES -> MAIN LR BUS - ", CheckFamily::kToggle},
    {16, "TestSelect", 21, 16, 16, "LAST: SELECT -> 17 FADER - ", CheckFamily::kSelect},
    {17, "TestDawRemote", 43, 17, 17, "LAST: DAW REMOTE -> DAW REMOTE - ", CheckFamily::kToggle},
    {18, "TestSolo", 22, 18, 18, "LAST: SOLO -> SOLO - ", CheckFamily::kSolo},
    {19, "TestSendsOnFader", 23, 19, 19, "LAST: BUSES / GROUPS -> SEND OF FADER - ", CheckFamily::kToggle},
    {20, "TestMute", 24, 20, 20, "LAST: MUTE -> MUTE - ", CheckFamily::kMute},
    {21, "TestInputs", 25, 21, 21, "LAST: INPUTS -> INPUTS - ", CheckFamily::kInputs},
    {22, "TestBusesGroups", 26, 22, 22, "LAST: BUSES GROUPS -> BUSES GROUPS - ", CheckFamily::kBusesGroups},
    {23, "TestMuteGroups", 27, 23, 23, "LAST: MUTES GROUPS -> MUTES GROUPS - ", CheckFamily::kMuteGroups},
    {24, "TestLcdColor", 34, 25, 25, "LAST: LCD COLOR -> LCD COLOR - ", CheckFamily::kLcdColor},
    {25, "TestLcdScreen", 33, 24, 24, "LAST: LCD SCREEN -> LCD SCREEN - ", CheckFamily::kLcdScreen},
    {26, "TestLcdText", 35, 26, 26, "LAST: LCD TEXT -> LCD TEXT - ", CheckFamily::kLcdText},
    {27, "TestFaders", 28, 27, 27, "LAST: 17 FADER -> 17 FADER - ", CheckFamily::kFaders},
    {28, "TestViewButtons", 37, 28, 37, "LAST: VIEW BUTTONS -> VIEW BUTTONS - ", CheckFamily::kViewButtons},
    {29, "TestPreampGain", 52, 29, 28, "LAST: CONFIG / PREAMP -> GAIN - ", CheckFamily::kSweep},
    {30, "TestLowCutFrequency", 53, 30, 29, "LAST: CONFIG / PREAMP -> FREQUENCY - ", CheckFamily::kSweep},
    {31, "TestGateThreshold", 54, 31, 30, "LAST: GATE -> THRESHOLD - ", CheckFamily::kSweep},
    {32, "TestDynThreshold", 55, 32, 31, "LAST: DYNAMICS -> THRESHOLD - ", CheckFamily::kSweep},
    {33, "TestEqGain", 56, 33, 32, "LAST: EQUALIZER -> GAIN - ", CheckFamily::kSweep},
    {34, "TestEqFrequency", 57, 34, 33, "LAST: EQUALIZER -> FREQUENCY - ", CheckFamily::kSweep},
    {35, "TestEqQ", 58, 35, 34, "LAST: EQUALIZER -> Q - ", CheckFamily::kSweep},
    {36, "TestPanBal", 59, 36, 35, "LAST: BUS / MIXES -> PAN / BAL - ", CheckFamily::kSweep},
    {37, "TestMonoLevel", 61, 37, 36, "LAST: BUS MIXES -> LEVEL - ", CheckFamily::kSweep},
}};

// Pauses named by their multiple of StepDelay (T).
enum class StepPause { kNone, kT, kTwoT, kHalfT };

struct ToggleCheck {
    int Number;
    std::string_view OnCommand;
    std::string_view OffCommand;
    StepPause Lead;      // pause before the first repetition
    StepPause AfterOn;   // pause A
    StepPause AfterOff;  // pause B
    bool DrainAfterLead;
    bool DrainAfterOn;    // drain after pause A of each repetition
    bool DrainAfterReps;  // drain after the five repetitions
};

inline constexpr int kToggleRepetitions = 5;

inline constexpr std::array<ToggleCheck, 13> kToggleChecks = {{
    {1, "/-stat/talk/A ,i 1", "/-stat/talk/A ,i 0", StepPause::kT, StepPause::kT, StepPause::kT, false, true, true},
    {2, "/-stat/talk/B ,i 1", "/-stat/talk/B ,i 0", StepPause::kNone, StepPause::kT, StepPause::kT, false, true, true},
    {3, "/config/solo/dim ,i 1", "/config/solo/dim ,i 0", StepPause::kNone, StepPause::kT, StepPause::kT, false, true,
     false},
    {4, "/headamp/000/phantom ,i 1", "/headamp/000/phantom ,i 0", StepPause::kNone, StepPause::kT, StepPause::kT, false,
     true, false},
    {5, "/ch/01/preamp/invert ,i 1", "/ch/01/preamp/invert ,i 0", StepPause::kNone, StepPause::kT, StepPause::kT, false,
     true, false},
    {6, "set chan 1 eq lowcut To on", "set chan 1 eq lowcut To off", StepPause::kNone, StepPause::kT, StepPause::kT,
     false, true, false},
    {7, "/ch/01/mix/mono ,i 1", "/ch/01/mix/mono ,i 0", StepPause::kNone, StepPause::kT, StepPause::kT, false, true,
     false},
    {8, "set chan 1 gate To on", "set chan 1 gate To off", StepPause::kNone, StepPause::kT, StepPause::kT, false, true,
     false},
    {9, "set chan 1 compressor To on", "set chan 1 compressor To off", StepPause::kNone, StepPause::kT, StepPause::kT,
     false, true, false},
    {10, "set chan 1 eq To on", "set chan 1 eq To off", StepPause::kNone, StepPause::kT, StepPause::kT, false, true,
     false},
    {15, "set chan 1 st to on", "set chan 1 st to off", StepPause::kNone, StepPause::kT, StepPause::kTwoT, false, true,
     false},
    {17, "/-stat/remote ,i 1", "/-stat/remote ,i 0", StepPause::kT, StepPause::kT, StepPause::kT, true, false, true},
    {19, "/-stat/sendsonfader ,i 1", "/-stat/sendsonfader ,i 0", StepPause::kT, StepPause::kTwoT, StepPause::kHalfT,
     false, true, true},
}};

struct SweepCheck {
    int Number;
    std::string_view Prefix;  // followed by the decimal value
    int UpStart;
    int UpLimit;
    int DownStart;
    int DownLimit;
    bool SelectEqBand;  // SelectEqBand1 before the sweep
    bool DrainFirst;    // drain before the sweep
};

inline constexpr int kSweepStep = 5;

inline constexpr std::array<SweepCheck, 9> kSweepChecks = {{
    {29, "/headamp/000/gain ,i ", 0, 140, 140, 0, false, true},
    {30, "/ch/01/preamp/hpf ,i ", -10, 120, 120, -10, false, false},
    {31, "/ch/01/gate/thr ,i ", -1, 150, 150, -1, false, false},
    {32, "/ch/01/dyn/thr ,i ", -1, 121, 121, -1, false, false},
    {33, "/ch/01/eq/1/g ,i ", 0, 120, 120, 0, true, false},
    {34, "/ch/01/eq/1/f ,i ", 0, 200, 200, 0, true, false},
    {35, "/ch/01/eq/1/q ,i ", 0, 70, 70, 0, true, false},
    {36, "Set chan 1 pan to ", -100, 100, 100, -100, false, false},
    {37, "/ch/01/mix/mlevel ,i ", 20, 150, 150, 20, false, false},
}};

struct EqBandCheck {
    int Number;
    std::string_view BandCommand;
};

inline constexpr std::array<EqBandCheck, 4> kEqBandChecks = {{
    {11, "/-stat/eqband ,i 1"},
    {12, "/-stat/eqband ,i 2"},
    {13, "/-stat/eqband ,i 3"},
    {14, "/-stat/eqband ,i 4"},
}};

// Check 23: the on and off commands of the six mute groups.
struct MuteGroupCommands {
    std::string_view OnCommand;
    std::string_view OffCommand;
};

inline constexpr std::array<MuteGroupCommands, 6> kMuteGroupCommands = {{
    {"/config/mute/1 ,i 1", "/config/mute/1 ,i 0"},
    {"/config/mute/2 ,i 1", "/config/mute/2 ,i 0"},
    {"/config/mute/3 ,i 1", "/config/mute/3 ,i 0"},
    {"/config/mute/4 ,i 1", "/config/mute/4 ,i 0"},
    {"/config/mute/5 ,i 1", "/config/mute/5 ,i 0"},
    {"/config/mute/6 ,i 1", "/config/mute/6 ,i 0"},
}};
inline constexpr int kMuteGroupRepetitions = 3;

// Check 24: colour passes in order. An empty colour is the ALL OFF pass.
struct ColourPass {
    std::string_view Status;
    std::string_view Colour;
};

inline constexpr std::array<ColourPass, 8> kColourPasses = {{
    {"WHITE COLOR - ", "white"},
    {"ALL OFF - ", ""},
    {"BLUE COLOR - ", "blue"},
    {"CYAN COLOR - ", "cyan"},
    {"YELLOW COLOR - ", "yellow"},
    {"RED COLOR - ", "red"},
    {"MAGENTA COLOR - ", "magenta"},
    {"GREEN COLOR - ", "green"},
}};

// Check 25: the opening screen and lock commands, each followed by 2T and a drain.
inline constexpr std::array<std::string_view, 6> kLcdScreenOpening = {
    "/-stat/screen ,i 0", "/-stat/screen/CHAN/page ,i 0", "/-stat/lock ,i 0", "/-stat/lock ,i 1", "/-stat/lock ,i 1",
    "/-stat/lock ,i 0"};
inline constexpr std::string_view kChanPagePrefix = "/-stat/screen/CHAN/page ,i ";
inline constexpr int kLcdScreenTopPage = 6;

// Check 26: the scribble-strip name texts.
inline constexpr std::array<std::string_view, 4> kLcdNameTexts = {"aAbBcCd", "DeEfFgG", "HhiIlLmM", "nNoOpPqQr"};
inline constexpr int kLcdIconPauseMs = 256;
inline constexpr int kLcdNamePauseMs = 2048;

// Check 28: view pages. Phase 1 uses the channel page command, phase 2 the screen command.
struct ViewPage {
    int Phase;
    int Value;
    std::string_view Status;
};

inline constexpr std::array<ViewPage, 10> kViewPages = {{
    {1, 1, "1 - CONFIG / PREAMP -> VIEW - "},
    {1, 2, "2 - GATE -> VIEW - "},
    {1, 3, "3 - DYNAMICS -> VIEW - "},
    {1, 4, "4 - EQUALIZER -> VIEW - "},
    {1, 5, "5 - BUS MIXES -> VIEW - "},
    {1, 6, "6 - BUS MIXES -> VIEW - "},
    {2, 6, "7 - MONITOR -> VIEW - "},
    {2, 7, "8 - USB -> VIEW - "},
    {2, 8, "9 - SCENES -> VIEW - "},
    {2, 9, "10 - ASSIGN -> VIEW - "},
}};
inline constexpr std::string_view kScreenPrefix = "/-stat/screen/screen ,i ";
inline constexpr int kViewRepetitions = 3;

// The batch: check numbers in the order they run.
inline constexpr std::array<int, 37> kBatchOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 24, 26,
                                                    27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 28};

// Mixer initialise sequence; the reset sequence is the same without the first command. The
// group fader-bank command is sent only for the X32 Compact.
struct InitCommand {
    std::string_view Command;
    bool NeedsModelCompact;
};

inline constexpr std::array<InitCommand, 7> kInitSequence = {{
    {"/-stat/dcaspill ,i 0", false},
    {"/-action/initshow ,i 1", false},
    {"/-action/initlib ,i 1", false},
    {"/-action/initall ,i 1", false},
    {"/-stat/chfaderbank ,i 0", false},
    {"/-stat/grpfaderbank ,i 5", true},
    {"/-stat/selidx ,i 0", false},
}};
inline constexpr int kInitPauseMs = 128;

// Menu items that need a known mixer address, as inclusive ranges of identifiers.
struct IdRange {
    int First;
    int Last;
};
inline constexpr std::array<IdRange, 6> kAddressItems = {
    {{10, 28}, {33, 41}, {43, 43}, {52, 59}, {61, 61}, {115, 115}}};

}  // namespace vardel
