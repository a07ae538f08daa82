// A calculator's whole dialogue over arbitrary bytes on standard input,
// judged by the oracle that every calculator shares (dialogue_oracle.hpp). Built once
// per calculator, with CALCULATOR defined as its name (by its library).

#include "console/dialogue.hpp"

#include "fuzz/dialogue_oracle.hpp"

#include <cstddef>
#include <cstdint>

// The name CALCULATOR stands for, as text.
#define NAME_AS_TEXT(name) #name
#define CALCULATOR_NAME(name) NAME_AS_TEXT(name)

// NOLINTNEXTLINE(readability-identifier-naming): the entry point libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkDialogue(CALCULATOR_NAME(CALCULATOR), CALCULATOR::runDialogue, data, size);
    return 0;
}
