#pragma once

// Paths of the built programs under test, given by the build.

namespace programs {

inline constexpr const char* kHexagonArea = HEXAGON_AREA_PROGRAM;
inline constexpr const char* kHypotenuse = HYPOTENUSE_PROGRAM;
inline constexpr const char* kSphereVolume = SPHERE_VOLUME_PROGRAM;

} // namespace programs
