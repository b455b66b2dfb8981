// The show control verbs: load, delete and add marker as the datagrams they send and the lines they
// add; import and export of scene text files written to a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "helpers/errors.h"
#include "language/verb_dispatcher.h"
#include "osc/engine.h"
#include "support/memory_link.h"
#include "support/sentence_cases.h"
#include "support/scratch_folder.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;

struct VerbCase {
    const char* sentence;
    std::vector<std::string> sent;
    std::vector<std::string> output;
};

void RunCases(const std::vector<VerbCase>& cases, const std::string& family = "X32") {
    for (const auto& c : cases) {
        TestRig rig(family);
        ExpectSentenceText(rig, {c.sentence}, c.sent, c.output);
    }
}

const std::string Missing = "Error: Something is missing. Try again";
const std::string ValueMissing = "Error: One of the values seems to be missing";
const std::string NoMatch = "Error: One of the values do not match one of the types";

TEST(LoadVerb, SendsTheLoadMessageOfEachKind) {
    RunCases({
        // Scenes and snippets go by the number as typed.
        {"load scene 5", {"/load ,si scene 5"}, {}},
        {"Load SCN 5", {"/load ,si scene 5"}, {}},
        {"load scene \"5\"", {"/load ,si scene 5"}, {}},
        {"load snippet 3", {"/load ,si snippet 3"}, {}},
        {"load snp 3", {"/load ,si snippet 3"}, {}},
        // An X32 keeps no snapshots (an X-Air's are tested with the other snapshot verbs).
        {"load snapshot 4", {}, {"Error: An X32 has no snapshots"}},
        {"load snapshot x", {}, {"Error: An X32 has no snapshots"}},
        // Library positions go minus one; the effects and channel forms take word 4 first.
        {"load routing 2", {"/load ,si librout 1"}, {}},
        {"load fx 3 5", {"/load ,sii libfx 4 2"}, {}},
        {"load FX 3 5", {"/load ,sii libfx 4 2"}, {}},
        {"load effects 3 5", {"/load ,sii libfx 4 2"}, {}},
        {"load chan 2 7 1", {"/load ,siii libchan 6 1 1"}, {}},
        {"load channel 2 7 1", {"/load ,siii libchan 6 1 1"}, {}},
        {"load chn 2 7 1", {"/load ,siii libchan 6 1 1"}, {}},
    });
}

TEST(LoadVerb, MissingWordsAndUnknownKinds) {
    RunCases({
        {"load", {}, {Missing}},
        {"load scene", {}, {Missing}},
        {"load fx 3", {}, {"Error: Missing 3rd value. Try again"}},
        {"load chan 2 7", {}, {"Error: Missing one of the values. Try again"}},
        {"load chan 2", {}, {"Error: Missing one of the values. Try again"}},
        // The number of a scene or snippet is converted by the engine, which reports it and sends the
        // bare address.
        {"load scene x", {"/load"}, {NoMatch}},
        // A word that names no kind of item is refused, and nothing is sent.
        {"load fx1 3 5", {}, {"Error: \"fx1\" is nothing the console loads (scene, snippet, snapshot, routing, fx, chan)"}},
        {"load cue 3", {}, {"Error: \"cue\" is nothing the console loads (scene, snippet, snapshot, routing, fx, chan)"}},
    });
}

TEST(LoadVerb, BottomOfTheIntegerRangeDoesNotWrap) {
    RunCases({{"load routing -2147483648", {}, {"Error: An X32 has library positions 1 to 100"}}});
}

const std::string DeleteKindsText = "scene, snippet, snapshot, routing, fx, chan, session, marker";

