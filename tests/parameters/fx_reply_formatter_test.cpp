// FX reply texts: effect and source names, parameter values with units and labels, by effect type.
#include <gtest/gtest.h>

#include "parameters/fx_reply_formatter.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

struct Reply {
    const char* address;
    int32_t type;  // CurrentFxType before the call
    float f;
    int32_t i;
    const char* text;
};

void Check(const std::vector<Reply>& replies) {
    TestRig rig("X32");
    for (const Reply& r : replies) {
        rig.Message.Address = r.address;
        rig.State.Context.CurrentFxType = r.type;
        rig.State.Context.CurrentFxSlot = std::string(r.address).substr(4, 1);  // the type read from this slot
        rig.Message.Float = r.f;
        rig.Message.Int = r.i;
        std::string text = "left over";
        FormatFxValue(rig.State, rig.Message, text);
        const std::string label = std::string(r.address) + " type " + std::to_string(r.type) + " F " +
                                  std::to_string(r.f) + " i " + std::to_string(r.i);
        EXPECT_EQ(text, r.text) << label;
        EXPECT_EQ(rig.State.Context.CurrentFxType, -1) << label;
    }
}

// With real-world values on, an OSC line to an FX parameter first reads the slot's effect type, so
// that the answer can be shown in the effect's own units.
TEST(FxReplyFormatter, AnFxParameterLineReadsTheEffectTypeFirst) {
    TestRig rig;
    rig.State.RealWorldValues = true;
    rig.Mixer.AnswerInt("/fx/3/type", 11);
    rig.Run("/fx/3/par/01 ,f 0.5");
    ExpectDatagrams(rig.Sent(2), {OscQuery("/fx/3/type"), OscFloat("/fx/3/par/01", 0.5f)}, "on");
    EXPECT_EQ(rig.State.Context.CurrentFxType, 11);
    EXPECT_EQ(rig.State.Context.CurrentFxSlot, "3");

    TestRig off;
    off.Mixer.AnswerInt("/fx/3/type", 11);
    off.Run("/fx/3/par/01 ,f 0.5");
    ExpectDatagrams(off.Sent(1), {OscFloat("/fx/3/par/01", 0.5f)}, "off");
    EXPECT_EQ(off.State.Context.CurrentFxType, -1);
}

TEST(FxReplyFormatter, LabelsAcrossTypesSlotsAndUnits) {
    Check({
        {"/fx/1/par/02", 0, 0.5f, 0, "1.00 sec"},
        {"/fx/1/par/02", -1, 0.5f, 0, ""},
        // Slot 6 reports its own type 0: labelled as Dual Graphics EQ.
        {"/fx/6/par/18", 0, 0.5f, 0, "0.0 db"},
        {"/fx/2/par/03", 10, 0.0f, 1, "crossover"},
        {"/fx/2/par/03", 10, 0.0f, 5, ""},
        // An index outside the console's choices is no state of the parameter: no label.
        {"/fx/1/par/01", 16, 0.0f, -1, ""},
        {"/fx/1/par/01", 16, 0.0f, 2, ""},
        {"/fx/3/type", -1, 0.0f, 21, "Delay + Chamber"},
        {"/fx/7/type", -1, 0.0f, 21, "Dual Exciter"},
        {"/fx/1/par/30", 40, 0.0f, 0, "Off"},
        {"/fx/1/par/15", 34, 0.0f, 0, "20"},
        {"/fx/1/par/15", 33, 0.0f, 0, ""},
    });
}

TEST(FxReplyFormatter, NamesOfTypesAndSources) {
    Check({
        {"/fx/1/type", 5, 0.0f, 0, "Hall"},
        {"/fx/4/type", -1, 0.0f, 60, "Stereo Pitch Shifter"},
        {"/fx/4/type", -1, 0.0f, 61, ""},
        {"/fx/5/type", -1, 0.0f, 33, "Suboctaver"},
        {"/fx/5/type", -1, 0.0f, 34, ""},
        {"/fx/8/TYPE", -1, 0.0f, -1, ""},
        {"/fx/1/source", -1, 0.0f, 0, "Insert"},
        {"/fx/2/source", -1, 0.0f, 17, "Main MC"},
        {"/fx/5/source", -1, 0.0f, 0, "Off"},
        {"/fx/5/source", -1, 0.0f, 56, "Main MC"},
        {"/fx/5/source", -1, 0.0f, 57, ""},
        {"/fx/", 3, 0.0f, 0, ""},
        {"/fx/1/par/xx", 3, 0.5f, 0, ""},
        {"/fx/1/par/", 3, 0.5f, 0, ""},
    });
}

