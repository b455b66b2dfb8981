// The address entry's editing rules, the wait between commands that move the same faders, and
// the report of a command program that could not run or reached no console.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/fader_moves.h"
#include "core/ip_entry.h"
#include "core/recording_environment.h"
#include "core/vardel_core.h"

namespace vardel {
namespace {

using testing::Call;
using testing::RecordingEnvironment;

// ---- Address entry ---------------------------------------------------------------------------

// Keystrokes: characters as typed; in brackets an editing key ("[BS]", "[Del]", "[Home]",
// "[End]", "[Left]", "[Right]", with "S-" for Shift held: "[S-Left]"), "[Tab]", a click into
// part n ("[Click 2]") or a paste of the text after "Paste " ("[Paste 127.0.0.5]").
IpEntryState Typed(std::string_view start, std::string_view keys) {
    IpEntryState entry = IpEntryFrom(start);
    const std::pair<std::string_view, IpKey> editKeys[] = {
        {"BS", IpKey::kBackspace}, {"Del", IpKey::kDelete}, {"Home", IpKey::kHome},
        {"End", IpKey::kEnd},      {"Left", IpKey::kLeft},  {"Right", IpKey::kRight},
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != '[') {
            TypeIntoIpEntry(entry, keys[i]);
            continue;
        }
        const std::size_t close = keys.find(']', i);
        std::string_view token = keys.substr(i + 1, close - i - 1);
        i = close;
        if (token == "Tab") {
            EnterIpPart(entry, entry.Current + 1);
        } else if (token.rfind("Click ", 0) == 0) {
            EnterIpPart(entry, token[6] - '1');
        } else if (token.rfind("Paste ", 0) == 0) {
            PasteIntoIpEntry(entry, token.substr(6));
        } else {
            const bool shift = token.rfind("S-", 0) == 0;
            if (shift) token.remove_prefix(2);
            bool known = false;
            for (const auto& [name, key] : editKeys) {
                if (name != token) continue;
                PressIpKey(entry, key, shift);
                known = true;
            }
            EXPECT_TRUE(known) << token;
        }
    }
    return entry;
}

TEST(IpEntry, KeystrokesGiveTheAddressSaved) {
    struct Case {
        const char* Start;
        const char* Keys;
        const char* Text;     // what the entry gives
        const char* Problem;  // why Save refuses it ("" = saved as it is)
    };
    const Case cases[] = {
        // Over the preset: entering the first part selects "192", so typing replaces it, and the
        // dot right after a third digit does not skip a part.
        {"192.168.1.16", "127.0.0.1", "127.0.0.1", ""},
        {"192.168.1.16", "192.168.1.16", "192.168.1.16", ""},
        {"192.168.1.16", "10.0.0.2", "10.0.0.2", ""},
        // Into empty fields.
        {"", "127.0.0.1", "127.0.0.1", ""},
        {"", "192.168.1.16", "192.168.1.16", ""},
        {"", "1271", "127.1..", "Part 3 is empty"},
        {"", "255.255.255.255", "255.255.255.255", ""},
        // Without dots: the third digit moves on by itself.
        {"", "127000000001", "127.0.0.1", ""},
        // A part over 255 stays as typed, is named, and never turns into a shorter number.
        {"", "256.0.0.1", "256.0.0.1", "Part 1 is 256, over 255"},
        {"192.168.1.16", "127.300.1.1", "127.300.1.1", "Part 2 is 300, over 255"},
        // A fourth digit in a full part begins the next part; in the last part it is refused.
        {"", "1921681", "192.168.1.", "Part 4 is empty"},
        {"", "127.0.0.1234", "127.0.0.123", ""},
        // Tab and a click enter a part with its text selected; a dot moves on.
        {"192.168.1.16", "[Tab]7", "192.7.1.16", ""},
        {"192.168.1.16", "[Click 4]9", "192.168.1.9", ""},
        {"192.168.1.16", "[Click 3]..5", "192.168.1.5", ""},
        // Backspace takes the selection, then digits, then goes back a part.
        {"192.168.1.16", "[Click 4][BS][BS][BS][BS]3", "192.168.3.", "Part 4 is empty"},
        {"192.168.1.16", "[Click 2][BS]", "192..1.16", "Part 2 is empty"},
        // Letters and blanks do nothing; a leading zero is dropped from the number.
        {"", "a1b0 .0.0.1", "10.0.0.1", ""},
        {"", "010.0.0.1", "10.0.0.1", ""},
        // A blank after the move past a third digit changes nothing: the dot is still swallowed.
        {"", "127 .0.0.1", "127.0.0.1", ""},
        {"", "127a .0.0.1", "127.0.0.1", ""},
        // The last part does not move on.
        {"1.2.3.4", "[Click 4]255.9", "1.2.3.255", ""},
        // Digits go in at the caret.
        {"", "17[Left]2.0.0.1", "127.0.0.1", ""},
        {"", "27[Home]1.0.0.1", "127.0.0.1", ""},
        {"15.1.1.1", "[End][S-Left]2", "12.1.1.1", ""},
        {"12.1.1.1", "[End][Left][BS]", "2.1.1.1", ""},
        {"123.1.1.1", "[Home][Del]", "23.1.1.1", ""},
        {"123.1.1.1", "[Home][Right][Del]", "13.1.1.1", ""},
        {"123.1.1.1", "[End][Del]", "123.1.1.1", ""},
        // A partial selection is replaced, whichever way it was made.
        {"123.1.1.1", "[Home][S-Right][S-Right]9", "93.1.1.1", ""},
        {"123.1.1.1", "[End][S-Home]4", "4.1.1.1", ""},
        {"123.1.1.1", "[Home][S-End][Del]", ".1.1.1", "Part 1 is empty"},
        // Left and Right with a selection go to its ends; past a part's ends into the neighbour.
        {"192.168.1.16", "[Left]5", "192.5.1.16", ""},
        {"10.20.30.40", "[Right][Right]5", "10.520.30.40", "Part 2 is 520, over 255"},
        {"10.20.30.40", "[Click 3][Left][Left]5", "10.205.30.40", ""},
        {"10.20.30.40", "[Click 2][Left][BS][BS]", "1.20.30.40", ""},
        {"10.20.30.40", "[Click 4][Right]5", "10.20.30.405", "Part 4 is 405, over 255"},
        {"10.20.30.40", "[Click 1][Left]5", "510.20.30.40", "Part 1 is 510, over 255"},
        // A digit that would make a full part four long at its caret also begins the next part.
        {"123.4.5.6", "[Home]9", "123.9.5.6", ""},
        // Paste: a whole address fills the four parts, anything else is typed key by key.
        {"192.168.1.16", "[Click 1][Paste 127.0.0.5]", "127.0.0.5", ""},
        {"192.168.1.16", "[Paste  10.1.2.3 ]", "10.1.2.3", ""},
        {"192.168.1.16", "[Paste 300.1.2.3]", "300.1.2.3", "Part 1 is 300, over 255"},
        {"192.168.1.16", "[Paste 10.0]", "10.0.1.16", ""},
        {"192.168.1.16", "[Click 4][Paste 7]", "192.168.1.7", ""},
        {"", "[Paste 1.2.3.4.5]", "1.2.3.45", ""},
        {"", "[Paste 127001]", "127.1..", "Part 3 is empty"},
        {"192.168.1.16", "[Paste abc]", "192.168.1.16", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Start) + " + " + c.Keys);
        const IpEntryState entry = Typed(c.Start, c.Keys);
        EXPECT_EQ(IpEntryText(entry), c.Text);
        EXPECT_EQ(IpAddressProblem(IpEntryText(entry)), c.Problem);
    }
}

