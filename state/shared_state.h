#pragma once
// Everything that outlives one command line: settings switches, mixer family and model, the reply
// slot, the context one command leaves for a later one, the shared lists, the name tables and the
// trigger table. One object per run; every handler takes it by reference, so
// each test starts from a fresh one. The program shell keeps its own variables beside it (ShellState).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/mixer_link.h"
#include "helpers/services.h"
#include "state/answer_rule.h"
#include "state/mixer_family.h"
#include "state/outcome.h"
#include "state/output_list.h"
#include "state/repeat_mode.h"
#include "state/step_form.h"
#include "state/switch_sense.h"
#include "state/verb.h"
#include "tables/name_tables.h"

namespace qn {

// What set a slot: a clock time ("set trigger") or a time from now ("set countdown").
enum class TriggerKind { Trigger, Countdown };

// One scheduled command.
struct TriggerRecord {
    double DueTime = 0;   // date-time (days since 1899-12-30)
    std::string Command;  // empty: the slot is inactive
    TriggerRepeat Repeat;
    std::string Interval;
    TriggerKind Kind = TriggerKind::Trigger;
};

inline constexpr int TriggerSlots = 20;
inline constexpr int CaptureBufferCount = 10;

// The OSC message under construction: address, type tags and value text as parsed, the numbers
// they stand for, the read-modify-write step worked out at the send (while one is pending, Types is
// empty), and the verb's action. An answer to a query leaves it alone (it lands in the reply
// slot), so code may ask the console in the middle of building a message.
struct PendingMessage {
    std::string Address;
    std::string Types;
    std::string Value;
    int32_t Int = 0;
    float Float = 0.0f;
    StepForm Step;
    Verb Action = Verb::None;  // set by the verb dispatcher
    bool MessageReady = true;
    // The kind of answer the parameter being built takes, for a store that captures it: set by the
    // value encoders, emptied (any kind) by the handler prologue.
    AnswerRule ExpectedAnswer;
    std::string BuiltMessage;  // binary form of the last message built (may hold NULs)
};

// The message takes these type tags (none: its address alone), and any step it held ends: a step
// worked out, an answer taken in, or a message whose tags come from elsewhere.
inline void SetTypes(PendingMessage& message, std::string_view types) {
    message.Types.assign(types);
    message.Step.Kind = StepKind::None;
}
// The message becomes its address alone: no type tags and no step. Every place that empties the
// type tags comes through here, so a step never outlives the message it was set for.
inline void ClearTypes(PendingMessage& message) { SetTypes(message, {}); }
// A step of the given kind is pending in place of type tags; its operands are set beside it.
inline void PendStep(PendingMessage& message, StepKind kind) {
    message.Types.clear();
    message.Step.Kind = kind;
}

// An answer the receive path took: its address, its type tags (without the comma) and the first
// value of each kind it holds (0 or empty for a kind it does not hold).
struct AnswerValue {
    std::string Address;
    std::string Types;
    int32_t Int = 0;
    float Float = 0.0f;
    std::string Value;  // the first string, byte for byte as the console sent it
};

// The receive path: the address whose answer the last send expects, the last answer taken and what
// it said, and whether the last query was answered. The answer lands here, never in a message under
// construction. Code that writes back a value reads it through the engine's read-back helper.
struct ReplySlot {
    AnswerValue Last;  // the last answer taken
    std::string Text;  // all values of the last answer in their text form ("1 0.5 name")
    std::string ValueText;
    std::string ExpectedReplyAddress;
    std::string ExpectedNodePath;  // for a node command: the node asked for ("/ch/01/mix")
    bool Answered = false;
    std::string Unwritable;       // what of a string of the last answer no text line holds; "" for none
    std::string LastReplySender;  // dotted address of the console that sent the last answer
    // Passes after messages that ask for nothing which found the socket empty, in a row, and when
    // the socket was last looked at (monotonic microseconds).
    int EmptyLooks = 0;
    int64_t LastLookUs = 0;
};

// The schedule of the pauses after sent messages (osc/pacing), in monotonic microseconds.
struct PacingSchedule {
    int64_t DueUs = 0;         // when the next message is due; 0: none, the next message starts a schedule
    int64_t PauseEndedUs = 0;  // when the pause after the last message ended
};

// What one command leaves for the handlers after it (and for a later command).
struct CommandContext {
    bool IndexInRange = false;
    int32_t CurrentFxType = -1;
    std::string CurrentFxSlot;  // the slot (its digit) whose type CurrentFxType holds; "" for none
    SwitchSense MuteSense = SwitchSense::Plain;  // how the last switch written reads its on/off
    int32_t PrefsBitIndex = -1;
    std::string DelayUnit;
    int32_t IqSpeakerType = 0;
};

// The tap tempo verb's taps so far.
struct TapTempo {
    double FirstTapTime = 0;
    double TapTime = 0;
    int32_t TapCount = 0;
    int32_t TapsNeeded = 3;
    std::string FxTempoParam = "01";
    int32_t FxTempoType = -1;  // the effect type the series was read for (-1: none read)
};

// Waits of the update verb, ms.
struct UpdateWaits {
    int32_t SceneLoadWait = 7000;
    int32_t SnapshotLoadWait = 1000;
    int32_t ApplyWait = 3000;
};

struct SharedState {
    SharedState(Services& services, MixerLink& link);
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    Services& Env;

