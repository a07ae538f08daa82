#pragma once

#include "tests/process.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

// Instructions of one run, from callgrind's "Collected : N" line: the same
// for the same program and input whatever else the machine is doing.
inline long long countInstructions(const std::string& program,
                                   const std::vector<process::Chunk>& input,
                                   process::Options options = {}) {
    options.arguments = {"--tool=callgrind", "--callgrind-out-file=/dev/null", program};
    const auto result = process::run(VALGRIND, input, options);
    const auto at = result.err.find("Collected : ");
    if (result.exitStatus != 0 || at == std::string::npos) {
        (void)std::fprintf(stderr, "callgrind failed on %s:\n%s", program.c_str(),
                           result.err.c_str());
        std::exit(1);
    }
    return std::strtoll(result.err.c_str() + at + std::strlen("Collected : "), nullptr, 10);
}

// The middle value of a sample of runs, which a few slow runs do not move.
template <class T> T median(std::vector<T> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Reads the whole program file, so that its pages are in the page cache
// before its peak memory is measured. A page fault maps the cached pages
// around it too, so a program whose file the kernel has partly evicted shows
// a smaller peak than the same program just built or installed: measured
// each in this one state, two programs compare fairly.
inline void loadIntoPageCache(const std::string& program) {
    if (std::FILE* file = std::fopen(program.c_str(), "rb")) {
        std::array<char, 65536> block{};
        while (std::fread(block.data(), 1, block.size(), file) == block.size()) {
        }
        (void)std::fclose(file);
    }
}

} // namespace bench
