#pragma once

// The Windows side's character functions (console/platform.hpp): the C
// runtime's _getc_nolock, which takes no lock, and its indicators.

#include <cstdio>

namespace console {

inline int readCharacter(std::FILE* in) {
    return _getc_nolock(in);
}

inline bool atEnd(std::FILE* in) {
    return std::feof(in) != 0;
}

inline bool readFailed(std::FILE* in) {
    return std::ferror(in) != 0;
}

} // namespace console
