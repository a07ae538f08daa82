#include "sphere_volume/sphere_volume.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

// Four thirds times pi rounds one unit below the double nearest to 4π/3.
TEST(SphereVolume, UnitRadiusGivesTheRoundedFactor) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(sphereVolume(1.0)), 0x4010C152382D7365U);
}

using testing_support::PrintedRow;

class SphereVolumeTest : public ::testing::TestWithParam<PrintedRow> {};

TEST_P(SphereVolumeTest, PrintsTheVolume) {
    const PrintedRow& row = GetParam();
    EXPECT_EQ(testing_support::printed(sphereVolume(row.operand)),
              row.expected(testing_support::Power::cube));
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, SphereVolumeTest,
    ::testing::Values(PrintedRow{"UnitRadius", 1.0, "4.188790"},
                      PrintedRow{"RadiusTwo", 2.0, "33.510322"},
                      // The factor and the cube by the power function give a final
                      // 6; other orders or a single 4π/3 literal give 7.
                      PrintedRow{"OrderOfOperationsShows", 196.0, "31539646.643386"},
                      // r * r * r rounds twice and ends in 5, as does a pow
                      // that multiplies.
                      PrintedRow{"CubeByThePowerFunction", 1000.01, "4188915869.749176",
                                 "4188915869.749175"},
                      PrintedRow{"Zero", 0.0, "0.000000"},
                      PrintedRow{"NegativeZeroKeepsItsSign", -0.0, "-0.000000"},
                      PrintedRow{"Overflow", 1e103, "inf"}),
    testing_support::RowName());

} // namespace
