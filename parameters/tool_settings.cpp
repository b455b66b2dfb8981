#include "parameters/tool_settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "helpers/clock_text.h"
#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/pacing.h"
#include "parameters/console_shape.h"
#include "parameters/value_encoders.h"

namespace qn {

namespace {

enum class Tool { Trigger, Strip, Real, Pause, Mixer, Delay, Countdown, Buffer };

struct ToolKey {
    std::string_view Key;
    Tool Setting;
};

// Compared in this order; the first equal key wins.
constexpr std::array<ToolKey, 8> kToolKeys{{
    {"trig", Tool::Trigger},
    {"stri", Tool::Strip},
    {"real", Tool::Real},
    {"paus", Tool::Pause},
    {"mixe", Tool::Mixer},
    {"dela", Tool::Delay},
    {"coun", Tool::Countdown},
    {"buff", Tool::Buffer},
}};

struct ModelRow {
    std::string_view Word;   // the model word, upper-cased
    std::string_view Model;  // what MixerModel becomes
    Family Kind;             // what MixerFamily becomes
};

constexpr std::array<ModelRow, 13> kModels{{
    {"XR18", "XR18", Family::XAir},
    {"XR16", "XR16", Family::XAir},
    {"XR12", "XR12", Family::XAir},
    {"X18", "X18", Family::XAir},
    {"MR18", "MR18", Family::XAir},
    {"MR12", "MR12", Family::XAir},
    {"X32R", "X32", Family::X32},
    {"X32P", "X32", Family::X32},
    {"X32C", "X32", Family::X32},
    {"X32", "X32", Family::X32},
    {"M32R", "M32", Family::X32},
    {"M32C", "M32", Family::X32},
    {"M32", "M32", Family::X32},
}};

// Fillers that are dropped before the words of a trigger are read.
constexpr std::array<std::string_view, 3> kTriggerFillers{" for ", " to ", " do "};

// The on/off word of a switch setting; a word that says neither is refused ("Incorrect value") and
// changes nothing.
std::optional<bool> SwitchWord(SharedState& state, PendingMessage& message, std::string_view word, int32_t letters) {
    const auto value = ValueOfWord(OnOffWords(), word, letters);
    if (!value) {
        RefuseValue(state, message);
        return std::nullopt;
    }
    return *value == 1;
}

// A setting's set or step takes its value in word 3; a get or toggle takes no word after the
// setting's own. A word after them is refused and changes nothing.
bool RefuseExtraWord(SharedState& state, PendingMessage& message, const std::string& workingText) {
    const Verb verb = message.Action;
    const bool value = verb == Verb::Set || verb == Verb::Increase || verb == Verb::Decrease;
    return RefuseWordAfterLast(state, message, workingText, value ? 3 : 2);
}

// The line of a verb the setting does not take ('toggle delay', 'get pause'): nothing changes.
void RefuseVerb(SharedState& state, const std::string& workingText, std::string_view setting) {
    Refuse(state, "Error: \"" + NthWord(1, workingText) + "\" does not apply to the " + std::string(setting) +
                      " setting");
}

void RunStrip(SharedState& state, PendingMessage& message, const std::string& workingText,
              const std::string& indexWord) {
    if (RefuseExtraWord(state, message, workingText)) return;
    if (message.Action == Verb::Set) {
        if (indexWord.empty()) {
            state.StripCommandLine = !state.StripCommandLine;
        } else if (const auto on = SwitchWord(state, message, indexWord, 4)) {
            state.StripCommandLine = *on;
        }
    }
    state.OutputList.push_back(state.StripCommandLine ? "Strip commandline is on" : "Strip commandline is off");
}

void RunReal(SharedState& state, PendingMessage& message, const std::string& workingText,
             const std::string& indexWord) {
    const Verb verb = message.Action;
    if ((verb == Verb::Set || verb == Verb::Toggle || verb == Verb::Get) &&
        RefuseExtraWord(state, message, workingText))
        return;
    if (verb == Verb::Set) {
        const auto on = SwitchWord(state, message, indexWord, static_cast<int32_t>(indexWord.size()));
        if (!on) return;
        state.RealWorldValues = *on;
    } else if (verb == Verb::Toggle) {
        state.RealWorldValues = !state.RealWorldValues;
    } else if (verb != Verb::Get) {
        RefuseVerb(state, workingText, "real");
        return;
    }
    state.OutputList.push_back(state.RealWorldValues ? "Real world values is ON" : "Real world values is OFF");
}

// A sleep takes the low 16 bits of its count: a setting in milliseconds holds 0 to this, and a word
// that asks for more (or less) is refused rather than cut to its low bits.
constexpr int32_t LongestMs = 0xFFFF;

std::string MillisecondsRefusal(const std::string& word) {
    if (word.empty()) return "Error: A number of milliseconds from 0 to " + std::to_string(LongestMs) + " is missing";
    return "Error: \"" + word + "\" is no number of milliseconds from 0 to " + std::to_string(LongestMs);
}

}  // namespace

std::optional<int32_t> HeldMilliseconds(SharedState& state, const std::string& word) {
    int32_t ms = 0;
    if (!TryInt(word, ms) || ms < 0 || ms > LongestMs) {
        Refuse(state, MillisecondsRefusal(word));
        return std::nullopt;
    }
    return ms;
}

namespace {

void RunPause(SharedState& state, PendingMessage& message, const std::string& workingText,
              const std::string& indexWord) {
    if (message.Action != Verb::Set) {
        RefuseVerb(state, workingText, "pause");
        return;
    }
    if (RefuseExtraWord(state, message, workingText)) return;
    const auto ms = HeldMilliseconds(state, indexWord);
    if (!ms) return;
    state.OutputList.push_back("Pause is set to " + std::to_string(*ms) + " ms");
    state.Env.Sleep.SleepMs(static_cast<uint32_t>(*ms));
    RestartPacing(state);
}

void RunMixer(SharedState& state, PendingMessage& message, const std::string& workingText,
              const std::string& indexWord) {
    if ((message.Action == Verb::Get || message.Action == Verb::Set) && RefuseExtraWord(state, message, workingText))
        return;
    if (message.Action == Verb::Get) {
        // The model once it is set; before that the family the port gave, if any.
        const std::string name = ConsoleName(state);
        state.OutputList.push_back("Mixer is currently " + (name.empty() ? std::string("unknown") : name));
        return;
    }
    if (message.Action != Verb::Set) {
        RefuseVerb(state, workingText, "mixer");
        return;
    }
    const std::string candidate = ToUpperAscii(indexWord);
    bool known = false;
    for (const ModelRow& row : kModels) {
        if (candidate == row.Word) {
            state.MixerModel = std::string(row.Model);
            state.MixerFamily = row.Kind;
            known = true;
            break;
        }
    }
    if (!known) Refuse(state, "Mixer can only be XR12, XR16, XR18, X18, MR12, MR18, X32, M32");
    state.OutputList.push_back("Mixer is set to " + state.MixerModel);
}

std::string MillisecondsLine(std::string_view label, int32_t ms) {
    return std::string(label) + " is set to " + std::to_string(ms) + " ms";
}

// Sets a millisecond setting from a word and prints its line; a word that is no whole number from 0
// to LongestMs is refused with its line and changes nothing.
bool SetMilliseconds(SharedState& state, int32_t& setting, const std::string& word, std::string_view label) {
    const auto ms = HeldMilliseconds(state, word);
    if (!ms) return false;
    setting = *ms;
    state.OutputList.push_back(MillisecondsLine(label, setting));
    return true;
}

// The delay and buffer settings: set, step up or down (5 ms when no amount is given; a step stops
// at 0 and at the longest the setting holds), or report. Every change prints the setting's line.
void RunMilliseconds(SharedState& state, PendingMessage& message, int32_t& setting, const std::string& workingText,
                     const std::string& indexWord, std::string_view label) {
    const Verb verb = message.Action;
    if ((verb == Verb::Get || verb == Verb::Set || verb == Verb::Increase || verb == Verb::Decrease) &&
        RefuseExtraWord(state, message, workingText))
        return;
    if (verb == Verb::Get) {
        state.OutputList.push_back(MillisecondsLine(label, setting));
        return;
    }
    if (verb == Verb::Set) {
        SetMilliseconds(state, setting, indexWord, label);
        return;
    }
    if (verb == Verb::Increase || verb == Verb::Decrease) {
        const auto n = HeldMilliseconds(state, indexWord.empty() ? std::string("5") : indexWord);
        if (!n) return;
        const int64_t step = verb == Verb::Increase ? int64_t{*n} : -int64_t{*n};
        setting = static_cast<int32_t>(std::clamp<int64_t>(int64_t{setting} + step, 0, LongestMs));
        state.OutputList.push_back(MillisecondsLine(label, setting));
        return;
    }
    RefuseVerb(state, workingText, ToLowerAscii(label));
}

// The line 'get trigger' and a trigger's setting print for a slot.
std::string TriggerLine(const TriggerRecord& rec, const std::string& indexWord) {
    // A slot without a command runs nothing: its empty time and command are not shown.
    if (rec.Command.empty()) return "Trigger " + indexWord + " is free";
    std::string line = rec.Kind == TriggerKind::Countdown ? "Countdown " : "Trigger ";
    line += indexWord + " at " + FormatClock(rec.DueTime, ClockPart::Both) + " " + rec.Repeat.Word + ", do " + rec.Command;
    return line;
}

std::string RepeatWordsRefusal(const std::string& word) {
    std::string line = "Error: \"" + word + "\" is no repeat mode (";
    for (size_t i = 0; i < RepeatModeNames.size(); ++i) {
        if (i > 0) line += ", ";
        line += RepeatModeNames[i];
    }
    return line + ")";
}

void RunTrigger(SharedState& state, PendingMessage& message, TriggerKind kind, const std::string& workingText,
                const std::string& indexWord) {
    const Verb verb = message.Action;
    const bool countdown = kind == TriggerKind::Countdown;
    if (verb != Verb::Set && verb != Verb::Get) {
        RefuseVerb(state, workingText, countdown ? "countdown" : "trigger");
        return;
    }

    const double now = state.Env.Clock.Now();
    std::string text = workingText;
    for (std::string_view filler : kTriggerFillers) ReplaceOutsideQuotesIn(text, filler, " ");

    const int32_t slot = StrictInt(indexWord);
    if (slot < 1 || slot > TriggerSlots) {
        Refuse(state, "Error: Trigger slot " + indexWord + " is not between 1 and " + std::to_string(TriggerSlots));
        return;
    }
    TriggerRecord& rec = state.TriggerTable[static_cast<size_t>(slot - 1)];

    if (verb == Verb::Get) {
        // A get takes the slot number alone.
        if (RefuseWordAfterLast(state, message, text, 3)) return;
        state.OutputList.push_back(TriggerLine(rec, indexWord));
        return;
    }

    const std::string timeWord = NthWord(4, text);
    if (timeWord.empty()) {
        rec = TriggerRecord{};
        state.OutputList.push_back(TriggerLine(rec, indexWord));
        return;
    }
    // The due time is worked out before the slot changes, so a clock text that ends the program
    // leaves the slot as it was; so does a repeat word that names no mode, or no command.
    const double due =
        countdown ? now + ParseClock(timeWord, ClockKind::Span, now) : ParseClock(timeWord, ClockKind::Moment, now);
    const TriggerRepeat repeat(NthWord(5, text));
    if (repeat.Mode == RepeatMode::Other) {
        Refuse(state, RepeatWordsRefusal(NthWord(5, text)));
        return;
    }
    std::string command = StripQuotes(NthWord(6, text));
    if (command.empty()) {
        Refuse(state, "Error: The trigger has no command: give it in double quotes after the repeat mode");
        return;
    }
    if (const std::string extra = NthWord(7, text); !extra.empty()) {
        Refuse(state, "Error: \"" + extra + "\" is more than the trigger setting takes: give the command in double quotes");
        return;
    }
    for (char& c : command) {
        if (c == '\'') c = '"';
    }
    rec.Kind = kind;
    rec.Repeat = repeat;
    rec.Command = command;
    rec.DueTime = due;
    if (countdown) rec.Interval = timeWord;
    state.OutputList.push_back(TriggerLine(rec, indexWord));
}

}  // namespace

bool RunToolSetting(SharedState& state, PendingMessage& message, std::string_view objectKey,
                    const std::string& workingText, const std::string& indexWord) {
    for (const ToolKey& key : kToolKeys) {
        if (objectKey != key.Key) continue;
        switch (key.Setting) {
            case Tool::Trigger:
            case Tool::Countdown:
                RunTrigger(state, message,
                           key.Setting == Tool::Countdown ? TriggerKind::Countdown : TriggerKind::Trigger, workingText,
                           indexWord);
                break;
            case Tool::Strip:
                RunStrip(state, message, workingText, indexWord);
                break;
            case Tool::Real:
                RunReal(state, message, workingText, indexWord);
                break;
            case Tool::Pause:
                RunPause(state, message, workingText, indexWord);
                break;
            case Tool::Mixer:
                RunMixer(state, message, workingText, indexWord);
                break;
            case Tool::Delay:
                RunMilliseconds(state, message, state.SendDelay, workingText, indexWord, "Delay");
                if (message.Action != Verb::Get) RestartPacing(state);
                break;
            case Tool::Buffer:
                RunMilliseconds(state, message, state.BufferDelay, workingText, indexWord, "Buffer");
                break;
        }
        return true;
    }
    return false;
}

}  // namespace qn
