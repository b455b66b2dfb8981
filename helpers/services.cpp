#include "helpers/services.h"

#include <poll.h>

#include <cerrno>
#include <iostream>

namespace qn {

bool Sleeper::AwaitWritable(int fd) {
    pollfd out{fd, POLLOUT, 0};
    while (::poll(&out, 1, -1) < 0 && errno == EINTR) {}
    return true;
}

void Console::WriteErrorLine(std::string_view line) {
    Flush();
    std::cerr << line << std::endl;
}

}  // namespace qn
