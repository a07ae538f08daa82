// Each calculator's plain-C baseline writes what the calculator writes: on an
// input for each of the calculator's outcomes, the same bytes and the same
// status, so that the benchmark compares like with like, and a text changed
// in a calculator's dialogue is changed in its baseline too. (On inputs that
// no outcome gives, scanf and the calculators' readers may differ: nan,
// 0x10, 2147483648 and 1e154 1e154 are answered otherwise.)

#include "tests/outcomes.hpp"
#include "tests/process.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Case {
    std::string calculator;
    outcomes::Outcome outcome;
};

// gtest shows a row by what it is, not by its bytes.
// NOLINTNEXTLINE(readability-identifier-naming): the name gtest looks up
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.calculator << ", status " << row.outcome.status << " ("
         << outcomes::placeOf(row.outcome) << ")";
}

std::vector<Case> everyOutcome() {
    std::vector<Case> cases;
    for (const outcomes::Calculator& calculator : outcomes::kCalculators) {
        for (const outcomes::Outcome& outcome : calculator.outcomes) {
            cases.push_back({std::string(calculator.name), outcome});
        }
    }
    return cases;
}

// The longest part of the text that holds no number, as the baseline spells it.
std::string_view literalPart(std::string_view text) {
    std::string_view longest;
    while (!text.empty()) {
        const std::size_t number = std::min(text.find("%f"), text.find("%d"));
        const std::string_view part = text.substr(0, number);
        longest = part.size() > longest.size() ? part : longest;
        text.remove_prefix(number == std::string_view::npos ? text.size() : number + 2);
    }
    return longest;
}

// The baseline's file, and the line where it writes the outcome's text: the
// first line with the text whose next lines return the outcome's status, or,
// where the baseline spells the text otherwise, the first printf so followed.
std::string placeInTheBaseline(const Case& row) {
    // Appended, not summed: GCC 12 warns of a sum of strings falsely under
    // Fedora's flags (-Warray-bounds) and Debian's (-Wstringop-overflow).
    std::string file = "bench/baseline/";
    file.append(row.calculator).append(".c");
    std::string path = BASELINE_SOURCE_DIR;
    path.append("/").append(row.calculator).append(".c");
    std::ifstream source(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(source, line);) {
        lines.push_back(line);
    }
    const std::string returned = "return " + std::to_string(row.outcome.status) + ";";
    const auto returnsTheStatus = [&](std::size_t at) {
        for (std::size_t next = at; next < std::min(lines.size(), at + 3); ++next) {
            if (lines[next].find(returned) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    for (const std::string_view text :
         {literalPart(row.outcome.text), std::string_view("printf(")}) {
        for (std::size_t at = 0; at < lines.size(); ++at) {
            if (lines[at].find(text) != std::string::npos && returnsTheStatus(at)) {
                return file + ":" + std::to_string(at + 1);
            }
        }
    }
    return file;
}

class BaselineTest : public ::testing::TestWithParam<Case> {};

TEST_P(BaselineTest, WritesWhatTheCalculatorWrites) {
    const Case& row = GetParam();
    const std::string input(row.outcome.example);
    const process::Result calculator = process::run(programs::path(row.calculator), input);
    const process::Result baseline = process::run(BASELINE_DIR "/" + row.calculator, input);
    EXPECT_TRUE(baseline.out == calculator.out && baseline.exitStatus == calculator.exitStatus)
        << placeInTheBaseline(row) << ", given " << testing_support::escaped(input) << " ("
        << outcomes::placeOf(row.outcome) << "), writes " << testing_support::escaped(baseline.out)
        << " with status " << baseline.exitStatus << ", where " << row.calculator << " writes "
        << testing_support::escaped(calculator.out) << " with status " << calculator.exitStatus;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BaselineTest, ::testing::ValuesIn(everyOutcome()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             return row.param.calculator + "_Status" +
                                    std::to_string(row.param.outcome.status);
                         });

} // namespace
