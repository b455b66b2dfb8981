/*
 * Reads the test data text files into tables that tests check the program against: a scene tree of
 * address patterns with value types, routing lists of named choices per section, and X Air facts
 * of address patterns, bounds, choices and effect parameters. Each Load reads its file line by
 * line, reports a line it cannot read as a non-fatal gtest failure and goes on, so one bad line
 * fails the case without hiding the rest. Each Find matches an address part by part against the
 * loaded patterns in file order and returns the first that fits. Nodes expands the same patterns
 * into every node path they name.
 */
#include "support/console_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <set>
#include <sstream>

namespace qn::test {

namespace {

// Strips spaces, tabs and carriage returns from both ends; a string of only those gives an empty
// string, e.g. " a b\t" gives "a b".
std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Splits at each separator with getline: "a//b" gives "a", "", "b" and "/a" gives "", "a", but a
// trailing separator adds no empty part ("a/" gives just "a"), and an empty string gives no parts.
std::vector<std::string> Split(const std::string& s, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// Splits at runs of whitespace, so no token is ever empty.
std::vector<std::string> Tokens(const std::string& s) {
    std::vector<std::string> tokens;
    std::istringstream in(s);
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// An empty string counts as not all digits, so callers reach std::stoll only with at least one
// digit.
bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// "a-b" or "a" as two numbers.
bool ReadSpan(const std::string& s, int64_t& from, int64_t& to) {
    const size_t dash = s.find('-');
    const std::string a = s.substr(0, dash);
    const std::string b = dash == std::string::npos ? a : s.substr(dash + 1);
    if (!AllDigits(a) || !AllDigits(b)) return false;
    from = std::stoll(a);
    to = std::stoll(b);
    return from <= to;
}

// A file that cannot be opened is reported and yields no lines; a trailing carriage return is
// dropped so files with CRLF endings read the same.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string TestDataPath(const std::string& name) { return std::string(QN_TEST_DATA_DIR) + "/" + name; }

// A plain segment must equal its text; a bracket list must equal one item; a bracket range needs
// exactly its digit count, so for [01..16] "07" fits but "7" does not, and with odd set "02"
// fails.
bool SceneTree::Segment::Fits(const std::string& part) const {
    if (!bracket) return part == literal;
    if (!items.empty()) {
        for (const std::string& item : items)
            if (part == item) return true;
        return false;
    }
    if (part.size() != digits || !AllDigits(part)) return false;
    const int64_t n = std::stoll(part);
    return n >= first && n <= last && (!odd || n % 2 == 1);
}

// Each line that is neither blank nor a '#' remark must hold two words: the address pattern and
// its type word.
SceneTree SceneTree::Load(const std::string& path) {
    SceneTree tree;
    for (const std::string& text : Lines(path)) {
        if (text.empty() || text.front() == '#') continue;
        const std::vector<std::string> words = Tokens(text);
        if (words.size() != 2) {
            ADD_FAILURE() << "unread tree line: " << text;
            continue;
        }
        Line line;
        line.parameter.pattern = words[0];
        // Dropping the first character, the leading slash, keeps the part count equal to that of
        // Find, which drops it from the address too.
        for (const std::string& part : Split(words[0].substr(1), '/')) {
            Segment segment;
            if (part.size() < 2 || part.front() != '[' || part.back() != ']') {
                segment.literal = part;
                line.segments.push_back(segment);
                continue;
            }
            segment.bracket = true;
            std::string inside = part.substr(1, part.size() - 2);
            // "[01..32]" is a numeric range and "[01..15,odd]" the same restricted to odd numbers;
            // anything after the comma other than "odd" is reported.
            if (const size_t dots = inside.find(".."); dots != std::string::npos) {
                if (const size_t comma = inside.find(','); comma != std::string::npos) {
                    segment.odd = inside.substr(comma + 1) == "odd";
                    EXPECT_TRUE(segment.odd) << text;
                    inside = inside.substr(0, comma);
                }
                const std::string a = inside.substr(0, dots);
                const std::string b = inside.substr(dots + 2);
                // Both ends must have the same width, which becomes the exact digit count a part
                // must have.
                EXPECT_TRUE(AllDigits(a) && AllDigits(b) && a.size() == b.size()) << text;
                segment.first = std::stoll(a);
                segment.last = std::stoll(b);
                segment.digits = a.size();
            } else {
                // "[A,B,C]" without ".." is a list of allowed words.
                segment.items = Split(inside, ',');
            }
            line.segments.push_back(segment);
        }
        const std::string& type = words[1];
        line.parameter.type = type.front();
        // The type word is a letter plus an optional count: "i4" gives 4 choices, "ib3" a mask
        // with 1 << 3 = 8 choices, and "im7" a largest value of 7, so 8 choices.
        if (type.size() > 1) {
            const bool mask = type[1] == 'b';
            const bool largest = type[1] == 'm';
            const std::string number = type.substr(mask || largest ? 2 : 1);
            EXPECT_TRUE(AllDigits(number)) << text;
            const int64_t n = std::stoll(number);
            line.parameter.mask = mask;
            line.parameter.choices = mask ? (int64_t{1} << n) : largest ? n + 1 : n;
        }
        EXPECT_TRUE(type == "f" || type == "s" || type.front() == 'i') << text;
        tree.lines_.push_back(line);
    }
    return tree;
}

// Only an address starting with '/' can match; the first line in file order whose segment count
// and every segment fit wins, so when two patterns fit, the earlier line decides.
std::optional<TreeParameter> SceneTree::Find(const std::string& address) const {
    if (address.empty() || address.front() != '/') return std::nullopt;
    const std::vector<std::string> parts = Split(address.substr(1), '/');
    for (const Line& line : lines_) {
        if (line.segments.size() != parts.size()) continue;
        bool fits = true;
        for (size_t i = 0; i < parts.size() && fits; ++i) fits = line.segments[i].Fits(parts[i]);
        if (fits) return line.parameter;
    }
    return std::nullopt;
}

// Works in two passes: first it collects each section's entries with their spans, then it expands
// them into names section by section, so an "as the" entry can copy names from a section that is
// already complete.
RoutingLists RoutingLists::Load(const std::string& path) {
    RoutingLists lists;
    // The entries of a section as written: the span of positions and the text that names them.
    struct Entry {
        int64_t from, to;
        std::string text;
    };
    std::vector<std::vector<Entry>> entries;
    for (const std::string& line : Lines(path)) {
        // The stated count is the first word after the heading's last '(' and must be all digits:
        // "(40 choices)" gives 40, while "(40)" gives the word "40)" and is reported.
        if (line.rfind("## ", 0) == 0) {
            Section section;
            section.heading = line.substr(3);
            const size_t open = section.heading.rfind('(');
            const std::vector<std::string> stated =
                Tokens(open == std::string::npos ? std::string() : section.heading.substr(open + 1));
            EXPECT_TRUE(!stated.empty() && AllDigits(stated[0])) << line;
            if (!stated.empty() && AllDigits(stated[0])) section.stated = std::stoll(stated[0]);
            lists.sections_.push_back(section);
            // entries is kept parallel to sections_, one list per heading, so index s refers to
            // the same section in both.
            entries.emplace_back();
            continue;
        }
        // Lines before the first heading are skipped along with blank and '#' lines.
        if (line.empty() || line.front() == '#' || lists.sections_.empty()) continue;
        std::string text = line;
        // A remark in brackets names no choice.
        if (const size_t open = text.find('('); open != std::string::npos) text = text.substr(0, open);
        const std::vector<std::string> tokens = Tokens(text);
        if (tokens.empty()) continue;
        int64_t from = 0, to = 0;
        // "0-31 Local In 1-32" starts an entry spanning positions 0 to 31 with text "Local In
        // 1-32"; a line whose first word is no span continues the entry above it.
        if (ReadSpan(tokens[0], from, to)) {
            entries.back().push_back({from, to, Trim(Trim(text).substr(tokens[0].size()))});
        } else if (!entries.back().empty()) {
            entries.back().back().text += " " + Trim(text);  // a line that goes on with the entry above
        } else {
            ADD_FAILURE() << "unread list line: " << line;
        }
    }
    for (size_t s = 0; s < lists.sections_.size(); ++s) {
        std::vector<std::string>& names = lists.sections_[s].names;
        for (const Entry& entry : entries[s]) {
            const auto count = static_cast<size_t>(entry.to - entry.from + 1);
            // Entries must follow each other without gaps from position 0: each one must start
            // where the names collected so far end.
            EXPECT_EQ(static_cast<int64_t>(names.size()), entry.from) << entry.text;
            std::vector<std::string> more;
            const std::vector<std::string> tokens = Tokens(entry.text);
            // The copied span is the last word of the text when it reads as one, otherwise
            // positions 0 to count - 1, e.g. "as the user inputs" copies the first count names of
            // the previous section.
            if (entry.text.rfind("as the ", 0) == 0) {
                // "as the IN blocks 0-19", "as the user inputs": the names of the section before
                // that holds them (the input blocks come first, the user inputs just before).
                const Section& source = entry.text.find("IN blocks") != std::string::npos ? lists.sections_.front()
                                                                                          : lists.sections_[s - 1];
                int64_t a = 0, b = static_cast<int64_t>(count) - 1;
                if (!ReadSpan(tokens.back(), a, b)) a = 0;
                for (int64_t i = a; i <= b && static_cast<size_t>(i) < source.names.size(); ++i)
                    more.push_back(source.names[static_cast<size_t>(i)]);
            } else if (count == 1) {
                more.push_back(entry.text);
            } else if (entry.text.find(',') != std::string::npos) {
                for (const std::string& name : Split(entry.text, ',')) more.push_back(Trim(name));
            } else if (tokens.size() == count) {
                more = tokens;
            } else {
                // "Local In 1-32": the name and the numbers of its run.
                int64_t a = 0, b = 0;
                const std::string prefix = Trim(entry.text.substr(0, entry.text.rfind(' ')));
                // The run must cover exactly the span's length, so "Local In 1-32" on a
                // 32-position span gives "Local In 1" to "Local In 32"; otherwise nothing is added
                // and the check below reports it.
                if (ReadSpan(tokens.back(), a, b) && static_cast<size_t>(b - a + 1) == count) {
                    for (int64_t i = a; i <= b; ++i) more.push_back(prefix + " " + std::to_string(i));
                }
            }
            EXPECT_EQ(more.size(), count) << "unread list entry: " << entry.text;
            names.insert(names.end(), more.begin(), more.end());
        }
        // A section's total of names must equal the count stated in its heading.
        EXPECT_EQ(static_cast<int64_t>(names.size()), lists.sections_[s].stated) << lists.sections_[s].heading;
    }
    return lists;
}

// Matches by substring of the heading; anything but exactly one match is reported, and with
// several the last one is returned, with none the fallback none_.
const RoutingLists::Section& RoutingLists::Find(const std::string& headingText) const {
    const Section* found = nullptr;
    int matches = 0;
    for (const Section& section : sections_) {
        if (section.heading.find(headingText) == std::string::npos) continue;
        found = &section;
        ++matches;
    }
    EXPECT_EQ(matches, 1) << "routing list sections for " << headingText;
    return found != nullptr ? *found : none_;
}

const std::vector<std::string>& RoutingLists::Choices(const std::string& headingText) const {
    return Find(headingText).names;
}

int64_t RoutingLists::StatedCount(const std::string& headingText) const { return Find(headingText).stated; }

// Gives the name's position in the section's list, or -1 when it is not there.
int64_t RoutingLists::Position(const std::string& headingText, const std::string& name) const {
    const std::vector<std::string>& names = Choices(headingText);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int64_t>(i);
    return -1;
}

// A word-range segment accepts any non-empty part; a numeric range needs the exact digit count and
// a value within its bounds.
bool XAirFacts::Segment::Fits(const std::string& part) const {
    if (anyWord) return !part.empty();
    if (!range) return part == literal;
    if (part.size() != digits || !AllDigits(part)) return false;
    const int64_t n = std::stoll(part);
    return n >= first && n <= last;
}

// The address is split with its leading slash, giving an empty first part that the pattern's own
// empty first segment matches.
bool XAirFacts::Line::Fits(const std::string& address) const {
    const std::vector<std::string> parts = Split(address, '/');
    if (parts.size() != segments.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i)
        if (!segments[i].Fits(parts[i])) return false;
    return true;
}

namespace {

// A choice name read as letters, a number and letters ("Fx1L": "Fx", 1, "L"); no digits: number -1.
struct NumberedChoice {
    std::string prefix;
    int64_t number = -1;
    size_t digits = 0;
    std::string suffix;
};

// Only the first run of digits counts: "Fx1L" gives "Fx", 1 with 1 digit and "L"; "U0102" gives
// "U", 102 with 4 digits and "".
NumberedChoice ReadChoice(const std::string& name) {
    NumberedChoice c;
    const size_t first = name.find_first_of("0123456789");
    if (first == std::string::npos) {
        c.prefix = name;
        return c;
    }
    size_t end = first;
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
    c.prefix = name.substr(0, first);
    c.digits = end - first;
    c.number = std::stoll(name.substr(first, c.digits));
    c.suffix = name.substr(end);
    return c;
}

// Pads the number with zeros to the given width, so "U", 304 and 4 give "U0304".
std::string WriteChoice(const std::string& prefix, int64_t number, size_t digits, const std::string& suffix) {
    std::string n = std::to_string(number);
    if (n.size() < digits) n.insert(0, digits - n.size(), '0');
    return prefix + n + suffix;
}

// One "a..b" run written out; false when it is none the list uses.
bool ExpandRun(const std::string& a, const std::string& b, std::vector<std::string>& out) {
    const NumberedChoice from = ReadChoice(a);
    const NumberedChoice to = ReadChoice(b);
    // With a = "AuxL" and b = "R", the last letter of a is swapped for b, giving "AuxL" and
    // "AuxR".
    if (to.number < 0) {
        // "AuxL..R": the two sides of one name, which ends in the side's letters.
        if (b.empty() || b.size() >= a.size()) return false;
        for (size_t i = a.size() - b.size(); i < a.size(); ++i)
            if (!std::isalpha(static_cast<unsigned char>(a[i]))) return false;
        out.push_back(a);
        out.push_back(a.substr(0, a.size() - b.size()) + b);
        return true;
    }
    if (from.number < 0) return false;
    // Both ends must share a non-empty prefix and count upward.
    if (from.prefix != to.prefix || from.prefix.empty() || to.number < from.number) return false;
    // For "U0102..U1718", k runs over 1, 3, ..., 15, giving "U0102", "U0304" up to "U1516", and
    // then b itself is added.
    if (from.digits == 4 && to.digits == 4 && from.suffix.empty() && to.suffix.empty()) {
        // "U0102..U1718": pairs of two-digit numbers.
        for (int64_t k = from.number / 100; k < to.number / 100; k += 2)
            out.push_back(WriteChoice(from.prefix, k * 100 + k + 1, 4, ""));
        out.push_back(b);
        return true;
    }
    // Each number from a to b is written at a's width; "Ch01..Ch16" gives 16 names, and
    // "Fx1L..Fx4R" gives "Fx1L", "Fx1R" up to "Fx4R", 8 names.
    for (int64_t n = from.number; n <= to.number; ++n) {
        out.push_back(WriteChoice(from.prefix, n, from.digits, from.suffix));
        // "Fx1L..Fx4R": each number with both sides.
        if (from.suffix != to.suffix) out.push_back(WriteChoice(from.prefix, n, from.digits, to.suffix));
    }
    return true;
}

}  // namespace

// Drops a remark starting at " (" and expands the comma-separated items in order; any item that
// cannot be read makes the whole result empty.
std::vector<std::string> ExpandChoiceList(const std::string& text) {
    std::string list = text;
    if (const size_t remark = list.find(" ("); remark != std::string::npos) list = list.substr(0, remark);
    std::vector<std::string> items;
    for (const std::string& item : Split(list, ',')) items.push_back(Trim(item));
    std::vector<std::string> out;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        // For "Fx1L, Fx1R, .., Fx4L, Fx4R" the group is the trailing names numbered 1, which is
        // repeated for 2 and 3, and then "Fx4L" and "Fx4R" are added as plain items.
        if (item == "..") {
            // The items of the last number again, for each number up to the next item's.
            if (out.empty() || i + 1 >= items.size()) return {};
            const NumberedChoice last = ReadChoice(out.back());
            const NumberedChoice next = ReadChoice(items[i + 1]);
            if (last.number < 0 || next.number <= last.number) return {};
            size_t group = out.size();
            while (group > 0 && ReadChoice(out[group - 1]).number == last.number) --group;
            const std::vector<std::string> pattern(out.begin() + static_cast<std::ptrdiff_t>(group), out.end());
            for (int64_t n = last.number + 1; n < next.number; ++n) {
                for (const std::string& name : pattern) {
                    const NumberedChoice c = ReadChoice(name);
                    out.push_back(WriteChoice(c.prefix, n, c.digits, c.suffix));
                }
            }
            continue;
        }
        const size_t dots = item.find("..");
        if (dots == std::string::npos) {
            if (item.empty()) return {};
            out.push_back(item);
            continue;
        }
        if (!ExpandRun(item.substr(0, dots), item.substr(dots + 2), out)) return {};
    }
    return out;
}

// Address lines must come before the first "## " heading, because once an effect has begun every
// later line is read as one of its parameters or skipped.
XAirFacts XAirFacts::Load(const std::string& path) {
    XAirFacts facts;
    XAirEffect* effect = nullptr;
    for (const std::string& line : Lines(path)) {
        if (line.rfind("## ", 0) == 0) {
            facts.effects_.emplace_back();
            effect = &facts.effects_.back();
            std::istringstream in(line.substr(3));
            in >> effect->number >> effect->name;
            continue;
        }
        if (effect != nullptr) {
            // "01 PreDelay: lin 0..200 in 101 steps ms (default 20)"
            const size_t colon = line.find(": ");
            if (line.size() < 4 || !std::isdigit(static_cast<unsigned char>(line[0])) || colon == std::string::npos)
                continue;
            XAirEffectParameter p;
            // The name starts at character 3, after a two-digit number and a space, so "01
            // PreDelay: lin 0..200 ..." gives the name "PreDelay", the kind "lin" and bounds 0 to
            // 200.
            p.name = line.substr(3, colon - 3);
            std::istringstream value(line.substr(colon + 2));
            std::string bounds;
            value >> p.kind >> bounds;
            const size_t dots = bounds.find("..");
            EXPECT_NE(dots, std::string::npos) << line;
            if (dots == std::string::npos) continue;
            p.lo = std::stod(bounds.substr(0, dots));
            p.hi = std::stod(bounds.substr(dots + 2));
            effect->parameters.push_back(p);
            continue;
        }
        if (line.empty() || line[0] != '/') continue;
        // The address pattern ends at the first double space, and its description follows.
        const size_t blank = line.find("  ");
        EXPECT_NE(blank, std::string::npos) << line;
        if (blank == std::string::npos) continue;
        Line entry;
        entry.parameter.pattern = line.substr(0, blank);
        for (const std::string& part : Split(entry.parameter.pattern, '/')) {
            Segment segment;
            // A part "01..16" with digits at both ends of equal width is a numeric range; any
            // other "a..b" part accepts any word.
            const size_t dots = part.find("..");
            if (dots == std::string::npos) {
                segment.literal = part;
            } else {
                const std::string a = part.substr(0, dots);
                const std::string b = part.substr(dots + 2);
                if (AllDigits(a) && AllDigits(b) && a.size() == b.size()) {
                    segment.range = true;
                    segment.first = std::stoll(a);
                    segment.last = std::stoll(b);
                    segment.digits = a.size();
                } else {
                    segment.anyWord = true;
                }
            }
            entry.segments.push_back(segment);
        }
        std::string rest = Trim(line.substr(blank));
        // "[not on A, B]" lists the models that lack this address; it is cut from the text before
        // the type is read.
        const size_t notOn = rest.find("[not on ");
        if (notOn != std::string::npos) {
            for (const std::string& model : Split(rest.substr(notOn + 8, rest.find(']', notOn) - notOn - 8), ','))
                entry.parameter.notOn.push_back(Trim(model));
            rest = Trim(rest.substr(0, notOn));
        }
        // The text after the address decides the type: "(" means a string, "[0.0,1.0]" a float,
        // and any other "[lo,hi]" an integer with those bounds.
        if (rest[0] == '(') {
            entry.parameter.type = 's';
        } else if (rest.rfind("[0.0,1.0]", 0) == 0) {
            entry.parameter.type = 'f';
        } else if (rest[0] == '[') {
            entry.parameter.type = 'i';
            const size_t comma = rest.find(',');
            size_t close = rest.find(']');
            entry.parameter.lo = std::stoll(rest.substr(1, comma - 1));
            entry.parameter.hi = std::stoll(rest.substr(comma + 1, close - comma - 1));
            // "[0,8];[0..4]": the bounds of another strip follow (the main strip's insert).
            if (rest.compare(close + 1, 2, ";[") == 0) close = rest.find(']', close + 1);
            entry.parameter.meaning = Trim(rest.substr(close + 1));
            // The choices, as far as the text before a ';' names them one by one.
            const std::string named = Trim(rest.substr(close + 1, rest.find(';', close + 1) - close - 1));
            if (named.find("..") == std::string::npos) {
                for (const std::string& choice : Split(named, ',')) entry.parameter.choices.push_back(Trim(choice));
            } else {
                std::vector<std::string> all = ExpandChoiceList(named);
                if (static_cast<int64_t>(all.size()) == entry.parameter.hi - entry.parameter.lo + 1)
                    entry.parameter.choices = std::move(all);
            }
        }
        // A line that matched none of the forms above is reported.
        EXPECT_NE(entry.parameter.type, 0) << line;
        facts.lines_.push_back(entry);
    }
    return facts;
}

// The file is loaded on the first call only, and every later call shares that one table.
const XAirFacts& XAirFacts::OfTestData() {
    static const XAirFacts facts = Load(TestDataPath("xair-parameters.txt"));
    return facts;
}

// A line that excludes the model is passed over, so a later line fitting the same address can
// still answer for that model.
const XAirParameter* XAirFacts::Find(const std::string& model, const std::string& address) const {
    for (const Line& line : lines_) {
        if (!line.Fits(address)) continue;
        const auto& notOn = line.parameter.notOn;
        if (std::find(notOn.begin(), notOn.end(), model) == notOn.end()) return &line.parameter;
    }
    return nullptr;
}

// Ignores model exclusions and returns every fitting line in file order.
std::vector<const XAirParameter*> XAirFacts::FindAll(const std::string& address) const {
    std::vector<const XAirParameter*> found;
    for (const Line& line : lines_)
        if (line.Fits(address)) found.push_back(&line.parameter);
    return found;
}

const XAirParameter* XAirFacts::FindAny(const std::string& address) const {
    for (const Line& line : lines_)
        if (line.Fits(address)) return &line.parameter;
    return nullptr;
}

namespace {

// Adds the node paths of one line (its segments but the last) to nodes, each once: parts(i) lists
// what segment i stands for (an empty part, before the address's first "/", adds nothing).
template <typename PartsOf>
void AddNodes(size_t segments, PartsOf parts, std::vector<std::string>& nodes, std::set<std::string>& seen) {
    std::vector<std::string> paths{""};
    for (size_t i = 0; i + 1 < segments; ++i) {
        std::vector<std::string> longer;
        for (const std::string& path : paths)
            for (const std::string& part : parts(i)) longer.push_back(part.empty() ? path : path + "/" + part);
        paths = std::move(longer);
    }
    for (const std::string& path : paths)
        if (seen.insert(path).second) nodes.push_back(path);
}

// Pads with leading zeros up to width, so 7 with width 2 gives "07"; a wider number is left as it
// is.
std::string Digits(int64_t n, size_t width) {
    std::string text = std::to_string(n);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

}  // namespace

std::vector<std::string> SceneTree::Nodes() const {
    std::vector<std::string> nodes;
    std::set<std::string> seen;
    for (const Line& line : lines_) {
        AddNodes(line.segments.size(), [&](size_t i) {
            const Segment& segment = line.segments[i];
            if (!segment.bracket) return std::vector<std::string>{segment.literal};
            if (!segment.items.empty()) return segment.items;
            std::vector<std::string> parts;
            for (int64_t n = segment.first; n <= segment.last; ++n)
                if (!segment.odd || n % 2 == 1) parts.push_back(Digits(n, segment.digits));
            return parts;
        }, nodes, seen);
    }
    return nodes;
}

// Lines the model lacks add no nodes; a word-range segment cannot be listed and is reported.
std::vector<std::string> XAirFacts::Nodes(const std::string& model) const {
    std::vector<std::string> nodes;
    std::set<std::string> seen;
    for (const Line& line : lines_) {
        const auto& notOn = line.parameter.notOn;
        if (std::find(notOn.begin(), notOn.end(), model) != notOn.end()) continue;
        AddNodes(line.segments.size(), [&](size_t i) {
            const Segment& segment = line.segments[i];
            EXPECT_FALSE(segment.anyWord) << line.parameter.pattern << ": a word range names no node";
            if (!segment.range) return std::vector<std::string>{segment.literal};
            std::vector<std::string> parts;
            for (int64_t n = segment.first; n <= segment.last; ++n) parts.push_back(Digits(n, segment.digits));
            return parts;
        }, nodes, seen);
    }
    return nodes;
}

}  // namespace qn::test
