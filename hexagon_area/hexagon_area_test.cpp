#include "hexagon_area/hexagon_area.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::PrintedRow;

class HexagonAreaTest : public ::testing::TestWithParam<PrintedRow> {};

TEST_P(HexagonAreaTest, PrintsTheAreaOfSidePerimeterOverSix) {
    const PrintedRow& row = GetParam();
    EXPECT_EQ(testing_support::printed(hexagonArea(row.operand / 6.0)),
              row.expected(testing_support::Power::square));
}

INSTANTIATE_TEST_SUITE_P(
    Areas, HexagonAreaTest,
    ::testing::Values(PrintedRow{"SideTwo", 12.0, "10.392305"},
                      PrintedRow{"UnitSideGivesTheFactor", 6.0, "2.598076"},
                      // Only the power-function order gives a final 4 here;
                      // the square root of three times p^2 / 24 gives 3.
                      PrintedRow{"OrderOfOperationsShows", 14651.0, "15491159.386174"},
                      // The side's square is an exact halfway point, which
                      // the C library's pow rounds up and x * x to even, as
                      // does a pow that multiplies.
                      PrintedRow{"SquareByThePowerFunction", 774892362.0,
                                 "43334335954667216.000000", "43334335954667208.000000"},
                      PrintedRow{"Overflow", 1e300, "inf"}),
    testing_support::RowName());

} // namespace
