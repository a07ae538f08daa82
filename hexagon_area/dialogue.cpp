#include "console/dialogue.hpp"

#include "console/read.hpp"
#include "console/write.hpp"
#include "hexagon_area/hexagon_area.hpp"

namespace hexagon_area {

int runDialogue(console::Input& in, console::Output& out) {
    if (!console::prompt(out, "perimeter: ")) {
        return console::kOutputLost;
    }
    const auto perimeter = console::readDouble(in);
    if (!perimeter.converted) {
        return console::fail(out, "Fatal error: Invalid input.", 1);
    }
    if (perimeter.value <= 0.0) {
        return console::fail(out, "Fatal error: perimeter should be positive and non-zero.", 2);
    }
    const double side = perimeter.value / 6.0;
    console::result(out, "area is %lf", hexagonArea(side));
    return 0;
}

} // namespace hexagon_area
