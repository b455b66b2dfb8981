#include "parameters/strip_handler.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "parameters/enum_lookups.h"
#include "parameters/message_hand_on.h"
#include "parameters/query_helpers.h"
#include "parameters/strip_addresses.h"
#include "parameters/value_encoders.h"
#include "state/outcome.h"

namespace qn {

namespace {

// What a parameter row does once its key matched.
enum class Kind : uint8_t {
    Linear,      // SetLinearValue lo..hi
    Log,         // SetLogValue lo..hi
    Fader,       // SetFaderValue
    SwitchPlain,     // SetSwitchValue, plain sense
    SwitchInverted,  // SetSwitchValue, inverted sense (mutes)
    Enum,        // SetEnumValue with enumKey
    SendTap,     // SetEnumValue with "sends", within the tap choices of the strip kind
    SourceEnum,  // a channel's input source ("insrc"), a return's USB return source (ReturnSource)
    ReturnSource,  // the USB return source: a channel's one of 18, a return's one of the 9 pairs
    MaskBit,     // SetMaskBitValue: the word after the bit number says on/off, the next word is the bit
    Sub,         // a further ladder on a later word
    SendLoop,    // one message per send bus of a range
    BandLoop,    // one message per EQ band of a range
    Solo,        // the solo switch, by the strip's position in the solo list
    Phantom,     // headamp phantom power
    Gain,        // headamp gain
    Name,        // the strip name, a string
    Icon,        // the strip icon number
    Link,        // the pair link switch of two neighbouring strips
    Choice,      // SetWordChoice with the row's choices, the value word compared whole
};

// Which word carries the value.
enum class Val : uint8_t {
    Next,   // the word after the one the row matched
    Here,   // the word the row matched itself
    Fixed,  // the row's fixedWord
};

struct Ladder;

// One parameter row. keys holds the keys separated by '|'; an empty key matches an empty word and
// "*" matches every word. A row with a family applies only to that MixerFamily; when the first row
// whose keys match is for another family, the rows right after it with the same keys are tried.
struct Row {
    std::string_view keys;
    Kind kind;
    std::string_view suffix = {};  // empty: the suffix of the row that led here
    Val val = Val::Next;
    float lo = 0.0f;
    float hi = 0.0f;
    std::string_view enumKey = {};
    std::string_view fixedWord = {};
    const Ladder* sub = nullptr;
    Family family = Family::Unknown;          // Unknown: every family
    std::string_view dcaSuffix = {};          // suffix used instead on a DCA strip
    std::optional<StripPart> part = {};       // what the strip kind must hold for the row to apply
    bool oddSend = false;                     // on consoles that pair their sends, only the odd send has it
    std::span<const WordValue> choices = {};  // Choice: the value words and the choice each names
    Unit unit = Unit::Any;                    // the unit of a Linear or Log row's number
};

// A list of rows matched on one word: the word `offset` places after the word of the row that led
// here, compared on its first `letters` letters, lower-cased. A ladder of value words (pre/post,
// exp/comp ...) refuses a set whose word names none of its rows; under the other verbs the value
// does not count, and the ladder's first row gives the address. A word that no row of a ladder of
// parameter words takes goes to the fallback ladder when there is one, and is refused otherwise,
// with a line that names it and what it is no parameter of (the strip, or the strip's `name`).
struct Ladder {
    int32_t letters;
    int32_t offset;
    std::span<const Row> rows;
    bool valueWords = false;
    std::string_view name = {};
    const Ladder* fallback = nullptr;
};

// Switch positions spelled as words ("pre"/"post", "exp"/"comp" ...), each sent as a plain switch.
constexpr std::array PrePostRows{
    Row{.keys = "pre", .kind = Kind::SwitchPlain, .val = Val::Fixed, .fixedWord = "off"},
    Row{.keys = "post", .kind = Kind::SwitchPlain, .val = Val::Fixed, .fixedWord = "on"},
};
constexpr Ladder PrePost{4, 1, PrePostRows, true};

constexpr std::array DynModeRows{
    Row{.keys = "exp", .kind = Kind::SwitchPlain, .val = Val::Fixed, .fixedWord = "on"},
    Row{.keys = "com", .kind = Kind::SwitchPlain, .val = Val::Fixed, .fixedWord = "off"},
    Row{.keys = "", .kind = Kind::SwitchPlain, .val = Val::Here},
};
constexpr Ladder DynMode{3, 1, DynModeRows, true};

constexpr std::array EnvelopeRows{
    Row{.keys = "log", .kind = Kind::SwitchPlain, .val = Val::Fixed, .fixedWord = "on"},
    Row{.keys = "lin", .kind = Kind::SwitchPlain, .val = Val::Fixed, .fixedWord = "off"},
    Row{.keys = "", .kind = Kind::SwitchPlain, .val = Val::Here},
};
constexpr Ladder Envelope{3, 1, EnvelopeRows, true};

constexpr std::array DetectorRows{
    Row{.keys = "rms", .kind = Kind::SwitchPlain, .val = Val::Fixed, .fixedWord = "on"},
    Row{.keys = "peak", .kind = Kind::SwitchPlain, .val = Val::Fixed, .fixedWord = "off"},
    Row{.keys = "", .kind = Kind::SwitchPlain, .val = Val::Here},
};
constexpr Ladder Detector{4, 1, DetectorRows, true};

constexpr std::array ReturnRows{
    Row{.keys = "trim",
        .kind = Kind::Linear,
        .suffix = "/preamp/rtntrim",
        .lo = -18.0f,
        .hi = 18.0f,
        .part = StripPart::Return,
        .unit = Unit::Db},
    Row{.keys = "swit", .kind = Kind::SwitchPlain, .suffix = "/preamp/rtnsw", .part = StripPart::Return},
    Row{.keys = "sour", .kind = Kind::ReturnSource, .suffix = "/config/rtnsrc", .part = StripPart::ReturnSource},
};
constexpr Ladder Return{4, 1, ReturnRows, false, "return"};

constexpr std::array InsertRows{
    Row{.keys = "selec|sel", .kind = Kind::Enum, .suffix = "/insert/sel", .enumKey = "insel"},
    Row{.keys = "posit|pos", .kind = Kind::Sub, .suffix = "/insert/pos", .sub = &PrePost, .part = StripPart::InsertPosition},
    Row{.keys = "on|off|", .kind = Kind::SwitchPlain, .suffix = "/insert/on", .val = Val::Here},
};
constexpr Ladder Insert{5, 1, InsertRows, false, "insert"};

constexpr std::array GateRows{
    Row{.keys = "type|typ", .kind = Kind::Enum, .suffix = "/gate/filter/type", .enumKey = "gatet"},
    Row{.keys = "thres|thr", .kind = Kind::Linear, .suffix = "/gate/thr", .lo = -80.0f, .hi = 0.0f, .unit = Unit::Db},
    Row{.keys = "relea|rel", .kind = Kind::Log, .suffix = "/gate/release", .lo = 5.0f, .hi = 4000.0f, .unit = Unit::Ms},
    Row{.keys = "range", .kind = Kind::Linear, .suffix = "/gate/range", .lo = 3.0f, .hi = 60.0f, .unit = Unit::Db},
    Row{.keys = "on|off", .kind = Kind::SwitchPlain, .suffix = "/gate/on", .val = Val::Here},
    Row{.keys = "mode", .kind = Kind::Enum, .suffix = "/gate/mode", .enumKey = "gatem"},
    Row{.keys = "keyso|keysr|key", .kind = Kind::Enum, .suffix = "/gate/keysrc", .enumKey = "keyso"},
    Row{.keys = "hold", .kind = Kind::Log, .suffix = "/gate/hold", .lo = 0.02f, .hi = 2000.0f, .unit = Unit::Ms},
    Row{.keys = "fre|freq|frequ",
        .kind = Kind::Log,
        .suffix = "/gate/filter/f",
        .lo = 20.0f,
        .hi = 20000.0f,
        .unit = Unit::Hz},
    Row{.keys = "flt|filte", .kind = Kind::SwitchPlain, .suffix = "/gate/filter/on"},
    Row{.keys = "f", .kind = Kind::Log, .suffix = "/gate/filter/f", .lo = 20.0f, .hi = 20000.0f, .unit = Unit::Hz},
    Row{.keys = "attac|att", .kind = Kind::Linear, .suffix = "/gate/attack", .lo = 0.0f, .hi = 120.0f, .unit = Unit::Ms},
    Row{.keys = "", .kind = Kind::SwitchPlain, .suffix = "/gate/on", .val = Val::Here},
};
constexpr Ladder Gate{5, 1, GateRows, false, "gate"};

constexpr std::array DynRows{
    Row{.keys = "type|typ", .kind = Kind::Enum, .suffix = "/dyn/filter/type", .enumKey = "gatet"},
    Row{.keys = "thres|thr", .kind = Kind::Linear, .suffix = "/dyn/thr", .lo = -60.0f, .hi = 0.0f, .unit = Unit::Db},
    Row{.keys = "relea|rel", .kind = Kind::Log, .suffix = "/dyn/release", .lo = 5.0f, .hi = 4000.0f, .unit = Unit::Ms},
    Row{.keys = "ratio", .kind = Kind::Enum, .suffix = "/dyn/ratio", .enumKey = "dynra"},
    Row{.keys = "posit|pos", .kind = Kind::Sub, .suffix = "/dyn/pos", .sub = &PrePost, .part = StripPart::DynPosition},
    Row{.keys = "on|off", .kind = Kind::SwitchPlain, .suffix = "/dyn/on", .val = Val::Here},
    Row{.keys = "mode", .kind = Kind::Sub, .suffix = "/dyn/mode", .sub = &DynMode},
    Row{.keys = "mix", .kind = Kind::Linear, .suffix = "/dyn/mix", .lo = 0.0f, .hi = 100.0f, .unit = Unit::Percent},
    Row{.keys = "knee", .kind = Kind::Linear, .suffix = "/dyn/knee", .lo = 0.0f, .hi = 5.0f, .unit = Unit::Db},
    Row{.keys = "keyso|keysr|key",
        .kind = Kind::Enum,
        .suffix = "/dyn/keysrc",
        .enumKey = "keyso",
        .part = StripPart::DynKeySource},
    Row{.keys = "hold", .kind = Kind::Log, .suffix = "/dyn/hold", .lo = 0.02f, .hi = 2000.0f, .unit = Unit::Ms},
    Row{.keys = "gain|makeu|mgain",
        .kind = Kind::Linear,
        .suffix = "/dyn/mgain",
        .lo = 0.0f,
        .hi = 24.0f,
        .unit = Unit::Db},
    Row{.keys = "fre|freq|frequ",
        .kind = Kind::Log,
        .suffix = "/dyn/filter/f",
        .lo = 20.0f,
        .hi = 20000.0f,
        .unit = Unit::Hz},
    Row{.keys = "flt|filte", .kind = Kind::SwitchPlain, .suffix = "/dyn/filter/on"},
    Row{.keys = "f", .kind = Kind::Log, .suffix = "/dyn/filter/f", .lo = 20.0f, .hi = 20000.0f, .unit = Unit::Hz},
    Row{.keys = "envel|env", .kind = Kind::Sub, .suffix = "/dyn/env", .sub = &Envelope},
    Row{.keys = "detec|det", .kind = Kind::Sub, .suffix = "/dyn/det", .sub = &Detector},
    Row{.keys = "auto", .kind = Kind::SwitchPlain, .suffix = "/dyn/auto"},
    Row{.keys = "attac|att", .kind = Kind::Linear, .suffix = "/dyn/attack", .lo = 0.0f, .hi = 120.0f, .unit = Unit::Ms},
    Row{.keys = "", .kind = Kind::SwitchPlain, .suffix = "/dyn/on", .val = Val::Here},
};
constexpr Ladder Dyn{5, 1, DynRows, false, "dynamics"};

// The low cut's slopes, 12, 18 or 24 dB an octave.
constexpr std::array<WordValue, 3> kLowCutSlopes{{{"12", 0}, {"18", 1}, {"24", 2}}};

constexpr std::array LowCutRows{
    Row{.keys = "on|off|", .kind = Kind::SwitchPlain, .suffix = "/preamp/hpon", .val = Val::Here},
    Row{.keys = "freq|f", .kind = Kind::Log, .suffix = "/preamp/hpf", .lo = 20.0f, .hi = 400.0f, .unit = Unit::Hz},
    Row{.keys = "slope|slop",
        .kind = Kind::Choice,
        .suffix = "/preamp/hpslope",
        .part = StripPart::LowCutSlope,
        .choices = kLowCutSlopes},
};
constexpr Ladder LowCut{4, 1, LowCutRows, false, "low cut"};

// The low cut as a parameter of its own ('lowcut on', 'hpf 100'): a number is its frequency, any
// other word reads as under "eq lowcut".
constexpr std::array LowCutNumberRows{
    Row{.keys = "#",
        .kind = Kind::Log,
        .suffix = "/preamp/hpf",
        .val = Val::Here,
        .lo = 20.0f,
        .hi = 400.0f,
        .unit = Unit::Hz},
};
constexpr Ladder LowCutParameter{4, 1, LowCutNumberRows, false, "low cut", &LowCut};

constexpr std::array EqRows{
    Row{.keys = "on|off|", .kind = Kind::SwitchPlain, .suffix = "/eq/on", .val = Val::Here, .part = StripPart::Eq},
    Row{.keys = "mode", .kind = Kind::Enum, .suffix = "/eq/mode", .enumKey = "eqmod", .part = StripPart::EqMode},
    Row{.keys = "lowc|lcut", .kind = Kind::Sub, .sub = &LowCut, .part = StripPart::LowCut},
};
constexpr Ladder Eq{4, 1, EqRows, false, "EQ"};

// The mono send of a strip: the word two places after "mono" says which ("on" or the level); when
// that word names neither, the word right after "mono" does ('mono level -10', 'mono off').
constexpr std::array MonoDirectRows{
    Row{.keys = "on", .kind = Kind::SwitchPlain, .suffix = "/mix/mono"},
    Row{.keys = "off", .kind = Kind::SwitchPlain, .suffix = "/mix/mono", .val = Val::Here},
    Row{.keys = "leve|fade", .kind = Kind::Fader, .suffix = "/mix/mlevel"},
};
constexpr Ladder MonoDirect{4, 1, MonoDirectRows, false, "mono send"};
constexpr std::array MonoRows{
    Row{.keys = "on", .kind = Kind::SwitchPlain, .suffix = "/mix/mono"},
    Row{.keys = "leve|fade", .kind = Kind::Fader, .suffix = "/mix/mlevel"},
};
constexpr Ladder Mono{4, 2, MonoRows, false, "mono send", &MonoDirect};

constexpr std::array AutomixRows{
    Row{.keys = "w", .kind = Kind::Linear, .suffix = "/automix/weight", .lo = -12.0f, .hi = 12.0f, .unit = Unit::Db},
    Row{.keys = "g", .kind = Kind::Enum, .suffix = "/automix/group", .enumKey = "autog"},
    Row{.keys = "*", .kind = Kind::Enum, .suffix = "/automix/group", .val = Val::Here, .enumKey = "autog"},
};
constexpr Ladder Automix{1, 1, AutomixRows};

// A channel's own delay: 'delay on|off', 'delay time 10' or 'delay 10' (ms, 0.3 to 500).
constexpr std::array DelayRows{
    Row{.keys = "on|off|", .kind = Kind::SwitchPlain, .suffix = "/delay/on", .val = Val::Here},
    Row{.keys = "time", .kind = Kind::Linear, .suffix = "/delay/time", .lo = 0.3f, .hi = 500.0f, .unit = Unit::Ms},
    Row{.keys = "*",
        .kind = Kind::Linear,
        .suffix = "/delay/time",
        .val = Val::Here,
        .lo = 0.3f,
        .hi = 500.0f,
        .unit = Unit::Ms},
};
constexpr Ladder Delay{4, 1, DelayRows};

// Per send bus: base + "/mix/" + bus + suffix. The sub-word is the word after the bus range; a
// number there is the send's level ('send 1 -10'), "off" its switch, a tap word its tap.
constexpr std::string_view TapWordKeys = "in|inpu|pre|pree|pref|post|grp|grou";
constexpr std::array SendRows{
    // An X32 keeps a send's tap at "type"; an X-Air at "tap".
    Row{.keys = "tap", .kind = Kind::SendTap, .suffix = "/type", .family = Family::X32, .oddSend = true},
    Row{.keys = "tap", .kind = Kind::SendTap, .suffix = "/tap", .family = Family::XAir, .oddSend = true},
    Row{.keys = "pan",
        .kind = Kind::Linear,
        .suffix = "/pan",
        .lo = -100.0f,
        .hi = 100.0f,
        .oddSend = true,
        .unit = Unit::Pan},
    Row{.keys = "panf",
        .kind = Kind::SwitchPlain,
        .suffix = "/panFollow",
        .part = StripPart::PanFollow,
        .oddSend = true},
    // An X-Air keeps a send's switch at "grpon".
    Row{.keys = "on", .kind = Kind::SwitchPlain, .suffix = "/on", .family = Family::X32},
    Row{.keys = "on", .kind = Kind::SwitchPlain, .suffix = "/grpon", .family = Family::XAir},
    Row{.keys = "on", .kind = Kind::SwitchPlain, .suffix = "/on"},
    Row{.keys = "off", .kind = Kind::SwitchPlain, .suffix = "/on", .val = Val::Here, .family = Family::X32},
    Row{.keys = "off", .kind = Kind::SwitchPlain, .suffix = "/grpon", .val = Val::Here, .family = Family::XAir},
    Row{.keys = "off", .kind = Kind::SwitchPlain, .suffix = "/on", .val = Val::Here},
    Row{.keys = "mute", .kind = Kind::SwitchInverted, .suffix = "/on", .family = Family::X32},
    Row{.keys = "mute", .kind = Kind::SwitchInverted, .suffix = "/grpon", .family = Family::XAir},
    Row{.keys = "mute", .kind = Kind::SwitchInverted, .suffix = "/on"},
    Row{.keys = "fade|leve", .kind = Kind::Fader, .suffix = "/level"},
    Row{.keys = "#", .kind = Kind::Fader, .suffix = "/level", .val = Val::Here},
    Row{.keys = TapWordKeys,
        .kind = Kind::SendTap,
        .suffix = "/type",
        .val = Val::Here,
        .family = Family::X32,
        .oddSend = true},
    Row{.keys = TapWordKeys,
        .kind = Kind::SendTap,
        .suffix = "/tap",
        .val = Val::Here,
        .family = Family::XAir,
        .oddSend = true},
};
constexpr Ladder Sends{4, 2, SendRows, false, "send"};

// Per EQ band: base + "/eq/" + band + suffix. Quality runs from 10 at 0.0 down to 0.3 at 1.0.
constexpr std::array BandRows{
    Row{.keys = "type", .kind = Kind::Enum, .suffix = "/type", .enumKey = "eqtyp"},
    Row{.keys = "qual|q", .kind = Kind::Log, .suffix = "/q", .lo = 10.0f, .hi = 0.3f},
    Row{.keys = "gain|g", .kind = Kind::Linear, .suffix = "/g", .lo = -15.0f, .hi = 15.0f, .unit = Unit::Db},
    Row{.keys = "freq|f", .kind = Kind::Log, .suffix = "/f", .lo = 20.0f, .hi = 20000.0f, .unit = Unit::Hz},
};
constexpr Ladder Bands{4, 2, BandRows, false, "EQ band"};

// The parameter word, compared on five letters; the first matching row wins.
constexpr std::array ParameterRows{
    Row{.keys = "trim",
        .kind = Kind::Linear,
        .suffix = "/preamp/trim",
        .lo = -18.0f,
        .hi = 18.0f,
        .part = StripPart::Trim,
        .unit = Unit::Db},
    Row{.keys = "st", .kind = Kind::SwitchPlain, .suffix = "/mix/st", .family = Family::X32, .part = StripPart::MainSwitch},
    Row{.keys = "st",
        .kind = Kind::SwitchPlain,
        .suffix = "/mix/lr",
        .family = Family::XAir,
        .part = StripPart::MainSwitch},
    Row{.keys = "sourc",
        .kind = Kind::Enum,
        .suffix = "/config/source",
        .enumKey = "sourc",
        .family = Family::X32,
        .part = StripPart::Source},
    // On an X-Air a channel's source is its input, a return's its USB return (SourceEnum).
    Row{.keys = "sourc", .kind = Kind::SourceEnum, .suffix = "/config/insrc", .family = Family::XAir},
    Row{.keys = "solo", .kind = Kind::Solo, .part = StripPart::Solo},
    Row{.keys = "sends|send", .kind = Kind::SendLoop, .sub = &Sends, .part = StripPart::Sends},
    Row{.keys = "retur", .kind = Kind::Sub, .sub = &Return},
    Row{.keys = "retso", .kind = Kind::ReturnSource, .suffix = "/config/rtnsrc", .part = StripPart::ReturnSource},
    Row{.keys = "phant|48v|+48v", .kind = Kind::Phantom, .suffix = "/phantom", .part = StripPart::Headamp},
    Row{.keys = "peq|param", .kind = Kind::BandLoop, .sub = &Bands, .part = StripPart::Eq},
    Row{.keys = "pan", .kind = Kind::Linear, .suffix = "/mix/pan", .lo = -100.0f, .hi = 100.0f, .part = StripPart::Pan, .unit = Unit::Pan},
    Row{.keys = "on", .kind = Kind::SwitchPlain, .suffix = "/mix/on", .dcaSuffix = "/on", .part = StripPart::Mute},
    Row{.keys = "name", .kind = Kind::Name, .suffix = "/config/name", .part = StripPart::Name},
    Row{.keys = "muteg", .kind = Kind::MaskBit, .suffix = "/grp/mute", .part = StripPart::MuteGroups},
    Row{.keys = "mute", .kind = Kind::SwitchInverted, .suffix = "/mix/on", .dcaSuffix = "/on", .part = StripPart::Mute},
    // The mono send is the X32's; on an X-Air the row is there only to say so.
    Row{.keys = "mono", .kind = Kind::Sub, .sub = &Mono, .family = Family::X32, .part = StripPart::MonoSend},
    Row{.keys = "mono", .kind = Kind::Sub, .sub = &Mono, .family = Family::XAir, .part = StripPart::MonoSend},
    Row{.keys = "main",
        .kind = Kind::SwitchPlain,
        .suffix = "/mix/st",
        .family = Family::X32,
        .part = StripPart::MainSwitch},
    Row{.keys = "main",
        .kind = Kind::SwitchPlain,
        .suffix = "/mix/lr",
        .family = Family::XAir,
        .part = StripPart::MainSwitch},
    Row{.keys = "m", .kind = Kind::Sub, .sub = &Mono, .family = Family::X32, .part = StripPart::MonoSend},
    Row{.keys = "m", .kind = Kind::Sub, .sub = &Mono, .family = Family::XAir, .part = StripPart::MonoSend},
    Row{.keys = "lr", .kind = Kind::SwitchPlain, .suffix = "/mix/st", .family = Family::X32, .part = StripPart::MainSwitch},
    Row{.keys = "lr",
        .kind = Kind::SwitchPlain,
        .suffix = "/mix/lr",
        .family = Family::XAir,
        .part = StripPart::MainSwitch},
    Row{.keys = "link", .kind = Kind::Link, .part = StripPart::Link},
    Row{.keys = "inver|polar", .kind = Kind::SwitchPlain, .suffix = "/preamp/invert", .part = StripPart::Invert},
    Row{.keys = "insou",
        .kind = Kind::Enum,
        .suffix = "/config/insrc",
        .enumKey = "insrc",
        .part = StripPart::InputSource},
    Row{.keys = "inser", .kind = Kind::Sub, .sub = &Insert, .part = StripPart::Insert},
    Row{.keys = "icon", .kind = Kind::Icon, .suffix = "/config/icon", .part = StripPart::Icon},
    Row{.keys = "gate", .kind = Kind::Sub, .sub = &Gate, .part = StripPart::Gate},
    Row{.keys = "gain", .kind = Kind::Gain, .suffix = "/gain", .part = StripPart::Headamp},
    Row{.keys = "fader|level",
        .kind = Kind::Fader,
        .suffix = "/mix/fader",
        .dcaSuffix = "/fader",
        .part = StripPart::Fader},
    Row{.keys = "eq", .kind = Kind::Sub, .sub = &Eq},
    Row{.keys = "dyn|dynam", .kind = Kind::Sub, .sub = &Dyn, .part = StripPart::Dyn},
    Row{.keys = "dca", .kind = Kind::MaskBit, .suffix = "/grp/dca", .part = StripPart::DcaGroups},
    Row{.keys = "delay", .kind = Kind::Sub, .sub = &Delay, .part = StripPart::Delay},
    Row{.keys = "compr|comp", .kind = Kind::Sub, .sub = &Dyn, .part = StripPart::Dyn},
    Row{.keys = "color|colou",
        .kind = Kind::Enum,
        .suffix = "/config/color",
        .enumKey = "color",
        .part = StripPart::Color},
    Row{.keys = "autom|auto", .kind = Kind::Sub, .sub = &Automix, .part = StripPart::Automix},
    Row{.keys = "lowcu|lcut|hpf", .kind = Kind::Sub, .sub = &LowCutParameter, .part = StripPart::LowCut},
};
constexpr Ladder Parameters{5, 0, ParameterRows};

// Everything one call works from.
struct StripCall {
    SharedState& state;
    PendingMessage& message;     // the message under construction
    const MessageOwner& handOn;  // the owner each message of a send or EQ-band loop goes to
    const std::string& base;
    const std::string& text;
    const std::string& indexText;
    StripKind kind;
    std::string objectKey;             // word 2, first four letters lower-cased
    std::array<std::string, 4> words;  // the parameter word, then the value words V1, V2, V3
    std::string none;                  // what a position past V3 reads
    int32_t firstWord = 4;             // the position of the parameter word in the sentence
    int32_t send = 0;                  // the send bus of the pass of the send loop, 0 outside it
    int32_t firstSend = 0;             // the send loop's range, first..lastSend
    int32_t lastSend = 0;
    bool passOver = false;  // this pass of the send loop sends nothing (its pair's odd send did)
    bool lacking = false;   // the console does not have what the words named
    int32_t used = 0;       // the last word position the parameter took

