// Show control: loading scenes, snippets, snapshots and library items, sending a scene text file to
// the console, writing the console's scene to a scene text file, recorder markers, and deleting.
#include "language/show_control.h"

#include <array>
#include <string_view>
#include <vector>

#include "helpers/conversions.h"
#include "helpers/errors.h"
#include "helpers/text_lines.h"
#include "helpers/words.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "parameters/recorders.h"
#include "state/outcome.h"

namespace qn {

namespace {

// Item kinds of the delete verb: the first letters of word 2 (three for a snapshot, which the
// two-letter "sn" of the snippet would also take; the first match wins).
struct DeleteKind {
    std::string_view Kind;
    std::string_view Address;
    std::string_view Item;  // first string argument; empty for the one-integer messages
    int32_t Letters = 2;
    bool OnCard = false;  // a session or marker of the card recorder
    const ShowItems* Numbers = nullptr;  // the numbers the console has of the item, as typed
};

constexpr std::string_view SnapshotDelete = "/-snap/delete";

constexpr std::array<DeleteKind, 9> DeleteKinds{{
    {"sna", SnapshotDelete, "", 3},
    {"sn", "/delete", "snippet", 2, false, &SnippetsFromOne},
    {"se", "/-action/delsession", "", 2, true},
    {"sc", "/delete", "scene", 2, false, &ScenesFromOne},
    {"ro", "/delete", "librout", 2, false, &LibraryPositions},
    {"ma", "/-action/delmarker", "", 2, true},
    {"fx", "/delete", "libfx", 2, false, &LibraryPositions},
    {"ef", "/delete", "libfx", 2, false, &LibraryPositions},
    {"ch", "/delete", "libchan", 2, false, &LibraryPositions},
}};

// Phrases the import and export verbs drop from their sentence, in this order. Quoted file names,
// scene names and notes are left as they are.
constexpr std::array<std::string_view, 3> ImportFillers{" scene ", " snippet ", " file "};
constexpr std::array<std::string_view, 5> ExportFillers{" file ", " with ", " name ", " note ", " notes "};

template <size_t N>
std::string DropFillers(std::string text, const std::array<std::string_view, N>& fillers) {
    for (std::string_view filler : fillers) ReplaceOutsideQuotesIn(text, filler, " ");
    return text;
}

}  // namespace

void SendShowMessage(SharedState& state, const std::string& address, const std::string& types,
                     const std::string& value) {
    PendingMessage message;
    message.Address = address;
    SetTypes(message, types);
    message.Value = value;
    SendOscMessage(state, message);
}

void SendShowInt(SharedState& state, const std::string& address, int32_t value) {
    PendingMessage message;
    message.Address = address;
    message.Types = 'i';  // a char: GCC 12 misreads the literal form (-Wrestrict)
    message.Int = value;
    SendOscMessage(state, message);
}

bool HasSnapshots(SharedState& state) {
    if (state.MixerFamily != Family::X32) return true;
    RefuseShape(state, "has no snapshots");
    return false;
}

bool HasSnapshot(SharedState& state, int64_t n) {
    if (!HasSnapshots(state)) return false;
    if (!ShapeKnown(state) || (n >= FirstSnapshot && n <= LastSnapshot)) return true;
    RefuseIndex(state, "snapshots", FirstSnapshot, LastSnapshot);
    return false;
}

bool HasShowItem(SharedState& state, const ShowItems& items, int64_t n) {
    if (n >= items.First && n <= items.Last) return true;
    RefuseIndex(state, items.Things, items.First, items.Last);
    return false;
}

bool HasShowItemWord(SharedState& state, const ShowItems& items, const std::string& word) {
    const auto n = ParseInt(word);
    return !n || HasShowItem(state, items, *n);
}

bool HasFxSlot(SharedState& state, int64_t n) {
    if (n >= 1 && n <= FxSlotCount(state)) return true;
    RefuseIndex(state, "effect slots", 1, FxSlotCount(state));
    return false;
}

std::string SnapshotNode(int32_t n) { return "/-snap/" + ZeroPad(n, 2); }

std::string DecimalMinusOne(int32_t n) { return std::to_string(static_cast<int64_t>(n) - 1); }

std::string SceneTemplateName(const SharedState& state) {
    return state.MixerFamily == Family::X32 ? "X32Cmd.scn" : "XAirCmd.scn";
}

std::string SceneFileHeader(const SharedState& state, const std::string& name, const std::string& note) {
    return "#" + state.SceneFileVersion + "# \"" + name + "\" \"" + note + "\" %000000000 1";
}

void LoadCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    LoadShowItem(state, {NthWord(2, sentence), NthWord(3, sentence), NthWord(4, sentence), NthWord(5, sentence)});
}

