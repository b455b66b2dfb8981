// Every change that works from the console's current value takes only a state the parameter can
// have: one table of answers per kind, each given to every reader of that kind (steps, toggles,
// fades, the OSC step forms, captures). Inside the range the change is written from the answer; at
// either end too; just outside, far outside or of another kind nothing is written or kept, the line
// says why and the run is not all done (a one-shot run ends with 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "helpers/scales.h"
#include "helpers/words.h"
#include "support/fake_console.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

using Lines = std::vector<std::string>;

enum class Verdict { Taken, Outside, OtherKind };

struct FloatAnswer {
    const char* name;
    float value;
    const char* text;  // as the outside-range line writes it
    Verdict verdict;
    bool asInt = false;  // sent as ",i" (another kind)
};

const FloatAnswer kFloatAnswers[] = {
    {"inside", 0.5f, "0.5", Verdict::Taken},
    {"the bottom", 0.0f, "0", Verdict::Taken},
    {"the top", 1.0f, "1", Verdict::Taken},
    {"just above the top", 1.0001f, "1.0001", Verdict::Outside},
    {"just below the bottom", -0.001f, "-0.001", Verdict::Outside},
    {"far above", 7.5f, "7.5", Verdict::Outside},
    {"far below", -1.0f, "-1", Verdict::Outside},
    {"an integer", 1.0f, "1", Verdict::OtherKind, true},
};

// A reader of a float parameter: the sentence, the address it reads, and the lines it writes after
// the read from a current value v (empty for a capture, which writes nothing but keeps a line).
struct FloatReader {
    const char* sentence;
    const char* address;
    std::function<Lines(float)> writes;
    int buffer = -1;  // a capture: the buffer that keeps the answer
};

std::string FloatLine(const std::string& address, float v) { return OscText(OscFloat(address, v)); }

float FaderStep(float v, float db) { return DbToFader(std::clamp(FaderToDb(v) + db, -90.0f, 10.0f)); }

const std::vector<FloatReader>& FloatReaders() {
    static const std::vector<FloatReader> readers{
        {"decrease chan 1 fader 3", "/ch/01/mix/fader",
         [](float v) { return Lines{FloatLine("/ch/01/mix/fader", FaderStep(v, -3.0f))}; }},
        {"raise chan 1 fader 3", "/ch/01/mix/fader",
         [](float v) { return Lines{FloatLine("/ch/01/mix/fader", FaderStep(v, 3.0f))}; }},
        {"increase chan 1 pan 10", "/ch/01/mix/pan",
         [](float v) {
             const float pan = std::clamp(LinFromUnit(v, -100.0f, 100.0f) + 10.0f, -100.0f, 100.0f);
             return Lines{FloatLine("/ch/01/mix/pan", LinToUnit(pan, -100.0f, 100.0f))};
         }},
        {"/ch/01/mix/fader ,d -3", "/ch/01/mix/fader",
         [](float v) { return Lines{FloatLine("/ch/01/mix/fader", FaderStep(v, -3.0f))}; }},
        // A fade ends on its target whatever it started from: ten steps, the last at 0 dB.
        {"fade chan 1 1 0", "/ch/01/mix/fader",
         [](float) {
             Lines steps(10, "");
             steps.back() = FloatLine("/ch/01/mix/fader", 0.75f);
             return steps;
         }},
        {"store chan 2 fader 1", "/ch/02/mix/fader", [](float) { return Lines{}; }, 1},
    };
    return readers;
}

TEST(ReadBackRule, FloatAnswersEachReaderTakesOrRefuses) {
    for (const FloatReader& reader : FloatReaders()) {
        for (const FloatAnswer& answer : kFloatAnswers) {
            const std::string label = std::string(reader.sentence) + " answered " + answer.name;
            TestRig rig("X32");
            rig.Mixer.AnswerRaw(reader.address,
                                answer.asInt ? OscInt(reader.address, 1) : OscFloat(reader.address, answer.value));
            rig.Run(reader.sentence);
            const Lines sent = rig.SentText();
            ASSERT_FALSE(sent.empty()) << label;
            EXPECT_TRUE(StartsWith(sent.front(), reader.address)) << label;  // the read comes first
            const Lines written(sent.begin() + 1, sent.end());
            const std::string address = reader.address;
            if (answer.verdict == Verdict::Taken) {
                const Lines expected = reader.writes(answer.value);
                ASSERT_EQ(written.size(), expected.size()) << label;
                if (!expected.empty()) {
                    EXPECT_EQ(written.back(), expected.back()) << label;
                }
                // A capture says what it kept.
                const Lines said = reader.buffer >= 0 ? Lines{"Buffer " + std::to_string(reader.buffer) + " keeps " +
                                                              FloatLine(address, answer.value) + " (1 line in all)"}
                                                      : Lines{};
                EXPECT_EQ(rig.Output(), said) << label;
                EXPECT_TRUE(rig.State.Outcomes.AllDone()) << label;
            } else {
                EXPECT_EQ(written, Lines{}) << label;
                const std::string line = answer.verdict == Verdict::Outside
                                             ? "Error: The console's value " + std::string(answer.text) + " for " +
                                                   address + " is outside 0..1"
                                             : "Error: No answer from the console for " + address;
                EXPECT_EQ(rig.Output(), Lines{line}) << label;
                EXPECT_FALSE(rig.State.Outcomes.AllDone()) << label;
            }
            if (reader.buffer >= 0) {
                const auto& kept = rig.State.CaptureBuffers[static_cast<size_t>(reader.buffer)];
                EXPECT_EQ(kept, answer.verdict == Verdict::Taken ? Lines{FloatLine(address, answer.value)} : Lines{})
                    << label;
            }
        }
    }
}

