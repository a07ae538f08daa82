// The POSIX side of the console library's seam (console/platform.hpp).

// FD_SET is used below on a descriptor already checked against FD_SETSIZE;
// fortified, it would check it once more through a function of the C
// library's, which every run pays to look up as it starts.
#undef _FORTIFY_SOURCE

#include "console/platform.hpp"

#include <cerrno>
#include <cstddef>
#include <sys/select.h>
#include <unistd.h>

namespace console {

// select(2) rather than poll(2): poll refuses (EINVAL) to watch more
// descriptors than the process may open, and a program's limit on open
// descriptors may be 0 (ulimit -n 0, or prlimit(1) while it waits).
bool waitUntilReady(int descriptor, Wait wait) {
    if (descriptor < 0 || descriptor >= FD_SETSIZE) {
        return false;
    }
    fd_set watched;
    int ready = 0;
    do {
        FD_ZERO(&watched);
        FD_SET(static_cast<std::size_t>(descriptor), &watched);
        fd_set* const reading = wait == Wait::toRead ? &watched : nullptr;
        ready = select(descriptor + 1, reading, reading == nullptr ? &watched : nullptr, nullptr,
                       nullptr);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

long writeSome(int descriptor, const char* bytes, std::size_t size) {
    return ::write(descriptor, bytes, size);
}

// A close that a signal interrupts has closed.
bool closeStandardOutput() {
    return close(STDOUT_FILENO) == 0 || errno == EINTR;
}

void setUpStandardStreams(char* inputBuffer, std::size_t size) {
    (void)std::setvbuf(stdin, inputBuffer, _IOFBF, size);
}

} // namespace console
