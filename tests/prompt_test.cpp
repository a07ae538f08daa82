// A script that talks to a calculator through pipes waits for each prompt
// before it answers, and keeps its end of standard input open: the prompt must
// show before the program waits, and the program must not wait for more input
// once it has what it needs.

#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Exchange {
    const char* prompt;
    std::string answer;
};

struct PipeCase {
    const char* name;
    std::string program;
    std::vector<Exchange> exchanges;
    std::string output;
    int status;
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();
};

// NOLINTNEXTLINE(readability-identifier-naming): the name gtest looks up
void PrintTo(const PipeCase& row, std::ostream* out) {
    printRow(row, out);
}

class PromptThroughPipeTest : public ::testing::TestWithParam<PipeCase> {};

constexpr std::chrono::seconds kPatience{10};

TEST_P(PromptThroughPipeTest, ShowsBeforeWaitingAndEndsWithInputStillOpen) {
    const PipeCase& row = GetParam();
    process::Session session(row.program);
    for (const Exchange& exchange : row.exchanges) {
        ASSERT_TRUE(session.waitForOutputEnding(exchange.prompt, kPatience))
            << row.file << ":" << row.line << ": " << row.name << ": no prompt \""
            << exchange.prompt << "\" before the program waited; output so far: \""
            << session.outputSoFar() << "\"";
        session.send(exchange.answer);
    }
    expectAsTheRowSays(row, session.finish(kPatience));
}

const PipeCase kGeometryRows[] = {PipeCase{"HexagonArea",
                                           programs::path("hexagon_area"),
                                           {{"perimeter: ", "12\n"}},
                                           "perimeter: area is 10.392305",
                                           0},
                                  PipeCase{"Hypotenuse",
                                           programs::path("hypotenuse"),
                                           {{"leg leg: ", "3 4\n"}},
                                           "leg leg: hypotenuse is 5.000000",
                                           0},
                                  PipeCase{"HypotenuseLegsOnTwoLines",
                                           programs::path("hypotenuse"),
                                           {{"leg leg: ", "3\n"}, {"", "4\n"}},
                                           "leg leg: hypotenuse is 5.000000",
                                           0},
                                  PipeCase{"SphereVolume",
                                           programs::path("sphere_volume"),
                                           {{"radius: ", "1\n"}},
                                           "radius: volume is 4.188790",
                                           0},
                                  PipeCase{"DanglingExponent",
                                           programs::path("sphere_volume"),
                                           {{"radius: ", "1e+x"}},
                                           "radius: volume is 4.188790",
                                           0}};
INSTANTIATE_TEST_SUITE_P(Geometry, PromptThroughPipeTest, ::testing::ValuesIn(kGeometryRows),
                         testing_support::RowName());

const PipeCase kCountingRows[] = {
    PipeCase{"PageCount",
             programs::path("page_count"),
             {{"Lines per page: ", "10\n"}, {"Lines to print: ", "25\n"}},
             "Lines per page: Lines to print: 3 pages",
             0},
    // The second read meets the ".5" left over and fails without waiting.
    PipeCase{"PageCountFractionFirst",
             programs::path("page_count"),
             {{"Lines per page: ", "1.5\n"}},
             "Lines per page: Lines to print: Fatal error: invalid input.",
             2},
    // The second read takes the number already typed without waiting.
    PipeCase{"PageCountBothOnOneLine",
             programs::path("page_count"),
             {{"Lines per page: ", "10 25\n"}},
             "Lines per page: Lines to print: 3 pages",
             0},
    PipeCase{"EggCartons",
             programs::path("egg_cartons"),
             {{"total eggs: ", "24 eggs\n"}},
             "total eggs: We fill 2 cartons and throw 0 eggs.",
             0},
    PipeCase{"ChickensGoats",
             programs::path("chickens_goats"),
             {{"heads legs: ", "10 28.5\n"}},
             "heads legs: That's 6 chickens and 4 goats.",
             0},
    PipeCase{"ChickensGoatsOnTwoLines",
             programs::path("chickens_goats"),
             {{"heads legs: ", "10\n"}, {"", "30\n"}},
             "heads legs: That's 5 chickens and 5 goats.",
             0}};
INSTANTIATE_TEST_SUITE_P(Counting, PromptThroughPipeTest, ::testing::ValuesIn(kCountingRows),
                         testing_support::RowName());

} // namespace
