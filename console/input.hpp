#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// Where a dialogue's numbers come from: a function that reads a block of
// bytes, and what it reads from: standard input's descriptor through the
// seam (console/platform.hpp, as console/standard_streams.cpp reads it), or,
// for tests and fuzzing, bytes that a function hands over. The readers scan
// the block that was read last, and what a number leaves of it stays there
// for the next read; the source is read again only once all of the block is
// taken, so that a reader that has its number returns without waiting.
//
// As a C library's stream, it stays at the end once it has met it; a failed
// read ends the number it met, and a new number reads the source again.
class Input {
public:
    // Puts at most size bytes into the buffer and gives back how many, at
    // least one; or 0 at the end of input, or -1 where the read failed. Any
    // waiting is its own.
    using Read = long (*)(void* source, char* buffer, std::size_t size);

    // Reads the source into the buffer, in blocks of the buffer's size.
    Input(Read read, void* source, char* buffer, std::size_t size);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() = default;

    // What peek gives where no byte follows: the end, or a failed read.
    static constexpr int kNone = -1;

    // The next byte, not taken yet, or kNone.
    int peek() { return next_ != end_ || refill() ? static_cast<unsigned char>(*next_) : kNone; }

    // Takes the byte that peek gave.
    void take() { ++next_; }

    // Begins a number: forgets a failed read that ended an earlier one, takes
    // the white space that comes first, line breaks included, and gives back
    // the byte after it, not taken, or kNone.
    int skipSpace();

    // Takes the decimal digits that follow, as far as the block holds them,
    // and gives them back: none where the next byte is no digit, or at kNone.
    // Called again, it gives those that the next block brings.
    std::string_view takeDigits();

    // Whether the last read of the source failed (since skipSpace).
    [[nodiscard]] bool failed() const { return failed_; }

private:
    bool refill();

    Read read_;
    void* source_;
    char* buffer_;
    std::size_t size_;
    const char* next_;
    const char* end_;
    bool ended_ = false;
    bool failed_ = false;
};

// The "C" locale's white space and digits, tested without consulting the
// locale.
inline bool isSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// The digits from the first that is not a zero on.
std::string_view afterLeadingZeros(std::string_view digits);

// Takes an optional sign at c, moving c on to the byte after it; gives back
// whether it was a minus.
inline bool takeSign(Input& in, int& c) {
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        in.take();
        c = in.peek();
    }
    return negative;
}

} // namespace console
