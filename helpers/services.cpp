#include "helpers/services.h"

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
    // Straight to the descriptor: no stream object (and no locale) is made for the one line.
    std::string text(line);
    text += '\n';
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        rest.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace qn
