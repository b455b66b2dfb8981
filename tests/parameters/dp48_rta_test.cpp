// DP48 settings and the analyser object: typed lines through the shell's dispatcher, compared
// datagram by datagram, byte for byte, with the console answering the scope mask query or silent.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "helpers/errors.h"
#include "language/verb_dispatcher.h"
#include "state/outcome.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

constexpr const char* kScope = "/config/dp48/scope";

struct Dp48Case {
    const char* line;
    std::vector<std::string> expected;
    std::optional<int32_t> scopeAnswer = std::nullopt;  // the console's answer, when it answers
    std::vector<std::string> output = {};
    const char* answerAddress = kScope;  // the address it answers
};

std::string NoScope() { return std::string("Error: No answer from the console for ") + kScope; }

void RunDp48Cases(const std::vector<Dp48Case>& cases) {
    for (const Dp48Case& c : cases) {
        TestRig rig("X32");
        std::vector<Answer> answers;
        if (c.scopeAnswer) answers.push_back(Int(c.answerAddress, *c.scopeAnswer));
        ExpectSentence(rig, {c.line, answers}, c.expected, c.output);
    }
}

TEST(Dp48Command, WholeScopeAndUnknownKeys) {
    RunDp48Cases({
        {"set dp48 scope all", {OscInt(kScope, 15)}},
        {"set dp48 scope ALL", {OscInt(kScope, 15)}},
        {"set dp48 scope none", {OscInt(kScope, 0)}},
        {"set dp48 scope", {OscInt(kScope, 0)}},
        // A word that names neither all nor none clears nothing.
        {"set dp48 scope everything", {}, {}, {"Incorrect value"}},
        {"get dp48 scope", {OscQuery(kScope)}},
        // Toggle and steps go through the whole mask's values 0..15 (its query is the bare address).
        {"toggle dp48 scope", {OscBareQuery(kScope), OscInt(kScope, 1)}, 0},
        {"toggle dp48 scope", {OscBareQuery(kScope)}, {}, {NoScope()}},
        {"toggle dp48 scope", {OscBareQuery(kScope), OscInt(kScope, 2)}, 1},
        {"toggle dp48 scope", {OscBareQuery(kScope), OscInt(kScope, 0)}, 15},
        {"decrease dp48 scope", {OscBareQuery(kScope), OscInt(kScope, 15)}, 0},
        // A word that names no setting is refused with its line; no word at all asks for the scope.
        {"set dp48 xyz", {}, {}, {"Error: \"xyz\" is no parameter of the DP48 settings"}},
        {"toggle dp48 xyz", {}, {}, {"Error: \"xyz\" is no parameter of the DP48 settings"}},
        {"get dp48 xyz", {}, {}, {"Error: \"xyz\" is no parameter of the DP48 settings"}},
        {"get dp48", {OscQuery(kScope)}},
        // "pan" is compared whole: "pans" is no key.
        {"set dp48 pans off", {}, {}, {"Error: \"pans\" is no parameter of the DP48 settings"}},
    });
}

TEST(Dp48Command, ScopeBitsKeepTheOtherBits) {
    RunDp48Cases({
        {"set dp48 pan off", {OscQuery(kScope), OscInt(kScope, 7)}, 15},
        {"set dp48 pan on", {OscQuery(kScope), OscInt(kScope, 9)}, 1},
        // Unanswered, the mask is not rebuilt from nothing: the other scope bits stay.
        {"set dp48 pan off", {OscQuery(kScope)}, {}, {NoScope()}},
        {"set dp48 pan on", {OscQuery(kScope)}, {}, {NoScope()}},
        {"set dp48 levels on", {OscQuery(kScope), OscInt(kScope, 5)}, 1},
        {"set dp48 levels", {OscQuery(kScope), OscInt(kScope, 4)}, 0},
        // A word that says neither on nor off is refused before anything is asked.
        {"set dp48 levels maybe", {}, {}, {"Incorrect value"}},
        // The scope has four bits: an answer past them is no state of it.
        {"set dp48 pan on",
         {OscQuery(kScope)},
         16,
         {"Error: The console's value 16 for /config/dp48/scope is outside 0..15"}},
        {"set dp48 group off", {OscQuery(kScope), OscInt(kScope, 14)}, 15},
        {"set dp48 name on", {OscQuery(kScope), OscInt(kScope, 1)}, 0},
        {"set dp48 assign on", {OscQuery(kScope), OscInt(kScope, 3)}, 1},
        {"set dp48 assign off", {OscQuery(kScope), OscInt(kScope, 13)}, 15},
        {"toggle dp48 pan", {OscQuery(kScope), OscInt(kScope, 0)}, 8},
        {"toggle dp48 levels", {OscQuery(kScope), OscInt(kScope, 12)}, 8},
        {"get dp48 pan", {OscQuery(kScope)}},
        {"get dp48 assign", {OscQuery(kScope)}},
    });
}

