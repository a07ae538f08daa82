#pragma once

#include <cstdio>

// The whole dialogue of sphere_volume on the given streams; returns the exit status.
int runSphereVolume(std::FILE* in, std::FILE* out);
