// Runs before the tests of the programs (a CTest fixture): where the
// directory of programs under test lacks one of the listed calculators, it
// says which and where, so that the tests stop here rather than fail one by
// one with status 127.

#include "tests/programs.hpp"

#include <cstdio>
#include <string>
#include <unistd.h>

int main() {
    int missing = 0;
    for (const std::string& name : programs::listed()) {
        const std::string program = programs::path(name);
        if (access(program.c_str(), X_OK) != 0) {
            (void)std::fprintf(stderr, "%s: no such program to test\n", program.c_str());
            ++missing;
        }
    }
    if (missing > 0) {
        (void)std::fprintf(stderr,
                           "%s has %d of the calculators missing: build them, or set "
                           "CALCULATORS_PROGRAM_DIR to a directory that holds them all\n",
                           programs::directory().c_str(), missing);
    }
    return missing > 0 ? 1 : 0;
}