    const std::string& Word(int32_t position) const {
        return position >= 0 && position < static_cast<int32_t>(words.size()) ? words[position] : none;
    }
};

bool IsStepVerb(Verb verb) {
    return verb == Verb::Toggle || verb == Verb::Increase || verb == Verb::Decrease;
}

// A word that begins like a number ("-10", "+3", ".5", "100hz"), for the key "#".
bool BeginsLikeNumber(std::string_view word) {
    size_t i = 0;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
    if (i < word.size() && word[i] == '.') ++i;
    return i < word.size() && word[i] >= '0' && word[i] <= '9';
}

bool KeysMatch(std::string_view keys, std::string_view word, int32_t letters) {
    while (true) {
        const size_t bar = keys.find('|');
        const std::string_view key = keys.substr(0, bar);
        if (key == "*" || (key == "#" && BeginsLikeNumber(word)) || KeyMatches(word, letters, key)) return true;
        if (bar == std::string_view::npos) return false;
        keys.remove_prefix(bar + 1);
    }
}

// What a word finds in a ladder: the row it selects for the current family; none, with keyKnown
// set when the word is a key of rows bound only to other families (or to a family not yet known).
struct Found {
    const Row* row = nullptr;
    bool keyKnown = false;
};

Found FindRow(const SharedState& state, const Ladder& ladder, std::string_view word) {
    const auto rows = ladder.rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!KeysMatch(rows[i].keys, word, ladder.letters)) continue;
        // Rows bound to a family: try the rows with the same keys that follow.
        for (size_t j = i; j < rows.size() && rows[j].keys == rows[i].keys; ++j) {
            if (rows[j].family == Family::Unknown || rows[j].family == state.MixerFamily) return {&rows[j], true};
        }
        return {nullptr, true};
    }
    return {};
}

