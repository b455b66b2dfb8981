#include "parameters/tool_settings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "helpers/clock_text.h"
#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/pacing.h"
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
std::optional<bool> SwitchWord(SharedState& state, std::string_view word, int32_t letters) {
    const auto value = ValueOfWord(OnOffWords(), word, letters);
    if (!value) {
        RefuseValue(state);
        return std::nullopt;
    }
    return *value == 1;
}

void RunStrip(SharedState& state, const std::string& indexWord) {
    if (state.Pending.Action == Verb::Set) {
        if (indexWord.empty()) {
            state.StripCommandLine = !state.StripCommandLine;
        } else if (const auto on = SwitchWord(state, indexWord, 4)) {
            state.StripCommandLine = *on;
        }
    }
    state.OutputList.push_back(state.StripCommandLine ? "Strip commandline is on" : "Strip commandline is off");
}

void RunReal(SharedState& state, const std::string& indexWord) {
    if (state.Pending.Action == Verb::Set) {
        if (const auto on = SwitchWord(state, indexWord, static_cast<int32_t>(indexWord.size()))) {
            state.RealWorldValues = *on;
        }
    } else if (state.Pending.Action == Verb::Toggle) {
        state.RealWorldValues = !state.RealWorldValues;
    } else if (state.Pending.Action == Verb::Get) {
        state.OutputList.push_back(state.RealWorldValues ? "Real world values is ON" : "Real world values is OFF");
    }
}

void RunPause(SharedState& state, const std::string& indexWord) {
    if (state.Pending.Action != Verb::Set) return;
    int32_t ms = 0;
    if (!TryInt(indexWord, ms)) return;
    state.OutputList.push_back("Pause is set to " + std::to_string(ms) + " ms");
    state.Env.Sleep.SleepMs(static_cast<uint32_t>(ms) & 0xFFFFu);
    RestartPacing(state);
}

void RunMixer(SharedState& state, const std::string& indexWord) {
    if (state.Pending.Action == Verb::Get) {
        state.OutputList.push_back("Mixer is currently " + state.MixerModel);
        return;
    }
    if (state.Pending.Action != Verb::Set) return;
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

// A millisecond setting never goes below 0: the sleep would otherwise take the low 16 bits of a
// negative count and pause for up to 65 s.
int32_t ClampedMs(int64_t value) {
    if (value < 0) return 0;
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// The delay and buffer settings: set, step up or down (5 ms when no amount is given), or report.
void RunMilliseconds(SharedState& state, int32_t& setting, const std::string& indexWord, const char* label) {
    const Verb verb = state.Pending.Action;
    if (verb == Verb::Get) {
        state.OutputList.push_back(std::string(label) + " is set to " + std::to_string(setting) + " ms");
        return;
    }
    if (verb == Verb::Set) {
        int32_t n = 0;
        if (TryInt(indexWord, n)) setting = ClampedMs(n);
        return;
    }
    if (verb == Verb::Increase || verb == Verb::Decrease) {
        int32_t n = 0;
        if (!TryInt(indexWord.empty() ? std::string_view("5") : std::string_view(indexWord), n)) return;
        const int64_t step = verb == Verb::Increase ? int64_t{n} : -int64_t{n};
        setting = ClampedMs(int64_t{setting} + step);
    }
}

void RunTrigger(SharedState& state, std::string_view objectKey, const std::string& workingText,
                const std::string& indexWord) {
    const Verb verb = state.Pending.Action;
    if (verb != Verb::Set && verb != Verb::Get) return;

    const double now = state.Env.Clock.Now();
    std::string text = workingText;
    for (std::string_view filler : kTriggerFillers) ReplaceOutsideQuotesIn(text, filler, " ");

    const int32_t slot = StrictInt(indexWord);
    if (slot < 1 || slot > TriggerSlots) {
        Refuse(state, "Error: Trigger slot " + indexWord + " is not between 1 and " + std::to_string(TriggerSlots));
        return;
    }
    TTriggerRec& rec = state.TriggerTable[static_cast<size_t>(slot - 1)];

    if (verb == Verb::Get) {
        std::string line = rec.Kind == TriggerKind::Countdown ? "Countdown " : "Trigger ";
        line += indexWord + " at " + FormatClock(rec.DueTime, "both") + " " + rec.Repeat.Word + ", do " + rec.Command;
        state.OutputList.push_back(line);
        return;
    }

    const std::string timeWord = NthWord(4, text);
    if (timeWord.empty()) {
        rec = TTriggerRec{};
        return;
    }
    const std::string kind(objectKey.substr(0, 1));
    // The due time is worked out before the slot changes, so a clock text that ends the program
    // leaves the slot as it was.
    const double due = kind == "c" ? now + ParseClock(timeWord, 'c', now) : ParseClock(timeWord, 't', now);
    std::string command = StripQuotes(NthWord(6, text));
    for (char& c : command) {
        if (c == '\'') c = '"';
    }
    rec.Kind = kind == "c" ? TriggerKind::Countdown : TriggerKind::Trigger;
    rec.Repeat = TriggerRepeat(NthWord(5, text));
    rec.Command = command;
    rec.DueTime = due;
    if (kind == "c") rec.Interval = timeWord;
}

}  // namespace

bool RunToolSetting(SharedState& state, std::string_view objectKey, const std::string& workingText,
                    const std::string& indexWord) {
    for (const ToolKey& key : kToolKeys) {
        if (objectKey != key.Key) continue;
        switch (key.Setting) {
            case Tool::Trigger:
            case Tool::Countdown:
                RunTrigger(state, objectKey, workingText, indexWord);
                break;
            case Tool::Strip:
                RunStrip(state, indexWord);
                break;
            case Tool::Real:
                RunReal(state, indexWord);
                break;
            case Tool::Pause:
                RunPause(state, indexWord);
                break;
            case Tool::Mixer:
                RunMixer(state, indexWord);
                break;
            case Tool::Delay:
                RunMilliseconds(state, state.SendDelay, indexWord, "Delay");
                if (state.Pending.Action != Verb::Get) RestartPacing(state);
                break;
            case Tool::Buffer:
                RunMilliseconds(state, state.BufferDelay, indexWord, "Buffer");
                break;
        }
        return true;
    }
    return false;
}

}  // namespace qn
