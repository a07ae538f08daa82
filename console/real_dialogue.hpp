#pragma once

// The shape that the dialogues of real numbers share: one prompt, its
// numbers read at once (as "%lf" or "%lf %lf" reads them), refused with one
// text where they are unreadable and with another where they are outside
// the calculator's range, else one result: a text and the number computed,
// as "%lf" prints it. A calculator of this shape gives its texts and two
// functions of its numbers, whether they are in range and what it computes.

#include "console/input.hpp"
#include "console/output.hpp"

#include <string_view>

namespace console {

// A failure text and the exit status that it ends the run with.
struct Refusal {
    std::string_view text;
    int status;
};

struct RealDialogue {
    std::string_view prompt;
    Refusal unreadable;
    Refusal outOfRange;
    const char* resultBeforeNumber; // "area is "
};

int runRealDialogue(Input& in, Output& out, const RealDialogue& texts, bool (*inRange)(double),
                    double (*compute)(double));
int runRealDialogue(Input& in, Output& out, const RealDialogue& texts,
                    bool (*inRange)(double, double), double (*compute)(double, double));

} // namespace console
