// Input no person would type: a million leading zeros or digits, binary
// bytes. Every program must still end with one of its own texts and statuses.

#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using process::Chunk;
using programs::path;
using testing_support::million;

// Each calculator's outcomes, by the name of its namespace.
using namespace outcomes;

class HostileInputTest : public ::testing::TestWithParam<DialogueCase> {};

TEST_P(HostileInputTest, GetsTheProgramsOwnTextAndStatus) {
    const DialogueCase& row = GetParam();
    expectAsTheRowSays(row, process::run(row.program, row.input.chunks));
}

std::vector<Chunk> text(std::string bytes) {
    return {Chunk{std::move(bytes)}};
}

std::vector<Chunk> afterZeros(const std::string& first, const std::string& second = "") {
    std::vector<Chunk> input{million('0'), Chunk{first + "\n"}};
    if (!second.empty()) {
        input.push_back(Chunk{" "});
        input.push_back(million('0'));
        input.push_back(Chunk{second + "\n"});
    }
    return input;
}

const DialogueCase kMillionLeadingZerosRows[] = {
    DialogueCase{"HexagonArea", path("hexagon_area"), afterZeros("12"),
                 ends(hexagon_area::kArea, "10.392305")},
    DialogueCase{"Hypotenuse", path("hypotenuse"), afterZeros("12", "5"),
                 ends(hypotenuse::kLength, "13.000000")},
    DialogueCase{"SphereVolume", path("sphere_volume"), afterZeros("12"),
                 ends(sphere_volume::kVolume, "7238.229474")},
    DialogueCase{"PageCount", path("page_count"), afterZeros("12", "25"),
                 ends(page_count::kPages, "3")},
    DialogueCase{"EggCartons", path("egg_cartons"), afterZeros("12"),
                 ends(egg_cartons::kCartons, "1", "0")},
    DialogueCase{"ChickensGoats", path("chickens_goats"), afterZeros("12", "24"),
                 ends(chickens_goats::kYard, "12", "0")}};
INSTANTIATE_TEST_SUITE_P(MillionLeadingZeros, HostileInputTest,
                         ::testing::ValuesIn(kMillionLeadingZerosRows), testing_support::RowName());

// A million nines between two texts (an empty chunk sends nothing).
std::vector<Chunk> nines(const std::string& before = "", const std::string& after = "") {
    return {Chunk{before}, million('9'), Chunk{after}};
}

const DialogueCase kMillionDigitsRows[] = {
    DialogueCase{"HexagonArea", path("hexagon_area"), nines(), ends(hexagon_area::kArea, "inf")},
    DialogueCase{"Hypotenuse", path("hypotenuse"), nines("", " 1"),
                 ends(hypotenuse::kLength, "inf")},
    DialogueCase{"SphereVolume", path("sphere_volume"), nines(),
                 ends(sphere_volume::kVolume, "inf")},
    // 11.999... rounds to 12.
    DialogueCase{"LongFraction", path("hexagon_area"), nines("11."),
                 ends(hexagon_area::kArea, "10.392305")},
    DialogueCase{"PageCount", path("page_count"), nines("", "\n10\n"),
                 ends(page_count::kFirstUnreadable)},
    DialogueCase{"EggCartons", path("egg_cartons"), nines(), ends(egg_cartons::kTooMany)},
    DialogueCase{"ChickensGoats", path("chickens_goats"), nines("10 "),
                 ends(chickens_goats::kUnreadable)}};
INSTANTIATE_TEST_SUITE_P(MillionDigits, HostileInputTest, ::testing::ValuesIn(kMillionDigitsRows),
                         testing_support::RowName());

const std::string kBinary("\0\x01\x7f\x80\xfe\xff", 6);

const DialogueCase kBinaryBytesRows[] = {
    DialogueCase{"HexagonArea", path("hexagon_area"), text(kBinary + "12"),
                 ends(hexagon_area::kUnreadable)},
    DialogueCase{"Hypotenuse", path("hypotenuse"), text("3" + kBinary + "4"),
                 ends(hypotenuse::kUnreadable)},
    DialogueCase{"SphereVolume", path("sphere_volume"), text(kBinary),
                 ends(sphere_volume::kUnreadable)},
    DialogueCase{"PageCount", path("page_count"), text(std::string("10\n\0", 4) + "25"),
                 ends(page_count::kSecondUnreadable)},
    DialogueCase{"EggCartons", path("egg_cartons"), text(kBinary), ends(egg_cartons::kUnreadable)},
    DialogueCase{"ChickensGoats", path("chickens_goats"), text(kBinary),
                 ends(chickens_goats::kUnreadable)},
    // A NUL after the number is trailing text like any other.
    DialogueCase{"NulAfterNumber", path("hexagon_area"), text(std::string("12\0", 3)),
                 ends(hexagon_area::kArea, "10.392305")}};
INSTANTIATE_TEST_SUITE_P(BinaryBytes, HostileInputTest, ::testing::ValuesIn(kBinaryBytesRows),
                         testing_support::RowName());

// Each table holds a row of every listed calculator.
TEST(HostileInputTables, HoldEveryListedCalculator) {
    const std::vector<std::pair<const char*, std::span<const DialogueCase>>> tables{
        {"MillionLeadingZeros", kMillionLeadingZerosRows},
        {"MillionDigits", kMillionDigitsRows},
        {"BinaryBytes", kBinaryBytesRows}};
    for (const auto& [table, rows] : tables) {
        for (const std::string& name : programs::listed()) {
            EXPECT_TRUE(
                std::any_of(rows.begin(), rows.end(),
                            [&](const DialogueCase& row) { return row.program == path(name); }))
                << "tests/hostile_input_test.cpp: the table " << table << " has no row of " << name;
        }
    }
}

} // namespace