TEST(DeleteVerb, SendsTheDeleteMessageOfEachKind) {
    RunCases({
        {"delete scene 5", {"/delete ,si scene 4"}, {}},
        {"delete snippet 1", {"/delete ,si snippet 0"}, {}},
        {"delete sn 1", {"/delete ,si snippet 0"}, {}},
        {"delete snapshot 5", {}, {"Error: An X32 has no snapshots"}},
        {"delete session 2", {"/-action/delsession ,i 2"}, {}},
        {"delete routing 3", {"/delete ,si librout 2"}, {}},
        {"delete marker 3", {"/-action/delmarker ,i 3"}, {}},
        {"delete fx 2", {"/delete ,si libfx 1"}, {}},
        {"delete effects 2", {"/delete ,si libfx 1"}, {}},
        {"delete channel 4", {"/delete ,si libchan 3"}, {}},
        // Word 2 is the kind and word 3 its number: anything else is refused, and nothing is sent.
        {"Delete the scene 5", {}, {"Error: \"scene\" is no number of an item to delete"}},
        {"delete marker x", {}, {"Error: \"x\" is no number of an item to delete"}},
        {"delete scene", {}, {Missing}},
        {"delete cue 3", {}, {"Error: \"cue\" is nothing the console deletes (" + DeleteKindsText + ")"}},
        {"delete s 3", {}, {"Error: \"s\" is nothing the console deletes (" + DeleteKindsText + ")"}},
    });
}

TEST(AddMarkerVerb, OnlyMarkersAreAdded) {
    RunCases({
        {"add marker", {"/-action/addmarker ,i 1"}, {}},
        {"Add Markers", {"/-action/addmarker ,i 1"}, {}},
        {"add cue", {}, {}},
        {"add mar", {}, {}},
        {"add", {}, {}},
    });
}

// A temporary folder that is also the current directory while the test runs (scene templates are
// looked for there).
class SceneFiles : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) { return scratch_.Write(name, bytes); }
    std::string Read(const std::string& name) { return scratch_.Read(name); }
    bool Exists(const std::string& name) { return scratch_.Exists(name); }
    std::string Path(const std::string& name) { return scratch_.File(name); }

    ScratchCurrentFolder scratch_{"scene"};
};

TEST_F(SceneFiles, ImportSendsEveryLineToTheRootAddressWithItsQuotes) {
    const std::string path = Write("show.scn",
                                   "#2.7# \"Show\" \"\" %000000000 1\r\n"
                                   "/ch/01/config \"Kick\" 1 RD 1\r\n"
                                   "\r\n"
                                   "/ch/01/mix ON -10 OFF\n");
    TestRig rig;
    rig.Run("import " + path);
    EXPECT_EQ(rig.Sent(), (std::vector<std::string>{
                              OscStr("/", "#2.7# \"Show\" \"\" %000000000 1"),
                              OscStr("/", "/ch/01/config \"Kick\" 1 RD 1"),
                              OscQuery("/"),  // an empty line is a query of "/"
                              OscStr("/", "/ch/01/mix ON -10 OFF"),
                          }));
    EXPECT_TRUE(rig.Output().empty());
}

TEST_F(SceneFiles, ImportFindsTheFileWhateverFillerWordsSurroundIt) {
    const std::string bytes = "/ch/02/mix ON 0\r\n";
    Write("show.scn", bytes);
    Write("my scene file.scn", bytes);
    const std::vector<std::string> expected{OscStr("/", "/ch/02/mix ON 0")};
    for (const std::string& sentence : std::vector<std::string>{
             "import show.scn",
             "import scene file show.scn",
             "Import Snippet File show.scn",
             "import " + Path("show.scn"),
             "import \"show.scn\"",
             // Filler words inside a quoted name are part of the name.
             "import scene \"my scene file.scn\"",
         }) {
        TestRig rig;
        rig.Run(sentence);
        EXPECT_EQ(rig.Sent(), expected) << sentence;
    }
}

TEST_F(SceneFiles, ImportOfAMissingFileSendsNothingAndSaysSo) {
    const struct {
        const char* sentence;
        const char* line;
    } cases[] = {
        {"import nothere.scn", "Error: Scene file nothere.scn does not exist"},
        {"import scene \"no where.scn\"", "Error: Scene file no where.scn does not exist"},
        {"import", "Error: Something is missing. Try again"},
    };
    for (const auto& c : cases) {
        TestRig rig;
        rig.Run(c.sentence);
        EXPECT_TRUE(rig.Sent().empty()) << c.sentence;
        EXPECT_EQ(rig.Output(), std::vector<std::string>{c.line}) << c.sentence;
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1) << c.sentence;
    }
}

