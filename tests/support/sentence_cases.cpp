/*
 * Runs one command sentence on a TestRig and checks what leaves the program. The console's answers
 * are loaded first. The sentence then goes either through the shell dispatcher or straight to the
 * object stage. Afterwards the datagrams the fake console received and the lines added to the
 * output are compared, and each failure is labelled with the rig's family and the sentence. When a
 * whole line is expected to send nothing and show nothing, it is checked as a refusal instead.
 */
#include "support/sentence_cases.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "helpers/words.h"
#include "language/verb_dispatcher.h"
#include "osc/engine.h"
#include "parameters/object_dispatcher.h"

namespace qn::test {

Answer Int(const std::string& address, int32_t v) { return {address, OscInt(address, v)}; }
Answer Float(const std::string& address, float v) { return {address, OscFloat(address, v)}; }

std::vector<Answer> IntAnswers(const std::vector<std::pair<std::string, int32_t>>& answers) {
    std::vector<Answer> out;
    // Each pair becomes an integer answer to a query of that address, in the order given.
    for (const auto& [address, value] : answers) out.push_back(Int(address, value));
    return out;
}

void SayToObjectStage(TestRig& rig, const std::string& sentence) {
    ClearReplyText(rig.State);
    // The first word picks the verb's action, and the whole sentence is read once for the object
    // stage.
    RunObjectCommand(rig.State, VerbFor(NthWordView(1, sentence)), ParsedSentence::Read(sentence, rig.State.StripCommandLine));
}

namespace {

std::string Label(const TestRig& rig, const Sentence& sentence) {
    // The label puts the rig's family first, for example "X32: <sentence>", so a table run on
    // several families shows which family failed.
    return std::string(FamilyText(rig.State.MixerFamily)) + ": " + sentence.text;
}

void RunSentence(TestRig& rig, const Sentence& sentence) {
    // The answers must be loaded before the sentence runs, because its queries are answered while
    // it runs.
    for (const Answer& a : sentence.answers) rig.Mixer.AnswerRaw(a.address, a.bytes);
    if (sentence.stage == Stage::ObjectStage) {
        SayToObjectStage(rig, sentence.text);
    } else {
        rig.Run(sentence.text);
    }
}

// A whole line that the table has send nothing and say nothing of its own is refused: no command
// ends in silence. It says so on one error line of its own and counts as refused.
bool ExpectRefusedWhenSilent(TestRig& rig, const Sentence& sentence, bool sendsNothing,
                             const std::vector<std::string>& output, int refusedBefore, const std::string& label) {
    // This check applies only to a whole line that the case expects to send nothing and show
    // nothing. Object-stage sentences and cases that expect output keep the usual comparison.
    if (sentence.stage != Stage::WholeLine || !sendsNothing || !output.empty()) return false;
    // A line of blanks alone, or a comment after blanks, holds no command either.
    const std::string_view text = sentence.text;
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos || text[first] == '#') return false;
    EXPECT_EQ(rig.Output().size(), 1u) << label;
    // This guard keeps front() from running on an empty output when the size expectation has
    // already failed.
    if (!rig.Output().empty()) {
        EXPECT_TRUE(StartsWith(rig.Output().front(), "Error: ")) << label;
    }
    // The refusal counter must rise by exactly one from its value before the sentence ran.
    EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), refusedBefore + 1) << label;
    return true;
}

}  // namespace

void ExpectSentence(TestRig& rig, const Sentence& sentence, const std::vector<std::string>& datagrams,
                    const std::vector<std::string>& output) {
    const std::string label = Label(rig, sentence);
    // The count is taken before the sentence runs, so only a refusal caused by this sentence is
    // counted.
    const int refused = rig.State.Outcomes.Count(Outcome::Refused);
    RunSentence(rig, sentence);
    ExpectDatagrams(rig.Sent(), datagrams, label);
    // A silent line that was refused already has its error line checked, so comparing it with an
    // empty expected output would fail.
    if (ExpectRefusedWhenSilent(rig, sentence, datagrams.empty(), output, refused, label)) return;
    EXPECT_EQ(rig.HandlerOutput(sentence.text, output), output) << label;
}

void ExpectSentenceText(TestRig& rig, const Sentence& sentence, const std::vector<std::string>& texts,
                        const std::vector<std::string>& output) {
    const std::string label = Label(rig, sentence);
    const int refused = rig.State.Outcomes.Count(Outcome::Refused);
    RunSentence(rig, sentence);
    EXPECT_EQ(rig.SentText(), texts) << label;
    if (ExpectRefusedWhenSilent(rig, sentence, texts.empty(), output, refused, label)) return;
    EXPECT_EQ(rig.HandlerOutput(sentence.text, output), output) << label;
}

void ExpectSent(const SentCase& c, const std::string& family) {
    TestRig rig(family);
    // The case becomes a whole-line sentence with no console answers, so any get it sends goes
    // unanswered.
    ExpectSentenceText(rig, {c.sentence}, c.sent, c.output);
}

}  // namespace qn::test
