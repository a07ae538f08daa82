#include "console/standard_streams.hpp"

#include <cerrno>
#include <unistd.h>

namespace console {

// The input buffer is static, as the stream outlives main; its pages take
// memory only as far as they are filled. Standard output is written by the
// program itself, not through the C library's stream: each text is written
// whole with write(2), waiting where the descriptor cannot take it yet, which
// a stream's buffer cannot do, as it drops what a failed write left. Closing
// reports what a file system finds only after the writes (a network file
// system's full quota, say); a close that a signal interrupts has closed.
int runOnStandardStreams(Dialogue dialogue) {
    static char inputBuffer[kInputBufferSize];
    (void)std::setvbuf(stdin, inputBuffer, _IOFBF, sizeof inputBuffer);
    Output out(STDOUT_FILENO);
    const int status = dialogue(stdin, out);
    const bool closed = close(STDOUT_FILENO) == 0 || errno == EINTR;
    return out.lost() || !closed ? kOutputLost : status;
}

} // namespace console
