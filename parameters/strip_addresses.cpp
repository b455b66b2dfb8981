/*
 * Answers every strip-address lookup from one constexpr table of twelve rows, one per strip kind,
 * giving each family's address base and index form, the fader suffix, the pair-link prefix and the
 * solo-list prefix. Lookups index the table directly by the StripKind value, which a compile-time
 * check keeps valid. FamilyStripAddress reports a family's own entry, while StripAddressFor falls
 * back to the other family's.
 */
#include "parameters/strip_addresses.h"

#include <array>

#include "helpers/words.h"

namespace qn {

namespace {

// An empty Link or Solo means the kind has no pair link or solo switch. The Headamp and MuteGroup
// rows pass {} for Fader, so their suffix is empty rather than the default.
struct StripRow {
    StripKind Kind;
    StripAddress X32;
    StripAddress XAir;
    std::string_view Fader = "/mix/fader";
    std::string_view Link = {};
    std::string_view Solo = {};
};

using enum IndexForm;

// One row per strip kind, in the order of StripKind. An X32's aux inputs and an X-Air's aux return
// are both linked through the aux link switches.
constexpr std::array<StripRow, 12> kStrips{{
    {StripKind::Channel, {"/ch/", TwoDigits}, {"/ch/", TwoDigits}, "/mix/fader", "/config/chlink/", "CH"},
    {StripKind::AuxIn, {"/auxin/", TwoDigits}, {}, "/mix/fader", "/config/auxlink/", "AUX"},
    {StripKind::AuxReturn, {}, {"/rtn/aux", None}, "/mix/fader", "/config/auxlink/", "AUX"},
    {StripKind::FxReturn, {"/fxrtn/", TwoDigits}, {"/rtn/", Plain}, "/mix/fader", "/config/fxlink/", "FXRTN"},
    {StripKind::Bus, {"/bus/", TwoDigits}, {"/bus/", Plain}, "/mix/fader", "/config/buslink/", "BUS"},
    {StripKind::Matrix, {"/mtx/", TwoDigits}, {}, "/mix/fader", "/config/mtxlink/", "MTX"},
    {StripKind::Main, {"/main/st", None}, {"/lr", None}, "/mix/fader", {}, "L/R"},
    {StripKind::Mono, {"/main/m", None}, {}, "/mix/fader", {}, "M/C"},
    {StripKind::FxSend, {}, {"/fxsend/", Plain}, "/mix/fader", {}, "SEND"},
    {StripKind::Dca, {"/dca/", Plain}, {"/dca/", Plain}, "/fader", {}, "DCA"},
    {StripKind::Headamp, {"/headamp", FromZero}, {"/headamp", TwoDigits}, {}},
    {StripKind::MuteGroup, {"/config/mute/", Plain}, {"/config/mute/", Plain}, {}},
}};

// Evaluated at compile time. A row out of StripKind order fails the build instead of making RowOf
// return another kind's row.
constexpr bool InKindOrder() {
    for (size_t i = 0; i < kStrips.size(); ++i) {
        if (static_cast<size_t>(kStrips[i].Kind) != i) return false;
    }
    return true;
}
static_assert(InKindOrder(), "kStrips is indexed by StripKind");

const StripRow& RowOf(StripKind kind) { return kStrips[static_cast<size_t>(kind)]; }

// Any family other than X32, Unknown included, reads the X-Air column.
const StripAddress& OfFamily(const StripRow& row, Family family) { return family == Family::X32 ? row.X32 : row.XAir; }

constexpr StripAddress kNoAddress{};

}  // namespace

const StripAddress& FamilyStripAddress(StripKind kind, Family family) {
    // Checked first because OfFamily would otherwise hand back the X-Air entry.
    if (family == Family::Unknown) return kNoAddress;
    return OfFamily(RowOf(kind), family);
}

const StripAddress& StripAddressFor(StripKind kind, Family family, Family preferred) {
    const StripRow& row = RowOf(kind);
    const Family first = family == Family::Unknown ? preferred : family;
    const StripAddress& own = OfFamily(row, first);
    // AuxIn on an X-Air has an empty base, so this returns the X32's "/auxin/" with TwoDigits.
    if (!own.Base.empty()) return own;
    return OfFamily(row, first == Family::X32 ? Family::XAir : Family::X32);
}

std::string StripIndexText(IndexForm form, int32_t n) {
    switch (form) {
        case None:
            return {};
        case Plain:
            return std::to_string(n);
        case TwoDigits:
            return ZeroPad(n, 2);
        case FromZero:
            // Headamp 1 becomes "000".
            return ZeroPad(n - 1, 3);
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

std::string_view FaderSuffix(StripKind kind) { return RowOf(kind).Fader; }

std::string_view PairLinkPrefix(StripKind kind) { return RowOf(kind).Link; }

std::string_view SoloNamePrefix(StripKind kind) { return RowOf(kind).Solo; }

}  // namespace qn