TEST(IpEntry, ThePartOver255IsNamedWhileTyping) {
    IpEntryState entry = Typed("", "25");
    EXPECT_EQ(entry.Message, "");
    TypeIntoIpEntry(entry, '6');
    EXPECT_EQ(entry.Message, "Part 1 is 256, over 255");
    EXPECT_EQ(entry.Current, 0);                // it stays in the part at fault
    EXPECT_FALSE(TypeIntoIpEntry(entry, '7'));  // and takes no fourth digit
    EXPECT_EQ(IpEntryText(entry), "256...");
    PressIpKey(entry, IpKey::kBackspace);
    EXPECT_EQ(entry.Message, "");
}

// A digit that fits nowhere is refused and said so, never dropped without a word; the next key
// that changes the entry says what the entry itself is.
TEST(IpEntry, ARefusedDigitIsNamed) {
    IpEntryState entry = Typed("", "127.0.0.123");
    EXPECT_EQ(entry.Message, "");
    EXPECT_FALSE(TypeIntoIpEntry(entry, '4'));
    EXPECT_EQ(entry.Message, "Part 4 would have four digits");
    EXPECT_TRUE(entry.Refused);  // Save waits for the next edit
    EXPECT_EQ(IpEntryText(entry), "127.0.0.123");
    PressIpKey(entry, IpKey::kBackspace);
    EXPECT_EQ(entry.Message, "");
    EXPECT_FALSE(entry.Refused);
    // A paste names what did not fit after the rest of it has been typed.
    IpEntryState pasted = Typed("", "[Paste 1.2.3.1234]");
    EXPECT_EQ(IpEntryText(pasted), "1.2.3.123");
    EXPECT_EQ(pasted.Message, "Part 4 would have four digits");
    EXPECT_TRUE(pasted.Refused);
    // Ignored keys change no state at all.
    IpEntryState jumped = Typed("", "127");
    const IpEntryState before = jumped;
    for (char c : std::string_view(" a-/\t")) EXPECT_TRUE(TypeIntoIpEntry(jumped, c));
    EXPECT_EQ(jumped.Parts, before.Parts);
    EXPECT_EQ(jumped.Current, before.Current);
    EXPECT_EQ(jumped.Caret, before.Caret);
    EXPECT_EQ(jumped.Anchor, before.Anchor);
    EXPECT_EQ(jumped.JustJumped, before.JustJumped);
}

