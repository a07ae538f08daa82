#pragma once

// A calculator as the benchmark runs it: its program and the same dialogue
// written in plain C, both by name from the tables the build generates.

#include "programs/baselines.hpp"
#include "programs/calculators.hpp"

namespace bench {

struct Calculator {
    const char* name;
    const char* program;
    const char* baseline;
};

consteval Calculator calculator(const char* name) {
    return {name, programs::pathIn(programs::kCalculators, name),
            programs::pathIn(programs::kBaselines, name)};
}

inline constexpr const char* kEmptyProgram = programs::pathIn(programs::kBaselines, "empty");

} // namespace bench
