#pragma once
// The show control verbs (load, import, export, markers, delete), the scene text files they read and
// write, and the checks of show item numbers the show verbs share.
#include <cstdint>
#include <string>
#include <string_view>

#include "helpers/sentence.h"
#include "state/shared_state.h"

namespace qn {

void LoadCommand(SharedState& state, const ParsedSentence& sentence);
void ImportCommand(SharedState& state, const ParsedSentence& sentence);
void ExportSceneCommand(SharedState& state, const ParsedSentence& sentence);
void AddMarkerCommand(SharedState& state, const ParsedSentence& sentence);
void DeleteCommand(SharedState& state, const ParsedSentence& sentence);

// The refusal of a show verb that lacks its kind word or a value it needs.
inline constexpr std::string_view SomethingMissingLine = "Error: Something is missing. Try again";

// The scene template of the family, looked for in the current directory: "X32Cmd.scn" on X32,
// "XAirCmd.scn" on every other family.
std::string SceneTemplateName(const SharedState& state);
// Line 1 of an X32 scene file: '#2.7# "name" "note" %000000000 1'.
std::string SceneFileHeader(const SharedState& state, const std::string& name, const std::string& note);

// n - 1 as decimal text, the numbering of library positions on the wire. Computed without overflow
// at the bottom of the 32-bit range, so such a value fails the engine's integer conversion instead of
// wrapping round.
std::string DecimalMinusOne(int32_t n);

// Sets the pending message and sends it. With several type letters the value text holds the
// arguments, one word (or double-quoted string) per letter.
void SendShowMessage(SharedState& state, const std::string& address, const std::string& types,
                     const std::string& value);
void SendShowInt(SharedState& state, const std::string& address, int32_t value);

// The snapshots of the console: 1 to 64 on an X-Air, none on an X32; while the family is not known
// no snapshot number is refused. HasSnapshots is true when the console keeps snapshots, HasSnapshot when it has snapshot
// n; otherwise each says what the console has on one refusal line ("Error: An X32 has no snapshots",
// "Error: An XR18 has snapshots 1 to 64") and is false.
inline constexpr int32_t FirstSnapshot = 1;
inline constexpr int32_t LastSnapshot = 64;
bool HasSnapshots(SharedState& state);
bool HasSnapshot(SharedState& state, int64_t n);
// The numbers of the console's show items and library positions, as the user writes them for each
// verb. Launch, load and save send cue, scene and snippet numbers as typed, in the console's own
// numbering from 0; delete sends them, and every verb sends library positions, minus one, so those
// are written from 1.
struct ShowItems {
    std::string_view Things;  // as the refusal line names them
    int32_t First;
    int32_t Last;
};
inline constexpr ShowItems Cues{"cues", 0, 499};
inline constexpr ShowItems Scenes{"scenes", 0, 99};
inline constexpr ShowItems Snippets{"snippets", 0, 99};
inline constexpr ShowItems ScenesFromOne{"scenes", 1, 100};
inline constexpr ShowItems SnippetsFromOne{"snippets", 1, 100};
inline constexpr ShowItems LibraryPositions{"library positions", 1, 100};
// True when n is one of the items; otherwise the line says what the console has ("Error: An X32
// has scenes 0 to 99") and it is false.
bool HasShowItem(SharedState& state, const ShowItems& items, int64_t n);
// The same for a number word: a word that is no integer is left to the message's own conversion,
// which reports it.
bool HasShowItemWord(SharedState& state, const ShowItems& items, const std::string& word);
// True when n is an effect slot of the console (1 to 8, 1 to 4 on an X-Air); otherwise refused with
// its line ("Error: An X32 has effect slots 1 to 8").
bool HasFxSlot(SharedState& state, int64_t n);

// The words of a load after its verb: the kind word ("scene", "fx", "chan" ...), the item number,
// and the values some kinds take after it (the library position; a channel's load scope).
struct ShowItemWords {
    std::string Kind;
    std::string Number;
    std::string Third = {};
    std::string Fourth = {};
};
// Loads the show item or library item the words name, as the load verb does.
void LoadShowItem(SharedState& state, const ShowItemWords& words);

// The node of snapshot n, numbered with two digits: "/-snap/05" (its name is "/-snap/05/name").
std::string SnapshotNode(int32_t n);

}  // namespace qn
