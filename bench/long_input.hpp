#pragma once

// The long-input benchmark: see long_input.cpp.

namespace bench {

struct LongInputPlan {
    bool quick = false; // 1 MiB only, three runs, no goal on time: it keeps the mode working
};

// Prints the figures; returns false if a calculator and its plain-C program
// wrote different bytes or ended differently, or if the calculator's CPU time
// (but in the quick run) or instructions miss the goal.
bool runLongInputBenchmark(const LongInputPlan& plan);

} // namespace bench
