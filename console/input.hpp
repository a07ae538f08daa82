#pragma once

// The readers' source of characters, and the pieces of a number that both
// readers scan alike.

#include "console/stream.hpp"

#include <cstdio>

namespace console {

// What getc gives after an empty read: the next character once there is one,
// or EOF at a real end of input or on a real read error. A read that found no
// data yet on a non-blocking descriptor (a terminal or pipe that another
// program left in O_NONBLOCK mode) is not the end: it waits until the
// descriptor is readable and reads again.
int characterAfterEmptyRead(std::FILE* in);

// The next character, taken straight from the stream's buffer: the programs
// are single-threaded, so the stream's lock is not taken for each character.
inline int nextCharacter(std::FILE* in) {
    const int c = getc_unlocked(in);
    return c != EOF ? c : characterAfterEmptyRead(in);
}

// The "C" locale's white space and digits, tested without consulting the
// locale. White space is a bit in a mask, one test for every kind of it, and
// both halves of the test are always made: the scan of a long run then
// branches once a byte.
inline bool isSpace(int c) {
    constexpr unsigned long long kSpaces =
        1ULL << ' ' | 1ULL << '\t' | 1ULL << '\n' | 1ULL << '\v' | 1ULL << '\f' | 1ULL << '\r';
    const auto bit = static_cast<unsigned>(c);
    const bool inMask = ((kSpaces >> (bit % 64U)) & 1U) != 0;
    return static_cast<bool>(static_cast<unsigned>(bit <= ' ') & static_cast<unsigned>(inMask));
}

inline bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Consumes the white space that is already in the stream's buffer, where the
// C library lets it be seen. A run of blanks then costs a test a byte, with
// the read position in a register: getc stores and reloads it for each one,
// which makes a long run some three times slower.
inline void skipBufferedSpace(std::FILE* in) {
    stream::consumeBufferedWhile(in, isSpace);
}

// Skips white space, line breaks included; returns the first other character.
inline int skipSpace(std::FILE* in) {
    int c = nextCharacter(in);
    while (isSpace(c)) {
        skipBufferedSpace(in);
        c = nextCharacter(in);
    }
    return c;
}

// Reads an optional sign at c; returns whether it was a minus.
inline bool readSign(std::FILE* in, int& c) {
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = nextCharacter(in);
    }
    return negative;
}

// Gives back the character after the number, for the next read.
inline void unread(std::FILE* in, int c) {
    if (c != EOF) {
        (void)std::ungetc(c, in);
    }
}

} // namespace console