void ApplyRow(StripCall& call, const Row& row, int32_t position, std::string_view inheritedSuffix,
              const std::string& infix);

// Nothing is sent for what the console lacks; the object stage stops its walk of the indexes.
void Lacking(StripCall& call) {
    call.lacking = true;
    call.message.MessageReady = false;
    call.message.Address.clear();
}

std::string SendInfix(int32_t send) { return "/mix/" + ZeroPad(send, 2); }

// The send whose tap or pan a pass of a send range sets. A console that pairs its sends keeps them
// at the odd send of each pair: within a range an even send stands for its pair's odd send, unless
// that one is in the range too (0: nothing to send on this pass). A single send is its own.
int32_t PairedSendOf(const StripCall& call, std::string_view what) {
    const StripShape* shape = StripShapeOf(call.state, call.kind);
    const bool paired = shape != nullptr && SendsPaired(*shape, what);
    if (!paired || call.firstSend == call.lastSend || call.send % 2 != 0) return call.send;
    return call.send - 1 >= call.firstSend ? 0 : call.send - 1;
}

// "Error: "fadr" is no parameter of a channel", "Error: "freqq" is no parameter of a channel's
// gate"; for a word left out, "Error: A parameter of a channel is missing after "1"". Nothing is
// sent, and the walk of the indexes stops, so the line comes once.
void RefuseLadderWord(StripCall& call, const Ladder& ladder, int32_t position) {
    std::string what = StripKindWithArticle(call.kind);
    if (!ladder.name.empty()) what += "'s " + std::string(ladder.name);
    RefuseParameterWord(call.state, call.Word(position), NthWord(call.firstWord + position - 1, call.text), what);
    Lacking(call);
}

