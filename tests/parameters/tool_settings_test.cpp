// The program's own settings reached through the object stage: exact output lines, the settings
// they leave, the pauses they ask for, and that none of them reaches the mixer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "helpers/clock_text.h"
#include "helpers/errors.h"
#include "parameters/object_dispatcher.h"
#include "support/test_rig.h"

namespace qn::test {
namespace {

using Lines = std::vector<std::string>;

// Parses the sentence with the rig's current strip setting, so a test that changes
// StripCommandLine first changes how its own sentence is read, then hands the result to the object
// dispatcher.
void RunObject(TestRig& rig, Verb verb, const std::string& sentence) {
    RunObjectCommand(rig.State, verb, ParsedSentence::Read(sentence, rig.State.StripCommandLine));
}

// One second as a fraction of a day, because DueTime and the fake clock count in days. For
// example, 30 seconds is 30 × kSecond, about 0.000347.
constexpr double kSecond = 1.0 / 86400.0;

// One case for a boolean setting. It holds the value planted before the command, the verb and
// sentence to run, the value expected afterwards, and the exact output lines.
struct SwitchCase {
    bool before;
    Verb verb;
    const char* sentence;
    bool after;
    Lines output;
};

// Strip reads "on"/"off" in any case. A bare "set strip" flips the value, and an unknown word
// prints "Incorrect value" followed by the unchanged state.
TEST(StripSetting, SetsClearsFlipsAndReports) {
    const std::vector<SwitchCase> cases = {
        {true, Verb::Set, "set strip off", false, {"Strip commandline is off"}},
        {false, Verb::Get, "get strip", false, {"Strip commandline is off"}},
        {true, Verb::Get, "get strip", true, {"Strip commandline is on"}},
        {true, Verb::Set, "set strip", false, {"Strip commandline is off"}},  // no word: flips
        {false, Verb::Set, "set strip", true, {"Strip commandline is on"}},
        {false, Verb::Set, "set strip ON", true, {"Strip commandline is on"}},
        {true, Verb::Set, "set strip maybe", true, {"Incorrect value", "Strip commandline is on"}},
        // A word after the setting's own words is refused, nothing changes.
        {false,
         Verb::Toggle,
         "toggle strip on",
         false,
         {"Error: \"on\" comes after the value: a parameter takes no more words"}},
        {false,
         Verb::Set,
         "set strip on now",
         false,
         {"Error: \"now\" comes after the value: a parameter takes no more words"}},
    };
    // Each case gets a fresh rig, so no output or setting leaks from one case into the next.
    for (const SwitchCase& c : cases) {
        // The sentence names the failing case in the gtest report.
        SCOPED_TRACE(c.sentence);
        TestRig rig;
        rig.State.StripCommandLine = c.before;
        RunObject(rig, c.verb, c.sentence);
        EXPECT_EQ(rig.State.StripCommandLine, c.after);
        EXPECT_EQ(rig.Output(), c.output);
        // No setting may send anything to the mixer, so the text sent must stay empty.
        EXPECT_TRUE(rig.SentText().empty());
    }
}

// Unlike strip, a missing word here is refused rather than flipped, and an incorrect word prints
// only "Incorrect value", with no state line after it.
TEST(RealWorldValuesSetting, SetToggleAndGet) {
    const std::vector<SwitchCase> cases = {
        {false, Verb::Set, "set real on", true, {"Real world values is ON"}},
        {false, Verb::Set, "set real ON", true, {"Real world values is ON"}},
        {true, Verb::Set, "set real off", false, {"Real world values is OFF"}},
        // A word that is neither on nor off changes nothing.
        {true, Verb::Set, "set real yes", true, {"Incorrect value"}},
        {false, Verb::Set, "set real", false, {"Incorrect value"}},
        {false, Verb::Toggle, "toggle real", true, {"Real world values is ON"}},
        {true, Verb::Toggle, "toggle real", false, {"Real world values is OFF"}},
        {true, Verb::Get, "get real", true, {"Real world values is ON"}},
        {false, Verb::Get, "get real", false, {"Real world values is OFF"}},
        {false, Verb::Increase, "increase real 1", false, {"Error: \"increase\" does not apply to the real setting"}},
    };
    for (const SwitchCase& c : cases) {
        // The verb word is added to the trace so each case is named by verb and sentence together.
        SCOPED_TRACE(std::string(VerbWord(c.verb)) + " " + c.sentence);
        TestRig rig;
        rig.State.RealWorldValues = c.before;
        RunObject(rig, c.verb, c.sentence);
        EXPECT_EQ(rig.State.RealWorldValues, c.after);
        EXPECT_EQ(rig.Output(), c.output);
    }
}

TEST(PauseSetting, AddsTheLineThenSleepsOrRefusesWhatAPauseCannotHold) {
    struct Case {
        Verb verb;
        const char* sentence;
        Lines output;
        // The durations, in milliseconds, that the fake sleeper received. An empty list means the
        // command never slept.
        std::vector<uint32_t> pauses;
    };
    const std::vector<Case> cases = {
        {Verb::Set, "set pause 1500", {"Pause is set to 1500 ms"}, {1500}},
        {Verb::Set, "set pause 65535", {"Pause is set to 65535 ms"}, {65535}},
        // What a pause cannot hold is refused, not cut to its low 16 bits.
        {Verb::Set, "set pause 70000", {"Error: \"70000\" is no number of milliseconds from 0 to 65535"}, {}},
        {Verb::Set, "set pause -5", {"Error: \"-5\" is no number of milliseconds from 0 to 65535"}, {}},
        {Verb::Set, "set pause abc", {"Error: \"abc\" is no number of milliseconds from 0 to 65535"}, {}},
        {Verb::Set, "set pause", {"Error: A number of milliseconds from 0 to 65535 is missing"}, {}},
        {Verb::Get, "get pause 10", {"Error: \"get\" does not apply to the pause setting"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        TestRig rig;
        RunObject(rig, c.verb, c.sentence);
        EXPECT_EQ(rig.Output(), c.output);
        // A case counts as refused exactly when its first line starts with "Error". Every case
        // lists at least one line, so output[0] always exists.
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), c.output[0].starts_with("Error") ? 1 : 0);
        // Only accepted values reach the sleeper. For example, 70000 produces no pause at all,
        // rather than a pause of its low 16 bits.
        EXPECT_EQ(rig.Fake.Sleep.Pauses, c.pauses);
        EXPECT_TRUE(rig.SentText().empty());
    }
}

// Model words are matched without regard to case. Each variant of a model (x32r, x32p, x32c) is
// stored as its base model name, and the family follows from the model.
TEST(MixerSetting, AcceptedModelsSetModelAndFamily) {
    struct Case {
        const char* word;
        const char* model;
        const char* family;
    };
    const std::vector<Case> cases = {
        {"xr18", "XR18", "X-Air"}, {"XR16", "XR16", "X-Air"}, {"xr12", "XR12", "X-Air"}, {"x18", "X18", "X-Air"},
        {"mr18", "MR18", "X-Air"}, {"MR12", "MR12", "X-Air"}, {"x32r", "X32", "X32"},    {"x32p", "X32", "X32"},
        {"x32c", "X32", "X32"},    {"X32", "X32", "X32"},     {"m32r", "M32", "X32"},    {"m32c", "M32", "X32"},
        {"m32", "M32", "X32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The rig starts on the opposite family from the one expected. The family check therefore
        // passes only if the setting really changed it.
        TestRig rig(c.family == std::string("X32") ? "X-Air" : "X32");
        RunObject(rig, Verb::Set, std::string("set mixer ") + c.word);
        EXPECT_EQ(rig.State.MixerModel, c.model);
        EXPECT_EQ(FamilyText(rig.State.MixerFamily), c.family);
        // The confirmation names the stored model, not the word as it was typed.
        EXPECT_EQ(rig.Output(), (Lines{std::string("Mixer is set to ") + c.model}));
    }
}

// An unknown model prints the list of accepted models and then the model still in force.
TEST(MixerSetting, UnknownModelIsReportedAndChangesNothing) {
    TestRig rig("X-Air");
    RunObject(rig, Verb::Set, "set mixer xr18");
    // Clearing the output keeps the first command's confirmation out of the comparison that
    // follows.
    rig.State.OutputList.clear();
    RunObject(rig, Verb::Set, "set mixer foo");
    EXPECT_EQ(rig.Output(),
              (Lines{"Mixer can only be XR12, XR16, XR18, X18, MR12, MR18, X32, M32", "Mixer is set to XR18"}));
    EXPECT_EQ(rig.State.MixerModel, "XR18");
    EXPECT_EQ(rig.State.MixerFamily, Family::XAir);

    rig.State.OutputList.clear();
    RunObject(rig, Verb::Get, "get mixer");
    EXPECT_EQ(rig.Output(), (Lines{"Mixer is currently XR18"}));
    // Before any mixer setting the model is empty; a model word that is not upper-cased exactly
    // ("x32x") is no model.
    TestRig fresh;
    // "x32x" is not an accepted word even though it starts like an X32 variant.
    RunObject(fresh, Verb::Set, "set mixer x32x");
    // The model is still empty after the refusal, so the trailing line ends right after "to ".
    EXPECT_EQ(fresh.Output(),
              (Lines{"Mixer can only be XR12, XR16, XR18, X18, MR12, MR18, X32, M32", "Mixer is set to "}));
    // The refusal leaves the family that the default rig started with.
    EXPECT_EQ(fresh.State.MixerFamily, Family::X32);
    EXPECT_TRUE(fresh.SentText().empty());
}

// Before a model is set, get mixer names the family the port gave, or says none is known.
TEST(MixerSetting, GetNamesTheFamilyUntilAModelIsSet) {
    // An empty family string stands for a port that gave no family, which makes "get mixer" say
    // "unknown".
    for (const auto& [family, line] : {std::pair{"X32", "Mixer is currently X32"},
                                       std::pair{"X-Air", "Mixer is currently X-Air"},
                                       std::pair{"", "Mixer is currently unknown"}}) {
        TestRig rig(family);
        RunObject(rig, Verb::Get, "get mixer");
        EXPECT_EQ(rig.Output(), (Lines{line})) << family;
    }
    // Once a model is set, "get mixer" names the model instead of the family.
    TestRig rig("X32");
    RunObject(rig, Verb::Set, "set mixer M32");
    rig.State.OutputList.clear();
    RunObject(rig, Verb::Get, "get mixer");
    EXPECT_EQ(rig.Output(), (Lines{"Mixer is currently M32"}));
}

// Each case starts from the defaults. A step without an amount moves by 5 ms, and the result is
// held between 0 and 65535. For example, delay 5 decreased by 10 gives 0, and delay 5 increased by
// 65535 gives 65535.
TEST(DelayAndBufferSettings, SetStepClampAndReport) {
    struct Case {
        Verb verb;
        const char* sentence;
        // The send delay expected after the command, in milliseconds.
        int32_t delayAfter;
        int32_t bufferAfter;
        Lines output;
    };
    // Start values are the defaults: delay 5 ms, buffer 3 ms.
    const std::vector<Case> cases = {
        {Verb::Set, "set delay 20", 20, 3, {"Delay is set to 20 ms"}},
        {Verb::Set, "set delay 20 ms", 20, 3, {"Delay is set to 20 ms"}},  // the unit word goes with the filler words
        {Verb::Set, "set buffer 65535", 5, 65535, {"Buffer is set to 65535 ms"}},
        {Verb::Increase, "increase delay", 10, 3, {"Delay is set to 10 ms"}},  // no amount: 5 ms
        {Verb::Increase, "increase delay 7", 12, 3, {"Delay is set to 12 ms"}},
        {Verb::Decrease, "decrease buffer 2", 5, 1, {"Buffer is set to 1 ms"}},
        {Verb::Decrease, "decrease buffer", 5, 0, {"Buffer is set to 0 ms"}},
        {Verb::Decrease, "decrease delay 10", 0, 3, {"Delay is set to 0 ms"}},             // a step stops at 0
        {Verb::Increase, "increase delay 65535", 65535, 3, {"Delay is set to 65535 ms"}},  // and at the longest pause
        // A word that is no number of milliseconds a pause can hold changes nothing.
        {Verb::Set, "set delay abc", 5, 3, {"Error: \"abc\" is no number of milliseconds from 0 to 65535"}},
        {Verb::Set, "set delay -5", 5, 3, {"Error: \"-5\" is no number of milliseconds from 0 to 65535"}},
        {Verb::Set, "set delay 70000", 5, 3, {"Error: \"70000\" is no number of milliseconds from 0 to 65535"}},
        {Verb::Set, "set delay 1.5", 5, 3, {"Error: \"1.5\" is no number of milliseconds from 0 to 65535"}},
        {Verb::Set, "set buffer -3", 5, 3, {"Error: \"-3\" is no number of milliseconds from 0 to 65535"}},
        {Verb::Set, "set delay", 5, 3, {"Error: A number of milliseconds from 0 to 65535 is missing"}},
        {Verb::Increase, "increase delay abc", 5, 3, {"Error: \"abc\" is no number of milliseconds from 0 to 65535"}},
        {Verb::Increase, "increase delay -9", 5, 3, {"Error: \"-9\" is no number of milliseconds from 0 to 65535"}},
        {Verb::Increase,
         "increase delay 2147483647",
         5,
         3,
         {"Error: \"2147483647\" is no number of milliseconds from 0 to 65535"}},
        {Verb::Get, "get delay", 5, 3, {"Delay is set to 5 ms"}},
        {Verb::Get, "get buffer", 5, 3, {"Buffer is set to 3 ms"}},
        {Verb::Get, "get delays 40", 5, 3, {"Error: \"40\" comes after the value: a parameter takes no more words"}},
        {Verb::Set,
         "set delay 10 extra",
         5,
         3,
         {"Error: \"extra\" comes after the value: a parameter takes no more words"}},
        {Verb::Increase,
         "increase buffer 2 more",
         5,
         3,
         {"Error: \"more\" comes after the value: a parameter takes no more words"}},
        {Verb::Toggle, "toggle delay 3", 5, 3, {"Error: \"toggle\" does not apply to the delay setting"}},
        {Verb::Change, "change buffer 3", 5, 3, {"Error: \"change\" does not apply to the buffer setting"}},
    };
    // A fresh rig per case means the default delay of 5 and buffer of 3 are always the starting
    // point.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        TestRig rig;
        RunObject(rig, c.verb, c.sentence);
        EXPECT_EQ(rig.State.SendDelay, c.delayAfter);
        EXPECT_EQ(rig.State.BufferDelay, c.bufferAfter);
        EXPECT_EQ(rig.Output(), c.output);
        // Both a refused word and an extra word are counted as exactly one refusal, and an
        // accepted command counts none.
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), c.output[0].starts_with("Error") ? 1 : 0);
        EXPECT_TRUE(rig.SentText().empty());
    }
}