TEST(Dp48Command, GroupNamesAndAssignments) {
    RunDp48Cases({
        {"set dp48 name 3 Drums", {OscStr("/config/dp48/grpname/03", "Drums")}},
        {"set dp48 group 12 Horns", {OscStr("/config/dp48/grpname/12", "Horns")}},
        // A group's name after either word is the user's text as typed: its unit words, filler words
        // and runs of blanks stay.
        {"set dp48 group 2 Second Set", {OscStr("/config/dp48/grpname/02", "Second Set")}},
        {"set dp48 group 2 Kick 10 db", {OscStr("/config/dp48/grpname/02", "Kick 10 db")}},
        {"set dp48 groups 2 dbx", {OscStr("/config/dp48/grpname/02", "dbx")}},
        {"set dp48 GROUP 2 Kick the  In", {OscStr("/config/dp48/grpname/02", "Kick the  In")}},
        {"set dp48 name 2 Kick the  In", {OscStr("/config/dp48/grpname/02", "Kick the  In")}},
        {"set dp48 name 3 \"Lead Vox\"", {OscStr("/config/dp48/grpname/03", "Lead Vox")}},
        {"get dp48 name 3", {OscQuery("/config/dp48/grpname/03")}},
        {"set dp48 assign 5 12", {OscInt("/config/dp48/assign/05", 12)}},
        {"set dp48 assign 48 0", {OscInt("/config/dp48/assign/48", 0)}},
        {"get dp48 assign 5", {OscQuery("/config/dp48/assign/05")}},
        // An assignment steps within its group choices 0 (none) to 12, from the console's value.
        {"increase dp48 assign 5",
         {OscBareQuery("/config/dp48/assign/05"), OscInt("/config/dp48/assign/05", 1)},
         0,
         {},
         "/config/dp48/assign/05"},
        {"decrease dp48 assign 5",
         {OscBareQuery("/config/dp48/assign/05"), OscInt("/config/dp48/assign/05", 12)},
         0,
         {},
         "/config/dp48/assign/05"},
    });
}

// The AES50 port the DP48s take, A or B, lives at "/config/dp48/aesAB" (0 A, 1 B); the console's
// "/config/dp48/broadcast" holds no choice.
TEST(Dp48Command, Broadcast) {
    RunDp48Cases({
        {"set dp48 broadcast a", {OscInt("/config/dp48/aesAB", 0)}},
        {"set dp48 broadcast B", {OscInt("/config/dp48/aesAB", 1)}},
        {"set dp48 broadcast port b", {OscInt("/config/dp48/aesAB", 1)}},
        {"set dp48 broadcast none", {}, {}, {"Incorrect value"}},
        {"set dp48 broadcast 2 x", {}, {}, {"Error: \"x\" comes after the value: a parameter takes no more words"}},
        {"get dp48 broadcast", {OscQuery("/config/dp48/aesAB")}},
        {"toggle dp48 broadcast",
         {OscBareQuery("/config/dp48/aesAB"), OscInt("/config/dp48/aesAB", 1)},
         0,
         {},
         "/config/dp48/aesAB"},
    });
}

// Numbers that must be integers end the program with the conversion error, before anything is sent.
TEST(Dp48Command, WordsThatMustBeIntegers) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"set dp48 name x Drums", "\"x\" is an invalid integer"},
        {"get dp48 group one", "\"one\" is an invalid integer"},
        {"set dp48 assign 5 x", "\"x\" is an invalid integer"},
        {"set dp48 assign 5", "\"\" is an invalid integer"},
        {"toggle dp48 assign five", "\"five\" is an invalid integer"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        TestRig rig("X32");
        try {
            rig.Run(line);
            ADD_FAILURE() << "no conversion error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        EXPECT_TRUE(rig.Sent().empty());
    }
}

// The analyser has no parameter the program reaches: its words are refused with a line that names
// the first of them.
TEST(RtaCommand, SendsNothingOnEitherFamilyAndIsRefused) {
    for (const char* family : {"X32", "X-Air"}) {
        for (const char* line : {"set rta source 3", "get rta", "toggle rta on"}) {
            SCOPED_TRACE(std::string(family) + ": " + line);
            TestRig rig(family);
            rig.Run(line);
            EXPECT_TRUE(rig.Sent().empty());
            EXPECT_EQ(rig.Output().size(), 1u);
            EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1);
        }
    }
}

}  // namespace
}  // namespace qn::test
