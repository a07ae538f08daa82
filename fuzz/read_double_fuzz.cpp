// The double reader against the C library's own "%lf": on any input whose
// number does not begin as a hexadecimal number, an infinity or a
// not-a-number word, both must agree on whether a number was converted, on
// its bits and on how much was consumed.

#include "console/read.hpp"
#include "fuzz/fuzz_input.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The reader, with the bytes handed over as perRead says, against the C
// library's own reading of them.
void checkReading(const fuzz::FuzzBytes& input, std::size_t perRead) {
    testing_support::InputBytes source = input.source(perRead);
    const auto ours = console::readDouble(source.get());
    const auto consumed = static_cast<long>(input.bytes().size() - source.rest().size());
    if (input.startsWithAFormOnlyTheCLibraryReads()) {
        return;
    }
    double theirs = 0.0;
    int theirConsumed = 0;
    // NOLINTNEXTLINE(cert-err34-c): the C library's "%lf" is the oracle here
    const bool converted = std::sscanf(input.text(), "%lf%n", &theirs, &theirConsumed) == 1;
    const auto described = [perRead](bool number, double value, long length) -> std::string {
        if (!number) {
            return "no number";
        }
        char text[160];
        (void)std::snprintf(text, sizeof text, "%a, %ld bytes taken, %zu bytes a read (0: all)",
                            value, length, perRead);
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
