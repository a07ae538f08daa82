#pragma once

// Paths of the built programs under test, given by the build.

namespace programs {

inline constexpr const char* kHexagonArea = HEXAGON_AREA_PROGRAM;
inline constexpr const char* kHypotenuse = HYPOTENUSE_PROGRAM;
inline constexpr const char* kSphereVolume = SPHERE_VOLUME_PROGRAM;
inline constexpr const char* kPageCount = PAGE_COUNT_PROGRAM;
inline constexpr const char* kEggCartons = EGG_CARTONS_PROGRAM;
inline constexpr const char* kChickensGoats = CHICKENS_GOATS_PROGRAM;

} // namespace programs
