// The checks that every table of runs relies on, each shown to fail where it
// should: the comparison of a run with what its row expects, on runs made up
// and on a program that misbehaves on purpose, and the matching of a text
// with an outcome's pattern, which the fuzz targets judge by.

#include "tests/dialogue.hpp"
#include "tests/misbehaving.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest-spi.h>

#include <string>
#include <utility>
#include <vector>

namespace {

process::Result ranWith(const std::string& out, int status) {
    process::Result result;
    result.out = out;
    result.exitStatus = status;
    return result;
}

struct FaultCase {
    const char* name;
    process::Result result;
    int status;       // expected, with the output "area is 1"
    const char* said; // the whole message, or nullptr where the run is as expected
};

class RanAsExpectedTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RanAsExpectedTest, NamesEveryFault) {
    const auto ran = ranAsExpected(GetParam().result, "area is 1", GetParam().status);
    if (GetParam().said == nullptr) {
        EXPECT_TRUE(ran) << ran.message();
    } else {
        EXPECT_FALSE(ran);
        EXPECT_STREQ(ran.message(), GetParam().said);
    }
}

process::Result withError(process::Result result) {
    result.err = "oops";
    return result;
}

process::Result killed(process::Result result) {
    result.signal = 9;
    result.timedOut = true;
    result.exitStatus = -1;
    return result;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RanAsExpectedTest,
    ::testing::Values(
        FaultCase{"AsExpected", ranWith("area is 1", 2), 2, nullptr},
        FaultCase{"SuccessWhereAFailureIsDue", ranWith("area is 1", 0), 2,
                  "exited with 0 instead of 2"},
        FaultCase{"FailureWhereSuccessIsDue", ranWith("area is 1", 2), 0,
                  "exited with 2 instead of 0"},
        FaultCase{"OtherOutput", ranWith("area is 12", 2), 2,
                  "wrote \"area is 12\" instead of \"area is 1\""},
        FaultCase{"OneLineBreakMore", ranWith("area is 1\n", 2), 2,
                  "wrote \"area is 1\n\" instead of \"area is 1\""},
        FaultCase{"StandardError", withError(ranWith("area is 1", 2)), 2,
                  "wrote on standard error: \"oops\""},
        FaultCase{"KilledAtTheDeadline", killed(ranWith("", 2)), 2,
                  "the program was still running at the deadline; killed by signal 9; wrote \"\" "
                  "instead of \"area is 1\"; exited with -1 instead of 2"}),
    testing_support::RowName());

// The same through a row and a real run, which fails at the row's own line.
TEST(RowCheck, FailsARunThatMisbehaves) {
    const Expected failureDue{{"", ""}, "", 2, "tests/rows_test.cpp", 1};
    const DialogueCase succeeds{"Succeeds", MISBEHAVING, "", failureDue};
    const process::Result exitsWith0 = misbehave({"exit", "0"});
    EXPECT_NONFATAL_FAILURE(
        expectAsTheRowSays(succeeds, exitsWith0),
        "Succeeds: exited with 0 instead of 2 (the text as tests/rows_test.cpp:1 gives it)");
    const Expected successDue{{"", ""}, "", 0, "tests/rows_test.cpp", 1};
    const DialogueCase fails{"Fails", MISBEHAVING, "", successDue};
    const process::Result exitsWith2 = misbehave({"exit", "2"});
    EXPECT_NONFATAL_FAILURE(expectAsTheRowSays(fails, exitsWith2),
                            "Fails: exited with 2 instead of 0");
    const DialogueCase quiet{"Quiet", MISBEHAVING, "", successDue};
    const process::Result writesOnError = misbehave({"stderr", "on error"});
    EXPECT_NONFATAL_FAILURE(expectAsTheRowSays(quiet, writesOnError),
                            "Quiet: wrote on standard error: \"on error\"");
}

struct MatchCase {
    const char* name;
    const char* text;
    const char* pattern;
    bool matches;
};

class OutcomeMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(OutcomeMatchTest, TakesTheWholeText) {
    EXPECT_EQ(outcomes::matches(GetParam().text, GetParam().pattern), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, OutcomeMatchTest,
    ::testing::Values(MatchCase{"FixedPoint", "area is 10.392305", "area is %f", true},
                      MatchCase{"Negative", "volume is -0.000000", "volume is %f", true},
                      MatchCase{"Infinite", "area is inf", "area is %f", true},
                      MatchCase{"TrailingText", "area is 10.392305.", "area is %f", false},
                      MatchCase{"TrailingDigit", "area is 10.3923051", "area is %f", false},
                      MatchCase{"FiveDecimals", "area is 10.39230", "area is %f", false},
                      MatchCase{"LetterForADecimal", "area is 10.39230x", "area is %f", false},
                      MatchCase{"LettersForDecimals", "area is 10.abcdef", "area is %f", false},
                      MatchCase{"NoPoint", "area is 10x392305", "area is %f", false},
                      MatchCase{"NoDigitsBeforePoint", "area is .392305", "area is %f", false},
                      MatchCase{"Whole", "That's 5 chickens and 5 goats.",
                                "That's %d chickens and %d goats.", true},
                      MatchCase{"WholeWithAPoint", "3.0 pages", "%d pages", false},
                      MatchCase{"ShortText", "Fatal error", "Fatal error: input error.", false},
                      MatchCase{"LongerText", "Fatal error: input error..",
                                "Fatal error: input error.", false}),
    testing_support::RowName());

// A run is one of the outcomes only with the outcome's status too: the fuzz
// oracle judges a dialogue by both.
TEST(OutcomeOfARun, NeedsItsStatusToo) {
    const auto& all = outcomes::hexagon_area::kAll;
    EXPECT_TRUE(outcomes::isOneOf("perimeter: area is 10.392305", 0, all));
    EXPECT_FALSE(outcomes::isOneOf("perimeter: area is 10.392305", 1, all));
    EXPECT_FALSE(outcomes::isOneOf("perimeter: Fatal error: Invalid input.", 2, all));
}

} // namespace
