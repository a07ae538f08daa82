#pragma once

#include "console/output.hpp"

#include <cstdio>

// Every calculator's dialogue has this one name, in the namespace of its
// directory: what main and the fuzz targets call.
namespace sphere_volume {

// The whole dialogue of sphere_volume on the given streams; returns the exit status.
int runDialogue(std::FILE* in, console::Output& out);

} // namespace sphere_volume
