// Input no person would type: a million leading zeros or digits, binary
// bytes. Every program must still end with one of its own texts and statuses.

#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

using process::Chunk;
using programs::path;

const std::string kMillionZeros(1'000'000, '0');
const std::string kMillionNines(1'000'000, '9');

struct HostileCase {
    const char* name;
    std::string program;
    std::vector<Chunk> input;
    std::string output;
    int status;
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();
};

// NOLINTNEXTLINE(readability-identifier-naming): the name gtest looks up
void PrintTo(const HostileCase& row, std::ostream* out) {
    printRow(row, out);
}

class HostileInputTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileInputTest, GetsTheProgramsOwnTextAndStatus) {
    const HostileCase& row = GetParam();
    expectAsTheRowSays(row, process::run(row.program, row.input));
}

std::vector<Chunk> text(std::string bytes) {
    return {Chunk{std::move(bytes)}};
}

std::vector<Chunk> afterZeros(const std::string& first, const std::string& second = "") {
    std::vector<Chunk> input{Chunk{kMillionZeros}, Chunk{first + "\n"}};
    if (!second.empty()) {
        input.push_back(Chunk{" " + kMillionZeros});
        input.push_back(Chunk{second + "\n"});
    }
    return input;
}

const HostileCase kMillionLeadingZerosRows[] = {
    HostileCase{"HexagonArea", path("hexagon_area"), afterZeros("12"),
                "perimeter: area is 10.392305", 0},
    HostileCase{"Hypotenuse", path("hypotenuse"), afterZeros("12", "5"),
                "leg leg: hypotenuse is 13.000000", 0},
    HostileCase{"SphereVolume", path("sphere_volume"), afterZeros("12"),
                "radius: volume is 7238.229474", 0},
    HostileCase{"PageCount", path("page_count"), afterZeros("12", "25"),
                "Lines per page: Lines to print: 3 pages", 0},
    HostileCase{"EggCartons", path("egg_cartons"), afterZeros("12"),
                "total eggs: We fill 1 cartons and throw 0 eggs.", 0},
    HostileCase{"ChickensGoats", path("chickens_goats"), afterZeros("12", "24"),
                "heads legs: That's 12 chickens and 0 goats.", 0}};
INSTANTIATE_TEST_SUITE_P(MillionLeadingZeros, HostileInputTest,
                         ::testing::ValuesIn(kMillionLeadingZerosRows), testing_support::RowName());

const HostileCase kMillionDigitsRows[] = {
    HostileCase{"HexagonArea", path("hexagon_area"), text(kMillionNines), "perimeter: area is inf",
                0},
    HostileCase{"Hypotenuse", path("hypotenuse"), text(kMillionNines + " 1"),
                "leg leg: hypotenuse is inf", 0},
    HostileCase{"SphereVolume", path("sphere_volume"), text(kMillionNines), "radius: volume is inf",
                0},
    // 11.999... rounds to 12.
    HostileCase{"LongFraction", path("hexagon_area"), text("11." + kMillionNines),
                "perimeter: area is 10.392305", 0},
    HostileCase{"PageCount", path("page_count"), text(kMillionNines + "\n10\n"),
                "Lines per page: Fatal error: invalid input.", 1},
    HostileCase{"EggCartons", path("egg_cartons"), text(kMillionNines),
                "total eggs: Fatal error: too many eggs.", 2},
    HostileCase{"ChickensGoats", path("chickens_goats"), text("10 " + kMillionNines),
                "heads legs: Fatal Error: invalid input.", 1}};
INSTANTIATE_TEST_SUITE_P(MillionDigits, HostileInputTest, ::testing::ValuesIn(kMillionDigitsRows),
                         testing_support::RowName());

const std::string kBinary("\0\x01\x7f\x80\xfe\xff", 6);

const HostileCase kBinaryBytesRows[] = {
    HostileCase{"HexagonArea", path("hexagon_area"), text(kBinary + "12"),
                "perimeter: Fatal error: Invalid input.", 1},
    HostileCase{"Hypotenuse", path("hypotenuse"), text("3" + kBinary + "4"),
                "leg leg: Fatal error: invalid input.", 2},
    HostileCase{"SphereVolume", path("sphere_volume"), text(kBinary),
                "radius: Fatal error: invalid input", 1},
    HostileCase{"PageCount", path("page_count"), text(std::string("10\n\0", 4) + "25"),
                "Lines per page: Lines to print: Fatal error: invalid input.", 2},
    HostileCase{"EggCartons", path("egg_cartons"), text(kBinary),
                "total eggs: Fatal error: input error.", 1},
    HostileCase{"ChickensGoats", path("chickens_goats"), text(kBinary),
                "heads legs: Fatal Error: invalid input.", 1},
    // A NUL after the number is trailing text like any other.
    HostileCase{"NulAfterNumber", path("hexagon_area"), text(std::string("12\0", 3)),
                "perimeter: area is 10.392305", 0}};
INSTANTIATE_TEST_SUITE_P(BinaryBytes, HostileInputTest, ::testing::ValuesIn(kBinaryBytesRows),
                         testing_support::RowName());

} // namespace