TEST(IpEntry, ProblemsOfAnAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.1", ""},
        {"1.2.3", "The address needs four parts"},
        {"1.2.3.4.5", "The address needs four parts"},
        {".1.2.3", "Part 1 is empty"},
        {"1.2.x.4", "Part 3 is not a number"},
        {"1.2.3.1000", "Part 4 is 1000, over 255"},
        {"1.02.3.4", "Part 2 has a leading zero"},
    };
    for (const auto& [text, problem] : cases) EXPECT_EQ(IpAddressProblem(text), problem) << text;
}

using Core = testing::CoreFixture;

TEST(IpEntry, TheDialogSavesWhatWasTypedAndSaysWhyItRefuses) {
    Core f;
    const std::string path = "/home/tech/vardel/config.ini";
    f.Env.DialogSaves = {IpEntryText(Typed("192.168.1.16", "256.1.1.1")),
                         IpEntryText(Typed("192.168.1.16", "127.0.0.1"))};
    ASSERT_EQ(f.Core.RunMixerIpDialog(), Outcome::kContinue);
    EXPECT_EQ(f.Env.DialogMessages, std::vector<std::string>{"Part 1 is 256, over 255"});
    EXPECT_EQ(f.Env.Files[path], "127.0.0.1\r\n");
    EXPECT_EQ(f.Core.State().ConfigIp, "127.0.0.1");
    // A file that cannot be written is said so.
    Core g;
    g.Env.ReplaceFails = true;
    g.Env.Files[path] = "10.0.0.1\r\n";
    g.Env.DialogSaves = {"127.0.0.1"};
    g.Core.RunMixerIpDialog();
    EXPECT_EQ(g.Env.DialogMessages, std::vector<std::string>{"Couldn't write config.ini"});
}

// ---- Faders ----------------------------------------------------------------------------------

TEST(FaderMoves, WhatEachCommandMoves) {
    const std::pair<const char*, FaderSet> cases[] = {
        {"fade chan 1-16 10 1", kMainFader - 1},
        {"fade chan 3 10 1", FaderSet{1} << 2},
        {"fade chan 16 1 -90", FaderSet{1} << 15},
        {"fade chan 1 0 1", 0},  // a fade of 0 seconds only reads the fader
        {"fade mainlr fader 10 1", kMainFader},
        {"/-action/initall ,i 1", kEveryFader},
        {"/-action/initshow ,i 1", kEveryFader},
        {"/-stat/grpfaderbank ,i 5", 0},
        {"set chan 1 mute To on", 0},
        {"fade bus 1-4 5 0", kEveryFader},
    };
    for (const auto& [command, faders] : cases) EXPECT_EQ(FadersMovedBy(command), faders) << command;
}

// Which faders a command moves, written out for the commands of check 27.
FaderSet Moves(const std::string& c) {
    if (c == "/-action/initall ,i 1") return kEveryFader;
    if (c.rfind("fade mainlr fader ", 0) == 0) return c.find(" 0 1") != std::string::npos ? 0 : kMainFader;
    if (c.rfind("fade chan 1-16 ", 0) == 0) return kMainFader - 1;
    if (c.rfind("fade chan ", 0) == 0) {
        if (c.size() > 4 && c.substr(c.size() - 4) == " 0 1") return 0;
        return FaderSet{1} << (std::stoi(c.substr(10)) - 1);
    }
    return 0;
}