TEST(TriggerSetting, SetWithoutTimeClearsTheSlotAndGetListsIt) {
    TestRig rig;
    // The table is indexed from zero while users count slots from 1, so index 3 is slot 4.
    TriggerRecord& slot = rig.State.TriggerTable[3];
    // Every field is filled with a non-default value, so the reset of each one after the command
    // is visible.
    slot = TriggerRecord{1.0, "mute chan 1", TriggerRepeat("daily"), "0:10", TriggerKind::Countdown};

    // "set trigger" with a slot number and no time frees that slot and restores the defaults of
    // every field.
    RunObject(rig, Verb::Set, "set trigger 4");
    EXPECT_EQ(slot.DueTime, 0.0);
    EXPECT_EQ(slot.Command, "");
    EXPECT_EQ(slot.Repeat.Mode, RepeatMode::Once);
    EXPECT_EQ(slot.Interval, "");
    EXPECT_EQ(slot.Kind, TriggerKind::Trigger);
    EXPECT_EQ(rig.Output(), (Lines{"Trigger 4 is free"}));

    rig.State.OutputList.clear();
    // A free slot says so, not the empty time and command it holds.
    RunObject(rig, Verb::Get, "get trigger 4");
    // A free slot reads as "Trigger" even when it was asked for as a countdown.
    RunObject(rig, Verb::Get, "get countdown 5");
    EXPECT_EQ(rig.Output(), (Lines{"Trigger 4 is free", "Trigger 5 is free"}));
    EXPECT_TRUE(rig.SentText().empty());
}

