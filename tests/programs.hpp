#pragma once

// The calculators under test: every one on the list, each found by name.

#include "tests/test_support.hpp"

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace programs {

// The directory of the programs under test: the build's, or the one
// CALCULATORS_PROGRAM_DIR names where it is set in the environment, to run
// the tests on programs built or installed elsewhere (with another C
// library, from a package).
inline std::string directory() {
    const char* elsewhere = std::getenv("CALCULATORS_PROGRAM_DIR");
    const bool set = elsewhere != nullptr && *elsewhere != '\0';
    return set ? elsewhere : CALCULATORS_PROGRAM_DIR;
}

// The path of the calculator of that name, in that directory.
inline std::string path(std::string_view name) {
    return directory() + "/" + std::string(name);
}

// Whether the programs under test take their powers from a pow that forms a
// whole power by repeated multiplication, as MinGW-w64's does: the Windows
// build's, which the test preset windows-end-to-end runs, saying so as
// CALCULATORS_PROGRAMS_POW=multiplies in the environment. Elsewhere the
// programs run on the C library that the tests run on, which is asked.
inline bool programsPowRoundsAsProducts(testing_support::Power power) {
    const char* pow = std::getenv("CALCULATORS_PROGRAMS_POW");
    const bool multiplies = pow != nullptr && std::string_view(pow) == "multiplies";
    return multiplies || testing_support::powRoundsAsProducts(power);
}

// Whether the programs under test are ended by the signals of POSIX where
// they leave them at their default action, as SIGPIPE where the reader of
// their output is gone. The Windows build's get none, and the test preset
// windows-end-to-end says so as CALCULATORS_PROGRAMS_SIGNALS=none.
inline bool endedBySignals() {
    const char* signals = std::getenv("CALCULATORS_PROGRAMS_SIGNALS");
    return signals == nullptr || std::string_view(signals) != "none";
}

// A result whose last digits come from pow's power: as the correctly rounded
// power gives them, or as the product does.
inline std::string byPow(testing_support::Power power, const std::string& rounded,
                         const std::string& multiplied) {
    return programsPowRoundsAsProducts(power) ? multiplied : rounded;
}

// The names of all the calculators, in the order of calculators.txt, which
// the build gives as CALCULATORS_LISTED, separated by blanks.
inline std::vector<std::string> listed() {
    std::istringstream names(CALCULATORS_LISTED);
    std::vector<std::string> all;
    for (std::string name; names >> name;) {
        all.push_back(name);
    }
    return all;
}

} // namespace programs
