// sphere_volume: asks for the radius of a sphere and prints its volume.
// Exit status: 0 volume printed, 1 unreadable entry, 2 negative radius, 74
// output not written.

#include "console/standard_streams.hpp"
#include "sphere_volume/dialogue.hpp"

int main() {
    return console::runOnStandardStreams(sphere_volume::runDialogue);
}
