#include "console/standard_streams.hpp"

#include "console/write.hpp"

namespace console {

// The buffers are static, as the streams outlive main; their pages take
// memory only as far as they are filled. With both set here, a run allocates
// nothing. Every prompt is flushed as it is written, so full buffering shows
// the same bytes at the same moments on a terminal as on a pipe.
int runOnStandardStreams(Dialogue dialogue) {
    static char inputBuffer[kInputBufferSize];
    static char outputBuffer[kOutputBufferSize];
    (void)std::setvbuf(stdin, inputBuffer, _IOFBF, sizeof inputBuffer);
    (void)std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    return finishOutput(stdout, dialogue(stdin, stdout));
}

} // namespace console
