#pragma once

// The volume of the sphere with the given radius.
double sphereVolume(double radius);
