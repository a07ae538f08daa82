#pragma once

// What the console library asks of the system, in one place: reading a
// character of a stream without taking its lock, telling its end from its
// error, waiting for a descriptor that is not ready (console/wait.hpp),
// writing, closing standard output and setting up the standard streams. Each
// platform's side is a folder of console/, posix/ or windows/, which the
// build picks: its platform.cpp, and its platform_streams.hpp, which holds
// the character functions, inline, as they are called for each character.
// The readers and writers above this never name a platform.

#include "console/wait.hpp"

#include <cstddef>
#include <cstdio>

namespace console {

// Writes some of the bytes, as write(2) does: gives back how many it took,
// or -1 with errno.
long writeSome(int descriptor, const char* bytes, std::size_t size);

// Closes standard output, and says whether all that was written to it is
// written: a file system may report a failure only at the close.
bool closeStandardOutput();

// Sets up the standard streams before the dialogue, with standard input
// read in blocks of the buffer given, which outlives the program's main.
void setUpStandardStreams(char* inputBuffer, std::size_t size);

} // namespace console

// The side's inline character functions, each the platform's cheapest
// reading of a stream of one thread:
//   int readCharacter(std::FILE*)   the next character, or EOF
//   bool atEnd(std::FILE*)          the stream's end indicator is set
//   bool readFailed(std::FILE*)     its error indicator is set
#include "platform_streams.hpp"
