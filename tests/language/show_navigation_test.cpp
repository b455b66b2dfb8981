// Show navigation, save and update: the datagrams sent against an answering and a silent fake
// console, the lines added for the user, and the schedule of the update verb's waits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "helpers/errors.h"
#include "helpers/words.h"
#include "language/verb_dispatcher.h"
#include "osc/engine.h"
#include "osc/packet.h"
#include "support/test_rig.h"
#include "support/scratch_folder.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;

const std::string Missing = "Error: Something is missing. Try again";

const std::string Snap = "/-snap/";

// The name address of slot k: snapshots are numbered with two digits, the show's items with three.
std::string Slot(const std::string& prefix, int k) { return prefix + ZeroPad(k, prefix == Snap ? 2 : 3) + "/name"; }

// The name queries of the slots from..to (either way round), in the order they are sent.
std::vector<std::string> NameQueries(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    const int step = from <= to ? 1 : -1;
    for (int k = from;; k += step) {
        out.push_back(Slot(prefix, k) + " ,");
        if (k == to) break;
    }
    return out;
}

const std::string Cue = "/-show/showfile/cue/";
const std::string Scene = "/-show/showfile/scene/";
const std::string Snippet = "/-show/showfile/snippet/";
const std::string Position = "/-show/prepos/current";
const std::string SnapIndex = "/-snap/index";

struct GoCase {
    const char* family;
    const char* sentence;
    int position;                   // the console's answer at its position address
    int named;                      // the one slot with a name; -1 for none
    std::vector<std::string> head;  // what goes out before the name search
    std::string prefix;             // name addresses searched
    int firstQueried, lastQueried;  // the search, in order; firstQueried -1: no search
    std::string go;                 // the go message; empty: none
};

std::vector<std::string> Expected(const GoCase& c) {
    std::vector<std::string> out = c.head;
    if (c.firstQueried >= 0 && !c.prefix.empty()) {
        for (auto& q : NameQueries(c.prefix, c.firstQueried, c.lastQueried)) out.push_back(q);
    }
    if (!c.go.empty()) out.push_back(c.go);
    return out;
}

TEST(GoVerb, StepsToTheNextNamedSlot) {
    const std::vector<std::string> sceneMode{"/-prefs/show_control ,i 1", Position + " ,"};
    const std::vector<std::string> cueMode{"/-prefs/show_control ,i 0", Position + " ,"};
    const std::vector<std::string> snippetMode{"/-prefs/show_control ,i 2", Position + " ,"};
    const std::vector<std::string> snapshot{SnapIndex + " ,"};
    const GoCase cases[] = {
        {"X32", "go scene next", 5, 9, sceneMode, Scene, 6, 9, "/-action/goscene ,i 9"},
        // Upward the search gives up after 11 queries, downward it runs to the first slot.
        {"X32", "go cue next", 10, -1, cueMode, Cue, 11, 21, "/-action/gocue ,i 21"},
        {"X32", "go scene previous", 40, -1, sceneMode, Scene, 39, 0, "/-action/goscene ,i 0"},
        {"X32", "go scene next", 95, -1, sceneMode, Scene, 96, 99, "/-action/goscene ,i 99"},
        {"X32", "Go Snippet Prev", 50, 45, snippetMode, Snippet, 49, 45, "/-action/gosnippet ,i 45"},
        {"X32", "go cue first", 7, 1, cueMode, Cue, 0, 1, "/-action/gocue ,i 1"},
        {"X32", "go cue first", 7, -1, cueMode, Cue, 0, 10, "/-action/gocue ,i 10"},
        {"X32", "go scene current", 12, -1, sceneMode, "", -1, -1, "/-action/goscene ,i 12"},
        {"X32", "go to scene next", 5, 6, sceneMode, Scene, 6, 6, "/-action/goscene ,i 6"},
        // Snapshots send no show-control mode and have slots 1 to 64, named with two digits.
        {"X-Air", "go snapshot next", 62, -1, snapshot, Snap, 63, 64, "/-snap/load ,i 64"},
        {"X-Air", "go snapshot previous", 3, -1, snapshot, Snap, 2, 1, "/-snap/load ,i 1"},
        {"X-Air", "go snapshot current", 7, -1, snapshot, "", -1, -1, "/-snap/load ,i 7"},
        {"X-Air", "go snapshot first", 7, 2, snapshot, Snap, 1, 2, "/-snap/load ,i 2"},
        // No slot beyond the end of the range: nothing goes after the position query.
        {"X32", "go scene next", 99, -1, sceneMode, "", -1, -1, ""},
        {"X32", "go scene previous", 0, -1, sceneMode, "", -1, -1, ""},
        {"X-Air", "go snapshot previous", 1, -1, snapshot, "", -1, -1, ""},
        {"X-Air", "go snapshot next", 64, -1, snapshot, "", -1, -1, ""},
        // A position outside the range starts the search at the range's edge.
        {"X32", "go cue previous", 600, 497, cueMode, Cue, 499, 497, "/-action/gocue ,i 497"},
        {"X32", "go cue next", -3, 2, cueMode, Cue, 0, 2, "/-action/gocue ,i 2"},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        const bool snap = std::string(c.family) != "X32";
        rig.Mixer.AnswerInt(snap ? SnapIndex : Position, c.position);
        for (const std::string& prefix : {Cue, Scene, Snippet, Snap}) {
            for (int k = 0; k <= 499; ++k) rig.Mixer.AnswerString(Slot(prefix, k), "");
        }
        if (c.named >= 0 && !c.prefix.empty()) rig.Mixer.AnswerString(Slot(c.prefix, c.named), "Named");
        rig.Run(c.sentence);
        EXPECT_EQ(rig.SentText(), Expected(c)) << c.family << ": " << c.sentence << " from " << c.position;
        // With no snapshot to go to, only the position was read: the sentence is refused (a scene's
        // go has set the show-control mode first).
        if (c.go.empty() && c.head == snapshot) {
            EXPECT_EQ(rig.Output(), std::vector<std::string>{NothingDoneLine(c.sentence)}) << c.sentence;
        } else {
            EXPECT_TRUE(rig.Output().empty()) << c.sentence;
        }
    }
}

