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

// Builds process results by hand and checks the verdict and message that comparing them with a due
// output and status gives, so that a fault can be shown without starting a program. ranWith makes
// the result, withError or killed may alter it, and the table hands it to the parameterized test.
// RowCheck then takes real runs through expectAsTheRowSays and catches the failure that it
// reports. The last table is apart from these: it pairs texts with patterns for outcomes::matches.
process::Result ranWith(const std::string& out, int status) {
    process::Result result;
    result.out = out;
    result.exitStatus = status;
    return result;
}

struct FaultCase {
    const char* name;
    process::Result result;
    int status;       // expected, with the output "x is 1"
    const char* said; // the whole message, or nullptr where the run is as expected
};

class RanAsExpectedTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RanAsExpectedTest, NamesEveryFault) {
    const auto ran = ranAsExpected(GetParam().result, "x is 1", GetParam().status);
    if (GetParam().said == nullptr) {
        EXPECT_TRUE(ran) << ran.message();
    } else {
        EXPECT_FALSE(ran);
        EXPECT_STREQ(ran.message(), GetParam().said);
    }
}

// Output and status stay as ranWith set them, so the text on standard error is the only fault to
// be named.
process::Result withError(process::Result result) {
    result.err = "oops";
    return result;
}

// The status of -1 replaces the one given to ranWith, which is why the row built from ranWith("",
// 2) expects "exited with -1 instead of 2".
process::Result killed(process::Result result) {
    result.signal = 9;
    result.timedOut = true;
    result.exitStatus = -1;
    return result;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RanAsExpectedTest,
    ::testing::Values(
        FaultCase{"AsExpected", ranWith("x is 1", 2), 2, nullptr},
        FaultCase{"SuccessWhereAFailureIsDue", ranWith("x is 1", 0), 2,
                  "exited with 0 instead of 2"},
        FaultCase{"FailureWhereSuccessIsDue", ranWith("x is 1", 2), 0,
                  "exited with 2 instead of 0"},
        FaultCase{"OtherOutput", ranWith("x is 12", 2), 2,
                  "wrote \"x is 12\" instead of \"x is 1\""},
        FaultCase{"OneLineBreakMore", ranWith("x is 1\n", 2), 2,
                  "wrote \"x is 1\n\" instead of \"x is 1\""},
        FaultCase{"StandardError", withError(ranWith("x is 1", 2)), 2,
                  "wrote on standard error: \"oops\""},
        FaultCase{"KilledAtTheDeadline", killed(ranWith("", 2)), 2,
                  "the program was still running at the deadline; killed by signal 9; wrote \"\" "
                  "instead of \"x is 1\"; exited with -1 instead of 2"}),
    testing_support::RowName());

// The same through a row and a real run, which fails at the row's own line.
TEST(RowCheck, FailsARunThatMisbehaves) {
    const Expected failureDue{{"", ""}, "", 2, "tests/rows_test.cpp", 1};
    const DialogueCase succeeds{"Succeeds", MISBEHAVING, "", failureDue};
    // The run is made before the macro, which then sees only the failures of the comparison; it
    // needs exactly one, whose message contains the given text.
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
    ::testing::Values(MatchCase{"FixedPoint", "x is 10.392305", "x is %f", true},
                      MatchCase{"Negative", "x is -0.000000", "x is %f", true},
                      MatchCase{"Infinite", "x is inf", "x is %f", true},
                      MatchCase{"TrailingText", "x is 10.392305.", "x is %f", false},
                      MatchCase{"TrailingDigit", "x is 10.3923051", "x is %f", false},
                      MatchCase{"FiveDecimals", "x is 10.39230", "x is %f", false},
                      MatchCase{"LetterForADecimal", "x is 10.39230x", "x is %f", false},
                      MatchCase{"LettersForDecimals", "x is 10.abcdef", "x is %f", false},
                      MatchCase{"NoPoint", "x is 10x392305", "x is %f", false},
                      MatchCase{"NoDigitsBeforePoint", "x is .392305", "x is %f", false},
                      MatchCase{"Whole", "5 and 5.", "%d and %d.", true},
                      MatchCase{"WholeWithAPoint", "3.0 x", "%d x", false},
                      MatchCase{"ShortText", "Failure", "Failure: the text.", false},
                      MatchCase{"LongerText", "Failure: the text..", "Failure: the text.", false}),
    testing_support::RowName());

// A run is one of the outcomes only with the outcome's status too: the fuzz
// oracle judges a dialogue by both.
TEST(OutcomeOfARun, NeedsItsStatusToo) {
    using namespace outcomes::hexagon_area;
    const std::string answer = outcomes::filledIn(kArea, "10.392305");
    const std::string failure = kUnreadable.pattern();
    EXPECT_TRUE(outcomes::isOneOf(answer, kArea.status, kAll));
    EXPECT_FALSE(outcomes::isOneOf(answer, kUnreadable.status, kAll));
    EXPECT_TRUE(outcomes::isOneOf(failure, kUnreadable.status, kAll));
    EXPECT_FALSE(outcomes::isOneOf(failure, kNotPositive.status, kAll));
}

} // namespace
