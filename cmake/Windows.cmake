# What a Windows build adds: Wine's prefix, in the build tree, made by the
# build (wineboot takes some seconds once, mostly waiting, which the
# compiler's work fills), without the menu entries that Wine would otherwise
# write into the home folder; wine-bin/wine, the emulator its tests run
# under; and, for the tests and documents of a Linux build to run the .exe
# files under Wine as they run any other build's programs, a launcher of
# each in wine-bin/, which CALCULATORS_PROGRAM_DIR names (the test preset
# windows-end-to-end); and the tests of the examples of cmd that README.txt
# of the .zip shows.
if(NOT CALCULATORS_WINE_PREFIX)
  return()
endif()
find_program(CALCULATORS_WINESERVER wineserver REQUIRED)
find_program(CALCULATORS_WINEBOOT wineboot REQUIRED)
# Wine writes the prefix's registry when its server ends, which is waited for.
set(wine_environment env WINEPREFIX=${CALCULATORS_WINE_PREFIX} WINEDEBUG=-all
                     WINEDLLOVERRIDES=winemenubuilder.exe=d)
add_custom_command(OUTPUT ${CALCULATORS_WINE_PREFIX}/system.reg
                   COMMAND ${wine_environment} ${CALCULATORS_WINEBOOT} --init > /dev/null 2> /dev/null
                   COMMAND ${wine_environment} ${CALCULATORS_WINESERVER} -w
                   COMMENT "Making Wine's prefix in ${CALCULATORS_WINE_PREFIX}" VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${CALCULATORS_WINE_PREFIX}/system.reg)
# A launcher first makes sure that the prefix's wineserver runs, and stays
# half a minute after its last program, and with it the prefix's services
# (services.exe and those it starts), holding none of the launcher's
# descriptors: the first program to start them would give them every
# descriptor it was given (its standard output and error, and any a test's
# runner left open), which they would hold until they end, half a minute
# after the program; and a server that wine started itself would start anew,
# slowly, for each program. bash, as sh cannot close a descriptor above 9.
find_program(CALCULATORS_BASH bash REQUIRED)
find_program(CALCULATORS_FLOCK flock REQUIRED)
set(wine ${CMAKE_BINARY_DIR}/wine-bin/wine)
file(CONFIGURE OUTPUT ${wine} @ONLY CONTENT [[
#!@CALCULATORS_BASH@
# Wine, with this build's prefix: as the tests of this build run theirs, and
# a Linux build's tests and documents run its programs (wine-bin/<calculator>).
export WINEPREFIX='@CALCULATORS_WINE_PREFIX@' WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
(
    for descriptor in /proc/self/fd/*; do
        descriptor=${descriptor##*/}
        if ((descriptor > 2)); then
            eval "exec $descriptor>&-"
        fi
    done
    # One launcher at a time (the lock's descriptor is closed in what it
    # runs); the server ends at once, with status 2, where one runs already.
    exec '@CALCULATORS_FLOCK@' --close "$WINEPREFIX/launching" '@CALCULATORS_BASH@' -c \
        "'@CALCULATORS_WINESERVER@' --persistent=30 && '@CALCULATORS_WINE@' cmd.exe /c exit"
) </dev/null >/dev/null 2>&1
exec '@CALCULATORS_WINE@' "$@"
]])
set(launchers ${wine})
foreach(calculator IN LISTS CALCULATORS)
  set(launcher ${CMAKE_BINARY_DIR}/wine-bin/${calculator})
  file(CONFIGURE OUTPUT ${launcher} @ONLY CONTENT [[
#!/bin/sh
# @calculator@.exe under Wine, as a Linux build's tests and documents run it.
exec '@wine@' '@CALCULATORS_PROGRAM_DIR@/@calculator@.exe' "$@"
]])
  list(APPEND launchers ${launcher})
endforeach()
file(CHMOD ${launchers} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)

# The README.txt of the .zip: its examples of cmd, run by Wine's cmd on the
# programs of this build; and the runner of them itself, on documents that
# break its checks.
if(CALCULATORS_TESTING)
  find_program(CALCULATORS_SHELL sh REQUIRED)
  list(GET CALCULATORS 0 any)
  add_test(NAME README-windows.txt
           COMMAND ${CALCULATORS_SHELL} ${PROJECT_SOURCE_DIR}/tests/run-cmd-document ${wine}
                   $<TARGET_FILE_DIR:${any}> ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt
                   ${CMAKE_BINARY_DIR}/documents/README-windows)
  add_test(NAME run-cmd-document
           COMMAND ${CALCULATORS_SHELL} ${PROJECT_SOURCE_DIR}/tests/run-cmd-document-test
                   ${PROJECT_SOURCE_DIR}/tests/run-cmd-document ${wine}
                   ${CMAKE_BINARY_DIR}/documents/run-cmd-document-test)
  # README.md's table of the results whose last digits are pow's, held for
  # the Windows programs, run through their launchers.
  add_test(NAME pow_endings
           COMMAND ${CMAKE_COMMAND} -E env "PATH=${CMAKE_BINARY_DIR}/wine-bin:$ENV{PATH}"
                   ${CALCULATORS_SHELL} ${PROJECT_SOURCE_DIR}/tests/check-pow-endings
                   ${PROJECT_SOURCE_DIR}/README.md Windows)
  set_tests_properties(README-windows.txt run-cmd-document pow_endings PROPERTIES TIMEOUT 60
                                                                                 LABELS documents)
  set_tests_properties(pow_endings PROPERTIES ENVIRONMENT CALCULATORS_PROGRAMS_LOSE_RUNS=1)
  # The pages as the .zip carries them are Windows text files, each showing
  # an example of every status it lists but 74.
  list(TRANSFORM CALCULATORS REPLACE "^(.+)$" "${CMAKE_BINARY_DIR}/man/\\1.txt"
       OUTPUT_VARIABLE pages)
  add_test(NAME pages COMMAND ${CALCULATORS_SHELL} ${PROJECT_SOURCE_DIR}/tests/check-pages windows
                              ${pages})
  set_tests_properties(pages PROPERTIES TIMEOUT 30 LABELS documents)
  # NOTICES.txt of the .zip gives the notices of exactly the runtime's parts
  # that the link maps show in the programs; and its check, on maps and
  # notices that break it.
  list(TRANSFORM CALCULATORS REPLACE "^(.+)$" "${CMAKE_BINARY_DIR}/maps/\\1.map"
       OUTPUT_VARIABLE maps)
  add_test(NAME notices COMMAND ${PROJECT_SOURCE_DIR}/tools/check-notices
                                ${PROJECT_SOURCE_DIR}/packaging/NOTICES-windows.txt ${maps})
  add_test(NAME check-notices
           COMMAND ${CALCULATORS_SHELL} ${PROJECT_SOURCE_DIR}/tests/check-notices-test
                   ${PROJECT_SOURCE_DIR}/tools/check-notices ${CMAKE_BINARY_DIR}/check-notices-test)
  set_tests_properties(notices check-notices PROPERTIES TIMEOUT 30 LABELS documents)
endif()