TEST(FxReplyFormatter, ScaledValues) {
    Check({
        {"/fx/1/par/02", 10, 1.0f, 0, "3000 ms"},
        {"/fx/1/par/03", 2, 0.0f, 0, "4 m"},
        {"/fx/1/par/06", 0, 0.5f, 0, "0.0 db"},
        {"/fx/1/par/06", 0, 0.0f, 0, "-12.0 db"},
        {"/fx/1/par/06", 0, 0.75f, 0, "6.0 db"},
        {"/fx/1/par/04", 0, 1.0f, 0, "20000 Hz"},
        {"/fx/1/par/04", 0, 0.0f, 0, "1000 Hz"},
        // Halves go to the even neighbour.
        {"/fx/1/par/04", 38, 0.25f, 0, "2 db"},
        {"/fx/1/par/04", 38, 0.75f, 0, "8 db"},
        // Thousands are grouped.
        {"/fx/1/par/10", 57, 1.0f, 0, "10,000.0 Hz"},
        {"/fx/1/par/20", 57, 1.0f, 0, "10,000.0 Hz"},
        {"/fx/1/par/20", 57, 0.0f, 0, "1,000.0 Hz"},
        {"/fx/1/par/16", 57, 1.0f, 0, "20,000.0 Hz"},
        {"/fx/1/par/02", 33, 1.0f, 0, "12.00 db"},
        {"/fx/1/par/01", 13, 0.0f, 0, "0.05 Hz"},
        // Tremola/Panner times are logarithmic, as the console has them.
        {"/fx/1/par/07", 19, 0.5f, 0, "100 ms"},
        {"/fx/1/par/10", 26, 0.0f, 0, "1.0"},
        {"/fx/1/par/13", 26, 0.5f, 0, "50 %"},
        {"/fx/1/par/13", 0, 0.5f, 0, ""},
        {"/fx/1/par/05", 2, 1.0f, 0, "100"},
        {"/fx/1/par/05", 2, 0.5f, 0, "50"},
        // A float outside 0..1 is no state of the parameter: no label.
        {"/fx/1/par/05", 2, 1.5f, 0, ""},
        {"/fx/1/par/11", 7, 1.0f, 0, "200 ms"},
        {"/fx/1/par/11", 7, 0.5f, 0, "100 ms"},
        {"/fx/1/par/02", 8, 0.0f, 0, "140.0 ms"},
    });
}

TEST(FxReplyFormatter, SwitchesLabelsAndFactors) {
    Check({
        {"/fx/1/par/04", 6, 0.0f, 0, "Off"},       {"/fx/1/par/05", 6, 0.0f, 0, "Front"},
        {"/fx/1/par/05", 6, 0.0f, 1, "Rear"},      {"/fx/1/par/02", 16, 0.0f, 1, "Stereo"},
        {"/fx/1/par/05", 17, 0.0f, 3, "Notch"},    {"/fx/1/par/05", 17, 0.0f, 4, ""},
        {"/fx/1/par/07", 17, 0.0f, 3, "Saw-"},     {"/fx/1/par/08", 26, 0.0f, 0, "Parallel"},
        {"/fx/1/par/08", 26, 0.0f, 1, "Serial"},   {"/fx/1/par/09", 26, 0.0f, 2, "Hall"},
        {"/fx/1/par/07", 11, 0.0f, 5, "4/3"},      {"/fx/1/par/02", 21, 0.0f, 13, "1X"},
        {"/fx/1/par/02", 26, 0.0f, 3, "3/2"},      {"/fx/1/par/02", 39, 0.0f, 5, "BD5"},
        {"/fx/1/par/02", 39, 0.0f, 6, ""},         {"/fx/1/par/11", 39, 0.0f, 13, "Limiter"},
        {"/fx/1/par/10", 39, 0.0f, 1, "48"},       {"/fx/1/par/29", 39, 0.0f, 2, "Auto Spectrum Balance"},
        {"/fx/1/par/06", 32, 0.0f, 1, "Mid/Side"}, {"/fx/1/par/06", 46, 0.0f, 4, "All"},
        {"/fx/1/par/04", 44, 0.0f, 1, "Limiter"},  {"/fx/1/par/07", 35, 0.0f, 4, "5k"},
    });
}

