#pragma once

#include "console/input.hpp"
#include "console/output.hpp"

#include <cstddef>

namespace console {

// A calculator's whole dialogue: it reads from in, writes to out, and returns
// the exit status.
using Dialogue = int (*)(Input& in, Output& out);

// Runs the dialogue on standard input and output and gives back the status
// the program ends with: the dialogue's, or EX_IOERR (74) of sysexits.h if
// any of the output could not be written, so that no script takes a lost
// answer for an answer. Standard input is read in blocks of kInputBufferSize.
int runOnStandardStreams(Dialogue dialogue);

// As large as a pipe's default capacity: a long input takes few reads, and
// memory stays bounded.
inline constexpr std::size_t kInputBufferSize = 65536;

} // namespace console