// Matches the ladder's word and applies the row it selects. A word no row takes is refused, except
// on a ladder of value words (see Ladder), and except where the word names rows of another family
// than the one known: those build nothing.
void ApplyLadder(StripCall& call, const Ladder& ladder, int32_t parentPosition, std::string_view inheritedSuffix,
                 const std::string& infix) {
    const int32_t position = parentPosition + ladder.offset;
    const Found found = FindRow(call.state, ladder, call.Word(position));
    const Row* row = found.row;
    if (row == nullptr && ladder.valueWords) {
        if (call.message.Action == Verb::Set) return RefuseValue(call.state, call.message);
        row = &ladder.rows.front();
    }
    if (row != nullptr) return ApplyRow(call, *row, position, inheritedSuffix, infix);
    if (found.keyKnown) return;
    if (ladder.fallback != nullptr) return ApplyLadder(call, *ladder.fallback, parentPosition, inheritedSuffix, infix);
    RefuseLadderWord(call, ladder, position);
}

// A name takes every word after it.
constexpr int32_t kEveryWord = 1000;

bool IsInvertedWord(std::string_view word) {
    const std::string lower = ToLowerAscii(word);
    return lower == "inverted" || lower == "invert" || lower == "inv";
}

// A word after the last one the parameter takes: the command is refused, nothing is sent, and the
// walk over the indexes stops.
void RefuseExtraWord(StripCall& call, std::string_view word) {
    Refuse(call.state, ExtraWordLine(word));
    Lacking(call);
    ClearTypes(call.message);
}

