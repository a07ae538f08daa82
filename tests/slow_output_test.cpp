// Output that cannot be written yet: standard output a non-blocking pipe that
// is full until a slow reader drains it, or a terminal left non-blocking whose
// output is stopped with Ctrl-S. The program must wait, deliver the whole
// dialogue once and in order, and end with the status a blocking output would
// give; and waiting, for output or for input, must not use the processor.

#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;
using programs::path;

// A run that waits a second uses this much more processor time than the same
// run without waiting, at most; a wait that spins uses most of the second.
constexpr double kMostProcessorSecondsForAWait = 0.1;

enum class Wait {
    forOutput, // standard output is full for a second
    forInput,  // the answer comes a second late on a non-blocking pipe
};

struct WaitCase {
    const char* name;
    std::string program;
    Wait wait;
    std::string input;
    std::string output;
};

class WaitingTest : public ::testing::TestWithParam<WaitCase> {};

process::Result runWaiting(const WaitCase& row) {
    if (row.wait == Wait::forOutput) {
        return process::run(row.program, {process::Chunk{row.input}},
                            process::Options::withFullOutputFor(1s));
    }
    process::Options options;
    options.nonBlockingInput = true;
    process::Session session(row.program, options);
    (void)session.keepRunningFor(1s);
    session.send(row.input);
    session.closeInput();
    return session.finish();
}

TEST_P(WaitingTest, DeliversTheWholeDialogueWithoutUsingTheProcessor) {
    const WaitCase& row = GetParam();
    const auto unhurried = process::run(row.program, row.input);
    ASSERT_TRUE(ranAsExpected(unhurried, row.output, 0));
    const auto waited = runWaiting(row);
    EXPECT_TRUE(ranAsExpected(waited, row.output, 0));
    EXPECT_LT(waited.cpuSeconds, unhurried.cpuSeconds + kMostProcessorSecondsForAWait)
        << "the wait used the processor";
}

INSTANTIATE_TEST_SUITE_P(
    ASecond, WaitingTest,
    ::testing::Values(WaitCase{"HexagonAreaFullOutput", path("hexagon_area"), Wait::forOutput,
                               "12\n", "perimeter: area is 10.392305"},
                      WaitCase{"PageCountFullOutput", path("page_count"), Wait::forOutput,
                               "10\n25\n", "Lines per page: Lines to print: 3 pages"},
                      WaitCase{"HypotenuseLateInput", path("hypotenuse"), Wait::forInput, "3 4\n",
                               "leg leg: hypotenuse is 5.000000"},
                      WaitCase{"EggCartonsLateInput", path("egg_cartons"), Wait::forInput, "25\n",
                               "total eggs: We fill 2 cartons and throw 1 eggs."}),
    testing_support::RowName());

constexpr const char* kStopOutput = "\x13";  // Ctrl-S
constexpr const char* kStartOutput = "\x11"; // Ctrl-Q

struct TerminalCase {
    const char* name;
    std::string program;
    const char* prompt;
    const char* answer;
    std::string output;
};

class StoppedTerminalTest : public ::testing::TestWithParam<TerminalCase> {};

// At a terminal left non-blocking: the prompt shows, the user stops the
// output, types the answer and starts the output again a second later.
TEST_P(StoppedTerminalTest, GetsTheAnswerOnceTheOutputStartsAgain) {
    const TerminalCase& row = GetParam();
    if (!process::whyNoTerminal().empty()) {
        GTEST_SKIP() << process::whyNoTerminal();
    }
    const auto unhurried = process::run(row.program, row.answer);
    process::Options options;
    options.onTerminal = true;
    process::Session session(row.program, options);
    ASSERT_TRUE(session.waitForOutputEnding(row.prompt, 10s)) << session.outputSoFar();
    session.send(kStopOutput);
    session.send(row.answer);
    ASSERT_TRUE(session.keepRunningFor(1s)) << "ended while its output was stopped";
    EXPECT_EQ(session.outputSoFar(), row.prompt) << "wrote while its output was stopped";
    session.send(kStartOutput);
    const auto result = session.finish(10s);
    EXPECT_TRUE(ranAsExpected(result, row.output, 0));
    EXPECT_LT(result.cpuSeconds, unhurried.cpuSeconds + kMostProcessorSecondsForAWait)
        << "the wait used the processor";
}

INSTANTIATE_TEST_SUITE_P(
    NonBlocking, StoppedTerminalTest,
    ::testing::Values(TerminalCase{"HexagonArea", path("hexagon_area"), "perimeter: ", "12\n",
                                   "perimeter: area is 10.392305"},
                      TerminalCase{"ChickensGoats", path("chickens_goats"), "heads legs: ",
                                   "10 30\n", "heads legs: That's 5 chickens and 5 goats."}),
    testing_support::RowName());

} // namespace
