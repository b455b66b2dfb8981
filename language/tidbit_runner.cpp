#include "language/tidbit_runner.h"

#include <vector>

#include "command/text_lines.h"
#include "command/words.h"
#include "language/verb_dispatcher.h"
#include "osc/engine.h"

namespace qn {

namespace {

// Thrown when the nesting limit is reached; the outermost tidbit run catches it, so a runaway
// chain of files stops as a whole instead of branching on at the limit.
struct TidbitNestingStop {};

// The name without its folders. Both separators count, since tidbit names are often written with
// backslashes.
std::string FilePart(const std::string& name) {
    const auto cut = name.find_last_of("/\\");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// Keeps TidbitDepth right however the run ends.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

void RunTidbitLines(SharedState& state, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        ClearOscState(state);
        if (StartsWith(line, "/")) {
            if (ParseOscText(state, line)) {
                state.OutputList.push_back("Sent: " + line);
                SendOscMessage(state);
            } else {
                state.OutputList.push_back("Error: Value does not match the type");
            }
        } else {
            RunEnglishCommand(state, line);
        }
    }
}

}  // namespace

std::string FindTidbitFile(const SharedState& state, const std::string& name) {
    if (FileExists(name)) return name;
    const std::string file = FilePart(name);
    if (file.empty()) return {};
    for (const std::string* folder : {&state.ExeFolder, &state.SecondTidbitFolder}) {
        const std::string candidate = *folder + file;
        if (FileExists(candidate)) return candidate;
    }
    return {};
}

void RunTidbitFile(SharedState& state, const std::string& name) {
    const bool outermost = state.TidbitDepth == 0;
    try {
        const std::string path = FindTidbitFile(state, name);
        if (path.empty()) {
            state.OutputList.push_back("Error: Tidbit file " + name + " does not exist");
            return;
        }
        if (state.TidbitDepth >= MaxTidbitDepth) {
            state.OutputList.push_back("Error: Tidbit file " + name + " not run: tidbit files nested more than " +
                                       std::to_string(MaxTidbitDepth) + " deep");
            throw TidbitNestingStop{};
        }
        std::string text;
        if (!ReadWholeFile(path, text)) {
            state.OutputList.push_back("Error: Tidbit file " + name + " cannot be read");
            return;
        }
        DepthGuard guard(state.TidbitDepth);
        RunTidbitLines(state, SplitTextLines(text));
    } catch (const TidbitNestingStop&) {
        if (!outermost) throw;
    }
}

}  // namespace qn
