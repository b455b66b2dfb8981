// The state right after start-up, and the end of the program.
#include <gtest/gtest.h>

#include "support/test_rig.h"

namespace qn::test {
namespace {

// Checks that after InitializeOscTxRx each shared variable holds its start-up value and that
// nothing was opened on the link.
TEST(SharedStateStartUp, DefaultsOfEverySharedVariable) {
    FakeServices fake;
    MemoryLink link{fake};
    // The link is kept in its own variable so that, after start-up, the test can still ask it
    // whether a socket was made.
    SharedState s(fake.services, link);
    InitializeOscTxRx(s);
    EXPECT_EQ(s.SendDelay, 5);
    EXPECT_EQ(s.BufferDelay, 3);
    EXPECT_TRUE(s.StripCommandLine);
    EXPECT_FALSE(s.RealWorldValues);
    EXPECT_FALSE(s.Context.IndexInRange);
    EXPECT_FALSE(s.Connected);
    EXPECT_EQ(s.MixerFamily, Family::Unknown);
    EXPECT_EQ(s.MixerModel, "");
    EXPECT_EQ(s.Context.CurrentFxType, -1);
    EXPECT_EQ(s.Context.MuteSense, SwitchSense::Plain);
    EXPECT_EQ(s.Context.PrefsBitIndex, -1);
    EXPECT_EQ(s.Context.IqSpeakerType, 0);
    EXPECT_EQ(s.Tap.FirstTapTime, 0);
    EXPECT_EQ(s.Tap.TapTime, 0);
    EXPECT_EQ(s.Tap.TapsNeeded, 3);
    EXPECT_EQ(s.Tap.FxTempoParam, "01");
    EXPECT_EQ(s.Waits.SceneLoadWait, 7000);
    EXPECT_EQ(s.Waits.SnapshotLoadWait, 1000);
    EXPECT_EQ(s.Waits.ApplyWait, 3000);
    EXPECT_EQ(s.SceneFileVersion, "2.7");
    EXPECT_TRUE(s.OutputList.empty());
    // These loops check each element that exists, so an empty CaptureBuffers or TriggerTable would
    // pass them without a check.
    for (const auto& buffer : s.CaptureBuffers) EXPECT_TRUE(buffer.empty());
    // Every trigger slot starts unscheduled: due time 0, no command or interval, and a single-shot
    // repeat whose mode and word agree.
    for (const auto& slot : s.TriggerTable) {
        EXPECT_EQ(slot.DueTime, 0);
        EXPECT_EQ(slot.Command, "");
        EXPECT_EQ(slot.Repeat.Mode, RepeatMode::Once);
        EXPECT_EQ(slot.Repeat.Word, "once");
        EXPECT_EQ(slot.Interval, "");
        EXPECT_EQ(slot.Kind, TriggerKind::Trigger);
    }
    // The sizes pin the name tables, so adding or dropping a name fails here.
    EXPECT_EQ(s.Names.StripColorNames.size(), 16u);
    EXPECT_EQ(s.Names.Fx5to8SourceNames.size(), 57u);
    // Start-up sends nothing: the link has no socket yet.
    EXPECT_FALSE(link.HasSocket());
}

// A message an English command builds starts ready to go, with no verb, no step and a wrap range of
// 0..1.
TEST(SharedStateStartUp, AMessageStartsReadyWithNoVerbAndNoStep) {
    const PendingMessage message;
    EXPECT_TRUE(message.MessageReady);
    EXPECT_EQ(message.Action, Verb::None);
    EXPECT_EQ(message.Step.Kind, StepKind::None);
    EXPECT_EQ(message.Step.WrapMin, 0);
    EXPECT_EQ(message.Step.WrapMax, 1);
}

// A left-over output line shows that the end discards pending output rather than sending or
// printing it.
TEST(SharedStateStartUp, TheEndSendsAndPrintsNothing) {
    TestRig rig;
    rig.State.OutputList.push_back("left over");
    // Finalizing with no socket must still clear OutputList and leave the console untouched.
    FinalizeOscTxRx(rig.State);
    EXPECT_FALSE(rig.Link.HasSocket());
    EXPECT_TRUE(rig.Sent().empty());
    EXPECT_TRUE(rig.State.OutputList.empty());
    EXPECT_EQ(rig.Fake.Con.Text, "");
}

}  // namespace
}  // namespace qn::test
