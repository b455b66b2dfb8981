#pragma once
// Handlers of the English verbs that act on the show, fades, capture buffers, tap tempo, screens and
// transport. Each lives in the file pair of its own concern (language/fades.cpp, show_control.cpp ...);
// a handler whose commands are not built yet sends nothing and writes nothing.
#include <string>

#include "state/shared_state.h"

namespace qn {

// Transport of the card recorder and of the USB player.
void XLiveTransportCommand(SharedState& state, const std::string& sentence);
void TapeTransportCommand(SharedState& state, const std::string& sentence);

// Fades, crossfades and waves.
void FadeCommand(SharedState& state, const std::string& sentence);
void CrossFadeCommand(SharedState& state, const std::string& sentence);
void WaveCommand(SharedState& state, const std::string& sentence);

// Show navigation, save and update.
void GoCommand(SharedState& state, const std::string& sentence);
void SaveCommand(SharedState& state, const std::string& sentence);
void UpdateCommand(SharedState& state, const std::string& sentence);

// Show control: load, import, export, markers, delete. Launch fires a cue, scene, snippet or
// snapshot, or runs a tidbit file.
void LaunchCommand(SharedState& state, const std::string& sentence);
void LoadCommand(SharedState& state, const std::string& sentence);
void ImportCommand(SharedState& state, const std::string& sentence);
void ExportSceneCommand(SharedState& state, const std::string& sentence);
void AddMarkerCommand(SharedState& state, const std::string& sentence);
void DeleteCommand(SharedState& state, const std::string& sentence);

// Screens and the clear verb.
void ShowCommand(SharedState& state, const std::string& sentence);
void ClearCommand(SharedState& state, const std::string& sentence);

// Tap tempo of an FX slot: slot word as typed, value word (may be empty).
void TapTempoCommand(SharedState& state, const std::string& slot, const std::string& value);

// Capture buffers: 'store n subject [range or file]', recall and export, gain compensation.
void StoreBuffer(SharedState& state, const std::string& buffer, const std::string& subject, const std::string& extra);
void RecallBuffer(SharedState& state, const std::string& buffer, const std::string& mode,
                  const std::string& fileOrRange);
void CompensateGain(SharedState& state, const std::string& buffer, const std::string& target, const std::string& range);

}  // namespace qn
