/*
 * Hands the hexagon's texts, range check and area formula to the shared real-number dialogue.
 */
#include "console/dialogue.hpp"

#include "console/real_dialogue.hpp"
#include "hexagon_area/hexagon_area.hpp"

namespace hexagon_area {

int runDialogue(console::Input& in, console::Output& out) {
    static constexpr console::RealDialogue kTexts{
        "perimeter: ",
        {"Fatal error: Invalid input.", 1},
        {"Fatal error: perimeter should be positive and non-zero.", 2},
        "area is "};
    // Six equal sides: a perimeter of 12 gives side 2 and prints 10.392305.
    return console::runRealDialogue(
        in, out, kTexts, [](double perimeter) { return perimeter > 0.0; },
        [](double perimeter) { return hexagonArea(perimeter / 6.0); });
}

} // namespace hexagon_area
