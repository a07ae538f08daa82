#include "console/dialogue.hpp"

#include "chickens_goats/chickens_goats.hpp"
#include "console/read.hpp"
#include "console/write.hpp"

#include <cstdint>

namespace {

// The bounds are formed in 64 bits, where 4 × heads cannot overflow; a
// negative head count has a lower bound above its upper one and never passes.
bool legsWithinRange(std::int32_t heads, std::int32_t legs) {
    const std::int64_t fewest = 2 * std::int64_t{heads};
    const std::int64_t most = 4 * std::int64_t{heads};
    return legs >= fewest && legs <= most;
}

} // namespace

namespace chickens_goats {

// A number outside the 32-bit range is refused as unreadable, like letters.
int runDialogue(console::Input& in, console::Output& out) {
    if (!console::prompt(out, "heads legs: ")) {
        return console::kOutputLost;
    }
    const auto [heads, legs] = console::readTwoInts(in);
    if (heads.status != console::IntStatus::ok || legs.status != console::IntStatus::ok) {
        return console::fail(out, "Fatal Error: invalid input.", 1);
    }
    if (!legsWithinRange(heads.value, legs.value)) {
        return console::fail(out, "Fatal Error: anatomically impossible.", 2);
    }
    if (legs.value % 2 != 0) {
        return console::fail(out, "Fatal Error: anatomically impossible.", 3);
    }
    console::result(out, "That's %d chickens and %d goats.", chickenCount(heads.value, legs.value),
                    goatCount(heads.value, legs.value));
    return 0;
}

} // namespace chickens_goats
