// The Windows side of the console library's seam (console/platform.hpp),
// on the C runtime's descriptors. Its reads and writes of a console, pipe or
// file wait themselves until they can be done, and none reports a
// descriptor that is not ready yet: there is nothing to wait for or try
// again here, and a failure is the answer.

#include "console/platform.hpp"

#include <climits>
#include <cstddef>
#include <fcntl.h>
#include <io.h>

namespace console {
namespace {

// The C runtime counts in unsigned int; a longer block is done in parts.
unsigned int partOf(std::size_t size) {
    return static_cast<unsigned int>(size < INT_MAX ? size : INT_MAX);
}

} // namespace

// Standard input is in the C runtime's text mode, as Windows programs read
// it: _read gives CR LF as a line break, and ends the input at Ctrl-Z.
long readSome(int descriptor, char* buffer, std::size_t size) {
    return _read(descriptor, buffer, partOf(size));
}

long writeSome(int descriptor, const char* bytes, std::size_t size) {
    return _write(descriptor, bytes, partOf(size));
}

bool closeStandardOutput() {
    return _close(1) == 0;
}

// Standard output is binary, so that every text is written byte for byte,
// as on any other system: text mode would write a line break as CR LF.
void setUpStandardStreams() {
    (void)_setmode(1, _O_BINARY);
}

} // namespace console