// A command program that never ends (the fake's record of it ends only when the core ends it).
constexpr int kNeverEnds = 1000000000;

TEST(FaderWaits, CheckTwentySevenNeverMovesAFaderTwoProgramsAtOnce) {
    for (bool batch : {false, true}) {
        for (bool hang : {false, true}) {
            SCOPED_TRACE(std::string(batch ? "in a batch" : "alone") + (hang ? ", programs hang" : ""));
            Core f;
            f.Core.MutableState().BatchRunning = batch;
            if (hang) f.Env.RunMs = [](const std::string&) { return kNeverEnds; };
            f.Core.RunCheck(27);
            // The commands and their order are the check's own.
            const std::vector<std::string> commands = f.Env.Commands();
            ASSERT_EQ(commands.size(), 58u);
            EXPECT_EQ(commands[1], "fade chan 1-16 10 1");
            EXPECT_EQ(commands[3], "/-action/initall ,i 1");
            EXPECT_EQ(commands[57], "/-stat/grpfaderbank ,i 5");
            // No command that moves a fader starts while an earlier program still moves it.
            const auto& started = f.Env.Started;
            for (std::size_t i = 0; i < started.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    if ((Moves(started[i].Command) & Moves(started[j].Command)) == 0) continue;
                    EXPECT_GE(started[i].StartMs, started[j].EndMs)
                        << started[i].Command << " started while " << started[j].Command << " ran";
                }
            }
            // So each fader ends where the last program that moved it put it: the last initialise.
            std::map<int, std::size_t> lastEnd;  // fader bit -> index of the program that ended last on it
            for (std::size_t i = 0; i < started.size(); ++i) {
                for (int bit = 0; bit <= kFaderChannels; ++bit) {
                    if ((Moves(started[i].Command) >> bit & 1) == 0) continue;
                    if (!lastEnd.count(bit) || started[i].EndMs >= started[lastEnd[bit]].EndMs) lastEnd[bit] = i;
                }
            }
            for (int bit = 0; bit <= kFaderChannels; ++bit) {
                ASSERT_TRUE(lastEnd.count(bit));
                EXPECT_EQ(started[lastEnd[bit]].Command, "/-action/initall ,i 1") << "fader bit " << bit;
                EXPECT_EQ(lastEnd[bit], 56u);  // the initialise of the last phase
            }
        }
    }
}

TEST(FaderWaits, TheDownTextsShowOnceTheUpFadesHaveEnded) {
    Core f;
    std::vector<long long> shownAt;
    f.Env.OnStatus = [&](const std::string&) { shownAt.push_back(f.Env.SleptMs); };
    f.Core.RunCheck(27);
    const std::vector<std::string> status = f.Env.StatusTexts();
    ASSERT_EQ(status.size(), 5u);
    // The up fade of the channels started after 600 ms and the main fade 1.5 s later; each runs 10 s.
    const auto& started = f.Env.Started;
    EXPECT_EQ(started[1].StartMs, 600);
    EXPECT_EQ(started[2].StartMs, 2100);
    EXPECT_EQ(status[2].substr(0, 22), "DOWN ALL FADER FAST - ");
    EXPECT_EQ(shownAt[2], started[2].EndMs);  // 12,100 ms: not before the main fade ended
    EXPECT_EQ(started[3].StartMs, 12100);     // the initialise follows at once
    EXPECT_EQ(status[4].substr(0, 24), "DOWN ALL FADER BY ONE - ");
    // Not before the main fader's up fade of the by-one pass has ended (waited for in 50 ms steps).
    EXPECT_EQ(started[37].Command, "fade mainlr fader 10 1");
    EXPECT_GE(shownAt[4], started[37].EndMs);
    EXPECT_LT(shownAt[4], started[37].EndMs + kFaderWaitStepMs);
    // The waiting is done in short pauses with drains, so the window and "Stop Batch" stay alive.
    bool waiting = false;
    int waitSteps = 0;
    for (const auto& e : f.Env.Log) {
        if (e.Kind == Call::kStatus && e.Text.rfind("UP ALL FADER FAST", 0) == 0) waiting = true;
        if (e.Kind == Call::kStatus && e.Text.rfind("DOWN ALL FADER FAST", 0) == 0) break;
        if (waiting && e.Kind == Call::kSleep && e.Number == kFaderWaitStepMs) ++waitSteps;
    }
    EXPECT_EQ(waitSteps, 7500 / kFaderWaitStepMs);
}

