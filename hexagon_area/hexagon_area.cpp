#include "hexagon_area/hexagon_area.hpp"

#include <cmath>

// The factor is formed as 3^1.5 / 2 with the power function, and the square
// of the side with it too: other forms of the same formula round differently
// in the last printed digit.
double hexagonArea(double side) {
    double factor = std::pow(3.0, 1.5);
    factor = factor / 2.0;
    const double sideSquared = std::pow(side, 2.0);
    return factor * sideSquared;
}
