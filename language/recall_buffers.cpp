// Recall and export of capture buffers: resend every stored line, resend it under another address
// (a template with "#" numbering and "*" keeping stored characters), or write the buffer to a tidbit
// file or to a snippet file with readable values.
#include "language/recall_buffers.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "helpers/text_lines.h"
#include "helpers/words.h"
#include "language/capture_buffers.h"
#include "osc/engine.h"
#include "parameters/fx_type_lookup.h"
#include "parameters/message_hand_on.h"
#include "parameters/reply_formatter.h"

namespace qn {

namespace {

enum class RecallMode { Resend, Replace, Tidbit, Snippet };

RecallMode ModeOf(const std::string& mode) {
    if (mode.empty()) return RecallMode::Resend;
    const std::string key = KeyPrefix(mode, 1);
    if (key == "t") return RecallMode::Tidbit;
    if (key == "s") return RecallMode::Snippet;
    return RecallMode::Replace;
}

std::string TidbitHeader(const SharedState& state) {
    return state.MixerFamily == Family::X32 ? "#2.1# \"X32 Config\"" : "#1.1# \"X-Air Config\"";
}

std::string SnippetHeader(const SharedState& state) {
    return state.MixerFamily == Family::X32 ? "#2.1# \"X32 Config\" 0 0 0 0 1" : "#1.1# \"X-Air Config\" 0 0 0 0 1";
}

// A word of digits, or of digits, a dash and digits: nothing but a range ("3", "2-4").
bool IsRangeWord(std::string_view word) {
    const size_t dash = word.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos) return digits(word);
    return digits(word.substr(0, dash)) && digits(word.substr(dash + 1));
}

// A quoted word names the file between its first two quotes; an empty word gives the default.
std::string ExportFileName(const std::string& word, const char* defaultName) {
    if (word.empty()) return defaultName;
    if (word.front() == '"') return NthQuoted(1, word);
    return word;
}

// The snippet line of a stored line, parsed into parsed: a string is written in double quotes (the
// string itself, whether the stored line quoted it or not), every other value as readable text.
// A value no label can be made for (no label table for the address, an effect type not known) is
// written as the stored line holds it: the line always carries the value the console gave.
std::string SnippetLine(SharedState& state, const PendingMessage& parsed, const std::string& stored) {
    if (parsed.Types == "s") {
        return stored.substr(0, stored.find(',')) + "\"" + StripQuotes(parsed.Value) + "\"";
    }
    ReadFxTypeOfParameter(state, parsed.Address);
    FormatReplyValue(state, parsed);
    if (state.Reply.ValueText.empty()) return parsed.Address + " " + std::string(RestAfterSecondBlank(stored));
    return parsed.Address + " " + state.Reply.ValueText;
}

// The template of one pass: "##" as the number in two digits, else "#" in plain decimal.
std::string NumberedTemplate(const std::string& mode, int32_t number) {
    if (mode.find("##") != std::string::npos) return ReplaceAll(mode, "##", ZeroPad(number, 2));
    if (mode.find('#') != std::string::npos) return ReplaceAll(mode, "#", std::to_string(number));
    return mode;
}

// Each "*" of the template takes the stored character at its place. A "*" past the end of head has
// no character to take and is dropped: left in, it would go out as an OSC address wildcard.
std::string FillStars(const std::string& working, const std::string& head) {
    std::string out;
    out.reserve(working.size());
    for (size_t i = 0; i < working.size(); ++i) {
        if (working[i] != '*') {
            out += working[i];
        } else if (i < head.size()) {
            out += head[i];
        }
    }
    return out;
}

// The stored line with the start of its address replaced by the template of this pass.
std::string ReplacedLine(const std::string& stored, const std::string& mode, int32_t number) {
    const std::string head = stored.substr(0, mode.size());
    const std::string working = FillStars(NumberedTemplate(mode, number), head);
    return ReplaceAllNoCase(stored, head, working);
}

void SendParsed(SharedState& state, const std::string& line) {
    PendingMessage message;
    if (ParseOscText(message, line)) SendOscMessage(state, message);
}

}  // namespace

