// A calculator's whole dialogue over arbitrary bytes on standard input: the
// output must always be the program's prompt or prompts followed by exactly
// one of its own texts, and the status must be that text's. Built once per
// calculator, with CALCULATOR defined as its name (by its library): its
// dialogue, and its outcomes in tests/outcomes.hpp.

#include "console/dialogue.hpp"

#include "fuzz/fuzz_input.hpp"
#include "tests/outcomes.hpp"
#include "tests/test_support.hpp"

#include <cstdint>
#include <string>

// NOLINTNEXTLINE(readability-identifier-naming): the entry point libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(data, size);
    testing_support::OutputText out;
    const int status = CALCULATOR::runDialogue(input.stream(), out.output());
    if (out.output().lost() || !outcomes::isOneOf(out.text(), status, outcomes::CALCULATOR::kAll)) {
        fuzz::fail(
            input, "the dialogue wrote something other than one of its texts with its status",
            outcomes::described(outcomes::CALCULATOR::kAll),
            "status " + std::to_string(status) + ", " + testing_support::escaped(out.text()) +
                (out.output().lost() ? ", lost" : ""));
    }
    return 0;
}
