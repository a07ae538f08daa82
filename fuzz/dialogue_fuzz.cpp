// A calculator's whole dialogue over arbitrary bytes on standard input,
// judged by the oracle that all six share (dialogue_oracle.hpp). Built once
// per calculator, with CALCULATOR defined as its name (by its library): its
// dialogue, and its outcomes in tests/outcomes.hpp.

#include "console/dialogue.hpp"

#include "fuzz/dialogue_oracle.hpp"
#include "tests/outcomes.hpp"

#include <cstddef>
#include <cstdint>

// NOLINTNEXTLINE(readability-identifier-naming): the entry point libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkDialogue(CALCULATOR::runDialogue, outcomes::CALCULATOR::kAll, data, size);
    return 0;
}
