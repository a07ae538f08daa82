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
# and changelog; the .rpm the same with LICENSE; the .tar.gz holds what
# cmake --install puts in place.
set(project "${CPACK_CALCULATORS_BINARY_DIR};${CPACK_CALCULATORS_PROJECT}")
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${project};Unspecified;/" "${project};debian;/")
elseif(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${project};Unspecified;/" "${project};license;/")
endif()

# The source package: every file that git does not track is left out, so
# that only the sources go in, whatever lies in the tree beside them.
if(CPACK_INSTALLED_DIRECTORIES)
  execute_process(COMMAND git -C "${CPACK_CALCULATORS_SOURCE_DIR}" ls-files --others --directory
                  OUTPUT_VARIABLE untracked RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed)
    string(REPLACE "\n" ";" untracked "${untracked}")
    foreach(path IN LISTS untracked)
      if(path)
        string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" escaped "${path}")
        list(APPEND CPACK_IGNORE_FILES "^${CPACK_CALCULATORS_SOURCE_DIR}/${escaped}")
      endif()
    endforeach()
  endif()
endif()
