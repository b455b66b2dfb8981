/*
 * Turns a console reply about an FX slot into display text: an effect name for a type, a source
 * name for a source, and for a parameter a value on the console's own scale with a unit, or a
 * choice label. A parameter goes through DisplayOf, which folds dual effects onto single-side rows
 * (kXtecDuals, then kRepeats) and takes the first matching row of kReplyRows. ShowValue then
 * checks the value against the parameter of fx_effect_model.h and formats it. FormatFxValue needs
 * the context's stored type and slot and clears both after every message. FxParameterUnit reads
 * the same rows.
 */
#include "parameters/fx_reply_formatter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/scales.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/fx_effect_model.h"
#include "parameters/fx_numbering.h"
#include "parameters/fx_parameter_table.h"

namespace qn {

namespace {

// These are the kinds of text a parameter can get. The first three format the float on the
// parameter's scale; the other four read the integer choice index and need a Choices parameter,
// and ShowValue refuses a mismatch.
enum class Show : uint8_t {
    Integer,  // the scaled value rounded to an integer
    Fixed1,   // one decimal, thousands grouped
    Fixed2,   // two decimals, thousands grouped
    OffOn,    // 0 "Off", other "On"
    Pair,     // 0 first text, other second text ("Front|Rear")
    Labels,   // "n=label|n=label"; other integers: no text
    Named,    // the console's own name of choice i
};

// How a parameter's value is shown; the scale and bounds of a number are the parameter's own
// (FxEffectParameterOf), the labels of a list name the console's choices in order, in words of
// their own where the console's names are abbreviations ("ST|X|M" reads "stereo|crossover|mono").
struct Display {
    // Integer by default, so a Display built with only a unit shows a rounded number.
    Show Kind = Show::Integer;
    // Appended verbatim after the number, leading blank included. FxParameterUnit matches it
    // exactly, so " Hz" and "Hz" would differ.
    std::string_view Unit;
    // Read only by Pair ("first|second") and Labels ("n=text|..."); it stays empty for the other
    // kinds.
    std::string_view Texts;
};

// One line of kReplyRows: a Display for a run of parameter numbers of the types in a mask.
struct ReplyRow {
    // Bit t is set for common type t, built with T or Tr. DisplayOf tests the bit of the type left
    // after folding dual effects.
    uint64_t Types;
    int8_t First;  // parameter numbers First..Last
    // Inclusive, so a row whose First equals Last covers exactly one parameter.
    int8_t Last;
    Display Shown;
};

// Dual effects whose B side repeats the A side: parameter p in First..Last reads as p - Offset.
struct RepeatRow {
    // Compared after the XTec alias step; the types here and in kXtecDuals do not overlap.
    int8_t Type;
    int8_t First;
    int8_t Last;
    // Subtracted once. For type 43 the B side's Input Gain at 9 becomes 2, the A side's Input
    // Gain.
    int8_t Offset;
};

// Shorthand constructors that keep each row of kReplyRows on one line; an omitted unit stays
// empty.
constexpr Display Int(std::string_view unit = {}) { return {Show::Integer, unit, {}}; }
constexpr Display Fix1(std::string_view unit = {}) { return {Show::Fixed1, unit, {}}; }
constexpr Display Fix2(std::string_view unit = {}) { return {Show::Fixed2, unit, {}}; }
constexpr Display OffOn() { return {Show::OffOn, {}, {}}; }
constexpr Display Pair(std::string_view texts) { return {Show::Pair, {}, texts}; }
constexpr Display Labels(std::string_view texts) { return {Show::Labels, {}, texts}; }
constexpr Display Named() { return {Show::Named, {}, {}}; }

// Short names for the mask builders of fx_parameter_table.h, used only inside the tables.
constexpr uint64_t T(std::initializer_list<int> types) { return FxTypes(types); }
constexpr uint64_t Tr(int first, int last) { return FxTypeRange(first, last); }

// Labels of the combinators' Ratio, parameter 11: index 13 reads "Limiter", and lower indexes read
// a ratio number.
constexpr std::string_view kRatioLabels =
    "0=1.1|1=1.2|2=1.3|3=1.5|4=1.7|5=2|6=2.5|7=3|8=3.5|9=4|10=5|11=7|12=10|13=Limiter";

// First matching row wins; rows of a type that differ from a shared row come before it.
constexpr std::array kReplyRows = std::to_array<ReplyRow>({
    // Reverbs 0 to 9.
    {T({0, 1, 2, 3, 4, 5, 8, 9}), 1, 1, Int(" ms")},
    {T({6}), 1, 1, Int(" ms")},
    {T({7}), 1, 1, Int(" ms")},
    {T({0}), 2, 2, Fix2(" sec")},
    {T({1}), 2, 2, Fix2(" sec")},
    {T({2, 3, 4}), 2, 2, Fix2(" sec")},
    {T({5}), 2, 2, Fix2(" sec")},
    {T({6}), 2, 2, Fix2(" sec")},
    {T({7}), 2, 2, Fix2(" sec")},
    {T({8, 9}), 2, 2, Fix1(" ms")},
    {T({0, 1, 5, 7}), 3, 3, Int()},
    {T({2}), 3, 3, Int(" m")},
    {T({3, 4}), 3, 3, Int(" m")},
    {T({6}), 3, 3, Int(" %")},
    {T({8}), 3, 3, Int()},
    {T({9}), 3, 3, Int()},
    {Tr(0, 5), 4, 4, Int(" Hz")},
    {T({6}), 4, 4, OffOn()},
    {T({7}), 4, 4, Int()},
    {T({8}), 4, 4, Int()},
    {T({9}), 4, 4, Int()},
    {Tr(0, 5), 5, 5, Int()},
    {T({6}), 5, 5, Pair("Front|Rear")},
    {T({7, 8, 9}), 5, 5, Int(" %")},
    {Tr(0, 9), 6, 6, Fix1(" db")},
    {T({0, 1, 2, 3, 4, 5, 6, 8, 9}), 7, 7, Int(" Hz")},
    {T({7}), 7, 8, Fix2()},
    {T({0, 1, 2, 3, 4, 5, 8, 9}), 8, 8, Int(" Hz")},
    {T({6}), 8, 8, Int(" Hz")},
    {T({0, 5, 6}), 9, 9, Fix2()},
    {T({1}), 9, 10, Int(" %")},
    {T({2, 3, 4}), 9, 9, Fix2()},
    {T({7}), 9, 9, Int(" Hz")},
    {T({8, 9}), 9, 9, Fix1(" db")},
    {T({0}), 10, 10, Int()},
    {T({2, 3, 4}), 10, 10, Int()},
    {T({5}), 10, 10, Fix2(" Hz")},
    {T({6}), 10, 10, Fix2()},
    {T({7}), 10, 10, Int(" Hz")},
    {T({8}), 10, 10, Int()},
    {T({0, 3, 4}), 11, 11, Int()},
    {T({2}), 11, 11, Int()},
    {T({5}), 11, 11, Int()},
    {T({7}), 11, 12, Int(" ms")},
    {T({0, 5}), 12, 12, Int()},
    {T({2, 3, 4}), 12, 12, Int(" %")},
    {T({2, 3}), 13, 14, Int(" ms")},
    {T({2, 3}), 15, 16, Int(" %")},
    {T({4}), 13, 14, Int(" ms")},
    {T({4}), 15, 16, Int(" %")},
    {T({7}), 13, 13, OffOn()},

    // Delays 10 to 12.
    {T({10}), 1, 1, Int(" %")},
    {T({10}), 2, 2, Int(" ms")},
    {T({10}), 3, 3, Labels("0=stereo|1=crossover|2=mono")},
    {T({10}), 4, 5, Named()},
    {T({10}), 6, 6, Int(" ms")},
    {T({10}), 7, 7, Int(" Hz")},
    {T({10}), 8, 8, Int(" Hz")},
    {T({10}), 9, 9, Int(" Hz")},
    {T({10}), 10, 11, Int(" %")},
    {T({10}), 12, 12, Int(" Hz")},
    {T({11}), 1, 1, Int(" ms")},
    {T({11}), 2, 2, Int(" %")},
    {T({11}), 3, 3, Int(" %")},
    {T({11}), 4, 4, Int(" %")},
    {T({11}), 5, 5, Int(" Hz")},
    {T({11}), 6, 6, Int(" Hz")},
    {T({11}), 7, 7, Named()},
    {T({11}), 8, 8, Int(" %")},
    {T({11}), 9, 9, Int(" %")},
    {T({11}), 10, 10, Named()},
    {T({11}), 11, 11, Int(" %")},
    {T({11}), 12, 12, Int(" %")},
    {T({11, 12}), 13, 15, OffOn()},
    {T({12}), 1, 1, Int(" ms")},
    {T({12}), 2, 3, Int(" %")},
    {T({12}), 4, 4, Int(" Hz")},
    {T({12}), 5, 5, Int(" Hz")},
    {T({12}), 6, 6, Int()},
    {T({12}), 7, 7, Named()},
    {T({12}), 9, 9, Named()},
    {T({12}), 11, 11, Named()},
    {T({12}), 8, 8, Int(" %")},
    {T({12}), 10, 10, Int(" %")},
    {T({12}), 12, 12, Int(" %")},

    // Modulation effects 13 to 20.
    {T({13, 14}), 1, 1, Fix2(" Hz")},
    {T({13, 14}), 2, 3, Int(" %")},
    {T({13, 14}), 4, 5, Fix2(" ms")},
    {T({13, 14}), 6, 6, Int(" %")},
    {T({13, 14}), 7, 7, Int(" Hz")},
    {T({13, 14}), 8, 8, Int(" Hz")},
    {T({13, 14}), 9, 9, Int()},
    {T({13}), 10, 11, Int(" %")},
    {T({14}), 10, 10, Fix2(" Hz")},
    {T({14}), 11, 11, Int(" Hz")},
    {T({14}), 12, 12, Int(" %")},
    {T({15}), 1, 1, Fix2(" Hz")},
    {T({15}), 2, 2, Int(" %")},
    {T({15}), 3, 3, Int(" %")},
    {T({15}), 4, 4, Int()},
    {T({15}), 5, 5, Int()},
    {T({15}), 6, 6, Int(" %")},
    {T({15}), 7, 7, Int()},
    {T({15}), 8, 8, Int()},
    {T({15, 17}), 9, 9, Int(" %")},
    {T({15, 17}), 10, 10, Int(" ms")},
    {T({15, 17}), 11, 11, Int(" ms")},
    {T({15}), 12, 12, Int(" ms")},
    {T({16}), 2, 2, Pair("Mono|Stereo")},
    {T({16}), 1, 7, OffOn()},
    {T({17}), 1, 1, Fix2(" Hz")},
    {T({17}), 2, 3, Int(" %")},
    {T({17}), 4, 4, Int(" Hz")},
    {T({17}), 5, 5, Labels("0=LP|1=HP|2=BP|3=Notch")},
    {T({17}), 6, 6, Int(" %")},
    {T({17}), 7, 7, Labels("0=Tri|1=Sin|2=Saw|3=Saw-|4=Rmp|5=Squ|6=Rnd")},
    {T({17}), 8, 8, Int()},
    {T({17}), 12, 12, Int(" %")},
    {T({17}), 13, 13, Named()},
    {T({17}), 14, 14, OffOn()},
    {T({18}), 1, 1, Fix2(" Hz")},
    {T({18}), 2, 2, Fix2(" Hz")},
    {T({18}), 3, 4, Int(" %")},
    {T({18}), 5, 5, Int(" %")},
    {T({18}), 6, 6, Int(" %")},
    {T({18}), 7, 7, Pair("Run|Stop")},
    {T({18}), 8, 8, Pair("Slow|Fast")},
    {T({19}), 1, 1, Fix2(" Hz")},
    {T({19}), 2, 2, Int()},
    {T({19}), 3, 3, Int()},
    {T({19}), 4, 6, Int(" %")},
    {T({19}), 7, 7, Int(" ms")},
    {T({19}), 8, 8, Int(" ms")},
    {T({19}), 9, 9, Int(" ms")},
    {T({20}), 1, 1, OffOn()},
    {T({20}), 2, 2, Labels("0=Lo|1=Mid|2=Hi")},
    {T({20}), 3, 5, Int(" %")},
    {T({20}), 6, 6, OffOn()},
    {T({20}), 7, 7, Labels("0=Lo|1=Mid|2=Hi")},
    {T({20}), 8, 8, Int(" %")},
    {T({20}), 9, 10, Int(" %")},

    // Combined effects 21 to 26.
    {T({21, 24, 25}), 1, 1, Int(" ms")},
    {T({21, 24, 25}), 2, 2, Named()},
    {T({21, 24, 25}), 3, 3, Int(" Hz")},
    {T({21, 24, 25}), 4, 4, Int(" %")},
    {T({22, 23}), 1, 1, Fix2(" Hz")},
    {T({22, 23}), 2, 2, Int(" %")},
    {T({22, 23}), 3, 3, Fix2(" ms")},
    {T({22, 23}), 4, 4, Int()},
    {T({23}), 5, 5, Int(" %")},
    {Tr(21, 25), 5, 5, Int(" %")},
    {Tr(21, 25), 6, 6, Int()},
    {T({21, 22, 23}), 7, 7, Int(" ms")},
    {T({21, 22, 23}), 8, 8, Fix2(" sec")},
    {T({21, 22, 23}), 9, 9, Int()},
    {T({21, 22, 23}), 10, 10, Int(" Hz")},
    {T({21, 22, 23}), 11, 11, Int(" Hz")},
    {T({21, 22, 23}), 12, 12, Int(" %")},
    {T({24, 25}), 7, 7, Fix2(" Hz")},
    {T({24, 25}), 8, 8, Int(" %")},
    {T({24, 25}), 9, 9, Fix2(" ms")},
    {T({24, 25}), 10, 10, Int()},
    {T({25}), 11, 11, Int(" %")},
    {T({24, 25}), 11, 12, Int(" %")},
    {T({26}), 1, 1, Int(" ms")},
    {T({26}), 2, 2, Named()},
    {T({26}), 3, 3, Int(" %")},
    {T({26}), 4, 4, Int(" Hz")},
    {T({26}), 5, 5, Int(" Hz")},
    {T({26}), 6, 6, Int(" %")},
    {T({26}), 7, 7, Fix2(" Hz")},
    {T({26}), 8, 8, Pair("Parallel|Serial")},
    {T({26}), 9, 9, Labels("0=Ambience|1=Club|2=Hall")},
    {T({26}), 10, 10, Fix1()},
    {T({26}), 11, 11, Int(" Hz")},
    {T({26}), 12, 12, Int()},
    {T({26}), 13, 13, Int(" %")},

    // Graphic EQs, de-essers, XTec EQs.
    {Tr(27, 30), 1, 64, Fix1(" db")},
    {T({31, 32}), 1, 4, Int()},
    {T({31}), 5, 6, Pair("Female|Male")},
    {T({32}), 5, 5, Pair("Female|Male")},
    {T({32}), 6, 6, Pair("Stereo|Mid/Side")},
    {T({33}), 1, 1, OffOn()},
    {T({33}), 2, 2, Fix2(" db")},
    {T({33}), 3, 3, Fix1()},
    {T({33}), 4, 4, Named()},
    {T({33}), 5, 7, Fix1()},
    {T({33}), 8, 8, Named()},
    {T({33}), 9, 9, Fix1()},
    {T({33}), 10, 10, Named()},
    {T({33}), 11, 11, OffOn()},
    {T({35}), 1, 1, OffOn()},
    {T({35}), 2, 2, Fix2(" db")},
    {T({35}), 3, 3, Named()},
    {T({35}), 4, 4, Fix1()},
    {T({35}), 5, 5, Named()},
    {T({35}), 6, 6, Fix1()},
    {T({35}), 7, 7, Named()},
    {T({35}), 8, 8, Fix1()},
    {T({35}), 9, 9, OffOn()},

    // Wave Designer, Precision Limiter, Combinators.
    {T({37}), 1, 2, Int(" %")},
    {T({37}), 3, 3, Fix1(" db")},
    {T({37}), 4, 5, Int(" %")},
    {T({37}), 6, 6, Fix1(" db")},
    {T({38}), 1, 1, Fix1(" db")},
    {T({38}), 2, 2, Fix1(" db")},
    {T({38}), 3, 3, Int(" %")},
    {T({38}), 4, 4, Int(" db")},
    {T({38}), 5, 5, Fix2(" ms")},
    {T({38}), 6, 6, Int(" ms")},
    {T({38}), 7, 8, OffOn()},
    {T({39, 40}), 1, 1, OffOn()},
    {T({39, 40}), 2, 2, Labels("0=Off|1=BD1|2=BD2|3=BD3|4=BD4|5=BD5")},
    {T({39, 40}), 3, 3, Int(" %")},
    {T({39, 40}), 4, 4, Int()},
    {T({39, 40}), 5, 5, Int(" ms")},
    {T({39, 40}), 6, 6, OffOn()},
    {T({39, 40}), 7, 7, Int()},
    {T({39, 40}), 8, 8, OffOn()},
    {T({39, 40}), 9, 9, Int()},
    {T({39, 40}), 10, 10, Named()},
    {T({39, 40}), 11, 11, Labels(kRatioLabels)},
    // The threshold, gain and five bands (threshold, gain, and a lock that is a float 0 or 1).
    {T({39, 40}), 12, 15, Fix1(" db")},
    {T({39, 40}), 16, 16, Int()},
    {T({39, 40}), 17, 18, Fix1(" db")},
    {T({39, 40}), 19, 19, Int()},
    {T({39, 40}), 20, 21, Fix1(" db")},
    {T({39, 40}), 22, 22, Int()},
    {T({39, 40}), 23, 24, Fix1(" db")},
    {T({39, 40}), 25, 25, Int()},
    {T({39, 40}), 26, 27, Fix1(" db")},
    {T({39, 40}), 28, 28, Int()},
    {T({39, 40}), 29, 29, Labels("0=Gain Reduction|1=Peak|2=Auto Spectrum Balance")},

    // Compressors 41 to 47.
    {Tr(41, 43), 1, 1, OffOn()},
    {Tr(41, 43), 2, 2, Fix1(" db")},
    {Tr(41, 43), 3, 3, Fix1()},
    {Tr(41, 43), 4, 4, Int()},
    {Tr(41, 43), 5, 5, Int(" %")},
    {Tr(41, 43), 6, 6, Fix1(" db")},
    {Tr(41, 43), 7, 7, Int(" %")},
    {T({44, 45}), 1, 1, OffOn()},
    {T({44, 45}), 2, 3, Int()},
    {T({44, 45}), 4, 4, Pair("Compressor|Limiter")},
    {T({44, 45}), 5, 5, Fix1(" db")},
    {T({46, 47}), 1, 1, OffOn()},
    {T({46, 47}), 2, 3, Int(" db")},
    {T({46, 47}), 4, 5, Fix1()},
    {T({46, 47}), 6, 6, Labels("0=4|1=8|2=12|3=20|4=All")},
    {T({46}), 8, 9, Int(" db")},

    // Enhancers, exciters, imager, Edison EX1, Sound Maxer.
    {T({48, 49}), 1, 1, Fix1(" db")},
    {T({48}), 2, 2, Int(" %")},
    {T({48}), 3, 3, Int()},
    {T({48}), 4, 4, Int(" %")},
    {T({48}), 5, 5, Int()},
    {T({48}), 6, 6, Int(" %")},
    {T({48}), 7, 7, Int()},
    {T({48}), 8, 8, OffOn()},
    {T({49}), 2, 3, Int(" %")},
    {T({49}), 4, 4, Int()},
    {T({49}), 5, 5, Int(" %")},
    {T({49}), 6, 6, Int()},
    {T({49}), 7, 7, Int(" %")},
    {T({49}), 8, 8, Int()},
    {T({49}), 9, 9, OffOn()},
    {T({50, 51}), 1, 1, Int(" Hz")},
    {T({50, 51}), 2, 3, Int(" %")},
    {T({50, 51}), 4, 4, Int()},
    {T({50, 51}), 5, 6, Int(" %")},
    {T({50, 51}), 7, 7, OffOn()},
    {T({52}), 1, 2, Int(" %")},
    {T({52}), 3, 3, Int(" %")},
    {T({52}), 4, 4, Fix1(" db")},
    {T({52}), 5, 5, Int(" Hz")},
    {T({52}), 6, 6, Fix2()},
    {T({52}), 7, 7, Fix1(" db")},
    {T({53}), 1, 1, OffOn()},
    {T({53}), 2, 3, Pair("Stereo|Mid/Side")},
    {T({53}), 4, 7, Int()},
    {T({53}), 8, 8, Fix1(" db")},
    {T({54}), 1, 1, OffOn()},
    {T({54}), 2, 3, Fix1()},
    {T({54}), 4, 4, Fix1(" db")},
    {T({54}), 5, 5, OffOn()},
    {T({54}), 6, 7, Fix1()},
    {T({54}), 8, 8, Fix1(" db")},

    // Guitar amps, tube stages, pitch shifters.
    {T({55, 56}), 1, 8, Fix2()},
    {T({55, 56}), 9, 9, OffOn()},
    {T({55}), 10, 17, Fix2()},
    {T({55}), 18, 18, OffOn()},
    {T({57, 58}), 1, 1, Int(" %")},
    {T({57, 58}), 2, 3, Int(" %")},
    {T({57, 58}), 4, 4, Fix1(" db")},
    {T({57, 58}), 5, 5, Fix1(" Hz")},
    {T({57, 58}), 6, 6, Fix1(" Hz")},
    {T({57, 58}), 7, 7, Fix1(" db")},
    {T({57, 58}), 8, 8, Fix1(" Hz")},
    {T({57, 58}), 9, 9, Fix1(" db")},
    {T({57, 58}), 10, 10, Fix1(" Hz")},
    {T({57, 58}), 11, 13, Int(" %")},
    {T({57}), 14, 14, Fix1(" db")},
    {T({57}), 15, 15, Fix1(" Hz")},
    {T({57}), 16, 16, Fix1(" Hz")},
    {T({57}), 17, 17, Fix1(" db")},
    {T({57}), 18, 18, Fix1(" Hz")},
    {T({57}), 19, 19, Fix1(" db")},
    {T({57}), 20, 20, Fix1(" Hz")},
    {T({59, 60}), 1, 1, Int()},
    {T({59, 60}), 2, 2, Int()},
    {T({59, 60}), 3, 3, Fix1(" ms")},
    {T({59}), 4, 4, Int(" %")},
    {T({59}), 5, 5, Int()},
    {T({59}), 6, 6, Int(" %")},
    {T({59}), 12, 12, Int(" Hz")},
    {T({60}), 4, 4, Int(" Hz")},
    {T({60}), 5, 5, Int(" Hz")},
    {T({60}), 6, 6, Int(" %")},
});

// Each type appears once here, so DisplayOf subtracts at most one offset. A parameter outside
// First..Last, such as type 42's Active at 1, keeps its number.
constexpr std::array kRepeats = std::to_array<RepeatRow>({
    {40, 30, 58, 29},
    {42, 8, 13, 6},  // the S side: no Active of its own
    {43, 8, 14, 7},
    {45, 6, 10, 5},
    {47, 7, 12, 6},
    {48, 9, 16, 8},
    {50, 8, 14, 7},
    {59, 7, 11, 6},
});

// The dual XTec EQs share the stereo rows under their own numbers.
struct Alias {
    // The dual type as the slot reports it, in the common numbering.
    int8_t Type;
    // The single-side type whose rows are used instead.
    int8_t ReadsAs;
    // The B side's first parameter, Active B: 12 for type 34 and 10 for type 36.
    int8_t BSideFirst;
    // Subtracted from a B-side number: type 34's parameter 14 (Lo Boost B) reads as type 33's
    // parameter 3 (Lo Boost).
    int8_t BSideOffset;
};
// P1A2 (34) reads as P1A (33), and PQ5S (36) reads as PQ5 (35). A-side numbers below BSideFirst
// keep their value.
constexpr std::array kXtecDuals{Alias{34, 33, 12, 11}, Alias{36, 35, 10, 9}};

// "n=text|n=text": the text of n, empty when it is not listed.
std::string LabelOf(std::string_view texts, int32_t n) {
    // Takes one entry per pass. Example: n 2 with "0=LP|1=HP|2=BP|3=Notch" rejects "0=LP" and
    // "1=HP", then returns "BP" on the third pass.
    while (!texts.empty()) {
        const size_t bar = texts.find('|');
        const std::string_view entry = texts.substr(0, bar);
        // After the last entry find gives npos, so the rest becomes empty and the loop ends.
        texts = bar == std::string_view::npos ? std::string_view() : texts.substr(bar + 1);
        const size_t equals = entry.find('=');
        // Compares the text before '=' with n written in decimal, so "10" matches only n 10 and
        // not 1. An entry without '=' is skipped.
        if (equals != std::string_view::npos && entry.substr(0, equals) == std::to_string(n)) {
            return std::string(entry.substr(equals + 1));
        }
    }
    // No entry lists n, so the result is empty, and ShowValue passes that on as no text.
    return {};
}

// v with `decimals` decimals and its integer digits grouped by three with ",".
std::string GroupedFixed(double v, int decimals) {
    // A value whose fixed form does not fit in 64 characters makes to_chars report an error, and
    // the result is then empty text.
    char buffer[64];
    // Fixed notation, never the exponent form, with exactly `decimals` digits after the point:
    // 12345.678 with 1 decimal gives "12345.7".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return {};
    const std::string plain(buffer, result.ptr);
    // A leading minus is copied first and kept out of the digit count used for grouping.
    const size_t start = plain[0] == '-' ? 1 : 0;
    size_t point = plain.find('.');
    // With 0 decimals there is no point, and every character after the sign is an integer digit.
    if (point == std::string::npos) point = plain.size();
    std::string out = plain.substr(0, start);
    // left is the number of integer digits still to come. A comma goes after a digit when that
    // count is a positive multiple of three, so "12345.7" becomes "12,345.7" and "-1234.5" becomes
    // "-1,234.5".
    for (size_t i = start; i < point; ++i) {
        out += plain[i];
        const size_t left = point - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    // Appends the point and decimals unchanged; this appends nothing when there is no point.
    out += plain.substr(point);
    return out;
}

// The text of a value of the console's parameter: a number on its scale, a label of one of its
// choices. A value the parameter cannot hold (a float outside 0..1, an index past its choices) has
// no text: it is shown as it came.
std::string ShowValue(const Display& d, const FxEffectParameter& console, float f, int32_t i) {
    // The display kind and the console's scale must agree. A numeric display on a Choices
    // parameter, or a label display on a float parameter, gives no text.
    const bool number = d.Kind == Show::Integer || d.Kind == Show::Fixed1 || d.Kind == Show::Fixed2;
    if (number != (console.Scale != FxScale::Choices)) return {};
    // A negative index, or one at or past FxChoiceCount, is refused before any label lookup, so
    // OffOn, Pair, Labels and Named only see indexes the parameter holds.
    if (!number && (i < 0 || static_cast<size_t>(i) >= FxChoiceCount(console))) return {};
    switch (d.Kind) {
        case Show::OffOn:
            // Any index other than 0 reads "On".
            return i == 0 ? "Off" : "On";
        case Show::Pair: {
            // Texts holds two words: index 0 takes the first and any other index the second, so
            // "Run|Stop" at 1 reads "Stop".
            const size_t bar = d.Texts.find('|');
            return std::string(i == 0 ? d.Texts.substr(0, bar) : d.Texts.substr(bar + 1));
        }
        case Show::Labels:
            return LabelOf(d.Texts, i);
        case Show::Named:
            // The console's own name, taken from the parameter's ChoiceNames in their order.
            return std::string(FxChoiceName(console, i));
        case Show::Integer:
        case Show::Fixed1:
        case Show::Fixed2:
            // The numeric kinds fall through to the scaling below; the other kinds have all
            // returned by now.
            break;
    }
    // Written as a negated range test so that a NaN float, which fails both comparisons, is
    // refused as well.
    if (!(f >= 0.0f && f <= 1.0f)) return {};
    const bool logarithmic = console.Scale == FxScale::Logarithmic;
    // Converts the unit float to the parameter's Lo..Hi range. By the FxScale formulas, a linear
    // Lo 20, Hi 200 at f 0.5 gives 110, and a logarithmic Lo 20, Hi 20000 at f 0.5 gives 20 *
    // 1000^0.5, about 632.5.
    const float v = logarithmic ? LogFromUnit(f, console.Lo, console.Hi) : LinFromUnit(f, console.Lo, console.Hi);
    // An infinite or NaN result gets no text.
    if (!std::isfinite(v)) return {};
    std::string shown;
    if (d.Kind == Show::Integer) {
        // Rounds with the current rounding mode, which by default rounds to nearest with halves to
        // even, so 2.5 shows as "2" and 3.5 as "4".
        const double rounded = std::nearbyint(static_cast<double>(v));
        char buffer[32];
        // The rounded value is written as a long long, so no decimals or exponent appear.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(rounded));
        shown.assign(buffer, result.ptr);
    } else {
        // Fixed1 and Fixed2 go through GroupedFixed, which gives text such as "1,234.5".
        shown = GroupedFixed(v, d.Kind == Show::Fixed1 ? 1 : 2);
    }
    // The unit follows the number, as in "110 Hz"; the label kinds never reach this line.
    return shown + std::string(d.Unit);
}

// How parameter p of an effect type is shown; nullptr when no row says.
const Display* DisplayOf(int32_t type, int32_t p) {
    // Bounds the type before the shift below, since 1 << type is defined only for 0..63; the rows'
    // masks use bits 0..60.
    if (type < 0 || type > 63) return nullptr;
    // The display rows of a dual effect's second side are those of its first.
    for (const Alias& a : kXtecDuals) {
        if (type == a.Type) {
            type = a.ReadsAs;
            // A-side numbers below BSideFirst stay as they are; B-side numbers move onto the
            // matching A-side number.
            if (p >= a.BSideFirst) p -= a.BSideOffset;
        }
    }
    for (const RepeatRow& r : kRepeats) {
        // Example: type 40 (CMB2) parameter 41 (Threshold B) becomes 12, the Threshold covered by
        // the combinator rows.
        if (type == r.Type && p >= r.First && p <= r.Last) p -= r.Offset;
    }
    // The mask bit of the folded type, tested against each row's Types.
    const uint64_t bit = uint64_t{1} << type;
    // Scans in table order and stops at the first row that covers both the type and the number, so
    // a narrower row placed earlier overrides a wider one. For type 16 the row for parameter 2
    // comes before the row for 1..7, so parameter 2 shows Mono/Stereo and the rest show Off/On.
    for (const ReplyRow& row : kReplyRows) {
        if ((row.Types & bit) != 0 && p >= row.First && p <= row.Last) return &row.Shown;
    }
    // No row covers this pair; ParameterText then shows no text, and FxParameterUnit answers
    // Unit::Any.
    return nullptr;
}

// The console parameter is looked up with the unfolded type and number, so the scale, bounds and
// choices are the real ones even where the display is borrowed from another type or side.
std::string ParameterText(int32_t type, int32_t p, float f, int32_t i) {
    const FxEffectParameter* console = FxEffectParameterOf(type, p);
    // A type of -1 (an effect with no common number) or a number past the effect's last parameter
    // ends here with no text.
    if (console == nullptr) return {};
    const Display* shown = DisplayOf(type, p);
    // Both the float and the integer of the reply are passed; ShowValue reads whichever one its
    // display kind needs.
    return shown == nullptr ? std::string() : ShowValue(*shown, *console, f, i);
}

// Looks up a name table by a console-reported index; an index outside the table gives empty text.
std::string NameAt(const NameTable& table, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= table.size()) return {};
    return std::string(table[static_cast<size_t>(i)]);
}

}  // namespace

// Reuses the display rows so that each unit is written in one place: the Unit text of the
// parameter's row is matched against five known texts.
Unit FxParameterUnit(int32_t type, int32_t parameter) {
    struct UnitText {
        std::string_view Text;
        Unit Of;
    };
    constexpr std::array<UnitText, 5> units{{
        {" ms", Unit::Ms}, {" sec", Unit::Seconds}, {" Hz", Unit::Hz}, {" db", Unit::Db}, {" %", Unit::Percent}}};
    const Display* shown = DisplayOf(type, parameter);
    // With no display row, any unit is accepted.
    if (shown == nullptr) return Unit::Any;
    for (const UnitText& unit : units) {
        // Example: type 0 parameter 2 is shown with " sec", which gives Unit::Seconds.
        if (unit.Text == shown->Unit) return unit.Of;
    }
    // Units without an entry, such as " m" of the room sizes, and rows with no unit also give
    // Unit::Any.
    return Unit::Any;
}

// The text starts empty and stays empty unless one of the three address forms below applies. Each
// form assigns the text, so the last one that applies wins.
void FormatFxValue(SharedState& state, const PendingMessage& message, std::string& text) {
    text.clear();
    const std::string& address = message.Address;
    int32_t slot = 0;
    // The slot is the character at index 4, as in '/fx/1/...'. An address shorter than five
    // characters skips every branch below.
    const bool hasSlot = address.size() >= 5;
    if (hasSlot) slot = LenientInt(address.substr(4, 1));

    // A type reply carries the slot's own number, so it is named from that slot's own list without
    // conversion.
    if (hasSlot && ContainsNoCase(address, "/type")) {
        text = NameAt(SlotFxTypeNames(state, slot), message.Int);
    }
    if (hasSlot && ContainsNoCase(address, "/source")) {
        // Slots up to 4 use the first source list, and higher slots use the second.
        text = NameAt(slot <= 4 ? state.Names.Fx1to4SourceNames : state.Names.Fx5to8SourceNames, message.Int);
    }
    // Compares the stored slot string with the address's slot character, so a type stored for one
    // slot is not applied to another slot's parameter.
    const bool typeOfThisSlot = hasSlot && state.Context.CurrentFxSlot == address.substr(4, 1);
    // A parameter is formatted only while an effect type is stored in the context for this same
    // slot. The size test keeps index 10 inside the string.
    if (ContainsNoCase(address, "/par") && state.Context.CurrentFxType != -1 && typeOfThisSlot &&
        address.size() >= 11) {
        int32_t p = 0;
        // Characters 10 and 11 of '/fx/<slot>/par/NN' are the digits NN; if TryInt cannot read
        // them, the text stays empty.
        const bool numbered = TryInt(address.substr(10, 2), p);
        // The stored type is in the slot's own numbering and is converted here to the common
        // numbering that every table uses; the result is -1 when the common list does not hold it.
        const int32_t type = CommonFxType(state, slot, state.Context.CurrentFxType);
        if (numbered) text = ParameterText(type, p, message.Float, message.Int);
    }
    // The stored type and slot are cleared after every message, parameter or not, so each
    // parameter reply needs a type stored again before it.
    state.Context.CurrentFxType = -1;
    state.Context.CurrentFxSlot.clear();
}

}  // namespace qn
