#pragma once

#include <cstdio>

namespace console {

// All that the calculators write goes through these, and is checked once, at
// the end, by finishOutput. A lost output pipe ends the program by SIGPIPE.

// Writes a prompt and flushes it, so that it shows before the program waits
// for input even when standard output is a pipe.
void prompt(std::FILE* out, const char* text);

// Writes a failure text and gives back the exit status it ends the run with.
int fail(std::FILE* out, const char* text, int status);

// Writes the result text, formatted as by printf.
[[gnu::format(printf, 2, 3)]] void result(std::FILE* out, const char* format, ...);

// Flushes and closes the output, and gives back the status the run ends
// with: the status of the checks, or EX_IOERR (74) of sysexits.h if any of
// the output could not be written, so that no script takes a lost answer for
// an answer.
int finishOutput(std::FILE* out, int status);

} // namespace console
