#include "language/tidbit_runner.h"

#include "helpers/errors.h"
#include "helpers/text_lines.h"
#include "helpers/words.h"
#include "language/verb_dispatcher.h"
#include "osc/engine.h"
#include "osc/send_batch.h"

namespace qn {

namespace {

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

void RunTidbitLines(SharedState& state, TextLineReader& lines, const std::string& name) {
    // After 'delay 0' a run of plain messages goes out in batches; anything else first sends what
    // is batched, so datagrams and lines keep the order of the file.
    SendBatch batch;
    OscMessage unpaced;  // each message of the batch is built into the storage the one before left
    // The pass after the batch may fill the reply slot, which every line starts without.
    auto sendBatched = [&] {
        if (batch.Empty()) return;
        batch.Flush(state);
        ClearReplyText(state);
    };
    std::string line;
    std::string sentLine;
    for (TextLine read; (read = lines.Next(line)) != TextLine::End;) {
        if (read == TextLine::TooLong) {
            sendBatched();
            Refuse(state, "Error: A line of tidbit file " + name + " is longer than " +
                              std::to_string(kMaxTextLineBytes) + " bytes and is left out");
            continue;
        }
        ClearReplyText(state);
        if (StartsWith(line, "/")) {
            PendingMessage message;
            const bool parsed = ParseOscText(message, line);
            if (parsed && BuildUnpacedMessage(state, message, unpaced)) {
                sentLine.assign("Sent: ").append(line);
                batch.Add(state, unpaced, sentLine);
                continue;
            }
            sendBatched();
            if (parsed) {
                // "Sent: " goes ahead of any line the send itself adds, and only once the datagram
                // left; it is written then, before the pause after it.
                OutputLines::Note sent(state.OutputList, "Sent: " + line);
                SendOscMessage(state, message, Answers::Shown);
                sent.Release();
            } else {
                Refuse(state, "Error: Value does not match the type");
            }
        } else {
            sendBatched();
            RunEnglishCommand(state, line);
        }
    }
    batch.Flush(state);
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

std::string TidbitFileProblem(const SharedState& state, const std::string& name) {
    if (!FindTidbitFile(state, name).empty()) return {};
    // Something of that name is there, but it is no file that can be read through as a list of
    // lines (or read again: a FIFO or a pipe gives its lines once).
    if (const std::string kind = KindOfNonRegularFile(name); !kind.empty())
        return "Error: Tidbit file " + name + " is " + kind + ", not a regular file";
    return "Error: Tidbit file " + name + " does not exist";
}

void RunTidbitFile(SharedState& state, const std::string& name) {
    const std::string path = FindTidbitFile(state, name);
    if (path.empty()) {
        Refuse(state, TidbitFileProblem(state, name));
        return;
    }
    // Only the launch that would go too deep is refused; the files around it run on to their end.
    if (state.TidbitDepth >= MaxTidbitDepth) {
        Refuse(state, "Error: Tidbit file " + name + " not run: tidbit files nested more than " +
                          std::to_string(MaxTidbitDepth) + " deep");
        return;
    }
    // Line by line: a long file costs no more memory than its longest line.
    TextLineReader lines(path);
    if (!lines.IsOpen()) {
        Refuse(state, "Error: Tidbit file " + name + " cannot be read");
        return;
    }
    // Files that launch files can run many times over without one pause (twice at every level is
    // 65,536 runs at the depth limit): each run looks for a stop signal.
    state.Env.Sleep.SleepUs(0);
    DepthGuard guard(state.TidbitDepth);
    RunTidbitLines(state, lines, name);
    RecordDone(state);  // the file ran to its end, whatever its lines did (each line has its own outcome)
}

}  // namespace qn
