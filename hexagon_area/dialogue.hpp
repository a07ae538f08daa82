#pragma once

#include <cstdio>

// The whole dialogue of hexagon_area on the given streams; returns the exit status.
int runHexagonArea(std::FILE* in, std::FILE* out);
