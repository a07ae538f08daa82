#pragma once

#include <cstdio>

namespace console {

// Writes a prompt and flushes it, so that it shows before the program waits
// for input even when standard output is a pipe.
void prompt(std::FILE* out, const char* text);

// Writes a failure text and gives back the exit status it ends the run with.
int fail(std::FILE* out, const char* text, int status);

} // namespace console
