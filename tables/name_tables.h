#pragma once
// The mixer's enumeration names. In every table the position of a name, counted from 0, is the
// integer the mixer uses on the wire. Tables are filled once at start-up and never change.
#include <string>
#include <string_view>
#include <vector>

namespace qn {

using NameTable = std::vector<std::string>;

struct EnumNameTables {
    // The 25 tables, in the order start-up creates them.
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

// Builds every table with its contents.
EnumNameTables MakeEnumNameTables();

// Position of the first entry equal to name with ASCII letter case ignored; -1 when none.
int NamePosition(const NameTable& table, std::string_view name);

}  // namespace qn
