// Output that cannot be written, to a full disk or a closed standard output,
// from the first prompt on or only after the prompts went out: every program
// ends with status 74 whatever its checks found, so that a script never takes
// a lost answer for an answer, and writes nothing on standard error.

#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using process::Output;
using programs::path;

constexpr int kOutputLost = 74;

struct LostOutputCase {
    const char* name;
    std::string program;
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
    {"HexagonArea", path("hexagon_area"), "12\n"},
    {"HexagonAreaUnreadable", path("hexagon_area"), "abc\n"},
    {"Hypotenuse", path("hypotenuse"), "3 4\n"},
    {"SphereVolume", path("sphere_volume"), "1\n"},
    {"PageCount", path("page_count"), "10 25\n"},
    {"PageCountNotPositive", path("page_count"), "10 0\n"},
    {"EggCartons", path("egg_cartons"), "25\n"},
    {"ChickensGoats", path("chickens_goats"), "10 30\n"},
    {"ChickensGoatsOddLegs", path("chickens_goats"), "3 7\n"},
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

struct LostAnswerCase {
    const char* name;
    std::string program;
    const char* input;
    std::string prompts; // all that fits before the disk is full
};

class LostAnswerTest : public ::testing::TestWithParam<LostAnswerCase> {};

std::string contentsOf(const std::string& path) {
    std::string contents;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
            contents.push_back(static_cast<char>(c));
        }
        (void)std::fclose(file);
    }
    return contents;
}

// Standard output is a file that may grow only to the prompts' length: the
// prompts are written, and the answer fails with EFBIG (SIGXFSZ ignored).
TEST_P(LostAnswerTest, EndsWithStatus74) {
    const LostAnswerCase& row = GetParam();
    process::Options options = process::Options::from(Output::file);
    options.outputFile = ::testing::TempDir() + "lost-answer-" + std::to_string(getpid());
    options.outputFileLimit = static_cast<long>(row.prompts.size());
    const auto result = process::run(row.program, {process::Chunk{row.input}}, options);
    EXPECT_TRUE(ranAsExpected(result, "", kOutputLost));
    EXPECT_EQ(contentsOf(options.outputFile), row.prompts);
    (void)std::remove(options.outputFile.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    DiskFullAfterThePrompts, LostAnswerTest,
    ::testing::Values(
        LostAnswerCase{"HexagonArea", path("hexagon_area"), "12\n", "perimeter: "},
        LostAnswerCase{"HexagonAreaUnreadable", path("hexagon_area"), "abc\n", "perimeter: "},
        LostAnswerCase{"Hypotenuse", path("hypotenuse"), "3 4\n", "leg leg: "},
        LostAnswerCase{"SphereVolume", path("sphere_volume"), "1\n", "radius: "},
        LostAnswerCase{"PageCount", path("page_count"), "10 25\n",
                       "Lines per page: Lines to print: "},
        LostAnswerCase{"PageCountFirstUnreadable", path("page_count"), "x\n", "Lines per page: "},
        LostAnswerCase{"EggCartons", path("egg_cartons"), "25\n", "total eggs: "},
        LostAnswerCase{"ChickensGoats", path("chickens_goats"), "10 30\n", "heads legs: "},
        LostAnswerCase{"ChickensGoatsOddLegs", path("chickens_goats"), "3 7\n", "heads legs: "}),
    testing_support::RowName());

} // namespace
