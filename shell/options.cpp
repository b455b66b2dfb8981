/*
 * CommandLine keeps the raw parameters and the option specs and works everything out again on each
 * query. Scan turns the parameters into (short letter, value) pairs, with a long name mapped to
 * its spec's short letter. Check keeps only Scan's first error message. Has, Value and Values pass
 * no error string and use whatever pairs parsed.
 */
#include "shell/options.h"

namespace qn {

CommandLine::CommandLine(std::vector<std::string> parameters, std::vector<OptionSpec> specs)
    : parameters_(std::move(parameters)), specs_(std::move(specs)) {}

// Linear search; when two specs share a letter or name, the first one wins.
const OptionSpec* CommandLine::ByShort(char c) const {
    for (const auto& s : specs_)
        if (s.Short == c) return &s;
    return nullptr;
}

const OptionSpec* CommandLine::ByLong(const std::string& name) const {
    for (const auto& s : specs_)
        if (name == s.Long) return &s;
    return nullptr;
}

std::vector<CommandLine::Found> CommandLine::Scan(std::string* error) const {
    std::vector<Found> found;
    auto fail = [&](std::string message) {
        // Only the first message is kept, and none when error is null. A failing parameter is
        // skipped and the scan goes on.
        if (error && error->empty()) *error = std::move(message);
    };
    for (size_t i = 0; i < parameters_.size(); ++i) {
        const std::string& p = parameters_[i];
        // Positions count from 1.
        const std::string position = std::to_string(i + 1);
        if (p.size() < 2 || p[0] != '-') continue;  // not an option (a value or a plain word)
        if (p[1] == '-') {
            std::string name = p.substr(2);
            std::string value;
            bool hasValue = false;
            // "--port=" counts as having a value, an empty one.
            if (size_t eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.erase(eq);
                hasValue = true;
            }
            const OptionSpec* spec = ByLong(name);
            if (!spec) {
                fail("Invalid option at position " + position + ": \"" + name + "\"");
                continue;
            }
            if (hasValue && !spec->TakesValue) {
                fail("Option at position " + position + " does not allow an argument: " + name);
                continue;
            }
            // A long option's value comes only after "=": "--ip 10.0.0.1" gives the option none.
            if (!hasValue && spec->TakesValue) {
                fail("Option at position " + position + " needs an argument : " + name);
                continue;
            }
            found.push_back({spec->Short, value});
            continue;
        }
        // One or more short letters; a letter that takes a value ends the group.
        for (size_t k = 1; k < p.size(); ++k) {
            const OptionSpec* spec = ByShort(p[k]);
            // Letters before the unknown one stay found, and the rest of the group is dropped.
            if (!spec) {
                fail("Invalid option at position " + position + ": \"" + std::string(1, p[k]) + "\"");
                break;
            }
            if (!spec->TakesValue) {
                found.push_back({spec->Short, ""});
                continue;
            }
            if (k + 1 < p.size()) {
                found.push_back({spec->Short, p.substr(k + 1)});
            } else if (i + 1 < parameters_.size() && (parameters_[i + 1].empty() || parameters_[i + 1][0] != '-')) {
                found.push_back({spec->Short, parameters_[i + 1]});
                ++i;
            } else {
                fail("Option at position " + position + " needs an argument : " + std::string(1, p[k]));
            }
            break;
        }
    }
    return found;
}

std::string CommandLine::Check() const {
    std::string error;
    Scan(&error);
    return error;
}

bool CommandLine::Has(char shortName) const {
    for (const auto& f : Scan(nullptr))
        if (f.Short == shortName) return true;
    return false;
}

// Empty both when the option is missing and when it was given an empty value; Has tells the two
// apart.
std::string CommandLine::Value(char shortName) const {
    for (const auto& f : Scan(nullptr))
        if (f.Short == shortName) return f.Value;
    return "";
}

std::vector<std::string> CommandLine::Values(char shortName) const {
    std::vector<std::string> values;
    for (const auto& f : Scan(nullptr))
        if (f.Short == shortName) values.push_back(f.Value);
    return values;
}

}  // namespace qn
