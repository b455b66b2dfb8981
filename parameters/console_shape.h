#pragma once
// What the console in use has: how many strips of each kind, the parameters each strip kind holds,
// its EQ bands, sends and send taps, and the refusal lines for an index, an object or a parameter
// it lacks. A command that names what the console does not have sends nothing and says so on one
// line ("Error: An X32 has channels 1 to 32", "Error: An X32 bus has no gate"); the refusal is
// recorded, so a one-shot run ends with 2. While no family is known only the numbers are held:
// an index, a send or an EQ band to the larger of the two families' counts.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace qn {

// The console's name in refusal lines: the model of the mixer setting ("XR18", "M32"), else the
// family ("X32", "X-Air").
std::string ConsoleName(const SharedState& state);

// "Error: An <console> has <things> <first> to <last>".
void RefuseIndex(SharedState& state, std::string_view things, int32_t first, int32_t last);
// "Error: An <console> <what>" ("bus has no gate", "has no matrices").
void RefuseShape(SharedState& state, std::string_view what);

// The strip objects of the English commands. The aux object is the X32's aux inputs and the
// X-Air's one aux return.
enum class StripKind : uint8_t {
    Channel,
    AuxIn,
    AuxReturn,
    FxReturn,
    Bus,
    Matrix,
    Main,
    Mono,
    FxSend,
    Dca,
    Headamp,
    MuteGroup,
};

// The parameters a strip kind may hold, one bit each in StripShape::Parts.
enum class StripPart : uint8_t {
    Fader,
    Mute,  // the on/mute switch
    Pan,
    Name,
    Color,
    Icon,
    Solo,
    Link,
    MainSwitch,  // the switch that feeds the main LR
    MonoSend,
    Sends,
    Eq,  // the EQ switch and its bands
    EqMode,
    LowCut,
    Gate,
    Dyn,
    DynKeySource,
    Insert,
    Trim,
    Invert,
    Source,       // the source of an input strip
    InputSource,  // the X-Air input source word ("insource", "return source")
    Return,       // the X-Air return trim and switch
    ReturnSource,
    DcaGroups,
    MuteGroups,
    Automix,
    Headamp,  // gain and phantom power
    Delay,        // a channel's own delay (switch and time)
    LowCutSlope,  // the low cut's slope
    PanFollow,    // a send pair's pan following the strip's pan
    InsertPosition,  // pre or post
    DynPosition,     // pre or post
};

struct StripShape {
    StripKind Kind;
    int32_t First = 0;  // the index range; 0 to 0 for a strip without an index
    int32_t Last = 0;
    uint64_t Parts = 0;
    int32_t EqBands = 0;
    int32_t Sends = 0;
    int32_t TapSends = 0;      // the sends 1..TapSends have a tap
    int32_t TapChoices = 0;    // the tap positions a send of this kind offers
    bool PairedSends = false;  // an even send takes its pan and tap from the odd one before it
    int32_t PanSends = 0;      // when not 0: only the odd sends up to this one have a pan, which the
                               // even send after each takes (the X-Air's 1, 3 and 5)

    constexpr bool Has(StripPart part) const { return (Parts >> static_cast<unsigned>(part) & 1u) != 0; }
    constexpr bool Indexed() const { return Last > 0; }
};

// Whether the console's family is known, so that commands are held to its shape.
bool ShapeKnown(const SharedState& state);
// The shape of a strip kind on the console in use; nullptr when the family is not known or has no
// such strips.
const StripShape* StripShapeOf(const SharedState& state, StripKind kind);

// The last index of the strips of a kind: the console's count, the larger of the two families'
// counts while no family is known; 0 for a kind without an index (the main strips).
int32_t StripIndexLast(const SharedState& state, StripKind kind);

// Whether strip n of the kind exists: within 1..StripIndexLast, and on an X-Air not among the
// headamps its model lacks (an XR12 has headamps 1 to 4 and 17 to 24).
bool StripIndexExists(const SharedState& state, StripKind kind, int32_t n);

