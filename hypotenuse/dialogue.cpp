/*
 * Hands the texts, range check and formula for two legs to the shared real-number dialogue.
 */
#include "console/dialogue.hpp"

#include "console/real_dialogue.hpp"
#include "hypotenuse/hypotenuse.hpp"

namespace hypotenuse {

int runDialogue(console::Input& in, console::Output& out) {
    // The refusal of unreadable input stands first although its status is 2; a negative leg gives
    // 1.
    static constexpr console::RealDialogue kTexts{
        "leg leg: ",
        {"Fatal error: invalid input.", 2},
        {"One of the sides are negative, make sure that both sides are positive.", 1},
        "hypotenuse is "};
    return console::runRealDialogue(
        in, out, kTexts,
        [](double firstLeg, double secondLeg) { return firstLeg >= 0.0 && secondLeg >= 0.0; },
        hypotenuseLength);
}

} // namespace hypotenuse
