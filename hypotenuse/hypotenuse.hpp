#pragma once

// The hypotenuse of the right triangle with the given legs.
double hypotenuseLength(double firstLeg, double secondLeg);
