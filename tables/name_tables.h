#pragma once
// The mixer's enumeration names. In every table the position of a name, counted from 0, is the
// integer the mixer uses on the wire. The tables never change.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace qn {

// One name, its letters kept in the program's read-only data.
struct NameText {
    static constexpr size_t Capacity = 31;
    char Chars[Capacity] = {};
    unsigned char Size = 0;
    constexpr std::string_view View() const { return {Chars, Size}; }
};

// A name of at most NameText::Capacity letters (a longer one does not compile where it is constant).
constexpr NameText MakeNameText(std::string_view name) {
    if (name.size() > NameText::Capacity) throw "a name of more letters than a NameText holds";
    NameText text;
    for (size_t i = 0; i < name.size(); ++i) text.Chars[i] = name[i];
    text.Size = static_cast<unsigned char>(name.size());
    return text;
}

// A table: a view of one that lies in the program's read-only data (the program's own tables are
// built when it is compiled, so start-up costs nothing for them), or one made of a list of names.
class NameTable {
public:
    NameTable() = default;
    explicit NameTable(std::span<const NameText> entries) : entries_(entries) {}
    NameTable(std::initializer_list<std::string_view> names);
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::string_view operator[](size_t i) const { return entries_[i].View(); }
    void clear() {
        entries_ = {};
        owned_.reset();
    }

private:
    std::span<const NameText> entries_;
    std::shared_ptr<const std::vector<NameText>> owned_;  // the entries of a table made of a list
};

struct EnumNameTables {
    // The tables, in the order start-up creates them.
    NameTable StripColorNames;
    NameTable X32InputSourceNames;
    NameTable XAirInputSourceNames;
    NameTable XAirUsbReturnNames;
    NameTable XAirAuxSourceNames;
    NameTable XAirInsertNames;
    NameTable XAirMainInsertNames;
    NameTable X32InsertNames;
    NameTable GateModeNames;
    NameTable XAirKeySourceNames;
    NameTable KeyFilterTypeNames;
    NameTable DynRatioNames;
    NameTable ChannelEqTypeNames;
    NameTable BusEqTypeNames;
    NameTable X32SoloNames;
    NameTable XAirSoloNames;
    NameTable SendTapNames;
    NameTable XAirRoutingSourceNames;
    NameTable XAirMainRoutingNames;
    NameTable XAirRoutingTapNames;
    NameTable X32InputBlockNames;
    NameTable Fx1to4TypeNames;
    NameTable Fx5to8TypeNames;
    NameTable Fx1to4SourceNames;
    NameTable Fx5to8SourceNames;
    // The X-Air's effect list (slots 1 to 4) and gate modes, in the X-Air's own order.
    NameTable XAirFxTypeNames;
    NameTable XAirGateModeNames;
    // The X-Air's own spellings of lists whose choices the X32's tables spell otherwise: the XR18's
    // channel inputs (its inputs 17 and 18 are the aux input), the ratios, EQ band types and send taps.
    NameTable XAirAuxInputSourceNames;
    NameTable XAirDynRatioNames;
    NameTable XAirEqTypeNames;
    NameTable XAirSendTapNames;
    // The spellings the program took before for some X-Air lists, position for position beside the
    // list's own (INP01 for In01, FX1L for Fx1A, BUS01 for Bus1 ...): still taken as words.
    NameTable XAirInputSourceAliases;
    NameTable XAirUsbReturnAliases;
    NameTable XAirInsertAliases;
    NameTable XAirKeySourceAliases;

    // Further tables read by the parameter layer (outputs, blocks, taps, iQ speakers). The iQ model
    // tables stay empty: their names are not known, so a model word finds nothing.
    NameTable X32AuxInBlockNames;
    NameTable X32OutputSourceNames;
    NameTable X32OutputBlockNames;
    NameTable X32XlrOutOddNames;
    NameTable X32XlrOutEvenNames;
    NameTable X32OutputTapNames;
    NameTable IqSpeakerNames;
    NameTable IqEqNames;
    NameTable Iq8ModelNames;
    NameTable Iq10ModelNames;
    NameTable Iq12ModelNames;
    NameTable Iq15ModelNames;
    NameTable Iq15BModelNames;
    NameTable Iq18BModelNames;
};

// Every table with its contents (views of the tables built when the program was compiled).
EnumNameTables MakeEnumNameTables();

// Position of the first entry equal to name with ASCII letter case ignored; -1 when none.
int NamePosition(const NameTable& table, std::string_view name);

}  // namespace qn