TEST(TriggerSetting, ClockTriggerIsDueTodayAndKeepsItsInterval) {
    TestRig rig;  // the fake clock stands at 2025-12-09 12:00
    // Slot 3's interval is planted beforehand to show that a clock trigger leaves it untouched.
    rig.State.TriggerTable[2].Interval = "1:00";
    // The repeat word is accepted in upper case, and the quoted command is taken as one value.
    RunObject(rig, Verb::Set, "set trigger 3 18:30:00 DAILY \"set chan 1 fader to -10 db\"");

    const TriggerRecord& slot = rig.State.TriggerTable[2];
    EXPECT_EQ(slot.Kind, TriggerKind::Trigger);
    EXPECT_EQ(slot.Repeat.Mode, RepeatMode::Daily);
    EXPECT_EQ(slot.Command, "set chan 1 fader to -10 db");  // quoted text is left as written
    EXPECT_EQ(slot.Interval, "1:00");
    // The due time is the fake clock's day number plus the time of day as a fraction of a day. For
    // 18:30:00, that is 66600 s × kSecond, about 0.7708.
    EXPECT_NEAR(slot.DueTime, 46000.0 + (18 * 3600 + 30 * 60) * kSecond, 1e-9);

    // The setting prints the slot's line, as 'get trigger' does.
    RunObject(rig, Verb::Get, "get trigger 3");
    // The output holds two identical lines: one printed by the set, and one by the get.
    EXPECT_EQ(rig.Output(), (Lines{"Trigger 3 at 18:30:0:0-2025:12:9 daily, do set chan 1 fader to -10 db",
                                   "Trigger 3 at 18:30:0:0-2025:12:9 daily, do set chan 1 fader to -10 db"}));
}

