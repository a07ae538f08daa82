// hexagon_area: asks for the perimeter of a regular hexagon and prints its area.
// Exit status: 0 area printed, 1 unreadable entry, 2 perimeter not above zero,
// 74 output not written.

#include "console/standard_streams.hpp"
#include "hexagon_area/dialogue.hpp"

int main() {
    return console::runOnStandardStreams(hexagon_area::runDialogue);
}
