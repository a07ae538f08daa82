#pragma once

// The calculators under test, found by name.

#include <cstdlib>
#include <string>
#include <string_view>

namespace programs {

// The path of the calculator of that name: in the build's directory of
// programs, or in the directory CALCULATORS_PROGRAM_DIR names where it is set
// in the environment, to run the tests on programs built or installed
// elsewhere (with another C library, from a package).
inline std::string path(std::string_view name) {
    const char* elsewhere = std::getenv("CALCULATORS_PROGRAM_DIR");
    const bool set = elsewhere != nullptr && *elsewhere != '\0';
    return std::string(set ? elsewhere : CALCULATORS_PROGRAM_DIR) + "/" + std::string(name);
}

} // namespace programs
