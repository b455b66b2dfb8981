/*
 * Maps an effect type in the common numbering (0..60) and a parameter number counted from 1 to the
 * parameter's display name. kNames holds one '|'-separated string per type in type order, so index
 * t is type t and the n-th field of its string is parameter n. FxParameterName walks to that field
 * without allocating or splitting and returns a view into the constant table. No state is built or
 * shared, so calls may come in any order. A type outside the table, a parameter below 1 or a
 * parameter past the effect's last all yield an empty view.
 */
#include "parameters/fx_parameter_names.h"

#include <array>

namespace qn {

namespace {

// By effect type (the common numbering, 0..60): the names of its parameters 01, 02 ... as the
// console shows them, separated by '|'.
constexpr std::array<std::string_view, 61> kNames{
    // 0 HALL
    "Pre Delay|Decay|Size|Damping|Diffuse|Level|Lo Cut|Hi Cut|Bass Multi|Spread|Shape|Mod Speed",
    // 1 AMBI
    "Pre Delay|Decay|Size|Damping|Diffuse|Level|Lo Cut|Hi Cut|Modulate|Tail Gain",
    // 2 RPLT
    "Pre Delay|Decay|Size|Damping|Diffuse|Level|Lo Cut|Hi Cut|Bass Multi|Spread|Attack|Spin|Echo L|Echo R|Echo Feed L|Echo Feed R",
    // 3 ROOM
    "Pre Delay|Decay|Size|Damping|Diffuse|Level|Lo Cut|Hi Cut|Bass Multi|Spread|Shape|Spin|Echo L|Echo R|Echo Feed L|Echo Feed R",
    // 4 CHAM
    "Pre Delay|Decay|Size|Damping|Diffuse|Level|Lo Cut|Hi Cut|Bass Multi|Spread|Shape|Spin|Reflection L|Reflection L|Reflection Gain L|Reflection Gain R",
    // 5 PLAT
    "Pre Delay|Decay|Size|Damping|Diffuse|Level|Lo Cut|Hi Cut|Bass Multi|Xover|Mod Depth|Mod Speed",
    // 6 VREV
    "Pre Delay|Decay|Modulate|Vintage|Position|Level|Lo Cut|Hi Cut|Lo Multiply|Hi Multiply",
    // 7 VRM
    "Reverb Delay|Decay|Size|Density|ER Level|Level|Lo Multiply|Hi Multiply|Lo Cut|Hi Cut|ER Left|ER Right|Freeze",
    // 8 GATE
    "Pre Delay|Decay|Attack|Density|Spread|Level|Lo Cut|Hi Shv Freq|Hi Shv Gain|Diffuse",
    // 9 RVRS
    "Pre Delay|Decay|Rise|Diffuse|Spread|Level|Lo Cut|Hi Shv Freq|Hi Shv Gain",
    // 10 DLY
    "Mix|Time|Mode|Factor L|Factor R|Offset L/R|Lo Cut|Hi Cut|Feed Lo Cut|Feed Left|Feed Right|Feed Hi Cut",
    // 11 3TAP
    "Time|Gain Base|Pan Base|Feedback|Lo Cut|Hi Cut|Factor A|Gain A|Pan A|Factor B|Gain B|Pan B|Cross Feed|Mono|Dry",
    // 12 4TAP
    "Time|Gain Base|Feedback|Lo Cut|Hi Cut|Spread|Factor A|Gain A|Factor B|Gain B|Factor C|Gain c|Cross Feed|Mono|Dry",
    // 13 CRS
    "Speed|Depth L|Depth R|Delay L|Delay R|Mix|Lo Cut|Hi Cut|Phase|Wave|Spread",
    // 14 FLNG
    "Speed|Depth L|Depth R|Delay L|Delay R|Mix|Lo Cut|Hi Cut|Phase|Feed Lo Cut|Feed Hi Cut|Feed",
    // 15 PHAS
    "Speed|Depth|Resonance|Base|Stages|Mix|Wave|Phase|Env. Modulation|Attack|Hold|Release",
    // 16 DIMC
    "Active|Mode|Dry|Mode 1|Mode 2|Mode 3|Mode 4",
    // 17 FILT
    "Speed|Depth|Resonance|Base|Mode|Mix|Wave|Phase|Env. Modulation|Attack|Release|Drive|Pole|Side Chain",
    // 18 ROTA
    "Lo Speed|Hi Speed|Accelerate|Distance|Balance|Mix|Stop|Speed",
    // 19 PAN
    "Speed|Phase|Wave|Depth|Env. Speed|Env. Depth|Attack|Hold|Release",
    // 20 SUB
    "Active A|Range A|Dry A|Octave-1 A|Octave-2 A|Active B|Range B|Dry B|Octave-1 B|Octave-2 B",
    // 21 D/RV
    "Time|Pattern|Feed Hi Cut|Feedback|Cross Feed|Balance|Pre Delay|Decay|Size|Damping|Lo Cut|Mix",
    // 22 CR/R
    "Speed|Depth|Delay|Phase|Wave|Balance|Pre Delay|Decay|Size|Damping|Lo Cut|Mix",
    // 23 FL/R
    "Speed|Depth|Delay|Phase|Feed|Balance|Pre Delay|Decay|Size|Damping|Lo Cut|Mix",
    // 24 D/CR
    "Time|Pattern|Feed Hi Cut|Feedback|Cross Feed|Balance|Speed|Depth|Delay|Phase|Wave|Mix",
    // 25 D/FL
    "Time|Pattern|Feed Hi Cut|Feedback|Cross Feed|Balance|Speed|Depth|Delay|Phase|Feed|Mix",
    // 26 MODD
    "Time|Delay Factor|Feed|Lo Cut|Hi Cut|Depth|Rate|Setup|Type|Decay|Damping|Balance|Mix",
    // 27 GEQ2
    "20.0 Hz A|25.0 Hz A|31.5 Hz A|40.0 Hz A|50.0 Hz A|63.0 Hz A|80.0 Hz A|100.0 Hz A|125.0 Hz A|160.0 Hz A|200.0 Hz A|250.0 Hz A|315.0 Hz A|400.0 Hz A|500.0 Hz A|630.0 Hz A|800.0 Hz A|1.00 kHz A|1.25 kHz A|1.60 kHz A|2.00 kHz A|2.50 kHz A|3.15 kHz A|4.00 kHz A|5.00 kHz A|6.30 kHz A|8.00 kHz A|10.0 kHz A|12.5 kHz A|16.0 kHz A|20.0 kHz A|Level A|20.0 Hz B|25.0 Hz B|31.5 Hz B|40.0 Hz B|50.0 Hz B|63.0 Hz B|80.0 Hz B|100.0 Hz B|125.0 Hz B|160.0 Hz B|200.0 Hz B|250.0 Hz B|315.0 Hz B|400.0 Hz B|500.0 Hz B|630.0 Hz B|800.0 Hz B|1.00 kHz B|1.25 kHz B|1.60 kHz B|2.00 kHz B|2.50 kHz B|3.15 kHz B|4.00 kHz B|5.00 kHz B|6.30 kHz B|8.00 kHz B|10.0 kHz B|12.5 kHz B|16.0 kHz B|20.0 kHz B|Level B",
    // 28 GEQ
    "20.0 Hz|25.0 Hz|31.5 Hz|40.0 Hz|50.0 Hz|63.0 Hz|80.0 Hz|100.0 Hz|125.0 Hz|160.0 Hz|200.0 Hz|250.0 Hz|315.0 Hz|400.0 Hz|500.0 Hz|630.0 Hz|800.0 Hz|1.00 kHz|1.25 kHz|1.60 kHz|2.00 kHz|2.50 kHz|3.15 kHz|4.00 kHz|5.00 kHz|6.30 kHz|8.00 kHz|10.0 kHz|12.5 kHz|16.0 kHz|20.0 kHz|Level",
    // 29 TEQ2
    "20.0 Hz A|25.0 Hz A|31.5 Hz A|40.0 Hz A|50.0 Hz A|63.0 Hz A|80.0 Hz A|100.0 Hz A|125.0 Hz A|160.0 Hz A|200.0 Hz A|250.0 Hz A|315.0 Hz A|400.0 Hz A|500.0 Hz A|630.0 Hz A|800.0 Hz A|1.00 kHz A|1.25 kHz A|1.60 kHz A|2.00 kHz A|2.50 kHz A|3.15 kHz A|4.00 kHz A|5.00 kHz A|6.30 kHz A|8.00 kHz A|10.0 kHz A|12.5 kHz A|16.0 kHz A|20.0 kHz A|Level A|20.0 Hz B|25.0 Hz B|31.5 Hz B|40.0 Hz B|50.0 Hz B|63.0 Hz B|80.0 Hz B|100.0 Hz B|125.0 Hz B|160.0 Hz B|200.0 Hz B|250.0 Hz B|315.0 Hz B|400.0 Hz B|500.0 Hz B|630.0 Hz B|800.0 Hz B|1.00 kHz B|1.25 kHz B|1.60 kHz B|2.00 kHz B|2.50 kHz B|3.15 kHz B|4.00 kHz B|5.00 kHz B|6.30 kHz B|8.00 kHz B|10.0 kHz B|12.5 kHz B|16.0 kHz B|20.0 kHz B|Level B",
    // 30 TEQ
    "20.0 Hz|25.0 Hz|31.5 Hz|40.0 Hz|50.0 Hz|63.0 Hz|80.0 Hz|100.0 Hz|125.0 Hz|160.0 Hz|200.0 Hz|250.0 Hz|315.0 Hz|400.0 Hz|500.0 Hz|630.0 Hz|800.0 Hz|1.00 kHz|1.25 kHz|1.60 kHz|2.00 kHz|2.50 kHz|3.15 kHz|4.00 kHz|5.00 kHz|6.30 kHz|8.00 kHz|10.0 kHz|12.5 kHz|16.0 kHz|20.0 kHz|Level",
    // 31 DES2
    "Lo Band A|Hi Band A|Lo Band B|Hi Band B|Voice A|Voice B",
    // 32 DES
    "Lo Band|Hi Band|Lo Band S|Hi Band S|Voice|Mode",
    // 33 P1A
    "Active|Gain|Lo Boost|Lo Freq|Lo Attenuation|Hi Width|Hi Boost|Hi Freq|Hi Attenuation|Att Select|Transformer",
    // 34 P1A2
    "Active A|Gain A|Lo Boost A|Lo Freq A|Lo Attenuation A|Hi Width A|Hi Boost A|Hi Freq A|Hi Attenuation A|Att Select A|Transformer A|Active B|Gain B|Lo Boost B|Lo Freq B|Lo Attenuation B|Hi Width B|Hi Boost B|Hi Freq B|Hi Attenuation B|Att Select B|Transformer B",
    // 35 PQ5
    "Active|Gain|Lo Freq|Lo Boost|Mid Freq|Mid Cut|Hi Freq|Hi Boost|Transformer",
    // 36 PQ5S
    "Active A|Gain A|Lo Freq A|Lo Boost A|Mid Freq A|Mid Cut A|Hi Freq A|Hi Boost A|Transformer A|Active B|Gain B|Lo Freq B|Lo Boost B|Mid Freq B|Mid Cut B|Hi Freq B|Hi Boost B|Transformer B",
    // 37 WAVD
    "Attack A|Sustain A|Gain A|Attack B|Sustain B|Gain B",
    // 38 LIM
    "Input Gain|Output Gain|Squeeze|Knee|Attack|Release|Stereo Link|Auto Gain",
    // 39 CMB
    "Active|Band Solo|Mix|Attack|Release|Auto Release|SBC Speed|SBC ON|X-Over|X-Over Slope|Ratio|Threshold|Gain|Band 1 Threshold|Band 1 Gain|Band 1 Lock|Band 2 Threshold|Band 2 Gain|Band 2 Lock|Band 3 Threshold|Band 3 Gain|Band 3 Lock|Band 4 Threshold|Band 4 Gain|Band 4 Lock|Band 5 Threshold|Band 5 Gain|Band 5 Lock|Meter Mode",
    // 40 CMB2
    "Active A|Band Solo A|Mix A|Attack A|Release A|Auto Release A|SBC Speed A|SBC ON A|X-Over A|X-Over Slope A|Ratio A|Threshold A|Gain A|Band 1 Threshold A|Band 1 Gain A|Band 1 Lock A|Band 2 Threshold A|Band 2 Gain A|Band 2 Lock A|Band 3 Threshold A|Band 3 Gain A|Band 3 Lock A|Band 4 Threshold A|Band 4 Gain A|Band 4 Lock A|Band 5 Threshold A|Band 5 Gain A|Band 5 Lock A|Meter Mode A|Active B|Band Solo B|Mix B|Attack B|Release B|Auto Release B|SBC Speed B|SBC ON B|X-Over B|X-Over Slope B|Ratio B|Threshold B|Gain B|Band 1 Threshold B|Band 1 Gain B|Band 1 Lock B|Band 2 Threshold B|Band 2 Gain B|Band 2 Lock B|Band 3 Threshold B|Band 3 Gain B|Band 3 Lock B|Band 4 Threshold B|Band 4 Gain B|Band 4 Lock B|Band 5 Threshold B|Band 5 Gain B|Band 5 Lock B|Meter Mode B",
    // 41 FAC
    "Active|Input Gain|Threshold|Time|Bias|Out Gain|Balance",
    // 42 FAC1M
    "Active|Input Gain M|Threshold M|Time M|Bias M|Out Gain M|Balance M|Input Gain S|Threshold S|Time S|Bias S|Out Gain S|Balance S",
    // 43 FAC2
    "Active A|Input Gain A|Threshold A|Time A|Bias A|Out Gain A|Balance A|Active B|Input Gain B|Threshold B|Time B|Bias B|Out Gain B|Balance B",
    // 44 LEC
    "Active|Gain|Peak|Mode|Output Gain",
    // 45 LEC2
    "Active A|Gain A|Peak A|Mode A|Output Gain A|Active B|Gain B|Peak B|Mode B|Output Gain B",
    // 46 ULC
    "Active|Input Gain|Out Gain|Attack|Release|Ratio",
    // 47 ULC2
    "Active A|Input Gain A|Out Gain A|Attack A|Release A|Ratio A|Active B|Input Gain B|Out Gain B|Attack B|Release B|Ratio B",
    // 48 ENH2
    "Out Gain A|Bass Gain A|Bass Freq A|Mid Gain A|Mid Q A|Hi Gain A|Hi Freq A|Solo A|Out Gain B|Bass Gain B|Bass Freq B|Mid Gain B|Mid Q B|Hi Gain B|Hi Freq B|Solo B",
    // 49 ENH
    "Out Gain|Spread|Bass Gain|Bass Freq|Mid Gain|Mid Q|Hi Gain|Hi Freq|Solo",
    // 50 EXC2
    "Tune A|Peak A|Zero Fill A|Timbre A|Harmonics A|Mix A|Solo A|Tune B|Peak B|Zero Fill B|Timbre B|Harmonics B|Mix B|Solo B",
    // 51 EXC
    "Tune|Peak|Zero Fill|Timbre|Harmonics|Mix|Solo",
    // 52 IMG
    "Balance|Mono Pan|Stereo Pan|Shv Gain|Shv Freq|Shv Q|Out Gain",
    // 53 EDI
    "Active|Input Mode|Output Mode|ST Spread|LMF Spread|Balance|Center Distance|Out Gain",
    // 54 SON
    "Active A|Lo Contour A|Process A|Gain A|Active B|Lo Contour B|Process B|Gain B",
    // 55 AMP2
    "Preamp A|Buzz A|Punch A|Crunch A|Drive A|Level A|Low A|High A|Cabinet A|Preamp B|Buzz B|Punch B|Crunch B|Drive B|Level B|Low B|High B|Cabinet B",
    // 56 AMP
    "Preamp|Buzz|Punch|Crunch|Drive|Level|Low|High|Cabinet",
    // 57 DRV2
    "Drive A|Even Har A|Odd Har A|Gain A|Lo Cut A|Hi Cut A|Lo Gain A|Lo Freq A|Hi Gain A|Hi Freq A|Drive B|Even Har B|Odd Har B|Gain B|Lo Cut B|Hi Cut B|Lo Gain B|Lo Freq B|Hi Gain B|Hi Freq B",
    // 58 DRV
    "Drive|Even Har|Odd Har|Gain|Lo Cut|Hi Cut|Lo Gain|Lo Freq|Hi Gain|Hi Freq",
    // 59 PIT2
    "SemiTone 1|Cent 1|Delay 1|Gain 1|Pan 1|Mix|SemiTone 2|Cent 2|Delay 2|Gain 2|Pan 2|Hi Cut",
    // 60 PIT
    "SemiTone|Cent|Delay|Lo Cut|Hi Cut|Mix",
};

}  // namespace

// The method counts fields rather than splitting the whole string: each pass of the loop drops one
// name and the bar after it, so after parameter - 1 passes the wanted name is at the front.
// Example: type 60 (PIT) with parameter 3 drops "SemiTone|" and "Cent|", which leaves "Delay|Lo
// Cut|Hi Cut|Mix", and the first field "Delay" is returned. The returned view points into kNames,
// which has static storage, so it stays valid for the whole run.
std::string_view FxParameterName(int32_t type, int32_t parameter) {
    // The range test comes before indexing, and because || stops early, the cast to size_t is only
    // reached for a non-negative type, so -1 (what CommonFxType gives for an effect a slot lacks)
    // cannot wrap to a huge index. Parameter 0 or below is refused because the numbering of
    // '/fx/<slot>/par/NN' starts at 01.
    if (type < 0 || static_cast<size_t>(type) >= kNames.size() || parameter < 1) return {};
    // This copies the view, not the text: remove_prefix below only moves this local view's start,
    // and the table itself never changes.
    std::string_view names = kNames[static_cast<size_t>(type)];
    // n counts the names already passed over, so the loop runs parameter - 1 times, and not at all
    // for parameter 1.
    for (int32_t n = 1; n < parameter; ++n) {
        // The search covers only what remains of the view, so each pass finds the bar that ends
        // the current first name.
        const size_t bar = names.find('|');
        // Running out of bars before reaching the parameter means the effect has fewer parameters.
        // Type 60 has six names and five bars, so parameter 7 finds no bar on its sixth pass and
        // returns empty instead of repeating the last name.
        if (bar == std::string_view::npos) return {};
        // This skips the name and its bar. bar + 1 is at most the view's size because the bar was
        // found inside it.
        names.remove_prefix(bar + 1);
    }
    // The text is taken up to the next bar. For the last name, find gives npos and substr keeps
    // the rest, so "Mix" of type 60 comes back whole. Example: type 16 (DIMC) with parameter 1
    // skips the loop and gives "Active".
    return names.substr(0, names.find('|'));
}

}  // namespace qn
