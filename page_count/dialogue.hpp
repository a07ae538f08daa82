#pragma once

#include <cstdio>

// The whole dialogue of page_count on the given streams; returns the exit status.
int runPageCount(std::FILE* in, std::FILE* out);
