#pragma once
// Handlers of the English verbs that act on the show, fades, capture buffers, tap tempo, screens and
// transport. Each lives in the file pair of its own concern (language/fades.cpp, show_control.cpp ...);
// a handler whose commands are not built yet sends nothing and writes nothing.
#include <string>

#include "helpers/sentence.h"
#include "state/shared_state.h"

namespace qn {

// Transport of the card recorder and of the USB player.
void XLiveTransportCommand(SharedState& state, const ParsedSentence& sentence);
void TapeTransportCommand(SharedState& state, const ParsedSentence& sentence);

// Fades, crossfades and waves.
void FadeCommand(SharedState& state, const ParsedSentence& sentence);
void CrossFadeCommand(SharedState& state, const ParsedSentence& sentence);
void WaveCommand(SharedState& state, const ParsedSentence& sentence);

// Show navigation, save and update.
void GoCommand(SharedState& state, const ParsedSentence& sentence);
void SaveCommand(SharedState& state, const ParsedSentence& sentence);
void UpdateCommand(SharedState& state, const ParsedSentence& sentence);

// Show control: load, import, export, markers, delete.
void LoadCommand(SharedState& state, const ParsedSentence& sentence);
void ImportCommand(SharedState& state, const ParsedSentence& sentence);
void ExportSceneCommand(SharedState& state, const ParsedSentence& sentence);
void AddMarkerCommand(SharedState& state, const ParsedSentence& sentence);
void DeleteCommand(SharedState& state, const ParsedSentence& sentence);

// Screens and the clear verb.
void ShowCommand(SharedState& state, const ParsedSentence& sentence);
void ClearCommand(SharedState& state, const ParsedSentence& sentence);

// Tap tempo of an FX slot: slot word as typed, value word (may be empty).
void TapTempoCommand(SharedState& state, const std::string& slot, const std::string& value);

// Capture buffers: 'store n subject [range or file]', recall and export, gain compensation.
void StoreBuffer(SharedState& state, const std::string& buffer, const std::string& subject, const std::string& extra);
void RecallBuffer(SharedState& state, const std::string& buffer, const std::string& mode,
                  const std::string& fileOrRange);
void CompensateGain(SharedState& state, const std::string& buffer, const std::string& target, const std::string& range);

}  // namespace qn