void LoadShowItem(SharedState& state, const ShowItemWords& words) {
    const std::string& kindWord = words.Kind;
    const std::string& word3 = words.Number;
    const std::string& word4 = words.Third;
    const std::string& word5 = words.Fourth;
    const int32_t n3 = LenientInt(word3);
    const int32_t n4 = LenientInt(word4);
    const auto is = [&](std::string_view key) { return KeyMatches(kindWord, 3, key); };

    if (kindWord.empty() || word3.empty()) {
        Refuse(state, std::string(SomethingMissingLine));
        return;
    }
    if (is("snp") || is("sni")) {
        // The number goes on as text: the engine converts it and reports a word that is no number.
        if (HasShowItemWord(state, Snippets, word3)) SendShowMessage(state, "/load", "si", "snippet " + word3);
    } else if (is("sna")) {
        if (HasSnapshot(state, n3)) SendShowInt(state, "/-snap/load", n3);
    } else if (is("scn") || is("sce")) {
        if (HasShowItemWord(state, Scenes, word3)) SendShowMessage(state, "/load", "si", "scene " + word3);
    } else if (is("rou")) {
        if (HasShowItem(state, LibraryPositions, n3))
            SendShowMessage(state, "/load", "si", "librout " + DecimalMinusOne(n3));
    } else if (is("fx") || is("eff")) {
        if (word4.empty()) {
            Refuse(state, "Error: Missing 3rd value. Try again");
            return;
        }
        if (HasFxSlot(state, n3) && HasShowItem(state, LibraryPositions, n4))
            SendShowMessage(state, "/load", "sii", "libfx " + DecimalMinusOne(n4) + " " + DecimalMinusOne(n3));
    } else if (is("chn") || is("cha")) {
        if (word4.empty() || word5.empty()) {
            Refuse(state, "Error: Missing one of the values. Try again");
            return;
        }
        if (HoldsStripRange(state, StripKind::Channel, n3, n3) && HasShowItem(state, LibraryPositions, n4))
            SendShowMessage(state, "/load", "siii",
                            "libchan " + DecimalMinusOne(n4) + " " + DecimalMinusOne(n3) + " " + word5);
    } else {
        Refuse(state, "Error: \"" + kindWord + "\" is nothing the console loads (scene, snippet, snapshot, routing, fx, chan)");
    }
}

void ImportCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    const std::string text = DropFillers(sentence, ImportFillers);
    const std::string fileName = StripQuotes(NthWord(2, text));
    if (fileName.empty()) {
        Refuse(state, std::string(SomethingMissingLine));
        return;
    }
    if (!FileExists(fileName)) {
        Refuse(state, "Error: Scene file " + fileName + " does not exist");
        return;
    }
    // Every line goes to the console as one string for the address "/": a console command line,
    // sent with its double quotes.
    for (const std::string& line : ReadTextLines(fileName)) {
        PendingMessage command;
        if (ParseOscText(command, "/ ,s " + line)) SendOscMessage(state, command);
    }
}

void ExportSceneCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& sentence = parsed.Plain();
    const std::string text = DropFillers(sentence, ExportFillers);
    if (KeyPrefix(NthWord(2, text), 2) != "sc") return RefuseWordAfter(state, NthWord(1, text), NthWord(2, text));
    const std::string fileName = StripQuotes(NthWord(3, text));
    if (fileName.empty()) return RefuseWordAfter(state, NthWord(1, text) + " " + NthWord(2, text), "");

    std::vector<std::string> lines;
    if (state.MixerFamily == Family::X32) {
        lines.push_back(SceneFileHeader(state, StripQuotes(NthWord(4, text)), StripQuotes(NthWord(5, text))));
    }
    const std::string templateName = SceneTemplateName(state);
    std::string templateText;
    if (!ReadWholeFile(templateName, templateText)) {
        throw FileError("Cannot open the file \"" + templateName + "\"");
    }
    for (const std::string& templateLine : SplitTextLines(templateText)) {
        std::string path = NthWord(1, templateLine);
        if (StartsWith(path, "#")) continue;
        if (StartsWith(path, "/")) path.erase(0, 1);
        if (path.empty()) continue;  // a blank line names no node
        PendingMessage node;
        if (!ParseOscText(node, "/node ,s " + path)) continue;
        // The engine takes only the answer that names this node (one to an earlier node that comes
        // late is not it); a node left without one is said, and the file holds the nodes read.
        SendOscMessage(state, node);
        if (!state.Reply.Answered || state.Reply.Last.Types != "s") {
            ReportNoAnswer(state, "/" + path);
            continue;
        }
        // The engine has taken off the line feed that ends the answer; a line end left inside it
        // would split the node in two, and the file would read back as other nodes.
        std::string answer = state.Reply.Last.Value;
        // (The double quotes around names are the node text's own.)
        if (answer.find_first_of("\r\n") != std::string::npos) {
            const char* what = answer.find('\n') != std::string::npos ? "a line feed" : "a carriage return";
            Refuse(state, "Error: The answer for /" + path + " holds " + what + "; the line is left out");
            continue;
        }
        if (!answer.empty()) lines.push_back(std::move(answer));
    }
    ++state.ExportsBegun;
    WriteCrLfLines(fileName, lines, [&state] { state.Env.Sleep.SleepUs(0); });
}

void AddMarkerCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& text = parsed.Plain();
    if (KeyPrefix(NthWord(2, text), 4) == "mark" && HasCardRecorder(state)) SendShowInt(state, "/-action/addmarker", 1);
}

void DeleteCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& text = parsed.Plain();
    const std::string kindWord = NthWord(2, text);
    const std::string numberWord = NthWord(3, text);
    const auto number = ParseInt(numberWord);
    if (kindWord.empty() || numberWord.empty()) {
        Refuse(state, std::string(SomethingMissingLine));
        return;
    }
    if (!number) {
        Refuse(state, "Error: \"" + numberWord + "\" is no number of an item to delete");
        return;
    }
    for (const DeleteKind& entry : DeleteKinds) {
        if (KeyPrefix(kindWord, entry.Letters) != entry.Kind) continue;
        if (entry.Address == SnapshotDelete && !HasSnapshot(state, *number)) return;
        if (entry.OnCard && !HasCardRecorder(state)) return;
        if (entry.Numbers != nullptr && !HasShowItem(state, *entry.Numbers, *number)) return;
        if (entry.Item.empty()) {
            SendShowInt(state, std::string(entry.Address), *number);
        } else {
            SendShowMessage(state, std::string(entry.Address), "si",
                            std::string(entry.Item) + " " + DecimalMinusOne(*number));
        }
        return;
    }
    Refuse(state, "Error: \"" + kindWord +
                      "\" is nothing the console deletes (scene, snippet, snapshot, routing, fx, chan, session, marker)");
}

}  // namespace qn
