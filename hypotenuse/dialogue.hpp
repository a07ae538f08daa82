#pragma once

#include <cstdio>

// The whole dialogue of hypotenuse on the given streams; returns the exit status.
int runHypotenuse(std::FILE* in, std::FILE* out);
