/*
 * Asks for two whole numbers in turn, refusing an unreadable one at once, and prints the page
 * count when both are positive.
 */
#include "console/dialogue.hpp"

#include "console/read.hpp"
#include "console/write.hpp"
#include "page_count/page_count.hpp"

namespace page_count {

// A number outside the 32-bit range is refused as unreadable, like letters.
int runDialogue(console::Input& in, console::Output& out) {
    // A prompt that cannot be written ends the run before its number is read.
    if (!console::prompt(out, "Lines per page: ")) {
        return console::kOutputLost;
    }
    const auto linesPerPage = console::readInt(in);
    if (linesPerPage.status != console::IntStatus::ok) {
        return console::fail(out, "Fatal error: invalid input.", 1);
    }
    if (!console::prompt(out, "Lines to print: ")) {
        return console::kOutputLost;
    }
    const auto totalLines = console::readInt(in);
    if (totalLines.status != console::IntStatus::ok) {
        return console::fail(out, "Fatal error: invalid input.", 2);
    }
    // Checked after both reads, so 0 lines per page still brings the second prompt before status
    // 3; pageCount needs both to be at least 1.
    if (linesPerPage.value < 1 || totalLines.value < 1) {
        return console::fail(out, "Fatal error: inputs should be positive and non-zero.", 3);
    }
    console::result(out, "%d pages", pageCount(linesPerPage.value, totalLines.value));
    return 0;
}

} // namespace page_count
