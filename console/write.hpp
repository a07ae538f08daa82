#pragma once

#include "console/output.hpp"

#include <cstddef>

namespace console {

// All that a dialogue writes goes through these, each text at once and whole;
// a prompt that was not written ends the dialogue at once, and whether the
// rest was written is told at the end, by Output::lost.
// Texts are the program's own literals, so their lengths are known as they
// compile.

// Writes a prompt: it shows before the program waits for input. Gives back
// whether it was written; where it was not, no one can answer it, and the
// dialogue ends at once with kOutputLost, reading nothing.
template <std::size_t Size> [[nodiscard]] bool prompt(Output& out, const char (&text)[Size]) {
    out.write(text, Size - 1);
    return !out.lost();
}

// Writes a failure text and gives back the exit status it ends the run with.
template <std::size_t Size> int fail(Output& out, const char (&text)[Size], int status) {
    out.write(text, Size - 1);
    return status;
}

// Writes the result text, formatted as by printf.
[[gnu::format(printf, 2, 3)]] void result(Output& out, const char* format, ...);

} // namespace console