TEST(GoVerb, DefaultKindFollowsTheConsolesShowControlMode) {
    struct Case {
        int mode;
        std::vector<std::string> sent;
    } cases[] = {
        {2, {"/-prefs/show_control ,", Position + " ,", Slot(Snippet, 4) + " ,", "/-action/gosnippet ,i 4"}},
        {1, {"/-prefs/show_control ,", Position + " ,", Slot(Scene, 4) + " ,", "/-action/goscene ,i 4"}},
        {0, {"/-prefs/show_control ,", Position + " ,", Slot(Cue, 4) + " ,", "/-action/gocue ,i 4"}},
        // A mode of no kind: nothing more.
        {7, {"/-prefs/show_control ,"}},
        {-1, {"/-prefs/show_control ,"}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Mixer.AnswerInt("/-prefs/show_control", c.mode);
        rig.Mixer.AnswerInt(Position, 3);
        for (const std::string& prefix : {Cue, Scene, Snippet}) rig.Mixer.AnswerString(Slot(prefix, 4), "Intro");
        rig.Run("go default next");
        EXPECT_EQ(rig.SentText(), c.sent) << "mode " << c.mode;
    }
}

TEST(GoVerb, MissingAndUnknownWords) {
    struct Case {
        const char* sentence;
        std::vector<std::string> output;
    } cases[] = {
        {"go", {Missing}},
        {"go scene", {Missing}},
        {"go  next", {Missing}},
        {"go scene sideways", {"Error: \"go scene\" does not take \"sideways\""}},
        {"go library next", {"Error: \"go\" does not take \"library\""}},
        // The go verb knows no short scene word.
        {"go scn next", {"Error: \"go\" does not take \"scn\""}},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.sentence);
        EXPECT_TRUE(rig.SentText().empty()) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

// Go works only from what the console reported: without the position it goes nowhere, and the name
// search stops at the first name not read.
TEST(GoVerb, SilentConsole) {
    {
        TestRig rig;
        rig.Run("go scene current");
        EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/-prefs/show_control ,i 1", Position + " ,"}));
        EXPECT_EQ(rig.Output(), std::vector<std::string>{NoAnswerLine(Position)});
    }
    {
        TestRig rig;
        rig.Mixer.AnswerInt(Position, 96);
        rig.Mixer.AnswerString(Slot(Scene, 97), "");
        rig.Run("go scene next");
        EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/-prefs/show_control ,i 1", Position + " ,",
                                                            Slot(Scene, 97) + " ,", Slot(Scene, 98) + " ,"}));
        EXPECT_EQ(rig.Output(), std::vector<std::string>{NoAnswerLine(Slot(Scene, 98))});
    }
}

