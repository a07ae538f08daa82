#pragma once

#include <cstddef>

namespace console {

// The exit status of a run whose output was lost, whatever its checks found:
// sysexits.h's EX_IOERR.
inline constexpr int kOutputLost = 74;

// Where a dialogue's texts go: a function that takes the bytes, and what it
// gives them to: standard output's descriptor through writeAll (as
// console/standard_streams.cpp writes it), or, for tests and fuzzing that
// keep them in memory, anything else. Each text is
// handed on whole as it is written, so that a prompt shows before the program
// waits for input. Once a text is lost, none after it is sent: what arrives
// is always the beginning of the dialogue, in order.
class Output {
public:
    // Takes all of the bytes, or returns false where they could not all be taken.
    using Deliver = bool (*)(void* sink, const char* bytes, std::size_t size);

    Output(Deliver deliver, void* sink) : deliver_(deliver), sink_(sink) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() = default;

    void write(const char* bytes, std::size_t size);

    // For a text that could not even be formed.
    void markLost() { lost_ = true; }

    // Whether any text was not taken in full.
    [[nodiscard]] bool lost() const { return lost_; }

private:
    Deliver deliver_;
    void* sink_;
    bool lost_ = false;
};

// Writes all of the bytes to the descriptor, with as many writes as it
// takes: one where the descriptor takes them whole, and one for the rest of
// a write that took a part. Returns false on a failure (console/platform.hpp
// says which the system's side waits out instead).
bool writeAll(int descriptor, const char* bytes, std::size_t size);

} // namespace console
