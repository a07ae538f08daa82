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

inline constexpr bool kBufferVisible = true;

inline bool errorSeen(const std::FILE* file) {
    return (file->_flags & _IO_ERR_SEEN) != 0;
}

inline void clearIndicators(std::FILE* file) {
    file->_flags &= ~(_IO_ERR_SEEN | _IO_EOF_SEEN);
}

inline int descriptor(const std::FILE* file) {
    return file->_fileno;
}

// The bytes read into the buffer and not yet consumed.
inline const char* bufferedBegin(const std::FILE* file) {
    return file->_IO_read_ptr;
}
inline const char* bufferedEnd(const std::FILE* file) {
    return file->_IO_read_end;
}
// Consumes the buffered bytes before next.
inline void consumeBufferedUpTo(std::FILE* file, const char* next) {
    file->_IO_read_ptr = const_cast<char*>(next);
}

#else

inline constexpr bool kBufferVisible = false;

inline bool errorSeen(std::FILE* file) {
    return std::ferror(file) != 0;
}

inline void clearIndicators(std::FILE* file) {
    std::clearerr(file);
}

inline int descriptor(std::FILE* file) {
    return fileno(file);
}

inline const char* bufferedBegin(const std::FILE* /*file*/) {
    return nullptr;
}
inline const char* bufferedEnd(const std::FILE* /*file*/) {
    return nullptr;
}
inline void consumeBufferedUpTo(std::FILE* /*file*/, const char* /*next*/) {}

#endif

} // namespace console::stream
