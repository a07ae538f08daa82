#include "console/standard_streams.hpp"

#include "console/platform.hpp"

namespace console {

// The input buffer is static, so that its pages take memory only as far as
// a long input fills them. Each text is written whole with one write where
// the descriptor takes it, at once, so that a prompt shows before the
// program waits. Closing reports what a file system finds only after the
// writes (a network file system's full quota, say).
int runOnStandardStreams(Dialogue dialogue) {
    static char inputBuffer[kInputBufferSize];
    setUpStandardStreams();
    Input in(0, inputBuffer, sizeof inputBuffer);
    Output out(1);
    const int status = dialogue(in, out);
    const bool closed = closeStandardOutput();
    return out.lost() || !closed ? kOutputLost : status;
}

} // namespace console
