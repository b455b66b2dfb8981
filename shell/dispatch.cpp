#include "shell/dispatch.h"

#include "language/verb_dispatcher.h"
#include "osc/engine.h"
#include "parameters/fx_reply_formatter.h"
#include "state/outcome.h"

namespace qn {

void DispatchLine(ShellState& shell, const std::string& line) {
    SharedState& s = shell.State;
    ClearOscState(s);
    if (line.empty() || line.front() != '/') {
        RunEnglishCommand(s, line);
        return;
    }
    if (ParseOscText(s, line)) {
        ReadFxTypeForLine(s, line);
        SendOscLine(s, line, Answers::Shown);
    } else {
        Refuse(s, "Value does not match the type");
    }
}

}  // namespace qn
