#pragma once
// Writes to a descriptor that never block out of reach of the stop signals: a write that would
// block waits through a function that also watches for them.
#include <functional>
#include <string_view>

namespace qn {

// How a descriptor is written so that no write blocks for long.
enum class WriteMode {
    Plain,        // a regular file or a block device: a write never waits for a reader
    NonBlocking,  // its own open file description is non-blocking: a full one says so at once
    Socket,       // a socket: each send is non-blocking by itself
    PollFirst,    // blocking and shared: each write waits until there is room, and writes no more
                  // than the pipe takes at once
};

// The mode for fd as it stands (its kind and its flags).
WriteMode WriteModeOf(int fd);

// Waits until fd takes more bytes; false: give up and drop what is left. It may throw (a stop).
using AwaitWritableFn = std::function<bool(int fd)>;

// Writes every byte of bytes to fd. Returns 0 when they all went out or were given up by
// awaitWritable (dropped), otherwise the errno of the write that failed.
int WriteToDescriptor(int fd, WriteMode mode, std::string_view bytes, const AwaitWritableFn& awaitWritable);

// Opens the file description of fd (a pipe, a FIFO or a terminal) anew, non-blocking, in fd's place,
// so that this process writes it without blocking while whoever shares the old description keeps
// its flags. True when fd is now non-blocking; false leaves fd as it was.
bool ReopenNonBlocking(int fd);

}  // namespace qn