TEST_F(SceneFiles, ExportQueriesEveryNodeOfTheTemplate) {
    Write("X32Cmd.scn",
          "# X32 scene template\r\n"
          "/ch/01/config\r\n"
          "ch/01/mix with words after the path\r\n"
          "#/ch/02/config\r\n"
          "  /indented\r\n"  // no first word: no node, nothing asked
          "\r\n"
          "/-prefs/show_control\r\n");
    TestRig rig;
    rig.Run("export scene file out.scn with name \"My Show\" note \"First night\"");
    EXPECT_EQ(rig.SentText(), (std::vector<std::string>{
                                  "/node ,s ch/01/config",
                                  "/node ,s ch/01/mix",
                                  "/node ,s -prefs/show_control",
                              }));
    // Nobody answered: the header alone, and each node says so.
    EXPECT_EQ(Read("out.scn"), "#2.7# \"My Show\" \"First night\" %000000000 1\r\n");
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{NoAnswerLine("/ch/01/config"), NoAnswerLine("/ch/01/mix"),
                                                      NoAnswerLine("/-prefs/show_control")}));
}

// Each node is asked in template order; the file holds the nodes that were read. A node whose
// answer comes only during the next node's wait is not written as that node, and each node left
// without an answer says so.
TEST_F(SceneFiles, ExportKeepsEachAnswerWithItsNodeAndNamesTheNodesNotRead) {
    Write("X32Cmd.scn", "/ch/01/config\r\n/ch/01/mix\r\n/ch/02/config\r\n/ch/02/mix\r\n");
    FakeServices fake;
    MemoryLink link(fake);
    SharedState state(fake.services, link);
    InitializeOscTxRx(state);
    link.Connect(MemoryMixer::Address, link.Mixer.Port());
    state.MixerFamily = Family::X32;
    link.Mixer.Console = [](const std::string& sent) -> std::vector<MemoryMixer::Reply> {
        const std::string text = OscText(sent);
        // Node 1 answers late: 150 ms, while node 2 is waiting (its wait ends 105 ms after the send).
        if (text == "/node ,s ch/01/config") return {{150, OscStr("node", "/ch/01/config \"Kick\" 1 YE 1\n")}};
        if (text == "/node ,s ch/01/mix") return {{60, OscStr("node", "/ch/01/mix ON -10.0\n")}};
        if (text == "/node ,s ch/02/mix") return {{3, OscStr("node", "/ch/02/mix OFF -oo\n")}};
        return {};  // node 3 is never answered
    };
    RunEnglishCommand(state, "export scene out.scn Show");
    EXPECT_EQ(Read("out.scn"), "#2.7# \"Show\" \"\" %000000000 1\r\n/ch/01/mix ON -10.0\r\n/ch/02/mix OFF -oo\r\n");
    EXPECT_EQ(state.OutputList,
              (std::vector<std::string>{NoAnswerLine("/ch/01/config"), NoAnswerLine("/ch/02/config")}));
    const auto sent = link.Mixer.Received();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(OscText(sent[3]), "/node ,s ch/02/mix");
}

// Scene templates and scene files that begin with a byte order mark: the first line counts, and
// the mark's bytes never reach the console.
TEST_F(SceneFiles, AByteOrderMarkStartsNoLine) {
    const std::string bom = "\xEF\xBB\xBF";
    Write("X32Cmd.scn", bom + "/ch/01/config\r\n");
    TestRig exporter;
    exporter.Run("export scene out.scn");
    EXPECT_EQ(exporter.SentText(), std::vector<std::string>{"/node ,s ch/01/config"});

    const std::string path = Write("show.scn", bom + "#2.7# \"Show\" \"\" %000000000 1\r\n/ch/01/mix ON\r\n");
    TestRig importer;
    importer.Run("import " + path);
    EXPECT_EQ(importer.Sent(), (std::vector<std::string>{OscStr("/", "#2.7# \"Show\" \"\" %000000000 1"),
                                                         OscStr("/", "/ch/01/mix ON")}));
}