TEST(FaderWaits, AProgramThatNeverEndsIsEndedAtItsLimitAndHoldsUpNothingMore) {
    Core f;
    f.Env.RunMs = [](const std::string& c) { return c.rfind("fade ", 0) == 0 ? kNeverEnds : 0; };
    f.Core.LaunchCommandTool("fade chan 1-16 10 1");
    const long long before = f.Env.SleptMs;
    f.Core.LaunchCommandTool("/-action/initall ,i 1");
    // The fade's own 10 s and 10 s more; then it is ended by its launch number.
    EXPECT_EQ(f.Env.SleptMs - before, 20000);
    const auto ends = f.Env.Of(Call::kEndLaunch);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->Number, f.Env.Started[0].Launch);
    EXPECT_EQ(f.Env.StatusTexts(), std::vector<std::string>{"qnk.exe did not end: stopped after 20 s"});
    // Once ended, it holds up nothing more, and its end by signal is not reported again.
    f.Core.LaunchCommandTool("fade chan 1 1 -90");
    f.Env.SleepMs(100);
    f.Core.CollectEndedLaunches();
    EXPECT_EQ(f.Env.SleptMs - before, 20100);
    EXPECT_EQ(f.Env.StatusTexts().size(), 1u);
    // Commands on other faders, or on none, never wait.
    Core g;
    g.Core.LaunchCommandTool("fade chan 1 10 1");
    g.Core.LaunchCommandTool("fade chan 2 10 1");
    g.Core.LaunchCommandTool("fade mainlr fader 10 1");
    g.Core.LaunchCommandTool("fade chan 1 0 1");
    g.Core.LaunchCommandTool("/-stat/grpfaderbank ,i 5");
    EXPECT_EQ(g.Env.SleptMs, 0);
}

TEST(RunLimits, EachProgramHasItsCommandsLengthPlusTenSeconds) {
    const std::pair<const char*, int> cases[] = {
        {"fade chan 1-16 10 1", 20000},   {"fade mainlr fader 1 -90", 11000}, {"fade chan 1 0 1", 10000},
        {"fade chan 1", 15000},  // a fade without a time runs the command program's 5 s
        {"/-action/initall ,i 1", 10000}, {"set chan 1 mute To on", 10000},
    };
    for (const auto& [command, limit] : cases) EXPECT_EQ(RunLimitMs(command), limit) << command;
}

// A program is ended once it is past its limit, also while no fader command waits for it (at the
// next look: a drain, a launch, or the idle window's look), and only then.
TEST(RunLimits, AProgramPastItsLimitIsEndedAtTheNextLook) {
    Core f;
    f.Env.RunMs = [](const std::string& c) { return c == "/-stat/talk/A ,i 1" ? kNeverEnds : 0; };
    f.Core.LaunchCommandTool("/-stat/talk/A ,i 1");
    f.Env.SleepMs(9999);
    f.Core.CollectEndedLaunches();
    EXPECT_TRUE(f.Env.Of(Call::kEndLaunch).empty());
    f.Env.SleepMs(1);
    f.Core.CollectEndedLaunches();
    ASSERT_EQ(f.Env.Of(Call::kEndLaunch).size(), 1u);
    EXPECT_EQ(f.Env.StatusTexts(), std::vector<std::string>{"qnk.exe did not end: stopped after 10 s"});
    // Ended once only; a program that ended by itself is never ended.
    f.Env.SleepMs(20000);
    f.Core.CollectEndedLaunches();
    EXPECT_EQ(f.Env.Of(Call::kEndLaunch).size(), 1u);
}

// The failures a status text shows beside itself (after " | ").
std::vector<std::string> FailuresShown(const std::string& status);

// The last status text shown in each of check 27's four phases (all four must have shown).
std::vector<std::string> LastTextOfEachFaderPhase(const std::vector<std::string>& status) {
    const char* phases[] = {"UP ALL FADER FAST - ", "DOWN ALL FADER FAST - ", "UP ALL FADER BY ONE - ",
                            "DOWN ALL FADER BY ONE - "};
    std::vector<std::string> last;
    for (const char* phase : phases) {
        std::string found;
        for (const std::string& text : status) {
            if (text.rfind(phase, 0) == 0) found = text;
        }
        EXPECT_FALSE(found.empty()) << phase;
        last.push_back(found);
    }
    return last;
}

