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

using programs::path;
using testing_support::million;
using testing_support::Text;

// Each calculator's outcomes, by the name of its namespace.
using namespace outcomes;

// A suite of its own over the shared row type: a TEST_P body runs for the rows instantiated under
// its suite, so the tables below get the body that follows and not that of DialogueTest.
class HostileInputTest : public ::testing::TestWithParam<DialogueCase> {};

TEST_P(HostileInputTest, GetsTheProgramsOwnTextAndStatus) {
    const DialogueCase& row = GetParam();
    expectAsTheRowSays(row, process::run(row.program, row.input.chunks()));
}

// Builds one or two numbers, each behind a million zeros and ended by a line break. With "12" and
// "25" the program gets zeros, 12, a line break, a space, zeros, 25 and a line break. An empty
// second means that there is no second number.
Text afterZeros(const std::string& first, const std::string& second = "") {
    Text input = million('0') + (first + "\n");
    if (!second.empty()) {
        input += " " + million('0') + (second + "\n");
    }
    return input;
}

// The zeros must change neither the value nor the base: read as octal, 12 would be 10 and fill no
// carton. With 12 lines per page, 25 lines need 3 pages; 12 heads with 24 legs are 12 chickens and
// no goats.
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

// A million nines exceed every finite double, so the geometry programs accept the number as
// infinity and print inf. The programs that count refuse it instead, each with its own outcome. In
// the ChickensGoats row the first number is fine and the second causes the refusal.
const DialogueCase kMillionDigitsRows[] = {
    DialogueCase{"HexagonArea", path("hexagon_area"), million('9'),
                 ends(hexagon_area::kArea, "inf")},
    DialogueCase{"Hypotenuse", path("hypotenuse"), million('9') + " 1",
                 ends(hypotenuse::kLength, "inf")},
    DialogueCase{"SphereVolume", path("sphere_volume"), million('9'),
                 ends(sphere_volume::kVolume, "inf")},
    // 11.999... rounds to 12.
    DialogueCase{"LongFraction", path("hexagon_area"), "11." + million('9'),
                 ends(hexagon_area::kArea, "10.392305")},
    DialogueCase{"PageCount", path("page_count"), million('9') + "\n10\n",
                 ends(page_count::kFirstUnreadable)},
    DialogueCase{"EggCartons", path("egg_cartons"), million('9'), ends(egg_cartons::kTooMany)},
    DialogueCase{"ChickensGoats", path("chickens_goats"), "10 " + million('9'),
                 ends(chickens_goats::kUnreadable)}};
INSTANTIATE_TEST_SUITE_P(MillionDigits, HostileInputTest, ::testing::ValuesIn(kMillionDigitsRows),
                         testing_support::RowName());

// The length is needed: without it the constructor would stop at the leading NUL and give an empty
// string. This must stay above the tables that use it, since objects in a file are initialised in
// order of definition.
const std::string kBinary("\0\x01\x7f\x80\xfe\xff", 6);

// The place of the bytes decides the outcome. In PageCount the 10 is read and the NUL, which is
// not white space, fails the second read. "25" is added separately because "\025" within one
// literal would be a single octal escape.
const DialogueCase kBinaryBytesRows[] = {
    DialogueCase{"HexagonArea", path("hexagon_area"), kBinary + "12",
                 ends(hexagon_area::kUnreadable)},
    DialogueCase{"Hypotenuse", path("hypotenuse"), "3" + kBinary + "4",
                 ends(hypotenuse::kUnreadable)},
    DialogueCase{"SphereVolume", path("sphere_volume"), kBinary, ends(sphere_volume::kUnreadable)},
    DialogueCase{"PageCount", path("page_count"), std::string("10\n\0", 4) + "25",
                 ends(page_count::kSecondUnreadable)},
    DialogueCase{"EggCartons", path("egg_cartons"), kBinary, ends(egg_cartons::kUnreadable)},
    DialogueCase{"ChickensGoats", path("chickens_goats"), kBinary,
                 ends(chickens_goats::kUnreadable)},
    // A NUL after the number is trailing text like any other.
    DialogueCase{"NulAfterNumber", path("hexagon_area"), std::string("12\0", 3),
                 ends(hexagon_area::kArea, "10.392305")}};
INSTANTIATE_TEST_SUITE_P(BinaryBytes, HostileInputTest, ::testing::ValuesIn(kBinaryBytesRows),
                         testing_support::RowName());

// Files that Windows tools write: UTF-8 with a byte order mark (Notepad's
// "UTF-8 with BOM"), and UTF-16 with one (Windows PowerShell 5.1's echo 12 >
// in.txt), with CR LF. The mark is no number, so the read fails, as scanf's
// does: the programs read ANSI or UTF-8 without a mark.
const std::string kUtf8Mark = "\xef\xbb\xbf";
// Two numbers, so that programs asking for one or two can share it. The literal is split after
// each NUL to keep a following digit out of the escape, and the length 12 keeps the text from
// ending at the first NUL.
const std::string kUtf16(std::string("\xff\xfe") + std::string("1\0"
                                                               "2\0"
                                                               " \0"
                                                               "4\0"
                                                               "\r\0\n\0",
                                                               12));

// A mark fails the first read, hence kFirstUnreadable for PageCount, although both its numbers are
// well formed.
const DialogueCase kWindowsEncodingsRows[] = {
    DialogueCase{"HexagonArea", path("hexagon_area"), kUtf8Mark + "12\r\n",
                 ends(hexagon_area::kUnreadable)},
    DialogueCase{"Hypotenuse", path("hypotenuse"), kUtf8Mark + "3 4\r\n",
                 ends(hypotenuse::kUnreadable)},
    DialogueCase{"SphereVolume", path("sphere_volume"), kUtf16, ends(sphere_volume::kUnreadable)},
    DialogueCase{"PageCount", path("page_count"), kUtf8Mark + "10\r\n25\r\n",
                 ends(page_count::kFirstUnreadable)},
    DialogueCase{"EggCartons", path("egg_cartons"), kUtf16, ends(egg_cartons::kUnreadable)},
    DialogueCase{"ChickensGoats", path("chickens_goats"), kUtf16,
                 ends(chickens_goats::kUnreadable)},
    // Without a mark, CR LF ends a line as LF does, on any system.
    DialogueCase{"CrLf", path("hypotenuse"), "3\r\n4\r\n", ends(hypotenuse::kLength, "5.000000")}};
INSTANTIATE_TEST_SUITE_P(WindowsEncodings, HostileInputTest,
                         ::testing::ValuesIn(kWindowsEncodingsRows), testing_support::RowName());

// Each table holds a row of every listed calculator.
TEST(HostileInputTables, HoldEveryListedCalculator) {
    // The spans view the arrays without copying them. A new table must be entered here by hand, or
    // its gaps go unnoticed.
    const std::vector<std::pair<const char*, std::span<const DialogueCase>>> tables{
        {"MillionLeadingZeros", kMillionLeadingZerosRows},
        {"MillionDigits", kMillionDigitsRows},
        {"BinaryBytes", kBinaryBytesRows},
        {"WindowsEncodings", kWindowsEncodingsRows}};
    // Rows are matched by program path and not by row name, so extra rows such as CrLf do no harm.
    // EXPECT_TRUE lets the loops go on, and one run reports every gap.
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
