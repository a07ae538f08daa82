#pragma once

// The POSIX side's character functions (console/platform.hpp): the C
// library's _unlocked forms, which glibc and musl declare. Where glibc's
// headers optimise (__OPTIMIZE__, any -O), they are inline, where the locked
// ones are functions that every run pays to look up as it starts; an
// unoptimised build imports them as functions too.

#include <cstdio>

namespace console {

inline int readCharacter(std::FILE* in) {
    return getc_unlocked(in);
}

inline bool atEnd(std::FILE* in) {
    return feof_unlocked(in) != 0;
}

inline bool readFailed(std::FILE* in) {
    return ferror_unlocked(in) != 0;
}

} // namespace console
