# Read by cpack as it starts each package. Packages of the same sources must
# be the same bytes: every file in them is dated SOURCE_DATE_EPOCH, the
# builder's or the commit's (cmake/SourceDate.cmake), and has the modes
# cmake/PackageFiles.cmake gives it, whatever the clone's umask.
include(${CPACK_CALCULATORS_SOURCE_DIR}/cmake/SourceDate.cmake)
source_date_epoch(${CPACK_CALCULATORS_SOURCE_DIR} date)
set(ENV{SOURCE_DATE_EPOCH} "${date}")

# The .deb holds the programs and manual pages with Debian's copyright file
# and changelog; the .rpm the same with LICENSE; the .tar.gz holds what
# cmake --install puts in place.
set(project "${CPACK_CALCULATORS_BINARY_DIR};${CPACK_CALCULATORS_PROJECT}")
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${project};Unspecified;/" "${project};debian;/")
elseif(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${project};Unspecified;/" "${project};license;/")
endif()