TEST(TriggerSetting, CountdownIsDueAfterItsSpanFromNow) {
    TestRig rig;
    // The current clock reading is captured so the countdown's due time can be checked relative to
    // it.
    const double now = rig.Fake.Clock.Days;
    RunObject(rig, Verb::Set, "set countdown 1 0:30 once \"set ch 1 name 'Lead vox'\"");

    const TriggerRecord& slot = rig.State.TriggerTable[0];
    EXPECT_EQ(slot.Kind, TriggerKind::Countdown);
    EXPECT_EQ(slot.Interval, "0:30");
    EXPECT_EQ(slot.Repeat.Mode, RepeatMode::Once);
    // Single quotes inside the command are turned into double quotes, so a name containing a space
    // survives as one quoted value.
    EXPECT_EQ(slot.Command, "set ch 1 name \"Lead vox\"");  // single quotes become double quotes
    // The span "0:30" counts as 30 seconds here, so the command falls due 30 × kSecond after the
    // captured time.
    EXPECT_NEAR(slot.DueTime, now + 30 * kSecond, 1e-9);

    RunObject(rig, Verb::Get, "get countdown 1");
    EXPECT_EQ(rig.Output(), (Lines{"Countdown 1 at 12:0:30:0-2025:12:9 once, do set ch 1 name \"Lead vox\"",
                                   "Countdown 1 at 12:0:30:0-2025:12:9 once, do set ch 1 name \"Lead vox\""}));
}

