// Show control: load, import, export, markers, delete.
// Not built yet: the handlers send nothing and write nothing.
#include "language/verb_handlers.h"

namespace qn {

void LoadCommand(SharedState&, const std::string&) {}
void ImportCommand(SharedState&, const std::string&) {}
void ExportSceneCommand(SharedState&, const std::string&) {}
void AddMarkerCommand(SharedState&, const std::string&) {}
void DeleteCommand(SharedState&, const std::string&) {}

}  // namespace qn
