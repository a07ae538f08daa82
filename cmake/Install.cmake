include_guard(GLOBAL)
include(GNUInstallDirs)

# What is installed beside the programs: their manual pages (by
# add_calculator) and CHANGES.md, in CMAKE_INSTALL_DOCDIR
# (share/doc/console-calculators unless the packager says otherwise).
# LICENSE is installed only when asked for, as the component license, in
# CMAKE_INSTALL_DOCDIR: each distribution carries the licence its own way (Debian in its copyright file, Fedora with %license,
# Arch in /usr/share/licenses), and a default install that put it anywhere
# would have every packager remove or move it. The .rpm takes the component
# rpm, LICENSE where Fedora wants it (cmake/PackageTime.cmake picks the
# components per package); debhelper makes the .deb's copyright file.
# Manual pages are installed compressed with gzip -9n, which keeps no name
# or time inside, so that two builds of the same sources give the same bytes.
set(CALCULATORS_PACKAGE_NAME ${PROJECT_NAME})
find_program(GZIP gzip REQUIRED)

# The date of the sources, as the build last found it: the manual pages are
# dated with it. It is looked up at every build, and the file changes only
# when the date does.
set(CALCULATORS_SOURCE_DATE_FILE ${CMAKE_BINARY_DIR}/source-date-epoch)
add_custom_target(source_date
                  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
                          -DOUTPUT=${CALCULATORS_SOURCE_DATE_FILE}
                          -P ${PROJECT_SOURCE_DIR}/cmake/SourceDateFile.cmake
                  BYPRODUCTS ${CALCULATORS_SOURCE_DATE_FILE}
                  VERBATIM)

# Installs the manual page man/<name>.1 of a calculator, with the project's
# version, the paragraphs that the pages share (man/shared.roff) and a SEE
# ALSO section naming the others on the list. The page as installed, before it is
# compressed, is kept as man/<name>.1 in the build tree, to be checked.
function(install_manual_page name)
  set(others ${CALCULATORS})
  list(REMOVE_ITEM others ${name})
  list(JOIN others "," see_also)
  set(source ${PROJECT_SOURCE_DIR}/man/${name}.1)
  set(page ${CMAKE_BINARY_DIR}/man/${name}.1)
  set(shared ${PROJECT_SOURCE_DIR}/man/shared.roff)
  # A Windows build's pages are for its .zip, as Windows text files
  # (man/<name>.txt): what holds on Windows.
  set(platform posix)
  set(text "")
  set(outputs ${page}.gz)
  if(WIN32)
    set(platform windows)
    find_program(CALCULATORS_GROFF groff REQUIRED)
    set(text -DTEXT=${CMAKE_BINARY_DIR}/man/${name}.txt -DGROFF=${CALCULATORS_GROFF})
    list(APPEND outputs ${CMAKE_BINARY_DIR}/man/${name}.txt)
  endif()
  add_custom_command(OUTPUT ${outputs}
                     COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DSHARED=${shared} ${text}
                             -DPLATFORM=${platform} -DOUTPUT=${page} -DVERSION=${PROJECT_VERSION}
                             -DDATE_FILE=${CALCULATORS_SOURCE_DATE_FILE} -DSEE_ALSO=${see_also}
                             -P ${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake
                     COMMAND ${GZIP} -9nkf ${page}
                     DEPENDS ${source} ${shared} ${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake
                             ${CALCULATORS_SOURCE_DATE_FILE}
                     COMMENT "Writing and compressing the manual page of ${name}"
                     VERBATIM)
  install_built(${page}.gz ${CMAKE_INSTALL_MANDIR}/man1)
  # Make knows the date's file only through the target that writes it.
  add_dependencies(build_${name}.1.gz source_date)
endfunction()

# install_built(<file> <destination>): the file is made by a custom command
# of the caller's, with every build.
function(install_built file destination)
  get_filename_component(name ${file} NAME)
  add_custom_target(build_${name} ALL DEPENDS ${file})
  set_property(GLOBAL APPEND PROPERTY CALCULATORS_INSTALLED_TARGETS build_${name})
  install(FILES ${file} DESTINATION ${destination})
endfunction()

# read_licence(<text> <copyright line> <holder>): LICENSE whole, its line
# "Copyright (c) <year> <holder>" with its line break, and the holder: what
# follows "Copyright", "(c)" or "(C)" on that line.
function(read_licence text_out line_out holder_out)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
  string(REGEX MATCH "Copyright( \\([cC]\\))? ([^\n]+)\n" line "${licence}")
  if(NOT CMAKE_MATCH_2)
    message(FATAL_ERROR "LICENSE has no line \"Copyright (c) <year> <holder>\"")
  endif()
  set(${text_out} "${licence}" PARENT_SCOPE)
  set(${line_out} "${line}" PARENT_SCOPE)
  set(${holder_out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT license
        EXCLUDE_FROM_ALL)
# The .rpm's licence, where Fedora keeps licences whatever DOCDIR says.
set(CALCULATORS_RPM_LICENSE_DIR ${CMAKE_INSTALL_DATAROOTDIR}/licenses/${CALCULATORS_PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CALCULATORS_RPM_LICENSE_DIR}
        COMPONENT rpm EXCLUDE_FROM_ALL)
# What changed in each version, where the distributions' tools look for an
# upstream changelog (Debian's dh_installchangelogs among them).
install(FILES ${PROJECT_SOURCE_DIR}/CHANGES.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
