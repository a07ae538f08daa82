# Packages of the installed programs and manual pages:
# `cmake --build --preset release --target packages` makes them all in
# build/release, with their SHA256SUMS (sha256sum's): the .deb (debhelper's)
# and the .tar.gz (tar's), by cmake/BinaryPackages.cmake; the .rpm (CPack's,
# set up here; alone, `cpack --preset rpm`); the sources (git archive's, by
# cmake/SourcePackage.cmake; alone, the target source_package); in a Windows
# build, the .zip (zip's, by cmake/WindowsPackage.cmake).
if(WIN32)
  set(programs "")
  set(pages "")
  foreach(calculator IN LISTS CALCULATORS)
    list(APPEND programs $<TARGET_FILE:${calculator}>)
    list(APPEND pages ${PROJECT_BINARY_DIR}/man/${calculator}.txt)
  endforeach()
  list(JOIN programs "," programs)
  list(JOIN pages "," pages)
  set(zip ${CALCULATORS_PACKAGE_NAME}-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
  add_custom_target(packages
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DNAME=${zip} -DVERSION=${PROJECT_VERSION} -DPROGRAMS=${programs} -DPAGES=${pages}
            -DSTRIP=${CMAKE_STRIP}
            -P ${PROJECT_SOURCE_DIR}/cmake/WindowsPackage.cmake
    COMMAND sh -c "sha256sum ${zip}.zip >SHA256SUMS"
    COMMENT "Packing the .zip, and its SHA256SUMS"
    VERBATIM)
  get_property(installed GLOBAL PROPERTY CALCULATORS_INSTALLED_TARGETS)
  add_dependencies(packages ${CALCULATORS} ${installed})
  return()
endif()
set(CPACK_PACKAGE_NAME ${CALCULATORS_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Console calculators maintainers")
set(CPACK_PACKAGE_CONTACT "Console calculators maintainers <maintainers@users.noreply.c-seed-33a4f51e.example>")
# The summary of every package is the project's description.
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

# The .deb's control file, which dh_gencontrol completes: Version from
# packaging/changelog, Depends from dh_shlibdeps, Installed-Size from the
# files.
string(REPLACE "\n" "\n " deb_description "${CPACK_PACKAGE_DESCRIPTION}")
set(deb_name ${CALCULATORS_PACKAGE_NAME})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/deb/debian/control @ONLY CONTENT [[
Source: @deb_name@
Build-Depends: debhelper-compat (= 13)
Maintainer: @CPACK_PACKAGE_CONTACT@
Section: utils
Priority: optional

Package: @deb_name@
Architecture: any
Depends: ${shlibs:Depends}, ${misc:Depends}
Description: @CPACK_PACKAGE_DESCRIPTION_SUMMARY@
 @deb_description@
]])
# The target packages makes them all once everything they install is built,
# and their SHA256SUMS: the .deb and the .tar.gz, the .rpm where rpmbuild is
# installed, and the source package where the sources are a git clone that
# git can read. SHA256SUMS names, in order of name, the packages of this
# version only: any other version's left in the folder are not this build's.
# rpmbuild cannot work in a folder whose path has a space, so cpack makes the
# .rpm in a new folder of the temporary directory, whatever the build
# folder's path, and it is moved beside the others.
find_program(CALCULATORS_RPMBUILD rpmbuild)
set(rpm_step "")
if(CALCULATORS_RPMBUILD)
  set(in_a_new_folder [[work=$(mktemp -d) && trap 'rm -rf "$work"' EXIT && "$0" -B "$work" "$@" &&
mv "$work"/*.rpm .]])
  string(REPLACE "\n" " " in_a_new_folder "${in_a_new_folder}") # a command is one line
  set(rpm_step COMMAND sh -c "${in_a_new_folder}" ${CMAKE_CPACK_COMMAND}
                       --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake)
endif()
set(package_name ${CALCULATORS_PACKAGE_NAME})
add_custom_target(packages
  COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DSOURCE=${PROJECT_SOURCE_DIR}
          -DNAME=${CALCULATORS_PACKAGE_NAME}
          -DTARBALL=${CALCULATORS_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}
          -P ${PROJECT_SOURCE_DIR}/cmake/BinaryPackages.cmake
  ${rpm_step}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DNAME=${package_name}-${PROJECT_VERSION}
          -DOUTPUT=${PROJECT_BINARY_DIR}/${package_name}-${PROJECT_VERSION}.tar.gz
          -DONLY_FROM_A_CLONE=ON -P ${PROJECT_SOURCE_DIR}/cmake/SourcePackage.cmake
  COMMAND sh -c "ls ${package_name}_${PROJECT_VERSION}-*.deb ${package_name}-${PROJECT_VERSION}-*.rpm \
${package_name}-${PROJECT_VERSION}-*.tar.gz ${package_name}-${PROJECT_VERSION}.tar.gz 2>/dev/null \
| LC_ALL=C sort | xargs sha256sum >SHA256SUMS"
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Packing the .deb, the .tar.gz, the .rpm and the sources, and their SHA256SUMS"
  VERBATIM)
get_property(installed GLOBAL PROPERTY CALCULATORS_INSTALLED_TARGETS)
add_dependencies(packages ${CALCULATORS} ${installed})

set(CPACK_GENERATOR "RPM")
set(CPACK_STRIP_FILES ON)
set(CPACK_CALCULATORS_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_CALCULATORS_BINARY_DIR ${PROJECT_BINARY_DIR})
set(CPACK_CALCULATORS_PROJECT ${PROJECT_NAME})
set(CPACK_CALCULATORS_RPM_LICENSE_DIR ${CALCULATORS_RPM_LICENSE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageFiles.cmake)

# The .rpm: console-calculators-<version>-1.<arch>.rpm, installed in /usr and
# not relocatable, owning only its own files (not the manual page folders),
# with LICENSE marked as the licence (cmake/PackageTime.cmake, under the
# prefix cpack is given). Its build time is SOURCE_DATE_EPOCH and its build
# host fixed, and every file keeps the date cmake/PackageFiles.cmake gave it,
# so that two builds of one commit give the same bytes: rpmbuild changes no
# file after it (cpack has stripped the programs, and the manual pages are
# compressed already), and makes no links of its own by build ID, which it
# would date with the time of the build.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE "MIT")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/man /usr/share/man/man1 /usr/share/doc /usr/share/licenses)

# The .rpm's changelog is packaging/changelog, the Debian changelog, in RPM's
# form: "* <day> <date> <maintainer> - <version>-<release>" and an item a "-";
# the Debian revision and the RPM release are the same.
function(rpm_changelog debian out)
  file(STRINGS ${debian} lines)
  set(entries "")
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)-[^)-]+\\)")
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
%define clamp_mtime_to_source_date_epoch 1
%define __os_install_post %{nil}
%define _build_id_links none")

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