struct SaveCase {
    const char* family;
    const char* sentence;
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> strings;
    std::vector<std::string> sent;
    std::vector<std::string> output;
};

void RunSaveCases(const std::vector<SaveCase>& cases) {
    for (const auto& c : cases) {
        TestRig rig(c.family);
        for (const auto& [address, value] : c.ints) rig.Mixer.AnswerInt(address, value);
        for (const auto& [address, value] : c.strings) rig.Mixer.AnswerString(address, value);
        rig.Run(c.sentence);
        EXPECT_EQ(rig.SentText(), c.sent) << c.family << ": " << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

TEST(SaveVerb, Scenes) {
    const std::string name4 = Scene + "004/name";
    const std::string notes4 = Scene + "004/notes";
    RunSaveCases({
        {"X32", "save scene 12 Intro", {}, {}, {"/save ,sis scene 12 Intro"}, {}},
        {"X32",
         "save scene 12 \"Big Intro\" \"Slow start\"",
         {},
         {},
         {"/save ,siss scene 12 \"Big Intro\" \"Slow start\""},
         {}},
        // "*" keeps the current number, name and note.
        {"X32",
         "save scene * * *",
         {{Position, 4}},
         {{name4, "Song"}, {notes4, "Loud"}},
         {Position + " ,", name4 + " ,", notes4 + " ,", "/save ,siss scene 4 Song Loud"},
         {}},
        // A current name with blanks stays one argument.
        {"X32",
         "save scene",
         {{Position, 4}},
         {{name4, "My Song"}},
         {Position + " ,", name4 + " ,", "/save ,sis scene 4 \"My Song\""},
         {}},
        {"X32", "save scn 4", {}, {{name4, ""}}, {name4 + " ,", "/save ,si scene 4"}, {}},
        {"X32", "save scene 4 * Note", {}, {{name4, "Song"}}, {name4 + " ,", "/save ,siss scene 4 Song Note"}, {}},
        // A note without a name is not sent.
        {"X32", "save scene 4 * Note", {}, {{name4, ""}}, {name4 + " ,", "/save ,si scene 4"}, {}},
        // What "*" asks for and the console does not report: nothing is saved (it would wipe the name
        // or note, or save into a slot nobody chose).
        {"X32", "save scene 4 * *", {}, {{name4, "Song"}}, {name4 + " ,", notes4 + " ,"}, {NoAnswerLine(notes4)}},
        {"X32", "save scene 4", {}, {}, {name4 + " ,"}, {NoAnswerLine(name4)}},
        {"X32", "save scene * Intro", {}, {}, {Position + " ,"}, {NoAnswerLine(Position)}},
        // A number word that is no number goes to the engine when nothing is queried.
        {"X32", "save scene x Intro", {}, {}, {"/save"}, {"Error: One of the values do not match one of the types"}},
    });
}

TEST(SaveVerb, SnippetsCopyTheirSettingsToANewNumber) {
    const std::string from = Snippet + "003";
    const std::string to = Snippet + "007";
    RunSaveCases({
        {"X32",
         "save snippet 7",
         {{Position, 3},
          {from + "/eventtyp", 1},
          {from + "/channels", 255},
          {from + "/auxbuses", 0},
          {from + "/maingrps", 3}},
         {{to + "/name", "Chorus"}},
         {Position + " ,", from + "/eventtyp ,", to + "/eventtyp ,i 1", from + "/channels ,", to + "/channels ,i 255",
          from + "/auxbuses ,", to + "/auxbuses ,i 0", from + "/maingrps ,", to + "/maingrps ,i 3", to + "/name ,",
          "/save ,sis snippet 7 Chorus"},
         {}},
        // A setting the console does not report is not written.
        {"X32",
         "save snippet 7 Chorus",
         {{Position, 3}, {from + "/eventtyp", 2}},
         {},
         {Position + " ,", from + "/eventtyp ,", to + "/eventtyp ,i 2", from + "/channels ,", from + "/auxbuses ,",
          from + "/maingrps ,", "/save ,sis snippet 7 Chorus"},
         {NoAnswerLine(from + "/channels"), NoAnswerLine(from + "/auxbuses"), NoAnswerLine(from + "/maingrps")}},
        // The current snippet copies nothing.
        {"X32",
         "save snippet",
         {{Position, 3}},
         {{from + "/name", ""}},
         {Position + " ,", from + "/name ,", "/save ,si snippet 3"},
         {}},
        {"X32", "save snp 3 Verse", {{Position, 3}}, {}, {Position + " ,", "/save ,sis snippet 3 Verse"}, {}},
        {"X32",
         "save snippet * \"Two words\"",
         {{Position, 3}},
         {},
         {Position + " ,", "/save ,sis snippet 3 \"Two words\""},
         {}},
    });
}

TEST(SaveVerb, Libraries) {
    RunSaveCases({
        {"X32", "save routing 3 MyRoute", {}, {}, {"/save ,sis librout 2 MyRoute"}, {}},
        {"X32", "save fx 2 Plate 5", {}, {}, {"/save ,sisi libfx 4 Plate 1"}, {}},
        {"X32", "save effects 2 \"Big Plate\" 5", {}, {}, {"/save ,sisi libfx 4 \"Big Plate\" 1"}, {}},
        {"X32", "save channel 2 Vox 7", {}, {}, {"/save ,sisi libchan 6 Vox 1"}, {}},
        {"X32", "save chn 2 Vox 7", {}, {}, {"/save ,sisi libchan 6 Vox 1"}, {}},
        // Missing words and a kind word of no kind are refused, and nothing is sent.
        {"X32", "save routing 3", {}, {}, {}, {Missing}},
        {"X32", "save effects 2 Plate", {}, {}, {}, {Missing}},
        {"X32", "save channel 2", {}, {}, {}, {Missing}},
        {"X32",
         "save fx1 2 Plate 5",
         {},
         {},
         {},
         {"Error: \"fx1\" is nothing the console saves (scene, snippet, snapshot, routing, fx, chan)"}},
        {"X32",
         "save preset 5",
         {},
         {},
         {},
         {"Error: \"preset\" is nothing the console saves (scene, snippet, snapshot, routing, fx, chan)"}},
        {"X32", "save", {}, {}, {}, {Missing}},
    });
}

TEST(SaveVerb, Snapshots) {
    RunSaveCases({
        {"X-Air", "save snapshot 5 Live", {}, {}, {"/-snap/save ,i 5", "/-snap/05/name ,s Live"}, {}},
        {"X-Air", "save snapshot 12 \"Late Set\"", {}, {}, {"/-snap/save ,i 12", "/-snap/12/name ,s \"Late Set\""}, {}},
        {"X-Air", "save snapshot", {{SnapIndex, 9}}, {}, {SnapIndex + " ,", "/-snap/save ,i 9"}, {}},
        {"X-Air",
         "save snapshot * *",
         {{SnapIndex, 9}},
         {{"/-snap/name", "Big~Show~"}},
         {SnapIndex + " ,", "/-snap/save ,i 9", "/-snap/name ,", "/-snap/09/name ,s BigShow"},
         {}},
        {"X-Air", "save snapshot 3 *", {}, {{"/-snap/name", "~"}}, {"/-snap/save ,i 3", "/-snap/name ,"}, {}},
    });
}

TEST(SaveVerb, NumberWordsThatMustBeIntegersEndTheProgram) {
    struct Case {
        const char* family;
        const char* sentence;
    } cases[] = {
        {"X32", "save scene x"},          // the name is queried
        {"X32", "save scene x Intro *"},  // the note is queried
        {"X32", "save snippet x"},
        {"X-Air", "save snapshot x Live"},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        try {
            rig.Run(c.sentence);
            ADD_FAILURE() << "no error: " << c.sentence;
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(), "\"x\" is an invalid integer") << c.sentence;
        }
        for (const std::string& text : rig.SentText()) EXPECT_NE(text.substr(0, 5), "/save") << c.sentence;
    }
}

class UpdateVerb : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) { return scratch_.Write(name, bytes); }

    ScratchFolder scratch_{"update"};
};

