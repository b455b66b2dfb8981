#pragma once
// The consoles' own facts as the test data holds them (tests/data, copied with their headers): the
// parameters of a scene with their OSC types and choices, and the choices of the routing
// parameters by name. Tests hold the datagrams the program builds against them; the program itself
// never reads these files.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qn::test {

// The path of a file of the test data.
std::string TestDataPath(const std::string& name);

// One parameter of the scene tree.
struct TreeParameter {
    std::string pattern;  // the line's address pattern, as the file writes it
    char type = 0;        // 'f', 's' or 'i'
    // For an int: the number of values it takes, 0..choices-1 (a mask of N bits takes 2^N);
    // 0 for an int without a fixed list.
    int64_t choices = 0;
    bool mask = false;
};

class SceneTree {
public:
    // Reads the file; a line it cannot read fails the calling test.
    static SceneTree Load(const std::string& path);
    // The parameter whose pattern the address fits, or none.
    std::optional<TreeParameter> Find(const std::string& address) const;
    size_t size() const { return lines_.size(); }
    // Every node of the tree once, in the order the file first names it: the parent address of
    // each parameter address ("/ch/01/mix/01" for "/ch/01/mix/01/level"), its ranges expanded.
    std::vector<std::string> Nodes() const;

private:
    struct Segment {
        std::string literal;             // when not a bracket
        std::vector<std::string> items;  // a bracket's list ([1-2,3-4], [5,6,7])
        int64_t first = 0, last = -1;    // a bracket's range ([01..16])
        size_t digits = 0;               // the range's width as written
        bool odd = false;                // ",odd": its odd numbers only
        bool bracket = false;
        bool Fits(const std::string& part) const;
    };
    struct Line {
        std::vector<Segment> segments;
        TreeParameter parameter;
    };
    std::vector<Line> lines_;
};

// The choices of the routing parameters, one list a section of the file, each choice by its name
// at its position.
class RoutingLists {
public:
    static RoutingLists Load(const std::string& path);
    // The names of the section whose heading holds headingText (such as "/config/routing/IN/1-8"
    // or "/config/userrout/in/"); the test fails when no section or more than one does.
    const std::vector<std::string>& Choices(const std::string& headingText) const;
    // The number of choices the heading states ("(24 choices)").
    int64_t StatedCount(const std::string& headingText) const;
    // The position of name in that section, -1 when it has none.
    int64_t Position(const std::string& headingText, const std::string& name) const;

private:
    struct Section {
        std::string heading;
        int64_t stated = 0;
        std::vector<std::string> names;
    };
    const Section& Find(const std::string& headingText) const;
    std::vector<Section> sections_;
    Section none_;  // what a heading that names no section finds
};


// The X-Air's parameter list (xair-parameters.txt): every parameter line with the models that do
// not use it, and the effects by their X-Air number.
struct XAirParameter {
    std::string pattern;  // the line's address, as the file writes it
    char type = 0;        // 'i', 'f' or 's'
    int64_t lo = 0;       // an int's bounds
    int64_t hi = 0;
    // An int's choices as listed (comma-separated, the text before a ';'), when named; a list written
    // with runs ("Ch01..Ch16", "Fx1L..Fx4R", "Bus1, .., Bus6") is written out when it gives as many
    // choices as the bounds do.
    std::vector<std::string> choices;
    std::string meaning;  // what follows the bounds, as written ("LC6, LC12, ...; ...")
    std::vector<std::string> notOn;    // the models of "[not on ...]"
};

struct XAirEffectParameter {
    std::string name;
    std::string kind;  // "lin" or "log"
    double lo = 0;
    double hi = 0;
};

struct XAirEffect {
    int number = 0;
    std::string name;  // its short name ("HALL")
    std::vector<XAirEffectParameter> parameters;
};

// The names of a choice list as the X-Air's parameter list writes it, runs written out: "Ch01..Ch16"
// (numbers of the width shown), "U0102..U1718" (pairs), "AuxL..R" and "Fx1L..Fx4R" (both sides of
// each), ".." between two items (the items of the first number, for each number up to the second's);
// a trailing remark " (...)" is left out. Empty when an item is none of these, or a run is of plain
// numbers (a value range, not names).
std::vector<std::string> ExpandChoiceList(const std::string& text);

class XAirFacts {
public:
    static XAirFacts Load(const std::string& path);
    // The first line whose pattern the address fits and that the model ("XR12", "XR16", "XR18")
    // uses; nullptr when there is none.
    const XAirParameter* Find(const std::string& model, const std::string& address) const;
    // The first line whose pattern the address fits, whatever the model; nullptr when none does.
    const XAirParameter* FindAny(const std::string& address) const;
    // Every line whose pattern the address fits, in the list's order.
    std::vector<const XAirParameter*> FindAll(const std::string& address) const;
    const std::vector<XAirEffect>& Effects() const { return effects_; }
    // The test data's list (xair-parameters.txt), read once.
    static const XAirFacts& OfTestData();
    // Every node the model uses once, in the order the list first names it: the parent address of
    // each parameter address, its number ranges expanded.
    std::vector<std::string> Nodes(const std::string& model) const;

private:
    struct Segment {
        std::string literal;
        bool range = false;   // "01..16": numbers of that width; a range of other words fits anything
        bool anyWord = false;
        int64_t first = 0, last = -1;
        size_t digits = 0;
        bool Fits(const std::string& part) const;
    };
    struct Line {
        std::vector<Segment> segments;
        XAirParameter parameter;
        bool Fits(const std::string& address) const;
    };
    std::vector<Line> lines_;
    std::vector<XAirEffect> effects_;
};

}  // namespace qn::test
