#include "console/input.hpp"

#include <cerrno>
#include <poll.h>

namespace console {
namespace {

// The stream's last read failed only because no data had come yet, or a
// signal interrupted it. errno is that read's: the error indicator is
// cleared below after each such read, so it was set by this one.
bool readWouldHaveBlocked(std::FILE* in) {
    return stream::errorSeen(in) && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

// Returns false where the descriptor cannot be waited on.
bool waitUntilReadable(int fd) {
    pollfd descriptor{fd, POLLIN, 0};
    for (;;) {
        const int ready = poll(&descriptor, 1, -1);
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

} // namespace

int characterAfterEmptyRead(std::FILE* in) {
    int c = EOF;
    while (c == EOF && readWouldHaveBlocked(in)) {
        if (errno != EINTR && !waitUntilReadable(stream::descriptor(in))) {
            return EOF;
        }
        stream::clearIndicators(in);
        c = getc_unlocked(in);
    }
    return c;
}

} // namespace console