TEST(FxReplyFormatter, SecondSidesRepeatTheFirst) {
    Check({
        {"/fx/1/par/41", 40, 1.0f, 0, "0.0 db"},
        {"/fx/1/par/12", 39, 0.0f, 0, "-40.0 db"},
        {"/fx/1/par/12", 40, 0.0f, 0, "-40.0 db"},
        // The M/S Fair Compressor's S side begins at 08 with its input gain (it has no Active S).
        {"/fx/1/par/08", 42, 1.0f, 0, "0.0 db"},
        {"/fx/1/par/13", 42, 1.0f, 0, "100 %"},
        {"/fx/1/par/14", 42, 1.0f, 0, ""},
        {"/fx/1/par/59", 40, 0.0f, 0, ""},
        {"/fx/1/par/12", 59, 0.0f, 0, "2000 Hz"},
        {"/fx/1/par/07", 59, 1.0f, 0, "12"},
        {"/fx/1/par/13", 43, 1.0f, 0, "6.0 db"},
        {"/fx/1/par/10", 45, 1.0f, 0, "6.0 db"},
        {"/fx/1/par/08", 47, 0.0f, 0, "-48 db"},
        {"/fx/1/par/16", 48, 0.0f, 1, "On"},
        {"/fx/1/par/14", 50, 0.0f, 0, "Off"},
        {"/fx/1/par/14", 51, 0.0f, 0, ""},
        {"/fx/1/par/18", 36, 0.0f, 1, "On"},
        {"/fx/1/par/19", 36, 0.0f, 1, ""},
        {"/fx/1/par/22", 34, 0.0f, 0, "Off"},
        {"/fx/1/par/18", 55, 0.0f, 0, "Off"},
        {"/fx/1/par/18", 56, 0.0f, 0, ""},
    });
}

TEST(FxReplyFormatter, UpperSlotsConvertTheirOwnType) {
    Check({
        {"/fx/5/par/01", 30, 0.0f, 0, "0.05 Hz"},  // own 30: Stereo Phaser
        {"/fx/8/par/02", 33, 0.0f, 2, "Hi"},       // own 33: Suboctaver
        {"/fx/5/par/01", 12, 1.0f, 1, "On"},       // own 12: Stereo Fair Compressor
        {"/fx/5/par/01", 34, 0.0f, 0, ""},
        {"/fx/5/par/01", -5, 0.0f, 0, ""},
    });
}

// Delay patterns, subdivisions and factors read as the console names them; the combinator's band
// displays in words of their own. Past the last choice there is no text.
TEST(FxReplyFormatter, FactorLists) {
    Check({
        {"/fx/1/par/02", 21, 0.0f, 0, "1/4"}, {"/fx/1/par/02", 21, 0.0f, 13, "1X"}, {"/fx/1/par/02", 21, 0.0f, 14, ""},
        {"/fx/1/par/02", 26, 0.0f, 0, "1"},   {"/fx/1/par/02", 26, 0.0f, 3, "3/2"}, {"/fx/1/par/02", 26, 0.0f, 4, ""},
        {"/fx/1/par/02", 39, 0.0f, 0, "Off"}, {"/fx/1/par/02", 39, 0.0f, 5, "BD5"}, {"/fx/1/par/04", 10, 0.0f, 8, "3"},
        {"/fx/1/par/04", 10, 0.0f, 9, ""},    {"/fx/1/par/04", 10, 0.0f, -1, ""},
    });
}

}  // namespace
}  // namespace qn::test
