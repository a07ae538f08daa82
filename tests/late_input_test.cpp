// Input that is not there yet: the program's end of the pipe is non-blocking,
// as a terminal or pipe that another program left in O_NONBLOCK mode, and the
// answer comes late or in parts. A read that finds no data yet must wait, not
// end the number; and a program that has its numbers still ends at once.

#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using programs::path;

struct LateCase {
    const char* name;
    std::string program;
    std::vector<std::string> parts; // the first at the start, each next 0.3 s later
    std::string output;
    int status;
};

class LateInputTest : public ::testing::TestWithParam<LateCase> {};

TEST_P(LateInputTest, WaitsForTheWholeNumber) {
    const LateCase& row = GetParam();
    process::Options options;
    options.nonBlockingInput = true;
    process::Session session(row.program, options);
    for (const std::string& part : row.parts) {
        if (&part != &row.parts.front()) {
            ASSERT_TRUE(session.keepRunningFor(300ms))
                << "ended before all its input came: \"" << session.outputSoFar() << "\"";
        }
        session.send(part);
    }
    session.closeInput();
    EXPECT_TRUE(ranAsExpected(session.finish(10s), row.output, row.status));
}

INSTANTIATE_TEST_SUITE_P(
    NonBlockingPipe, LateInputTest,
    ::testing::Values(LateCase{"HexagonAreaInTwoParts",
                               path("hexagon_area"),
                               {"1", "2\n"},
                               "perimeter: area is 10.392305",
                               0},
                      LateCase{"HexagonAreaNothingAtFirst",
                               path("hexagon_area"),
                               {"", "12\n"},
                               "perimeter: area is 10.392305",
                               0},
                      LateCase{"HypotenuseSecondLegLate",
                               path("hypotenuse"),
                               {"3 ", "4\n"},
                               "leg leg: hypotenuse is 5.000000",
                               0},
                      LateCase{"SphereVolumeFractionLate",
                               path("sphere_volume"),
                               {"1.", "5\n"},
                               "radius: volume is 14.137167",
                               0},
                      LateCase{"EggCartonsInTwoParts",
                               path("egg_cartons"),
                               {"2", "5\n"},
                               "total eggs: We fill 2 cartons and throw 1 eggs.",
                               0},
                      LateCase{"EggCartonsNothingAtFirst",
                               path("egg_cartons"),
                               {"", "", "25\n"},
                               "total eggs: We fill 2 cartons and throw 1 eggs.",
                               0},
                      LateCase{"PageCountSecondAnswerLate",
                               path("page_count"),
                               {"10\n", "2\n"},
                               "Lines per page: Lines to print: 1 pages",
                               0},
                      LateCase{"ChickensGoatsLegsInTwoParts",
                               path("chickens_goats"),
                               {"10 3", "0\n"},
                               "heads legs: That's 5 chickens and 5 goats.",
                               0},
                      // Only a real end of input ends the wait.
                      LateCase{"EndOfInputAfterAWait",
                               path("egg_cartons"),
                               {"", ""},
                               "total eggs: Fatal error: input error.",
                               1}),
    testing_support::RowName());

} // namespace
