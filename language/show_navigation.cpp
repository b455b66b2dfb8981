// Show navigation, save and update: stepping to the previous, next, first or current named slot;
// saving scenes, snippets, snapshots and library items; walking a range of scenes or snapshots to
// load, change and save each one.
#include "language/show_navigation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "language/show_control.h"
#include "language/tidbit_runner.h"
#include "osc/engine.h"
#include "parameters/console_shape.h"
#include "state/outcome.h"

namespace qn {

namespace {

// Items of the console's show that 'go' steps through.
struct ShowKind {
    std::string_view NamePrefix;  // name address of slot k: prefix + k in Digits digits + "/name"
    int32_t Digits;
    int32_t First;
    int32_t Last;
    std::string_view GoAddress;
};

// Indexed by the console's show-control mode ("/-prefs/show_control"): 0 cues, 1 scenes, 2 snippets.
constexpr std::array<ShowKind, 3> ModeKinds{{
    {"/-show/showfile/cue/", 3, 0, 499, "/-action/gocue"},
    {"/-show/showfile/scene/", 3, 0, 99, "/-action/goscene"},
    {"/-show/showfile/snippet/", 3, 0, 99, "/-action/gosnippet"},
}};
// An X-Air numbers its snapshots with two digits ("/-snap/06/name"), as the save verb writes them.
constexpr ShowKind SnapshotKind{"/-snap/", 2, FirstSnapshot, LastSnapshot, "/-snap/load"};

// Kind words of 'go' (first three letters) that switch the console to a show-control mode.
struct ModeWord {
    std::string_view Key;
    int32_t Mode;
};
constexpr std::array<ModeWord, 3> ModeWords{{{"cue", 0}, {"sce", 1}, {"sni", 2}}};

constexpr std::array<std::string_view, 4> Directions{"pre", "nex", "fir", "cur"};

// Moving up, the search for a named slot gives up after this many name queries.
constexpr int UpwardSearchLimit = 11;

// Settings copied from the current snippet to the one a snippet is saved as, in this order.
constexpr std::array<std::string_view, 4> SnippetSettings{"/eventtyp", "/channels", "/auxbuses", "/maingrps"};

// Phrases the update verb drops from its sentence, in this order.
constexpr std::array<std::string_view, 7> UpdateFillers{" scene ",     " scenes ", " snap ", " snapshot ",
                                                        " snapshots ", " with ",   " using "};

// The scope an X-Air snapshot is given while it is loaded for an update.
constexpr int32_t UpdateSnapshotScope = 57;

// The values these verbs work from are read back: without the console's answer (reported by the
// read-back) the value is not known, and what would be built from it is not sent.
std::optional<int32_t> QueryInt(SharedState& state, const std::string& address) { return ReadBackInt(state, address); }
std::optional<std::string> QueryString(SharedState& state, const std::string& address) {
    return ReadBackString(state, address);
}

std::string NameAddress(const ShowKind& kind, int32_t slot) {
    return std::string(kind.NamePrefix) + ZeroPad(slot, kind.Digits) + "/name";
}

// A name or note as one double-quoted word, so that blanks inside it keep it one argument.
std::string Quoted(const std::string& text) { return "\"" + StripQuotes(text) + "\""; }

bool EmptyOrStar(const std::string& word) { return word.empty() || word == "*"; }

// "/save" of a scene: "scene" and the number, then the name when there is one, then the note when
// there are both. A name or note read from the console goes back byte for byte.
void SendSceneSave(SharedState& state, const std::string& number, const std::optional<std::string>& name,
                   const std::optional<std::string>& note) {
    std::string types = "si";
    std::vector<std::string> values{"scene", number};
    if (name) {
        types += 's';
        values.push_back(*name);
        if (note) {
            types += 's';
            values.push_back(*note);
        }
    }
    SendOscValues(state, "/save", types, values);
}

// A typed name or note is one word, its double quotes only holding it together.
std::optional<std::string> Typed(const std::string& word) { return StripQuotes(word); }
std::optional<std::string> UnlessEmpty(const std::optional<std::string>& text) {
    return text && !text->empty() ? text : std::nullopt;
}

void SaveScene(SharedState& state, const std::string& kind, const std::string& w3, const std::string& w4,
               const std::string& w5) {
    if (!EmptyOrStar(w3) && !HasShowItemWord(state, Scenes, w3)) return;
    std::string number = w3;
    if (EmptyOrStar(w3)) {
        const auto position = CurrentShowPosition(state, kind);
        if (!position) return;  // no slot read: nothing is saved
        number = std::to_string(*position);
    }
    const auto sceneAddress = [&](std::string_view field) {
        return "/-show/showfile/scene/" + ZeroPad(StrictInt(number), 3) + std::string(field);
    };
    // A name or note asked for with "*" and not read: saving without it would wipe it.
    const auto name = EmptyOrStar(w4) ? QueryString(state, sceneAddress("/name")) : Typed(w4);
    if (!name) return;
    const auto note = w5 == "*" ? QueryString(state, sceneAddress("/notes")) : Typed(w5);
    if (!note) return;
    SendSceneSave(state, number, UnlessEmpty(name), UnlessEmpty(note));
}

void SaveSnippet(SharedState& state, const std::string& kind, const std::string& w3, const std::string& w4) {
    const std::string prefix = "/-show/showfile/snippet/";
    const std::optional<int32_t> named = EmptyOrStar(w3) ? std::nullopt : std::optional<int32_t>(StrictInt(w3));
    if (named && !HasShowItem(state, Snippets, *named)) return;
    const auto position = CurrentShowPosition(state, kind);
    if (!position) return;  // no current snippet read: nothing to copy, no slot to save
    const std::string current = ZeroPad(*position, 3);
    const std::string target = named ? ZeroPad(*named, 3) : current;
    if (target != current) {
        for (std::string_view setting : SnippetSettings) {
            // A setting the console did not report is left alone rather than overwritten with 0.
            if (const auto value = QueryInt(state, prefix + current + std::string(setting)))
                SendShowInt(state, prefix + target + std::string(setting), *value);
        }
    }
    const auto name = EmptyOrStar(w4) ? QueryString(state, prefix + target + "/name") : Typed(w4);
    if (!name) return;
    if (name->empty()) {
        SendOscValues(state, "/save", "si", std::vector<std::string>{"snippet", target});
    } else {
        SendOscValues(state, "/save", "sis", std::vector<std::string>{"snippet", target, *name});
    }
}

void SaveSnapshot(SharedState& state, const std::string& w3, const std::string& w4) {
    if (!HasSnapshots(state)) return;
    int32_t number = 0;
    if (EmptyOrStar(w3)) {
        const auto position = CurrentShowPosition(state, "sna");
        if (!position) return;
        number = *position;
    } else {
        number = StrictInt(w3);
    }
    if (!HasSnapshot(state, number)) return;
    SendShowInt(state, "/-snap/save", number);
    std::string name = *Typed(w4);
    if (w4 == "*") {
        name = QueryString(state, "/-snap/name").value_or("");
        std::erase(name, '~');
    }
    if (!name.empty()) SendOscValues(state, SnapshotNode(number) + "/name", "s", std::vector<std::string>{name});
}

// Effects and channel library: "/save" library, N5 - 1, W4, N3 - 1; N3 is the effect slot or the
// channel, N5 the library position.
void SaveLibrary(SharedState& state, const std::string& library, const std::string& w3, const std::string& w4,
                 const std::string& w5) {
    if (w4.empty() || w5.empty()) {
        Refuse(state, std::string(SomethingMissingLine));
        return;
    }
    const int32_t n3 = LenientInt(w3);
    const bool holds = library == "libfx" ? HasFxSlot(state, n3) : HoldsStripRange(state, StripKind::Channel, n3, n3);
    if (!holds || !HasShowItem(state, LibraryPositions, LenientInt(w5))) return;
    SendShowMessage(
        state, "/save", "sisi",
        library + " " + DecimalMinusOne(LenientInt(w5)) + " " + Quoted(w4) + " " + DecimalMinusOne(LenientInt(w3)));
}

// How 'update' changes each scene or snapshot: a tidbit file, or the words of a load.
struct UpdateItem {
    bool IsTidbit = false;
    std::string TidbitFile;
    ShowItemWords Load;
};

// Nothing for a kind of no known letter.
std::optional<UpdateItem> UpdateItemFor(const std::string& kind, const std::string& item, const std::string& w5,
                                        const std::string& w6) {
    const std::string letter = KeyPrefix(kind, 1);
    if (letter == "t") return UpdateItem{true, item, {}};
    if (letter == "s") return UpdateItem{false, {}, {"snippet", item}};
    // Library items in the forms the load verb reads: the item number, then words 5 and 6 of the
    // update sentence.
    if (letter == "r") return UpdateItem{false, {}, {"routing", item}};
    if (letter == "f" || letter == "e") return UpdateItem{false, {}, {"fx", item, w5}};
    if (letter == "c") return UpdateItem{false, {}, {"channel", item, w5, w6}};
    return std::nullopt;
}

void ApplyUpdateItem(SharedState& state, const UpdateItem& item) {
    if (item.IsTidbit) {
        RunTidbitFile(state, item.TidbitFile);
    } else {
        LoadShowItem(state, item.Load);
    }
}

void Wait(SharedState& state, int32_t ms) { state.Env.Sleep.SleepMs(static_cast<uint16_t>(ms)); }

void UpdateScene(SharedState& state, int32_t j, const UpdateItem& item) {
    const std::string scene = "/-show/showfile/scene/" + ZeroPad(j, 3);
    // The scene's safes are lifted for the load and put back afterwards; when the console does not
    // report them they are left as they are, since putting back a value never read would lose them.
    const auto safes = QueryInt(state, scene + "/safes");
    if (safes) SendShowInt(state, scene + "/safes", 0);
    LoadShowItem(state, {"scene", std::to_string(j)});
    Wait(state, state.Waits.SceneLoadWait);
    ApplyUpdateItem(state, item);
    Wait(state, state.Waits.ApplyWait);
    if (safes) SendShowInt(state, scene + "/safes", *safes);
    // The scene is saved again under its own name (sent even when empty) and notes, as the console
    // gave them; one not read would be wiped.
    const auto name = QueryString(state, scene + "/name");
    if (!name) return;
    const auto notes = QueryString(state, scene + "/notes");
    if (!notes) return;
    SendSceneSave(state, std::to_string(j), name, UnlessEmpty(notes));
}

void UpdateSnapshot(SharedState& state, int32_t j, const UpdateItem& item) {
    const std::string snapshot = SnapshotNode(j);
    // As with the safes of a scene: a scope the console did not report is not touched.
    const auto scope = QueryInt(state, snapshot + "/scope");
    if (scope) SendShowInt(state, snapshot + "/scope", UpdateSnapshotScope);
    LoadShowItem(state, {"snapshot", std::to_string(j)});
    Wait(state, state.Waits.SnapshotLoadWait);
    if (scope) SendShowInt(state, snapshot + "/scope", *scope);
    ApplyUpdateItem(state, item);
    Wait(state, state.Waits.ApplyWait);
    SaveSnapshot(state, std::to_string(j), {});
}

}  // namespace

std::optional<int32_t> CurrentShowPosition(SharedState& state, const std::string& kind) {
    return QueryInt(state, kind == "sna" ? "/-snap/index" : "/-show/prepos/current");
}

void GoCommand(SharedState& state, const ParsedSentence& parsed) {
    const std::string& text = parsed.Plain();
    const std::string kind = KeyPrefix(NthWord(2, text), 3);
    const std::string direction = KeyPrefix(NthWord(3, text), 3);
    if (kind.empty() || direction.empty()) {
        Refuse(state, std::string(SomethingMissingLine));
        return;
    }
    // A kind or direction word that names none has no slot to go to: refused, nothing is sent.
    bool knownKind = kind == "sna" || kind == "def";
    for (const ModeWord& word : ModeWords) knownKind = knownKind || word.Key == kind;
    if (!knownKind) return RefuseWordAfter(state, NthWord(1, text), NthWord(2, text));
    bool knownDirection = false;
    for (std::string_view d : Directions) knownDirection = knownDirection || d == direction;
    if (!knownDirection) return RefuseWordAfter(state, NthWord(1, text) + " " + NthWord(2, text), NthWord(3, text));
    const int32_t step = direction == "pre" ? -1 : 1;

    // Every value the go works from is read: without one it goes nowhere.
    const ShowKind* show = nullptr;
    std::optional<int32_t> position;
    if (kind == "sna") {
        if (!HasSnapshots(state)) return;
        show = &SnapshotKind;
        position = QueryInt(state, "/-snap/index");
    } else {
        int32_t mode = -1;
        for (const ModeWord& word : ModeWords) {
            if (word.Key == kind) mode = word.Mode;
        }
        if (mode >= 0) {
            SendShowInt(state, "/-prefs/show_control", mode);
        } else if (kind == "def") {
            const auto read = ReadBackIntWithin(state, "/-prefs/show_control",
                                                IntRange{0, static_cast<int32_t>(ModeKinds.size()) - 1});
            if (!read) return;
            mode = *read;
        }
        // A kind word of no kind, or a show-control mode of no kind: nothing more is sent.
        if (mode < 0 || mode >= static_cast<int32_t>(ModeKinds.size())) return;
        show = &ModeKinds[static_cast<size_t>(mode)];
        position = QueryInt(state, "/-show/prepos/current");
    }
    if (!position) return;
    const int32_t current = *position;

    // The start slot; none when the console already stands at the end it would move past. A
    // position the console reports outside the range starts the search at the range's edge.
    int32_t slot = current;
    if (direction == "pre") {
        if (current <= show->First) return;
        slot = std::min(current - 1, show->Last);
    } else if (direction == "nex") {
        if (current >= show->Last) return;
        slot = std::max(current + 1, show->First);
    } else if (direction == "fir") {
        slot = show->First;
    }
    if (direction != "cur") {
        // The first slot with a name, within the range; upward at most UpwardSearchLimit queries.
        // A name not read ends the search, and the go with it.
        for (int queries = 1;; ++queries) {
            const auto name = QueryString(state, NameAddress(*show, slot));
            if (!name) return;
            if (!name->empty()) break;
            if (step < 0 ? slot <= show->First : (slot >= show->Last || queries >= UpwardSearchLimit)) break;
            slot += step;
        }
    }
    // The current snapshot as the console reports it may be one it does not have.
    if (show == &SnapshotKind && !HasSnapshot(state, slot)) return;
    SendShowInt(state, std::string(show->GoAddress), slot);
}

void SaveCommand(SharedState& state, const ParsedSentence& parsed) {
    // A name or note may hold unit words ("Second Set"): they are kept.
    const std::string& sentence = parsed.Text();
    const std::string kindWord = NthWord(2, sentence);
    const std::string kind = KeyPrefix(kindWord, 3);
    const std::string w3 = NthWord(3, sentence);
    const std::string w4 = NthWord(4, sentence);
    const std::string w5 = NthWord(5, sentence);
    const auto is = [&](std::string_view key) { return KeyMatches(kindWord, 3, key); };
    if (kind.empty()) {
        Refuse(state, std::string(SomethingMissingLine));
        return;
    }
    if (is("scn") || is("sce")) {
        SaveScene(state, kind, w3, w4, w5);
    } else if (is("snp") || is("sni")) {
        SaveSnippet(state, kind, w3, w4);
    } else if (is("rou")) {
        if (w4.empty()) {
            Refuse(state, std::string(SomethingMissingLine));
            return;
        }
        if (!HasShowItem(state, LibraryPositions, LenientInt(w3))) return;
        SendShowMessage(state, "/save", "sis", "librout " + DecimalMinusOne(LenientInt(w3)) + " " + Quoted(w4));
    } else if (is("fx") || is("eff")) {
        SaveLibrary(state, "libfx", w3, w4, w5);
    } else if (is("chn") || is("cha")) {
        SaveLibrary(state, "libchan", w3, w4, w5);
    } else if (is("sna")) {
        SaveSnapshot(state, w3, w4);
    } else {
        Refuse(state, "Error: \"" + kindWord + "\" is nothing the console saves (scene, snippet, snapshot, routing, fx, chan)");
    }
}

void UpdateCommand(SharedState& state, const ParsedSentence& parsed) {
    std::string text = parsed.Plain();
    for (std::string_view filler : UpdateFillers) ReplaceOutsideQuotesIn(text, filler, " ");
    // 'update 3 tidbit fix.tid' reads as 'update tidbit fix.tid 3'.
    if (const std::string second = NthWord(2, text); ParseInt(second)) {
        text = ReplaceAll(text, " " + second + " ", " ") + " " + second;
    }
    const std::string kind = NthWord(2, text);
    const std::string itemName = StripQuotes(NthWord(3, text));
    std::vector<std::string> ranges;
    SplitList(NthWord(4, text), ranges);
    const std::string w5 = NthWord(5, text);
    std::string w6 = NthWord(6, text);
    if (w6.empty()) w6 = "1";
    const std::optional<UpdateItem> item = UpdateItemFor(kind, itemName, w5, w6);
    // An item without a number (a missing range, a stray word) names no scene: read as 0 it would
    // load, change and save scene 0 unasked.
    const auto numbered = [](const std::string& range) {
        return range.find_first_of("0123456789") != std::string::npos;
    };
    // The kind and the range are checked before anything goes out: a kind of no known letter or no
    // numbered range at all would load and save scenes with nothing applied to them.
    if (!item || std::none_of(ranges.begin(), ranges.end(), numbered)) {
        Refuse(state, std::string(SomethingMissingLine));
        return;
    }
    // So is the file it runs: a missing one (a typo) would load and save every scene unchanged.
    if (item->IsTidbit) {
        if (const std::string problem = TidbitFileProblem(state, item->TidbitFile); !problem.empty()) {
            Refuse(state, problem);
            return;
        }
    }

    const bool x32 = state.MixerFamily == Family::X32;
    for (const std::string& range : ranges) {
        if (!numbered(range)) continue;
        const int32_t from = RangeBound(range, 1);
        const int32_t to = RangeBound(range, 2);
        for (int64_t j = from; j <= to; ++j) {
            if (x32) {
                UpdateScene(state, static_cast<int32_t>(j), *item);
            } else {
                // The walk stops at the first snapshot the console does not have.
                if (!HasSnapshot(state, j)) return;
                UpdateSnapshot(state, static_cast<int32_t>(j), *item);
            }
        }
    }
}

}  // namespace qn
