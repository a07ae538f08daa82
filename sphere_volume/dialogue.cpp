#include "console/dialogue.hpp"

#include "console/read.hpp"
#include "console/write.hpp"
#include "sphere_volume/sphere_volume.hpp"

namespace sphere_volume {

int runDialogue(console::Input& in, console::Output& out) {
    if (!console::prompt(out, "radius: ")) {
        return console::kOutputLost;
    }
    const auto radius = console::readDouble(in);
    if (!radius.converted) {
        return console::fail(out, "Fatal error: invalid input", 1);
    }
    if (radius.value < 0.0) {
        return console::fail(out, "Fatal error: radius should be positive", 2);
    }
    console::result(out, "volume is %lf", sphereVolume(radius.value));
    return 0;
}

} // namespace sphere_volume