// Whether the verb takes a value word after the parameter (a set's value, a step's size).
bool TakesValueWord(Verb verb) { return verb == Verb::Set || verb == Verb::Increase || verb == Verb::Decrease; }

// The word after the last one a set, step, get or toggle took; empty when there is none (or another verb).
std::string ExtraWord(const StripCall& call) {
    const Verb verb = call.message.Action;
    if (call.used >= kEveryWord || (!TakesValueWord(verb) && verb != Verb::Get && verb != Verb::Toggle)) return {};
    return NthWord(call.firstWord + call.used + 1, call.text);
}

// The send and EQ-band loops: one message per number of the range in V1, each handed to the object
// stage's owner of the send as it is built; MessageReady is cleared at the end so the caller hands
// on nothing more.
void RunLoop(StripCall& call, const Ladder& ladder, bool sendBuses) {
    SharedState& state = call.state;
    const std::string& range = call.Word(1);
    const int32_t first = RangeBound(range, 1);
    const int32_t last = RangeBound(range, 2);
    call.firstSend = first;
    call.lastSend = last;
    // A range is done whole or not at all: a send or band the strip does not have refuses all of
    // it, before anything is sent.
    if (sendBuses ? !HoldsSends(state, call.kind, first, last)
                  : !HoldsEqBand(state, call.kind, first) || !HoldsEqBand(state, call.kind, last)) {
        Lacking(call);
        return;
    }
    for (int64_t k = first; k <= last; ++k) {
        // Each pass starts from the prologue again: the previous send leaves its own type tags and
        // value behind (a wrap step comes back as "i" with the value sent).
        RunHandlerPrologue(call.message);
        const auto n = static_cast<int32_t>(k);
        const int refusedBefore = state.Outcomes.Count(Outcome::Refused);
        call.send = sendBuses ? n : 0;
        const std::string infix = sendBuses ? SendInfix(n) : "/eq/" + std::to_string(n);
        ApplyLadder(call, ladder, 0, {}, infix);
        if (call.lacking) break;
        if (const std::string extra = ExtraWord(call);
            !extra.empty() && call.message.MessageReady && !call.message.Address.empty()) {
            RefuseExtraWord(call, extra);
            break;
        }
        if (call.passOver) {
            call.passOver = false;
            call.message.MessageReady = false;
            continue;
        }
        call.handOn(call.message, StoreBufferOf(call.text));
        // Words the first send or band refuses are said once, for the range, and the rest is not asked.
        if (k == first && state.Outcomes.Count(Outcome::Refused) > refusedBefore) break;
    }
    call.send = 0;
    call.message.MessageReady = false;
}

