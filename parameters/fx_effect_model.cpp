#include "parameters/fx_effect_model.h"

#include <array>

#include "parameters/fx_parameter_table.h"

namespace qn {

namespace {

constexpr FxEffectParameter Lin(float lo, float hi) { return {FxScale::Linear, lo, hi, {}}; }
constexpr FxEffectParameter Log(float lo, float hi) { return {FxScale::Logarithmic, lo, hi, {}}; }
constexpr FxEffectParameter Choices(std::string_view names) { return {FxScale::Choices, 0, 0, names}; }

// A dual effect: the parameters of one side twice, the second time without its first `skip`.
template <size_t Skip, size_t N>
constexpr std::array<FxEffectParameter, 2 * N - Skip> Sides(const FxEffectParameter (&side)[N]) {
    std::array<FxEffectParameter, 2 * N - Skip> both{};
    for (size_t i = 0; i < N; ++i) both[i] = side[i];
    for (size_t i = Skip; i < N; ++i) both[N + i - Skip] = side[i];
    return both;
}

// The graphic EQs: n band gains of -15..15 dB.
template <size_t N>
constexpr std::array<FxEffectParameter, N> Bands() {
    std::array<FxEffectParameter, N> bands{};
    for (FxEffectParameter& band : bands) band = Lin(-15, 15);
    return bands;
}

// 0 HALL
constexpr FxEffectParameter kHall0[] = {
    Lin(0, 200),       // 01 Pre Delay
    Log(0.2f, 5),      // 02 Decay
    Lin(2, 100),       // 03 Size
    Log(1000, 20000),  // 04 Damping
    Lin(1, 30),        // 05 Diffuse
    Lin(-12, 12),      // 06 Level
    Log(10, 500),      // 07 Lo Cut
    Log(200, 20000),   // 08 Hi Cut
    Log(0.5f, 2),      // 09 Bass Multi
    Lin(0, 50),        // 10 Spread
    Lin(0, 250),       // 11 Shape
    Lin(0, 100),       // 12 Mod Speed
};
// 1 AMBI
constexpr FxEffectParameter kAmbi1[] = {
    Lin(0, 200),       // 01 Pre Delay
    Log(0.2f, 7.3f),   // 02 Decay
    Lin(2, 100),       // 03 Size
    Log(1000, 20000),  // 04 Damping
    Lin(1, 30),        // 05 Diffuse
    Lin(-12, 12),      // 06 Level
    Log(10, 500),      // 07 Lo Cut
    Log(200, 20000),   // 08 Hi Cut
    Lin(0, 100),       // 09 Modulate
    Lin(0, 100),       // 10 Tail Gain
};
// 2 RPLT
constexpr FxEffectParameter kRplt2[] = {
    Lin(0, 200),       // 01 Pre Delay
    Log(0.3f, 29),     // 02 Decay
    Lin(4, 39),        // 03 Size
    Log(1000, 20000),  // 04 Damping
    Lin(0, 100),       // 05 Diffuse
    Lin(-12, 12),      // 06 Level
    Log(10, 500),      // 07 Lo Cut
    Log(200, 20000),   // 08 Hi Cut
    Log(0.25f, 4),     // 09 Bass Multi
    Lin(0, 50),        // 10 Spread
    Lin(0, 100),       // 11 Attack
    Lin(0, 100),       // 12 Spin
    Lin(0, 1200),      // 13 Echo L
    Lin(0, 1200),      // 14 Echo R
    Lin(-100, 100),    // 15 Echo Feed L
    Lin(-100, 100),    // 16 Echo Feed R
};
// 3 ROOM
constexpr FxEffectParameter kRoom3[] = {
    Lin(0, 200),       // 01 Pre Delay
    Log(0.3f, 29),     // 02 Decay
    Lin(4, 76),        // 03 Size
    Log(1000, 20000),  // 04 Damping
    Lin(0, 100),       // 05 Diffuse
    Lin(-12, 12),      // 06 Level
    Log(10, 500),      // 07 Lo Cut
    Log(200, 20000),   // 08 Hi Cut
    Log(0.25f, 4),     // 09 Bass Multi
    Lin(0, 50),        // 10 Spread
    Lin(0, 250),       // 11 Shape
    Lin(0, 100),       // 12 Spin
    Lin(0, 1200),      // 13 Echo L
    Lin(0, 1200),      // 14 Echo R
    Lin(-100, 100),    // 15 Echo Feed L
    Lin(-100, 100),    // 16 Echo Feed R
};
// 4 CHAM
constexpr FxEffectParameter kCham4[] = {
    Lin(0, 200),       // 01 Pre Delay
    Log(0.3f, 29),     // 02 Decay
    Lin(4, 76),        // 03 Size
    Log(1000, 20000),  // 04 Damping
    Lin(0, 100),       // 05 Diffuse
    Lin(-12, 12),      // 06 Level
    Log(10, 500),      // 07 Lo Cut
    Log(200, 20000),   // 08 Hi Cut
    Log(0.25f, 4),     // 09 Bass Multi
    Lin(0, 50),        // 10 Spread
    Lin(0, 250),       // 11 Shape
    Lin(0, 100),       // 12 Spin
    Lin(0, 500),       // 13 Reflection L
    Lin(0, 500),       // 14 Reflection L
    Lin(0, 100),       // 15 Reflection Gain L
    Lin(0, 100),       // 16 Reflection Gain R
};
// 5 PLAT
constexpr FxEffectParameter kPlat5[] = {
    Lin(0, 200),       // 01 Pre Delay
    Log(0.5f, 10),     // 02 Decay
    Lin(2, 100),       // 03 Size
    Log(1000, 20000),  // 04 Damping
    Lin(1, 30),        // 05 Diffuse
    Lin(-12, 12),      // 06 Level
    Log(10, 500),      // 07 Lo Cut
    Log(200, 20000),   // 08 Hi Cut
    Log(0.5f, 2),      // 09 Bass Multi
    Log(10, 500),      // 10 Xover
    Lin(1, 50),        // 11 Mod Depth
    Lin(0, 100),       // 12 Mod Speed
};
// 6 VREV
constexpr FxEffectParameter kVrev6[] = {
    Lin(0, 120),            // 01 Pre Delay
    Lin(0.4f, 4.5f),        // 02 Decay
    Lin(0, 100),            // 03 Modulate
    Choices("OFF|ON"),      // 04 Vintage
    Choices("FRONT|REAR"),  // 05 Position
    Lin(-12, 12),           // 06 Level
    Log(10, 500),           // 07 Lo Cut
    Log(10000, 20000),      // 08 Hi Cut
    Log(0.5f, 2),           // 09 Lo Multiply
    Log(0.25f, 1),          // 10 Hi Multiply
};
// 7 VRM
constexpr FxEffectParameter kVrm7[] = {
    Lin(0, 200),        // 01 Reverb Delay
    Log(0.1f, 20),      // 02 Decay
    Lin(2, 100),        // 03 Size
    Lin(1, 30),         // 04 Density
    Lin(0, 100),        // 05 ER Level
    Lin(-12, 12),       // 06 Level
    Log(0.1f, 10),      // 07 Lo Multiply
    Log(0.1f, 10),      // 08 Hi Multiply
    Log(10, 500),       // 09 Lo Cut
    Log(200, 20000),    // 10 Hi Cut
    Lin(0, 200),        // 11 ER Left
    Lin(0, 200),        // 12 ER Right
    Choices("OFF|ON"),  // 13 Freeze
};
// 8 GATE
constexpr FxEffectParameter kGate8[] = {
    Lin(0, 200),      // 01 Pre Delay
    Lin(140, 1000),   // 02 Decay
    Lin(0, 30),       // 03 Attack
    Lin(1, 50),       // 04 Density
    Lin(0, 100),      // 05 Spread
    Lin(-12, 12),     // 06 Level
    Log(10, 500),     // 07 Lo Cut
    Log(200, 20000),  // 08 Hi Shv Freq
    Lin(-30, 0),      // 09 Hi Shv Gain
    Lin(1, 30),       // 10 Diffuse
};
// 9 RVRS
constexpr FxEffectParameter kRvrs9[] = {
    Lin(0, 200),      // 01 Pre Delay
    Log(140, 1000),   // 02 Decay
    Lin(0, 50),       // 03 Rise
    Lin(1, 30),       // 04 Diffuse
    Lin(0, 100),      // 05 Spread
    Lin(-12, 12),     // 06 Level
    Log(10, 500),     // 07 Lo Cut
    Log(200, 20000),  // 08 Hi Shv Freq
    Lin(-30, 0),      // 09 Hi Shv Gain
};
// 10 DLY
constexpr FxEffectParameter kDly10[] = {
    Lin(0, 100),                               // 01 Mix
    Lin(1, 3000),                              // 02 Time
    Choices("ST|X|M"),                         // 03 Mode
    Choices("1/4|3/8|1/2|2/3|1|4/3|3/2|2|3"),  // 04 Factor L
    Choices("1/4|3/8|1/2|2/3|1|4/3|3/2|2|3"),  // 05 Factor R
    Lin(-100, 100),                            // 06 Offset L/R
    Log(10, 500),                              // 07 Lo Cut
    Log(200, 20000),                           // 08 Hi Cut
    Log(10, 500),                              // 09 Feed Lo Cut
    Lin(0, 100),                               // 10 Feed Left
    Lin(0, 100),                               // 11 Feed Right
    Log(200, 20000),                           // 12 Feed Hi Cut
};
// 11 3TAP
constexpr FxEffectParameter k3tap11[] = {
    Lin(1, 3000),                              // 01 Time
    Lin(0, 100),                               // 02 Gain Base
    Lin(-100, 100),                            // 03 Pan Base
    Lin(0, 100),                               // 04 Feedback
    Log(10, 500),                              // 05 Lo Cut
    Log(200, 20000),                           // 06 Hi Cut
    Choices("1/4|3/8|1/2|2/3|1|4/3|3/2|2|3"),  // 07 Factor A
    Lin(0, 100),                               // 08 Gain A
    Lin(-100, 100),                            // 09 Pan A
    Choices("1/4|3/8|1/2|2/3|1|4/3|3/2|2|3"),  // 10 Factor B
    Lin(0, 100),                               // 11 Gain B
    Lin(-100, 100),                            // 12 Pan B
    Choices("OFF|ON"),                         // 13 Cross Feed
    Choices("OFF|ON"),                         // 14 Mono
    Choices("OFF|ON"),                         // 15 Dry
};
// 12 4TAP
constexpr FxEffectParameter k4tap12[] = {
    Lin(1, 3000),                              // 01 Time
    Lin(0, 100),                               // 02 Gain Base
    Lin(0, 100),                               // 03 Feedback
    Log(10, 500),                              // 04 Lo Cut
    Log(200, 20000),                           // 05 Hi Cut
    Lin(0, 6),                                 // 06 Spread
    Choices("1/4|3/8|1/2|2/3|1|4/3|3/2|2|3"),  // 07 Factor A
    Lin(0, 100),                               // 08 Gain A
    Choices("1/4|3/8|1/2|2/3|1|4/3|3/2|2|3"),  // 09 Factor B
    Lin(0, 100),                               // 10 Gain B
    Choices("1/4|3/8|1/2|2/3|1|4/3|3/2|2|3"),  // 11 Factor C
    Lin(0, 100),                               // 12 Gain c
    Choices("OFF|ON"),                         // 13 Cross Feed
    Choices("OFF|ON"),                         // 14 Mono
    Choices("OFF|ON"),                         // 15 Dry
};
// 13 CRS
constexpr FxEffectParameter kCrs13[] = {
    Log(0.05f, 5),    // 01 Speed
    Lin(0, 100),      // 02 Depth L
    Lin(0, 100),      // 03 Depth R
    Log(0.5f, 50),    // 04 Delay L
    Log(0.5f, 50),    // 05 Delay R
    Lin(0, 100),      // 06 Mix
    Log(10, 500),     // 07 Lo Cut
    Log(200, 20000),  // 08 Hi Cut
    Lin(0, 180),      // 09 Phase
    Lin(0, 100),      // 10 Wave
    Lin(0, 100),      // 11 Spread
};
// 14 FLNG
constexpr FxEffectParameter kFlng14[] = {
    Log(0.05f, 5),    // 01 Speed
    Lin(0, 100),      // 02 Depth L
    Lin(0, 100),      // 03 Depth R
    Log(0.5f, 20),    // 04 Delay L
    Log(0.5f, 20),    // 05 Delay R
    Lin(0, 100),      // 06 Mix
    Log(10, 500),     // 07 Lo Cut
    Log(200, 20000),  // 08 Hi Cut
    Lin(0, 180),      // 09 Phase
    Log(10, 500),     // 10 Feed Lo Cut
    Log(200, 20000),  // 11 Feed Hi Cut
    Lin(-90, 90),     // 12 Feed
};
// 15 PHAS
constexpr FxEffectParameter kPhas15[] = {
    Log(0.05f, 5),   // 01 Speed
    Lin(0, 100),     // 02 Depth
    Lin(0, 80),      // 03 Resonance
    Lin(0, 50),      // 04 Base
    Lin(2, 12),      // 05 Stages
    Lin(0, 100),     // 06 Mix
    Lin(-50, 50),    // 07 Wave
    Lin(0, 180),     // 08 Phase
    Lin(-100, 100),  // 09 Env. Modulation
    Log(10, 1000),   // 10 Attack
    Log(1, 2000),    // 11 Hold
    Log(10, 1000),   // 12 Release
};
// 16 DIMC
constexpr FxEffectParameter kDimc16[] = {
    Choices("OFF|ON"),  // 01 Active
    Choices("M|ST"),    // 02 Mode
    Choices("OFF|ON"),  // 03 Dry
    Choices("OFF|ON"),  // 04 Mode 1
    Choices("OFF|ON"),  // 05 Mode 2
    Choices("OFF|ON"),  // 06 Mode 3
    Choices("OFF|ON"),  // 07 Mode 4
};
// 17 FILT
constexpr FxEffectParameter kFilt17[] = {
    Log(0.05f, 20),                           // 01 Speed
    Lin(0, 100),                              // 02 Depth
    Lin(0, 100),                              // 03 Resonance
    Log(20, 15000),                           // 04 Base
    Choices("LP|HP|BP|NO"),                   // 05 Mode
    Lin(0, 100),                              // 06 Mix
    Choices("TRI|SIN|SAW|SAW-|RMP|SQU|RND"),  // 07 Wave
    Lin(0, 180),                              // 08 Phase
    Lin(-100, 100),                           // 09 Env. Modulation
    Log(10, 250),                             // 10 Attack
    Log(10, 500),                             // 11 Release
    Lin(0, 100),                              // 12 Drive
    Choices("2POL|4POL"),                     // 13 Pole
    Choices("OFF|ON"),                        // 14 Side Chain
};
// 18 ROTA
constexpr FxEffectParameter kRota18[] = {
    Log(0.1f, 4),          // 01 Lo Speed
    Log(2, 10),            // 02 Hi Speed
    Lin(0, 100),           // 03 Accelerate
    Lin(0, 100),           // 04 Distance
    Lin(-100, 100),        // 05 Balance
    Lin(0, 100),           // 06 Mix
    Choices("RUN|STOP"),   // 07 Stop
    Choices("SLOW|FAST"),  // 08 Speed
};
// 19 PAN
constexpr FxEffectParameter kPan19[] = {
    Log(0.05f, 5),  // 01 Speed
    Lin(0, 180),    // 02 Phase
    Lin(-50, 50),   // 03 Wave
    Lin(0, 100),    // 04 Depth
    Lin(0, 100),    // 05 Env. Speed
    Lin(0, 100),    // 06 Env. Depth
    Log(10, 1000),  // 07 Attack
    Log(1, 2000),   // 08 Hold
    Log(10, 1000),  // 09 Release
};
// 20 SUB
constexpr FxEffectParameter kSub20[] = {
    Choices("OFF|ON"),     // 01 Active A
    Choices("LO|MID|HI"),  // 02 Range A
    Lin(0, 100),           // 03 Dry A
    Lin(0, 100),           // 04 Octave-1 A
    Lin(0, 100),           // 05 Octave-2 A
    Choices("OFF|ON"),     // 06 Active B
    Choices("LO|MID|HI"),  // 07 Range B
    Lin(0, 100),           // 08 Dry B
    Lin(0, 100),           // 09 Octave-1 B
    Lin(0, 100),           // 10 Octave-2 B
};
// 21 D/RV
constexpr FxEffectParameter kDrv21[] = {
    Lin(1, 3000),                                                           // 01 Time
    Choices("1/4|1/3|3/8|1/2|2/3|3/4|1|1/4X|1/3X|3/8X|1/2X|2/3X|3/4X|1X"),  // 02 Pattern
    Log(1000, 20000),                                                       // 03 Feed Hi Cut
    Lin(0, 100),                                                            // 04 Feedback
    Lin(0, 100),                                                            // 05 Cross Feed
    Lin(-100, 100),                                                         // 06 Balance
    Lin(0, 200),                                                            // 07 Pre Delay
    Log(0.1f, 5),                                                           // 08 Decay
    Lin(2, 100),                                                            // 09 Size
    Log(1000, 20000),                                                       // 10 Damping
    Log(10, 500),                                                           // 11 Lo Cut
    Lin(0, 100),                                                            // 12 Mix
};
// 22 CR/R
constexpr FxEffectParameter kCrr22[] = {
    Log(0.05f, 4),     // 01 Speed
    Lin(0, 100),       // 02 Depth
    Log(0.5f, 50),     // 03 Delay
    Lin(0, 180),       // 04 Phase
    Lin(0, 100),       // 05 Wave
    Lin(-100, 100),    // 06 Balance
    Lin(0, 200),       // 07 Pre Delay
    Log(0.1f, 5),      // 08 Decay
    Lin(2, 100),       // 09 Size
    Log(1000, 20000),  // 10 Damping
    Log(10, 500),      // 11 Lo Cut
    Lin(0, 100),       // 12 Mix
};
// 23 FL/R
constexpr FxEffectParameter kFlr23[] = {
    Log(0.05f, 4),     // 01 Speed
    Lin(0, 100),       // 02 Depth
    Log(0.5f, 20),     // 03 Delay
    Lin(0, 180),       // 04 Phase
    Lin(-90, 90),      // 05 Feed
    Lin(-100, 100),    // 06 Balance
    Lin(0, 200),       // 07 Pre Delay
    Log(0.1f, 5),      // 08 Decay
    Lin(2, 100),       // 09 Size
    Log(1000, 20000),  // 10 Damping
    Log(10, 500),      // 11 Lo Cut
    Lin(0, 100),       // 12 Mix
};
// 24 D/CR
constexpr FxEffectParameter kDcr24[] = {
    Lin(1, 3000),                                                           // 01 Time
    Choices("1/4|1/3|3/8|1/2|2/3|3/4|1|1/4X|1/3X|3/8X|1/2X|2/3X|3/4X|1X"),  // 02 Pattern
    Log(1000, 20000),                                                       // 03 Feed Hi Cut
    Lin(0, 100),                                                            // 04 Feedback
    Lin(0, 100),                                                            // 05 Cross Feed
    Lin(-100, 100),                                                         // 06 Balance
    Log(0.05f, 4),                                                          // 07 Speed
    Lin(0, 100),                                                            // 08 Depth
    Log(0.5f, 50),                                                          // 09 Delay
    Lin(0, 180),                                                            // 10 Phase
    Lin(0, 100),                                                            // 11 Wave
    Lin(0, 100),                                                            // 12 Mix
};
// 25 D/FL
constexpr FxEffectParameter kDfl25[] = {
    Lin(1, 3000),                                                           // 01 Time
    Choices("1/4|1/3|3/8|1/2|2/3|3/4|1|1/4X|1/3X|3/8X|1/2X|2/3X|3/4X|1X"),  // 02 Pattern
    Log(1000, 20000),                                                       // 03 Feed Hi Cut
    Lin(0, 100),                                                            // 04 Feedback
    Lin(0, 100),                                                            // 05 Cross Feed
    Lin(-100, 100),                                                         // 06 Balance
    Log(0.05f, 4),                                                          // 07 Speed
    Lin(0, 100),                                                            // 08 Depth
    Log(0.5f, 20),                                                          // 09 Delay
    Lin(0, 180),                                                            // 10 Phase
    Lin(-90, 90),                                                           // 11 Feed
    Lin(0, 100),                                                            // 12 Mix
};
// 26 MODD
constexpr FxEffectParameter kModd26[] = {
    Lin(1, 3000),              // 01 Time
    Choices("1|1/2|2/3|3/2"),  // 02 Delay Factor
    Lin(0, 100),               // 03 Feed
    Log(10, 500),              // 04 Lo Cut
    Log(200, 20000),           // 05 Hi Cut
    Lin(0, 100),               // 06 Depth
    Log(0.05f, 10),            // 07 Rate
    Choices("PAR|SER"),        // 08 Setup
    Choices("AMB|CLUB|HALL"),  // 09 Type
    Lin(1, 10),                // 10 Decay
    Log(1000, 20000),          // 11 Damping
    Lin(-100, 100),            // 12 Balance
    Lin(0, 100),               // 13 Mix
};
// 27 GEQ2: 64 bands, each a gain in dB (the last one the level of each side)
constexpr auto kGeq227 = Bands<64>();
// 28 GEQ: 32 bands, each a gain in dB (the last one the level)
constexpr auto kGeq28 = Bands<32>();
// 29 TEQ2: 64 bands, each a gain in dB (the last one the level of each side)
constexpr auto kTeq229 = Bands<64>();
// 30 TEQ: 32 bands, each a gain in dB (the last one the level)
constexpr auto kTeq30 = Bands<32>();
// 31 DES2
constexpr FxEffectParameter kDes231[] = {
    Lin(0, 50),           // 01 Lo Band A
    Lin(0, 50),           // 02 Hi Band A
    Lin(0, 50),           // 03 Lo Band B
    Lin(0, 50),           // 04 Hi Band B
    Choices("FEM|MALE"),  // 05 Voice A
    Choices("FEM|MALE"),  // 06 Voice B
};
// 32 DES
constexpr FxEffectParameter kDes32[] = {
    Lin(0, 50),           // 01 Lo Band
    Lin(0, 50),           // 02 Hi Band
    Lin(0, 50),           // 03 Lo Band S
    Lin(0, 50),           // 04 Hi Band S
    Choices("FEM|MALE"),  // 05 Voice
    Choices("ST|MS"),     // 06 Mode
};
// 33 P1A
constexpr FxEffectParameter kP1a33[] = {
    Choices("OFF|ON"),                   // 01 Active
    Lin(-12, 12),                        // 02 Gain
    Lin(0, 10),                          // 03 Lo Boost
    Choices("20|30|60|100"),             // 04 Lo Freq
    Lin(0, 10),                          // 05 Lo Attenuation
    Lin(0, 10),                          // 06 Hi Width
    Lin(0, 10),                          // 07 Hi Boost
    Choices("3k|4k|5k|8k|10k|12k|16k"),  // 08 Hi Freq
    Lin(0, 10),                          // 09 Hi Attenuation
    Choices("5k|10k|20k"),               // 10 Att Select
    Choices("OFF|ON"),                   // 11 Transformer
};
// 34 P1A2: the A side 01-11 and the B side 12-22, each as the Stereo XTec EQ1
constexpr auto kP1a234 = Sides<0>(kP1a33);
// 35 PQ5
constexpr FxEffectParameter kPq535[] = {
    Choices("OFF|ON"),                                 // 01 Active
    Lin(-12, 12),                                      // 02 Gain
    Choices("200|300|500|700|1000"),                   // 03 Lo Freq
    Lin(0, 10),                                        // 04 Lo Boost
    Choices("200|300|500|700|1k|1k5|2k|3k|4k|5k|7k"),  // 05 Mid Freq
    Lin(0, 10),                                        // 06 Mid Cut
    Choices("1k5|2k|3k|4k|5k"),                        // 07 Hi Freq
    Lin(0, 10),                                        // 08 Hi Boost
    Choices("OFF|ON"),                                 // 09 Transformer
};
// 36 PQ5S: the A side 01-09 and the B side 10-18, each as the Stereo XTec EQ5
constexpr auto kPq5s36 = Sides<0>(kPq535);
// 37 WAVD
constexpr FxEffectParameter kWavd37[] = {
    Lin(-100, 100),  // 01 Attack A
    Lin(-100, 100),  // 02 Sustain A
    Lin(-24, 24),    // 03 Gain A
    Lin(-100, 100),  // 04 Attack B
    Lin(-100, 100),  // 05 Sustain B
    Lin(-24, 24),    // 06 Gain B
};
// 38 LIM
constexpr FxEffectParameter kLim38[] = {
    Lin(0, 18),         // 01 Input Gain
    Lin(-18, 0),        // 02 Output Gain
    Lin(0, 100),        // 03 Squeeze
    Lin(0, 10),         // 04 Knee
    Log(0.05f, 1),      // 05 Attack
    Log(20, 2000),      // 06 Release
    Choices("OFF|ON"),  // 07 Stereo Link
    Choices("OFF|ON"),  // 08 Auto Gain
};
// 39 CMB
constexpr FxEffectParameter kCmb39[] = {
    Choices("OFF|ON"),                                        // 01 Active
    Choices("OFF|Bd1|Bd2|Bd3|Bd4|Bd5"),                       // 02 Band Solo
    Lin(0, 100),                                              // 03 Mix
    Lin(0, 19),                                               // 04 Attack
    Log(20, 3000),                                            // 05 Release
    Choices("OFF|ON"),                                        // 06 Auto Release
    Lin(1, 10),                                               // 07 SBC Speed
    Choices("OFF|ON"),                                        // 08 SBC ON
    Lin(-50, 50),                                             // 09 X-Over
    Choices("12|48"),                                         // 10 X-Over Slope
    Choices("1.1|1.2|1.3|1.5|1.7|2|2.5|3|3.5|4|5|7|10|LIM"),  // 11 Ratio
    Lin(-40, 0),                                              // 12 Threshold
    Lin(-10, 10),                                             // 13 Gain
    Lin(-10, 10),                                             // 14 Band 1 Threshold
    Lin(-10, 10),                                             // 15 Band 1 Gain
    Lin(0, 1),                                                // 16 Band 1 Lock
    Lin(-10, 10),                                             // 17 Band 2 Threshold
    Lin(-10, 10),                                             // 18 Band 2 Gain
    Lin(0, 1),                                                // 19 Band 2 Lock
    Lin(-10, 10),                                             // 20 Band 3 Threshold
    Lin(-10, 10),                                             // 21 Band 3 Gain
    Lin(0, 1),                                                // 22 Band 3 Lock
    Lin(-10, 10),                                             // 23 Band 4 Threshold
    Lin(-10, 10),                                             // 24 Band 4 Gain
    Lin(0, 1),                                                // 25 Band 4 Lock
    Lin(-10, 10),                                             // 26 Band 5 Threshold
    Lin(-10, 10),                                             // 27 Band 5 Gain
    Lin(0, 1),                                                // 28 Band 5 Lock
    Choices("GR|PEAK|SBC"),                                   // 29 Meter Mode
};
// 40 CMB2: the A side 01-29 and the B side 30-58, each as the Stereo Combinator
constexpr auto kCmb240 = Sides<0>(kCmb39);
// 41 FAC
constexpr FxEffectParameter kFac41[] = {
    Choices("OFF|ON"),  // 01 Active
    Lin(-20, 0),        // 02 Input Gain
    Lin(0, 10),         // 03 Threshold
    Lin(1, 6),          // 04 Time
    Lin(0, 100),        // 05 Bias
    Lin(-18, 6),        // 06 Out Gain
    Lin(-100, 100),     // 07 Balance
};
// 43 FAC2: the A side 01-07 and the B side 08-14, each as the Stereo Fair Compressor
constexpr auto kFac243 = Sides<0>(kFac41);
// 42 FAC1M: the M side 01-07 as the Stereo Fair Compressor, the S side 08-13 the same without
// an Active of its own
constexpr auto kFac1m42 = Sides<1>(kFac41);
// 44 LEC
constexpr FxEffectParameter kLec44[] = {
    Choices("OFF|ON"),    // 01 Active
    Lin(0, 100),          // 02 Gain
    Lin(0, 100),          // 03 Peak
    Choices("COMP|LIM"),  // 04 Mode
    Lin(-18, 6),          // 05 Output Gain
};
// 45 LEC2: the A side 01-05 and the B side 06-10, each as the Stereo Leisure Compressor
constexpr auto kLec245 = Sides<0>(kLec44);
// 46 ULC
constexpr FxEffectParameter kUlc46[] = {
    Choices("OFF|ON"),         // 01 Active
    Lin(-48, 0),               // 02 Input Gain
    Lin(-48, 0),               // 03 Out Gain
    Lin(1, 7),                 // 04 Attack
    Lin(1, 7),                 // 05 Release
    Choices("4|8|12|20|ALL"),  // 06 Ratio
};
// 47 ULC2: the A side 01-06 and the B side 07-12, each as the Stereo Ultimo Compressor
constexpr auto kUlc247 = Sides<0>(kUlc46);
// 48 ENH2
constexpr FxEffectParameter kEnh248[] = {
    Lin(-12, 12),       // 01 Out Gain A
    Lin(0, 100),        // 02 Bass Gain A
    Lin(1, 50),         // 03 Bass Freq A
    Lin(0, 100),        // 04 Mid Gain A
    Lin(1, 50),         // 05 Mid Q A
    Lin(0, 100),        // 06 Hi Gain A
    Lin(1, 50),         // 07 Hi Freq A
    Choices("OFF|ON"),  // 08 Solo A
    Lin(-12, 12),       // 09 Out Gain B
    Lin(0, 100),        // 10 Bass Gain B
    Lin(1, 50),         // 11 Bass Freq B
    Lin(0, 100),        // 12 Mid Gain B
    Lin(1, 50),         // 13 Mid Q B
    Lin(0, 100),        // 14 Hi Gain B
    Lin(1, 50),         // 15 Hi Freq B
    Choices("OFF|ON"),  // 16 Solo B
};
// 49 ENH
constexpr FxEffectParameter kEnh49[] = {
    Lin(-12, 12),       // 01 Out Gain
    Lin(0, 100),        // 02 Spread
    Lin(0, 100),        // 03 Bass Gain
    Lin(1, 50),         // 04 Bass Freq
    Lin(0, 100),        // 05 Mid Gain
    Lin(1, 50),         // 06 Mid Q
    Lin(0, 100),        // 07 Hi Gain
    Lin(1, 50),         // 08 Hi Freq
    Choices("OFF|ON"),  // 09 Solo
};
// 51 EXC
constexpr FxEffectParameter kExc51[] = {
    Log(1000, 10000),   // 01 Tune
    Lin(0, 100),        // 02 Peak
    Lin(0, 100),        // 03 Zero Fill
    Lin(-50, 50),       // 04 Timbre
    Lin(0, 100),        // 05 Harmonics
    Lin(0, 100),        // 06 Mix
    Choices("OFF|ON"),  // 07 Solo
};
// 50 EXC2: the A side 01-07 and the B side 08-14, each as the Stereo Exciter
constexpr auto kExc250 = Sides<0>(kExc51);
// 52 IMG
constexpr FxEffectParameter kImg52[] = {
    Lin(-100, 100),  // 01 Balance
    Lin(-100, 100),  // 02 Mono Pan
    Lin(-100, 100),  // 03 Stereo Pan
    Lin(0, 12),      // 04 Shv Gain
    Log(100, 1000),  // 05 Shv Freq
    Log(1, 10),      // 06 Shv Q
    Lin(-12, 12),    // 07 Out Gain
};
// 53 EDI
constexpr FxEffectParameter kEdi53[] = {
    Choices("OFF|ON"),  // 01 Active
    Choices("ST|M/S"),  // 02 Input Mode
    Choices("ST|M/S"),  // 03 Output Mode
    Lin(-50, 50),       // 04 ST Spread
    Lin(-50, 50),       // 05 LMF Spread
    Lin(-50, 50),       // 06 Balance
    Lin(-50, 50),       // 07 Center Distance
    Lin(-12, 12),       // 08 Out Gain
};
// 54 SON
constexpr FxEffectParameter kSon54[] = {
    Choices("OFF|ON"),  // 01 Active A
    Lin(0, 10),         // 02 Lo Contour A
    Lin(0, 10),         // 03 Process A
    Lin(-12, 12),       // 04 Gain A
    Choices("OFF|ON"),  // 05 Active B
    Lin(0, 10),         // 06 Lo Contour B
    Lin(0, 10),         // 07 Process B
    Lin(-12, 12),       // 08 Gain B
};
// 56 AMP
constexpr FxEffectParameter kAmp56[] = {
    Lin(0, 10),         // 01 Preamp
    Lin(0, 10),         // 02 Buzz
    Lin(0, 10),         // 03 Punch
    Lin(0, 10),         // 04 Crunch
    Lin(0, 10),         // 05 Drive
    Lin(0, 10),         // 06 Level
    Lin(0, 10),         // 07 Low
    Lin(0, 10),         // 08 High
    Choices("OFF|ON"),  // 09 Cabinet
};
// 55 AMP2: the A side 01-09 and the B side 10-18, each as the Stereo Guitar Amp
constexpr auto kAmp255 = Sides<0>(kAmp56);
// 58 DRV
constexpr FxEffectParameter kDrv58[] = {
    Lin(0, 100),       // 01 Drive
    Lin(0, 50),        // 02 Even Har
    Lin(0, 50),        // 03 Odd Har
    Lin(-12, 12),      // 04 Gain
    Log(20, 200),      // 05 Lo Cut
    Log(4000, 20000),  // 06 Hi Cut
    Lin(-12, 12),      // 07 Lo Gain
    Log(50, 400),      // 08 Lo Freq
    Lin(-12, 12),      // 09 Hi Gain
    Log(1000, 10000),  // 10 Hi Freq
};
// 57 DRV2: the A side 01-10 and the B side 11-20, each as the Stereo Tube Stage
constexpr auto kDrv257 = Sides<0>(kDrv58);
// 59 PIT2
constexpr FxEffectParameter kPit259[] = {
    Lin(-12, 12),      // 01 SemiTone 1
    Lin(-50, 50),      // 02 Cent 1
    Log(1, 500),       // 03 Delay 1
    Lin(0, 100),       // 04 Gain 1
    Lin(-100, 100),    // 05 Pan 1
    Lin(0, 100),       // 06 Mix
    Lin(-12, 12),      // 07 SemiTone 2
    Lin(-50, 50),      // 08 Cent 2
    Log(1, 500),       // 09 Delay 2
    Lin(0, 100),       // 10 Gain 2
    Lin(-100, 100),    // 11 Pan 2
    Log(2000, 20000),  // 12 Hi Cut
};
// 60 PIT
constexpr FxEffectParameter kPit60[] = {
    Lin(-12, 12),      // 01 SemiTone
    Lin(-50, 50),      // 02 Cent
    Log(1, 500),       // 03 Delay
    Log(10, 500),      // 04 Lo Cut
    Log(2000, 20000),  // 05 Hi Cut
    Lin(0, 100),       // 06 Mix
};
constexpr std::array<std::span<const FxEffectParameter>, FxTypeCount> kEffects{{
    kHall0,  kAmbi1,  kRplt2,  kRoom3,  kCham4,  kPlat5,  kVrev6,  kVrm7,   kGate8, kRvrs9,   kDly10,
    k3tap11, k4tap12, kCrs13,  kFlng14, kPhas15, kDimc16, kFilt17, kRota18, kPan19, kSub20,   kDrv21,
    kCrr22,  kFlr23,  kDcr24,  kDfl25,  kModd26, kGeq227, kGeq28,  kTeq229, kTeq30, kDes231,  kDes32,
    kP1a33,  kP1a234, kPq535,  kPq5s36, kWavd37, kLim38,  kCmb39,  kCmb240, kFac41, kFac1m42, kFac243,
    kLec44,  kLec245, kUlc46,  kUlc247, kEnh248, kEnh49,  kExc250, kExc51,  kImg52, kEdi53,   kSon54,
    kAmp255, kAmp56,  kDrv257, kDrv58,  kPit259, kPit60,
}};

}  // namespace

std::span<const FxEffectParameter> FxEffectParameters(int32_t type) {
    if (type < 0 || type >= FxTypeCount) return {};
    return kEffects[static_cast<size_t>(type)];
}

const FxEffectParameter* FxEffectParameterOf(int32_t type, int32_t parameter) {
    const auto parameters = FxEffectParameters(type);
    if (parameter < 1 || static_cast<size_t>(parameter) > parameters.size()) return nullptr;
    return &parameters[static_cast<size_t>(parameter - 1)];
}

size_t FxChoiceCount(const FxEffectParameter& parameter) {
    if (parameter.Scale != FxScale::Choices) return 0;
    size_t count = 1;
    for (char c : parameter.ChoiceNames) count += c == '|' ? 1 : 0;
    return count;
}

std::string_view FxChoiceName(const FxEffectParameter& parameter, int32_t i) {
    if (parameter.Scale != FxScale::Choices || i < 0) return {};
    std::string_view rest = parameter.ChoiceNames;
    for (int32_t n = 0;; ++n) {
        const size_t bar = rest.find('|');
        if (n == i) return rest.substr(0, bar);
        if (bar == std::string_view::npos) return {};
        rest = rest.substr(bar + 1);
    }
}

}  // namespace qn
