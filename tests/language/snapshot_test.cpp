// Snapshots through every verb that names them (launch, load, delete, save, go, update): the
// datagrams an X-Air gets, exact, and the refusals of a snapshot the console does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/outcome.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

Answer Str(const std::string& address, const std::string& v) { return {address, OscStr(address, v)}; }

struct SnapCase {
    const char* sentence;
    std::vector<Answer> answers;
    std::vector<std::string> sent;
    std::vector<std::string> output = {};
};

TEST(Snapshots, EachVerbOnAnXAir) {
    const std::vector<SnapCase> cases = {
        {"launch snapshot 2", {}, {"/-snap/load ,i 2"}},
        {"launch snapshot 64", {}, {"/-snap/load ,i 64"}},
        {"load snapshot 4", {}, {"/-snap/load ,i 4"}},
        {"load snap 1", {}, {"/-snap/load ,i 1"}},
        // The X-Air's own delete, numbered as typed (the snippet delete of an X32 goes minus one).
        {"delete snapshot 5", {}, {"/-snap/delete ,i 5"}},
        {"Delete Snap 64", {}, {"/-snap/delete ,i 64"}},
        {"save snapshot 64 End", {}, {"/-snap/save ,i 64", "/-snap/64/name ,s End"}},
        {"save snapshot 7", {}, {"/-snap/save ,i 7"}},
        // Names are read at two-digit addresses, the ones the save verb writes.
        {"go snapshot next",
         {Int("/-snap/index", 5), Str("/-snap/06/name", ""), Str("/-snap/07/name", "Verse")},
         {"/-snap/index ,", "/-snap/06/name ,", "/-snap/07/name ,", "/-snap/load ,i 7"}},
        {"go snapshot previous",
         {Int("/-snap/index", 10), Str("/-snap/09/name", "Intro")},
         {"/-snap/index ,", "/-snap/09/name ,", "/-snap/load ,i 9"}},
        {"update snippet 2 snapshot 9",
         {Int("/-snap/09/scope", 3)},
         {"/-snap/09/scope ,", "/-snap/09/scope ,i 57", "/-snap/load ,i 9", "/-snap/09/scope ,i 3",
          "/load ,si snippet 2", "/-snap/save ,i 9"}},
    };
    for (const SnapCase& c : cases) {
        TestRig rig("X-Air");
        rig.State.MixerModel = "XR18";
        ExpectSentenceText(rig, {c.sentence, c.answers}, c.sent, c.output);
        EXPECT_TRUE(rig.State.Outcomes.AllDone()) << c.sentence;
    }
}

// A snapshot outside 1 to 64, typed or reported by the console, is refused on one line and nothing
// is built from it; on an X32, which keeps no snapshots, every snapshot verb is refused.
TEST(Snapshots, WhatTheConsoleDoesNotHaveIsRefused) {
    const std::string range = "Error: An XR18 has snapshots 1 to 64";
    const std::string none = "Error: An X32 has no snapshots";
    struct Case {
        const char* family;
        SnapCase c;
    };
    const std::vector<Case> cases = {
        {"XR18", {"load snapshot 65", {}, {}, {range}}},
        {"XR18", {"load snapshot 0", {}, {}, {range}}},
        // A number word that is no number reads as 0.
        {"XR18", {"load snapshot x", {}, {}, {range}}},
        {"XR18", {"launch snapshot 65", {}, {}, {range}}},
        {"XR18", {"delete snapshot 65", {}, {}, {range}}},
        {"XR18", {"delete snapshot 0", {}, {}, {range}}},
        {"XR18", {"save snapshot 65 Live", {}, {}, {range}}},
        {"XR18", {"save snapshot", {Int("/-snap/index", 70)}, {"/-snap/index ,"}, {range}}},
        {"XR18", {"update snippet 2 snapshot 65", {}, {}, {range}}},
        {"XR18", {"go snapshot current", {Int("/-snap/index", 70)}, {"/-snap/index ,"}, {range}}},
        {"X32", {"launch snapshot 2", {}, {}, {none}}},
        {"X32", {"load snapshot 4", {}, {}, {none}}},
        {"X32", {"delete snapshot 5", {}, {}, {none}}},
        {"X32", {"save snapshot 5 Live", {}, {}, {none}}},
        {"X32", {"save snapshot", {Int("/-snap/index", 5)}, {}, {none}}},
        {"X32", {"go snapshot next", {Int("/-snap/index", 5)}, {}, {none}}},
    };
    for (const Case& row : cases) {
        const bool x32 = std::string(row.family) == "X32";
        TestRig rig(x32 ? "X32" : "X-Air");
        rig.State.MixerModel = row.family;
        ExpectSentenceText(rig, {row.c.sentence, row.c.answers}, row.c.sent, row.c.output);
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1) << row.family << ": " << row.c.sentence;
    }
}

// While the console's family is not known no snapshot number is refused.
TEST(Snapshots, NothingIsHeldWhileTheFamilyIsUnknown) {
    TestRig rig("");
    ExpectSentenceText(rig, {"load snapshot 65"}, {"/-snap/load ,i 65"});
}

}  // namespace
}  // namespace qn::test
