#pragma once

#include <cstdio>

// The whole dialogue of egg_cartons on the given streams; returns the exit status.
int runEggCartons(std::FILE* in, std::FILE* out);