std::vector<std::string> StartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

TEST_F(UpdateVerb, ScenesAreLoadedChangedAndSavedUnderTheirOwnNamesOnX32) {
    const std::string tidbit = Write("fix.tid", "/ch/01/mix/on ,i 0\r\n");
    TestRig rig;
    const std::string s1 = Scene + "001", s2 = Scene + "002";
    rig.Mixer.AnswerInt(s1 + "/safes", 5);
    rig.Mixer.AnswerInt(s2 + "/safes", 0);
    rig.Mixer.AnswerString(s1 + "/name", "Intro");
    rig.Mixer.AnswerString(s1 + "/notes", "Soft start");
    rig.Mixer.AnswerString(s2 + "/name", "Verse Two");
    rig.Mixer.AnswerString(s2 + "/notes", "");
    rig.Run("update tidbit " + tidbit + " scenes 1-2");
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{
                                  s1 + "/safes ,",
                                  s1 + "/safes ,i 0",
                                  "/load ,si scene 1",
                                  "/ch/01/mix/on ,i 0",
                                  s1 + "/safes ,i 5",
                                  s1 + "/name ,",
                                  s1 + "/notes ,",
                                  "/save ,siss scene 1 Intro \"Soft start\"",
                                  s2 + "/safes ,",
                                  s2 + "/safes ,i 0",
                                  "/load ,si scene 2",
                                  "/ch/01/mix/on ,i 0",
                                  s2 + "/safes ,i 0",
                                  s2 + "/name ,",
                                  s2 + "/notes ,",
                                  "/save ,sis scene 2 \"Verse Two\"",
                              }));
    // Every message is followed by the send delay; the load and the change by their waits.
    const std::vector<uint32_t> perScene{5, 5, 5, 7000, 5, 3000, 5, 5, 5, 5};
    std::vector<uint32_t> expected = perScene;
    expected.insert(expected.end(), perScene.begin(), perScene.end());
    EXPECT_EQ(rig.Fake.Sleep.Pauses, expected);
    EXPECT_EQ(rig.Output(), (std::vector<std::string>(2, "Sent: /ch/01/mix/on ,i 0")));
}

