/*
 * Checks the two counting functions against a table of yards, each row run as its own test, from
 * an empty yard to leg counts at the top of the 32-bit range.
 */
#include "chickens_goats/chickens_goats.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// In each row chickens + goats equals heads and 2 × chickens + 4 × goats equals legs: 5 and 5 give
// 10 heads, 10 + 20 = 30 legs.
struct YardCase {
    const char* name;
    std::int32_t heads;
    std::int32_t legs;
    std::int32_t chickens;
    std::int32_t goats;
};

class ChickensGoatsTest : public ::testing::TestWithParam<YardCase> {};

TEST_P(ChickensGoatsTest, CountsEachKind) {
    const YardCase& row = GetParam();
    // EXPECT rather than ASSERT, so a wrong chicken count still lets the goat count be checked.
    EXPECT_EQ(chickenCount(row.heads, row.legs), row.chickens);
    EXPECT_EQ(goatCount(row.heads, row.legs), row.goats);
}

INSTANTIATE_TEST_SUITE_P(
    Yards, ChickensGoatsTest,
    ::testing::Values(YardCase{"HalfAndHalf", 10, 30, 5, 5}, YardCase{"OnlyChickens", 3, 6, 3, 0},
                      YardCase{"OnlyGoats", 3, 12, 0, 3}, YardCase{"EmptyYard", 0, 0, 0, 0},
                      // Four times the heads does not fit 32 bits here, twice the heads does.
                      YardCase{"HugeYard", 600'000'000, 2'000'000'000, 200'000'000, 400'000'000},
                      YardCase{"LargestLegsAllGoats", 536'870'911, 2'147'483'644, 0, 536'870'911},
                      YardCase{"LargestLegsAllChickens", 1'073'741'823, 2'147'483'646,
                               1'073'741'823, 0}),
    testing_support::RowName());

} // namespace
