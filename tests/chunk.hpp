#pragma once

// Bytes repeated, for the tests' inputs: large inputs need not be built in
// memory, and every test process builds all its tables as it starts.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct Chunk {
    std::string bytes;
    std::size_t times = 1;
};

// A million of one byte.
inline Chunk million(char byte) {
    return Chunk{std::string(1, byte), 1'000'000};
}

// An input as a table row spells it, in chunks: a million zeros are made
// only by the test that reads or sends them, and a dialogue's chunks are sent
// each after the prompt that asks for it.
class Text {
public:
    // Not explicit: a row gives its input as plain text, or as a chunk.
    // cppcheck-suppress noExplicitConstructor
    Text(const char* bytes) : Text(Chunk{bytes}) {}
    // cppcheck-suppress noExplicitConstructor
    Text(std::string bytes) : Text(Chunk{std::move(bytes)}) {}
    // cppcheck-suppress noExplicitConstructor
    Text(Chunk chunk) : chunks_{std::move(chunk)} {}

    Text& operator+=(const Text& more) {
        chunks_.insert(chunks_.end(), more.chunks_.begin(), more.chunks_.end());
        return *this;
    }

    [[nodiscard]] const std::vector<Chunk>& chunks() const { return chunks_; }

    [[nodiscard]] std::string bytes() const {
        std::string all;
        for (const Chunk& chunk : chunks_) {
            for (std::size_t i = 0; i < chunk.times; ++i) {
                all += chunk.bytes;
            }
        }
        return all;
    }

private:
    std::vector<Chunk> chunks_;
};

// Not a hidden friend: a million zeros and a string literal meet as Texts.
inline Text operator+(Text left, const Text& right) {
    return left += right;
}

} // namespace testing_support
