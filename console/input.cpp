#include "console/input.hpp"

#include "console/platform.hpp"

#include <cerrno>

namespace console {

// A read that met the end of input sets the end indicator, and one that
// failed sets the error indicator and errno. The error indicator alone does
// not tell: it may be left from an earlier failed read, with errno since set
// by another call (a write that had to wait, say). The indicators are read
// without the stream's lock, as the characters are.
bool readWouldHaveBlocked(std::FILE* in) {
    if (atEnd(in) || !readFailed(in)) {
        return false;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

int characterAfterEmptyRead(std::FILE* in) {
    int c = EOF;
    while (c == EOF && readWouldHaveBlocked(in)) {
        if (errno != EINTR && !waitUntilReady(fileno(in), Wait::toRead)) {
            return EOF;
        }
        std::clearerr(in);
        c = readCharacter(in);
    }
    return c;
}

} // namespace console
