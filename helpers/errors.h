#pragma once
// Errors that end the program. Library code throws them; only the shell catches them, prints the
// message, closes the log and exits with status 1.
#include <stdexcept>
#include <string>

namespace qn {

class ProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A word that had to be a number and is not: "\"<word>\" is an invalid integer".
class ConversionError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// A file that cannot be opened, read or written.
class FileError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// A wrong command-line option.
class OptionError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// Ctrl-C or a terminate signal. Not an error and on purpose no std::exception, so that nothing that
// handles the errors of one command takes it for one: it reaches the shell, which ends the program
// cleanly (the output list written, the log closed, the console's colours reset) and then by the
// signal itself, so the shell sees 128 + the signal's number.
struct StopRequest {
    int Signal = 0;
};

}  // namespace qn
