/*
 * Builds, when the program is compiled, the fixed name lists in which a name's position stands for
 * its value, and looks words up in them. Each list is written as NameRun entries, either single
 * names or numbered runs. EntryCount sizes a list, Expand writes every run out through
 * NumberedName into an array of NameText, and kExpanded keeps one such array per list in static
 * storage. Table wraps that array in a NameTable view without copying, MakeEnumNameTables fills
 * one EnumNameTables field per list, and NamePosition finds a word's position by a case-blind
 * scan.
 */
#include "tables/name_tables.h"

#include <array>
#include <span>

#include "helpers/words.h"

namespace qn {

namespace {

// One entry, or a numbered run of entries ("IN01" to "IN32": prefix "IN", 1 to 32, two digits).
struct NameRun {
    // For a single name this is copied as it is; for a run it goes in front of each number with
    // nothing between, so any space must be part of the prefix, as in "Bus ".
    std::string_view prefix;
    // First and last number of a run, both included: a run yields last - first + 1 entries, so
    // first must not exceed last. Both are 0 and unused for a single name.
    int first;
    int last;
    // Otherwise this is the least count of digits, with zeros filling the front: 2 turns 5 into
    // 05, while 1 leaves 12 as 12.
    int digits;  // 0: the prefix is the entry itself
};

// The 0 in digits is what EntryCount and Expand test to count and copy the entry once.
constexpr NameRun Name(std::string_view name) { return {name, 0, 0, 0}; }
constexpr NameRun Numbered(std::string_view prefix, int first, int last, int digits) {
    return {prefix, first, last, digits};
}

constexpr std::array kStripColor{
    Name("OFF"),   Name("RED"),      Name("GREEN"), Name("YELLOW"), Name("BLUE"),   Name("MAGENTA"),
    Name("CYAN"),  Name("WHITE"),    Name("IOFF"),  Name("IRED"),   Name("IGREEN"), Name("IYELLOW"),
    Name("IBLUE"), Name("IMAGENTA"), Name("ICYAN"), Name("IWHITE"),
};

// Expands to 65 entries: OFF 0, IN01 to IN32 at 1 to 32, AUX1 to AUX6 at 33 to 38, USBL 39, USBR
// 40, FX1L to FX4R at 41 to 48, and BUS01 to BUS16 at 49 to 64. Inserting an entry shifts the
// value of every later one.
constexpr std::array kX32InputSource{
    Name("OFF"),
    Numbered("IN", 1, 32, 2),
    Numbered("AUX", 1, 6, 1),
    Name("USBL"),
    Name("USBR"),
    Name("FX1L"),
    Name("FX1R"),
    Name("FX2L"),
    Name("FX2R"),
    Name("FX3L"),
    Name("FX3R"),
    Name("FX4L"),
    Name("FX4R"),
    Numbered("BUS", 1, 16, 2),
};

// The X-Air's lists as its parameter list spells them. Where the program spelled a list otherwise
// before, that spelling is kept beside it (the ...Aliases tables, position for position) so that the
// words typed so far keep their values.
// A channel's input: inputs 17 and 18 are the USB recorder's playback on the XR12 and XR16, the aux
// input on the XR18.
constexpr std::array kXAirInputSource{
    Numbered("In", 1, 16, 2),
    Name("L(USB)"),
    Name("R(USB)"),
    Name("OFF"),
};
// Same length and positions as kXAirInputSource; only the names at 16 and 17 differ.
constexpr std::array kXAirAuxInputSource{
    Numbered("In", 1, 16, 2),
    Name("L(Aux)"),
    Name("R(Aux)"),
    Name("OFF"),
};
// Parallel to kXAirInputSource: INP05 at position 4 stands for In05, and LINE17 and LINE18 stand
// at 16 and 17. An entry may be added only at the same position in both lists.
constexpr std::array kXAirInputSourceAlias{
    Numbered("INP", 1, 16, 2),
    Name("LINE17"),
    Name("LINE18"),
    Name("OFF"),
};

// U01 to U18 at positions 0 to 17; kXAirUsbReturnAlias gives USB01 to USB18 the same positions.
constexpr std::array kXAirUsbReturn{Numbered("U", 1, 18, 2)};
constexpr std::array kXAirUsbReturnAlias{Numbered("USB", 1, 18, 2)};

// Nine names at positions 0 to 8, each joining two consecutive two-digit numbers after U.
constexpr std::array kXAirAuxSource{
    Name("U0102"), Name("U0304"), Name("U0506"), Name("U0708"), Name("U0910"),
    Name("U1112"), Name("U1314"), Name("U1516"), Name("U1718"),
};

// An insert takes one side of an effect (A or B); the main strip's takes a whole effect.
constexpr std::array kXAirInsert{
    Name("OFF"),  Name("Fx1A"), Name("Fx1B"), Name("Fx2A"), Name("Fx2B"),
    Name("Fx3A"), Name("Fx3B"), Name("Fx4A"), Name("Fx4B"),
};
// Parallel to kXAirInsert: position 1 is Fx1A there and FX1L here, and position 8 is Fx4B there
// and FX4R here.
constexpr std::array kXAirInsertAlias{
    Name("OFF"),  Name("FX1L"), Name("FX1R"), Name("FX2L"), Name("FX2R"),
    Name("FX3L"), Name("FX3R"), Name("FX4L"), Name("FX4R"),
};

// OFF is 0, then Fx1 to Fx4 at 1 to 4.
constexpr std::array kXAirMainInsert{Name("OFF"), Name("Fx1"), Name("Fx2"), Name("Fx3"), Name("Fx4")};

// OFF 0, FX1L to FX8R at 1 to 16, AUX1 to AUX6 at 17 to 22.
constexpr std::array kX32Insert{
    Name("OFF"),  Name("FX1L"), Name("FX1R"), Name("FX2L"), Name("FX2R"), Name("FX3L"),
    Name("FX3R"), Name("FX4L"), Name("FX4R"), Name("FX5L"), Name("FX5R"), Name("FX6L"),
    Name("FX6R"), Name("FX7L"), Name("FX7R"), Name("FX8L"), Name("FX8R"), Numbered("AUX", 1, 6, 1),
};

// Holds the same five names as kXAirGateMode, but at other positions: GATE is 3 here and 0 there,
// so a value taken from one list must not be looked up in the other.
constexpr std::array kGateMode{Name("EXP2"), Name("EXP3"), Name("EXP4"), Name("GATE"), Name("DUCK")};
// The X-Air lists its gate modes in another order.
constexpr std::array kXAirGateMode{Name("GATE"), Name("EXP2"), Name("EXP3"), Name("EXP4"), Name("DUCK")};

// SELF 0, Ch01 to Ch16 at 1 to 16, Bus1 to Bus6 at 17 to 22.
constexpr std::array kXAirKeySource{Name("SELF"), Numbered("Ch", 1, 16, 2), Numbered("Bus", 1, 6, 1)};
// Same positions as kXAirKeySource; its bus run uses two digits, so BUS01 stands where Bus1 does.
constexpr std::array kXAirKeySourceAlias{Name("SELF"), Numbered("CH", 1, 16, 2), Numbered("BUS", 1, 6, 2)};

constexpr std::array kKeyFilterType{
    Name("LC6"), Name("LC12"), Name("HC6"), Name("HC12"), Name("1.0"),
    Name("2.0"), Name("3.0"),  Name("5.0"), Name("10.0"),
};

// Twelve names at positions 0 to 11; kXAirDynRatio differs only in how it spells positions 9 to 11
// (10.0 here, 10 there).
constexpr std::array kDynRatio{
    Name("1.1"), Name("1.3"), Name("1.5"), Name("2.0"),  Name("2.5"),  Name("3.0"),
    Name("4.0"), Name("5.0"), Name("7.0"), Name("10.0"), Name("20.0"), Name("100.0"),
};
// The X-Air names its three largest ratios without a fraction.
constexpr std::array kXAirDynRatio{
    Name("1.1"), Name("1.3"), Name("1.5"), Name("2.0"), Name("2.5"), Name("3.0"),
    Name("4.0"), Name("5.0"), Name("7.0"), Name("10"),  Name("20"),  Name("100"),
};

// Same six names at the same positions as kXAirEqType, in another letter case; because
// NamePosition ignores case, a word such as lcut finds 0 in either list.
constexpr std::array kChannelEqType{
    Name("LCUT"), Name("LSHV"), Name("PEQ"), Name("VEQ"), Name("HSHV"), Name("HCUT"),
};

constexpr std::array kXAirEqType{
    Name("LCut"), Name("LShv"), Name("PEQ"), Name("VEQ"), Name("HShv"), Name("HCut"),
};

// The first six entries match kChannelEqType position for position; the eight filter names follow
// at 6 to 13.
constexpr std::array kBusEqType{
    Name("LCUT"), Name("LSHV"), Name("PEQ"),  Name("VEQ"),  Name("HSHV"), Name("HCUT"), Name("BU6"),
    Name("BU12"), Name("BS12"), Name("LR12"), Name("BU18"), Name("BU24"), Name("BS24"), Name("LR24"),
};

// 81 entries: OFF 0, CH01-CH32 1-32, AUX01-AUX08 33-40, FXRTN01-FXRTN08 41-48, BUS01-BUS16 49-64,
// MTX01-MTX06 65-70, L/R 71, M/C 72, DCA01-DCA08 73-80.
constexpr std::array kX32Solo{
    Name("OFF"),
    Numbered("CH", 1, 32, 2),
    Numbered("AUX", 1, 8, 2),
    Numbered("FXRTN", 1, 8, 2),
    Numbered("BUS", 1, 16, 2),
    Numbered("MTX", 1, 6, 2),
    Name("L/R"),
    Name("M/C"),
    Numbered("DCA", 1, 8, 2),
};

// 55 entries: OFF 0, CH01-CH16 1-16, AUX 17, FXRTN1-FXRTN4 18-21, USB01-USB18 22-39, BUS1-BUS6
// 40-45, SEND1-SEND4 46-49, L/R 50, DCA1-DCA4 51-54. The runs mix one-digit and two-digit
// numbering.
constexpr std::array kXAirSolo{
    Name("OFF"),
    Numbered("CH", 1, 16, 2),
    Name("AUX"),
    Numbered("FXRTN", 1, 4, 1),
    Numbered("USB", 1, 18, 2),
    Numbered("BUS", 1, 6, 1),
    Numbered("SEND", 1, 4, 1),
    Name("L/R"),
    Numbered("DCA", 1, 4, 1),
};

// Six names at positions 0 to 5; kXAirSendTap spells its six with shorter words.
constexpr std::array kSendTap{
    Name("INPUT"), Name("PREEQ"), Name("POSTEQ"), Name("PREFADER"), Name("POSTFADER"), Name("GROUP"),
};
constexpr std::array kXAirSendTap{Name("IN"), Name("PREEQ"), Name("POSTEQ"), Name("PRE"), Name("POST"), Name("GRP")};

// 56 entries: Ch01-Ch16 0-15, AuxL 16, AuxR 17, Fx1L-Fx4R 18-25, Bus1-Bus6 26-31, Send1-Send4
// 32-35, L 36, R 37. U1 to U18 follow at 38-55 with one-digit numbering (U9, then U10).
constexpr std::array kXAirRoutingSource{
    Numbered("Ch", 1, 16, 2),
    Name("AuxL"),
    Name("AuxR"),
    Name("Fx1L"),
    Name("Fx1R"),
    Name("Fx2L"),
    Name("Fx2R"),
    Name("Fx3L"),
    Name("Fx3R"),
    Name("Fx4L"),
    Name("Fx4R"),
    Numbered("Bus", 1, 6, 1),
    Numbered("Send", 1, 4, 1),
    Name("L"),
    Name("R"),
    Numbered("U", 1, 18, 1),
};

// LR 0, MON 1, then the nine names of kXAirAuxSource at 2 to 10, two positions later than there.
constexpr std::array kXAirMainRouting{
    Name("LR"),    Name("MON"),   Name("U0102"), Name("U0304"), Name("U0506"), Name("U0708"),
    Name("U0910"), Name("U1112"), Name("U1314"), Name("U1516"), Name("U1718"),
};

// Eleven names at 0 to 10; each tap but POST is followed by its +M form, so every plain tap sits
// at an even position.
constexpr std::array kXAirRoutingTap{
    Name("AIN"),    Name("AIN+M"),    Name("IN"),  Name("IN+M"),  Name("PREEQ"), Name("PREEQ+M"),
    Name("POSTEQ"), Name("POSTEQ+M"), Name("PRE"), Name("PRE+M"), Name("POST"),
};

// 24 names: the AN blocks at 0-3, A at 4-9, B at 10-15, CARD at 16-19 and UIN at 20-23.
// kX32OutputBlock has the same first 20 names at the same positions.
constexpr std::array kX32InputBlock{
    Name("AN1-8"),     Name("AN9-16"),    Name("AN17-24"), Name("AN25-32"), Name("A1-8"),     Name("A9-16"),
    Name("A17-24"),    Name("A25-32"),    Name("A33-40"),  Name("A41-48"),  Name("B1-8"),     Name("B9-16"),
    Name("B17-24"),    Name("B25-32"),    Name("B33-40"),  Name("B41-48"),  Name("CARD1-8"),  Name("CARD9-16"),
    Name("CARD17-24"), Name("CARD25-32"), Name("UIN1-8"),  Name("UIN9-16"), Name("UIN17-24"), Name("UIN25-32"),
};

// 61 names at positions 0 to 60, each within NameText::Capacity, which MakeNameText checks when
// kExpanded is built. kFx5to8Type holds some of the same names at other positions: Dual Graphics
// EQ is 27 here and 0 there.
constexpr std::array kFx1to4Type{
    Name("Hall"),
    Name("Ambience"),
    Name("Rich Plate Reverb"),
    Name("Room Reverb"),
    Name("Chamber Reverb"),
    Name("Plate Reverb"),
    Name("Vintage Reverb"),
    Name("Vintage Room"),
    Name("Gated Reverb"),
    Name("Reverse Reverb"),
    Name("Stereo Delay"),
    Name("3 Tap Delay"),
    Name("Rhythm Delay"),
    Name("Stereo Chorus"),
    Name("Stereo Flanger"),
    Name("Stereo Phaser"),
    Name("Dimensional Chorus"),
    Name("Mood Filter"),
    Name("Rotary Speaker"),
    Name("Tremola/Panner"),
    Name("Suboctaver"),
    Name("Delay + Chamber"),
    Name("Chorus + Chamber"),
    Name("Flanger + Chamber"),
    Name("Delay + Chorus"),
    Name("Delay + Flanger"),
    Name("Modulation Delay"),
    Name("Dual Graphics EQ"),
    Name("Stereo Graphics EQ"),
    Name("Dual TruEQ"),
    Name("Stereo TruEQ"),
    Name("Dual DeEsser"),
    Name("Stereo DeEsser"),
    Name("Stereo XTec EQ1"),
    Name("Dual XTec EQ1"),
    Name("Stereo XTec EQ5"),
    Name("Dual XTec EQ5"),
    Name("Wave Designer"),
    Name("Precision Limiter"),
    Name("Stereo Combinator"),
    Name("Dual Combinator"),
    Name("Stereo Fair Compressor"),
    Name("M/S Fair Compressor"),
    Name("Dual Fair Compressor"),
    Name("Stereo Leisure Compressor"),
    Name("Dual Leisure Compressor"),
    Name("Stereo Ultimo Compressor"),
    Name("Dual Ultimo Compressor"),
    Name("Dual Enhancer"),
    Name("Stereo Enhancer"),
    Name("Dual Exciter"),
    Name("Stereo Exciter"),
    Name("Stereo Imager"),
    Name("Edison EX1"),
    Name("Sound Maxer"),
    Name("Dual Guitar Amp"),
    Name("Stereo Guitar Amp"),
    Name("Dual Tube Stage"),
    Name("Stereo Tube Stage"),
    Name("Dual Pitch Shifter"),
    Name("Stereo Pitch Shifter"),
};

// The X-Air's effects, slots 1 to 4, in the X-Air's own numbering: the same effects as the X32's
// slots 1 to 4 (by the same names), in another order.
constexpr std::array kXAirFxType{
    Name("Hall"),
    Name("Chamber Reverb"),
    Name("Room Reverb"),
    Name("Rich Plate Reverb"),
    Name("Plate Reverb"),
    Name("Ambience"),
    Name("Gated Reverb"),
    Name("Reverse Reverb"),
    Name("Vintage Room"),
    Name("Vintage Reverb"),
    Name("Stereo Chorus"),
    Name("Stereo Flanger"),
    Name("Stereo Pitch Shifter"),
    Name("Dual Pitch Shifter"),
    Name("Chorus + Chamber"),
    Name("Flanger + Chamber"),
    Name("Delay + Chamber"),
    Name("Delay + Chorus"),
    Name("Delay + Flanger"),
    Name("Modulation Delay"),
    Name("Stereo Delay"),
    Name("3 Tap Delay"),
    Name("Rhythm Delay"),
    Name("Stereo Graphics EQ"),
    Name("Dual Graphics EQ"),
    Name("Stereo TruEQ"),
    Name("Dual TruEQ"),
    Name("Stereo Phaser"),
    Name("Rotary Speaker"),
    Name("Wave Designer"),
    Name("Precision Limiter"),
    Name("Stereo Enhancer"),
    Name("Dual Enhancer"),
    Name("Stereo Exciter"),
    Name("Dual Exciter"),
    Name("Stereo Guitar Amp"),
    Name("Dual Guitar Amp"),
    Name("Stereo Tube Stage"),
    Name("Dual Tube Stage"),
    Name("Stereo Imager"),
    Name("Tremola/Panner"),
    Name("Mood Filter"),
    Name("Stereo DeEsser"),
    Name("Dual DeEsser"),
    Name("Stereo XTec EQ1"),
    Name("Dual XTec EQ1"),
    Name("Stereo XTec EQ5"),
    Name("Dual XTec EQ5"),
    Name("Stereo Fair Compressor"),
    Name("M/S Fair Compressor"),
    Name("Dual Fair Compressor"),
    Name("Stereo Leisure Compressor"),
    Name("Dual Leisure Compressor"),
    Name("Stereo Ultimo Compressor"),
    Name("Dual Ultimo Compressor"),
    Name("Sound Maxer"),
    Name("Edison EX1"),
    Name("Suboctaver"),
    Name("Dimensional Chorus"),
    Name("Stereo Combinator"),
    Name("Dual Combinator"),
};

// 34 names at positions 0 to 33, numbered independently of kFx1to4Type.
constexpr std::array kFx5to8Type{
    Name("Dual Graphics EQ"),
    Name("Stereo Graphics EQ"),
    Name("Dual TruEQ"),
    Name("Stereo TruEQ"),
    Name("Dual DeEsser"),
    Name("Stereo DeEsser"),
    Name("Stereo XTec EQ1"),
    Name("Dual XTec EQ1"),
    Name("Stereo XTec EQ5"),
    Name("Dual XTec EQ5"),
    Name("Wave Designer"),
    Name("Precision Limiter"),
    Name("Stereo Fair Compressor"),
    Name("M/S Fair Compressor"),
    Name("Dual Fair Compressor"),
    Name("Stereo Leisure Compressor"),
    Name("Dual Leisure Compressor"),
    Name("Stereo Ultimo Compressor"),
    Name("Dual Ultimo Compressor"),
    Name("Dual Enhancer"),
    Name("Stereo Enhancer"),
    Name("Dual Exciter"),
    Name("Stereo Exciter"),
    Name("Stereo Imager"),
    Name("Edison EX1"),
    Name("Sound Maxer"),
    Name("Dual Guitar Amp"),
    Name("Stereo Guitar Amp"),
    Name("Dual Tube Stage"),
    Name("Stereo Tube Stage"),
    Name("Stereo Phaser"),
    Name("Mood Filter"),
    Name("Tremola/Panner"),
    Name("Suboctaver"),
};

// Because the prefix ends in a space, the run yields "Bus 01" to "Bus 16" at 1 to 16; Insert is 0
// and Main MC 17.
constexpr std::array kFx1to4Source{Name("Insert"), Numbered("Bus ", 1, 16, 2), Name("Main MC")};

// Off 0, Ch 01-Ch 32 1-32, Bus 01-Bus 16 33-48, Matrix 1-Matrix 6 49-54, Main LR 55, Main MC 56.
constexpr std::array kFx5to8Source{
    Name("Off"),     Numbered("Ch ", 1, 32, 2), Numbered("Bus ", 1, 16, 2), Numbered("Matrix ", 1, 6, 1),
    Name("Main LR"), Name("Main MC"),
};

// Tables of the X32 outputs and routing blocks, named as the console's firmware 4 names them. The
// command side produces their values (output sources 0..76, output block sources 0..35, AUX IN
// remaps 0..15, iQ speaker types 0..6); the replies show these names.
constexpr std::array kX32OutputSource{
    Name("OFF"),
    Name("MAIN L"),
    Name("MAIN R"),
    Name("M/C"),
    Numbered("MIXBUS", 1, 16, 2),
    Numbered("MATRIX", 1, 6, 1),
    Numbered("DIR CH", 1, 32, 2),
    Numbered("DIR AUX", 1, 8, 1),
    Name("DIR FX1L"),
    Name("DIR FX1R"),
    Name("DIR FX2L"),
    Name("DIR FX2R"),
    Name("DIR FX3L"),
    Name("DIR FX3R"),
    Name("DIR FX4L"),
    Name("DIR FX4R"),
    Name("MON L"),
    Name("MON R"),
    Name("TALKBACK"),
};

// The 8-channel blocks that feed the AES50 and card output blocks: the local, AES50 and card
// blocks, the outputs, P16, aux, then the user outputs and the 32 user inputs.
constexpr std::array kX32OutputBlock{
    Name("AN1-8"),     Name("AN9-16"),    Name("AN17-24"), Name("AN25-32"),  Name("A1-8"),      Name("A9-16"),
    Name("A17-24"),    Name("A25-32"),    Name("A33-40"),  Name("A41-48"),   Name("B1-8"),      Name("B9-16"),
    Name("B17-24"),    Name("B25-32"),    Name("B33-40"),  Name("B41-48"),   Name("CARD1-8"),   Name("CARD9-16"),
    Name("CARD17-24"), Name("CARD25-32"), Name("OUT1-8"),  Name("OUT9-16"),  Name("P161-8"),    Name("P169-16"),
    Name("AUX/CR"),    Name("AUX/TB"),    Name("UOUT1-8"), Name("UOUT9-16"), Name("UOUT17-24"), Name("UOUT25-32"),
    Name("UOUT33-40"), Name("UOUT41-48"), Name("UIN1-8"),  Name("UIN9-16"),  Name("UIN17-24"),  Name("UIN25-32"),
};

// XLR outputs 1-4 and 9-12 take the first four channels of a block, 5-8 and 13-16 the last four.
constexpr std::array kX32XlrOutOdd{
    Name("AN1-4"),     Name("AN9-12"),    Name("AN17-20"), Name("AN25-28"),  Name("A1-4"),      Name("A9-12"),
    Name("A17-20"),    Name("A25-28"),    Name("A33-36"),  Name("A41-44"),   Name("B1-4"),      Name("B9-12"),
    Name("B17-20"),    Name("B25-28"),    Name("B33-36"),  Name("B41-44"),   Name("CARD1-4"),   Name("CARD9-12"),
    Name("CARD17-20"), Name("CARD25-28"), Name("OUT1-4"),  Name("OUT9-12"),  Name("P161-4"),    Name("P169-12"),
    Name("AUX/CR"),    Name("AUX/TB"),    Name("UOUT1-4"), Name("UOUT9-12"), Name("UOUT17-20"), Name("UOUT25-28"),
    Name("UOUT33-36"), Name("UOUT41-44"), Name("UIN1-4"),  Name("UIN9-12"),  Name("UIN17-20"),  Name("UIN25-28"),
};

// Has the same 36 positions as kX32XlrOutOdd, naming the second half of each block; AUX/CR and
// AUX/TB stand unchanged at 24 and 25 in both.
constexpr std::array kX32XlrOutEven{
    Name("AN5-8"),     Name("AN13-16"),   Name("AN21-24"), Name("AN29-32"),   Name("A5-8"),      Name("A13-16"),
    Name("A21-24"),    Name("A29-32"),    Name("A37-40"),  Name("A45-48"),    Name("B5-8"),      Name("B13-16"),
    Name("B21-24"),    Name("B29-32"),    Name("B37-40"),  Name("B45-48"),    Name("CARD5-8"),   Name("CARD13-16"),
    Name("CARD21-24"), Name("CARD29-32"), Name("OUT5-8"),  Name("OUT13-16"),  Name("P165-8"),    Name("P1613-16"),
    Name("AUX/CR"),    Name("AUX/TB"),    Name("UOUT5-8"), Name("UOUT13-16"), Name("UOUT21-24"), Name("UOUT29-32"),
    Name("UOUT37-40"), Name("UOUT45-48"), Name("UIN5-8"),  Name("UIN13-16"),  Name("UIN21-24"),  Name("UIN29-32"),
};

// 16 names at 0 to 15: AUX1-4 at 0, then for AN, A, B, CARD and UIN in turn the widths 2, 4 and 6
// at three positions each.
constexpr std::array kX32AuxInBlock{
    Name("AUX1-4"),  Name("AN1-2"),  Name("AN1-4"),  Name("AN1-6"),  Name("A1-2"),    Name("A1-4"),
    Name("A1-6"),    Name("B1-2"),   Name("B1-4"),   Name("B1-6"),   Name("CARD1-2"), Name("CARD1-4"),
    Name("CARD1-6"), Name("UIN1-2"), Name("UIN1-4"), Name("UIN1-6"),
};

// Tap points of an output, as the console names them.
constexpr std::array kX32OutputTap{
    Name("IN/LC"),  Name("IN/LC+M"), Name("<-EQ"),  Name("<-EQ+M"), Name("EQ->"),
    Name("EQ->+M"), Name("PRE"),     Name("PRE+M"), Name("POST"),
};

// Speaker types 1..6 choose the model tables iQ8 .. iQ18B.
constexpr std::array kIqSpeaker{
    Name("none"), Name("iQ8"), Name("iQ10"), Name("iQ12"), Name("iQ15"), Name("iQ15B"), Name("iQ18B"),
};

constexpr std::array kIqEq{Name("Linear"), Name("Live"), Name("Speech"), Name("Playback"), Name("User")};

// Taking the array by reference as a template argument gives each table its own instantiation and
// its own kExpanded. The count is 1 for a single name and last - first + 1 for a run; for
// kX32InputSource that is 1 + 32 + 6 + 2 + 8 + 16 = 65. Being constexpr, the result can size the
// array in Expand.
template <const auto& Runs>
constexpr size_t EntryCount() {
    size_t count = 0;
    for (const NameRun& run : Runs) count += run.digits == 0 ? 1 : static_cast<size_t>(run.last - run.first + 1);
    return count;
}

// The prefix followed by n in decimal, at least digits long (zeros in front).
constexpr NameText NumberedName(std::string_view prefix, int n, int digits) {
    // Digits are stored least significant first. The loop goes on while n has digits left or fewer
    // than digits have been written, which puts the padding zeros at the front once the digits are
    // read back.
    char number[12] = {};
    int length = 0;
    // Example with prefix IN, n 5 and digits 2: rest 5 writes 5, then rest 0 writes 0 because
    // length 1 < 2, then the loop stops. The copy-back reads 0 and then 5, giving IN05.
    for (int rest = n; rest > 0 || length < digits; rest /= 10) number[length++] = static_cast<char>('0' + rest % 10);
    // Holds a full name plus twelve digits; MakeNameText then rejects any result longer than
    // NameText::Capacity.
    char text[NameText::Capacity + 12] = {};
    size_t at = 0;
    for (char c : prefix) text[at++] = c;
    while (length > 0) text[at++] = number[--length];
    return MakeNameText(std::string_view(text, at));
}

// Every entry of a table, the numbered runs written out, when the program is compiled.
template <const auto& Runs>
constexpr auto Expand() {
    // EntryCount sizes the array, so at ends exactly at table.size(). Entries follow the order of
    // the runs, and that order gives each name its position.
    std::array<NameText, EntryCount<Runs>()> table{};
    size_t at = 0;
    for (const NameRun& run : Runs) {
        if (run.digits == 0) {
            // A single name is copied unchanged; first and last are ignored.
            table[at++] = MakeNameText(run.prefix);
            continue;
        }
        for (int n = run.first; n <= run.last; ++n) table[at++] = NumberedName(run.prefix, n, run.digits);
    }
    return table;
}

// One constant array per table, made when the program is compiled and kept for the whole run,
// which is what lets Table hand out a plain view.
template <const auto& Runs>
constexpr auto kExpanded = Expand<Runs>();

template <const auto& Runs>
NameTable Table() {
    // Wraps kExpanded<Runs> as a span: nothing is copied or allocated, and owned_ stays empty.
    return NameTable(kExpanded<Runs>);
}

// Unequal lengths fail at once. Otherwise each pair of characters is compared after LowerAscii, so
// "in05" matches "In05" but "In5" does not.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

}  // namespace

// Each field is assigned a view of its kExpanded array, so a second call yields views of the same
// arrays. The fields not assigned here, the Iq...ModelNames tables, stay default-constructed and
// empty, so NamePosition returns -1 for any word in them.
EnumNameTables MakeEnumNameTables() {
    EnumNameTables t;
    t.StripColorNames = Table<kStripColor>();
    t.X32InputSourceNames = Table<kX32InputSource>();
    t.XAirInputSourceNames = Table<kXAirInputSource>();
    t.XAirUsbReturnNames = Table<kXAirUsbReturn>();
    t.XAirAuxSourceNames = Table<kXAirAuxSource>();
    t.XAirInsertNames = Table<kXAirInsert>();
    t.XAirMainInsertNames = Table<kXAirMainInsert>();
    t.X32InsertNames = Table<kX32Insert>();
    t.GateModeNames = Table<kGateMode>();
    t.XAirKeySourceNames = Table<kXAirKeySource>();
    t.KeyFilterTypeNames = Table<kKeyFilterType>();
    t.DynRatioNames = Table<kDynRatio>();
    t.ChannelEqTypeNames = Table<kChannelEqType>();
    t.BusEqTypeNames = Table<kBusEqType>();
    t.X32SoloNames = Table<kX32Solo>();
    t.XAirSoloNames = Table<kXAirSolo>();
    t.SendTapNames = Table<kSendTap>();
    t.XAirRoutingSourceNames = Table<kXAirRoutingSource>();
    t.XAirMainRoutingNames = Table<kXAirMainRouting>();
    t.XAirRoutingTapNames = Table<kXAirRoutingTap>();
    t.X32InputBlockNames = Table<kX32InputBlock>();
    t.Fx1to4TypeNames = Table<kFx1to4Type>();
    t.Fx5to8TypeNames = Table<kFx5to8Type>();
    t.Fx1to4SourceNames = Table<kFx1to4Source>();
    t.Fx5to8SourceNames = Table<kFx5to8Source>();
    t.XAirFxTypeNames = Table<kXAirFxType>();
    t.XAirGateModeNames = Table<kXAirGateMode>();
    t.XAirAuxInputSourceNames = Table<kXAirAuxInputSource>();
    t.XAirDynRatioNames = Table<kXAirDynRatio>();
    t.XAirEqTypeNames = Table<kXAirEqType>();
    t.XAirSendTapNames = Table<kXAirSendTap>();
    t.XAirInputSourceAliases = Table<kXAirInputSourceAlias>();
    t.XAirUsbReturnAliases = Table<kXAirUsbReturnAlias>();
    t.XAirInsertAliases = Table<kXAirInsertAlias>();
    t.XAirKeySourceAliases = Table<kXAirKeySourceAlias>();
    t.X32AuxInBlockNames = Table<kX32AuxInBlock>();
    t.X32OutputSourceNames = Table<kX32OutputSource>();
    t.X32OutputBlockNames = Table<kX32OutputBlock>();
    t.X32XlrOutOddNames = Table<kX32XlrOutOdd>();
    t.X32XlrOutEvenNames = Table<kX32XlrOutEven>();
    t.X32OutputTapNames = Table<kX32OutputTap>();
    t.IqSpeakerNames = Table<kIqSpeaker>();
    t.IqEqNames = Table<kIqEq>();
    // The iQ model tables stay empty: the model names of each speaker type are not known here.
    return t;
}

// Builds a table that owns its names. Each name passes through MakeNameText, where a too-long name
// throws at run time. The span points into the vector, and the shared_ptr keeps that vector alive
// for every copy of the table, so copies share one set of entries.
NameTable::NameTable(std::initializer_list<std::string_view> names) {
    auto entries = std::make_shared<std::vector<NameText>>();
    for (std::string_view name : names) entries->push_back(MakeNameText(name));
    // The span is taken before the move; moving the shared_ptr leaves the vector where it is, so
    // the span stays valid.
    entries_ = *entries;
    owned_ = std::move(entries);
}

// Scans linearly from position 0, so with duplicate names the first one wins; an empty table or no
// match gives -1. Example: "in05" in XAirInputSourceNames returns 4, and "inp05" in
// XAirInputSourceAliases returns the same 4.
int NamePosition(const NameTable& table, std::string_view name) {
    for (size_t i = 0; i < table.size(); ++i)
        if (EqualNoCase(table[i], name)) return static_cast<int>(i);
    return -1;
}

}  // namespace qn
