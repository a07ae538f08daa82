#pragma once

#include <cstddef>
#include <cstdio>

namespace console {

// A calculator's whole dialogue on a pair of streams; returns the exit status.
using Dialogue = int (*)(std::FILE* in, std::FILE* out);

// Runs the dialogue on standard input and output and gives back the status
// the program ends with: the dialogue's, or 74 if output was lost (see
// finishOutput). Standard input is read in blocks of kInputBufferSize.
int runOnStandardStreams(Dialogue dialogue);

// As large as a pipe's default capacity: a long input costs a sixteenth of
// the reads of the C library's default 4 KiB blocks, and memory stays bounded.
inline constexpr std::size_t kInputBufferSize = 65536;

// Holds any prompt and result at once (the longest, a hypotenuse near the
// largest double, is some 330 bytes).
inline constexpr std::size_t kOutputBufferSize = 4096;

} // namespace console
