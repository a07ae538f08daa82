#include "hexagon_area/hexagon_area.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct AreaCase {
    const char* name;
    double perimeter;
    const char* printedArea;
    const char* whereThePowMultiplies = nullptr; // where it differs so
};

class HexagonAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(HexagonAreaTest, PrintsTheAreaOfSidePerimeterOverSix) {
    const AreaCase& row = GetParam();
    const bool otherwise = testing_support::powRoundsAsProducts(testing_support::Power::square) &&
                           row.whereThePowMultiplies != nullptr;
    EXPECT_EQ(testing_support::printed(hexagonArea(row.perimeter / 6.0)),
              otherwise ? row.whereThePowMultiplies : row.printedArea);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, HexagonAreaTest,
    ::testing::Values(AreaCase{"SideTwo", 12.0, "10.392305"},
                      AreaCase{"UnitSideGivesTheFactor", 6.0, "2.598076"},
                      // Only the power-function order gives a final 4 here;
                      // the square root of three times p^2 / 24 gives 3.
                      AreaCase{"OrderOfOperationsShows", 14651.0, "15491159.386174"},
                      // The side's square is an exact halfway point, which
                      // the C library's pow rounds up and x * x to even, as
                      // does a pow that multiplies.
                      AreaCase{"SquareByThePowerFunction", 774892362.0, "43334335954667216.000000",
                               "43334335954667208.000000"},
                      AreaCase{"Overflow", 1e300, "inf"}),
    testing_support::RowName());

} // namespace
