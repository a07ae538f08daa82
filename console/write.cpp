#include "console/write.hpp"

#include <cstdarg>
#include <cstdio>

namespace console {
namespace {

// Holds every result: the longest, a hypotenuse near the largest double, is
// some 330 bytes ("%lf" writes at most 309 digits before the point).
constexpr std::size_t kLongestResult = 512;

} // namespace

// A C variadic function, so that the compiler checks each result's format
// against its values.
void result(Output& out, const char* format, ...) { // NOLINT(cert-dcl50-cpp)
    char text[kLongestResult];
    std::va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) {
        out.markLost();
        return;
    }
    out.write(text, static_cast<std::size_t>(length));
}

} // namespace console
