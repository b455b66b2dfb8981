#include "shell/dispatch.h"

#include "language/verb_dispatcher.h"
#include "osc/engine.h"
#include "parameters/fx_type_lookup.h"
#include "state/outcome.h"

namespace qn {

void DispatchLine(ShellState& shell, const std::string& line) {
    SharedState& s = shell.State;
    ClearReplyText(s);
    if (line.empty() || line.front() != '/') {
        RunEnglishCommand(s, line);
        return;
    }
    // The line is read once; the message it stands for is what goes out (for each number of a "#"
    // range, the message of that number).
    PendingMessage message;
    if (!ParseOscText(message, line)) {
        Refuse(s, "Value does not match the type");
        return;
    }
    ReadFxTypeForLine(s, line);
    SendOscLine(s, line, message, Answers::Shown);
}

}  // namespace qn
