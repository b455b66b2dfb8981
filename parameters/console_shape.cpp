#include "parameters/console_shape.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "state/outcome.h"

namespace qn {

namespace {

using enum StripPart;

constexpr uint64_t PartsOf(std::initializer_list<StripPart> parts) {
    uint64_t bits = 0;
    for (StripPart part : parts) bits |= uint64_t{1} << static_cast<unsigned>(part);
    return bits;
}

// The X32 as its firmware 4 scene holds it.
constexpr uint64_t kX32InputParts = PartsOf(
    {Fader, Mute, Pan, Name, Color, Icon, Solo, Link, MainSwitch, MonoSend, Sends, PanFollow, Eq, DcaGroups, MuteGroups});
constexpr uint64_t kX32MainParts = PartsOf({Fader, Mute, Name, Color, Icon, Solo, Eq, Dyn, DynPosition, Insert,
                                            InsertPosition, DcaGroups, MuteGroups, PanFollow});

constexpr std::array kX32Shapes{
    StripShape{.Kind = StripKind::Channel,
               .First = 1,
               .Last = 32,
               .Parts = kX32InputParts |
                        PartsOf({LowCut, Gate, Dyn, DynPosition, DynKeySource, Insert, InsertPosition, Trim, Invert,
                                 Source, Automix, Headamp, Delay, LowCutSlope}),
               .EqBands = 4,
               .Sends = 16,
               .TapSends = 16,
               .TapChoices = 6,
               .PairedSends = true},
    StripShape{.Kind = StripKind::AuxIn,
               .First = 1,
               .Last = 8,
               .Parts = kX32InputParts | PartsOf({Trim, Invert, Source}),
               .EqBands = 4,
               .Sends = 16,
               .TapSends = 16,
               .TapChoices = 6,
               .PairedSends = true},
    StripShape{.Kind = StripKind::FxReturn,
               .First = 1,
               .Last = 8,
               .Parts = kX32InputParts,
               .EqBands = 4,
               .Sends = 16,
               .TapSends = 16,
               .TapChoices = 6,
               .PairedSends = true},
    StripShape{.Kind = StripKind::Bus,
               .First = 1,
               .Last = 16,
               .Parts = kX32InputParts | PartsOf({Dyn, DynPosition, DynKeySource, Insert, InsertPosition}),
               .EqBands = 6,
               .Sends = 6,
               .TapSends = 6,
               .TapChoices = 5,
               .PairedSends = true},
    StripShape{.Kind = StripKind::Matrix,
               .First = 1,
               .Last = 6,
               .Parts = kX32MainParts | PartsOf({Link, Invert}),
               .EqBands = 6},
    StripShape{.Kind = StripKind::Main,
               .Parts = kX32MainParts | PartsOf({Pan, Sends}),
               .EqBands = 6,
               .Sends = 6,
               .TapSends = 6,
               .TapChoices = 5,
               .PairedSends = true},
    StripShape{.Kind = StripKind::Mono,
               .Parts = kX32MainParts | PartsOf({Sends}),
               .EqBands = 6,
               .Sends = 6,
               .TapSends = 6,
               .TapChoices = 5,
               .PairedSends = true},
    StripShape{.Kind = StripKind::Dca, .First = 1, .Last = 8, .Parts = PartsOf({Fader, Mute, Name, Color, Icon, Solo})},
    StripShape{.Kind = StripKind::Headamp, .First = 1, .Last = 128, .Parts = PartsOf({Headamp})},
    StripShape{.Kind = StripKind::MuteGroup, .First = 1, .Last = 6, .Parts = PartsOf({Mute})},
};

// The X-Air family as its parameter list gives each strip kind (the model's own parts, the
// USB return among them, are held apart: XAirModelParts). No X-Air strip has an icon, a trim, a
// mono send or a pre/post switch of its insert or dynamics; a send's switch is its "grpon".
constexpr uint64_t kXAirSendingParts = PartsOf({Fader, Mute, Pan, Name, Color, Solo, MainSwitch, DcaGroups, MuteGroups});
// The aux return and the FX returns: their USB return, EQ and sends beside the above.
constexpr uint64_t kXAirReturnParts = kXAirSendingParts | PartsOf({Sends, Eq, Return, ReturnSource});

constexpr std::array kXAirShapes{
    StripShape{.Kind = StripKind::Channel,
               .First = 1,
               .Last = 16,
               .Parts = kXAirReturnParts | PartsOf({Link, LowCut, Gate, Dyn, DynKeySource, Insert, Invert, Source,
                                                    InputSource, Automix, Headamp}),
               .EqBands = 4,
               .Sends = 10,
               .TapSends = 10,
               .TapChoices = 6,
               .PanSends = 5},
    StripShape{.Kind = StripKind::AuxReturn,
               .Parts = kXAirReturnParts,
               .EqBands = 4,
               .Sends = 10,
               .TapSends = 10,
               .TapChoices = 6,
               .PanSends = 5},
    StripShape{.Kind = StripKind::FxReturn,
               .First = 1,
               .Last = 4,
               .Parts = kXAirReturnParts,
               .EqBands = 4,
               .Sends = 10,
               .TapSends = 10,
               .TapChoices = 6,
               .PanSends = 5},
    StripShape{.Kind = StripKind::Bus,
               .First = 1,
               .Last = 6,
               .Parts = kXAirSendingParts | PartsOf({Link, Eq, EqMode, Dyn, DynKeySource, Insert}),
               .EqBands = 6},
    StripShape{.Kind = StripKind::Main,
               .Parts = PartsOf({Fader, Mute, Pan, Name, Color, Solo, Eq, EqMode, Dyn, Insert}),
               .EqBands = 6},
    StripShape{.Kind = StripKind::FxSend,
               .First = 1,
               .Last = 4,
               .Parts = PartsOf({Fader, Mute, Name, Color, Solo, DcaGroups, MuteGroups})},
    StripShape{.Kind = StripKind::Dca, .First = 1, .Last = 4, .Parts = PartsOf({Fader, Mute, Name, Color, Solo})},
    StripShape{.Kind = StripKind::Headamp, .First = 1, .Last = 24, .Parts = PartsOf({Headamp})},
    StripShape{.Kind = StripKind::MuteGroup, .First = 1, .Last = 4, .Parts = PartsOf({Mute})},
};

struct KindWords {
    std::string_view Name;
    std::string_view Plural;
    bool Single;  // one strip of its kind: "has no mono strip"
};

// By StripKind.
constexpr std::array<KindWords, 12> kKindWords{{
    {"channel", "channels", false},
    {"aux in", "aux ins", false},
    {"aux return", "aux returns", true},
    {"FX return", "FX returns", false},
    {"bus", "buses", false},
    {"matrix", "matrices", false},
    {"main strip", "main strips", true},
    {"mono strip", "mono strips", true},
    {"FX send", "FX sends", false},
    {"DCA", "DCAs", false},
    {"headamp", "headamps", false},
    {"mute group", "mute groups", false},
}};

// By StripPart.
constexpr std::array<std::string_view, 33> kPartNames{
    "fader",
    "mute",
    "pan",
    "name",
    "colour",
    "icon",
    "solo",
    "link",
    "main switch",
    "mono send",
    "sends",
    "EQ",
    "EQ mode",
    "low cut",
    "gate",
    "dynamics",
    "dynamics key source",
    "insert",
    "trim",
    "invert",
    "source",
    "input source",
    "return trim or switch",
    "return source",
    "DCA groups",
    "mute groups",
    "automix",
    "headamp",
    "delay",
    "low cut slope",
    "pan follow",
    "insert position",
    "dynamics position",
};

// By the facts of each model's parameter list ("[not on ...]"): the XR12 and XR16 have fewer mic
// headamps, but line trims 18 to 24 and a USB recorder; the XR18 alone has USB sends 3 to 18, P16
// outputs, a USB return and a USB interface mode; aux outputs 3 and 4 are the XR12's and XR18's,
// 5 and 6 the XR18's.
// An X-Air whose model is not named (a console found on the X-Air's port) is held to what one
// model or another has.
constexpr std::array<XAirModelParts, 4> kXAirModels{{
    {"XR12", 4, 24, 2, 0, 4, false, true, false, false},
    {"XR16", 8, 24, 2, 0, 2, false, true, false, false},
    {"XR18", 16, 17, 18, 16, 6, true, false, true, true},
    {"X-Air", 16, 24, 18, 16, 6, true, true, true, false},
}};

}  // namespace

// The model word of the mixer setting as one of the three by its last two digits (the MR12 is an
// XR12, the X18 and MR18 XR18s); any other word names no model.
const XAirModelParts& XAirModelOf(std::string_view model) {
    if (model.size() >= 2) {
        const std::string_view digits = model.substr(model.size() - 2);
        for (size_t i = 0; i + 1 < kXAirModels.size(); ++i) {
            if (kXAirModels[i].Model.substr(2) == digits) return kXAirModels[i];
        }
    }
    return kXAirModels.back();
}

namespace {

std::span<const StripShape> FamilyShapes(const SharedState& state) {
    if (state.MixerFamily == Family::X32) return kX32Shapes;
    if (state.MixerFamily == Family::XAir) return kXAirShapes;
    return {};
}

std::string KindLine(StripKind kind, std::string_view rest) {
    return std::string(StripKindName(kind)) + " " + std::string(rest);
}

std::string Range(int32_t first, int32_t last) { return std::to_string(first) + " to " + std::to_string(last); }

// One count of a strip kind (its last index, sends or EQ bands) on the console in use; with no
// family known the larger of the two families' counts, so that a number no console has is still
// refused and a range cannot run on without end. 0: the kind has none of them.
int32_t LastOf(const SharedState& state, StripKind kind, int32_t StripShape::*count) {
    if (ShapeKnown(state)) {
        const StripShape* shape = StripShapeOf(state, kind);
        return shape == nullptr ? 0 : shape->*count;
    }
    int32_t last = 0;
    for (const std::span<const StripShape> family : {std::span<const StripShape>(kX32Shapes), std::span<const StripShape>(kXAirShapes)}) {
        for (const StripShape& shape : family) {
            if (shape.Kind == kind) last = std::max(last, shape.*count);
        }
    }
    return last;
}

}  // namespace

std::string ConsoleName(const SharedState& state) {
    if (!state.MixerModel.empty()) return state.MixerModel;
    return std::string(FamilyText(state.MixerFamily));
}

void RefuseIndex(SharedState& state, std::string_view things, int32_t first, int32_t last) {
    RefuseShape(state, "has " + std::string(things) + " " + Range(first, last));
}

void RefuseShape(SharedState& state, std::string_view what) {
    // Every model name of both families begins with a vowel sound: X, M. With no family known yet
    // (a port of neither family and no mixer setting) the line speaks of a console, whose counts are
    // the larger of the two families'.
    const std::string name = ConsoleName(state);
    Refuse(state, (name.empty() ? std::string("Error: A console ") : "Error: An " + name + " ") + std::string(what));
}

bool ShapeKnown(const SharedState& state) { return !FamilyShapes(state).empty(); }

const StripShape* StripShapeOf(const SharedState& state, StripKind kind) {
    for (const StripShape& shape : FamilyShapes(state)) {
        if (shape.Kind == kind) return &shape;
    }
    return nullptr;
}

std::string_view StripKindName(StripKind kind) { return kKindWords[static_cast<size_t>(kind)].Name; }
std::string_view StripKindPlural(StripKind kind) { return kKindWords[static_cast<size_t>(kind)].Plural; }
std::string_view StripPartName(StripPart part) { return kPartNames[static_cast<size_t>(part)]; }

std::string StripKindWithArticle(StripKind kind) {
    const KindWords& words = kKindWords[static_cast<size_t>(kind)];
    // "aux", "FX": the names that begin with a vowel sound.
    const char first = words.Name.front();
    const std::string_view article = words.Single ? "the " : (first == 'a' || first == 'F') ? "an " : "a ";
    return std::string(article) + std::string(words.Name);
}

bool HoldsStripKind(SharedState& state, StripKind kind) {
    if (!ShapeKnown(state) || StripShapeOf(state, kind) != nullptr) return true;
    const KindWords& words = kKindWords[static_cast<size_t>(kind)];
    RefuseShape(state, "has no " + std::string(words.Single ? words.Name : words.Plural));
    return false;
}

const XAirModelParts* XAirParts(const SharedState& state) {
    return state.MixerFamily == Family::XAir ? &XAirModelOf(state.MixerModel) : nullptr;
}

int32_t StripIndexLast(const SharedState& state, StripKind kind) {
    const XAirModelParts* parts = XAirParts(state);
    if (kind == StripKind::Headamp && parts != nullptr) return parts->LastHeadamp;
    return LastOf(state, kind, &StripShape::Last);
}

bool StripIndexExists(const SharedState& state, StripKind kind, int32_t n) {
    const int32_t top = StripIndexLast(state, kind);
    if (top == 0) return true;
    if (n < 1 || n > top) return false;
    // An X-Air's headamps: its mic preamps, then the aux trim and the line trims.
    const XAirModelParts* parts = XAirParts(state);
    return kind != StripKind::Headamp || parts == nullptr || n <= parts->MicHeadamps || n >= kXAirAuxTrim;
}

bool HoldsStripRange(SharedState& state, StripKind kind, int32_t first, int32_t last) {
    if (!HoldsStripKind(state, kind)) return false;
    const int32_t top = StripIndexLast(state, kind);
    if (top == 0) return true;
    const XAirModelParts* parts = kind == StripKind::Headamp ? XAirParts(state) : nullptr;
    const bool gap = parts != nullptr && parts->MicHeadamps + 1 < kXAirAuxTrim;
    // The range holds no headamp of the gap between the mic preamps and the trims.
    const bool inGap = gap && first < kXAirAuxTrim && last > parts->MicHeadamps;
    if (first >= 1 && last <= top && !inGap) return true;
    if (gap) {
        RefuseShape(state, "has headamps " + Range(1, parts->MicHeadamps) + " and " + Range(kXAirAuxTrim, top));
        return false;
    }
    RefuseIndex(state, StripKindPlural(kind), 1, top);
    return false;
}

bool HoldsStripPart(SharedState& state, StripKind kind, StripPart part) {
    const StripShape* shape = StripShapeOf(state, kind);
    // The USB return is one X-Air model's.
    const XAirModelParts* parts = XAirParts(state);
    const bool usbReturn = part == StripPart::Return || part == StripPart::ReturnSource;
    const bool modelHasIt = parts == nullptr || !usbReturn || parts->UsbReturn;
    if (shape == nullptr || (shape->Has(part) && modelHasIt)) return true;
    RefuseShape(state, KindLine(kind, "has no " + std::string(StripPartName(part))));
    return false;
}

bool HoldsSends(SharedState& state, StripKind kind, int32_t first, int32_t last) {
    if (!HoldsStripPart(state, kind, StripPart::Sends)) return false;
    const int32_t top = LastOf(state, kind, &StripShape::Sends);
    if (top == 0 || (first >= 1 && last <= top)) return true;
    RefuseShape(state, KindLine(kind, "has sends " + Range(1, top)));
    return false;
}

bool HoldsEqBand(SharedState& state, StripKind kind, int32_t band) {
    if (!HoldsStripPart(state, kind, StripPart::Eq)) return false;
    const int32_t top = LastOf(state, kind, &StripShape::EqBands);
    if (top == 0 || (band >= 1 && band <= top)) return true;
    RefuseShape(state, KindLine(kind, "has EQ bands " + Range(1, top)));
    return false;
}

bool HoldsSendTapOrPan(SharedState& state, StripKind kind, int32_t send, std::string_view what) {
    const StripShape* shape = StripShapeOf(state, kind);
    if (shape == nullptr) return true;
    const bool pan = what == "pan";
    if (pan && shape->PanSends > 0 && send > shape->PanSends + 1) {
        std::string odd;
        for (int32_t n = 1; n <= shape->PanSends; n += 2) {
            odd += (odd.empty() ? "" : n + 2 > shape->PanSends ? " and " : ", ") + std::to_string(n);
        }
        RefuseShape(state, KindLine(kind, "has pans on sends " + odd));
        return false;
    }
    if (SendsPaired(*shape, what) && send % 2 == 0) {
        Refuse(state, "Error: On an " + ConsoleName(state) + " send " + std::to_string(send) + " takes its " +
                          std::string(what) + " from send " + std::to_string(send - 1));
        return false;
    }
    if (what == "tap" && send > shape->TapSends) {
        RefuseShape(state, KindLine(kind, "has taps on sends " + Range(1, shape->TapSends)));
        return false;
    }
    return true;
}

bool HoldsModelPart(SharedState& state, ModelPart part) {
    const XAirModelParts* parts = XAirParts(state);
    if (parts == nullptr) return true;
    const bool has = part == ModelPart::UsbRecorder ? parts->UsbRecorder : parts->UsbInterfaceMode;
    if (has) return true;
    RefuseShape(state, part == ModelPart::UsbRecorder ? "has no USB recorder" : "has no USB interface mode");
    return false;
}

bool SendsPaired(const StripShape& shape, std::string_view what) {
    return shape.PairedSends || (what == "pan" && shape.PanSends > 0);
}

int32_t FxSlotCount(const SharedState& state) { return state.MixerFamily == Family::XAir ? 4 : 8; }

int32_t DcaCount(const SharedState& state) {
    const StripShape* shape = StripShapeOf(state, StripKind::Dca);
    return shape == nullptr ? 0 : shape->Last;
}

int32_t MuteGroupCount(const SharedState& state) {
    const StripShape* shape = StripShapeOf(state, StripKind::MuteGroup);
    return shape == nullptr ? 0 : shape->Last;
}

}  // namespace qn
