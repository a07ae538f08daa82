// egg_cartons: asks for a number of eggs and prints how many full cartons of
// twelve they fill and how many eggs are left over.
// Exit status: 0 cartons printed, 1 unreadable entry, 2 more than a million
// eggs (or a negative count), 74 output not written.

#include "console/standard_streams.hpp"
#include "egg_cartons/dialogue.hpp"

int main() {
    return console::runOnStandardStreams(egg_cartons::runDialogue);
}