TEST_F(UpdateVerb, SnapshotsOnXAirAndTheLow16BitsOfEachWait) {
    TestRig rig("X-Air");
    rig.State.SendDelay = 1;
    rig.State.Waits.SnapshotLoadWait = 65536 + 250;
    rig.State.Waits.ApplyWait = 3000;
    rig.Mixer.AnswerInt("/-snap/03/scope", 12);
    rig.Run("update snippet 4 snapshot 3");
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{
                                  "/-snap/03/scope ,",
                                  "/-snap/03/scope ,i 57",
                                  "/-snap/load ,i 3",
                                  "/-snap/03/scope ,i 12",
                                  "/load ,si snippet 4",
                                  "/-snap/save ,i 3",
                              }));
    EXPECT_EQ(rig.Fake.Sleep.Pauses, (std::vector<uint32_t>{1, 1, 1, 250, 1, 1, 3000, 1}));
}

// Safes and scope the console did not report are left alone; a scene whose name or notes were not
// read is not saved again (it would lose them).
TEST_F(UpdateVerb, SilentConsoleLeavesSafesAndScopeAlone) {
    {
        TestRig rig;
        rig.Run("update snippet 2 scene 4");
        EXPECT_EQ(rig.SentText(), (std::vector<std::string>{
                                      Scene + "004/safes ,",
                                      "/load ,si scene 4",
                                      "/load ,si snippet 2",
                                      Scene + "004/name ,",
                                  }));
        EXPECT_EQ(rig.Output(),
                  (std::vector<std::string>{NoAnswerLine(Scene + "004/safes"), NoAnswerLine(Scene + "004/name")}));
        // The waits for the two answers that do not come (100 ms each) cover their pauses.
        EXPECT_EQ(rig.Fake.Sleep.Pauses, (std::vector<uint32_t>{5, 7000, 5, 3000}));
    }
    {
        // The name read, the notes not: still no save.
        TestRig rig;
        rig.Mixer.AnswerInt(Scene + "004/safes", 3);
        rig.Mixer.AnswerString(Scene + "004/name", "Intro");
        rig.Run("update snippet 2 scene 4");
        EXPECT_EQ(rig.SentText(), (std::vector<std::string>{
                                      Scene + "004/safes ,",
                                      Scene + "004/safes ,i 0",
                                      "/load ,si scene 4",
                                      "/load ,si snippet 2",
                                      Scene + "004/safes ,i 3",
                                      Scene + "004/name ,",
                                      Scene + "004/notes ,",
                                  }));
        EXPECT_EQ(rig.Output(), (std::vector<std::string>{NoAnswerLine(Scene + "004/notes")}));
    }
    {
        TestRig rig("X-Air");
        rig.Run("update snippet 2 snapshot 4");
        EXPECT_EQ(rig.SentText(), (std::vector<std::string>{"/-snap/04/scope ,", "/-snap/load ,i 4",
                                                            "/load ,si snippet 2", "/-snap/save ,i 4"}));
        EXPECT_EQ(rig.Output(), (std::vector<std::string>{NoAnswerLine("/-snap/04/scope")}));
        EXPECT_EQ(rig.Fake.Sleep.Pauses, (std::vector<uint32_t>{5, 1000, 5, 3000, 5}));
    }
}

