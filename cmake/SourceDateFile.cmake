# Run at every build as
#   cmake -DSOURCE=<source directory> -DOUTPUT=<file> -P SourceDateFile.cmake
# writes the date of the sources (cmake/SourceDate.cmake; nothing where none
# is known) to OUTPUT, but only where it changed: a new commit, or another
# SOURCE_DATE_EPOCH. What is dated from the file is made again exactly then.
cmake_minimum_required(VERSION 3.21...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)
known_source_date(${SOURCE} date why)
set(before "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} before)
endif()
if(NOT before STREQUAL date OR NOT EXISTS ${OUTPUT})
  file(WRITE ${OUTPUT} "${date}")
endif()
