#include "sphere_volume/sphere_volume.hpp"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFourThirds = 4.0 / 3.0;

} // namespace

// The factor is four thirds times pi, rounded once, and the cube is formed
// with the power function: a single literal for 4π/3 or a cube by repeated
// multiplication changes the last printed digit for some radii.
double sphereVolume(double radius) {
    const double factor = kFourThirds * kPi;
    const double cube = std::pow(radius, 3.0);
    return factor * cube;
}
