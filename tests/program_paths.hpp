#pragma once

// Built programs by name: the build writes a table of their names and paths
// (programs/calculators.hpp, from the list of calculators in CMakeLists.txt),
// and the tests and the benchmark look a program up in it as they compile.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace programs {

struct NamedPath {
    std::string_view name;
    const char* path;
};

// The path of the program of that name; a name that is not in the table
// does not compile.
template <std::size_t Size>
consteval const char* pathIn(const std::array<NamedPath, Size>& table, std::string_view name) {
    for (const NamedPath& entry : table) {
        if (entry.name == name) {
            return entry.path;
        }
    }
    throw std::invalid_argument("not in the table");
}

} // namespace programs
