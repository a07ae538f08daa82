/*
 * Runs a dialogue over the same bytes once for each way of reading and sums up each run as status,
 * escaped output and a mark for lost output. Each run must match one of the calculator's known
 * outcomes, and all runs must agree.
 */
#include "fuzz/dialogue_oracle.hpp"

#include "fuzz/fuzz_input.hpp"
#include "tests/outcomes.hpp"
#include "tests/test_support.hpp"

#include <span>
#include <string>

namespace fuzz {

void checkDialogue(std::string_view calculator, Dialogue dialogue, const std::uint8_t* data,
                   std::size_t size) {
    const std::span<const outcomes::Outcome> all = outcomes::of(calculator);
    const FuzzBytes input(data, size);
    std::string first;
    for (const std::size_t perRead : testing_support::kWaysOfReading) {
        testing_support::InputBytes source = input.source(perRead);
        testing_support::OutputText out;
        const int status = dialogue(source.get(), out.output());
        const std::string outcome = "status " + std::to_string(status) + ", " +
                                    testing_support::escaped(out.text()) +
                                    (out.output().lost() ? ", lost" : "");
        if (out.output().lost() || !outcomes::isOneOf(out.text(), status, all)) {
            fail(input, "the dialogue wrote something other than one of its texts with its status",
                 outcomes::described(all),
                 outcome + ", " + std::to_string(perRead) + " bytes a read (0: all)");
        }
        // Empty only on the first pass, which has nothing to compare with, since every outcome
        // begins with "status ".
        if (!first.empty() && outcome != first) {
            fail(input, "the dialogue ended otherwise where the bytes came in parts", first,
                 outcome);
        }
        // fail does not return, so after the first pass this assigns an equal string.
        first = outcome;
    }
}

} // namespace fuzz
