// A calculator's whole dialogue over arbitrary bytes on standard input: the
// output must always be the program's prompt or prompts followed by exactly
// one of its own texts, and the status must be that text's. Built once per
// calculator, with DIALOGUE naming its dialogue and OUTCOMES its texts.

#include "fuzz/fuzz_input.hpp"
#include "fuzz/outcomes.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// NOLINTNEXTLINE(readability-identifier-naming): the entry point libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(data, size);
    char* written = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&written, &length);
    if (out == nullptr) {
        std::abort();
    }
    const int status = DIALOGUE(input.stream(), out);
    (void)std::fclose(out);
    const bool expected = fuzz::isOneOf(std::string_view(written, length), status, OUTCOMES);
    std::free(written);
    if (!expected) {
        fuzz::fail("the dialogue wrote something other than one of its texts with its status");
    }
    return 0;
}
