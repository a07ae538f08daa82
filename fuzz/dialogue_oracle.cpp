#include "fuzz/dialogue_oracle.hpp"

#include "fuzz/fuzz_input.hpp"
#include "tests/test_support.hpp"

#include <string>

namespace fuzz {

void checkDialogue(Dialogue dialogue, std::span<const outcomes::Outcome> all,
                   const std::uint8_t* data, std::size_t size) {
    const Input input(data, size);
    testing_support::OutputText out;
    const int status = dialogue(input.stream(), out.output());
    if (out.output().lost() || !outcomes::isOneOf(out.text(), status, all)) {
        fail(input, "the dialogue wrote something other than one of its texts with its status",
             outcomes::described(all),
             "status " + std::to_string(status) + ", " + testing_support::escaped(out.text()) +
                 (out.output().lost() ? ", lost" : ""));
    }
}

} // namespace fuzz
