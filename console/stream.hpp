#pragma once

// What the readers and writers need of a C stream, taken as cheaply as the C
// library allows. glibc declares its FILE in full, and its own inline
// getc_unlocked and ferror_unlocked read these fields; reading them here
// spares each run resolving a C library function as it starts (with -z now,
// some 600 instructions each) and lets a run of white space be scanned in the
// buffer. Elsewhere the standard functions do the same, and only the scan is
// left out.

#include <cstdio>

namespace console::stream {

#ifdef __GLIBC__

inline bool errorSeen(const std::FILE* file) {
    return (file->_flags & _IO_ERR_SEEN) != 0;
}

inline void clearIndicators(std::FILE* file) {
    file->_flags &= ~(_IO_ERR_SEEN | _IO_EOF_SEEN);
}

inline int descriptor(const std::FILE* file) {
    return file->_fileno;
}

// Consumes the bytes already in the buffer for which take holds, up to the
// first for which it does not, with the read position in a register.
template <class Predicate> void consumeBufferedWhile(std::FILE* file, Predicate take) {
    const char* next = file->_IO_read_ptr;
    while (next < file->_IO_read_end && take(static_cast<unsigned char>(*next))) {
        ++next;
    }
    file->_IO_read_ptr = const_cast<char*>(next);
}

#else

inline bool errorSeen(std::FILE* file) {
    return std::ferror(file) != 0;
}

inline void clearIndicators(std::FILE* file) {
    std::clearerr(file);
}

inline int descriptor(std::FILE* file) {
    return fileno(file);
}

// The buffer cannot be seen: the bytes are left to getc.
template <class Predicate> void consumeBufferedWhile(std::FILE* /*file*/, Predicate /*take*/) {}

#endif

} // namespace console::stream
