include_guard(GLOBAL)
include(GNUInstallDirs)

# What is installed beside the programs: their manual pages (by
# add_calculator), and in the documentation folder the copyright, in Debian's
# machine-readable format, and the changelog. Manual pages and the changelog
# are installed compressed with gzip -9n, which keeps no name or time inside,
# so that two builds of the same sources give the same bytes.
set(CALCULATORS_PACKAGE_NAME console-calculators)
set(CALCULATORS_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CALCULATORS_PACKAGE_NAME})
find_program(GZIP gzip REQUIRED)

function(install_compressed source destination)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_BINARY_DIR}/compressed/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${GZIP} -9nf ${copy}
                     DEPENDS ${source}
                     COMMENT "Compressing ${name}"
                     VERBATIM)
  add_custom_target(compress_${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# The copyright file holds the licence text of LICENSE, as its format wants
# it: each line indented by a blank, and an empty line written as " .".
function(install_copyright)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" copyright_line "${licence}")
  set(holder "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" permission "${licence}")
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
  install(FILES ${copyright} DESTINATION ${CALCULATORS_DOC_DIR})
endfunction()

install_copyright()
install_compressed(${PROJECT_SOURCE_DIR}/packaging/changelog ${CALCULATORS_DOC_DIR})
