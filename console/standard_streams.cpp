#include "console/standard_streams.hpp"

#include "console/platform.hpp"

namespace console {

// The input buffer is static, as the stream outlives main; its pages take
// memory only as far as they are filled. Standard output is written by the
// program itself, not through the C library's stream: each text is written
// whole with write(2), waiting where the descriptor cannot take it yet, which
// a stream's buffer cannot do, as it drops what a failed write left. Closing
// reports what a file system finds only after the writes (a network file
// system's full quota, say).
int runOnStandardStreams(Dialogue dialogue) {
    static char inputBuffer[kInputBufferSize];
    setUpStandardStreams(inputBuffer, sizeof inputBuffer);
    Output out(1);
    const int status = dialogue(stdin, out);
    const bool closed = closeStandardOutput();
    return out.lost() || !closed ? kOutputLost : status;
}

} // namespace console
