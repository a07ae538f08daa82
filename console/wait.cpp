/*
 * Sleeps in poll with no time limit until the descriptor is ready, starting over when a signal
 * interrupts it.
 */
#include "console/wait.hpp"

#include <cerrno>
#include <poll.h>

namespace console {

bool waitUntilReady(int descriptor, short events) {
    // poll ignores a negative descriptor, so without this check the wait would never end.
    if (descriptor < 0) {
        return false;
    }
    pollfd watched{descriptor, events, 0};
    for (;;) {
        const int ready = poll(&watched, 1, -1);
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

} // namespace console
