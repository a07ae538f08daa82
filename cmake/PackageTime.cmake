# Read by cpack as it starts each package. Packages of the same sources must
# be the same bytes: every file in them is dated SOURCE_DATE_EPOCH, the
# builder's or the commit's (cmake/SourceDate.cmake), and has the modes
# cmake/PackageFiles.cmake gives it, whatever the clone's umask.
include(${CPACK_CALCULATORS_SOURCE_DIR}/cmake/SourceDate.cmake)
source_date_epoch(${CPACK_CALCULATORS_SOURCE_DIR} date)
set(ENV{SOURCE_DATE_EPOCH} "${date}")

# The .rpm holds what an install puts in place (the programs, their pages and
# CHANGES.md) with LICENSE, marked as the licence, in the licences' folder
# under the prefix it installs in.
set(project "${CPACK_CALCULATORS_BINARY_DIR};${CPACK_CALCULATORS_PROJECT}")
set(CPACK_INSTALL_CMAKE_PROJECTS "${project};Unspecified;/" "${project};rpm;/")
if(NOT CPACK_PACKAGING_INSTALL_PREFIX)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr) # the .rpm's default, set only after this file
endif()
set(CPACK_RPM_USER_FILELIST
    "%license ${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_CALCULATORS_RPM_LICENSE_DIR}/LICENSE")