TEST_F(SceneFiles, ExportHeaderByFamily) {
    Write("X32Cmd.scn", "/ch/01/config\r\n");
    Write("XAirCmd.scn", "/ch/01/config\r\n");
    struct Case {
        const char* family;
        const char* sentence;
        std::string file;
    } cases[] = {
        {"X32", "export scene out.scn", "#2.7# \"\" \"\" %000000000 1\r\n"},
        {"X32", "export scene out.scn Intro", "#2.7# \"Intro\" \"\" %000000000 1\r\n"},
        {"X32", "Export SC out.scn \"A name\" notes \"A note\"", "#2.7# \"A name\" \"A note\" %000000000 1\r\n"},
        {"X-Air", "export scene out.scn Intro Note", ""},
    };
    for (const auto& c : cases) {
        fs::remove(Path("out.scn"));
        TestRig rig(c.family);
        rig.Run(c.sentence);
        EXPECT_EQ(rig.SentText(), std::vector<std::string>{"/node ,s ch/01/config"}) << c.sentence;
        EXPECT_TRUE(Exists("out.scn")) << c.sentence;
        EXPECT_EQ(Read("out.scn"), c.file) << c.family << ": " << c.sentence;
    }
}

TEST_F(SceneFiles, ExportUsesTheFileVersionAndReplacesAnOldFile) {
    Write("X32Cmd.scn", "");
    Write("out.scn", "old contents that must go\r\nline 2\r\n");
    TestRig rig;
    rig.State.SceneFileVersion = "3.0";
    rig.Run("export scene \"out.scn\"");
    EXPECT_EQ(Read("out.scn"), "#3.0# \"\" \"\" %000000000 1\r\n");
    EXPECT_TRUE(rig.Sent().empty());
}

TEST_F(SceneFiles, ExportOfAnythingButASceneIsRefusedByName) {
    Write("X32Cmd.scn", "/ch/01/config\r\n");
    const std::pair<const char*, const char*> cases[] = {
        {"export snippet s.scn", "Error: \"export\" does not take \"snippet\""},
        {"export s.scn", "Error: \"export\" does not take \"s.scn\""},
        {"export scene", "Error: A word is missing after \"export scene\""},
        {"export", "Error: A word is missing after \"export\""},
    };
    for (const auto& [sentence, line] : cases) {
        TestRig rig;
        rig.Run(sentence);
        EXPECT_TRUE(rig.Sent().empty()) << sentence;
        EXPECT_EQ(rig.Output(), std::vector<std::string>{line}) << sentence;
    }
    EXPECT_FALSE(Exists("s.scn"));
}

TEST_F(SceneFiles, ExportWithoutTheTemplateEndsTheCommandAndWritesNothing) {
    Write("X32Cmd.scn", "/ch/01/config\r\n");  // the other family's template does not count
    TestRig rig("X-Air");
    try {
        rig.Run("export scene out.scn");
        FAIL() << "no error raised";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("XAirCmd.scn"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(Exists("out.scn"));
    EXPECT_TRUE(rig.Sent().empty());
}

TEST_F(SceneFiles, ExportToAFileThatCannotBeWrittenRaisesTheWriterError) {
    Write("X32Cmd.scn", "/ch/01/config\r\n");
    TestRig rig;
    EXPECT_THROW(rig.Run("export scene " + Path("no-such-folder/out.scn")), FileError);
}

// A node answer goes into the scene file with every byte a line carries (the double quotes around
// its names are the node text's own); only the line feed that ends it is taken off. A node answer
// with a line end inside it would be two lines of the file: it is left out and said.
TEST_F(SceneFiles, ExportKeepsEveryByteOfANodeAnswerALineCarries) {
    Write("X32Cmd.scn", "/ch/01/config\r\n/ch/02/config\r\n/ch/03/config\r\n");
    const std::string node1 = "/ch/01/config \"" + EveryCarriedByte() + "\" 1 YE 1";
    TestRig rig;
    rig.Mixer.Console = [&](const std::string& sent) -> std::vector<MemoryMixer::Reply> {
        const std::string text = OscText(sent);
        if (text == "/node ,s ch/01/config") return {{1, OscStr("node", node1 + "\n")}};
        if (text == "/node ,s ch/02/config") return {{1, OscStr("node", "/ch/02/config \"A\rB\" 1 YE 1\n")}};
        if (text == "/node ,s ch/03/config") return {{1, OscStr("node", "/ch/03/config \"A\nB\" 1 YE 1\n")}};
        return {};
    };
    rig.Run("export scene out.scn");
    EXPECT_EQ(Read("out.scn"), "#2.7# \"\" \"\" %000000000 1\r\n" + node1 + "\r\n");
    EXPECT_EQ(rig.Output(), (std::vector<std::string>{
                                "Error: The answer for /ch/02/config holds a carriage return; the line is left out",
                                "Error: The answer for /ch/03/config holds a line feed; the line is left out"}));
    EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 2);
}

}  // namespace
}  // namespace qn::test

