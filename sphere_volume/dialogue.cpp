/*
 * Hands the sphere's texts, range check and volume formula to the shared real-number dialogue.
 */
#include "console/dialogue.hpp"

#include "console/real_dialogue.hpp"
#include "sphere_volume/sphere_volume.hpp"

namespace sphere_volume {

// Zero and negative zero are in range.
int runDialogue(console::Input& in, console::Output& out) {
    static constexpr console::RealDialogue kTexts{"radius: ",
                                                  {"Fatal error: invalid input", 1},
                                                  {"Fatal error: radius should be positive", 2},
                                                  "volume is "};
    // A radius of -0.0 passes this comparison and keeps its sign through the cube, giving
    // -0.000000; a NaN would not pass.
    return console::runRealDialogue(
        in, out, kTexts, [](double radius) { return radius >= 0.0; }, sphereVolume);
}

} // namespace sphere_volume
