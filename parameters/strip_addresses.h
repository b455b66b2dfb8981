#pragma once
// Where the strips live on the two console families: the address base of each strip kind, how its
// number is written there, its fader's suffix, the prefix of its pair-link switches and the prefix the solo list names it by. The object
// stage, the strip handler and the fades build their strip addresses from this one table.
#include <cstdint>
#include <string>
#include <string_view>

#include "parameters/console_shape.h"
#include "state/mixer_family.h"

namespace qn {

// How a strip's number is written in its address.
enum class IndexForm : uint8_t {
    None,       // a strip of its own, no number ("/lr", "/main/st")
    Plain,      // "/dca/3"
    TwoDigits,  // "/ch/03"
    FromZero,   // counted from 0 in three digits ("/headamp/000")
};

struct StripAddress {
    std::string_view Base;  // empty: the family has no such strip
    IndexForm Index = IndexForm::None;
};

// The address of a kind on a family as that family has it; an empty one for a family that lacks
// the kind, and while no family is known.
const StripAddress& FamilyStripAddress(StripKind kind, Family family);
// The address a command builds: the family's own, or the other family's where this one lacks the
// kind; while no family is known, the `preferred` family's first.
const StripAddress& StripAddressFor(StripKind kind, Family family, Family preferred);
// Strip n in the form ("3", "03", "002" for headamp 3 counted from 0); None writes nothing.
std::string StripIndexText(IndexForm form, int32_t n);
// "/mix/fader" ("/fader" for a DCA); empty for a kind without a fader.
std::string_view FaderSuffix(StripKind kind);
// "/config/chlink/" and the like; empty for a kind whose strips are not linked in pairs.
std::string_view PairLinkPrefix(StripKind kind);
// The prefix the solo list names a strip of the kind by ("CH" for CH01, "L/R"); empty for a kind
// without a solo switch.
std::string_view SoloNamePrefix(StripKind kind);

}  // namespace qn
