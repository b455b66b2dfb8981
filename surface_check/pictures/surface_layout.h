// The compact console's top surface as data: every drawn control with its name, kind,
// printed label and rectangle (pixels of a 676 x 500 reference picture), and for every
// reference picture the controls it marks in red and its caption. The drawing code
// renders any picture from these tables; tests and the window code use the same tables
// to find the controls a picture points at. No Qt here.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/picture_numbers.h"

namespace vardel {

// A named rectangle of a reference picture (top-left corner, width, height).
struct ControlRect {
    const char* Name;
    int X, Y, W, H;
};

enum class ControlKind {
    kSection,        // framed group with its title at the top
    kButton,         // push button, label inside
    kEncoder,        // rotary encoder, label under the knob
    kFader,          // motor fader: slot, scale and cap
    kScribbleStrip,  // small colour display above a channel's buttons
    kScreen,         // the main display
    kScreenKey,      // key beside the main display
    kScreenEncoder,  // unlabelled encoder under the main display
};

// Where a picture's red arrow comes from, seen from the controls it points at.
enum class ArrowFrom { kLeft, kRight, kAbove, kBelow, kAboveLeft, kAboveRight, kBelowLeft, kBelowRight };

struct SurfaceControl {
    ControlRect Rect;
    ControlKind Kind;
    const char* Label;  // UTF-8 text printed on it ("\n" splits two lines); "" for none
    const char* Group;  // controls that checks mark together share a group; "" for none
    // Side from which an arrow at this control alone comes, and its length: chosen so that
    // the arrow crosses no other control's label.
    ArrowFrom Callout = ArrowFrom::kLeft;
    int CalloutLength = 30;
};

// A picture that marks one control, or whose `ArrowEach` is set, points one arrow at each
// marked control from that control's callout side. Any other picture points one arrow at
// the rectangle around all its marked controls, from `ArrowSide`, moved `ArrowShift`
// pixels along that side (right or down).
struct PictureSpec {
    int Index;  // image number
    int Check;  // number of the check that shows it; 0 for the home and batch pictures
    const char* Caption;
    const char* Group;                 // marks every control of this group ("" for none)
    std::array<const char*, 3> Names;  // and these single controls (nullptr ends the list)
    ArrowFrom ArrowSide;
    int ArrowLength;  // pixels from tail to tip
    int ArrowShift;
    bool ArrowEach;
};

inline constexpr int kReferencePictureCount = kPictureCount;  // images 0 to 38

// Parts of the picture that are not controls.
inline constexpr ControlRect kHeaderRect{"HEADER", 0, 0, 676, 31};
inline constexpr ControlRect kConsoleRect{"CONSOLE", 4, 33, 668, 463};

// Channel strips: strip 1 starts at x = 68, one every 31 pixels; the main strip stands
// right of the buses / groups column.
inline constexpr int kStripCount = 16;
inline constexpr int kStripLeft = 68;
inline constexpr int kStripPitch = 31;
inline constexpr int kStripWidth = 29;
inline constexpr int kMainStripLeft = 624;
inline constexpr int kMainStripWidth = 42;

namespace layout_detail {

// Controls other than the channel strips, in drawing order (sections before their contents).
inline constexpr SurfaceControl kFixedControls[] = {
    // Channel processing, first row.
    {{"CONFIG/PREAMP", 10, 38, 118, 106}, ControlKind::kSection, "CONFIG / PREAMP", ""},
    {{"CONFIG/PREAMP GAIN", 22, 54, 28, 28}, ControlKind::kEncoder, "GAIN", "", ArrowFrom::kRight, 24},
    {{"CONFIG/PREAMP FREQUENCY", 80, 54, 28, 28}, ControlKind::kEncoder, "FREQUENCY", "", ArrowFrom::kLeft, 24},
    {{"CONFIG/PREAMP 48V", 16, 102, 32, 15}, ControlKind::kButton, "48V", "", ArrowFrom::kAboveRight, 24},
    {{"CONFIG/PREAMP INVERT", 53, 102, 26, 15}, ControlKind::kButton, "\xC3\x98", "", ArrowFrom::kBelowRight, 24},
    {{"CONFIG/PREAMP LOW CUT", 84, 102, 38, 15}, ControlKind::kButton, "LOW CUT", "", ArrowFrom::kBelowLeft, 24},
    {{"CONFIG/PREAMP VIEW", 16, 123, 32, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kRight, 20},

    {{"GATE", 132, 38, 76, 106}, ControlKind::kSection, "GATE", ""},
    {{"GATE THRESHOLD", 156, 54, 28, 28}, ControlKind::kEncoder, "THRESHOLD", "", ArrowFrom::kRight, 20},
    {{"GATE GATE", 146, 102, 48, 15}, ControlKind::kButton, "GATE", "", ArrowFrom::kRight, 20},
    {{"GATE VIEW", 154, 123, 32, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kRight, 18},

    {{"DYNAMICS", 212, 38, 88, 106}, ControlKind::kSection, "DYNAMICS", ""},
    {{"DYNAMICS THRESHOLD", 242, 54, 28, 28}, ControlKind::kEncoder, "THRESHOLD", "", ArrowFrom::kRight, 24},
    {{"DYNAMICS COMPRESSOR", 222, 102, 68, 15}, ControlKind::kButton, "COMPRESSOR", "", ArrowFrom::kLeft, 20},
    {{"DYNAMICS VIEW", 240, 123, 32, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kRight, 20},

    // Channel processing, second row.
    {{"EQUALIZER", 10, 148, 176, 104}, ControlKind::kSection, "EQUALIZER", ""},
    {{"EQUALIZER GAIN", 26, 164, 28, 28}, ControlKind::kEncoder, "GAIN", "", ArrowFrom::kRight, 24},
    {{"EQUALIZER FREQUENCY", 82, 164, 28, 28}, ControlKind::kEncoder, "FREQUENCY", "", ArrowFrom::kRight, 24},
    {{"EQUALIZER Q", 138, 164, 28, 28}, ControlKind::kEncoder, "Q", "", ArrowFrom::kRight, 24},
    {{"EQUALIZER LOW", 16, 210, 38, 15}, ControlKind::kButton, "LOW", "", ArrowFrom::kAboveLeft, 20},
    {{"EQUALIZER LOW MID", 57, 210, 38, 15}, ControlKind::kButton, "LOW MID", "", ArrowFrom::kBelow, 22},
    {{"EQUALIZER HIGH MID", 98, 210, 40, 15}, ControlKind::kButton, "HIGH MID", "", ArrowFrom::kBelow, 22},
    {{"EQUALIZER HIGH", 141, 210, 38, 15}, ControlKind::kButton, "HIGH", "", ArrowFrom::kAboveRight, 24},
    {{"EQUALIZER EQ", 16, 231, 38, 15}, ControlKind::kButton, "EQ", "", ArrowFrom::kRight, 36},
    {{"EQUALIZER VIEW", 141, 231, 38, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kLeft, 30},

    {{"BUS MIXES", 190, 148, 110, 104}, ControlKind::kSection, "BUS MIXES", ""},
    {{"BUS MIXES PAN/BAL", 200, 164, 28, 28}, ControlKind::kEncoder, "PAN / BAL", "", ArrowFrom::kRight, 28},
    {{"BUS MIXES LEVEL", 262, 164, 28, 28}, ControlKind::kEncoder, "LEVEL", "", ArrowFrom::kLeft, 28},
    {{"BUS MIXES MONO BUS", 196, 210, 48, 15}, ControlKind::kButton, "MONO BUS", "", ArrowFrom::kAboveRight, 24},
    {{"BUS MIXES MAIN LR BUS", 248, 210, 46, 15}, ControlKind::kButton, "MAIN LR", "", ArrowFrom::kAboveLeft, 24},
    {{"BUS MIXES SENDS VIEW", 196, 231, 28, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kRight, 18},
    {{"BUS MIXES MAIN VIEW", 266, 231, 28, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kLeft, 18},

    // The main display with its encoders and keys.
    {{"SCREEN SECTION", 306, 38, 196, 214}, ControlKind::kSection, "", ""},
    {{"SCREEN", 318, 52, 172, 112}, ControlKind::kScreen, "", "", ArrowFrom::kLeft, 40},
    {{"SCREEN ENCODER 1", 323, 172, 18, 18}, ControlKind::kScreenEncoder, "", ""},
    {{"SCREEN ENCODER 2", 352, 172, 18, 18}, ControlKind::kScreenEncoder, "", ""},
    {{"SCREEN ENCODER 3", 381, 172, 18, 18}, ControlKind::kScreenEncoder, "", ""},
    {{"SCREEN ENCODER 4", 409, 172, 18, 18}, ControlKind::kScreenEncoder, "", ""},
    {{"SCREEN ENCODER 5", 438, 172, 18, 18}, ControlKind::kScreenEncoder, "", ""},
    {{"SCREEN ENCODER 6", 467, 172, 18, 18}, ControlKind::kScreenEncoder, "", ""},
    {{"SCREEN HOME", 318, 200, 40, 15}, ControlKind::kScreenKey, "HOME", ""},
    {{"SCREEN METERS", 362, 200, 40, 15}, ControlKind::kScreenKey, "METERS", ""},
    {{"SCREEN ROUTING", 406, 200, 40, 15}, ControlKind::kScreenKey, "ROUTING", ""},
    {{"SCREEN SETUP", 450, 200, 40, 15}, ControlKind::kScreenKey, "SETUP", ""},
    {{"SCREEN LIBRARY", 318, 221, 40, 15}, ControlKind::kScreenKey, "LIBRARY", ""},
    {{"SCREEN EFFECTS", 362, 221, 40, 15}, ControlKind::kScreenKey, "EFFECTS", ""},
    {{"SCREEN MUTE GRP", 406, 221, 40, 15}, ControlKind::kScreenKey, "MUTE GRP", ""},
    {{"SCREEN UTILITY", 450, 221, 40, 15}, ControlKind::kScreenKey, "UTILITY", ""},

    // Right-hand block.
    {{"TALKBACK", 506, 38, 78, 56}, ControlKind::kSection, "TALKBACK", ""},
    {{"TALKBACK TALK A", 512, 54, 32, 15}, ControlKind::kButton, "TALK A", "", ArrowFrom::kBelowRight, 28},
    {{"TALKBACK TALK B", 547, 54, 32, 15}, ControlKind::kButton, "TALK B", "", ArrowFrom::kBelowRight, 28},
    {{"MONITOR", 588, 38, 78, 56}, ControlKind::kSection, "MONITOR", ""},
    {{"MONITOR DIM", 594, 54, 32, 15}, ControlKind::kButton, "DIM", "", ArrowFrom::kBelowRight, 28},
    {{"MONITOR VIEW", 629, 54, 32, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kBelowLeft, 28},

    {{"USB", 506, 98, 50, 52}, ControlKind::kSection, "USB", ""},
    {{"USB VIEW", 515, 113, 32, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kBelowRight, 24},
    {{"SCENES", 561, 98, 50, 52}, ControlKind::kSection, "SCENES", ""},
    {{"SCENES VIEW", 570, 113, 32, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kBelowRight, 24},
    {{"ASSIGN", 616, 98, 50, 52}, ControlKind::kSection, "ASSIGN", ""},
    {{"ASSIGN VIEW", 625, 113, 32, 15}, ControlKind::kButton, "VIEW", "view", ArrowFrom::kBelowRight, 24},

    {{"MUTE GROUPS", 506, 154, 160, 50}, ControlKind::kSection, "MUTE GROUPS", ""},
    {{"MUTE GROUP 1", 512, 176, 22, 17}, ControlKind::kButton, "1", "mutegroups"},
    {{"MUTE GROUP 2", 537, 176, 22, 17}, ControlKind::kButton, "2", "mutegroups"},
    {{"MUTE GROUP 3", 562, 176, 22, 17}, ControlKind::kButton, "3", "mutegroups"},
    {{"MUTE GROUP 4", 587, 176, 22, 17}, ControlKind::kButton, "4", "mutegroups"},
    {{"MUTE GROUP 5", 612, 176, 22, 17}, ControlKind::kButton, "5", "mutegroups"},
    {{"MUTE GROUP 6", 637, 176, 22, 17}, ControlKind::kButton, "6", "mutegroups"},

    {{"DAW REMOTE", 506, 208, 160, 44}, ControlKind::kSection, "DAW REMOTE", ""},
    {{"DAW REMOTE DAW REMOTE", 556, 226, 60, 17}, ControlKind::kButton, "DAW REMOTE", "", ArrowFrom::kLeft, 40},

    // Frames behind the channel strips and the main strip.
    {{"CHANNEL STRIPS", 66, 258, 496, 234}, ControlKind::kSection, "", ""},
    {{"MAIN STRIP", 622, 258, 46, 234}, ControlKind::kSection, "", ""},

    // Fader bank selection left and right of the channel strips.
    {{"INPUTS", 10, 384, 54, 106}, ControlKind::kSection, "INPUTS", ""},
    {{"INPUTS CH 1-16", 15, 400, 44, 17}, ControlKind::kButton, "CH 1-16", "inputs"},
    {{"INPUTS CH 17-32", 15, 421, 44, 17}, ControlKind::kButton, "CH 17-32", "inputs"},
    {{"INPUTS AUX / FX", 15, 442, 44, 17}, ControlKind::kButton, "AUX / FX", "inputs"},
    {{"INPUTS BUS 1-16", 15, 463, 44, 17}, ControlKind::kButton, "BUS 1-16", "inputs"},

    {{"BUSES/GROUPS", 566, 258, 54, 232}, ControlKind::kSection, "BUSES /\nGROUPS", ""},
    {{"BUSES/GROUPS SENDS ON FADER", 571, 288, 44, 26},
     ControlKind::kButton,
     "SENDS ON\nFADER",
     "",
     ArrowFrom::kBelow,
     30},
    {{"BUSES/GROUPS DCA 1-8", 571, 360, 44, 17}, ControlKind::kButton, "DCA 1-8", "groups"},
    {{"BUSES/GROUPS BUS 1-8", 571, 381, 44, 17}, ControlKind::kButton, "BUS 1-8", "groups"},
    {{"BUSES/GROUPS BUS 9-16", 571, 402, 44, 17}, ControlKind::kButton, "BUS 9-16", "groups"},
    {{"BUSES/GROUPS MATRIX", 571, 423, 44, 17}, ControlKind::kButton, "MATRIX", "groups"},
};

// The five controls of a channel strip, top to bottom, placed relative to the strip.
struct StripPart {
    const char* Word;
    ControlKind Kind;
    const char* Label;
    const char* Group;
    int Dx, Y, W, H;    // in a channel strip (29 wide)
    int MainDx, MainW;  // in the main strip (42 wide)
};
inline constexpr StripPart kStripParts[] = {
    {"SCRIBBLE", ControlKind::kScribbleStrip, "", "scribble", 0, 262, 29, 30, 0, 42},
    {"SELECT", ControlKind::kButton, "SEL", "select", 2, 298, 25, 13, 4, 34},
    {"SOLO", ControlKind::kButton, "SOLO", "solo", 2, 315, 25, 13, 4, 34},
    {"MUTE", ControlKind::kButton, "MUTE", "mute", 2, 332, 25, 13, 4, 34},
    {"FADER", ControlKind::kFader, "", "fader", 6, 352, 17, 126, 11, 20},
};
inline constexpr int kStripPartCount = static_cast<int>(std::size(kStripParts));

// "CH 7 SELECT", "MAIN FADER": the names of the strip controls, built once at compile time.
struct StripName {
    char Text[20];
};

constexpr StripName MakeStripName(int channel, std::string_view word) {
    StripName name{};
    std::size_t k = 0;
    auto put = [&](std::string_view s) {
        for (char c : s) name.Text[k++] = c;
    };
    if (channel == 0) {
        put("MAIN");
    } else {
        put("CH ");
        if (channel >= 10) name.Text[k++] = static_cast<char>('0' + channel / 10);
        name.Text[k++] = static_cast<char>('0' + channel % 10);
    }
    put(" ");
    put(word);
    return name;
}

inline constexpr int kStripControlCount = (kStripCount + 1) * kStripPartCount;

// Entry s * kStripPartCount + p names part p of strip s (0 to 15 the channels, 16 the main strip).
constexpr std::array<StripName, kStripControlCount> MakeStripNames() {
    std::array<StripName, kStripControlCount> names{};
    for (int s = 0; s <= kStripCount; ++s) {
        for (int p = 0; p < kStripPartCount; ++p) {
            names[static_cast<std::size_t>(s * kStripPartCount + p)] =
                MakeStripName(s == kStripCount ? 0 : s + 1, kStripParts[p].Word);
        }
    }
    return names;
}
inline constexpr std::array<StripName, kStripControlCount> kStripNames = MakeStripNames();

// Channel-number labels printed under the faders and on the scribble strips.
inline constexpr const char* kStripNumbers[kStripCount + 1] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",   "9",
                                                               "10", "11", "12", "13", "14", "15", "16", "MAIN"};

inline constexpr std::size_t kFixedCount = std::size(kFixedControls);
inline constexpr std::size_t kControlCount = kFixedCount + kStripControlCount;

constexpr std::array<SurfaceControl, kControlCount> MakeSurfaceControls() {
    std::array<SurfaceControl, kControlCount> all{};
    std::size_t k = 0;
    for (const SurfaceControl& c : kFixedControls) all[k++] = c;
    for (int s = 0; s <= kStripCount; ++s) {
        const bool main = s == kStripCount;
        const int left = main ? kMainStripLeft : kStripLeft + kStripPitch * s;
        for (int p = 0; p < kStripPartCount; ++p) {
            const StripPart& part = kStripParts[p];
            const char* label = part.Kind == ControlKind::kScribbleStrip ? kStripNumbers[s] : part.Label;
            all[k++] =
                SurfaceControl{{kStripNames[static_cast<std::size_t>(s * kStripPartCount + p)].Text,
                                left + (main ? part.MainDx : part.Dx), part.Y, main ? part.MainW : part.W, part.H},
                               part.Kind,
                               label,
                               part.Group};
        }
    }
    return all;
}

}  // namespace layout_detail

// Every control of the surface, in drawing order.
inline constexpr std::array<SurfaceControl, layout_detail::kControlCount> kSurfaceControls =
    layout_detail::MakeSurfaceControls();

// The reference pictures, image 0 to 38. Checks 24 and 25 show each other's image numbers:
// image 24 belongs to the screen check (25), image 25 to the scribble-strip colour check (24).
inline constexpr PictureSpec kPictureSpecs[kReferencePictureCount] = {
    // image, check, caption, group, single controls, group arrow: side, length, shift, one per control
    {0, 0, "Behringer X32 Compact", "", {}, ArrowFrom::kLeft, 0, 0, false},
    {1, 1, "TALKBACK -> TALK A", "", {"TALKBACK TALK A"}, ArrowFrom::kLeft, 0, 0, false},
    {2, 2, "TALKBACK -> TALK B", "", {"TALKBACK TALK B"}, ArrowFrom::kLeft, 0, 0, false},
    {3, 3, "MONITOR -> DIM", "", {"MONITOR DIM"}, ArrowFrom::kLeft, 0, 0, false},
    {4, 4, "CONFIG / PREAMP -> 48V", "", {"CONFIG/PREAMP 48V"}, ArrowFrom::kLeft, 0, 0, false},
    {5, 5, "CONFIG / PREAMP -> \xC3\x98", "", {"CONFIG/PREAMP INVERT"}, ArrowFrom::kLeft, 0, 0, false},
    {6, 6, "CONFIG / PREAMP -> LOW CUT", "", {"CONFIG/PREAMP LOW CUT"}, ArrowFrom::kLeft, 0, 0, false},
    {7, 7, "BUS MIXES -> MONO BUS", "", {"BUS MIXES MONO BUS"}, ArrowFrom::kLeft, 0, 0, false},
    {8, 8, "GATE -> GATE", "", {"GATE GATE"}, ArrowFrom::kLeft, 0, 0, false},
    {9, 9, "DYNAMICS -> COMPRESSOR", "", {"DYNAMICS COMPRESSOR"}, ArrowFrom::kLeft, 0, 0, false},
    {10, 10, "EQUALIZER -> EQ", "", {"EQUALIZER EQ"}, ArrowFrom::kLeft, 0, 0, false},
    {11, 11, "EQUALIZER -> LOW2 -> LOW", "", {"EQUALIZER LOW"}, ArrowFrom::kLeft, 0, 0, false},
    {12, 12, "EQUALIZER -> LOW2 -> LOW MID", "", {"EQUALIZER LOW MID"}, ArrowFrom::kLeft, 0, 0, false},
    {13, 13, "EQUALIZER -> HIGH 2 -> HIGH MID", "", {"EQUALIZER HIGH MID"}, ArrowFrom::kLeft, 0, 0, false},
    {14, 14, "EQUALIZER -> HIGH 2 -> HIGH", "", {"EQUALIZER HIGH"}, ArrowFrom::kLeft, 0, 0, false},
    {15, 15, "BUS MIXES -> MAIN LR BUS", "", {"BUS MIXES MAIN LR BUS"}, ArrowFrom::kLeft, 0, 0, false},
    {16, 16, "SELECT -> 17 SELECT", "select", {}, ArrowFrom::kLeft, 40, 0, false},
    {17, 17, "DAW REMOTE -> DAW REMOTE", "", {"DAW REMOTE DAW REMOTE"}, ArrowFrom::kLeft, 0, 0, false},
    {18, 18, "SOLO -> SOLO", "solo", {}, ArrowFrom::kLeft, 40, 0, false},
    {19, 19, "BUSES / GROUPS -> SEND OF FADER", "", {"BUSES/GROUPS SENDS ON FADER"}, ArrowFrom::kLeft, 0, 0, false},
    {20, 20, "MUTE -> MUTE", "mute", {}, ArrowFrom::kLeft, 40, 0, false},
    {21, 21, "INPUTS -> INPUTS", "inputs", {}, ArrowFrom::kAbove, 30, 22, false},
    {22, 22, "BUSES GROUPS -> BUSES GROUPS", "groups", {}, ArrowFrom::kBelow, 34, 0, false},
    {23, 23, "MUTES GROUPS -> MUTES GROUPS", "mutegroups", {}, ArrowFrom::kBelow, 28, -50, false},
    {24, 25, "LCD SCREEN -> LCD SCREEN", "", {"SCREEN"}, ArrowFrom::kLeft, 0, 0, false},
    {25, 24, "LCD COLOR -> LCD COLOR", "scribble", {}, ArrowFrom::kLeft, 40, 0, false},
    {26, 26, "LCD TEXT -> LCD TEXT", "scribble", {}, ArrowFrom::kLeft, 40, 0, false},
    {27, 27, "FADER -> 17 FADER", "fader", {}, ArrowFrom::kLeft, 40, 0, false},
    {28, 28, "VIEW BUTTONS -> VIEW BUTTONS", "view", {}, ArrowFrom::kLeft, 0, 0, true},
    {29, 29, "CONFIG / PREAMP -> GAIN", "", {"CONFIG/PREAMP GAIN"}, ArrowFrom::kLeft, 0, 0, false},
    {30, 30, "CONFIG / PREAMP -> FREQUENCY", "", {"CONFIG/PREAMP FREQUENCY"}, ArrowFrom::kLeft, 0, 0, false},
    {31, 31, "GATE -> THRESHOLD", "", {"GATE THRESHOLD"}, ArrowFrom::kLeft, 0, 0, false},
    {32, 32, "DYNAMICS -> THRESHOLD", "", {"DYNAMICS THRESHOLD"}, ArrowFrom::kLeft, 0, 0, false},
    {33, 33, "EQUALIZER -> GAIN", "", {"EQUALIZER GAIN"}, ArrowFrom::kLeft, 0, 0, false},
    {34, 34, "EQUALIZER -> FREQUENCY", "", {"EQUALIZER FREQUENCY"}, ArrowFrom::kLeft, 0, 0, false},
    {35, 35, "EQUALIZER -> Q", "", {"EQUALIZER Q"}, ArrowFrom::kLeft, 0, 0, false},
    {36, 36, "BUS / MIXES -> PAN / BAL", "", {"BUS MIXES PAN/BAL"}, ArrowFrom::kLeft, 0, 0, false},
    {37, 37, "BUS MIXES -> LEVEL", "", {"BUS MIXES LEVEL"}, ArrowFrom::kLeft, 0, 0, false},
    {38, 0, "Behringer X32 Compact", "", {}, ArrowFrom::kLeft, 0, 0, false},
};

// Every control of the surface, in drawing order.
std::span<const SurfaceControl> SurfaceControls();

// The control of that name, or nullptr.
const SurfaceControl* FindControl(std::string_view name);

// The table row of image `index` (0 to 38), or nullptr.
const PictureSpec* FindPictureSpec(int index);

// The controls image `index` marks in red, in drawing order; empty for the home and batch
// pictures and for numbers outside 0 to 38.
std::vector<ControlRect> MarkedControls(int index);

// The image a check (1 to 37) shows, or -1.
int PictureOfCheck(int check);

}  // namespace vardel
