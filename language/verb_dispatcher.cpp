#include "language/verb_dispatcher.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "language/capture_buffers.h"
#include "language/fades.h"
#include "language/gain_compensation.h"
#include "language/launch.h"
#include "language/recall_buffers.h"
#include "language/screens.h"
#include "language/show_control.h"
#include "language/show_navigation.h"
#include "language/tap_tempo.h"
#include "language/transport.h"
#include "osc/connect.h"
#include "osc/pacing.h"
#include "parameters/message_hand_on.h"
#include "parameters/object_dispatcher.h"
#include "parameters/tool_settings.h"
#include "state/outcome.h"

namespace qn {

namespace {

// ---- Verb handlers that take words of the sentence -------------------------------------------

std::string Word(int n, const std::string& sentence) { return NthWord(n, sentence); }

// The verbs of the object stage (set, toggle, increase, decrease, get): what the verb word asks.
void ObjectVerb(SharedState& state, const ParsedSentence& sentence) {
    RunObjectCommand(state, VerbFor(sentence.Word(1)), sentence);
}

// 'change' names no value and no step: it would only ask the console, and set nothing. It is
// refused, so that a script does not take it for a change made.
void ChangeVerb(SharedState& state, const ParsedSentence& sentence) {
    Refuse(state, "Error: " + QuotedWord(sentence.Word(1)) + " sets nothing: use set, increase or decrease");
}

// 'mute chan 1' is the set of the strip's mute, 'set chan 1 mute on'. Only words 2 and 3 are kept;
// a missing word 3 leaves no empty word behind, so 'mute mainlr' still names the main bus's mute.
// 'mute' alone names nothing to mute: said with the verb the user typed.
void MuteOrUnmute(SharedState& state, const ParsedSentence& sentence, std::string_view onOff) {
    const std::string& text = sentence.Plain();
    if (NthWordView(2, text).empty()) {
        Refuse(state, "Error: An object is missing after " + QuotedWord(NthWordView(1, text)));
        return;
    }
    const std::array<std::string_view, 5> words{"set", NthWordView(2, text), NthWordView(3, text), "mute", onOff};
    RunObjectCommand(state, Verb::Set, ParsedSentence::OfWords(words, state.StripCommandLine));
}

void MuteVerb(SharedState& state, const ParsedSentence& sentence) { MuteOrUnmute(state, sentence, "on"); }

void UnmuteVerb(SharedState& state, const ParsedSentence& sentence) { MuteOrUnmute(state, sentence, "off"); }

// 'store 3 chan' fills a capture buffer; 'store chan 1 fader' captures one parameter through the
// object stage, with real-world values off while it works.
// Either way the buffer must be one of the ten, and the store says what it kept.
void StoreVerb(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Text();
    const std::string buffer = Word(2, sentence);
    if (ParseInt(buffer)) {
        if (!NamesCaptureBuffer(state, buffer)) return;
        StoreReport report(state, buffer);
        const std::string subject = Word(3, sentence);
        StoreBuffer(state, buffer, subject, Word(4, sentence));
        if (subject.empty()) {
            report.Emptied();
        } else {
            report.Done();
        }
        return;
    }
    const std::string slot = StoreBufferOf(sentence);
    if (!NamesCaptureBuffer(state, slot)) return;
    StoreReport report(state, slot);
    {
        const RealWorldValuesOff realWorldValuesOff(state);
        RunObjectCommand(state, Verb::Store, parsed);
    }
    report.Done();
}

void TapTempoVerb(SharedState& state, const ParsedSentence& sentence) {
    TapTempoCommand(state, Word(2, sentence.Plain()), Word(3, sentence.Plain()));
}

void SearchVerb(SharedState& state, const ParsedSentence& sentence) {
    ConnectOrSearch(state, "", Word(2, sentence.Plain()), LinkAim::Search);
}

void ConnectVerb(SharedState& state, const ParsedSentence& sentence) {
    ConnectOrSearch(state, Word(2, sentence.Plain()), Word(3, sentence.Plain()), LinkAim::Connect);
}

void DisconnectVerb(SharedState& state, const ParsedSentence&) {
    DisconnectMixer(state);
    RecordDone(state);
}

void ResetVerb(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    const std::string buffer = Word(2, sentence);
    if (!NamesCaptureBuffer(state, buffer) || !BufferHoldsLines(state, buffer)) return;
    CompensateGain(state, Word(2, sentence), Word(3, sentence), Word(4, sentence));
}

void RecallVerb(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    if (!NamesCaptureBuffer(state, Word(2, sentence))) return;
    RecallBuffer(state, Word(2, sentence), Word(3, sentence), Word(4, sentence));
}

// The milliseconds of 'pause', 'delay' and 'buffer': a word that is no integer ends the command
// (the conversion error), one a pause cannot hold (below 0, above 65535) is refused with its line,
// so that no pause is cut to its low 16 bits.
std::optional<int32_t> VerbMilliseconds(SharedState& state, const ParsedSentence& sentence) {
    const std::string word = Word(2, sentence.Plain());
    static_cast<void>(StrictInt(word));
    return HeldMilliseconds(state, word);
}

void PauseVerb(SharedState& state, const ParsedSentence& sentence) {
    const auto ms = VerbMilliseconds(state, sentence);
    if (!ms) return;
    state.Env.Sleep.SleepMs(static_cast<uint32_t>(*ms));
    RestartPacing(state);
    RecordDone(state);
}

void DelayVerb(SharedState& state, const ParsedSentence& sentence) {
    const auto ms = VerbMilliseconds(state, sentence);
    if (!ms) return;
    state.SendDelay = *ms;
    RestartPacing(state);
    RecordDone(state);
}

void BufferVerb(SharedState& state, const ParsedSentence& sentence) {
    const auto ms = VerbMilliseconds(state, sentence);
    if (!ms) return;
    state.BufferDelay = *ms;
    RecordDone(state);
}

// ---- Table ------------------------------------------------------------------------------------

constexpr int VerbLength = 5;

using enum Verb;
using enum IndexWords;

constexpr std::array<VerbEntry, 37> VerbTable{{
    {"xlive", XLiveTransportCommand},
    {"xfade", CrossFadeCommand},
    {"x-liv", XLiveTransportCommand},
    {"wave", WaveCommand},
    {"usb", TapeTransportCommand},
    {"updat", UpdateCommand},
    {"unmut", UnmuteVerb, Set, JoinedWithTo},
    {"toggl", ObjectVerb, Toggle, JoinedWithTo},
    {"tapte", TapTempoVerb},
    {"store", StoreVerb, Store},
    {"show", ShowCommand, Set},
    {"set", ObjectVerb, Set, JoinedWithTo},
    {"searc", SearchVerb},
    {"save", SaveCommand},
    {"reset", ResetVerb},
    {"recal", RecallVerb},
    {"pause", PauseVerb},
    {"mute", MuteVerb, Set, JoinedWithTo},
    {"load", LoadCommand},
    {"launc", LaunchCommand},
    {"incre", ObjectVerb, Increase, JoinedWithTo},
    {"impor", ImportCommand},
    {"go", GoCommand},
    {"get", ObjectVerb, Get, JoinedWithTo},
    {"fader", FadeCommand, None, JoinedWithoutTo},
    {"fade", FadeCommand, None, JoinedWithoutTo},
    {"expor", ExportSceneCommand},
    {"disco", DisconnectVerb},
    {"delet", DeleteCommand, Set},
    {"delay", DelayVerb},
    {"decre", ObjectVerb, Decrease, JoinedWithTo},
    {"cross", CrossFadeCommand},
    {"conne", ConnectVerb},
    {"clear", ClearCommand},
    {"chang", ChangeVerb, Change, JoinedWithTo},
    {"buffe", BufferVerb},
    {"add", AddMarkerCommand, Set},
}};

}  // namespace

const VerbEntry* FindVerb(std::string_view word) {
    for (const auto& entry : VerbTable) {
        if (KeyMatches(word, VerbLength, entry.Key)) return &entry;
    }
    return nullptr;
}

Verb VerbFor(std::string_view word) {
    const VerbEntry* entry = FindVerb(word);
    return entry == nullptr ? Verb::None : entry->Action;
}

std::string RewriteRaiseLower(std::string_view sentence) {
    std::string text(sentence);
    struct Rewrite {
        std::string_view Verb, ToSet, Otherwise;
    };
    constexpr std::array<Rewrite, 2> rewrites{{
        {"raise", "set", "increase"},
        {"lower", "set", "decrease"},
    }};
    // Only the verb itself is rewritten: "lower" inside a name ("Flower") stays.
    const std::string_view verb = NthWordView(1, text);
    for (const auto& rewrite : rewrites) {
        if (ToLowerAscii(verb) != rewrite.Verb) continue;
        const bool hasTo = ContainsOutsideQuotes(text, " to");
        return std::string(hasTo ? rewrite.ToSet : rewrite.Otherwise) + text.substr(verb.size());
    }
    return text;
}

namespace {

// The index words of a verb that takes an index range joined into one word ('set chan 1 to 4 mute
// on' is 'set chan 1-4 mute on').
std::string JoinRanges(std::string sentence) {
    const VerbEntry* entry = FindVerb(NthWordView(1, sentence));
    if (entry == nullptr || entry->Index == IndexWords::AsTyped) return sentence;
    return JoinIndexRange(std::move(sentence), entry->Index == IndexWords::JoinedWithTo);
}

// False when no verb can come out of the sentence, so it needs no rewriting (a comment line, or a
// line of text that is no command). The rewrites change the first character of a sentence only
// where it starts with "raise" or "lower" or with a blank (" db" right at the front goes away);
// any other first character stays and is the first letter of the verb word.
bool CanNameVerb(std::string_view sentence) {
    if (sentence.empty()) return false;
    const char first = LowerAscii(sentence.front());
    if (first == ' ' || first == 'r' || first == 'l') return true;
    return std::any_of(VerbTable.begin(), VerbTable.end(),
                       [&](const VerbEntry& entry) { return entry.Key.front() == first; });
}

// A line that holds no command: an empty or blank line, or a comment ("#" in front).
bool IsNoCommand(std::string_view line) { return line.empty() || line.front() == '#'; }

void RunVerb(SharedState& state, const std::string& line) {
    if (!CanNameVerb(line)) {
        Refuse(state, NoVerbLine(NthWord(1, line)));
        return;
    }
    const std::string rewritten = JoinRanges(RewriteRaiseLower(line));
    const VerbEntry* entry = FindVerb(NthWordView(1, rewritten));
    if (entry == nullptr) {
        Refuse(state, NoVerbLine(NthWord(1, line)));
        return;
    }
    entry->Handler(state, ParsedSentence::Read(rewritten, state.StripCommandLine));
}

}  // namespace

std::string NoVerbLine(std::string_view word) { return "Error: " + QuotedWord(word) + " is no verb"; }

// A line of megabytes is shown by its first bytes.
std::string NothingDoneLine(std::string_view sentence) {
    return "Error: Nothing done for " + QuotedWord(sentence, 80) + ": a word is missing or names nothing";
}

// Every sentence ends in one outcome: done (something sent, shown or recorded), or refused with a
// line. Whatever path a sentence takes, one that left no trace at all is refused here, so no
// command can end in silence.
void RunEnglishCommand(SharedState& state, const std::string& sentence) {
    // A NUL is no letter of any verb, and in an address or a name it would cut the datagram short.
    if (sentence.find('\0') != std::string::npos) {
        Refuse(state, std::string(NulByteLine));
        return;
    }
    // A name keeps its blanks as typed.
    const std::string line = CollapseBlanksKeepingName(sentence);
    if (IsNoCommand(line)) return;
    const Trace before = TraceOf(state);
    RunVerb(state, line);
    if (TraceOf(state) == before) Refuse(state, NothingDoneLine(line));
}

}  // namespace qn
