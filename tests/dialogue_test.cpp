/*
 * Judges a finished run against its row and holds the test body that the DialogueTest tables
 * share: it runs the row's program on its input chunks and hands the result to expectAsTheRowSays,
 * which calls ranAsExpected.
 */
#include "tests/dialogue.hpp"

#include <string>
#include <vector>

::testing::AssertionResult ranAsExpected(const process::Result& result, const std::string& output,
                                         int status) {
    // Faults are collected and not returned at the first one, so that a single failure message
    // also tells, say, how the output of a killed program differed.
    std::vector<std::string> faults;
    if (result.timedOut) {
        faults.emplace_back("the program was still running at the deadline");
    }
    if (result.signal != 0) {
        faults.push_back("killed by signal " + std::to_string(result.signal));
    }
    if (result.out != output) {
        faults.push_back("wrote \"" + result.out + "\" instead of \"" + output + "\"");
    }
    if (!result.err.empty()) {
        faults.push_back("wrote on standard error: \"" + result.err + "\"");
    }
    if (result.exitStatus != status) {
        faults.push_back("exited with " + std::to_string(result.exitStatus) + " instead of " +
                         std::to_string(status));
    }
    if (faults.empty()) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure() << faults.front();
    for (std::size_t i = 1; i < faults.size(); ++i) {
        failure << "; " << faults[i];
    }
    return failure;
}

TEST_P(DialogueTest, WritesExactlyAndExitsWithTheStatus) {
    const DialogueCase& row = GetParam();
    expectAsTheRowSays(row, process::run(row.program, row.input.chunks()));
}
