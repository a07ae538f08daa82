#include "hypotenuse/hypotenuse.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct LegsCase {
    const char* name;
    double firstLeg;
    double secondLeg;
    double hypotenuse;
    double whereThePowMultiplies = 0.0; // where it differs so, or 0
};

class HypotenuseExactTest : public ::testing::TestWithParam<LegsCase> {};

// Where the sum of the squares is finite, the result is the square root of
// that sum to the bit.
TEST_P(HypotenuseExactTest, IsTheRootOfTheSummedSquares) {
    const LegsCase& row = GetParam();
    const bool otherwise = testing_support::powRoundsAsProducts(testing_support::Power::square) &&
                           row.whereThePowMultiplies != 0.0;
    const double result = hypotenuseLength(row.firstLeg, row.secondLeg);
    EXPECT_EQ(result, otherwise ? row.whereThePowMultiplies : row.hypotenuse)
        << std::hexfloat << result;
    EXPECT_FALSE(std::signbit(result));
}

INSTANTIATE_TEST_SUITE_P(
    Legs, HypotenuseExactTest,
    ::testing::Values(LegsCase{"ThreeFourFive", 3.0, 4.0, 5.0},
                      LegsCase{"UnitLegs", 1.0, 1.0, 0x1.6a09e667f3bcdp+0},
                      LegsCase{"ZeroLegs", 0.0, 0.0, 0.0},
                      LegsCase{"NegativeZeroLegsLoseTheirSign", -0.0, -0.0, 0.0},
                      LegsCase{"OneLegZero", 0.0, 7.0, 7.0},
                      // hypot rounds this one a unit lower: the formula must stay.
                      LegsCase{"FormulaNotHypot", 0.1, 0.1, 0x1.21a1851ff630bp-3},
                      // The first square is an exact halfway point, which the C
                      // library's pow rounds up and x * x to even, as does a pow
                      // that multiplies.
                      LegsCase{"SquareByThePowerFunction", 97184232448.0, 1e8,
                               0x1.6a0a27cf8a957p+36, 0x1.6a0a27cf8a956p+36},
                      LegsCase{"InfiniteLeg", std::numeric_limits<double>::infinity(), 1.0,
                               std::numeric_limits<double>::infinity()}),
    testing_support::RowName());

// Where the squares overflow but the hypotenuse fits, the true value comes back.
TEST(HypotenuseOverflowingSquares, GiveTheTrueHypotenuse) {
    EXPECT_DOUBLE_EQ(hypotenuseLength(1e154, 1e154), 1.4142135623730951e154);
    EXPECT_DOUBLE_EQ(hypotenuseLength(3e200, 4e200), 5e200);
    EXPECT_DOUBLE_EQ(hypotenuseLength(1.5e308, 0.0), 1.5e308);
}

TEST(HypotenuseOverflowingSquares, OverflowOnlyWhenTheHypotenuseDoes) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_TRUE(std::isinf(hypotenuseLength(largest, largest)));
}

} // namespace