TEST_F(UpdateVerb, TheNumberMayComeFirst) {
    const std::string tidbit = Write("fix.tid", "/ch/01/mix/on ,i 0\r\n");
    std::vector<std::string> reference;
    for (const std::string& sentence : std::vector<std::string>{
             "update tidbit " + tidbit + " 2",
             "update 2 tidbit " + tidbit,
             "Update scene 2 with tidbit " + tidbit,
             "update tidbit \"" + tidbit + "\" using scenes 2",
         }) {
        TestRig rig("X-Air");
        rig.Run(sentence);
        const auto sent = rig.SentText();
        if (reference.empty()) {
            reference = sent;
            EXPECT_EQ(reference, (std::vector<std::string>{"/-snap/02/scope ,", "/-snap/load ,i 2",
                                                           "/ch/01/mix/on ,i 0", "/-snap/save ,i 2"}));
        } else {
            EXPECT_EQ(sent, reference) << sentence;
        }
    }
}

// On an X32 the same: a tidbit file that is not there (or no file) is said, and no scene is
// loaded, waited for or saved.
TEST_F(UpdateVerb, AMissingTidbitFileLoadsNoScene) {
    const struct {
        const char* sentence;
        const char* line;
    } cases[] = {
        {"update 2 tidbit nothere.tid", "Error: Tidbit file nothere.tid does not exist"},
        {"update tidbit / 2-3", "Error: Tidbit file / is a folder, not a regular file"},
    };
    for (const auto& c : cases) {
        TestRig rig("X32");
        rig.Run(c.sentence);
        EXPECT_TRUE(rig.SentText().empty()) << c.sentence;
        EXPECT_TRUE(rig.Fake.Sleep.Pauses.empty()) << c.sentence;
        EXPECT_EQ(rig.Output(), std::vector<std::string>{c.line}) << c.sentence;
    }
}

