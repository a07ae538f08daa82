// The Windows side of the console library's seam (console/platform.hpp),
// on the C runtime's descriptors.

#include "console/platform.hpp"

#include <climits>
#include <cstddef>
#include <fcntl.h>
#include <io.h>

namespace console {

// The C runtime's reads and writes of a console, pipe or file block until
// they can be done: none reports a descriptor that is not ready yet, so
// there is never anything to wait for.
bool waitUntilReady(int /*descriptor*/, Wait /*wait*/) {
    return false;
}

// The C runtime counts in unsigned int; a longer text is written in parts.
long writeSome(int descriptor, const char* bytes, std::size_t size) {
    const auto part = static_cast<unsigned int>(size < INT_MAX ? size : INT_MAX);
    return _write(descriptor, bytes, part);
}

bool closeStandardOutput() {
    return _close(1) == 0;
}

// Standard output is binary, so that every text is written byte for byte,
// as on any other system: text mode would write a line break as CR LF.
// Standard input stays in text mode, as Windows programs read it: CR LF is
// read as a line break, and Ctrl-Z at the start of a line ends the input.
void setUpStandardStreams(char* inputBuffer, std::size_t size) {
    (void)_setmode(1, _O_BINARY);
    (void)std::setvbuf(stdin, inputBuffer, _IOFBF, size);
}

} // namespace console
