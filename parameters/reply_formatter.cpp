#include "parameters/reply_formatter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "helpers/scales.h"
#include "helpers/words.h"
#include "helpers/conversions.h"
#include "parameters/enum_lookups.h"
#include "parameters/fx_effect_model.h"
#include "parameters/fx_numbering.h"
#include "parameters/fx_reply_formatter.h"

namespace qn {

namespace {

using Words = std::span<const std::string_view>;

// An address test: the address holds Text (ASCII case ignored), or with AtEnd, ends with it.
struct Needle {
    std::string_view Text;
    bool AtEnd = false;
};

bool Matches(const std::string& address, const Needle& needle) {
    if (needle.Text.empty()) return false;
    if (!needle.AtEnd) return ContainsNoCase(address, needle.Text);
    if (address.size() < needle.Text.size()) return false;
    return ToLowerAscii(std::string_view(address).substr(address.size() - needle.Text.size())) ==
           ToLowerAscii(needle.Text);
}

template <size_t N>
bool MatchesAny(const std::string& address, const std::array<Needle, N>& needles) {
    for (const Needle& needle : needles) {
        if (Matches(address, needle)) return true;
    }
    return false;
}

// How a matching row writes its text.
enum class Form {
    Lin,          // LinFromUnit(message.Float, Lo, Hi) as a number
    Log,          // LogFromUnit(message.Float, Lo, Hi) as a number
    Db,           // FaderToDb(message.Float) as a number
    OffOn,        // 0 gives Texts[0], 1 Texts[1]; a value without an entry leaves the text
    List,         // Texts[message.Int]; a value without an entry leaves the text
    MixOn,        // the on/off state, read as a mute state after a mute command
    EqBand,       // the parameter of one EQ band
    IqModel,      // by IqSpeakerType, the iQ model name
    Seconds,      // message.Int milliseconds as seconds
    UserRouting,  // the name of a user routing source
    BitOfMask,    // Texts[PrefsBitIndex] + " is ON" / " is OFF" by that bit of message.Int
};

struct TextRow {
    std::array<Needle, 7> AnyOf;
    Form How;
    float Lo = 0.0f;
    float Hi = 0.0f;
    Words Texts = {};
    int32_t Choices = 0;  // UserRouting: the sources the slot has
};

// The sources of the X32 user routing: a user input takes the first 169 (off to talkback), a user
// output all 209.
constexpr int32_t kUserInputSources = 169;
constexpr int32_t kUserOutputSources = 209;

constexpr std::array<std::string_view, 2> kOffOn{"OFF", "ON"};
constexpr std::array<std::string_view, 2> kCompExp{"COMP", "EXP"};
constexpr std::array<std::string_view, 2> kPeakRms{"PEAK", "RMS"};
constexpr std::array<std::string_view, 2> kLinLog{"LIN", "LOG"};
constexpr std::array<std::string_view, 2> kPrePost{"PRE", "POST"};
constexpr std::array<std::string_view, 3> kEqModes{"PEQ", "GEQ", "TEQ"};
constexpr std::array<std::string_view, 2> kRoutSwitch{"Record", "Play "};
constexpr std::array<std::string_view, 4> kUrecStates{"Stop", "Play Pause", "Play", "Record"};
constexpr std::array<std::string_view, 3> kAutoGroups{"OFF", "X", "Y"};
constexpr std::array<std::string_view, 3> kLowCutSlopes{"12", "18", "24"};
constexpr std::array<std::string_view, 2> kAesPorts{"A", "B"};

// The strip-parameter texts. Every row runs, in this order; each match replaces the text.
// The on/off row matches its short tests only at the end of the address ('/ch/01/mix/st',
// '/ch/01/mix/lr', '/ch/01/mix/mono', '/ch/01/preamp/invert') and the strip links by "link/"
// ('/config/chlink/1-2'): the main strips' own addresses ('/main/st/...', '/lr/...') and the
// preferences that merely hold these letters ("/config/linkcfg/...", "/config/mono/link",
// "/-prefs/invertmutes") keep their own texts and sentences.
// A row labels only an answer of its own kind: the number forms (Lin, Log, Db, a band's number)
// a float, the others an int; an answer of the other kind is written as it was stored.
constexpr std::array<TextRow, 41> kStripRows{{
    {{{{"/gain"}}}, Form::Lin, -12.0f, 60.0f},
    {{{{"/tape/gain"}}}, Form::Lin, -6.0f, 24.0f},
    {{{{"/phantom"}}}, Form::OffOn, 0, 0, kOffOn},
    {{{{"/fader"}, {"/level"}, {"/mlevel"}}}, Form::Db},
    {{{{"/pan", true}}}, Form::Lin, -100.0f, 100.0f},
    {{{{"/preamp/trim"}, {"/preamp/rtntrim"}, {"/solo/sourcetrim"}}}, Form::Lin, -18.0f, 18.0f},
    {{{{"/preamp/hpf"}}}, Form::Log, 20.0f, 400.0f},
    {{{{"/preamp/hpslope"}}}, Form::List, 0, 0, kLowCutSlopes},
    {{{{"/osc/f1"}, {"/osc/f2"}}}, Form::Log, 20.0f, 20000.0f},
    {{{{"/solo/delaytime"}}}, Form::Lin, 0.3f, 500.0f},
    {{{{"/solo/dimatt"}}}, Form::Lin, -40.0f, 0.0f},
    {{{{"/dp48/aesAB"}}}, Form::List, 0, 0, kAesPorts},
    // The switches (0 or 1) that have no words of their own; the mute switch follows below.
    {{{{"/on", true}, {"/hpon", true}, {"/panFollow", true}, {"/autoplay", true}, {"/latch", true}, {"/enable", true},
       {"/dim", true}}},
     Form::List,
     0,
     0,
     kOffOn},
    {{{{"/amixenable/"}, {"/config/mute/"}, {"/solo/delay", true}, {"/dimpfl", true}, {"/exclusive", true},
       {"/followsel", true}, {"/followsolo", true}}},
     Form::List,
     0,
     0,
     kOffOn},
    {{{{"/masterctrl", true}, {"/solo/mute", true}}}, Form::List, 0, 0, kOffOn},
    {{{{"/insert/pos"}}}, Form::List, 0, 0, kPrePost},
    {{{{"gate/thr"}}}, Form::Lin, -80.0f, 0.0f},
    {{{{"gate/range"}}}, Form::Lin, 3.0f, 60.0f},
    {{{{"/dyn/on"}}}, Form::OffOn, 0, 0, kOffOn},
    {{{{"dyn/thr"}}}, Form::Lin, -60.0f, 0.0f},
    {{{{"/dyn/mode"}}}, Form::OffOn, 0, 0, kCompExp},
    {{{{"/dyn/det"}}}, Form::OffOn, 0, 0, kPeakRms},
    {{{{"/dyn/env"}}}, Form::OffOn, 0, 0, kLinLog},
    {{{{"/dyn/knee"}}}, Form::Lin, 0.0f, 5.0f},
    {{{{"/dyn/mgain"}}}, Form::Lin, 0.0f, 24.0f},
    {{{{"/dyn/auto"}}}, Form::OffOn, 0, 0, kOffOn},
    {{{{"/dyn/pos"}}}, Form::OffOn, 0, 0, kPrePost},
    {{{{"/dyn/mix"}}}, Form::Lin, 0.0f, 100.0f},
    {{{{"/filter/f"}}}, Form::Log, 20.0f, 20000.0f},
    {{{{"/attack"}}}, Form::Lin, 0.0f, 120.0f},
    {{{{"/hold"}}}, Form::Log, 0.02f, 2000.0f},
    {{{{"/release"}}}, Form::Log, 5.0f, 4000.0f},
    {{{{"/eq/mode"}}}, Form::List, 0, 0, kEqModes},
    {{{{"/eq/"}}}, Form::EqBand},
    {{{{"/mix/on"}}}, Form::MixOn},
    {{{{"/lr", true}, {"/st", true}, {"/mono", true}, {"link/"}, {"/eq/on"}, {"/invert", true}, {"/solosw"}}},
     Form::OffOn,
     0,
     0,
     kOffOn},
    {{{{"/config/routing/routswitch"}}}, Form::List, 0, 0, kRoutSwitch},
    {{{{"/urec/state"}}}, Form::List, 0, 0, kUrecStates},
    // The strip handler writes the automix parameters under "/automix/"; both spellings read alike.
    {{{{"/auto/group"}, {"/automix/group"}}}, Form::List, 0, 0, kAutoGroups},
    {{{{"/auto/weight"}, {"/automix/weight"}}}, Form::Lin, -12.0f, 12.0f},
}};

// The parameters of one EQ band, tested on the part of the address after "/eq/" ('2/q'), in this
// order, each match replacing the text.
struct BandRow {
    std::string_view Holds;
    Form How;  // Lin, Log or List (BusEqTypeNames)
    float Lo = 0.0f;
    float Hi = 0.0f;
};
constexpr int32_t kSixBandTypes = 6;
constexpr std::array<BandRow, 4> kBandRows{{
    {"/f", Form::Log, 20.0f, 20000.0f},
    {"/g", Form::Lin, -15.0f, 15.0f},
    {"/q", Form::Log, 10.0f, 0.3f},
    {"/type", Form::List},
}};

// X32 status and preference sentences.
constexpr std::array<std::string_view, 3> kBatteryStates{"None", "Good", "Low"};
constexpr std::array<std::string_view, 24> kSdMessages{
    "OK",
    "Card not ready!",
    "NO_COM_PROC",
    "SD Card Busy",
    "No Session open. Select Session",
    "Marker Error",
    "System Error",
    "Please re-insert the SD card",
    "UNKNOWN_COM",
    "COM_ON_PROC",
    "Max capacity of SD card reached",
    "Maximum session length 24 hours",
    "Drop outs detected. SD card slow",
    "WAV unsupported or inconsistent",
    "PROTOCOL_ERROR",
    "SD card may be damaged",
    "FAT_ERROR 2",
    "SD Not Ready",
    "File in session folder missing",
    "Second part of session not found",
    "FAT_ERROR 6",
    "SD card full",
    "FAT_ERROR 8",
    "INVALID_OBJECT",
};
constexpr std::array<std::string_view, 2> kPlayback{"SD Card", "USB Interface"};
constexpr std::array<std::string_view, 2> kSdSelect{"SD 1", "SD 2"};
constexpr std::array<std::string_view, 3> kUrecTracks{"32 Channel", "16 Channel", "8 Channel"};
constexpr std::array<std::string_view, 4> kSdStates{"None", "Ready for use", "Protected card", "Error state"};
constexpr std::array<std::string_view, 3> kUrecRouting{"Recording", "Playback", "Automatic"};
constexpr std::array<std::string_view, 6> kUsbModes{"32in / 32out", "16in / 16out", "32in / 8out",
                                                    "8in / 32out",  "8in / 8out",   "2in / 2out"};
constexpr std::array<std::string_view, 4> kSessionSpans{"No Spanning", "Span 1 of 2", "Span 2 of 2", "Jump to 2/2"};
constexpr std::array<std::string_view, 2> kUrecRates{"48 kHz", "44.1 kHz"};
constexpr std::array<std::string_view, 3> kUrecTrackCounts{"8 tracks", "16 tracks", "32 tracks"};
constexpr std::array<std::string_view, 2> kSceneAdvance{"Scene go next is OFF", "Scene go next is ON"};
constexpr std::array<std::string_view, 2> kSafeMain{"Safe main levels is OFF", "Safe main levels is ON"};
constexpr std::array<std::string_view, 2> kX32HardMute{"Hard mutes is OFF", "Hard mutes is ON"};
constexpr std::array<std::string_view, 2> kX32DcaMute{"DCA groups is OFF", "DCA groups is ON"};
constexpr std::array<std::string_view, 2> kInvertMutes{"Channel ON/Mute is Mute", "Channel ON/Mute is ON"};
constexpr std::array<std::string_view, 2> kLinkHeadamps{"Link Headamps is OFF", "Link Headamps is ON"};
constexpr std::array<std::string_view, 2> kLinkEq{"Link EQ is OFF", "Link EQ is ON"};
constexpr std::array<std::string_view, 2> kX32LinkDyn{"Link Dynamics is OFF", "Link Dynamics is ON"};
constexpr std::array<std::string_view, 2> kX32LinkFader{"Link Fader/Mute is OFF", "Link Fader/Mute is ON"};
constexpr std::array<std::string_view, 2> kClockMode{"Clock is 24 hour", "Clock is 12 hour"};
constexpr std::array<std::string_view, 2> kMonoLink{"M/C depends on LR is OFF", "M/C depends on LR is ON"};
constexpr std::array<std::string_view, 2> kX32ClockRate{"Sample rate is 48 kHz", "Sample rate is 44.1 kHz"};
constexpr std::array<std::string_view, 4> kClockSources{"Synchronization is Internal", "Synchronization is AES50 A",
                                                        "Synchronization is AES50 B",
                                                        "Synchronization is Expansion Card"};
constexpr std::array<std::string_view, 3> kShowControl{"Show Control is Cues", "Show Control is Scenes",
                                                       "Show Control is Snippets"};
constexpr std::array<std::string_view, 2> kMonoMode{"Panning Mode is LR + Mono", "Panning Mode is LCR Enable"};
constexpr std::array<std::string_view, 14> kRemoteBits{
    "Midi IN/Out",    "Card Midi",           "RTP Midi",          "RX Program Change",    "TX Program Change",
    "RX Fader CC",    "TX Fader CC",         "RX Chan mute CC",   "TX Chan mute CC",      "RX Chan pan CC",
    "TX Chan pan CC", "OSC over Midi Sysex", "X-touch over Midi", "X-touch over Ethernet"};

// Every row runs, in this order; each match with an entry for the value replaces the text.
constexpr std::array<TextRow, 31> kX32Rows{{
    {{{{"/iQ/model"}}}, Form::IqModel},
    {{{{"/sessionoffs"}, {"/sessionlen"}, {"/time"}, {"/rtime"}, {"/etime"}}}, Form::Seconds},
    {{{{"/batterystate"}}}, Form::List, 0, 0, kBatteryStates},
    {{{{"/errormessage"}}}, Form::List, 0, 0, kSdMessages},
    {{{{"/URECplayb"}}}, Form::List, 0, 0, kPlayback},
    {{{{"/URECsdsel"}}}, Form::List, 0, 0, kSdSelect},
    {{{{"/URECtracks"}}}, Form::List, 0, 0, kUrecTracks},
    {{{{"/sd1state"}, {"/sd2state"}}}, Form::List, 0, 0, kSdStates},
    {{{{"/URECrout"}}}, Form::List, 0, 0, kUrecRouting},
    {{{{"/USBmode"}}}, Form::List, 0, 0, kUsbModes},
    {{{{"/sessionspan"}}}, Form::List, 0, 0, kSessionSpans},
    {{{{"urec/srate"}}}, Form::List, 0, 0, kUrecRates},
    {{{{"urec/tracks"}}}, Form::List, 0, 0, kUrecTrackCounts},
    {{{{"/config/userrout/in"}}}, Form::UserRouting, 0, 0, {}, kUserInputSources},
    {{{{"/config/userrout/out"}}}, Form::UserRouting, 0, 0, {}, kUserOutputSources},
    {{{{"/sceneadvance"}}}, Form::List, 0, 0, kSceneAdvance},
    {{{{"/safe_masterlevels"}}}, Form::List, 0, 0, kSafeMain},
    {{{{"/hardmute"}}}, Form::List, 0, 0, kX32HardMute},
    {{{{"/dcamute"}}}, Form::List, 0, 0, kX32DcaMute},
    {{{{"/invertmutes"}}}, Form::List, 0, 0, kInvertMutes},
    {{{{"/linkcfg/hadly"}}}, Form::List, 0, 0, kLinkHeadamps},
    {{{{"/linkcfg/eq"}}}, Form::List, 0, 0, kLinkEq},
    {{{{"/linkcfg/dyn"}}}, Form::List, 0, 0, kX32LinkDyn},
    {{{{"/linkcfg/fdrmute"}}}, Form::List, 0, 0, kX32LinkFader},
    {{{{"/clockmode"}}}, Form::List, 0, 0, kClockMode},
    {{{{"/mono/link"}}}, Form::List, 0, 0, kMonoLink},
    {{{{"/clockrate"}}}, Form::List, 0, 0, kX32ClockRate},
    {{{{"/clocksource"}}}, Form::List, 0, 0, kClockSources},
    {{{{"/show_control"}}}, Form::List, 0, 0, kShowControl},
    {{{{"/mono/mode"}}}, Form::List, 0, 0, kMonoMode},
    {{{{"/-prefs/remote/ioenable"}}}, Form::BitOfMask, 0, 0, kRemoteBits},
}};

// X-Air preference sentences (worded differently from the X32's for like preferences).
constexpr std::array<std::string_view, 2> kXAirClockRate{"Clock rate is 48 kHz", "Clock rate is 44.1 kHz"};
constexpr std::array<std::string_view, 2> kPowerOnMutes{"Power on Mutes is OFF", "Power on Mutes is ON"};
constexpr std::array<std::string_view, 2> kLinkPreamp{"Link Preamp is OFF", "Link Preamp is ON"};
constexpr std::array<std::string_view, 2> kXAirLinkDyn{"Link Dynamic is OFF", "Link Dynamic is ON"};
constexpr std::array<std::string_view, 2> kXAirLinkFader{"Link Fader, Mute is OFF", "Link Fader, Mute is ON"};
constexpr std::array<std::string_view, 2> kXAirHardMute{"Hard Mute is OFF", "Hard Mute is ON"};
constexpr std::array<std::string_view, 2> kXAirDcaMute{"DCA Groups is OFF", "DCA Groups is ON"};
constexpr std::array<std::string_view, 7> kMidiBits{"DIN RX", "DIN TX",  "DIN X-OSC",           "USB RX",
                                                    "USB TX", "USB/OSC", "USB-DIN Pass Through"};

constexpr std::array<TextRow, 9> kXAirRows{{
    {{{{"/clockrate"}}}, Form::List, 0, 0, kXAirClockRate},
    {{{{"/ponmute"}}}, Form::List, 0, 0, kPowerOnMutes},
    {{{{"/linkcfg/preamp"}}}, Form::List, 0, 0, kLinkPreamp},
    {{{{"/linkcfg/eq"}}}, Form::List, 0, 0, kLinkEq},
    {{{{"/linkcfg/dyn"}}}, Form::List, 0, 0, kXAirLinkDyn},
    {{{{"/linkcfg/fdrmute"}}}, Form::List, 0, 0, kXAirLinkFader},
    {{{{"/hardmute"}}}, Form::List, 0, 0, kXAirHardMute},
    {{{{"/dcamute"}}}, Form::List, 0, 0, kXAirDcaMute},
    {{{{"/-prefs/midiconfig"}}}, Form::BitOfMask, 0, 0, kMidiBits},
}};

// User routing sources: value ranges with the name of their first value and a number counted
// from 1 within the range (none for single names).
struct RoutingRange {
    int32_t First;
    int32_t Last;
    std::string_view Prefix;
    bool Numbered;
};
constexpr std::array<RoutingRange, 13> kUserRoutingSources{{
    {0, 0, "Off", false},
    {1, 32, "Local ", true},
    {33, 80, "AES50 A", true},
    {81, 128, "AES50 B", true},
    {129, 160, "Card In ", true},
    {161, 166, "Aux In ", true},
    {167, 167, "Talkback A", false},
    {168, 168, "Talkback B", false},
    {169, 184, "Output ", true},
    {185, 200, "Ultranet ", true},
    {201, 206, "Aux Out ", true},
    {207, 207, "Monitor Left", false},
    {208, 208, "Monitor Right", false},
}};

// A number as reply texts write it: the shortest digits that read back to the same value, with
// "." and, for ordinary magnitudes, no exponent.
template <typename T>
std::string NumberText(T value) {
    char buf[128];
    const T magnitude = std::fabs(value);
    const bool plain = magnitude == T(0) || (magnitude >= T(1e-5) && magnitude < T(1e15));
    auto [end, ec] = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return {};
    return std::string(buf, end);
}

bool HasEntry(Words texts, int32_t value) { return value >= 0 && static_cast<size_t>(value) < texts.size(); }

void SetFromList(Words texts, int32_t value, std::string& text) {
    if (HasEntry(texts, value)) text = std::string(texts[static_cast<size_t>(value)]);
}

void SetFromTable(const NameTable& table, int32_t value, std::string& text) {
    if (value >= 0 && static_cast<size_t>(value) < table.size()) text = table[static_cast<size_t>(value)];
}

void EqBandText(const SharedState& state, const PendingMessage& message, std::string& text) {
    const std::string& address = message.Address;
    const std::string lower = ToLowerAscii(address);
    const size_t at = lower.find("/eq/");
    if (at == std::string::npos) return;
    const std::string band = address.substr(at + 4);
    for (const BandRow& row : kBandRows) {
        if (!ContainsNoCase(band, row.Holds)) continue;
        if (message.Types != (row.How == Form::List ? "i" : "f")) continue;
        switch (row.How) {
            case Form::Lin:
                text = NumberText(LinFromUnit(message.Float, row.Lo, row.Hi));
                break;
            case Form::Log:
                text = NumberText(LogFromUnit(message.Float, row.Lo, row.Hi));
                break;
            default:
                // The bands of the matrices and the main strips have all the types, the other strips'
                // the first six; the X-Air's bands have six, which it spells its own way ("LCut").
                if (state.MixerFamily == Family::XAir) {
                    SetFromTable(state.Names.XAirEqTypeNames, message.Int, text);
                    break;
                }
                if (!StartsWith(address, "/mtx/") && !StartsWith(address, "/main/") && message.Int >= kSixBandTypes)
                    break;
                SetFromTable(state.Names.BusEqTypeNames, message.Int, text);
                break;
        }
    }
}

void IqModelText(const SharedState& state, const PendingMessage& message, std::string& text) {
    const EnumNameTables& names = state.Names;
    const std::array<const NameTable*, 6> models{&names.Iq8ModelNames,  &names.Iq10ModelNames,  &names.Iq12ModelNames,
                                                 &names.Iq15ModelNames, &names.Iq15BModelNames, &names.Iq18BModelNames};
    if (state.Context.IqSpeakerType == 0) {
        // No speaker: its one model is none.
        if (message.Int == 0) text = "None";
    } else if (state.Context.IqSpeakerType >= 1 && state.Context.IqSpeakerType <= 6) {
        SetFromTable(*models[static_cast<size_t>(state.Context.IqSpeakerType - 1)], message.Int, text);
    }
}

void UserRoutingText(int32_t value, int32_t choices, std::string& text) {
    if (value >= choices) return;
    for (const RoutingRange& range : kUserRoutingSources) {
        if (value < range.First || value > range.Last) continue;
        text = std::string(range.Prefix);
        if (range.Numbered) text += std::to_string(value - range.First + 1);
        return;
    }
}

// The bit that the last bit-mask preference command named, read from the reply's mask; used once.
void BitText(SharedState& state, const PendingMessage& message, Words names, std::string& text) {
    const int32_t bit = state.Context.PrefsBitIndex;
    if (bit == -1) return;
    const bool on = bit >= 0 && bit < 32 && ((static_cast<uint32_t>(message.Int) >> bit) & 1u) != 0;
    text = HasEntry(names, bit) ? std::string(names[static_cast<size_t>(bit)]) : std::string();
    text += on ? " is ON" : " is OFF";
    state.Context.PrefsBitIndex = -1;
}

// The number forms label a float answer; every other form an int answer.
bool FloatForm(Form how) { return how == Form::Lin || how == Form::Log || how == Form::Db; }

bool OfTheFormsKind(const PendingMessage& message, Form how) {
    if (how == Form::EqBand) return true;  // its band rows say which kind they take
    return message.Types == (FloatForm(how) ? "f" : "i");
}

void ApplyRow(SharedState& state, const PendingMessage& message, const TextRow& row, std::string& text) {
    if (!OfTheFormsKind(message, row.How)) return;
    const int32_t value = message.Int;
    switch (row.How) {
        case Form::Lin:
            text = NumberText(LinFromUnit(message.Float, row.Lo, row.Hi));
            break;
        case Form::Log:
            text = NumberText(LogFromUnit(message.Float, row.Lo, row.Hi));
            break;
        case Form::Db:
            text = NumberText(FaderToDb(message.Float));
            break;
        case Form::OffOn:
            // A switch is 0 or 1; any other value is none of its states.
            SetFromList(row.Texts, value, text);
            break;
        case Form::List:
            SetFromList(row.Texts, value, text);
            break;
        case Form::MixOn:
            // After a mute command the value was written as a mute: the text reads as the mute state.
            if (value != 0 && value != 1) break;
            if (state.Context.MuteSense == SwitchSense::Inverted) {
                text = value == 1 ? "OFF" : "ON";
            } else {
                text = value == 0 ? "OFF" : "ON";
            }
            state.Context.MuteSense = SwitchSense::Plain;
            break;
        case Form::EqBand:
            EqBandText(state, message, text);
            break;
        case Form::IqModel:
            IqModelText(state, message, text);
            break;
        case Form::Seconds:
            text = NumberText(static_cast<double>(value) / 1000.0) + " seconds";
            break;
        case Form::UserRouting:
            UserRoutingText(value, row.Choices, text);
            break;
        case Form::BitOfMask:
            BitText(state, message, row.Texts, text);
            break;
    }
}

template <size_t N>
void RunRows(SharedState& state, const PendingMessage& message, const std::array<TextRow, N>& rows, std::string& text) {
    for (const TextRow& row : rows) {
        if (MatchesAny(message.Address, row.AnyOf)) ApplyRow(state, message, row, text);
    }
}

// An effect parameter ('/fx/N/par/NN' of the effect type the export read, in the slot's own
// numbering) is a float on a scale or an int that picks a choice, a slot's type and sources are
// choices: an answer of the other kind has no label. Without a known effect type the FX texts
// decide alone.
bool FxAnswerOfItsKind(const SharedState& state, const PendingMessage& message) {
    const std::string& address = message.Address;
    // A slot's type and sources are choices.
    if (ContainsNoCase(address, "/type") || ContainsNoCase(address, "/source")) return message.Types == "i";
    if (state.Context.CurrentFxType < 0 || address.size() < 12 || address.compare(5, 5, "/par/") != 0) return true;
    const int32_t slot = address[4] - '0';
    int32_t parameter = 0;
    if (!TryInt(address.substr(10, 2), parameter)) return true;
    const int32_t type = CommonFxType(state, slot, state.Context.CurrentFxType);
    const FxEffectParameter* console = FxEffectParameterOf(type, parameter);
    if (console == nullptr) return true;
    return message.Types == (console->Scale == FxScale::Choices ? "i" : "f");
}

}  // namespace

void FormatX32StatusText(SharedState& state, const PendingMessage& message, std::string& text) {
    text.clear();
    RunRows(state, message, kX32Rows, text);
}

void FormatXAirPrefsText(SharedState& state, const PendingMessage& message, std::string& text) {
    text.clear();
    RunRows(state, message, kXAirRows, text);
}

void FormatReplyValue(SharedState& state, const PendingMessage& message) {
    const std::string& address = message.Address;
    // The enumeration labels name an int answer's choice; among them only the delay time reads a
    // float.
    const bool delayTime = ContainsNoCase(address, "/delay/time");
    std::string text;
    if (message.Types == (delayTime ? "f" : "i")) text = FormatEnumValue(state, message, message.Int, address);
    // A delay time answered as an int is written as stored.
    if (text.empty() && !delayTime) {
        if (StartsWith(address, "/fx/")) {
            // The FX reply texts are the result for every FX slot address, even when empty; an
            // effect parameter is labelled only when the answer is of its kind.
            const bool ofItsKind = FxAnswerOfItsKind(state, message);
            FormatFxValue(state, message, text);
            if (!ofItsKind) text.clear();
        } else {
            RunRows(state, message, kStripRows, text);
            if (text.empty()) {
                if (state.MixerFamily == Family::X32) {
                    FormatX32StatusText(state, message, text);
                } else if (state.MixerFamily == Family::XAir) {
                    FormatXAirPrefsText(state, message, text);
                }
            }
        }
    }
    state.Reply.ValueText = text;
}

}  // namespace qn
