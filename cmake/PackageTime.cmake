# Read by cpack as it starts each package. Packages of the same sources must
# be the same bytes: every file in them is dated SOURCE_DATE_EPOCH, the
# builder's or the commit's (cmake/SourceDate.cmake), and has the modes
# cmake/PackageFiles.cmake gives it, whatever the clone's umask.
include(${CPACK_CALCULATORS_SOURCE_DIR}/cmake/SourceDate.cmake)
source_date_epoch(${CPACK_CALCULATORS_SOURCE_DIR} date)
set(ENV{SOURCE_DATE_EPOCH} "${date}")

# The .rpm holds the programs and manual pages with LICENSE, marked as the
# licence, in the licences' folder under the prefix it installs in.
set(project "${CPACK_CALCULATORS_BINARY_DIR};${CPACK_CALCULATORS_PROJECT}")
set(CPACK_INSTALL_CMAKE_PROJECTS "${project};Unspecified;/" "${project};rpm;/")
if(NOT CPACK_PACKAGING_INSTALL_PREFIX)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr) # the .rpm's default, set only after this file
endif()
set(CPACK_RPM_USER_FILELIST
    "%license ${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_CALCULATORS_RPM_LICENSE_DIR}/LICENSE")

# rpmbuild cannot work in a folder whose path has a space. Where the build
# folder's has one, it works through a link without one: a new folder of the
# temporary directory holds a link to the build folder, and the next such run
# removes it.
if(CPACK_PACKAGE_DIRECTORY MATCHES " ")
  set(temporary /tmp)
  if(DEFINED ENV{TMPDIR})
    set(temporary $ENV{TMPDIR})
  endif()
  file(GLOB earlier LIST_DIRECTORIES true ${temporary}/console-calculators-rpm.*)
  foreach(folder IN LISTS earlier)
    if(IS_SYMLINK ${folder}/build)
      file(READ_SYMLINK ${folder}/build target)
      if(target STREQUAL CPACK_PACKAGE_DIRECTORY)
        file(REMOVE_RECURSE ${folder})
      endif()
    endif()
  endforeach()
  execute_process(COMMAND mktemp -d ${temporary}/console-calculators-rpm.XXXXXXXX
                  OUTPUT_VARIABLE link_folder OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed)
  if(failed OR link_folder MATCHES " ")
    message(FATAL_ERROR "rpmbuild cannot work in ${CPACK_PACKAGE_DIRECTORY}, whose path has a "
                        "space, nor through a link in a new folder of ${temporary}: set TMPDIR "
                        "to a folder whose path has no space")
  endif()
  file(CREATE_LINK ${CPACK_PACKAGE_DIRECTORY} ${link_folder}/build SYMBOLIC)
  set(CPACK_TOPLEVEL_DIRECTORY ${link_folder}/build/_CPack_Packages/${CPACK_TOPLEVEL_TAG}/RPM)
endif()
