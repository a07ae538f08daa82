/*
 * Checks the split of an egg count into full cartons and leftovers, around one dozen and at the
 * top of the unsigned range.
 */
#include "egg_cartons/egg_cartons.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct EggsCase {
    const char* name;
    std::uint32_t totalEggs;
    std::int32_t cartons;
    std::int32_t leftover;
};

class EggCartonsTest : public ::testing::TestWithParam<EggsCase> {};

TEST_P(EggCartonsTest, FillsCartonsOfTwelve) {
    EXPECT_EQ(fullCartons(GetParam().totalEggs), GetParam().cartons);
    EXPECT_EQ(leftoverEggs(GetParam().totalEggs), GetParam().leftover);
}

// In each row cartons * 12 + leftover gives back totalEggs, as in 83333 * 12 + 4 = 1000000. The
// largest unsigned count gives 357913941 cartons, which still fits the signed result.
INSTANTIATE_TEST_SUITE_P(Eggs, EggCartonsTest,
                         ::testing::Values(EggsCase{"TwoAndOne", 25, 2, 1},
                                           EggsCase{"OneExactly", 12, 1, 0},
                                           EggsCase{"NoneFull", 11, 0, 11},
                                           EggsCase{"NoEggs", 0, 0, 0},
                                           EggsCase{"LargestAccepted", 1'000'000, 83333, 4},
                                           EggsCase{"LargestUnsigned", 4294967295U, 357913941, 3}),
                         testing_support::RowName());

} // namespace
