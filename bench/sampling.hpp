#pragma once

// How the benchmark runs a program and reads its figures. Every run starts
// with no environment variables, so that the figures are the same from any
// shell: the loader's start reads them all, at some 15 instructions a byte.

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

inline process::Options inEmptyEnvironment(process::Options options = {}) {
    options.environment = std::vector<std::string>{};
    return options;
}

// Instructions of one run, from callgrind's "Collected : N" line: the same
// for the same program and input whatever else the machine is doing.
inline long long countInstructions(const std::string& program,
                                   const std::vector<process::Chunk>& input,
                                   process::Options options = {}) {
    options = inEmptyEnvironment(options);
    options.arguments = {"--tool=callgrind", "--callgrind-out-file=/dev/null", program};
    const auto result = process::run(VALGRIND, input, options);
    const auto at = result.err.find("Collected : ");
    if (at == std::string::npos) {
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

// One run of the program, measuring its peak resident memory as the tests'
// runner measures it (Options::measured): Result::peakResidentKiB.
inline process::Result runMeasuringPeak(const std::string& program,
                                        const std::vector<process::Chunk>& input,
                                        process::Options options = {}) {
    options = inEmptyEnvironment(options);
    options.measured = true;
    return process::run(program, input, options);
}

inline void readWhole(const std::string& path) {
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::array<char, 65536> block{};
        while (std::fread(block.data(), 1, block.size(), file) == block.size()) {
        }
        (void)std::fclose(file);
    }
}

// Reads the whole program file, and every shared library mapped into this
// process (the C library, libm and the loader among them), so that all their
// pages are in the page cache before a peak is measured. A page fault maps
// the cached pages around it too, so a peak depends on how much of each file
// the kernel has cached: measured each with all of it cached, two programs
// compare fairly, and every run alike.
inline void loadIntoPageCache(const std::string& program) {
    readWhole(program);
    if (std::FILE* maps = std::fopen("/proc/self/maps", "r")) {
        std::array<char, 4096> line{};
        while (std::fgets(line.data(), line.size(), maps) != nullptr) {
            const char* path = std::strchr(line.data(), '/');
            if (path != nullptr && std::strstr(path, ".so") != nullptr) {
                std::string library(path);
                library.pop_back(); // the line break
                readWhole(library);
            }
        }
        (void)std::fclose(maps);
    }
}

} // namespace bench
