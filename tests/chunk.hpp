#pragma once

// Bytes repeated, for the tests' inputs: large inputs need not be built in
// memory, and every test process builds all its tables as it starts.

#include <cstddef>
#include <string>

namespace testing_support {

struct Chunk {
    std::string bytes;
    std::size_t times = 1;
};

// A million of one byte.
inline Chunk million(char byte) {
    return Chunk{std::string(1, byte), 1'000'000};
}

} // namespace testing_support
