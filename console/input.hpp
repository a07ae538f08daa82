#pragma once

// The readers' source of characters, and the pieces of a number that both
// readers scan alike.

#include "console/platform.hpp"

#include <cstdio>

namespace console {

// What getc gives after an empty read: the next character once there is one,
// or EOF at a real end of input or on a real read error. A read that found no
// data yet on a non-blocking descriptor (a terminal or pipe that another
// program left in O_NONBLOCK mode) is not the end: it waits until the
// descriptor is readable and reads again.
int characterAfterEmptyRead(std::FILE* in);

// Whether getc's EOF came from a read that found no data yet on a
// non-blocking descriptor, or that a signal interrupted: decided from that
// read alone, whatever an earlier one left.
bool readWouldHaveBlocked(std::FILE* in);

// Whether a formatted read may go on to its next number: a read error that
// ended the last number ends the whole read, as end of input would.
inline bool mayReadOn(std::FILE* in) {
    return !readFailed(in);
}

// The next character, taken straight from the stream's buffer: the programs
// are single-threaded, so the stream's lock is not taken for each character.
inline int nextCharacter(std::FILE* in) {
    const int c = readCharacter(in);
    return c != EOF ? c : characterAfterEmptyRead(in);
}

// The "C" locale's white space and digits, tested without consulting the
// locale.
inline bool isSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Skips white space, line breaks included; returns the first other character.
inline int skipSpace(std::FILE* in) {
    int c = nextCharacter(in);
    while (isSpace(c)) {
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
