// Each calculator's plain-C baseline is the same dialogue: on an input for
// each of the calculator's outcomes, it writes the same bytes and ends with
// the same status, so that the benchmark compares like with like, and a text
// changed in a calculator's dialogue is changed in its baseline too.

#include "tests/outcomes.hpp"
#include "tests/process.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Case = std::pair<std::string, outcomes::Outcome>;

std::vector<Case> everyOutcome() {
    std::vector<Case> cases;
    for (const outcomes::Calculator& calculator : outcomes::kCalculators) {
        for (const outcomes::Outcome& outcome : calculator.outcomes) {
            cases.emplace_back(std::string(calculator.name), outcome);
        }
    }
    return cases;
}

class BaselineTest : public ::testing::TestWithParam<Case> {};

TEST_P(BaselineTest, WritesWhatTheCalculatorWrites) {
    const auto& [name, outcome] = GetParam();
    const std::string input(outcome.example);
    const process::Result calculator = process::run(programs::path(name), input);
    const process::Result baseline = process::run(BASELINE_DIR "/" + name, input);
    EXPECT_TRUE(baseline.out == calculator.out && baseline.exitStatus == calculator.exitStatus)
        << "bench/baseline/" << name << ".c, given \"" << input << "\" ("
        << outcomes::placeOf(outcome) << "), writes \"" << baseline.out << "\" with status "
        << baseline.exitStatus << ", where " << name << " writes \"" << calculator.out
        << "\" with status " << calculator.exitStatus;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BaselineTest, ::testing::ValuesIn(everyOutcome()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             return row.param.first + "_" + std::to_string(row.index);
                         });

} // namespace
