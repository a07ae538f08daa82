#pragma once

#include "console/output.hpp"

#include <cstddef>
#include <string_view>

namespace console {

// All that a dialogue writes goes through these, each text at once and whole;
// a prompt that was not written ends the dialogue at once, and whether the
// rest was written is told at the end, by Output::lost.
// Texts are the program's own literals, so their lengths are known as they
// compile: a literal is taken as an array, whose size the compiler knows at
// any optimisation, and a table of texts holds them as constexpr views.

// Writes a prompt: it shows before the program waits for input. Gives back
// whether it was written; where it was not, no one can answer it, and the
// dialogue ends at once with kOutputLost, reading nothing.
[[nodiscard]] inline bool prompt(Output& out, std::string_view text) {
    out.write(text.data(), text.size());
    return !out.lost();
}
template <std::size_t Size> [[nodiscard]] bool prompt(Output& out, const char (&text)[Size]) {
    return prompt(out, std::string_view(text, Size - 1));
}

// Writes a failure text and gives back the exit status it ends the run with.
inline int fail(Output& out, std::string_view text, int status) {
    out.write(text.data(), text.size());
    return status;
}
template <std::size_t Size> int fail(Output& out, const char (&text)[Size], int status) {
    return fail(out, std::string_view(text, Size - 1), status);
}

// Writes the result text, formatted as by printf.
[[gnu::format(printf, 2, 3)]] void result(Output& out, const char* format, ...);

} // namespace console
