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
namespace {

enum class Wait { toRead, toWrite };

// Waits, without using the processor, until the descriptor is ready as
// asked, so that the next call gives data, the end or the real error; a
// signal that interrupts the wait does not end it. Returns false where
// select(2) cannot watch the descriptor (FD_SETSIZE and above; the
// calculators wait only on standard input and output). select rather than
// poll(2): poll refuses (EINVAL) to watch more descriptors than the process
// may open, and a program's limit on open descriptors may be 0 (ulimit -n 0,
// or prlimit(1) while it waits).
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

// Makes the call until it does something: again at once where a signal
// interrupted it, and where the descriptor was left non-blocking and is not
// ready (EAGAIN), once the wait says it is. Any other failure is the
// call's answer: it is not made again.
template <class Call> long retried(int descriptor, Wait wait, Call call) {
    for (;;) {
        const long done = call();
        if (done >= 0) {
            return done;
        }
        const bool notReady = errno == EAGAIN || errno == EWOULDBLOCK;
        if (errno != EINTR && !(notReady && waitUntilReady(descriptor, wait))) {
            return -1;
        }
    }
}

} // namespace

long readSome(int descriptor, char* buffer, std::size_t size) {
    return retried(descriptor, Wait::toRead, [=] { return ::read(descriptor, buffer, size); });
}

long writeSome(int descriptor, const char* bytes, std::size_t size) {
    return retried(descriptor, Wait::toWrite, [=] { return ::write(descriptor, bytes, size); });
}

// A close that a signal interrupts has closed.
bool closeStandardOutput() {
    return close(STDOUT_FILENO) == 0 || errno == EINTR;
}

void setUpStandardStreams() {}

} // namespace console