TEST_F(UpdateVerb, RangeListsAndItemKinds) {
    struct Case {
        const char* sentence;
        std::vector<std::string> loaded;   // the snapshots loaded
        std::vector<std::string> applied;  // what the item sends to each
        std::vector<std::string> output;
    } cases[] = {
        {"update snippet 1 snapshots 1,3",
         {"/-snap/load ,i 1", "/-snap/load ,i 3"},
         {"/load ,si snippet 1", "/load ,si snippet 1"},
         {}},
        {"update snippet 1 snapshots 3-2,5", {"/-snap/load ,i 5"}, {"/load ,si snippet 1"}, {}},
        {"update snippet 1 snapshots 2-3",
         {"/-snap/load ,i 2", "/-snap/load ,i 3"},
         {"/load ,si snippet 1", "/load ,si snippet 1"},
         {}},
        // Items without a number are passed over; '-1' reads as 0 to 1, and the walk stops at 0, a
        // snapshot the console does not have. No numbered item at all is a missing range: its error
        // line, and nothing goes out.
        {"update snippet 1", {}, {}, {Missing}},
        {"update snippet 1 snapshots", {}, {}, {Missing}},
        {"update snippet 1 snapshots x", {}, {}, {Missing}},
        {"update tidbit fix.tid", {}, {}, {Missing}},
        {"update snippet 1 snapshots 2,,x", {"/-snap/load ,i 2"}, {"/load ,si snippet 1"}, {}},
        {"update snippet 1 -1", {}, {}, {"Error: An X-Air has snapshots 1 to 64"}},
        {"update snippet 1 snapshots 64-65,2",
         {"/-snap/load ,i 64"},
         {"/load ,si snippet 1"},
         {"Error: An X-Air has snapshots 1 to 64"}},
        // Library items go to the load verb in its own forms.
        {"update routing 6 1", {"/-snap/load ,i 1"}, {"/load ,si librout 5"}, {}},
        {"update fx 3 1 5", {"/-snap/load ,i 1"}, {"/load ,sii libfx 4 2"}, {}},
        {"update effects 3 1 5", {"/-snap/load ,i 1"}, {"/load ,sii libfx 4 2"}, {}},
        {"update channel 2 1 7", {"/-snap/load ,i 1"}, {"/load ,siii libchan 6 1 1"}, {}},
        {"update channel 2 1 7 3", {"/-snap/load ,i 1"}, {"/load ,siii libchan 6 1 3"}, {}},
        {"update fx 3 1", {"/-snap/load ,i 1"}, {}, {"Error: Missing 3rd value. Try again"}},
        // An item kind of no known letter: its error line once, and nothing goes out.
        {"update xyz foo 1,2", {}, {}, {Missing}},
        {"update", {}, {}, {Missing}},
        // The file an update runs is looked for before anything goes out: a typo loads nothing.
        {"update tidbit nothere.tid 1", {}, {}, {"Error: Tidbit file nothere.tid does not exist"}},
        {"update 2 tidbit /dev/null", {}, {}, {"Error: Tidbit file /dev/null is a device, not a regular file"}},
    };
    for (const auto& c : cases) {
        TestRig rig("X-Air");
        // The console reports every scope, so each snapshot is put back as it was.
        for (int n : {0, 1, 2, 3, 4, 5, 64}) rig.Mixer.AnswerInt(Snap + ZeroPad(n, 2) + "/scope", 0);
        rig.Run(c.sentence);
        const auto sent = rig.SentText();
        if (c.loaded.empty()) {
            EXPECT_TRUE(sent.empty()) << c.sentence;
        }
        EXPECT_EQ(StartingWith(sent, "/-snap/load"), c.loaded) << c.sentence;
        EXPECT_EQ(StartingWith(sent, "/load"), c.applied) << c.sentence;
        EXPECT_EQ(StartingWith(sent, "/-snap/save").size(), c.loaded.size()) << c.sentence;
        EXPECT_EQ(rig.Output(), c.output) << c.sentence;
    }
}

TEST_F(UpdateVerb, ATidbitFileWithARangeOfItsOwnDoesNotChangeTheWalk) {
    const std::string tidbit = Write("mute.tid", "set chan 7,8 mute on\r\n");
    TestRig rig("X-Air");
    rig.Run("update tidbit " + tidbit + " snapshots 1,2");
    const auto sent = rig.SentText();
    EXPECT_EQ(StartingWith(sent, "/-snap/load"), (std::vector<std::string>{"/-snap/load ,i 1", "/-snap/load ,i 2"}));
    EXPECT_EQ(StartingWith(sent, "/-snap/save"), (std::vector<std::string>{"/-snap/save ,i 1", "/-snap/save ,i 2"}));
}

}  // namespace
}  // namespace qn::test

