#pragma once

// A calculator as the benchmark runs it: its program and the same dialogue
// written in plain C, both found by its name.

#include "tests/programs.hpp"

#include <string>
#include <vector>

namespace bench {

struct Calculator {
    std::string name;
    std::string program;
    std::string baseline;
};

// The plain-C program of that name, built beside the benchmark.
inline std::string baselinePath(const std::string& name) {
    return std::string(BASELINE_DIR) + "/" + name;
}

inline Calculator calculator(const std::string& name) {
    return {name, programs::path(name), baselinePath(name)};
}

// Every calculator on the list.
inline std::vector<Calculator> calculators() {
    std::vector<Calculator> all;
    for (const std::string& name : programs::listed()) {
        all.push_back(calculator(name));
    }
    return all;
}

inline const std::string kEmptyProgram = baselinePath("empty");

} // namespace bench
