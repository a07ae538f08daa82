#pragma once

#include <cstddef>

namespace console {

// The exit status of a run whose output was lost, whatever its checks found:
// sysexits.h's EX_IOERR.
inline constexpr int kOutputLost = 74;

// Where a dialogue's texts go: a file descriptor, or, for tests and fuzzing
// that keep them in memory, any function that takes the bytes. Each text is
// handed on whole as it is written, so that a prompt shows before the program
// waits for input. Once a text is lost, none after it is sent: what arrives
// is always the beginning of the dialogue, in order.
class Output {
public:
    // Takes all of the bytes, or returns false where they could not all be taken.
    using Deliver = bool (*)(void* sink, const char* bytes, std::size_t size);

    // Writes to the descriptor with writeAll.
    explicit Output(int descriptor);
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
    int descriptor_ = -1;
    bool lost_ = false;
};

// Writes all of the bytes to the descriptor, as many times as it takes: a
// write that takes part of them, or that a signal interrupts, is followed by
// one for the rest, and where the descriptor cannot take any yet (a full
// non-blocking pipe, a non-blocking terminal whose output is stopped), it is
// waited on until it can. Returns false on a real failure (a full disk, a
// closed descriptor, a pipe without a reader where SIGPIPE is ignored, a file
// at its size limit where SIGXFSZ is), with errno telling which.
bool writeAll(int descriptor, const char* bytes, std::size_t size);

} // namespace console
