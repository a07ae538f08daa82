#pragma once

#include "console/output.hpp"

#include <cstdio>

// Every calculator's dialogue has this one name, in the namespace of its
// directory: what main and the fuzz targets call.
namespace page_count {

// The whole dialogue of page_count on the given streams; returns the exit status.
int runDialogue(std::FILE* in, console::Output& out);

} // namespace page_count
