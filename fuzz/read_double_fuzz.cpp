// The double reader against the C library's own "%lf": on any input whose
// number does not begin as a hexadecimal number, an infinity or a
// not-a-number word, both must agree on whether a number was converted, on
// its bits and on how much was consumed.

#include "console/read.hpp"
#include "fuzz/fuzz_input.hpp"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// NOLINTNEXTLINE(readability-identifier-naming): the entry point libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(data, size);
    const auto ours = console::readDouble(input.stream());
    const long consumed = std::ftell(input.stream());
    if (input.startsWithAFormOnlyTheCLibraryReads()) {
        return 0;
    }
    double theirs = 0.0;
    int theirConsumed = 0;
    // NOLINTNEXTLINE(cert-err34-c): the C library's "%lf" is the oracle here
    const bool converted = std::sscanf(input.text(), "%lf%n", &theirs, &theirConsumed) == 1;
    const auto described = [](bool number, double value, long length) -> std::string {
        if (!number) {
            return "no number";
        }
        char text[128];
        (void)std::snprintf(text, sizeof text, "%a, %ld bytes taken", value, length);
        return text;
    };
    const std::string expected =
        "as sscanf(\"%lf%n\"): " + described(converted, theirs, theirConsumed);
    const std::string got = described(ours.converted, ours.value, consumed);
    if (converted != ours.converted) {
        fuzz::fail(input, "the readers disagree on whether a number was converted", expected, got);
    }
    if (converted &&
        std::bit_cast<std::uint64_t>(theirs) != std::bit_cast<std::uint64_t>(ours.value)) {
        fuzz::fail(input, "the readers disagree on the value", expected, got);
    }
    if (converted && consumed != theirConsumed) {
        fuzz::fail(input, "the readers consumed different lengths", expected, got);
    }
    return 0;
}
