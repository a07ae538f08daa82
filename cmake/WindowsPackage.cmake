# Run by the target packages of a Windows build as
#   cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DNAME=<folder and .zip's name>
#         -DVERSION=<version> -DPROGRAMS=<the .exe files>
#         -DPAGES=<the manual pages, as a Windows build writes them as text>
#         -DSTRIP=<strip> -P WindowsPackage.cmake
# makes NAME.zip in BUILD, for Windows users: one folder holding the
# programs, stripped, each manual page as a Windows text file
# (<calculator>.txt, which cmake/ManualPage.cmake writes), README.txt
# (packaging/README-windows.txt), CHANGES.txt (CHANGES.md), LICENSE.txt and
# NOTICES.txt, the notices of the runtime linked into the programs
# (packaging/NOTICES-windows.txt), these with CR LF line endings as
# Windows' text files have. Packages of the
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

require(zip zip)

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
  get_filename_component(name ${page} NAME)
  file(COPY_FILE ${page} ${tree}/${name})
endforeach()
# The .txt files open in Notepad on a double click.
function(write_windows_text from to)
  file(READ ${from} text)
  string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${to} "${text}")
endfunction()
write_windows_text(${SOURCE}/LICENSE ${tree}/LICENSE.txt)
write_windows_text(${SOURCE}/packaging/README-windows.txt ${tree}/README.txt)
write_windows_text(${SOURCE}/packaging/NOTICES-windows.txt ${tree}/NOTICES.txt)
write_windows_text(${SOURCE}/CHANGES.md ${tree}/CHANGES.txt)
fix_modes_and_dates(${tree} ${date})
execute_process(COMMAND find ${NAME} -type f COMMAND env LC_ALL=C sort OUTPUT_VARIABLE files
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${work}/files "${files}")
file(REMOVE ${BUILD}/${NAME}.zip)
execute_process(COMMAND env TZ=UTC ${zip} -X -D -9 -q -@ ${BUILD}/${NAME}.zip
                INPUT_FILE ${work}/files WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
