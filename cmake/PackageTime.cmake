# Read by cpack as it starts each package. Packages of the same commit must be the same
# bytes: unless the builder sets SOURCE_DATE_EPOCH, every file in them is
# dated to the last commit (cpack stamps all entries with it).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_CALCULATORS_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  endif()
endif()

# The .deb holds the programs and manual pages with Debian's copyright file
# and changelog; the .tar.gz holds what cmake --install puts in place.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS
      "${CPACK_CALCULATORS_BINARY_DIR};calculators;Unspecified;/"
      "${CPACK_CALCULATORS_BINARY_DIR};calculators;debian;/")
endif()
