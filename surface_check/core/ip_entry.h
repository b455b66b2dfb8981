// The editing rules of the four-part address entry of the "Mixer IP..." dialog, apart from any
// window: what a keystroke or entering a part does to the four parts, the address the entry gives
// and why an address cannot be saved. The dialog's fields show the state these rules produce.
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
    bool Selected = false;                    // the current part's text is selected (typing replaces it)
    bool JustJumped = false;                  // the caret moved on by itself after a third digit
    std::string Message;                      // what the entry says about its address ("" = nothing)
};

// The keys the entry acts on besides digits: '.' and ',' end a part, '\b' is Backspace.
inline constexpr char kIpBackspace = '\b';

// An entry showing `dotted` (four parts of up to three digits each); any other text leaves the
// parts empty. The first part is entered.
IpEntryState IpEntryFrom(std::string_view dotted);

// Entering a part (a click, Tab, or the entry moving on by itself) selects its text.
void EnterIpPart(IpEntryState& entry, int part);

// One typed character: a digit replaces the selection or is added (a third digit moves on to the
// next part, unless the part is over 255, which stays and is named in the message); '.' or ','
// moves on to the next part, except right after the entry moved on by itself; Backspace removes
// the selection or the last digit, and in an empty part goes back to the part before. Every other
// character is ignored.
void TypeIntoIpEntry(IpEntryState& entry, char key);

// The dotted address the entry gives: each part as its number (leading zeros dropped), an empty
// part left empty.
std::string IpEntryText(const IpEntryState& entry);

// Why a dotted address cannot be saved, naming the part at fault ("Part 2 is empty",
// "Part 1 is 256, over 255"); "" when it is four parts of 0 to 255.
std::string IpAddressProblem(std::string_view dotted);

}  // namespace vardel
