// Tap tempo: the delay time from a tempo word, and from a series of taps timed on the wall clock.
#include <gtest/gtest.h>

#include <optional>

#include "support/test_rig.h"

namespace qn::test {
namespace {

constexpr double MsPerDay = 86400000.0;

// Taps on a rig whose clock is set to a given time (ms after a start well clear of start-up).
struct TapRig {
    explicit TapRig(std::optional<int32_t> type) {
        if (type) rig.Mixer.AnswerInt("/fx/1/type", *type);
        if (type) rig.Mixer.AnswerInt("/fx/2/type", *type);
        start = rig.Fake.Clock.Days + 60000.0 / MsPerDay;
    }
    // One command at the given time; returns what it sent.
    std::vector<std::string> At(double ms, const std::string& line) {
        rig.Fake.Clock.Days = start + ms / MsPerDay;
        rig.Run(line);
        auto sent = rig.Sent();
        rig.ClearSent();
        return sent;
    }
    TestRig rig;
    double start = 0;
};

using Bytes = std::vector<std::string>;

std::string DelayTime(const std::string& slot, const std::string& param, double fraction) {
    return OscFloat("/fx/" + slot + "/par/" + param, static_cast<float>(fraction));
}

// A delay effect's Time as the console scales it: 1..3000 ms on a linear scale.
double Ms(double ms) { return (ms - 1.0) / (3000.0 - 1.0); }

// A 3-Tap Delay (Time is its parameter 01), the stereo delay (Time is 02), the rhythm delay.
constexpr int32_t ThreeTap = 11;

TEST(TapTempo, TempoWordSetsTheDelayTime) {
    struct Case {
        const char* sentence;
        std::optional<int32_t> type;
        Bytes afterQuery;
    } cases[] = {
        {"taptempo 1 120", ThreeTap, {DelayTime("1", "01", Ms(60000.0 / 120))}},
        // A hall's parameter 01 is its pre-delay, 0..200 ms: a 100 ms beat is half of it.
        {"taptempo 1 600", 0, {DelayTime("1", "01", 0.5)}},
        // The type not read: which parameter holds the delay time is not known, nothing is sent.
        {"taptempo 1 120", std::nullopt, {}},
        {"taptempo 1 120", 12, {DelayTime("1", "01", Ms(60000.0 / 120))}},
        {"taptempo 1 120", 10, {DelayTime("1", "02", Ms(60000.0 / 120))}},
        {"TapTempo 1 60", 10, {DelayTime("1", "02", Ms(60000.0 / 60))}},
        {"taptempo 1 92.5", ThreeTap, {DelayTime("1", "01", Ms(60000.0 / 92.5))}},
        // Below 20 bpm the beat is longer than the effect's 3000 ms: the longest time it has.
        {"taptempo 1 10", ThreeTap, {DelayTime("1", "01", 1.0)}},
    };
    for (const auto& c : cases) {
        TapRig taps(c.type);
        Bytes expected{OscQuery("/fx/1/type")};
        expected.insert(expected.end(), c.afterQuery.begin(), c.afterQuery.end());
        EXPECT_EQ(taps.At(0, c.sentence), expected) << c.sentence;
        EXPECT_EQ(taps.rig.Output(), c.type
                                         ? std::vector<std::string>{}
                                         : std::vector<std::string>{"Error: No answer from the console for /fx/1/type"})
            << c.sentence;
    }
}

TEST(TapTempo, TempoWordLeavesTheSeriesAlone) {
    TapRig taps(ThreeTap);
    EXPECT_EQ(taps.At(0, "taptempo 1"), Bytes{OscQuery("/fx/1/type")});
    // The effect changes to a stereo delay: the tempo word reads the type again and moves the
    // parameter, but the series keeps its count and start.
    taps.rig.Mixer.AnswerInt("/fx/1/type", 10);
    EXPECT_EQ(taps.At(200, "taptempo 1 120"),
              (Bytes{OscQuery("/fx/1/type"), DelayTime("1", "02", Ms(60000.0 / 120))}));
    EXPECT_EQ(taps.rig.State.Tap.TapCount, 1);
    EXPECT_EQ(taps.rig.State.Tap.FxTempoParam, "02");
    EXPECT_EQ(taps.At(500, "taptempo 1"), Bytes{DelayTime("1", "02", Ms(500.0 / 1))});
}

// A slot the console lacks, a slot word that is no number and a tempo that names no beat are
// refused before anything is asked.
TEST(TapTempo, SlotsAndTemposTheConsoleLacksAreRefused) {
    const struct {
        const char* family;
        const char* sentence;
        const char* line;
    } cases[] = {
        {"X32", "taptempo 9 120", "Error: An X32 has effect slots 1 to 8"},
        {"X32", "taptempo 0", "Error: An X32 has effect slots 1 to 8"},
        {"X-Air", "taptempo 5 120", "Error: An X-Air has effect slots 1 to 4"},
        {"X32", "taptempo fx 1", "Error: \"fx\" is no effect slot: write the slot as a number, taptempo 1 120"},
        {"X32", "taptempo 1 fast", "Error: \"fast\" is no tempo in beats per minute"},
        {"X32", "taptempo 1 0", "Error: \"0\" is no tempo in beats per minute"},
        {"X32", "taptempo 1 -120", "Error: \"-120\" is no tempo in beats per minute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        TestRig rig(c.family);
        rig.Run(c.sentence);
        EXPECT_TRUE(rig.SentText().empty());
        EXPECT_EQ(rig.Output(), std::vector<std::string>{c.line});
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1);
    }
}

TEST(TapTempo, TwoTapsForMostEffects) {
    for (std::optional<int32_t> type : {std::optional<int32_t>(ThreeTap), std::optional<int32_t>(10)}) {
        const std::string param = type == 10 ? "02" : "01";
        TapRig taps(type);
        EXPECT_EQ(taps.At(0, "taptempo 1"), Bytes{OscQuery("/fx/1/type")});
        EXPECT_EQ(taps.At(500, "taptempo 1"), Bytes{DelayTime("1", param, Ms(500.0 / 1))});
        EXPECT_EQ(taps.At(1000, "taptempo 1"), Bytes{DelayTime("1", param, Ms(1000.0 / 2))});
        // An uneven tap: the mean of all intervals of the series.
        EXPECT_EQ(taps.At(1600, "taptempo 1"), Bytes{DelayTime("1", param, Ms(1600.0 / 3))});
    }
}

// Without the effect type no series begins: every tap asks again and nothing is sent.
TEST(TapTempo, UnreadTypeBeginsNoSeries) {
    TapRig taps(std::nullopt);
    for (double ms : {0.0, 500.0, 1000.0}) EXPECT_EQ(taps.At(ms, "taptempo 1"), Bytes{OscQuery("/fx/1/type")}) << ms;
    EXPECT_EQ(taps.rig.State.Tap.TapCount, 0);
    EXPECT_EQ(taps.rig.Output().size(), 3u);
}

TEST(TapTempo, RhythmDelayNeedsThreeTaps) {
    TapRig taps(12);
    EXPECT_EQ(taps.At(0, "taptempo 1"), Bytes{OscQuery("/fx/1/type")});
    EXPECT_EQ(taps.At(400, "taptempo 1"), Bytes{});
    EXPECT_EQ(taps.At(1000, "taptempo 1"), Bytes{DelayTime("1", "01", Ms(1000.0 / 2))});
}

TEST(TapTempo, SeriesWindowCountsFromTheFirstTap) {
    {
        TapRig taps(ThreeTap);
        taps.At(0, "taptempo 1");
        // Taps 6000 ms apart ask for twice the effect's 3000 ms: the longest time it has.
        EXPECT_EQ(taps.At(6000, "taptempo 1"), Bytes{DelayTime("1", "01", 1.0)});
    }
    {
        // Regular taps, but the last one is more than 6000 ms after the first: a new series.
        TapRig taps(ThreeTap);
        taps.At(0, "taptempo 1");
        taps.At(2000, "taptempo 1");
        taps.At(4000, "taptempo 1");
        EXPECT_EQ(taps.At(6001, "taptempo 1"), Bytes{OscQuery("/fx/1/type")});
        EXPECT_EQ(taps.rig.State.Tap.TapCount, 1);
        EXPECT_EQ(taps.At(6501, "taptempo 1"), Bytes{DelayTime("1", "01", Ms(500.0 / 1))});
    }
}

TEST(TapTempo, SlotsShareOneSeries) {
    TapRig taps(ThreeTap);
    taps.At(0, "taptempo 1");
    EXPECT_EQ(taps.At(500, "taptempo 2"), Bytes{DelayTime("2", "01", Ms(500.0 / 1))});
}

TEST(TapTempo, FirstTapAfterStartUpBeginsASeries) {
    // The program's start is no tap: a tap soon after it starts a series of its own.
    TestRig rig;
    rig.Mixer.AnswerInt("/fx/1/type", ThreeTap);
    const double started = rig.Fake.Clock.Days;
    rig.Fake.Clock.Days = started + 1000 / MsPerDay;
    rig.Run("taptempo 1");
    EXPECT_EQ(rig.Sent(), Bytes{OscQuery("/fx/1/type")});
    rig.ClearSent();
    rig.Fake.Clock.Days = started + 1500 / MsPerDay;
    rig.Run("taptempo 1");
    EXPECT_EQ(rig.Sent(), Bytes{DelayTime("1", "01", Ms(500.0 / 1))});
}

}  // namespace
}  // namespace qn::test
