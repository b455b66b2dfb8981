#pragma once
// One command sentence on a rig, checked by what leaves the program: the datagrams the fake console
// gets and the lines the command adds to the output. The case tables of the language and parameter
// tests run their rows through these.
#include <cstdint>
#include <string>
#include <vector>

#include "support/test_rig.h"

namespace qn::test {

// The console's answer to a query of address: the whole answering message.
struct Answer {
    std::string address;
    std::string bytes;
};
Answer Int(const std::string& address, int32_t v);
Answer Float(const std::string& address, float v);
std::vector<Answer> IntAnswers(const std::vector<std::pair<std::string, int32_t>>& answers);

// What the verb stage does before the object stage (a fresh pending message and the action the
// verb table gives the first word), then the object stage alone with the sentence read once.
void SayToObjectStage(TestRig& rig, const std::string& sentence);

enum class Stage {
    WholeLine,    // the shell's dispatcher, as typed in the terminal
    ObjectStage,  // SayToObjectStage
};

struct Sentence {
    std::string text;
    std::vector<Answer> answers = {};  // the console answers these queries; others stay unanswered
    Stage stage = Stage::WholeLine;
};

// Runs the sentence and expects exactly these datagrams (bytes) and output lines (for a get, those
// beside what it shows of the console's answers: TestRig::HandlerOutput); a failure names the rig's
// family and the sentence. A whole line (no comment) expected to send nothing and say nothing must
// instead be refused: one error line, counted as a refusal.
void ExpectSentence(TestRig& rig, const Sentence& sentence, const std::vector<std::string>& datagrams,
                    const std::vector<std::string>& output = {});
// The same for tables that write the datagrams as OSC text ("/ch/01/mix/on ,i 0").
void ExpectSentenceText(TestRig& rig, const Sentence& sentence, const std::vector<std::string>& texts,
                        const std::vector<std::string>& output = {});

// One sentence on a fresh rig of the family and the datagrams it sends, as OSC text; the tables of
// verbs that send one or two messages and show nothing are lists of these.
struct SentCase {
    const char* sentence;
    std::vector<std::string> sent;
    std::vector<std::string> output = {};  // every line the sentence adds
};
void ExpectSent(const SentCase& c, const std::string& family = "X32");

}  // namespace qn::test
