#include "hypotenuse/hypotenuse.hpp"

#include <cmath>

// The squares are formed with the power function and summed unscaled; where
// that sum overflows although both legs are finite, the true hypotenuse may
// still fit a double, and hypot's scaling finds it.
double hypotenuseLength(double firstLeg, double secondLeg) {
    const double firstSquared = std::pow(firstLeg, 2.0);
    const double secondSquared = std::pow(secondLeg, 2.0);
    const double sumOfSquares = firstSquared + secondSquared;
    if (std::isinf(sumOfSquares) && std::isfinite(firstLeg) && std::isfinite(secondLeg)) {
        return std::hypot(firstLeg, secondLeg);
    }
    return std::sqrt(sumOfSquares);
}
