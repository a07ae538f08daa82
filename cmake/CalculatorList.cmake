# The one reader of calculators.txt: the names of the calculators, one a
# line, each the name of its directory; "#" starts a comment line, and empty
# lines are skipped. A line of any other shape, or a name given twice, is an
# error that names the line, so that a mistyped line cannot drop a
# calculator anywhere.
#
# Included by the build, it sets CALCULATORS. Run as a script, it prints the
# names, one a line, for the tools, ./run and CI (tools/calculators):
#   cmake -P cmake/CalculatorList.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.21...3.25)
endif()

function(read_calculators file out)
  file(STRINGS ${file} lines)
  set(names "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^[a-z][a-z0-9_]*$")
      message(FATAL_ERROR "${file}:${number}: not the name of a calculator's directory: \"${line}\"")
    endif()
    if(line IN_LIST names)
      message(FATAL_ERROR "${file}:${number}: ${line} is listed twice")
    endif()
    list(APPEND names ${line})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

get_filename_component(CALCULATOR_LIST_FILE ${CMAKE_CURRENT_LIST_DIR}/../calculators.txt ABSOLUTE)
read_calculators(${CALCULATOR_LIST_FILE} CALCULATORS)

if(CMAKE_SCRIPT_MODE_FILE)
  list(JOIN CALCULATORS "\n" names)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${names}")
else()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CALCULATOR_LIST_FILE})
endif()
