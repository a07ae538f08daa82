#pragma once

// The long-input benchmark: see long_input.cpp.

namespace bench {

struct LongInputPlan {
    bool quick = false; // 1 MiB only, three runs: it keeps the mode working
};

// Prints the figures; returns false if a calculator and its plain-C program
// wrote different bytes or ended differently, or if the calculator's
// instructions are not fewer than plain C's.
bool runLongInputBenchmark(const LongInputPlan& plan);

} // namespace bench
