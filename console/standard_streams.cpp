#include "console/standard_streams.hpp"

#include "console/platform.hpp"

#include <cstddef>

namespace console {
namespace {

long readStandardInput(void* /*source*/, char* buffer, std::size_t size) {
    return readSome(0, buffer, size);
}

bool writeStandardOutput(void* /*sink*/, const char* bytes, std::size_t size) {
    return writeAll(1, bytes, size);
}

} // namespace

// The input buffer is static, so that its pages take memory only as far as
// a long input fills them. Each text is written whole with one write where
// the descriptor takes it, at once, so that a prompt shows before the
// program waits. Closing reports what a file system finds only after the
// writes (a network file system's full quota, say).
int runOnStandardStreams(Dialogue dialogue) {
    static char inputBuffer[kInputBufferSize];
    setUpStandardStreams();
    Input in(readStandardInput, nullptr, inputBuffer, sizeof inputBuffer);
    Output out(writeStandardOutput, nullptr);
    const int status = dialogue(in, out);
    const bool closed = closeStandardOutput();
    return out.lost() || !closed ? kOutputLost : status;
}

} // namespace console
