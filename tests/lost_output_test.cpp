// Output that cannot be written, to a full disk or a closed standard output:
// every program ends with status 74 whatever its checks found, so that a
// script never takes a lost answer for an answer, and writes nothing on
// standard error.

#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <vector>

namespace {

using process::Output;
using namespace programs;

constexpr int kOutputLost = 74;

struct LostOutputCase {
    const char* name;
    const char* program;
    const char* input;
    Output output = Output::pipe;
};

class LostOutputTest : public ::testing::TestWithParam<LostOutputCase> {};

TEST_P(LostOutputTest, EndsWithStatus74) {
    const LostOutputCase& row = GetParam();
    const auto result =
        process::run(row.program, {process::Chunk{row.input}}, process::Options::from(row.output));
    EXPECT_TRUE(ranAsExpected(result, "", kOutputLost));
}

// Each program's answer, and failures of the checks, which status 74 overrides.
const std::vector<LostOutputCase> kRuns = {
    {"HexagonArea", kHexagonArea, "12\n"},
    {"HexagonAreaUnreadable", kHexagonArea, "abc\n"},
    {"Hypotenuse", kHypotenuse, "3 4\n"},
    {"SphereVolume", kSphereVolume, "1\n"},
    {"PageCount", kPageCount, "10 25\n"},
    {"PageCountNotPositive", kPageCount, "10 0\n"},
    {"EggCartons", kEggCartons, "25\n"},
    {"ChickensGoats", kChickensGoats, "10 30\n"},
    {"ChickensGoatsOddLegs", kChickensGoats, "3 7\n"},
};

std::vector<LostOutputCase> to(Output output) {
    std::vector<LostOutputCase> rows = kRuns;
    for (LostOutputCase& row : rows) {
        row.output = output;
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(DevFull, LostOutputTest, ::testing::ValuesIn(to(Output::devFull)),
                         testing_support::RowName());
INSTANTIATE_TEST_SUITE_P(ClosedOutput, LostOutputTest, ::testing::ValuesIn(to(Output::closed)),
                         testing_support::RowName());

} // namespace
