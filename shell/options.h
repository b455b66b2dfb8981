#pragma once
// Command-line options with short letters and long names. A short option that takes a value takes
// the next parameter unless that begins with "-"; a long option takes the text after "=".
#include <optional>
#include <string>
#include <vector>

namespace qn {

struct OptionSpec {
    char Short;
    const char* Long;
    bool TakesValue;
};

class CommandLine {
public:
    CommandLine(std::vector<std::string> parameters, std::vector<OptionSpec> specs);
    // Empty when every option is valid, else the message of the first wrong one.
    std::string Check() const;
    bool Has(char shortName) const;
    // The value of the first occurrence (short or long form); empty when it has none.
    std::string Value(char shortName) const;
    // The values of every occurrence, in the order given.
    std::vector<std::string> Values(char shortName) const;
    bool Empty() const { return parameters_.empty(); }

private:
    struct Found {
        char Short;
        std::string Value;
    };
    const OptionSpec* ByShort(char c) const;
    const OptionSpec* ByLong(const std::string& name) const;
    std::vector<Found> Scan(std::string* error) const;

    std::vector<std::string> parameters_;
    std::vector<OptionSpec> specs_;
};

}  // namespace qn
