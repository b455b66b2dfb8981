// Screen pages of the console's display ('show chan eq') and the clear verb ('clear solo',
// 'clear store 4'). Each sends at most one message; a word that names no screen or page is refused.
#include "language/screens.h"

#include <array>
#include <span>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "language/capture_buffers.h"
#include "osc/engine.h"
#include "parameters/message_hand_on.h"
#include "state/outcome.h"

namespace qn {

namespace {

constexpr std::string_view ScreenAddress = "/-stat/screen/screen";

// One page word of a screen. A page whose Number is WordFourDecides is chosen by the first letter
// of word 4: its position in Letters, counted from 1 ('talk b' gives 2, 'set c' gives 3).
constexpr int32_t WordFourDecides = -1;

struct PageEntry {
    std::string_view Key;
    int32_t Number;
    std::string_view Letters = {};
};

constexpr std::array<PageEntry, 7> ChanPages{{
    {"hom", 0},
    {"con", 1},
    {"gat", 2},
    {"dyn", 3},
    {"eq", 3},
    {"sen", 4},
    {"mai", 5},
}};

constexpr std::array<PageEntry, 7> MeterPages{{
    {"cha", 0},
    {"mix", 1},
    {"aux", 2},
    {"in", 3},
    {"in/", 3},
    {"rta", 4},
    {"aut", 5},
}};

constexpr std::array<PageEntry, 9> RoutePages{{
    {"home", 0},
    {"out", 1},
    {"aux", 2},
    {"p16", 3},
    {"ultrane", 3},
    {"card", 4},
    {"aes50-a", 5},
    {"aes50-b", 6},
    {"xlr", 7},
}};

constexpr std::array<PageEntry, 7> SetupPages{{
    {"glob", 0},
    {"conf", 1},
    {"remo", 2},
    {"netw", 3},
    {"scri", 3},
    {"prea", 4},
    {"card", 5},
}};

constexpr std::array<PageEntry, 4> LibPages{{{"chan", 0}, {"fx", 1}, {"effe", 1}, {"rout", 2}}};

constexpr std::array<PageEntry, 18> FxPages{{
    {"hom", 0},
    {"0", 0},
    {"fx1", 1},
    {"fx2", 2},
    {"fx3", 3},
    {"fx4", 4},
    {"fx5", 5},
    {"fx6", 6},
    {"fx7", 7},
    {"fx8", 8},
    {"1", 1},
    {"2", 2},
    {"3", 3},
    {"4", 4},
    {"5", 5},
    {"6", 6},
    {"7", 7},
    {"8", 8},
}};

constexpr std::array<PageEntry, 10> MonPages{{
    {"mon", 0},
    {"monito", 0},
    {"tba", 1},
    {"talka", 1},
    {"tbb", 2},
    {"talkb", 2},
    {"osc", 3},
    {"oscill", 3},
    {"talk", WordFourDecides, "ab"},
    {"talkba", WordFourDecides, "ab"},
}};

constexpr std::array<PageEntry, 2> UsbPages{{{"home", 0}, {"conf", 1}}};

constexpr std::array<PageEntry, 7> ScenePages{{
    {"home", 0},
    {"cue", 0},
    {"scen", 1},
    {"snip", 2},
    {"para", 3},
    {"chan", 4},
    {"midi", 5},
}};

constexpr std::array<PageEntry, 5> AssignPages{{
    {"home", 0},
    {"seta", 1},
    {"setb", 2},
    {"setc", 3},
    {"set", WordFourDecides, "abc"},
}};

// One screen: its name in lines, its page address (empty for the home screen, which has no pages),
// how many letters of word 3 form the page key, and the message sent when word 3 is empty.
struct ScreenEntry {
    std::string_view Name;
    std::string_view Key;
    std::string_view PageAddress;
    int32_t PageKeyLetters;
    std::string_view EmptyAddress;
    int32_t EmptyValue;
    std::span<const PageEntry> Pages;
};

constexpr int ScreenKeyLetters = 4;

constexpr std::array<ScreenEntry, 13> Screens{{
    {"usb", "usb", "/-stat/screen/USB/page", 4, ScreenAddress, 7, UsbPages},
    {"setup", "setu", "/-stat/screen/SETUP/page", 4, ScreenAddress, 3, SetupPages},
    {"scene", "scen", "/-stat/screen/SCENE/page", 4, ScreenAddress, 8, ScenePages},
    {"routing", "rout", "/-stat/screen/ROUTE/page", 7, ScreenAddress, 2, RoutePages},
    {"recorder", "reco", "/-stat/screen/USB/page", 4, ScreenAddress, 7, UsbPages},
    {"monitor", "moni", "/-stat/screen/MON/page", 6, ScreenAddress, 6, MonPages},
    {"meters", "mete", "/-stat/screen/METER/page", 3, ScreenAddress, 1, MeterPages},
    {"library", "libr", "/-stat/screen/LIB/page", 4, ScreenAddress, 4, LibPages},
    {"home", "home", {}, 0, ScreenAddress, 0, {}},
    {"fx", "fx", "/-stat/screen/FX/page", 3, ScreenAddress, 5, FxPages},
    {"effects", "effe", "/-stat/screen/FX/page", 3, ScreenAddress, 5, FxPages},
    {"chan", "chan", "/-stat/screen/CHAN/page", 3, "/-stat/screen/CHAN/page", 0, ChanPages},
    {"assign", "assi", "/-stat/screen/ASSIGN/page", 4, ScreenAddress, 9, AssignPages},
}};

constexpr std::string_view ScreenNames = "home, meters, routing, setup, library, fx, monitor, usb, scene, assign, chan";

// A word after the last one the screen takes is refused, not dropped.
bool NothingAfter(SharedState& state, const std::string& sentence, int32_t lastWord) {
    const std::string extra = NthWord(lastWord + 1, sentence);
    if (extra.empty()) return true;
    Refuse(state, "Error: \"" + extra + "\" is more than the show verb takes");
    return false;
}

// Picks the page from words 3 and 4 into message; a page word that names no page of the screen (or
// a letter of word 4 that names none) is refused, and false returned.
bool ChoosePage(SharedState& state, PendingMessage& message, const ScreenEntry& screen, const std::string& sentence) {
    const std::string pageWord = NthWord(3, sentence);
    if (pageWord.empty()) {
        message.Address = std::string(screen.EmptyAddress);
        message.Int = screen.EmptyValue;
        return true;
    }
    for (const PageEntry& page : screen.Pages) {
        if (!KeyMatches(pageWord, screen.PageKeyLetters, page.Key)) continue;
        if (page.Number != WordFourDecides) {
            message.Int = page.Number;
            return NothingAfter(state, sentence, 3);
        }
        const std::string fourth = NthWord(4, sentence);
        const std::string letter = KeyPrefix(fourth, 1);
        const size_t at = letter.empty() ? std::string_view::npos : page.Letters.find(letter.front());
        if (at == std::string_view::npos) {
            Refuse(state, "Error: \"" + pageWord + (fourth.empty() ? "" : " " + fourth) + "\" is no page of the " +
                              std::string(screen.Name) + " screen");
            return false;
        }
        message.Int = static_cast<int32_t>(at) + 1;
        return NothingAfter(state, sentence, 4);
    }
    Refuse(state, "Error: \"" + pageWord + "\" is no page of the " + std::string(screen.Name) + " screen");
    return false;
}

void SendIntMessage(SharedState& state, std::string_view address, int32_t value) {
    PendingMessage message;
    message.Address = std::string(address);
    message.Types = "i";
    message.Int = value;
    SendOscMessage(state, message);
}

constexpr std::array<std::string_view, 10> BufferNames{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// 'clear store' empties every capture buffer, 'clear store n' buffer n only, and says so; a word
// that names no buffer ("10", "05", "x") is refused with its line.
void ClearStore(SharedState& state, const std::string& sentence) {
    const std::string buffer = NthWord(3, sentence);
    if (buffer.empty()) {
        for (std::string_view name : BufferNames) CaptureLine(state, std::string(name), "");
        state.OutputList.push_back("Buffers 0 to 9 are emptied");
        return;
    }
    if (!NamesCaptureBuffer(state, buffer)) return;
    CaptureLine(state, buffer, "");
    state.OutputList.push_back("Buffer " + buffer + " is emptied");
}

}  // namespace

void ShowCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    PendingMessage message;
    message.Address = std::string(ScreenAddress);
    message.Types = "i";
    const std::string screenWord = NthWord(2, sentence);
    if (screenWord.empty()) {
        Refuse(state, "Error: Show which screen? " + std::string(ScreenNames));
        return;
    }
    for (const ScreenEntry& screen : Screens) {
        if (!KeyMatches(screenWord, ScreenKeyLetters, screen.Key)) continue;
        if (screen.PageAddress.empty()) {
            if (!NothingAfter(state, sentence, 2)) return;
            message.Int = screen.EmptyValue;
        } else {
            message.Address = std::string(screen.PageAddress);
            if (!ChoosePage(state, message, screen, sentence)) return;
        }
        SendOscMessage(state, message);
        return;
    }
    Refuse(state, "Error: \"" + screenWord + "\" is no screen: " + std::string(ScreenNames));
}

void ClearCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    const std::string key = KeyPrefix(NthWord(2, sentence), 4);
    if (key == "stor") {
        ClearStore(state, sentence);
    } else if (key == "solo") {
        SendIntMessage(state, "/-action/clearsolo", 1);
    } else if (key == "mess" || key == "erro" || key == "aler") {
        SendIntMessage(state, "/-action/clearalert", 1);
    } else {
        RefuseWordAfter(state, NthWord(1, sentence), NthWord(2, sentence));
    }
}

}  // namespace qn