// With every command program hanging, check 27 takes its normal time plus what the waits for the
// ended programs add, every program that hung is ended at (not before) its limit, and the
// check's status texts still show.
TEST(RunLimits, CheckTwentySevenWithHangingProgramsEndsAndSaysSo) {
    Core normal;
    normal.Core.RunCheck(27);
    Core f;
    f.Env.RunMs = [](const std::string&) { return kNeverEnds; };
    f.Core.RunCheck(27);
    EXPECT_EQ(f.Env.Commands(), normal.Env.Commands());
    long long limits = 0;
    for (const auto& s : f.Env.Started) {
        if (!s.EndedByVardel) continue;
        EXPECT_GE(s.EndMs - s.StartMs, RunLimitMs(s.Command)) << s.Command;
        limits += RunLimitMs(s.Command);
    }
    EXPECT_GT(f.Env.SleptMs, normal.Env.SleptMs);
    EXPECT_LE(f.Env.SleptMs, normal.Env.SleptMs + limits);
    // The waits add the 10 s margins of the programs waited for: the two up fades, the first
    // initialise, the main fader's up fade of the by-one pass and the last down fades.
    EXPECT_LE(f.Env.SleptMs - normal.Env.SleptMs, 4 * kRunLimitMarginMs + 1000);
    // Each phase text shows, with the failure beside it by the time the phase ends: once, as the
    // first program that was ended (the select command) gave it, whatever the later limits were.
    for (const std::string& text : LastTextOfEachFaderPhase(f.Env.StatusTexts())) {
        EXPECT_EQ(FailuresShown(text), std::vector<std::string>{"qnk.exe did not end: stopped after 10 s"}) << text;
    }
}

// ---- Failure report --------------------------------------------------------------------------

// The failures a status text shows beside itself (after " | ").
std::vector<std::string> FailuresShown(const std::string& status) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = status.find(kFailureSeparator, start);
        parts.push_back(status.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) break;
        start = bar + kFailureSeparator.size();
    }
    parts.erase(parts.begin());
    return parts;
}

TEST(LaunchReport, AProgramThatCannotStartIsReportedOncePerCheckAndTheCheckGoesOn) {
    Core f;
    f.Env.LaunchFailures = 1000;
    f.Env.LaunchFailureReason = "Permission denied";
    f.Core.RunCheck(1);
    f.Core.RunCheck(2);
    const std::vector<std::string> status = f.Env.StatusTexts();
    EXPECT_EQ(status, (std::vector<std::string>{
                          "LAST: TALKBACK -> TALK A - Time: 14:05 ",
                          "LAST: TALKBACK -> TALK A - Time: 14:05  | Couldn't run qnk.exe: Permission denied",
                          "LAST: TALKBACK -> TALK B - Time: 14:05 ",
                          "LAST: TALKBACK -> TALK B - Time: 14:05  | Couldn't run qnk.exe: Permission denied",
                      }));
    // Every command was still tried twice, with the check's pauses.
    EXPECT_EQ(f.Env.Of(Call::kLaunch).size(), 2u * 2u * 11u);
    EXPECT_EQ(f.Env.TotalSleep(), 5720 + 5300);
}

TEST(LaunchReport, ExitCodesAreReportedOncePerCheck) {
    struct Case {
        int Code;
        int Signal;
        const char* Text;
    };
    const Case cases[] = {
        {2, 0, "The console did not answer"},
        {1, 0, "Couldn't run qnk.exe: it ended with an error (exit code 1)"},
        {137, 0, "Couldn't run qnk.exe: it ended with exit code 137"},
        // Ended by a signal from outside (another program, the system): said so, not as a code.
        {0, 9, "qnk.exe was stopped by signal 9"},
        {0, 15, "qnk.exe was stopped by signal 15"},
    };
    for (const Case& c : cases) {
        Core f;
        f.Env.ExitCode = [&](const std::string&) { return c.Code; };
        f.Env.Signal = [&](const std::string&) { return c.Signal; };
        f.Core.RunCheck(3);
        const std::vector<std::string> status = f.Env.StatusTexts();
        ASSERT_EQ(status.size(), 2u) << c.Code;  // the label, then the label with the failure
        EXPECT_EQ(FailuresShown(status[1]), std::vector<std::string>{c.Text}) << c.Code;
        EXPECT_EQ(f.Env.Commands().size(), 11u);
    }
    // Programs that end well report nothing; one failure among them is reported.
    Core g;
    g.Env.ExitCode = [](const std::string& c) { return c == "/config/solo/dim ,i 1" ? 2 : 0; };
    g.Core.RunCheck(3);
    g.Core.RunCheck(4);
    std::vector<std::vector<std::string>> shown;
    for (const std::string& text : g.Env.StatusTexts()) shown.push_back(FailuresShown(text));
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{}, {"The console did not answer"}, {}}));
}