    // Settings switches.
    int32_t SendDelay = 5;    // ms after every message sent
    int32_t BufferDelay = 3;  // ms between the messages of a wave
    bool StripCommandLine = true;
    bool RealWorldValues = false;

    // Mixer and link.
    MixerLink& Link;
    bool Connected = false;
    Family MixerFamily = Family::Unknown;  // set from the port and the mixer setting
    std::string MixerModel;

    // Every message is a value of the code that builds and sends it; an answer lands here.
    ReplySlot Reply;

    PacingSchedule Pacing;
    RunOutcomes Outcomes;            // what the run asked that did not happen (one-shot exit code)
    long long DatagramsHanded = 0;   // datagrams handed to the link so far, whatever became of them
    long long LookUpsHanded = 0;     // of them, the queries the program sent to read a value it works from
    bool MessageLeft = false;        // the datagram of the last SendOscMessage left (set before its pause)
    bool NotConnectedShown = false;  // the command under way already said the link is aimed at no console
    // Runs once, just before the next datagram is handed to the link, and is emptied first: a range
    // asks for a pair's link only when its first index sends something (parameters/object_dispatcher).
    std::function<void()> BeforeNextSend;

    CommandContext Context;
    TapTempo Tap;
    UpdateWaits Waits;

    // Folders and the file verbs' values.
    std::string ExeFolder;
    std::string SecondTidbitFolder;
    std::string SceneFileVersion = "2.7";

    // Shared objects.
    OutputLines OutputList;  // lines for the user; the shell writes them out
    std::array<std::vector<std::string>, CaptureBufferCount> CaptureBuffers;
    EnumNameTables Names;
    std::array<TriggerRecord, TriggerSlots> TriggerTable;  // slot n is TriggerTable[n - 1]
    int TidbitDepth = 0;                                 // nesting of tidbit files launching tidbit files
    // Exports begun in this run (each writes and syncs a file): work that a bound on what one run
    // may do counts, beside its sends and pauses.
    int64_t ExportsBegun = 0;
};

// Runs and empties BeforeNextSend, if one is set; the datagrams it sends itself do not run it again.
inline void RunBeforeNextSend(SharedState& state) {
    if (!state.BeforeNextSend) return;
    const std::function<void()> before = std::move(state.BeforeNextSend);
    state.BeforeNextSend = nullptr;
    before();
}

// The start-up: defaults, the lists, the name tables, the trigger table. Sends nothing, reads no file.
void InitializeOscTxRx(SharedState& state);
// The end: closes the link's socket (nothing is sent) and frees the lists.
void FinalizeOscTxRx(SharedState& state);

}  // namespace qn
