#include "console/dialogue.hpp"

#include "console/read.hpp"
#include "console/write.hpp"
#include "hypotenuse/hypotenuse.hpp"

namespace hypotenuse {

int runDialogue(console::Input& in, console::Output& out) {
    if (!console::prompt(out, "leg leg: ")) {
        return console::kOutputLost;
    }
    const auto [firstNumber, secondNumber] = console::readTwoDoubles(in);
    if (!firstNumber.converted || !secondNumber.converted) {
        return console::fail(out, "Fatal error: invalid input.", 2);
    }
    if (firstNumber.value < 0.0 || secondNumber.value < 0.0) {
        return console::fail(
            out, "One of the sides are negative, make sure that both sides are positive.", 1);
    }
    console::result(out, "hypotenuse is %lf",
                    hypotenuseLength(firstNumber.value, secondNumber.value));
    return 0;
}

} // namespace hypotenuse
