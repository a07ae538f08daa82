# GoogleTest for the tests: the installed one (Debian's libgtest-dev), or one
# built here from its sources, which a cross build needs. Debian's googletest
# package puts the sources in /usr/src/googletest. Sets CALCULATORS_TESTING
# when there is one; without it, only the programs are built.
set(CALCULATORS_GOOGLETEST_SOURCE "" CACHE PATH
    "Build GoogleTest from these sources instead of using the installed one")

# Where it is missing, only the programs are built, and CMake says so in one
# sentence that names the package to install; a build configured with its
# tests passes no test run without them: its one test fails, named for what
# to install, and saying it.
function(without_googletest package where)
  set(missing "GoogleTest was not found${where}, so only the programs are built, without their "
              "tests. Install ${package} to build the tests, or configure with "
              "-DBUILD_TESTING=OFF to build only the programs.")
  string(JOIN "" missing ${missing})
  message(WARNING "${missing}")
  set(fails ${CMAKE_BINARY_DIR}/googletest_missing.cmake)
  file(WRITE ${fails} "message(FATAL_ERROR [==[${missing}]==])\n")
  add_test(NAME install_${package}_to_run_the_tests COMMAND ${CMAKE_COMMAND} -P ${fails})
  set_tests_properties(install_${package}_to_run_the_tests PROPERTIES TIMEOUT 5)
endfunction()

if(CALCULATORS_GOOGLETEST_SOURCE)
  if(NOT EXISTS ${CALCULATORS_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt)
    without_googletest(googletest " (its sources, in ${CALCULATORS_GOOGLETEST_SOURCE})")
    return()
  endif()
  set(INSTALL_GTEST OFF)
  add_subdirectory(${CALCULATORS_GOOGLETEST_SOURCE}/googletest
                   ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its code is not ours to hold to our warnings.
  foreach(library gtest gtest_main)
    set_target_properties(${library} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    target_compile_options(${library} PRIVATE -w)
  endforeach()
else()
  find_package(GTest)
  if(NOT GTest_FOUND)
    without_googletest(libgtest-dev "")
    return()
  endif()
endif()
include(GoogleTest)
set(CALCULATORS_TESTING ON)

# GoogleTest's header, made once for all the test programs of the build by a
# target of its own: parsing it took half the time of compiling a test, and a
# test program that reuses it waits for nothing more than the header.
set(header_source ${CMAKE_BINARY_DIR}/googletest_header.cpp)
file(CONFIGURE OUTPUT ${header_source} CONTENT "// gtest/gtest.h, made once for the tests\n")
add_library(googletest_header OBJECT ${header_source})
target_link_libraries(googletest_header PRIVATE GTest::gtest_main)
target_precompile_headers(googletest_header PRIVATE <gtest/gtest.h>)

# target_uses_googletest(<target>): the test program links GoogleTest's main
# and uses its header made once.
function(target_uses_googletest target)
  target_link_libraries(${target} PRIVATE GTest::gtest_main)
  target_precompile_headers(${target} REUSE_FROM googletest_header)
endfunction()

# add_googletest_tests(<target> TIMEOUT <seconds> [SHARDS <n>] [PROPERTIES ...]):
# the test program's tests in CTest, each run on its own and listed as the
# tests run, so that a cross build runs none of its programs. Under an
# emulator, where a test program's start alone takes a tenth of a second of
# processor time, the program runs instead in <n> shards (GoogleTest's own),
# each a CTest test with the properties given and five times the TIMEOUT.
function(add_googletest_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 TESTS "" "TIMEOUT;SHARDS" "PROPERTIES")
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         PROPERTIES ${TESTS_PROPERTIES} TIMEOUT ${TESTS_TIMEOUT})
    return()
  endif()
  math(EXPR timeout "5 * ${TESTS_TIMEOUT}")
  if(NOT TESTS_SHARDS)
    set(TESTS_SHARDS 1)
  endif()
  math(EXPR last "${TESTS_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}_shard_${shard} COMMAND ${target})
    set_tests_properties(${target}_shard_${shard} PROPERTIES ${TESTS_PROPERTIES}
                         TIMEOUT ${timeout} ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${TESTS_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
