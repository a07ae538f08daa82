#include "console/write.hpp"

#include "console/stream.hpp"

#include <cstdarg>
#include <sysexits.h>

namespace console {

void prompt(std::FILE* out, const char* text) {
    (void)std::fputs(text, out);
    (void)std::fflush(out);
}

int fail(std::FILE* out, const char* text, int status) {
    (void)std::fputs(text, out);
    return status;
}

// A C variadic function, so that the compiler checks each result's format
// against its values.
void result(std::FILE* out, const char* format, ...) { // NOLINT(cert-dcl50-cpp)
    std::va_list values;
    va_start(values, format);
    (void)std::vfprintf(out, format, values);
    va_end(values);
}

// A write that failed earlier (a prompt's, say) leaves the stream's error
// indicator set; closing writes what is still buffered and reports a failure
// of its own.
int finishOutput(std::FILE* out, int status) {
    const bool lost = stream::errorSeen(out);
    if (std::fclose(out) != 0 || lost) {
        return EX_IOERR;
    }
    return status;
}

} // namespace console
