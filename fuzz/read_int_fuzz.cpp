// The integer reader against the C library's own "%d": both must agree on
// whether a number was converted and how much was consumed, and where the
// digits fit 32 bits, on the value; where they do not (and "%d" wraps), the
// reader must say out of range.

#include "console/read.hpp"
#include "fuzz/fuzz_input.hpp"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Whether the digits that "%d" converted have a value that fits 32 bits,
// worked out by strtoll, which saturates instead of wrapping.
bool fitsInt32(const char* text, long long& value) {
    errno = 0;
    value = std::strtoll(text, nullptr, 10);
    return errno == 0 && value >= INT32_MIN && value <= INT32_MAX;
}

// The reader, with the bytes handed over as perRead says, against the C
// library's own reading of them.
void checkReading(const fuzz::FuzzBytes& input, std::size_t perRead) {
    testing_support::InputBytes source = input.source(perRead);
    const auto ours = console::readInt(source.get());
    const auto consumed = static_cast<long>(input.bytes().size() - source.rest().size());
    int theirs = 0;
    int theirConsumed = 0;
    // NOLINTNEXTLINE(cert-err34-c): the C library's "%d" is the oracle here
    const bool converted = std::sscanf(input.text(), "%d%n", &theirs, &theirConsumed) == 1;
    const auto described = [perRead](const char* status, long long value, long length) {
        return std::string(status) + ", " + std::to_string(value) + ", " + std::to_string(length) +
               " bytes taken, " + std::to_string(perRead) + " bytes a read (0: all)";
    };
    const char* const ourStatus = ours.status == console::IntStatus::ok           ? "a number"
                                  : ours.status == console::IntStatus::outOfRange ? "out of range"
                                                                                  : "no number";
    const std::string got = described(ourStatus, ours.value, consumed);
    if (converted != (ours.status != console::IntStatus::noNumber)) {
        fuzz::fail(input, "the readers disagree on whether a number was converted",
                   "as sscanf(\"%d%n\"): " +
                       described(converted ? "a number" : "no number", theirs, theirConsumed),
                   got);
    }
    if (!converted) {
        return;
    }
    if (consumed != theirConsumed) {
        fuzz::fail(input, "the readers consumed different lengths",
                   "as sscanf(\"%d%n\"): " + described("a number", theirs, theirConsumed), got);
    }
    long long value = 0;
    if (fitsInt32(input.text(), value)) {
        if (ours.status != console::IntStatus::ok || ours.value != theirs || ours.value != value) {
            fuzz::fail(input, "a number in range was not read as the C library reads it",
                       described("a number", value, theirConsumed), got);
        }
    } else if (ours.status != console::IntStatus::outOfRange) {
        fuzz::fail(input, "a number out of range was not reported",
                   described("out of range", value, theirConsumed), got);
    }
}

} // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the entry point libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzBytes input(data, size);
    for (const std::size_t perRead : testing_support::kWaysOfReading) {
        checkReading(input, perRead);
    }
    return 0;
}
