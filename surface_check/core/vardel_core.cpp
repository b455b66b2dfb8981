// Placeholder bodies; replaced by the full core.
#include "core/vardel_core.h"

namespace vardel {

Outcome VardelCore::StartUp() { return Outcome::kContinue; }
Outcome VardelCore::SelectMenuItem(int) { return Outcome::kContinue; }
void VardelCore::StopBatch() { state_.RunFlag = 0; }
void VardelCore::WindowMoved() {}
void VardelCore::LaunchCommandTool(const std::string&) {}
void VardelCore::BeginTestStep(const std::string&, int, int) {}
void VardelCore::ShowHomePicture() {}
std::string VardelCore::FormatTimeStamp() { return {}; }
void VardelCore::SelectChannel1() {}
void VardelCore::SelectEqBand1() {}
void VardelCore::SetStatus(const std::string&) {}
void VardelCore::RunCheck(int) {}
void VardelCore::RunBatch() {}
void VardelCore::InitMixerSurface() {}
void VardelCore::ResetMixer() {}
void VardelCore::EnableTestMenus() {}
Outcome VardelCore::LoadConfigIni() { return Outcome::kContinue; }
Outcome VardelCore::RunMixerIpDialog() { return Outcome::kContinue; }
std::string VardelCore::PathInCurrentFolder(std::string_view name) { return std::string(name); }
VardelCore::ReadResult VardelCore::ReadConfigAddress(std::string&) { return ReadResult::kNoFile; }
bool VardelCore::SaveEnteredAddress(const std::string&) { return false; }
void VardelCore::RunDonate() {}
std::string BuildModelListText() { return {}; }

}  // namespace vardel
