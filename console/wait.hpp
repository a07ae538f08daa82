#pragma once

namespace console {

enum class Wait {
    toRead,  // until a read gives data, the end of input or its error
    toWrite, // until a write takes bytes or gives its error
};

// Waits, without using the processor, until the descriptor is ready as
// asked, so that the next read or write gives data, the end or the real
// error; a signal that interrupts the wait does not end it. Returns false
// where there is nothing to wait on: no descriptor (-1, as for a stream in
// memory), or one that select(2) cannot watch (FD_SETSIZE and above; the
// calculators wait only on standard input and output); on Windows always,
// whose C runtime never reports a descriptor that is not ready. Each
// platform's side of it is its console/<platform>/platform.cpp.
bool waitUntilReady(int descriptor, Wait wait);

} // namespace console