namespace qn::test {
namespace {

using namespace std::string_literals;

std::string Save(const std::string& types, const std::vector<OscArgument>& arguments) {
    return Encode(OscMessage{"/save", "," + types, arguments});
}

// Names and notes the console gave go back to it byte for byte: a double quote, blanks at either
// end, an empty name are kept as they were, with no round trip through the text form.
TEST(SaveVerb, NamesAndNotesReadFromTheConsoleGoBackByteForByte) {
    const std::string name3 = Scene + "003/name", notes3 = Scene + "003/notes";
    {
        TestRig rig;
        rig.Mixer.AnswerInt(Position, 3);
        rig.Mixer.AnswerString(name3, "Snare 14\" top");
        rig.Mixer.AnswerString(notes3, "a \"b\" c ");
        rig.Run("save scene * * *");
        const auto sent = rig.Sent(4);
        ASSERT_EQ(sent.size(), 4u);
        EXPECT_EQ(Hex(sent[3]), Hex(Save("siss", {"scene"s, 3, "Snare 14\" top"s, "a \"b\" c "s})));
        EXPECT_TRUE(rig.Output().empty());
    }
    {
        TestRig rig;
        rig.Mixer.AnswerInt(Position, 7);
        rig.Mixer.AnswerString(Snippet + "007/name", "\"Hook\"");
        rig.Run("save snippet");
        const auto sent = rig.Sent(3);
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(Hex(sent[2]), Hex(Save("sis", {"snippet"s, 7, "\"Hook\""s})));
    }
    {
        TestRig rig("X-Air");
        rig.Mixer.AnswerString("/-snap/name", " Big~\"Show\"~");
        rig.Run("save snapshot 9 *");
        const auto sent = rig.Sent(3);
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(Hex(sent[2]), Hex(OscStr("/-snap/09/name", " Big\"Show\"")));
    }
}

TEST_F(UpdateVerb, UpdateSavesEachSceneUnderTheNameAndNotesAsRead) {
    const std::string tidbit = Write("fix.tid", "# nothing to change\r\n");
    TestRig rig;
    const std::string s1 = Scene + "001", s2 = Scene + "002";
    rig.Mixer.AnswerInt(s1 + "/safes", 0);
    rig.Mixer.AnswerInt(s2 + "/safes", 0);
    rig.Mixer.AnswerString(s1 + "/name", "Snare 14\" top");
    rig.Mixer.AnswerString(s1 + "/notes", " a \"b\" c");
    // An empty name is sent as the empty string, so the notes are kept too.
    rig.Mixer.AnswerString(s2 + "/name", "");
    rig.Mixer.AnswerString(s2 + "/notes", "Keep me");
    rig.Run("update tidbit " + tidbit + " scenes 1-2");
    std::vector<std::string> saves;
    for (const std::string& datagram : rig.Sent()) {
        if (datagram.rfind(OscString("/save"), 0) == 0) saves.push_back(Hex(datagram));
    }
    EXPECT_EQ(saves, (std::vector<std::string>{Hex(Save("siss", {"scene"s, 1, "Snare 14\" top"s, " a \"b\" c"s})),
                                               Hex(Save("siss", {"scene"s, 2, ""s, "Keep me"s}))}));
    EXPECT_TRUE(rig.Output().empty());
}

}  // namespace
}  // namespace qn::test

namespace qn::test {
namespace {

using namespace std::string_literals;

// Every byte an OSC string holds, control bytes included, goes back by save and by update as the
// console gave it.
TEST(SaveVerb, EveryByteOfANameAndNoteGoesBack) {
    const std::string bytes = EveryStringByte();
    const std::string note = "note " + bytes;
    const auto saveOf = [](int32_t scene, const std::string& name, const std::string& notes) {
        return Hex(Encode(OscMessage{"/save", ",siss", {"scene"s, scene, name, notes}}));
    };
    {
        TestRig rig;
        rig.Mixer.AnswerInt(Position, 3);
        rig.Mixer.AnswerString(Scene + "003/name", bytes);
        rig.Mixer.AnswerString(Scene + "003/notes", note);
        rig.Run("save scene * * *");
        const auto sent = rig.Sent(4);
        ASSERT_EQ(sent.size(), 4u);
        EXPECT_EQ(Hex(sent[3]), saveOf(3, bytes, note));
        EXPECT_TRUE(rig.Output().empty());
    }
    {
        const ScratchFolder folder("update-bytes");
        const std::string tidbit = folder.Write("fix.tid", "# nothing to change\r\n");
        TestRig rig;
        rig.Mixer.AnswerInt(Scene + "004/safes", 0);
        rig.Mixer.AnswerString(Scene + "004/name", bytes);
        rig.Mixer.AnswerString(Scene + "004/notes", note);
        rig.Run("update tidbit " + tidbit + " scenes 4");
        std::vector<std::string> saves;
        for (const std::string& datagram : rig.Sent()) {
            if (datagram.rfind(OscString("/save"), 0) == 0) saves.push_back(Hex(datagram));
        }
        EXPECT_EQ(saves, std::vector<std::string>{saveOf(4, bytes, note)});
    }
}

}  // namespace
}  // namespace qn::test
