// The capture of one OSC line into a capture buffer against the loopback fake console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameters/message_hand_on.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

using Lines = std::vector<std::string>;

TEST(CaptureLine, ALineWithAValueGoesOutAsThatMessage) {
    TestRig rig;
    CaptureLine(rig.State, "2", "/ch/01/mix/on ,i 0");
    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), Hex(OscInt("/ch/01/mix/on", 0)));
    // A set gets no answer: no value was read, so no line is kept.
    EXPECT_TRUE(rig.State.CaptureBuffers[2].empty());
    EXPECT_EQ(rig.Output(), Lines{"Error: No answer from the console for /ch/01/mix/on"});
}

TEST(CaptureLine, OnlyTheTextsZeroToNineNameABuffer) {
    EXPECT_EQ(CaptureBufferIndex("0"), 0);
    EXPECT_EQ(CaptureBufferIndex("9"), 9);
    for (const char* word : {"", "01", "10", "-1", "a", " 1", "1 "}) {
        EXPECT_EQ(CaptureBufferIndex(word), -1) << '"' << word << '"';
        TestRig rig;
        rig.State.CaptureBuffers[1] = {"/kept ,i 1"};
        CaptureLine(rig.State, word, "/ch/01/mix/fader");
        CaptureLine(rig.State, word, "");
        EXPECT_TRUE(rig.SentText().empty()) << word;
        EXPECT_EQ(rig.State.CaptureBuffers[1], Lines{"/kept ,i 1"}) << word;
    }
}

TEST(CaptureLine, ALineThatIsNotOscTextIsPassedOver) {
    for (const char* line : {"ch/01/mix/fader", "Delay 5", "/ch/01/mix/on ,i x", "/ch/01/mix/on ,q 1"}) {
        TestRig rig;
        CaptureLine(rig.State, "1", line);
        EXPECT_TRUE(rig.SentText().empty()) << line;
        EXPECT_TRUE(rig.State.CaptureBuffers[1].empty()) << line;
    }
}

}  // namespace
}  // namespace qn::test
