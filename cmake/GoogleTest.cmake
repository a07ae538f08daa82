# GoogleTest for the tests: the installed one (Debian's libgtest-dev), or one
# built here from its sources, which a cross build needs. Debian's googletest
# package puts the sources in /usr/src/googletest.
set(CALCULATORS_GOOGLETEST_SOURCE "" CACHE PATH
    "Build GoogleTest from these sources instead of using the installed one")

if(CALCULATORS_GOOGLETEST_SOURCE)
  set(INSTALL_GTEST OFF)
  add_subdirectory(${CALCULATORS_GOOGLETEST_SOURCE}/googletest
                   ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its code is not ours to hold to our warnings.
  foreach(library gtest gtest_main)
    set_target_properties(${library} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    target_compile_options(${library} PRIVATE -w)
  endforeach()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
