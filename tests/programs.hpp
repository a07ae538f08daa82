#pragma once

// Paths of the built programs under test, given by the build.

#include "programs/calculators.hpp"
#include "tests/program_paths.hpp"

namespace programs {

inline constexpr const char* kHexagonArea = pathIn(kCalculators, "hexagon_area");
inline constexpr const char* kHypotenuse = pathIn(kCalculators, "hypotenuse");
inline constexpr const char* kSphereVolume = pathIn(kCalculators, "sphere_volume");
inline constexpr const char* kPageCount = pathIn(kCalculators, "page_count");
inline constexpr const char* kEggCartons = pathIn(kCalculators, "egg_cartons");
inline constexpr const char* kChickensGoats = pathIn(kCalculators, "chickens_goats");

} // namespace programs
