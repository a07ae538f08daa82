#include "tests/dialogue.hpp"

#include <string>

::testing::AssertionResult ranAsExpected(const process::Result& result, const std::string& output,
                                         int status) {
    auto failure = ::testing::AssertionFailure();
    bool failed = false;
    if (result.timedOut) {
        failure << "the program was still running at the deadline; ";
        failed = true;
    }
    if (result.signal != 0) {
        failure << "killed by signal " << result.signal << "; ";
        failed = true;
    }
    if (result.out != output) {
        failure << "wrote \"" << result.out << "\" instead of \"" << output << "\"; ";
        failed = true;
    }
    if (!result.err.empty()) {
        failure << "wrote on standard error: \"" << result.err << "\"; ";
        failed = true;
    }
    if (result.exitStatus != status) {
        failure << "exited with " << result.exitStatus << " instead of " << status;
        failed = true;
    }
    return failed ? failure : ::testing::AssertionSuccess();
}

TEST_P(DialogueTest, WritesExactlyAndExitsWithTheStatus) {
    const DialogueCase& row = GetParam();
    expectAsTheRowSays(row, process::run(row.program, row.input.chunks()));
}
