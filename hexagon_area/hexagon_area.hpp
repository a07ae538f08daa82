#pragma once

// The area of the regular hexagon with the given side.
double hexagonArea(double side);
