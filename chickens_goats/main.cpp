// chickens_goats: asks for the heads and legs counted in a yard of chickens
// and goats, and prints how many of each there are.
// Exit status: 0 counts printed, 1 unreadable entry, 2 legs outside the range
// the heads allow, 3 an odd number of legs, 74 output not written.

#include "chickens_goats/dialogue.hpp"
#include "console/standard_streams.hpp"

int main() {
    return console::runOnStandardStreams(chickens_goats::runDialogue);
}
