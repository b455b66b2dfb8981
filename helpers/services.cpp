#include "helpers/services.h"

#include "helpers/descriptor_writes.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace qn {

bool Sleeper::AwaitWritable(int fd) {
    pollfd out{fd, POLLOUT, 0};
    while (::poll(&out, 1, -1) < 0 && errno == EINTR) {}
    return true;
}

void Console::WriteErrorLine(std::string_view line) {
    Flush();
    // Straight to the descriptor: no stream object (and no locale) is made for the one line. A
    // write that would wait for room gives up: the line is dropped, as a failing stream drops it.
    std::string bytes(line);
    bytes += '\n';
    WriteToDescriptor(STDERR_FILENO, WriteMode::Plain, bytes, [](int) { return false; });
}

}  // namespace qn
