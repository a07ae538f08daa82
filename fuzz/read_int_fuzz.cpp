// The integer reader against the C library's own "%d": both must agree on
// whether a number was converted and how much was consumed, and where the
// digits fit 32 bits, on the value; where they do not (and "%d" wraps), the
// reader must say out of range.

#include "console/read.hpp"
#include "fuzz/fuzz_input.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Whether the digits that "%d" converted have a value that fits 32 bits,
// worked out by strtoll, which saturates instead of wrapping.
bool fitsInt32(const char* text, long long& value) {
    errno = 0;
    value = std::strtoll(text, nullptr, 10);
    return errno == 0 && value >= INT32_MIN && value <= INT32_MAX;
}

} // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the entry point libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(data, size);
    const auto ours = console::readInt(input.stream());
    const long consumed = std::ftell(input.stream());
    int theirs = 0;
    int theirConsumed = 0;
    // NOLINTNEXTLINE(cert-err34-c): the C library's "%d" is the oracle here
    const bool converted = std::sscanf(input.text(), "%d%n", &theirs, &theirConsumed) == 1;
    if (converted != (ours.status != console::IntStatus::noNumber)) {
        fuzz::fail("the readers disagree on whether a number was converted");
    }
    if (!converted) {
        return 0;
    }
    if (consumed != theirConsumed) {
        fuzz::fail("the readers consumed different lengths");
    }
    long long value = 0;
    if (fitsInt32(input.text(), value)) {
        if (ours.status != console::IntStatus::ok || ours.value != theirs || ours.value != value) {
            fuzz::fail("a number in range was not read as the C library reads it");
        }
    } else if (ours.status != console::IntStatus::outOfRange) {
        fuzz::fail("a number out of range was not reported");
    }
    return 0;
}
