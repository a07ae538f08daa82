#include "console/input.hpp"

#include "console/wait.hpp"

#include <cerrno>

namespace console {

// A read that met the end of input sets the end indicator, and one that
// failed sets the error indicator and errno. The error indicator alone does
// not tell: it may be left from an earlier failed read, with errno since set
// by another call (a write that had to wait, say). The indicators are read
// without the stream's lock, as the characters are: where glibc's headers
// optimise (__OPTIMIZE__, any -O), these forms are inline, where the others
// are functions that every run pays to look up as it starts; an unoptimised
// build imports them as functions too.
bool readWouldHaveBlocked(std::FILE* in) {
    if (feof_unlocked(in) != 0 || ferror_unlocked(in) == 0) {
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
        c = getc_unlocked(in);
    }
    return c;
}

} // namespace console
