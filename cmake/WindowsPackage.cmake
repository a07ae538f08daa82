# Run by the target packages of a Windows build as
#   cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DNAME=<folder and .zip's name>
#         -DVERSION=<version> -DPROGRAMS=<the .exe files>
#         -DPAGES=<the manual pages, as a Windows build writes them>
#         -DSTRIP=<strip> -P WindowsPackage.cmake
# makes NAME.zip in BUILD, for Windows users: one folder holding the
# programs, stripped, each manual page as plain text (<calculator>.txt,
# UTF-8, by groff), readable without man, README.txt (packaging/
# README-windows.txt) and LICENSE.txt. Packages of the
# same sources are the same bytes: every file is dated SOURCE_DATE_EPOCH and
# has the modes cmake/PackageFiles.cmake gives it, and zip writes them in
# order of name, with neither owners nor the time zone (-X, and UTC).
cmake_minimum_required(VERSION 3.21...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PackageFiles.cmake)
source_date_epoch(${SOURCE} date)
# strip writes the time into each program's header, or this date where it
# is set.
set(ENV{SOURCE_DATE_EPOCH} ${date})

function(require tool package)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is not installed: install ${package}")
  endif()
  set(${tool} ${found_${tool}} PARENT_SCOPE)
endfunction()
require(zip zip)
require(groff groff-base)

set(work ${BUILD}/zip)
set(tree ${work}/${NAME})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${tree})
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
string(REPLACE "," ";" PAGES "${PAGES}")
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${STRIP} -o ${tree}/${name} ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(page IN LISTS PAGES)
  get_filename_component(name ${page} NAME_WE)
  execute_process(COMMAND ${groff} -man -Tutf8 -P-cbou ${page} OUTPUT_FILE ${tree}/${name}.txt
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# The .txt files open in Notepad on a double click.
file(COPY_FILE ${SOURCE}/LICENSE ${tree}/LICENSE.txt)
file(READ ${SOURCE}/packaging/README-windows.txt readme)
string(REPLACE "@VERSION@" "${VERSION}" readme "${readme}")
file(WRITE ${tree}/README.txt "${readme}")
fix_modes_and_dates(${tree} ${date})
execute_process(COMMAND find ${NAME} -type f COMMAND env LC_ALL=C sort OUTPUT_VARIABLE files
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${work}/files "${files}")
file(REMOVE ${BUILD}/${NAME}.zip)
execute_process(COMMAND env TZ=UTC ${zip} -X -D -9 -q -@ ${BUILD}/${NAME}.zip
                INPUT_FILE ${work}/files WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
