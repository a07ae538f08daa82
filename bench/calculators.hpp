#pragma once

// A calculator as the benchmark runs it: its program and the same dialogue
// written in plain C, both found by its name.

#include "tests/programs.hpp"

#include <string>

namespace bench {

struct Calculator {
    std::string name;
    std::string program;
    std::string baseline;
};

inline Calculator calculator(const std::string& name) {
    return {name, programs::path(name), std::string(BASELINE_DIR) + "/" + name};
}

inline const std::string kEmptyProgram = std::string(BASELINE_DIR) + "/empty";

} // namespace bench
