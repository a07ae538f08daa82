// Every calculator's main, compiled for each with CALCULATOR defined as its
// name: its dialogue on standard input and output. What each asks, answers
// and exits with is in its manual page.

#include "console/dialogue.hpp"
#include "console/standard_streams.hpp"

int main() {
    return console::runOnStandardStreams(CALCULATOR::runDialogue);
}