void ApplySolo(StripCall& call, const std::string& value) {
    SharedState& state = call.state;
    const bool x32 = state.MixerFamily == Family::X32;
    // The solo list names a strip by its kind's prefix and its index text ("CH01", "BUS3", "L/R").
    int32_t position = -1;
    const std::string_view prefix = SoloNamePrefix(call.kind);
    if (!prefix.empty()) {
        // The X32 list writes DCA numbers with two digits, although DCA addresses do not.
        const std::string index =
            (x32 && call.kind == StripKind::Dca) ? ZeroPad(LenientInt(call.indexText), 2) : call.indexText;
        position =
            NamePosition(x32 ? state.Names.X32SoloNames : state.Names.XAirSoloNames, std::string(prefix) + index);
    }
    if (position < 0) {
        RefuseValue(state, call.message);
        return;
    }
    call.message.MessageReady = true;
    SetSwitchValue(state, call.message, SwitchSense::Plain, value, "/-stat/solosw/" + ZeroPad(position, 2));
}

// The headamp address of the strip + suffix, or empty when no headamp feeds it; number is the
// X-Air's headamp number. Only the headamp object itself and input channels have one; a channel's
// headamp is asked of the mixer, and one its model lacks (an XR12 channel fed from input 5) is
// refused.
std::string HeadampAddress(StripCall& call, std::string_view suffix, int32_t& number) {
    SharedState& state = call.state;
    number = LenientInt(call.indexText);
    if (call.base == "/headamp") return "/headamp/" + call.indexText + std::string(suffix);
    if (!StartsWith(call.base, "/ch/")) return {};
    const int32_t headamp = QueryHeadampIndex(state, number);
    // The headamp message starts with no address and no value.
    call.message.Address.clear();
    call.message.Int = 0;
    if (headamp < 0) {
        call.message.MessageReady = false;
        return {};
    }
    number = headamp;
    if (XAirParts(state) != nullptr && !StripIndexExists(state, StripKind::Headamp, headamp)) {
        HoldsStripRange(state, StripKind::Headamp, headamp, headamp);
        Lacking(call);
        return {};
    }
    const int32_t width = state.MixerFamily == Family::X32 ? 3 : 2;
    return "/headamp/" + ZeroPad(headamp, width) + std::string(suffix);
}

// An X-Air's headamps from 17 on are the aux and line trims: gain only, on -12..20 dB.
bool IsXAirTrim(const SharedState& state, int32_t headamp) {
    return XAirParts(state) != nullptr && headamp >= kXAirAuxTrim;
}

