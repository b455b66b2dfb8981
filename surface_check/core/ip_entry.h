// The editing rules of the four-part address entry of the "Mixer IP..." dialog, apart from any
// window: what a keystroke, a paste or entering a part does to the four parts, the address the
// entry gives and why an address cannot be saved. The dialog's fields show the state these rules
// produce. Each part edits like a line edit of three characters: a caret, a selection, Backspace
// and Delete on either side of the caret, and caret moves that cross into the neighbour parts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vardel {

inline constexpr int kIpParts = 4;
inline constexpr int kIpPartDigits = 3;
inline constexpr int kIpPartMax = 255;

struct IpEntryState {
    std::array<std::string, kIpParts> Parts;  // the digits shown in each part, as typed
    int Current = 0;                          // the part that has the caret
    int Caret = 0;                            // the caret's place in the current part (0..size)
    int Anchor = 0;                           // the other end of the selection; == Caret: none
    bool JustJumped = false;                  // the caret moved on by itself after a third digit
    bool Refused = false;                     // a digit was refused and no edit followed: the
                                              // entry does not show what was typed
    std::string Message;                      // what the entry says about its address ("" = nothing)
};

// The editing keys besides typed characters.
enum class IpKey { kBackspace, kDelete, kHome, kEnd, kLeft, kRight };

// An entry showing `dotted` (four parts of up to three digits each); any other text leaves the
// parts empty. The first part is entered.
IpEntryState IpEntryFrom(std::string_view dotted);

// Entering a part (a click, Tab, or the entry moving on by itself) selects its text.
void EnterIpPart(IpEntryState& entry, int part);

// Places the caret and the selection in `part` as a field shows them (both clamped to the part).
void PlaceIpCaret(IpEntryState& entry, int part, int anchor, int caret);

// True when some of the current part is selected.
bool IpSelectionActive(const IpEntryState& entry);

// One typed character. A digit replaces the selection or goes in at the caret; a third digit
// typed at the end of a part moves on to the next part (unless the part is over 255, which stays
// and is named in the message). A digit that would make a part four characters long begins the
// next part; in the last part it is refused, and the message says so. '.' or ',' moves on to the
// next part, except right after the entry moved on by itself. Every other character is ignored
// and changes nothing. Returns false when a digit was refused.
bool TypeIntoIpEntry(IpEntryState& entry, char key);

// One editing key, with Shift held or not. Backspace and Delete remove the selection, else the
// character before or after the caret; Backspace at the start of a part goes back to the end of
// the part before. Home and End go to the part's ends; Left and Right move by one, and past the
// part's start or end into the neighbour part. With Shift the moves extend the selection within
// the part.
void PressIpKey(IpEntryState& entry, IpKey key, bool shift = false);

// Pasted text (blanks around it ignored): a whole dotted address of four parts of up to three
// digits fills the four parts; anything else is typed character by character. A digit that did
// not fit is named in the message.
void PasteIntoIpEntry(IpEntryState& entry, std::string_view text);

// The dotted address the entry gives: each part as its number (leading zeros dropped), an empty
// part left empty.
std::string IpEntryText(const IpEntryState& entry);

// Why a dotted address cannot be saved, naming the part at fault ("Part 2 is empty",
// "Part 1 is 256, over 255"); "" when it is four parts of 0 to 255.
std::string IpAddressProblem(std::string_view dotted);

}  // namespace vardel
