// The scene templates the repository ships (scene_templates/), held against the consoles' own
// facts: the X32's holds every node of its scene tree once, in the order of the console's scene
// files; the X-Air's every scene node of its parameter list for an XR18.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_facts.h"

namespace qn::test {
namespace {

// The node lines of a shipped template, in order, without their leading "/"; comment lines
// (a first word beginning with "#") are passed over.
std::vector<std::string> TemplateNodes(const std::string& name) {
    std::ifstream in(std::string(QN_SOURCE_DIR) + "/scene_templates/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::vector<std::string> nodes;
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << name << ": a line without CR LF: " << line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        EXPECT_EQ(line.find(' '), std::string::npos) << line;
        nodes.push_back(line);
    }
    return nodes;
}

void ExpectEachOnceAndNoOther(const std::vector<std::string>& shipped, std::vector<std::string> facts) {
    std::vector<std::string> sorted = shipped;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a node twice";
    std::sort(facts.begin(), facts.end());
    std::vector<std::string> missing, extra;
    std::set_difference(facts.begin(), facts.end(), sorted.begin(), sorted.end(), std::back_inserter(missing));
    std::set_difference(sorted.begin(), sorted.end(), facts.begin(), facts.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << "first missing: " << missing.front() << " (" << missing.size() << ")";
    EXPECT_TRUE(extra.empty()) << "first extra: " << extra.front() << " (" << extra.size() << ")";
}

// The strips of the nodes in the order they come, each run of one strip once ("/ch/01",
// "/config", "/main/st", "/outputs/p16/05").
std::vector<std::string> StripRuns(const std::vector<std::string>& nodes) {
    std::vector<std::string> runs;
    for (const std::string& node : nodes) {
        std::vector<std::string> parts;
        std::istringstream split(node.substr(1));
        for (std::string part; std::getline(split, part, '/');) parts.push_back(part);
        const size_t depth = parts[0] == "config" ? 1 : parts[0] == "outputs" ? 3 : 2;
        std::string strip;
        for (size_t i = 0; i < std::min(depth, parts.size()); ++i) strip += "/" + parts[i];
        if (runs.empty() || runs.back() != strip) runs.push_back(strip);
    }
    return runs;
}

std::vector<std::string> Numbered(const std::string& prefix, int first, int last, int digits) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) {
        std::string number = std::to_string(n);
        out.push_back(prefix + std::string(static_cast<size_t>(digits) - std::min<size_t>(number.size(), digits), '0') +
                      number);
    }
    return out;
}

TEST(SceneTemplates, TheX32TemplateHoldsEveryNodeOfTheSceneTreeOnceInTheConsolesOrder) {
    const std::vector<std::string> shipped = TemplateNodes("X32Cmd.scn");
    std::vector<std::string> facts = SceneTree::Load(TestDataPath("x32-scene-tree.txt")).Nodes();
    // The effects' parameters are one node a slot (their parameters are in the effect model).
    for (int slot = 1; slot <= 8; ++slot) facts.push_back("/fx/" + std::to_string(slot) + "/par");
    ExpectEachOnceAndNoOther(shipped, facts);

    // The console's scene files: the configuration, the strips one after the other, DCAs,
    // effects, outputs, head amps.
    std::vector<std::string> runs = {"/config"};
    for (const auto& [kind, count] : {std::pair{"/ch/", 32}, std::pair{"/auxin/", 8}, std::pair{"/fxrtn/", 8},
                                      std::pair{"/bus/", 16}, std::pair{"/mtx/", 6}}) {
        const auto strips = Numbered(kind, 1, count, 2);
        runs.insert(runs.end(), strips.begin(), strips.end());
    }
    runs.insert(runs.end(), {"/main/st", "/main/m"});
    for (const auto& list : {Numbered("/dca/", 1, 8, 1), Numbered("/fx/", 1, 8, 1), Numbered("/outputs/main/", 1, 16, 2),
                             Numbered("/outputs/aux/", 1, 6, 2), Numbered("/outputs/p16/", 1, 16, 2),
                             Numbered("/outputs/aes/", 1, 2, 2), Numbered("/outputs/rec/", 1, 2, 2),
                             Numbered("/headamp/", 0, 127, 3)})
        runs.insert(runs.end(), list.begin(), list.end());
    EXPECT_EQ(StripRuns(shipped), runs);

    // Inside a strip: its settings first, the EQ bands after the EQ switch, the sends after the
    // mix, the groups after them.
    const std::vector<std::string> channel(shipped.begin() + (std::find(shipped.begin(), shipped.end(), "/ch/01/config") - shipped.begin()),
                                           std::find(shipped.begin(), shipped.end(), "/ch/02/config"));
    std::vector<std::string> expected = {"/ch/01/config", "/ch/01/delay",      "/ch/01/preamp", "/ch/01/gate",
                                         "/ch/01/gate/filter", "/ch/01/dyn", "/ch/01/dyn/filter", "/ch/01/insert",
                                         "/ch/01/eq"};
    for (const auto& band : Numbered("/ch/01/eq/", 1, 4, 1)) expected.push_back(band);
    expected.push_back("/ch/01/mix");
    for (const auto& send : Numbered("/ch/01/mix/", 1, 16, 2)) expected.push_back(send);
    expected.insert(expected.end(), {"/ch/01/grp", "/ch/01/automix"});
    EXPECT_EQ(channel, expected);
}

TEST(SceneTemplates, TheXAirTemplateHoldsEveryNodeOfAnXR18sSceneOnce) {
    const std::vector<std::string> shipped = TemplateNodes("XAirCmd.scn");
    std::vector<std::string> facts;
    // The scene's nodes: not the status, preferences, actions or snapshots.
    for (const std::string& node : XAirFacts::Load(TestDataPath("xair-parameters.txt")).Nodes("XR18"))
        if (!node.starts_with("/-")) facts.push_back(node);
    ExpectEachOnceAndNoOther(shipped, facts);

    const std::vector<std::string> runs = StripRuns(shipped);
    std::vector<std::string> firsts;  // each kind of strip once, where it first comes
    for (const std::string& run : runs) {
        const std::string kind = run.substr(0, run.find('/', 1));
        if (firsts.empty() || firsts.back() != kind) firsts.push_back(kind);
    }
    // The strips of one kind follow each other, in the parameter list's order of the kinds.
    EXPECT_EQ(firsts, (std::vector<std::string>{"/ch", "/rtn", "/bus", "/fxsend", "/lr", "/dca", "/config", "/routing",
                                                "/fx", "/headamp"}));
    EXPECT_EQ(std::vector<std::string>(runs.begin(), runs.begin() + 18),
              (std::vector<std::string>{"/ch/01", "/ch/02", "/ch/03", "/ch/04", "/ch/05", "/ch/06", "/ch/07", "/ch/08",
                                        "/ch/09", "/ch/10", "/ch/11", "/ch/12", "/ch/13", "/ch/14", "/ch/15", "/ch/16",
                                        "/rtn/aux", "/rtn/1"}));
}

}  // namespace
}  // namespace qn::test