void ApplyLink(StripCall& call, const std::string& value) {
    SharedState& state = call.state;
    const std::string_view prefix = PairLinkPrefix(call.kind);
    if (prefix.empty()) return;

    std::string pair;
    // Worked out in 64 bits: the index is the user's number, and the pair of the largest one
    // reaches past the 32-bit range.
    const int64_t n = LenientInt(call.indexText);
    if (!call.indexText.empty()) {
        pair = (n % 2 != 0) ? std::to_string(n) + "-" + std::to_string(n + 1)
                            : std::to_string(n - 1) + "-" + std::to_string(n);
    }
    // Within a range a linked pair is addressed once, through its odd member.
    if (state.Context.IndexInRange && n % 2 == 0) return;
    SetSwitchValue(state, call.message, SwitchSense::Plain, value, std::string(prefix) + pair);
}

// The tap of a send, within the tap positions its strip kind offers (an X32 bus has no GRP).
void ApplySendTap(StripCall& call, const std::string& value, const std::string& address) {
    SharedState& state = call.state;
    SetEnumValue(state, call.message, "sends", value, address);
    const StripShape* shape = StripShapeOf(state, call.kind);
    if (shape == nullptr || !call.message.MessageReady) return;
    const int32_t top = shape->TapChoices - 1;
    if (call.message.Action == Verb::Set && call.message.Int > top) return RefuseValue(state, call.message);
    call.message.Step.WrapMax = std::min(call.message.Step.WrapMax, top);
}

// A membership bit: the DCA or mute group number must be one the console has; the mask is as wide
// as the console has DCAs or mute groups.
void ApplyMaskBit(StripCall& call, const std::string& word, const std::string& bitText, const std::string& address,
                  bool dca) {
    SharedState& state = call.state;
    const int32_t count = dca ? DcaCount(state) : MuteGroupCount(state);
    int32_t bit = 0;
    const Verb verb = call.message.Action;
    if (count > 0 && (verb == Verb::Set || verb == Verb::Toggle) && TryInt(bitText, bit) && (bit < 1 || bit > count)) {
        RefuseIndex(state, dca ? "DCAs" : "mute groups", 1, count);
        return Lacking(call);
    }
    SetMaskBitValue(state, call.message, word, bitText, address, count > 0 ? count : kWidestMask);
}

void ApplyRow(StripCall& call, const Row& row, int32_t position, std::string_view inheritedSuffix,
              const std::string& infix) {
    SharedState& state = call.state;
    if (row.part && !HoldsStripPart(state, call.kind, *row.part)) return Lacking(call);
    std::string rowInfix = infix;
    if (row.oddSend && call.send > 0) {
        const int32_t send = PairedSendOf(call, row.keys);
        if (send == 0) {
            call.passOver = true;
            return;
        }
        // The refusal line names the part: a tap word stands for the tap.
        const std::string_view what = row.kind == Kind::SendTap ? std::string_view("tap")
                                      : row.keys == "panf"      ? std::string_view("pan follow")
                                                                : row.keys;
        if (!HoldsSendTapOrPan(state, call.kind, send, what)) return Lacking(call);
        rowInfix = SendInfix(send);
    }
    std::string_view suffix = row.suffix.empty() ? inheritedSuffix : row.suffix;
    if (call.objectKey == "dca" && !row.dcaSuffix.empty()) suffix = row.dcaSuffix;
    const std::string address = call.base + rowInfix + std::string(suffix);

    // A set or step takes a value word after the parameter; a get or toggle takes none.
    const int32_t valueWord = TakesValueWord(call.message.Action) ? 1 : 0;
    std::string value;
    switch (row.val) {
        case Val::Next:
            value = call.Word(position + 1);
            call.used = std::max(call.used, position + valueWord);
            break;
        case Val::Here:
            value = call.Word(position);
            call.used = std::max(call.used, position);
            break;
        case Val::Fixed:
            value = std::string(row.fixedWord);
            call.used = std::max(call.used, position);
            break;
    }

    switch (row.kind) {
        case Kind::Linear:
            SetLinearValue(state, call.message, row.lo, row.hi, value, address, row.unit);
            break;
        case Kind::Log:
            SetLogValue(state, call.message, row.lo, row.hi, value, address, row.unit);
            break;
        case Kind::Fader:
            SetFaderValue(state, call.message, value, address);
            break;
        case Kind::SwitchPlain:
            SetSwitchValue(state, call.message, SwitchSense::Plain, value, address);
            break;
        case Kind::SwitchInverted:
            SetSwitchValue(state, call.message, SwitchSense::Inverted, value, address);
            break;
        case Kind::Enum:
            // "red inverted": the inverted colour, as the console names it ("IRED").
            if (row.enumKey == "color" && valueWord == 1 && IsInvertedWord(call.Word(position + 2))) {
                value = "i" + value;
                call.used = std::max(call.used, position + 1 + valueWord);
            }
            SetEnumValue(state, call.message, std::string(row.enumKey), value, address);
            break;
        case Kind::SendTap:
            ApplySendTap(call, value, address);
            break;
        case Kind::SourceEnum:
            if (call.kind == StripKind::AuxReturn || call.kind == StripKind::FxReturn) {
                if (!HoldsStripPart(state, call.kind, StripPart::ReturnSource)) return Lacking(call);
                SetEnumValue(state, call.message, "auxsr", value, call.base + "/config/rtnsrc");
                break;
            }
            if (!HoldsStripPart(state, call.kind, StripPart::Source)) return Lacking(call);
            SetEnumValue(state, call.message, "insrc", value, address);
            break;
        case Kind::ReturnSource:
            SetEnumValue(state, call.message, call.kind == StripKind::Channel ? "rtnsr" : "auxsr", value, address);
            break;
        case Kind::MaskBit:
            call.used = std::max(call.used, position + 1 + valueWord);
            // A word past them is refused before the mask is read back, so nothing is asked.
            if (const std::string extra = ExtraWord(call); !extra.empty()) return RefuseExtraWord(call, extra);
            // 'set chan 1 dca 3 on': the bit number first, then the on/off word.
            ApplyMaskBit(call, call.Word(position + 2), call.Word(position + 1), address, row.keys == "dca");
            break;
        case Kind::Sub:
            ApplyLadder(call, *row.sub, position, suffix, infix);
            break;
        case Kind::SendLoop:
            RunLoop(call, *row.sub, true);
            break;
        case Kind::BandLoop:
            RunLoop(call, *row.sub, false);
            break;
        case Kind::Solo:
            ApplySolo(call, value);
            break;
        case Kind::Phantom: {
            int32_t number = 0;
            const std::string headamp = HeadampAddress(call, suffix, number);
            if (headamp.empty()) break;
            if (IsXAirTrim(state, number)) {
                RefuseShape(state,
                            "has phantom power on headamps 1 to " + std::to_string(XAirParts(state)->MicHeadamps));
                Lacking(call);
                break;
            }
            SetSwitchValue(state, call.message, SwitchSense::Plain, value, headamp);
            break;
        }
        case Kind::Gain: {
            // A gain has no on/off state to toggle: a toggle is refused (and asks nothing).
            if (call.message.Action == Verb::Toggle) {
                RefuseValue(state, call.message);
                break;
            }
            int32_t number = 0;
            const std::string headamp = HeadampAddress(call, suffix, number);
            if (!headamp.empty())
                SetLinearValue(state, call.message, -12.0f, IsXAirTrim(state, number) ? 20.0f : 60.0f, value, headamp,
                               Unit::Db);
            break;
        }
        case Kind::Name:
            // A name is text: toggle, increase and decrease have nothing to step.
            if (IsStepVerb(call.message.Action)) {
                RefuseValue(state, call.message);
                break;
            }
            call.message.Address = address;
            call.message.ExpectedAnswer = StringAnswer();
            call.used = call.message.Action == Verb::Set ? kEveryWord : std::max(call.used, position);
            if (call.message.Action == Verb::Set) {
                // The name is the rest of the sentence as typed, or the text of one quoted word.
                const std::string rest(WordsFrom(call.firstWord + position + 1, call.text));
                if (!rest.empty() && rest.front() == '"' && FindQuoted(rest).close + 1 < rest.size()) {
                    RefuseExtraWord(call, NthWord(2, rest));
                    break;
                }
                call.message.Types = "s";
                call.message.Value = !rest.empty() && rest.front() == '"' ? StripQuotes(rest) : rest;
            }
            break;
        case Kind::Icon: {
            // Icons are numbered without a range the program knows: nothing to step through.
            if (IsStepVerb(call.message.Action)) {
                RefuseValue(state, call.message);
                break;
            }
            call.message.Address = address;
            if (call.message.Action == Verb::Set) {
                const std::string icon = KeyPrefix(value, 3) == "off" ? std::string("1") : value;
                // A word that is no icon number names no icon.
                TakeChoice(state, call.message, ParseInt(icon));
            }
            break;
        }
        case Kind::Link:
            ApplyLink(call, value);
            break;
        case Kind::Choice:
            call.message.Address = address;
            SetWordChoice(state, call.message, row.choices, 4, value);
            break;
    }
}

