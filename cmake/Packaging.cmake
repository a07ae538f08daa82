# Packages of the installed programs and manual pages: `cpack --preset release`
# makes a .tar.gz and a .deb in build/release, `cpack --preset rpm` an .rpm,
# and `cmake --build --preset release --target source_package` the sources.
set(CPACK_PACKAGE_NAME ${CALCULATORS_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Console calculators maintainers")
set(CPACK_PACKAGE_CONTACT "Console calculators maintainers <maintainers@users.noreply.c-seed-33a4f51e.example>")
# The summary of every package is the project's description; the .rpm's
# takes it too.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")

# The description names the calculators on the list, in lines that fit the
# 80 columns every package format's tools show.
function(wrap_text text width out)
  string(REPLACE " " ";" words "${text}")
  set(wrapped "")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line AND length GREATER width)
      string(APPEND wrapped "${line}\n")
      set(line "${word}")
    elseif(line)
      string(APPEND line " ${word}")
    else()
      set(line "${word}")
    endif()
  endforeach()
  set(${out} "${wrapped}${line}" PARENT_SCOPE)
endfunction()
set(names ${CALCULATORS})
list(POP_BACK names last)
list(JOIN names ", " first)
wrap_text("${first} and ${last} each prompt for one or two numbers, check them and write \
exactly one result or failure text, ending with an exit status that tells which, for a \
person at a terminal or a script that feeds standard input." 72 CPACK_PACKAGE_DESCRIPTION)

set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR "TGZ;DEB")
set(CPACK_STRIP_FILES ON)
set(CPACK_CALCULATORS_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_CALCULATORS_BINARY_DIR ${PROJECT_BINARY_DIR})
set(CPACK_CALCULATORS_PROJECT ${PROJECT_NAME})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageFiles.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageFiles.cmake)
set(CPACK_CALCULATORS_AR ${CMAKE_AR})
find_program(CALCULATORS_TAR NAMES gtar tar DOC "GNU tar, which writes the packages' archives again")
set(CPACK_CALCULATORS_TAR ${CALCULATORS_TAR})
set(CPACK_CALCULATORS_GZIP ${GZIP})
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The dependencies are computed from the programs themselves: the C library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The .rpm: console-calculators-<version>-1.<arch>.rpm, installed in /usr and
# not relocatable, owning only its own files (not the manual page folders),
# with LICENSE marked as the licence. Its build time is SOURCE_DATE_EPOCH and
# its build host fixed, so that two builds of one commit give the same bytes.
# rpmbuild strips the programs once more after cmake/PackageFiles.cmake dated
# them, which dates them now: its clamp dates them SOURCE_DATE_EPOCH again.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE "MIT")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/man /usr/share/man/man1 /usr/share/doc /usr/share/licenses)
set(CPACK_RPM_USER_FILELIST "%license /usr/${CALCULATORS_RPM_LICENSE_DIR}/LICENSE")

# The .rpm's changelog is packaging/changelog, the Debian changelog, in RPM's
# form: "* <day> <date> <maintainer> - <version>-<release>" and an item a "-".
function(rpm_changelog debian out)
  file(STRINGS ${debian} lines)
  set(entries "")
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
      set(version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  \\* (.*)")
      string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)")
      string(APPEND items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      string(APPEND entries "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5} "
                            "${CMAKE_MATCH_1} - ${version}-${CPACK_RPM_PACKAGE_RELEASE}\n${items}\n")
      set(items "")
    endif()
  endforeach()
  string(STRIP "${entries}" entries)
  file(WRITE ${out} "${entries}\n")
endfunction()
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)
rpm_changelog(${PROJECT_SOURCE_DIR}/packaging/changelog ${CPACK_RPM_CHANGELOG_FILE})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/changelog)
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${CPACK_PACKAGE_CONTACT}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1")

# The source package is what git archive gives for the last commit
# (cmake/SourcePackage.cmake): exactly the files git tracks, wherever the
# clone lies and whatever lies beside them. CPack's own source packaging,
# which picks files by patterns, is put out of the way, so that it is no
# second way to make it, and no package_source target offers it.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CMakeFiles/CPackSourceConfig.unused.cmake)
add_custom_target(source_package
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
          -DNAME=${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}
          -DOUTPUT=${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}.tar.gz
          -P ${PROJECT_SOURCE_DIR}/cmake/SourcePackage.cmake
  COMMENT "Packing the sources of the last commit"
  VERBATIM)

include(CPack)
