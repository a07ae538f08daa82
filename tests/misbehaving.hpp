#pragma once

// Runs the program that misbehaves as it is told (tests/misbehaving.cpp),
// which the build gives as MISBEHAVING to the tests of the harness.

#include "tests/process.hpp"

#include <string>
#include <vector>

inline process::Result misbehave(const std::vector<std::string>& arguments,
                                 process::Options options = {},
                                 const std::vector<process::Chunk>& input = {}) {
    options.arguments = arguments;
    return process::run(MISBEHAVING, input, options);
}