// The words of a strip sentence from its parameter word on, as a walk of the ladders reads them.
struct StripWords {
    const std::string& text;
    int32_t firstWord;
    std::string Word(int32_t position) const { return position < 0 ? std::string() : NthWord(firstWord + position, text); }
};

// The last word position a row takes, as ApplyRow counts it (kEveryWord: a name, which takes them all).
int32_t LastPositionOfRow(const PendingMessage& message, const Row& row, int32_t position, const StripWords& words) {
    const int32_t valueWord = TakesValueWord(message.Action) ? 1 : 0;
    if (row.kind == Kind::Name) return kEveryWord;
    if (row.kind == Kind::MaskBit) return position + 1 + valueWord;
    if (row.val != Val::Next) return position;
    if (row.kind == Kind::Enum && row.enumKey == "color" && valueWord == 1 && IsInvertedWord(words.Word(position + 2)))
        return position + 1 + valueWord;
    return position + valueWord;
}

// Whether the ladder takes the words from the one `offset` places after parentPosition on, as
// ApplyLadder walks them, without looking at the console or the values: every word names a row,
// and no word comes after the last one the row takes.
bool LadderTakesWords(const SharedState& state, const PendingMessage& message, const Ladder& ladder,
                      const StripWords& words, int32_t parentPosition) {
    const int32_t position = parentPosition + ladder.offset;
    const Found found = FindRow(state, ladder, words.Word(position));
    if (found.row == nullptr) {
        if (ladder.valueWords || found.keyKnown) return true;
        return ladder.fallback != nullptr && LadderTakesWords(state, message, *ladder.fallback, words, parentPosition);
    }
    switch (found.row->kind) {
        case Kind::Sub:
            return LadderTakesWords(state, message, *found.row->sub, words, position);
        case Kind::SendLoop:
        case Kind::BandLoop:
            return LadderTakesWords(state, message, *found.row->sub, words, 0);
        default:
            break;
    }
    const Verb verb = message.Action;
    if (!TakesValueWord(verb) && verb != Verb::Get && verb != Verb::Toggle) return true;
    const int32_t last = LastPositionOfRow(message, *found.row, position, words);
    return last >= kEveryWord || words.Word(last + 1).empty();
}

}  // namespace

bool StripTakesWords(const SharedState& state, const PendingMessage& message, const std::string& text, bool indexWord) {
    return LadderTakesWords(state, message, Parameters, StripWords{text, indexWord ? 4 : 3}, 0);
}

bool DoStripCommand(SharedState& state, PendingMessage& message, const MessageOwner& handOn, const std::string& base,
                    const std::string& text, const std::string& indexText, StripKind kind) {
    RunHandlerPrologue(message);

    StripCall call{state, message, handOn, base, text, indexText, kind, KeyPrefix(NthWord(2, text), 4), {}, {}};
    // The strips without an index word have their parameter one word earlier.
    call.firstWord = indexText.empty() ? 3 : 4;
    for (int32_t i = 0; i < 4; ++i) call.words[i] = NthWord(call.firstWord + i, text);

    ApplyLadder(call, Parameters, 0, {}, std::string());
    // A set or step uses every word up to its value, a get or toggle every word up to its parameter;
    // a word after them is no part of the command.
    if (!call.lacking && message.MessageReady && !message.Address.empty()) {
        if (const std::string extra = ExtraWord(call); !extra.empty()) RefuseExtraWord(call, extra);
    }
    return !call.lacking;
}

}  // namespace qn
