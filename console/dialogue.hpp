#pragma once

// A calculator's dialogue, as its <name>/dialogue.cpp defines it: compiled
// for each calculator with CALCULATOR defined as its name, which is the
// namespace of its directory (the build defines it for the calculator's
// library and whatever links it: its main, its unit tests, its fuzz target).

#include "console/input.hpp"
#include "console/output.hpp"

#ifndef CALCULATOR
#error "CALCULATOR names the calculator whose dialogue this declares"
#endif

namespace CALCULATOR {

// The whole dialogue, reading from in and writing to out; returns the exit
// status.
int runDialogue(console::Input& in, console::Output& out);

} // namespace CALCULATOR