namespace qn::test {
namespace {

// Numbers of show items and library positions the console lacks are refused with the line of what
// it has, and nothing is sent; the numbers at both ends go out as before.
TEST(ShowItemNumbers, NumbersTheConsoleLacksAreRefused) {
    const struct {
        const char* family;
        const char* sentence;
        std::vector<std::string> sent;
        std::vector<std::string> output;
    } cases[] = {
        {"X32", "load scene 0", {"/load ,si scene 0"}, {}},
        {"X32", "load scene 99", {"/load ,si scene 99"}, {}},
        {"X32", "load scene 100", {}, {"Error: An X32 has scenes 0 to 99"}},
        {"X32", "load scene 101", {}, {"Error: An X32 has scenes 0 to 99"}},
        {"X32", "load snippet 100", {}, {"Error: An X32 has snippets 0 to 99"}},
        {"X32", "load routing 100", {"/load ,si librout 99"}, {}},
        {"X32", "load routing 0", {}, {"Error: An X32 has library positions 1 to 100"}},
        {"X32", "load fx 9 5", {}, {"Error: An X32 has effect slots 1 to 8"}},
        {"X32", "load fx 8 101", {}, {"Error: An X32 has library positions 1 to 100"}},
        {"X32", "load chan 33 1 1", {}, {"Error: An X32 has channels 1 to 32"}},
        {"X32", "delete scene 1", {"/delete ,si scene 0"}, {}},
        {"X32", "delete scene 100", {"/delete ,si scene 99"}, {}},
        {"X32", "delete scene 0", {}, {"Error: An X32 has scenes 1 to 100"}},
        {"X32", "delete fx 101", {}, {"Error: An X32 has library positions 1 to 100"}},
        {"X32", "launch cue 499", {"/-action/gocue ,i 499"}, {}},
        {"X32", "launch cue 500", {}, {"Error: An X32 has cues 0 to 499"}},
        {"X32", "launch cue 501", {}, {"Error: An X32 has cues 0 to 499"}},
        {"X32", "launch scene -1", {}, {"Error: An X32 has scenes 0 to 99"}},
        {"X32", "launch snippet 100", {}, {"Error: An X32 has snippets 0 to 99"}},
        {"X32", "save scene 100 Intro", {}, {"Error: An X32 has scenes 0 to 99"}},
        {"X32", "save routing 0 Mine", {}, {"Error: An X32 has library positions 1 to 100"}},
        {"X32", "save fx 9 Plate 5", {}, {"Error: An X32 has effect slots 1 to 8"}},
        {"X-Air", "load fx 5 1", {}, {"Error: An X-Air has effect slots 1 to 4"}},
    };
    for (const auto& c : cases) {
        TestRig rig(c.family);
        ExpectSentenceText(rig, {c.sentence}, c.sent, c.output);
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), c.output.empty() ? 0 : 1) << c.sentence;
    }
}

}  // namespace
}  // namespace qn::test
