#pragma once
// What became of what a run asked. Every place that cannot do what a command asked records why here
// (and says so on a line of its own); a one-shot run's exit code is read from it alone.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qn {

struct SharedState;

enum class Outcome {
    Done,        // asked and done
    Refused,     // a word, value or index the program or the console does not take: nothing sent
    Unanswered,  // a query or read-back the console left unanswered (or cut by a stop signal)
    NotSent,     // a datagram that could not leave, or no console to send to
};
// An error that ends the command or the run is an exception, caught by the shell, which gives its
// exit code 1 itself; it is not recorded here.

class RunOutcomes {
public:
    void Record(Outcome outcome) { ++counts_[static_cast<size_t>(outcome)]; }
    int Count(Outcome outcome) const { return counts_[static_cast<size_t>(outcome)]; }
    // Whether everything asked so far happened: no refusal, no unanswered query, nothing unsent.
    bool AllDone() const {
        return Count(Outcome::Refused) == 0 && Count(Outcome::Unanswered) == 0 && Count(Outcome::NotSent) == 0;
    }
    // How many outcomes of any kind were recorded.
    int Total() const { return counts_[0] + counts_[1] + counts_[2] + counts_[3]; }

private:
    std::array<int, 4> counts_{};
};

// The line of a value word, number or answer that names nothing the parameter can take.
inline constexpr std::string_view IncorrectValueLine = "Incorrect value";

// Adds line to OutputList and records a refusal.
void Refuse(SharedState& state, std::string line);

// Records that a command did what it asked without sending or showing anything (a pause, a
// setting of the program, a buffer emptied): a sentence that leaves no trace at all is refused.
void RecordDone(SharedState& state);

// What a sentence left behind so far: datagrams handed to the link (but the queries the program
// sent only to read a value it works from, such as a strip pair's link), lines added for the user
// and outcomes recorded. A sentence after which none of them moved did nothing and said nothing.
struct Trace {
    long long Datagrams = 0;
    long long Lines = 0;
    int Outcomes = 0;
    friend bool operator==(const Trace&, const Trace&) = default;
};
Trace TraceOf(const SharedState& state);

// The refusals that name the first word the program could not use, the word in quotes as typed:
// "Error: "fadr" is no parameter of a channel"; a word left out, "Error: A parameter of a channel
// is missing after "1"" (before: the word it should follow).
void RefuseParameterWord(SharedState& state, std::string_view word, std::string_view before, std::string_view what);
// "Error: "usb" does not take "eject""; a word left out, "Error: A word is missing after "usb"".
void RefuseWordAfter(SharedState& state, std::string_view words, std::string_view word);

}  // namespace qn
