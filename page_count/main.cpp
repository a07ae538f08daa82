// page_count: asks how many lines fit on a page and how many lines are to be
// printed, and prints how many pages the printout takes.
// Exit status: 0 pages printed, 1 first entry unreadable, 2 second entry
// unreadable, 3 an entry below 1, 74 output not written.

#include "console/standard_streams.hpp"
#include "page_count/dialogue.hpp"

int main() {
    return console::runOnStandardStreams(page_count::runDialogue);
}
