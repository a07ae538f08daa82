#include "tests/dialogue.hpp"

#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <string>
#include <vector>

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
    EXPECT_TRUE(ranAsExpected(process::run(row.program, row.input), row.output, row.status));
}

// Every program ignores its arguments.
TEST(Arguments, AreIgnored) {
    for (const auto& [program, input, output] : {
             std::tuple{programs::path("hexagon_area"), "12\n", "perimeter: area is 10.392305"},
             std::tuple{programs::path("hypotenuse"), "3 4\n", "leg leg: hypotenuse is 5.000000"},
             std::tuple{programs::path("sphere_volume"), "1\n", "radius: volume is 4.188790"},
             std::tuple{programs::path("page_count"), "10 25\n",
                        "Lines per page: Lines to print: 3 pages"},
             std::tuple{programs::path("egg_cartons"), "25\n",
                        "total eggs: We fill 2 cartons and throw 1 eggs."},
             std::tuple{programs::path("chickens_goats"), "10 30\n",
                        "heads legs: That's 5 chickens and 5 goats."},
         }) {
        const auto result = process::run(program, {process::Chunk{input}},
                                         process::Options::withArguments({"--help", "-v", "12"}));
        EXPECT_TRUE(ranAsExpected(result, output, 0)) << program;
    }
}
