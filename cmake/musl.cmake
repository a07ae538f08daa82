# Builds the calculators against musl instead of glibc, with Debian's
# musl-tools: g++ compiles them with musl's headers, and with its own C++
# headers for the header-only parts they use, and musl-gcc links them with
# musl's C library, as C: they need no C++ runtime. Only the programs build
# this way (the musl preset, without the tests); the end-to-end tests of a
# glibc build then run on them, as the test preset musl runs them:
#   cmake --preset musl && cmake --build build/musl
#   ctest --preset musl
find_program(CALCULATORS_MUSL_GCC musl-gcc REQUIRED)
find_program(CALCULATORS_GXX g++ REQUIRED)

execute_process(COMMAND ${CALCULATORS_GXX} -dumpversion
                OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CALCULATORS_GXX} -dumpmachine
                OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CALCULATORS_GXX} -print-file-name=include
                OUTPUT_VARIABLE compiler_headers OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "-gnu$" "-musl" musl_machine ${machine})

# Only these headers, in this order: features.h of cmake/musl first, which
# gives libstdc++'s configuration, made for glibc, the __GLIBC_PREREQ it
# asks for.
set(CMAKE_CXX_COMPILER ${CALCULATORS_GXX} -nostdinc)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
    ${CMAKE_CURRENT_LIST_DIR}/musl /usr/include/c++/${version}
    /usr/include/${machine}/c++/${version} /usr/include/${musl_machine} ${compiler_headers})
set(CMAKE_CXX_LINK_EXECUTABLE
    "${CALCULATORS_MUSL_GCC} <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
