// hypotenuse: asks for the two legs of a right triangle and prints the length
// of its hypotenuse.
// Exit status: 0 length printed, 1 a negative leg, 2 unreadable entry, 74
// output not written.

#include "console/standard_streams.hpp"
#include "hypotenuse/dialogue.hpp"

int main() {
    return console::runOnStandardStreams(hypotenuse::runDialogue);
}
