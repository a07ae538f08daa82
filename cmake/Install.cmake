include_guard(GLOBAL)
include(GNUInstallDirs)

# What is installed beside the programs: their manual pages (by
# add_calculator) and, in the documentation folder, LICENSE as it stands.
# The .deb takes instead the component debian: the copyright in Debian's
# machine-readable format and the Debian changelog (cmake/PackageTime.cmake
# picks the components per package). Manual pages and the changelog are
# installed compressed with gzip -9n, which keeps no name or time inside, so
# that two builds of the same sources give the same bytes.
set(CALCULATORS_PACKAGE_NAME console-calculators)
set(CALCULATORS_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CALCULATORS_PACKAGE_NAME})
find_program(GZIP gzip REQUIRED)

function(install_compressed source destination)
  cmake_parse_arguments(PARSE_ARGV 2 COMPRESSED "" "COMPONENT" "")
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_BINARY_DIR}/compressed/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${GZIP} -9nf ${copy}
                     DEPENDS ${source}
                     COMMENT "Compressing ${name}"
                     VERBATIM)
  add_custom_target(compress_${name} ALL DEPENDS ${copy}.gz)
  if(COMPRESSED_COMPONENT)
    install(FILES ${copy}.gz DESTINATION ${destination}
            COMPONENT ${COMPRESSED_COMPONENT} EXCLUDE_FROM_ALL)
  else()
    install(FILES ${copy}.gz DESTINATION ${destination})
  endif()
endfunction()

# The copyright file holds the licence text of LICENSE, as its format wants
# it: each line indented by a blank, and an empty line written as " .". The
# holder is what follows "Copyright", "(c)" or "(C)" on its line.
function(install_debian_copyright)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(REGEX MATCH "Copyright( \\([cC]\\))? ([^\n]+)\n" copyright_line "${licence}")
  set(holder "${CMAKE_MATCH_2}")
  if(NOT holder)
    message(FATAL_ERROR "LICENSE has no line \"Copyright (c) <year> <holder>\"")
  endif()
  string(FIND "${licence}" "${copyright_line}" at)
  string(LENGTH "${copyright_line}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${licence}" ${after} -1 permission)
  string(STRIP "${permission}" permission)
  string(REPLACE "\n\n" "\n.\n" permission "${permission}")
  string(REPLACE "\n" "\n " permission "${permission}")
  set(copyright ${CMAKE_BINARY_DIR}/copyright)
  file(CONFIGURE OUTPUT ${copyright} CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CALCULATORS_PACKAGE_NAME}

Files: *
Copyright: ${holder}
License: Expat
 ${permission}
")
  install(FILES ${copyright} DESTINATION ${CALCULATORS_DOC_DIR} COMPONENT debian EXCLUDE_FROM_ALL)
endfunction()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CALCULATORS_DOC_DIR} COMPONENT licence)
install_debian_copyright()
install_compressed(${PROJECT_SOURCE_DIR}/packaging/changelog ${CALCULATORS_DOC_DIR}
                   COMPONENT debian)
