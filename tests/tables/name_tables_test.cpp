/*
 * Checks the name tables that MakeEnumNameTables builds: how many entries each table has, that
 * none repeats ignoring case, the exact entries at the bounds of each run, how NamePosition
 * matches a key, and how some tables repeat entries of others. Each test builds its own
 * EnumNameTables and reads its tables through member pointers or direct field access. Size and
 * duplicate checks reach their tables through the TableRef arrays, so a new table is covered only
 * once it is added to one of them.
 */
#include "tables/name_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/words.h"

namespace qn {
namespace {

// Names one table of EnumNameTables by a pointer to member, so one loop can check any table; the
// name string is only printed when a check fails.
struct TableRef {
    const char* name;
    // Applied to a built object as names.*table to reach that object's table.
    NameTable EnumNameTables::*table;
};

// The filled tables in the order start-up creates them, with their sizes.
constexpr struct {
    TableRef ref;
    // The exact entry count the table must have; changing a table's length means changing this
    // number too.
    size_t size;
} kFilledTables[] = {
    {{"StripColorNames", &EnumNameTables::StripColorNames}, 16},
    {{"X32InputSourceNames", &EnumNameTables::X32InputSourceNames}, 65},
    {{"XAirInputSourceNames", &EnumNameTables::XAirInputSourceNames}, 19},
    {{"XAirUsbReturnNames", &EnumNameTables::XAirUsbReturnNames}, 18},
    {{"XAirAuxSourceNames", &EnumNameTables::XAirAuxSourceNames}, 9},
    {{"XAirInsertNames", &EnumNameTables::XAirInsertNames}, 9},
    {{"XAirMainInsertNames", &EnumNameTables::XAirMainInsertNames}, 5},
    {{"X32InsertNames", &EnumNameTables::X32InsertNames}, 23},
    {{"GateModeNames", &EnumNameTables::GateModeNames}, 5},
    {{"XAirKeySourceNames", &EnumNameTables::XAirKeySourceNames}, 23},
    {{"KeyFilterTypeNames", &EnumNameTables::KeyFilterTypeNames}, 9},
    {{"DynRatioNames", &EnumNameTables::DynRatioNames}, 12},
    {{"ChannelEqTypeNames", &EnumNameTables::ChannelEqTypeNames}, 6},
    {{"BusEqTypeNames", &EnumNameTables::BusEqTypeNames}, 14},
    {{"X32SoloNames", &EnumNameTables::X32SoloNames}, 81},
    {{"XAirSoloNames", &EnumNameTables::XAirSoloNames}, 55},
    {{"SendTapNames", &EnumNameTables::SendTapNames}, 6},
    {{"XAirRoutingSourceNames", &EnumNameTables::XAirRoutingSourceNames}, 56},
    {{"XAirMainRoutingNames", &EnumNameTables::XAirMainRoutingNames}, 11},
    {{"XAirRoutingTapNames", &EnumNameTables::XAirRoutingTapNames}, 11},
    {{"X32InputBlockNames", &EnumNameTables::X32InputBlockNames}, 24},
    {{"Fx1to4TypeNames", &EnumNameTables::Fx1to4TypeNames}, 61},
    {{"Fx5to8TypeNames", &EnumNameTables::Fx5to8TypeNames}, 34},
    {{"Fx1to4SourceNames", &EnumNameTables::Fx1to4SourceNames}, 18},
    {{"Fx5to8SourceNames", &EnumNameTables::Fx5to8SourceNames}, 57},
    {{"XAirFxTypeNames", &EnumNameTables::XAirFxTypeNames}, 61},
    {{"XAirGateModeNames", &EnumNameTables::XAirGateModeNames}, 5},
    {{"XAirAuxInputSourceNames", &EnumNameTables::XAirAuxInputSourceNames}, 19},
    {{"XAirDynRatioNames", &EnumNameTables::XAirDynRatioNames}, 12},
    {{"XAirEqTypeNames", &EnumNameTables::XAirEqTypeNames}, 6},
    {{"XAirSendTapNames", &EnumNameTables::XAirSendTapNames}, 6},
    {{"XAirInputSourceAliases", &EnumNameTables::XAirInputSourceAliases}, 19},
    {{"XAirUsbReturnAliases", &EnumNameTables::XAirUsbReturnAliases}, 18},
    {{"XAirInsertAliases", &EnumNameTables::XAirInsertAliases}, 9},
    {{"XAirKeySourceAliases", &EnumNameTables::XAirKeySourceAliases}, 23},
};

// The further tables of the X32 outputs and routing blocks, with their sizes: one entry for every
// value the command side produces.
constexpr struct {
    // Same shape as kFilledTables; kept apart only to group the X32 output, routing and iQ tables.
    TableRef ref;
    size_t size;
} kFurtherTables[] = {
    {{"X32AuxInBlockNames", &EnumNameTables::X32AuxInBlockNames}, 16},
    {{"X32OutputSourceNames", &EnumNameTables::X32OutputSourceNames}, 77},
    {{"X32OutputBlockNames", &EnumNameTables::X32OutputBlockNames}, 36},
    {{"X32XlrOutOddNames", &EnumNameTables::X32XlrOutOddNames}, 36},
    {{"X32XlrOutEvenNames", &EnumNameTables::X32XlrOutEvenNames}, 36},
    {{"X32OutputTapNames", &EnumNameTables::X32OutputTapNames}, 9},
    {{"IqSpeakerNames", &EnumNameTables::IqSpeakerNames}, 7},
    {{"IqEqNames", &EnumNameTables::IqEqNames}, 5},
};

// Tables that must be empty. They are left out of the duplicate check, which has nothing to look
// at in them.
constexpr TableRef kEmptyTables[] = {
    {"Iq8ModelNames", &EnumNameTables::Iq8ModelNames},     {"Iq10ModelNames", &EnumNameTables::Iq10ModelNames},
    {"Iq12ModelNames", &EnumNameTables::Iq12ModelNames},   {"Iq15ModelNames", &EnumNameTables::Iq15ModelNames},
    {"Iq15BModelNames", &EnumNameTables::Iq15BModelNames}, {"Iq18BModelNames", &EnumNameTables::Iq18BModelNames},
};

// Every listed table must have exactly its stated count, and every table in kEmptyTables must have
// none, so a grown, shrunk or newly filled table fails here first.
TEST(NameTables, SizesAndEmptyFurtherTables) {
    const EnumNameTables names = MakeEnumNameTables();
    // The pointer to member picks the field out of the local object names, so the same code serves
    // all the tables.
    for (const auto& t : kFilledTables) EXPECT_EQ((names.*t.ref.table).size(), t.size) << t.ref.name;
    for (const auto& t : kFurtherTables) EXPECT_EQ((names.*t.ref.table).size(), t.size) << t.ref.name;
    for (const TableRef& t : kEmptyTables) EXPECT_TRUE((names.*t.table).empty()) << t.name;
}

// For every entry, NamePosition on its lowercased form must return the entry's own index. If two
// entries were equal ignoring case, both lookups would return the same index and one of them would
// fail, so this proves there are no case duplicates without depending on NamePosition's search
// order.
TEST(NameTables, NoTwoEntriesEqualIgnoringCase) {
    const EnumNameTables names = MakeEnumNameTables();
    // Only filled and further tables go in; the empty ones have no entries to look up.
    std::vector<TableRef> tables;
    for (const auto& t : kFilledTables) tables.push_back(t.ref);
    for (const auto& t : kFurtherTables) tables.push_back(t.ref);
    for (const TableRef& t : tables) {
        const NameTable& table = names.*t.table;
        for (size_t i = 0; i < table.size(); ++i) {
            // An empty entry could match an empty key, which LookupIgnoresCaseOnly expects to find
            // nothing.
            EXPECT_FALSE(table[i].empty()) << t.name << " " << i;
            // NamePosition returns int, with -1 for no match, so the index is cast before
            // comparing.
            EXPECT_EQ(NamePosition(table, ToLowerAscii(table[i])), static_cast<int>(i)) << t.name << " " << i;
        }
    }
}

// The first and last entry of every run of every table, exactly as stored.
TEST(NameTables, EntriesAtRunBounds) {
    // Each Case holds a reference into n, which lives until the loop ends.
    const EnumNameTables n = MakeEnumNameTables();
    struct Case {
        const NameTable& table;
        size_t position;
        const char* name;
    };
    // Cases give the first and last index of each run within a table. For X32InputSourceNames: 0
    // is OFF, 1 to 32 are IN01 to IN32, 33 to 38 AUX1 to AUX6, 39 and 40 the USB pair, 41 to 48
    // FX1L to FX4R, and 49 to 64 BUS01 to BUS16, which ends the 65 entries counted above.
    const Case cases[] = {
        {n.StripColorNames, 0, "OFF"},
        {n.StripColorNames, 7, "WHITE"},
        {n.StripColorNames, 8, "IOFF"},
        {n.StripColorNames, 15, "IWHITE"},
        {n.X32InputSourceNames, 0, "OFF"},
        {n.X32InputSourceNames, 1, "IN01"},
        {n.X32InputSourceNames, 32, "IN32"},
        {n.X32InputSourceNames, 33, "AUX1"},
        {n.X32InputSourceNames, 38, "AUX6"},
        {n.X32InputSourceNames, 39, "USBL"},
        {n.X32InputSourceNames, 40, "USBR"},
        {n.X32InputSourceNames, 41, "FX1L"},
        {n.X32InputSourceNames, 48, "FX4R"},
        {n.X32InputSourceNames, 49, "BUS01"},
        {n.X32InputSourceNames, 64, "BUS16"},
        {n.XAirInputSourceNames, 0, "In01"},
        {n.XAirInputSourceNames, 15, "In16"},
        {n.XAirInputSourceNames, 16, "L(USB)"},
        {n.XAirInputSourceNames, 17, "R(USB)"},
        {n.XAirInputSourceNames, 18, "OFF"},
        {n.XAirAuxInputSourceNames, 16, "L(Aux)"},
        {n.XAirAuxInputSourceNames, 17, "R(Aux)"},
        {n.XAirInputSourceAliases, 0, "INP01"},
        {n.XAirInputSourceAliases, 16, "LINE17"},
        {n.XAirInputSourceAliases, 18, "OFF"},
        {n.XAirUsbReturnNames, 0, "U01"},
        {n.XAirUsbReturnNames, 17, "U18"},
        {n.XAirUsbReturnAliases, 0, "USB01"},
        {n.XAirUsbReturnAliases, 17, "USB18"},
        {n.XAirAuxSourceNames, 0, "U0102"},
        {n.XAirAuxSourceNames, 8, "U1718"},
        {n.XAirInsertNames, 0, "OFF"},
        {n.XAirInsertNames, 1, "Fx1A"},
        {n.XAirInsertNames, 8, "Fx4B"},
        {n.XAirInsertAliases, 1, "FX1L"},
        {n.XAirInsertAliases, 8, "FX4R"},
        {n.XAirMainInsertNames, 0, "OFF"},
        {n.XAirMainInsertNames, 4, "Fx4"},
        {n.X32InsertNames, 0, "OFF"},
        {n.X32InsertNames, 16, "FX8R"},
        {n.X32InsertNames, 17, "AUX1"},
        {n.X32InsertNames, 22, "AUX6"},
        {n.GateModeNames, 0, "EXP2"},
        {n.GateModeNames, 4, "DUCK"},
        {n.XAirKeySourceNames, 0, "SELF"},
        {n.XAirKeySourceNames, 1, "Ch01"},
        {n.XAirKeySourceNames, 16, "Ch16"},
        {n.XAirKeySourceNames, 17, "Bus1"},
        {n.XAirKeySourceNames, 22, "Bus6"},
        {n.XAirKeySourceAliases, 17, "BUS01"},
        {n.XAirKeySourceAliases, 22, "BUS06"},
        {n.KeyFilterTypeNames, 0, "LC6"},
        {n.KeyFilterTypeNames, 4, "1.0"},
        {n.KeyFilterTypeNames, 8, "10.0"},
        {n.DynRatioNames, 0, "1.1"},
        {n.DynRatioNames, 6, "4.0"},
        {n.DynRatioNames, 11, "100.0"},
        {n.XAirDynRatioNames, 8, "7.0"},
        {n.XAirDynRatioNames, 9, "10"},
        {n.XAirDynRatioNames, 11, "100"},
        {n.ChannelEqTypeNames, 0, "LCUT"},
        {n.ChannelEqTypeNames, 5, "HCUT"},
        {n.XAirEqTypeNames, 0, "LCut"},
        {n.XAirEqTypeNames, 5, "HCut"},
        {n.BusEqTypeNames, 5, "HCUT"},
        {n.BusEqTypeNames, 6, "BU6"},
        {n.BusEqTypeNames, 13, "LR24"},
        {n.X32SoloNames, 0, "OFF"},
        {n.X32SoloNames, 1, "CH01"},
        {n.X32SoloNames, 32, "CH32"},
        {n.X32SoloNames, 33, "AUX01"},
        {n.X32SoloNames, 40, "AUX08"},
        {n.X32SoloNames, 41, "FXRTN01"},
        {n.X32SoloNames, 48, "FXRTN08"},
        {n.X32SoloNames, 49, "BUS01"},
        {n.X32SoloNames, 64, "BUS16"},
        {n.X32SoloNames, 65, "MTX01"},
        {n.X32SoloNames, 70, "MTX06"},
        {n.X32SoloNames, 71, "L/R"},
        {n.X32SoloNames, 72, "M/C"},
        {n.X32SoloNames, 73, "DCA01"},
        {n.X32SoloNames, 80, "DCA08"},
        {n.XAirSoloNames, 0, "OFF"},
        {n.XAirSoloNames, 1, "CH01"},
        {n.XAirSoloNames, 16, "CH16"},
        {n.XAirSoloNames, 17, "AUX"},
        {n.XAirSoloNames, 18, "FXRTN1"},
        {n.XAirSoloNames, 21, "FXRTN4"},
        {n.XAirSoloNames, 22, "USB01"},
        {n.XAirSoloNames, 39, "USB18"},
        {n.XAirSoloNames, 40, "BUS1"},
        {n.XAirSoloNames, 45, "BUS6"},
        {n.XAirSoloNames, 46, "SEND1"},
        {n.XAirSoloNames, 49, "SEND4"},
        {n.XAirSoloNames, 50, "L/R"},
        {n.XAirSoloNames, 51, "DCA1"},
        {n.XAirSoloNames, 54, "DCA4"},
        {n.SendTapNames, 0, "INPUT"},
        {n.SendTapNames, 5, "GROUP"},
        {n.XAirSendTapNames, 0, "IN"},
        {n.XAirSendTapNames, 3, "PRE"},
        {n.XAirSendTapNames, 5, "GRP"},
        {n.XAirRoutingSourceNames, 0, "Ch01"},
        {n.XAirRoutingSourceNames, 15, "Ch16"},
        {n.XAirRoutingSourceNames, 16, "AuxL"},
        {n.XAirRoutingSourceNames, 25, "Fx4R"},
        {n.XAirRoutingSourceNames, 26, "Bus1"},
        {n.XAirRoutingSourceNames, 31, "Bus6"},
        {n.XAirRoutingSourceNames, 32, "Send1"},
        {n.XAirRoutingSourceNames, 35, "Send4"},
        {n.XAirRoutingSourceNames, 36, "L"},
        {n.XAirRoutingSourceNames, 37, "R"},
        {n.XAirRoutingSourceNames, 38, "U1"},
        {n.XAirRoutingSourceNames, 55, "U18"},
        {n.XAirMainRoutingNames, 0, "LR"},
        {n.XAirMainRoutingNames, 1, "MON"},
        {n.XAirMainRoutingNames, 10, "U1718"},
        {n.XAirRoutingTapNames, 0, "AIN"},
        {n.XAirRoutingTapNames, 1, "AIN+M"},
        {n.XAirRoutingTapNames, 10, "POST"},
        {n.X32InputBlockNames, 0, "AN1-8"},
        {n.X32InputBlockNames, 19, "CARD25-32"},
        {n.X32InputBlockNames, 20, "UIN1-8"},
        {n.X32InputBlockNames, 23, "UIN25-32"},
        {n.Fx1to4TypeNames, 0, "Hall"},
        {n.Fx1to4TypeNames, 11, "3 Tap Delay"},
        {n.Fx1to4TypeNames, 19, "Tremola/Panner"},
        {n.Fx1to4TypeNames, 21, "Delay + Chamber"},
        {n.Fx1to4TypeNames, 42, "M/S Fair Compressor"},
        {n.Fx1to4TypeNames, 60, "Stereo Pitch Shifter"},
        {n.Fx5to8TypeNames, 0, "Dual Graphics EQ"},
        {n.Fx5to8TypeNames, 33, "Suboctaver"},
        {n.Fx1to4SourceNames, 0, "Insert"},
        {n.Fx1to4SourceNames, 1, "Bus 01"},
        {n.Fx1to4SourceNames, 16, "Bus 16"},
        {n.Fx1to4SourceNames, 17, "Main MC"},
        {n.Fx5to8SourceNames, 0, "Off"},
        {n.Fx5to8SourceNames, 1, "Ch 01"},
        {n.Fx5to8SourceNames, 32, "Ch 32"},
        {n.Fx5to8SourceNames, 33, "Bus 01"},
        {n.Fx5to8SourceNames, 48, "Bus 16"},
        {n.Fx5to8SourceNames, 49, "Matrix 1"},
        {n.Fx5to8SourceNames, 54, "Matrix 6"},
        {n.Fx5to8SourceNames, 55, "Main LR"},
        {n.Fx5to8SourceNames, 56, "Main MC"},
        {n.X32OutputSourceNames, 0, "OFF"},
        {n.X32OutputSourceNames, 1, "MAIN L"},
        {n.X32OutputSourceNames, 2, "MAIN R"},
        {n.X32OutputSourceNames, 3, "M/C"},
        {n.X32OutputSourceNames, 4, "MIXBUS01"},
        {n.X32OutputSourceNames, 19, "MIXBUS16"},
        {n.X32OutputSourceNames, 20, "MATRIX1"},
        {n.X32OutputSourceNames, 25, "MATRIX6"},
        {n.X32OutputSourceNames, 26, "DIR CH01"},
        {n.X32OutputSourceNames, 57, "DIR CH32"},
        {n.X32OutputSourceNames, 58, "DIR AUX1"},
        {n.X32OutputSourceNames, 65, "DIR AUX8"},
        {n.X32OutputSourceNames, 66, "DIR FX1L"},
        {n.X32OutputSourceNames, 73, "DIR FX4R"},
        {n.X32OutputSourceNames, 74, "MON L"},
        {n.X32OutputSourceNames, 75, "MON R"},
        {n.X32OutputSourceNames, 76, "TALKBACK"},
        {n.X32OutputBlockNames, 26, "UOUT1-8"},
        {n.X32OutputBlockNames, 31, "UOUT41-48"},
        {n.X32OutputBlockNames, 24, "AUX/CR"},
        {n.X32OutputBlockNames, 25, "AUX/TB"},
        {n.X32OutputBlockNames, 32, "UIN1-8"},
        {n.X32OutputBlockNames, 35, "UIN25-32"},
        {n.X32XlrOutOddNames, 0, "AN1-4"},
        {n.X32XlrOutOddNames, 5, "A9-12"},
        {n.X32XlrOutOddNames, 21, "OUT9-12"},
        {n.X32XlrOutOddNames, 24, "AUX/CR"},
        {n.X32XlrOutOddNames, 35, "UIN25-28"},
        {n.X32XlrOutEvenNames, 0, "AN5-8"},
        {n.X32XlrOutEvenNames, 5, "A13-16"},
        {n.X32XlrOutEvenNames, 21, "OUT13-16"},
        {n.X32XlrOutEvenNames, 25, "AUX/TB"},
        {n.X32XlrOutEvenNames, 35, "UIN29-32"},
        {n.X32AuxInBlockNames, 0, "AUX1-4"},
        {n.X32AuxInBlockNames, 2, "AN1-4"},
        {n.X32AuxInBlockNames, 12, "CARD1-6"},
        {n.X32AuxInBlockNames, 15, "UIN1-6"},
        {n.X32OutputTapNames, 0, "IN/LC"},
        {n.X32OutputTapNames, 6, "PRE"},
        {n.X32OutputTapNames, 8, "POST"},
        {n.IqSpeakerNames, 0, "none"},
        {n.IqSpeakerNames, 1, "iQ8"},
        {n.IqSpeakerNames, 6, "iQ18B"},
        {n.IqEqNames, 0, "Linear"},
        {n.IqEqNames, 4, "User"},
    };
    for (const Case& c : cases) {
        // ASSERT stops the test before indexing past the end when a table is shorter than a case
        // expects, since operator[] beyond size would not be checked.
        ASSERT_LT(c.position, c.table.size()) << c.name;
        // The stored text is compared exactly, case included, unlike the NamePosition lookups
        // elsewhere.
        EXPECT_EQ(c.table[c.position], c.name) << "position " << c.position;
    }
}

// NamePosition matches a whole entry and forgives only letter case. It does not trim spaces, read
// numbers ("4" does not find "4.0", "10" does not find "10.0"), or match a prefix. An empty key or
// an empty table gives -1.
TEST(NameTables, LookupIgnoresCaseOnly) {
    const EnumNameTables n = MakeEnumNameTables();
    struct Case {
        const NameTable& table;
        const char* name;
        int position;
    };
    // The same text can have different positions in different tables: "off" is 18 in
    // XAirInputSourceNames but "OFF" is 0 in X32InputSourceNames.
    const Case cases[] = {
        {n.X32InsertNames, "fx1l", 1},
        {n.XAirRoutingSourceNames, "auxl", 16},
        {n.XAirRoutingSourceNames, "AUXL", 16},
        {n.DynRatioNames, "4.0", 6},
        {n.DynRatioNames, "4", -1},  // only the written form is found
        {n.KeyFilterTypeNames, "10", -1},
        {n.X32InputSourceNames, "OFF", 0},
        {n.XAirInputSourceNames, "off", 18},
        {n.Fx1to4TypeNames, "stereo pitch shifter", 60},
        {n.Fx1to4TypeNames, "Stereo Pitch", -1},
        {n.X32SoloNames, "l/r", 71},
        {n.X32InputBlockNames, "uin25-32", 23},
        {n.GateModeNames, "", -1},
        {n.GateModeNames, " GATE", -1},
        {n.Iq8ModelNames, "anything", -1},  // an empty table finds nothing
    };
    // c.name is printed on failure so the failing key shows in the output.
    for (const Case& c : cases) EXPECT_EQ(NamePosition(c.table, c.name), c.position) << c.name;
}

// The output blocks begin with the local, AES50 and card blocks of the input blocks and end with
// the same user inputs; the XLR halves follow the blocks one for one.
TEST(NameTables, OutputBlocksExtendTheInputBlocks) {
    // Positions are fixed by EntriesAtRunBounds: input blocks 0 to 19 run from AN1-8 to CARD25-32,
    // and 20 to 23 are UIN1-8 to UIN25-32.
    const EnumNameTables n = MakeEnumNameTables();
    // The first 20 entries are shared at the same index in both tables.
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(n.X32OutputBlockNames[i], n.X32InputBlockNames[i]) << i;
    // The four user input blocks sit 12 places later in the output table: input 20, UIN1-8, is
    // output 32, and input 23, UIN25-32, is output 35, the last of its 36 entries. Outputs 20 to
    // 31 hold blocks of their own, such as AUX/CR at 24 and UOUT1-8 at 26.
    for (size_t i = 20; i < 24; ++i) EXPECT_EQ(n.X32OutputBlockNames[i + 12], n.X32InputBlockNames[i]) << i;
    // The odd and even XLR tables have one entry per output block, so a single index chooses a
    // block and both of its halves.
    EXPECT_EQ(n.X32XlrOutOddNames.size(), n.X32OutputBlockNames.size());
    EXPECT_EQ(n.X32XlrOutEvenNames.size(), n.X32OutputBlockNames.size());
}

// Every Fx5to8 type name must also appear in Fx1to4TypeNames, at the position expected() gives.
TEST(NameTables, Fx5to8TypesMapOntoFx1to4Types) {
    const EnumNameTables n = MakeEnumNameTables();
    // position in Fx5to8TypeNames -> position in Fx1to4TypeNames
    auto expected = [](size_t i) -> size_t {
        // Positions 0 to 11 map to 27 to 38; for example, 11 maps to 38.
        if (i <= 11) return i + 27;
        // Positions 12 to 29 map to 41 to 58; for example, 12 maps to 41 and 29 maps to 58.
        if (i <= 29) return i - 12 + 41;
        // The last four positions, 30 to 33, map to positions that are not consecutive.
        constexpr size_t kLast[] = {15, 17, 19, 20};
        // i - 30 runs 0 to 3 because the table size is checked to be 34 below.
        return kLast[i - 30];
    };
    // ASSERT, so the loop never calls expected() with an index that would run past kLast.
    ASSERT_EQ(n.Fx5to8TypeNames.size(), 34u);
    for (size_t i = 0; i < n.Fx5to8TypeNames.size(); ++i) {
        // The lookup ignores case, so a difference only in letter case between the two tables
        // would still pass; the printed name identifies a failing entry.
        EXPECT_EQ(NamePosition(n.Fx1to4TypeNames, n.Fx5to8TypeNames[i]), static_cast<int>(expected(i)))
            << n.Fx5to8TypeNames[i];
    }
}

}  // namespace
}  // namespace qn
