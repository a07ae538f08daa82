#include "console/dialogue.hpp"

#include "console/read.hpp"
#include "console/write.hpp"
#include "egg_cartons/egg_cartons.hpp"

#include <cstdint>

namespace {

constexpr std::uint32_t kMostEggs = 1'000'000;

} // namespace

namespace egg_cartons {

// The count is held unsigned, so a negative entry comes out far above the
// limit and is refused with the too-many text, as is any number outside the
// 32-bit range.
int runDialogue(console::Input& in, console::Output& out) {
    if (!console::prompt(out, "total eggs: ")) {
        return console::kOutputLost;
    }
    const auto reading = console::readInt(in);
    if (reading.status == console::IntStatus::noNumber) {
        return console::fail(out, "Fatal error: input error.", 1);
    }
    const auto totalEggs = static_cast<std::uint32_t>(reading.value);
    if (reading.status == console::IntStatus::outOfRange || totalEggs > kMostEggs) {
        return console::fail(out, "Fatal error: too many eggs.", 2);
    }
    console::result(out, "We fill %d cartons and throw %d eggs.", fullCartons(totalEggs),
                    leftoverEggs(totalEggs));
    return 0;
}

} // namespace egg_cartons
