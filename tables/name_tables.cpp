#include "tables/name_tables.h"

#include <array>
#include <span>

#include "command/words.h"

namespace qn {

namespace {

// One entry, or a numbered run of entries ("IN01" to "IN32": prefix "IN", 1 to 32, two digits).
struct NameRun {
    std::string_view prefix;
    int first;
    int last;
    int digits;  // 0: the prefix is the entry itself
};

constexpr NameRun Name(std::string_view name) { return {name, 0, 0, 0}; }
constexpr NameRun Numbered(std::string_view prefix, int first, int last, int digits) {
    return {prefix, first, last, digits};
}

constexpr std::array kStripColor{
    Name("OFF"),  Name("RED"),   Name("GREEN"),   Name("YELLOW"),   Name("BLUE"),  Name("MAGENTA"),
    Name("CYAN"), Name("WHITE"), Name("IOFF"),    Name("IRED"),     Name("IGREEN"), Name("IYELLOW"),
    Name("IBLUE"), Name("IMAGENTA"), Name("ICYAN"), Name("IWHITE"),
};

constexpr std::array kX32InputSource{
    Name("OFF"),  Numbered("IN", 1, 32, 2), Numbered("AUX", 1, 6, 1), Name("USBL"), Name("USBR"),
    Name("FX1L"), Name("FX1R"), Name("FX2L"), Name("FX2R"), Name("FX3L"), Name("FX3R"), Name("FX4L"),
    Name("FX4R"), Numbered("BUS", 1, 16, 2),
};

constexpr std::array kXAirInputSource{
    Numbered("INP", 1, 16, 2), Name("LINE17"), Name("LINE18"), Name("OFF"),
};

constexpr std::array kXAirUsbReturn{Numbered("USB", 1, 18, 2)};

constexpr std::array kXAirAuxSource{
    Name("U0102"), Name("U0304"), Name("U0506"), Name("U0708"), Name("U0910"),
    Name("U1112"), Name("U1314"), Name("U1516"), Name("U1718"),
};

constexpr std::array kXAirInsert{
    Name("OFF"),  Name("FX1L"), Name("FX1R"), Name("FX2L"), Name("FX2R"),
    Name("FX3L"), Name("FX3R"), Name("FX4L"), Name("FX4R"),
};

constexpr std::array kXAirMainInsert{Name("OFF"), Name("FX1"), Name("FX2"), Name("FX3"), Name("FX4")};

constexpr std::array kX32Insert{
    Name("OFF"),  Name("FX1L"), Name("FX1R"), Name("FX2L"), Name("FX2R"), Name("FX3L"),
    Name("FX3R"), Name("FX4L"), Name("FX4R"), Name("FX5L"), Name("FX5R"), Name("FX6L"),
    Name("FX6R"), Name("FX7L"), Name("FX7R"), Name("FX8L"), Name("FX8R"), Numbered("AUX", 1, 6, 1),
};

constexpr std::array kGateMode{Name("EXP2"), Name("EXP3"), Name("EXP4"), Name("GATE"), Name("DUCK")};

constexpr std::array kXAirKeySource{Name("SELF"), Numbered("CH", 1, 16, 2), Numbered("BUS", 1, 6, 2)};

constexpr std::array kKeyFilterType{
    Name("LC6"), Name("LC12"), Name("HC6"), Name("HC12"), Name("1.0"),
    Name("2.0"), Name("3.0"),  Name("5.0"), Name("10.0"),
};

constexpr std::array kDynRatio{
    Name("1.1"), Name("1.3"), Name("1.5"), Name("2.0"),  Name("2.5"),  Name("3.0"),
    Name("4.0"), Name("5.0"), Name("7.0"), Name("10.0"), Name("20.0"), Name("100.0"),
};

constexpr std::array kChannelEqType{
    Name("LCUT"), Name("LSHV"), Name("PEQ"), Name("VEQ"), Name("HSHV"), Name("HCUT"),
};

constexpr std::array kBusEqType{
    Name("LCUT"), Name("LSHV"), Name("PEQ"),  Name("VEQ"),  Name("HSHV"), Name("HCUT"), Name("BU6"),
    Name("BU12"), Name("BS12"), Name("LR12"), Name("BU18"), Name("BU24"), Name("BS24"), Name("LR24"),
};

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

constexpr std::array kSendTap{
    Name("INPUT"), Name("PREEQ"), Name("POSTEQ"), Name("PREFADER"), Name("POSTFADER"), Name("GROUP"),
};

constexpr std::array kXAirRoutingSource{
    Numbered("CH", 1, 16, 2),
    Name("AuxL"), Name("AuxR"), Name("Fx1L"), Name("Fx1R"), Name("Fx2L"),
    Name("Fx2R"), Name("Fx3L"), Name("Fx3R"), Name("Fx4L"), Name("Fx4R"),
    Numbered("Bus", 1, 6, 1),
    Numbered("Send", 1, 4, 1),
    Name("L"), Name("R"),
    Numbered("U", 1, 18, 2),
};

constexpr std::array kXAirMainRouting{
    Name("LR"),    Name("MON"),   Name("U0102"), Name("U0304"), Name("U0506"), Name("U0708"),
    Name("U0910"), Name("U1112"), Name("U1314"), Name("U1516"), Name("U1718"),
};

constexpr std::array kXAirRoutingTap{
    Name("AIN"),    Name("AIN+M"),    Name("IN"),  Name("IN+M"),  Name("PREEQ"), Name("PREEQ+M"),
    Name("POSTEQ"), Name("POSTEQ+M"), Name("PRE"), Name("PRE+M"), Name("POST"),
};

constexpr std::array kX32InputBlock{
    Name("AN1-8"),    Name("AN9-16"),    Name("AN17-24"),    Name("AN25-32"),   Name("A1-8"),
    Name("A9-16"),    Name("A17-24"),    Name("A25-32"),     Name("A33-40"),    Name("A41-48"),
    Name("B1-8"),     Name("B9-16"),     Name("B17-24"),     Name("B25-32"),    Name("B33-40"),
    Name("B41-48"),   Name("CARD1-8"),   Name("CARD9-16"),   Name("CARD17-24"), Name("CARD25-32"),
    Name("OUT1-8"),   Name("OUT9-16"),   Name("P161-8"),     Name("P169-16"),   Name("AUX1-6/Mon"),
    Name("AuxIN1-6/TB"),
};

constexpr std::array kFx1to4Type{
    Name("Hall"), Name("Ambience"), Name("Rich Plate Reverb"), Name("Room Reverb"), Name("Chamber Reverb"),
    Name("Plate Reverb"), Name("Vintage Reverb"), Name("Vintage Room"), Name("Gated Reverb"),
    Name("Reverse Reverb"),
    Name("Stereo Delay"), Name("3 Tap Delay"), Name("Rhythm Delay"), Name("Stereo Chorus"),
    Name("Stereo Flanger"), Name("Stereo Phaser"), Name("Dimensional Chorus"), Name("Mood Filter"),
    Name("Rotary Speaker"), Name("Tremola/Panner"),
    Name("Suboctaver"), Name("Delay + Chamber"), Name("Chorus + Chamber"), Name("Flanger + Chamber"),
    Name("Delay + Chorus"), Name("Delay + Flanger"), Name("Modulation Delay"), Name("Dual Graphics EQ"),
    Name("Stereo Graphics EQ"), Name("Dual TruEQ"),
    Name("Stereo TruEQ"), Name("Dual DeEsser"), Name("Stereo DeEsser"), Name("Stereo XTec EQ1"),
    Name("Dual XTec EQ1"), Name("Stereo XTec EQ5"), Name("Dual XTec EQ5"), Name("Wave Designer"),
    Name("Precision Limiter"), Name("Stereo Combinator"),
    Name("Dual Combinator"), Name("Stereo Fair Compressor"), Name("M/S Fair Compressor"),
    Name("Dual Fair Compressor"), Name("Stereo Leisure Compressor"), Name("Dual Leisure Compressor"),
    Name("Stereo Ultimo Compressor"), Name("Dual Ultimo Compressor"), Name("Dual Enhancer"),
    Name("Stereo Enhancer"),
    Name("Dual Exciter"), Name("Stereo Exciter"), Name("Stereo Imager"), Name("Edison EX1"),
    Name("Sound Maxer"), Name("Dual Guitar Amp"), Name("Stereo Guitar Amp"), Name("Dual Tube Stage"),
    Name("Stereo Tube Stage"), Name("Dual Pitch Shifter"),
    Name("Stereo Pitch Shifter"),
};

constexpr std::array kFx5to8Type{
    Name("Dual Graphics EQ"), Name("Stereo Graphics EQ"), Name("Dual TruEQ"), Name("Stereo TruEQ"),
    Name("Dual DeEsser"), Name("Stereo DeEsser"), Name("Stereo XTec EQ1"), Name("Dual XTec EQ1"),
    Name("Stereo XTec EQ5"), Name("Dual XTec EQ5"),
    Name("Wave Designer"), Name("Precision Limiter"), Name("Stereo Fair Compressor"),
    Name("M/S Fair Compressor"), Name("Dual Fair Compressor"), Name("Stereo Leisure Compressor"),
    Name("Dual Leisure Compressor"), Name("Stereo Ultimo Compressor"), Name("Dual Ultimo Compressor"),
    Name("Dual Enhancer"),
    Name("Stereo Enhancer"), Name("Dual Exciter"), Name("Stereo Exciter"), Name("Stereo Imager"),
    Name("Edison EX1"), Name("Sound Maxer"), Name("Dual Guitar Amp"), Name("Stereo Guitar Amp"),
    Name("Dual Tube Stage"), Name("Stereo Tube Stage"),
    Name("Stereo Phaser"), Name("Mood Filter"), Name("Tremola/Panner"), Name("Suboctaver"),
};

constexpr std::array kFx1to4Source{Name("Insert"), Numbered("Bus ", 1, 16, 2), Name("Main MC")};

constexpr std::array kFx5to8Source{
    Name("Off"),
    Numbered("Ch ", 1, 32, 2),
    Numbered("Bus ", 1, 16, 2),
    Numbered("Matrix ", 1, 6, 1),
    Name("Main LR"),
    Name("Main MC"),
};

NameTable Expand(std::span<const NameRun> runs) {
    NameTable table;
    for (const NameRun& run : runs) {
        if (run.digits == 0) {
            table.emplace_back(run.prefix);
            continue;
        }
        for (int n = run.first; n <= run.last; ++n) table.push_back(std::string(run.prefix) + ZeroPad(n, run.digits));
    }
    return table;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

}  // namespace

EnumNameTables MakeEnumNameTables() {
    EnumNameTables t;
    t.StripColorNames = Expand(kStripColor);
    t.X32InputSourceNames = Expand(kX32InputSource);
    t.XAirInputSourceNames = Expand(kXAirInputSource);
    t.XAirUsbReturnNames = Expand(kXAirUsbReturn);
    t.XAirAuxSourceNames = Expand(kXAirAuxSource);
    t.XAirInsertNames = Expand(kXAirInsert);
    t.XAirMainInsertNames = Expand(kXAirMainInsert);
    t.X32InsertNames = Expand(kX32Insert);
    t.GateModeNames = Expand(kGateMode);
    t.XAirKeySourceNames = Expand(kXAirKeySource);
    t.KeyFilterTypeNames = Expand(kKeyFilterType);
    t.DynRatioNames = Expand(kDynRatio);
    t.ChannelEqTypeNames = Expand(kChannelEqType);
    t.BusEqTypeNames = Expand(kBusEqType);
    t.X32SoloNames = Expand(kX32Solo);
    t.XAirSoloNames = Expand(kXAirSolo);
    t.SendTapNames = Expand(kSendTap);
    t.XAirRoutingSourceNames = Expand(kXAirRoutingSource);
    t.XAirMainRoutingNames = Expand(kXAirMainRouting);
    t.XAirRoutingTapNames = Expand(kXAirRoutingTap);
    t.X32InputBlockNames = Expand(kX32InputBlock);
    t.Fx1to4TypeNames = Expand(kFx1to4Type);
    t.Fx5to8TypeNames = Expand(kFx5to8Type);
    t.Fx1to4SourceNames = Expand(kFx1to4Source);
    t.Fx5to8SourceNames = Expand(kFx5to8Source);
    // The further tables of the parameter layer stay empty: their names are not known yet.
    return t;
}

int NamePosition(const NameTable& table, std::string_view name) {
    for (size_t i = 0; i < table.size(); ++i)
        if (EqualNoCase(table[i], name)) return static_cast<int>(i);
    return -1;
}

}  // namespace qn
