#pragma once

// What the console library asks of the system, in one place: reading a
// descriptor into a block and writing a block to one, each call taking as
// much of it as it can, closing standard output and setting up the standard
// streams. Each platform's side is a folder of console/,
// posix/ or windows/, which the build picks, and keeps its system's own
// policy for a read or write that cannot be done yet: the POSIX side makes
// a call that a signal interrupted again, and waits where a descriptor left
// non-blocking has nothing to give or no room yet; the Windows side has
// nothing to wait for, as the C runtime's reads and writes wait themselves.
// Above this, the readers and writers see bytes, the end, or a failure,
// and never name a platform.

#include <cstddef>

namespace console {

// Reads at most size bytes into the buffer: gives back how many it read, at
// least one; 0 at the end of input; or -1 where the read failed.
long readSome(int descriptor, char* buffer, std::size_t size);

// Writes some of the bytes, at least one: gives back how many it wrote, or
// -1 where the write failed (a full disk, a closed descriptor, a pipe whose
// reader is gone, a file at its size limit).
long writeSome(int descriptor, const char* bytes, std::size_t size);

// Closes standard output, and says whether all that was written to it is
// written: a file system may report a failure only at the close.
bool closeStandardOutput();

// Sets up the standard streams before the dialogue.
void setUpStandardStreams();

} // namespace console