// Different failures of one check are each shown once, in the order they came, and stay beside
// every later status text of the check; the next check starts clean.
TEST(LaunchReport, EachDifferentFailureIsShownOnceAndStaysUntilTheNextCheck) {
    Core f;
    f.Env.ExitCode = [](const std::string& c) {
        if (c.rfind("fade chan", 0) == 0) return 2;
        if (c.rfind("fade mainlr", 0) == 0) return 1;
        return 0;
    };
    f.Env.RunMs = [](const std::string& c) { return c == "/-stat/grpfaderbank ,i 5" ? kNeverEnds : 0; };
    f.Core.RunCheck(27);
    const std::vector<std::string> all = {"The console did not answer",
                                          "Couldn't run qnk.exe: it ended with an error (exit code 1)",
                                          "qnk.exe did not end: stopped after 10 s"};
    std::vector<std::string> seen;
    for (const std::string& text : f.Env.StatusTexts()) {
        const std::vector<std::string> shown = FailuresShown(text);
        // What was shown once stays, and nothing is shown twice.
        ASSERT_GE(shown.size(), seen.size()) << text;
        EXPECT_TRUE(std::equal(seen.begin(), seen.end(), shown.begin())) << text;
        seen = shown;
    }
    EXPECT_EQ(seen, all);
    // The last phase text still carries all three.
    const std::vector<std::string> status = f.Env.StatusTexts();
    std::string lastPhase;
    for (const std::string& text : status) {
        if (text.rfind("DOWN ALL FADER BY ONE - ", 0) == 0) lastPhase = text;
    }
    EXPECT_EQ(FailuresShown(lastPhase), all);
    // A batch's closing texts also keep them; the next check begins without them.
    f.Core.StopBatch();
    EXPECT_EQ(FailuresShown(f.Env.StatusTexts().back()), all);
    f.Env.ExitCode = [](const std::string&) { return 0; };
    f.Env.RunMs = [](const std::string&) { return 0; };
    f.Env.Clear();
    f.Core.RunCheck(1);
    for (const std::string& text : f.Env.StatusTexts()) EXPECT_TRUE(FailuresShown(text).empty()) << text;
}

// Check 27 with a console that never answers: the fades' report is not overwritten by the phase
// texts that follow.
TEST(LaunchReport, CheckTwentySevenWithASilentConsoleShowsItToTheEnd) {
    Core f;
    f.Env.ExitCode = [](const std::string& c) { return c.rfind("fade ", 0) == 0 ? 2 : 0; };
    f.Env.RunMs = [](const std::string&) { return 100; };  // the read-back waits, then gives up
    f.Core.RunCheck(27);
    const std::vector<std::string> status = f.Env.StatusTexts();
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(FailuresShown(status.back()), std::vector<std::string>{"The console did not answer"});
    // Every phase shows it from the first fade's end to the end of the phase.
    for (const std::string& text : LastTextOfEachFaderPhase(status)) {
        EXPECT_EQ(FailuresShown(text), std::vector<std::string>{"The console did not answer"}) << text;
    }
}

TEST(LaunchReport, AFailureLearnedWhileIdleIsReported) {
    Core f;
    f.Env.ExitCode = [](const std::string&) { return 2; };
    f.Env.RunMs = [](const std::string&) { return 1000; };
    f.Core.LaunchCommandTool("/-stat/talk/A ,i 1");
    EXPECT_TRUE(f.Env.StatusTexts().empty());
    f.Env.SleepMs(1000);
    f.Core.CollectEndedLaunches();
    EXPECT_EQ(f.Env.StatusTexts(), std::vector<std::string>{"The console did not answer"});
}

}  // namespace
}  // namespace vardel