void RecallBuffer(SharedState& state, const std::string& buffer, const std::string& mode,
                  const std::string& fileOrRange) {
    const int index = CaptureBufferIndex(buffer);
    // The buffer does not change while it is recalled; a word that names no buffer reads as an
    // empty one.
    const std::vector<std::string> stored =
        index >= 0 ? state.CaptureBuffers[static_cast<size_t>(index)] : std::vector<std::string>{};

    const RecallMode kind = ModeOf(mode);
    const bool exporting = kind == RecallMode::Tidbit || kind == RecallMode::Snippet;
    // A word that begins with a digit is also a range: one pass over the buffer per number. Without
    // one there is a single pass, numbered 0. Where the word also names the export's file, only a
    // word that is nothing but a range is one ("2-4"): a name ("2024-05-01.tid", "01-intro.tid",
    // "3-band.snp") is the file's name alone, written in one pass.
    int32_t from = 0;
    int64_t span = 0;
    const bool hasRange = exporting ? IsRangeWord(fileOrRange)
                                    : !fileOrRange.empty() && std::isdigit(static_cast<unsigned char>(fileOrRange.front()));
    if (hasRange) {
        from = RangeBound(fileOrRange, 1);
        span = static_cast<int64_t>(RangeBound(fileOrRange, 2)) - from;
    }
    // Without a range a "#" of the template has no number to stand for: filled with 0 it would send
    // to a strip nobody named ('/headamp/0##/gain' would set input 1's gain).
    if (kind == RecallMode::Replace && !hasRange && mode.find('#') != std::string::npos) {
        Refuse(state, "Error: No range for the \"#\" of " + mode);
        return;
    }
    // A resend of an empty buffer would send nothing: it says so. An export of one still writes
    // its file, which then holds the header alone.
    if (!exporting && !BufferHoldsLines(state, buffer)) return;
    // An empty buffer gives nothing in any pass, however many the range asks for.
    if (stored.empty()) span = -1;

    const std::string fileName = ExportFileName(fileOrRange, kind == RecallMode::Tidbit ? "Config.tid" : "Config.snp");
    // A range that gives no pass would leave the file of its name with the header alone: a file
    // there is kept.
    if (exporting && hasRange && span < 0 && (FileExists(fileName) || !KindOfNonRegularFile(fileName).empty())) {
        Refuse(state, "Error: The range " + fileOrRange + " gives no pass over buffer " + buffer + "; the file " +
                          fileName + " is left as it is");
        return;
    }

    // An export is written line by line as the passes make it, so however large the range the
    // lines are never held all at once.
    std::optional<CrLfFileWriter> file;
    // However long the export, a stop signal ends it between two writes (and removes what it wrote).
    auto lookForStop = [&state] { state.Env.Sleep.SleepUs(0); };
    if (exporting) {
        ++state.ExportsBegun;
        file.emplace(fileName, lookForStop);
        file->WriteLine(kind == RecallMode::Tidbit ? TidbitHeader(state) : SnippetHeader(state));
    }
    int64_t linesWritten = 0;

    // An empty buffer gives nothing in any pass, however many the range asks for.
    if (stored.empty()) span = -1;
    for (int64_t k = 0; k <= span; ++k) {
        const int32_t number = static_cast<int32_t>(from + k);
        for (const std::string& line : stored) {
            switch (kind) {
                case RecallMode::Resend:
                    SendParsed(state, line);
                    break;
                case RecallMode::Replace:
                    // Only OSC lines are sent under another address; a line that is not one must
                    // not become one by the replacement ("Delay 5" under "/ch/02" would be "/ch/025").
                    if (StartsWith(line, "/")) SendParsed(state, ReplacedLine(line, mode, number));
                    break;
                case RecallMode::Tidbit:
                    file->WriteLine(line);
                    ++linesWritten;
                    break;
                case RecallMode::Snippet:
                    if (PendingMessage parsed; ParseOscText(parsed, line)) {
                        file->WriteLine(SnippetLine(state, parsed, line));
                        ++linesWritten;
                    }
                    break;
            }
        }
    }

    if (file) {
        file->Commit();
        RecordDone(state);  // the file is written
        // The word was read as a range and a file name at once: what went into the file is said.
        if (hasRange) {
            const int64_t passes = span < 0 ? 0 : span + 1;
            state.OutputList.push_back("Buffer " + buffer + " written to " + fileName + ": " + std::to_string(passes) +
                                       (passes == 1 ? " pass, " : " passes, ") + std::to_string(linesWritten) +
                                       (linesWritten == 1 ? " line" : " lines") + " after the header");
        }
    }
}

}  // namespace qn
