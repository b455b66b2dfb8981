// Transport of the USB player and recorder ('usb play', 'usb pause rec') and of the card recorder
// ('xlive record', 'xlive play stop'). Each command sends one message; a toggle first reads the
// current state, and without an answer sends nothing and says so.
#include "language/transport.h"

#include <array>
#include <string_view>

#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "parameters/recorders.h"
#include "state/outcome.h"

namespace qn {

namespace {

constexpr int KeyLetters = 4;

constexpr std::string_view TapeState = "/-stat/tape/state";
constexpr std::string_view CardState = "/-stat/urec/state";

// Tape states of the USB recorder.
constexpr int32_t TapeStop = 0, TapePlayPaused = 1, TapePlay = 2, TapeRecordPaused = 3, TapeRecord = 4,
                  TapeFastForward = 5, TapeRewind = 6;
// States of the card recorder.
constexpr int32_t CardStop = 0, CardPause = 1, CardPlay = 2, CardRecord = 3;

// "usb player play" and "usb play" are the same command.
std::string WithoutPlayer(const std::string& sentence) { return ReplaceAllNoCase(sentence, " player ", " "); }

void SendInt(SharedState& state, std::string_view address, int32_t value) {
    PendingMessage message;
    message.Address = std::string(address);
    message.Types = "i";
    message.Int = value;
    SendOscMessage(state, message);
}

bool IsAnyOf(const std::string& key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys) {
        if (key == k) return true;
    }
    return false;
}

// A toggle of the card recorder: stop and pause go to the running state, the running state goes
// back to Back, any other state is sent as it is.
struct CardToggle {
    int32_t BaseState;
    int32_t Running;
    int32_t Back;
};

constexpr CardToggle RecordToggle{CardRecord, CardRecord, CardStop};
constexpr CardToggle PlayToggle{CardPlay, CardPlay, CardStop};
constexpr CardToggle PauseToggle{CardPlay, CardPlay, CardPause};

// Reads the card recorder's state and sends the toggled one; without an answer nothing is sent.
void ToggleCardState(SharedState& state, const CardToggle& toggle) {
    const auto read = ReadBackIntWithin(state, std::string(CardState), IntRange{CardStop, CardRecord});
    if (!read) return;
    int32_t current = *read;
    if (current == CardStop || current == CardPause) {
        current = toggle.Running;
    } else if (current == toggle.Running) {
        current = toggle.Back;
    }
    SendInt(state, CardState, current);
}

}  // namespace

void TapeTransportCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    if (!HoldsModelPart(state, ModelPart::UsbRecorder)) return;
    const std::string text = WithoutPlayer(sentence);
    const std::string action = KeyPrefix(NthWord(2, text), KeyLetters);
    const std::string third = NthWord(3, text);
    const std::string sub = KeyPrefix(third, KeyLetters);
    if (action == "stop") {
        SendInt(state, TapeState, TapeStop);
    } else if (IsAnyOf(action, {"rewi", "rew"})) {
        SendInt(state, TapeState, TapeRewind);
    } else if (IsAnyOf(action, {"reco", "rec"})) {
        SendInt(state, TapeState, TapeRecord);
    } else if (action == "play") {
        if (third.empty()) {
            SendInt(state, TapeState, TapePlay);
        } else if (sub == "prev") {
            SendInt(state, "/-action/playtrack", -1);
        } else if (sub == "next") {
            SendInt(state, "/-action/playtrack", 1);
        } else {
            RefuseWordAfter(state, NthWord(1, text) + " " + NthWord(2, text), third);
        }
    } else if (action == "paus") {
        SendInt(state, TapeState, third.empty() ? TapePlayPaused : TapeRecordPaused);
    } else if (IsAnyOf(action, {"ff", "fast"})) {
        SendInt(state, TapeState, TapeFastForward);
    } else {
        RefuseWordAfter(state, NthWord(1, text), NthWord(2, text));
    }
}

void XLiveTransportCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    if (!HasCardRecorder(state)) return;
    const std::string text = WithoutPlayer(sentence);
    const std::string action = KeyPrefix(NthWord(2, text), KeyLetters);
    const std::string sub = KeyPrefix(NthWord(3, text), KeyLetters);
    if (action == "stop") {
        SendInt(state, CardState, CardStop);
    } else if (IsAnyOf(action, {"reco", "rec"})) {
        if (sub == "stop") {
            ToggleCardState(state, RecordToggle);
        } else {
            SendInt(state, CardState, CardRecord);
        }
    } else if (action == "play") {
        if (sub == "stop") {
            ToggleCardState(state, PlayToggle);
        } else if (sub == "paus") {
            ToggleCardState(state, PauseToggle);
        } else {
            SendInt(state, CardState, CardPlay);
        }
    } else if (action == "paus") {
        SendInt(state, CardState, CardPause);
    } else if (action == "form") {
        SendInt(state, "/-action/formatcard", 1);
    } else if (action == "erro") {
        SendInt(state, "/-urec/errormessage", 1);
    } else if (action == "clea") {
        SendInt(state, "/-action/clearalert", 1);
    } else if (action == "batt") {
        PendingMessage query;
        query.Address = "/-urec/batterystate";
        SendOscMessage(state, query);
    } else {
        RefuseWordAfter(state, NthWord(1, text), NthWord(2, text));
    }
}

}  // namespace qn