// A reader of an integer parameter with choices min..max, and the value it writes from a current
// value (nothing for a capture).
struct IntReader {
    const char* sentence;
    const char* address;
    int32_t min, max;
    std::function<std::optional<int32_t>(int32_t)> writes;
    int buffer = -1;
};

TEST(ReadBackRule, IntegerAnswersEachReaderTakesInsideItsChoicesOnly) {
    const auto flip = [](int32_t v) { return std::optional<int32_t>(1 - v); };
    const std::vector<IntReader> readers{
        {"toggle chan 1 mute", "/ch/01/mix/on", 0, 1, flip},
        {"toggle global hard mutes", "/-prefs/hardmute", 0, 1, flip},
        {"increase chan 1 color", "/ch/01/config/color", 0, 15,
         [](int32_t v) { return std::optional<int32_t>(v == 15 ? 0 : v + 1); }},
        {"decrease chan 1 color", "/ch/01/config/color", 0, 15,
         [](int32_t v) { return std::optional<int32_t>(v == 0 ? 15 : v - 1); }},
        {"/ch/01/mix/on ,t", "/ch/01/mix/on", 0, 1, flip},
        {"store chan 1 color 1", "/ch/01/config/color", 0, 15, [](int32_t) { return std::nullopt; }, 1},
    };
    for (const IntReader& reader : readers) {
        const std::string address = reader.address;
        struct Answer {
            const char* name;
            std::string datagram;
            int32_t value;
            Verdict verdict;
        };
        const std::vector<Answer> answers{
            {"the bottom", OscInt(address, reader.min), reader.min, Verdict::Taken},
            {"the top", OscInt(address, reader.max), reader.max, Verdict::Taken},
            {"just above the top", OscInt(address, reader.max + 1), reader.max + 1, Verdict::Outside},
            {"just below the bottom", OscInt(address, reader.min - 1), reader.min - 1, Verdict::Outside},
            {"far above", OscInt(address, 300), 300, Verdict::Outside},
            {"a float", OscFloat(address, 0.0f), 0, Verdict::OtherKind},
            {"a string", OscStr(address, "red"), 0, Verdict::OtherKind},
        };
        for (const Answer& answer : answers) {
            const std::string label = std::string(reader.sentence) + " answered " + answer.name;
            TestRig rig("X32");
            rig.Mixer.AnswerRaw(address, answer.datagram);
            rig.Run(reader.sentence);
            const Lines sent = rig.SentText();
            ASSERT_FALSE(sent.empty()) << label;
            const Lines written(sent.begin() + 1, sent.end());
            if (answer.verdict == Verdict::Taken) {
                const auto value = reader.writes(answer.value);
                EXPECT_EQ(written, value ? Lines{OscText(OscInt(address, *value))} : Lines{}) << label;
                const Lines said = reader.buffer >= 0
                                       ? Lines{"Buffer " + std::to_string(reader.buffer) + " keeps " +
                                               OscText(OscInt(address, answer.value)) + " (1 line in all)"}
                                       : Lines{};
                EXPECT_EQ(rig.Output(), said) << label;
                EXPECT_TRUE(rig.State.Outcomes.AllDone()) << label;
            } else {
                EXPECT_EQ(written, Lines{}) << label;
                const std::string line = answer.verdict == Verdict::Outside
                                             ? "Error: The console's value " + std::to_string(answer.value) + " for " +
                                                   address + " is outside " + std::to_string(reader.min) + ".." +
                                                   std::to_string(reader.max)
                                             : "Error: No answer from the console for " + address;
                EXPECT_EQ(rig.Output(), Lines{line}) << label;
                EXPECT_FALSE(rig.State.Outcomes.AllDone()) << label;
            }
            if (reader.buffer >= 0) {
                const auto& kept = rig.State.CaptureBuffers[static_cast<size_t>(reader.buffer)];
                EXPECT_EQ(kept,
                          answer.verdict == Verdict::Taken ? Lines{OscText(OscInt(address, answer.value))} : Lines{})
                    << label;
            }
        }
    }
}

// A name is kept only as a string; a capture of an OSC address keeps what kind it came in.
TEST(ReadBackRule, CapturesKeepTheKindTheirParameterTakes) {
    struct Case {
        const char* sentence;
        std::string answer;
        Lines kept;
        Lines output;
    } cases[] = {
        {"store chan 1 name 1",
         OscStr("/ch/01/config/name", "Kick In"),
         {"/ch/01/config/name ,s \"Kick In\""},
         {"Buffer 1 keeps /ch/01/config/name ,s \"Kick In\" (1 line in all)"}},
        {"store chan 1 name 1",
         OscFloat("/ch/01/config/name", 0.5f),
         {},
         {"Error: No answer from the console for /ch/01/config/name"}},
        {"store 1 /ch/01/config/name",
         OscFloat("/ch/01/config/name", 0.5f),
         {"/ch/01/config/name ,f 0.5"},
         {"Buffer 1 keeps /ch/01/config/name ,f 0.5 (1 line in all)"}},
        {"store 1 /ch/01/config/name",
         OscInt("/ch/01/config/name", 7),
         {"/ch/01/config/name ,i 7"},
         {"Buffer 1 keeps /ch/01/config/name ,i 7 (1 line in all)"}},
    };
    for (const Case& c : cases) {
        TestRig rig("X32");
        rig.Mixer.AnswerRaw("/ch/01/config/name", c.answer);
        rig.Run(c.sentence);
        EXPECT_EQ(rig.State.CaptureBuffers[1], c.kept) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

}  // namespace
}  // namespace qn::test