TEST(TriggerSetting, FillerWordsGoOutsideTheQuotedCommandOnly) {
    TestRig rig;
    // Stripping is turned off, yet "for" and "do" are still dropped outside the quotes. Inside the
    // quotes, "to do" is kept.
    rig.State.StripCommandLine = false;  // the trigger setting drops its own fillers
    RunObject(rig, Verb::Set, "set trigger 2 for 18:30:00 weekly do \"set ch 1 name 'to do list'\"");
    const TriggerRecord& slot = rig.State.TriggerTable[1];
    EXPECT_EQ(slot.Repeat.Mode, RepeatMode::Weekly);
    EXPECT_EQ(slot.Command, "set ch 1 name \"to do list\"");
    EXPECT_NEAR(slot.DueTime, 46000.0 + (18 * 3600 + 30 * 60) * kSecond, 1e-9);
}

// The mode word is read by its first two letters and shown back as it was typed, lower-cased.
TEST(TriggerSetting, TheModeWordIsReadOnceAndShownAsTyped) {
    // Each case pairs a typed mode word with the mode it selects and with the word shown back in
    // the slot's line.
    const struct {
        const char* word;
        RepeatMode mode;
        const char* shown;
    } cases[] = {
        {"DAI", RepeatMode::Daily, "dai"},
        {"minutes", RepeatMode::Minutely, "minutes"},
        {"Repeat", RepeatMode::Repeat, "repeat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        TestRig rig;
        RunObject(rig, Verb::Set, std::string("set trigger 1 18:30:00 ") + c.word + " \"mute ch 1\"");
        EXPECT_EQ(rig.State.TriggerTable[0].Repeat.Mode, c.mode);
        // The shown word is the typed word, lower-cased, as in "dai". It is not the full mode
        // name.
        EXPECT_EQ(rig.Output(), (Lines{std::string("Trigger 1 at 18:30:0:0-2025:12:9 ") + c.shown + ", do mute ch 1"}));
    }
}

// A slot is set only in full: a repeat word that names no mode, or no command, is refused with its
// line and leaves the slot as it was.
TEST(TriggerSetting, AModeWordThatNamesNothingOrNoCommandIsRefused) {
    // The list of accepted modes that every refusal line ends with.
    const std::string modes = "(once, minutely, hourly, daily, weekly, monthly, yearly, repeat)";
    const struct {
        const char* sentence;
        std::string line;
    } cases[] = {
        {"set trigger 1 18:30:00 sometimes \"mute ch 1\"", "Error: \"sometimes\" is no repeat mode " + modes},
        {"set trigger 1 18:30:00 o \"mute ch 1\"", "Error: \"o\" is no repeat mode " + modes},
        {"set trigger 1 18:30:00", "Error: \"\" is no repeat mode " + modes},
        {"set countdown 1 0:30 daily",
         "Error: The trigger has no command: give it in double quotes after the repeat mode"},
        {"set trigger 1 18:30:00 daily \"\"",
         "Error: The trigger has no command: give it in double quotes after the repeat mode"},
        // A command not in double quotes would lose every word after its first.
        {"set trigger 1 18:30:00 daily mute chan 1",
         "Error: \"chan\" is more than the trigger setting takes: give the command in double quotes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        TestRig rig;
        // The slot is preloaded so that each refusal can be shown to leave it unchanged.
        rig.State.TriggerTable[0] = TriggerRecord{2.0, "mute chan 2", TriggerRepeat("weekly"), "", TriggerKind::Trigger};
        RunObject(rig, Verb::Set, c.sentence);
        EXPECT_EQ(rig.Output(), (Lines{c.line}));
        // Each bad sentence counts as exactly one refusal.
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1);
        EXPECT_EQ(rig.State.TriggerTable[0].Command, "mute chan 2");
        EXPECT_EQ(rig.State.TriggerTable[0].DueTime, 2.0);
        EXPECT_EQ(rig.State.TriggerTable[0].Repeat.Mode, RepeatMode::Weekly);
    }
}

TEST(TriggerSetting, SlotWordMustBeAnIntegerFrom1To20) {
    {
        TestRig rig;
        // A valid slot number that refers to an empty slot still gives exactly one line.
        RunObject(rig, Verb::Get, "get trigger 1");  // a word that is a number lists the slot
        EXPECT_EQ(rig.Output().size(), 1u);
    }
    // A slot word that is not an integer throws ConversionError out of the dispatcher instead of
    // printing an error line.
    struct BadWord {
        Verb verb;
        const char* sentence;
        const char* message;
    };
    const std::vector<BadWord> badWords = {
        {Verb::Set, "set trigger x 10:00:00 once \"mute ch 1\"", "\"x\" is an invalid integer"},
        {Verb::Get, "get trigger", "\"\" is an invalid integer"},
        {Verb::Set, "set countdown 1.5", "\"1.5\" is an invalid integer"},
    };
    for (const BadWord& c : badWords) {
        SCOPED_TRACE(c.sentence);
        TestRig rig;
        // RunObjectCommand is called directly here, since the throw is the outcome under test.
        try {
            RunObjectCommand(rig.State, c.verb, ParsedSentence::Read(c.sentence, rig.State.StripCommandLine));
            // Reached only when no exception is thrown, which fails the case.
            ADD_FAILURE() << "no conversion error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // An integer slot outside 1 to 20 is reported as a printed error line and does not throw.
    struct OutOfRange {
        Verb verb;
        const char* sentence;
        const char* line;
    };
    const std::vector<OutOfRange> outOfRange = {
        {Verb::Set, "set trigger 0 10:00:00 once \"mute ch 1\"", "Error: Trigger slot 0 is not between 1 and 20"},
        {Verb::Set, "set countdown 21 0:30 once \"x\"", "Error: Trigger slot 21 is not between 1 and 20"},
        {Verb::Get, "get trigger -1", "Error: Trigger slot -1 is not between 1 and 20"},
    };
    for (const OutOfRange& c : outOfRange) {
        SCOPED_TRACE(c.sentence);
        TestRig rig;
        RunObject(rig, c.verb, c.sentence);
        EXPECT_EQ(rig.Output(), (Lines{c.line}));
        // No slot anywhere in the table may have been written, for both set and get.
        for (const TriggerRecord& slot : rig.State.TriggerTable) {
            EXPECT_TRUE(slot.Command.empty());
            EXPECT_EQ(slot.DueTime, 0.0);
        }
    }
}

// Verbs other than set and get are refused before the slot word is read.
TEST(TriggerSetting, OtherVerbsAreRefusedAndReadNoSlotNumber) {
    TestRig rig;
    // Because the slot word is never read, "x" raises no ConversionError here and only the refusal
    // line appears.
    RunObject(rig, Verb::Toggle, "toggle trigger x");
    RunObject(rig, Verb::Increase, "increase countdown 1 0:30");
    EXPECT_EQ(rig.Output(), (Lines{"Error: \"toggle\" does not apply to the trigger setting",
                                   "Error: \"increase\" does not apply to the countdown setting"}));
    EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 2);
    // The refused verbs leave the first slot empty.
    EXPECT_TRUE(rig.State.TriggerTable[0].Command.empty());
}

}  // namespace
}  // namespace qn::test
