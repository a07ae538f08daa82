#pragma once

#include <cstdio>

namespace console {

// All that the calculators write goes through these. Write errors are not
// reported: the exit status tells the outcome of the checks, and a lost
// output pipe ends the program by SIGPIPE.

// Writes a prompt and flushes it, so that it shows before the program waits
// for input even when standard output is a pipe.
void prompt(std::FILE* out, const char* text);

// Writes a failure text and gives back the exit status it ends the run with.
int fail(std::FILE* out, const char* text, int status);

// Writes the result text, formatted as by printf.
[[gnu::format(printf, 2, 3)]] void result(std::FILE* out, const char* format, ...);

} // namespace console
