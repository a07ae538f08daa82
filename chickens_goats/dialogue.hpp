#pragma once

#include <cstdio>

// The whole dialogue of chickens_goats on the given streams; returns the exit status.
int runChickensGoats(std::FILE* in, std::FILE* out);