// The parts that differ between the X-Air models. The MR12 is an XR12, the X18 and MR18 are XR18s;
// an X-Air whose model is not named has what one model or another has.
struct XAirModelParts {
    std::string_view Model;  // "XR12", "XR16", "XR18"; "X-Air" for a model not named
    int32_t MicHeadamps;     // headamps 1..MicHeadamps: gain -12..60 dB and phantom power
    int32_t LastHeadamp;     // headamps 17..LastHeadamp: the aux trim (17) and the line trims, -12..20 dB
    int32_t UsbSends;
    int32_t P16Outputs;
    int32_t AuxOutputs;
    bool UsbReturn;         // the USB return trim, switch and source of the channels and returns
    bool UsbRecorder;       // the USB recorder: /-stat/tape/..., /-stat/usb/..., /-prefs/playnext
    bool UsbInterfaceMode;  // /-prefs/usbifcmode
    bool AuxLineInputs;     // a channel's inputs 17 and 18 are the aux input (L(Aux), R(Aux)), not the
                            // USB recorder's playback (L(USB), R(USB))
};
// A USB send takes no USB return as its source: only the first 38 of the routing sources (channels
// to R), where the aux and P16 outputs take all 56.
inline constexpr int32_t kXAirUsbSendSources = 38;
inline constexpr int32_t kXAirAuxTrim = 17;  // the headamp number of the aux trim, first of the trims
// The parts of an X-Air model by its word ("MR12", "X18"); for any other word those of an X-Air of
// no named model.
const XAirModelParts& XAirModelOf(std::string_view model);
// The parts of the X-Air model in use; nullptr when the console is no X-Air.
const XAirModelParts* XAirParts(const SharedState& state);

// The model parts a command can name that one X-Air model has and another lacks.
enum class ModelPart : uint8_t { UsbRecorder, UsbInterfaceMode };
// True when the console has the part (or is no X-Air); otherwise "Error: An XR18 has no USB
// recorder" ("... no USB interface mode") and false.
bool HoldsModelPart(SharedState& state, ModelPart part);

// The words of the refusal lines: "channel" and "channels", "bus has no gate".
std::string_view StripKindName(StripKind kind);
std::string_view StripKindPlural(StripKind kind);
std::string_view StripPartName(StripPart part);
// The kind's name with its article: "a channel", "an FX return", "the main strip".
std::string StripKindWithArticle(StripKind kind);

// Each check says nothing and gives true when the console has what is named (or its family is not
// known); otherwise it refuses with the line that names it and gives false.
// The console has strips of this kind ("Error: An XR18 has no matrices").
bool HoldsStripKind(SharedState& state, StripKind kind);
// Strips first..last of the kind exist ("Error: An X32 has channels 1 to 32").
bool HoldsStripRange(SharedState& state, StripKind kind, int32_t first, int32_t last);
// The kind holds the parameter ("Error: An X32 bus has no gate").
bool HoldsStripPart(SharedState& state, StripKind kind, StripPart part);
// Sends first..last of a strip of the kind exist ("Error: An X32 bus has sends 1 to 6").
bool HoldsSends(SharedState& state, StripKind kind, int32_t first, int32_t last);
// EQ band n of a strip of the kind exists ("Error: An X32 channel has EQ bands 1 to 4").
bool HoldsEqBand(SharedState& state, StripKind kind, int32_t band);
// Send n holds its own tap ("Error: On an X32 send 2 takes its tap from send 1", "Error: An XR18
// channel has taps on sends 1 to 6"); what is "tap" or "pan".
bool HoldsSendTapOrPan(SharedState& state, StripKind kind, int32_t send, std::string_view what);
// Whether an even send takes its tap or pan ("tap", "pan") from the odd send before it.
bool SendsPaired(const StripShape& shape, std::string_view what);
// The effect slots: 8 on an X32 (and while no family is known), 4 on an X-Air.
int32_t FxSlotCount(const SharedState& state);
// The number of DCAs and mute groups, which is also the width of a strip's membership masks; 0 when
// the family is not known.
int32_t DcaCount(const SharedState& state);
int32_t MuteGroupCount(const SharedState& state);

}  // namespace qn
