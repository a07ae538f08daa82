#include "console/write.hpp"

namespace console {

void prompt(std::FILE* out, const char* text) {
    std::fputs(text, out);
    std::fflush(out);
}

int fail(std::FILE* out, const char* text, int status) {
    std::fputs(text, out);
    return status;
}

} // namespace console
